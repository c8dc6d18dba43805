/*
 * Reads or writes a whole file in one call. Reading never reports a test failure, so a test can
 * check that a file is missing; writing does report one.
 */
#include "tests/support/whole_file.h"

#include <gtest/gtest.h>
#include <windows.h>

std::optional<std::string> ReadWholeFile(const std::string& path) {
    // Sharing writes lets a file that another process still holds open for writing be read.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::string bytes(GetFileSize(file, nullptr), '\0');
    DWORD read = 0;
    ReadFile(file, bytes.data(), DWORD(bytes.size()), &read, nullptr);
    CloseHandle(file);
    // Keeps only what ReadFile delivered, in case fewer bytes arrived than the size announced.
    bytes.resize(read);
    return bytes;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        ADD_FAILURE() << "cannot create " << path << " (error " << GetLastError() << ")";
        return false;
    }
    DWORD written = 0;
    const BOOL wrote = WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    CloseHandle(file);
    if (!wrote || written != bytes.size()) {
        ADD_FAILURE() << "wrote " << written << " of " << bytes.size() << " bytes to " << path;
        return false;
    }
    return true;
}
