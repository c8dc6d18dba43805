#include "tests/support/driver/start_process.h"

bool StartProcess(const char* application, std::string commandLine, const char* directory,
                  PROCESS_INFORMATION& started) {
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE null =
        CreateFileA("NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inheritable, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = startup.hStdOutput = startup.hStdError = null;
    const BOOL created = CreateProcessA(application, commandLine.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, directory, &startup, &started);
    CloseHandle(null);
    return created != FALSE;
}
