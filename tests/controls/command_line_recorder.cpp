// Stands in for a browser: writes its exact command line to the file that
// MONETRIX_RECORD_FILE names, whole or not at all (written aside, then
// renamed), and exits.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    char recordPath[MAX_PATH];
    if (!GetEnvironmentVariableA("MONETRIX_RECORD_FILE", recordPath, MAX_PATH))
        return 1;
    char partPath[MAX_PATH + 8];
    wsprintfA(partPath, "%s.part", recordPath);

    HANDLE file = CreateFileA(partPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    const LPCSTR commandLine = GetCommandLineA();
    DWORD written = 0;
    const BOOL wrote =
        WriteFile(file, commandLine, DWORD(lstrlenA(commandLine)), &written, nullptr);
    CloseHandle(file);
    if (!wrote || !MoveFileExA(partPath, recordPath, MOVEFILE_REPLACE_EXISTING))
        return 1;
    return 0;
}
