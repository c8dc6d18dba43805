/*
 * Starts a process with an inheritable null device as its standard handles and reports a failed
 * start as a test failure.
 */
#include "tests/support/driver/start_process.h"

#include "tests/support/null_device.h"

#include <gtest/gtest.h>

bool StartProcess(const char* application, std::string commandLine, const char* directory,
                  PROCESS_INFORMATION& started) {
    HANDLE null = OpenInheritableNullDevice();
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = startup.hStdOutput = startup.hStdError = null;
    // Inheriting handles (TRUE) is what hands the null device to the child; this process's copy is
    // closed right after.
    const BOOL created = CreateProcessA(application, commandLine.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, directory, &startup, &started);
    // Read before CloseHandle, which may overwrite it.
    const DWORD error = GetLastError();
    CloseHandle(null);
    if (!created)
        ADD_FAILURE() << "cannot start " << commandLine << " (error " << error << ")";
    return created != FALSE;
}
