// Rate file layer for Windows: one CreateFileA with no sharing and write-through,
// a seek to 0, one read or write of three bytes, and the handle closed at once.
#include "rate.h"
#include "rate_file.h"

#include <windows.h>

#include <cstring>

namespace {

// Readers and the writer alike: read/write access, no sharing while open, create
// the file empty when missing, writes reach the disk before WriteFile returns.
HANDLE OpenRateFile() {
    return CreateFileA(kRateFileName, GENERIC_READ | GENERIC_WRITE, 0, NULL, OPEN_ALWAYS,
                       FILE_FLAG_WRITE_THROUGH, NULL);
}

} // namespace

void ReadRateText(char (&text)[kRateTextSize + 1]) {
    std::memset(text, 0, sizeof text);
    HANDLE file = OpenRateFile();
    if (file == INVALID_HANDLE_VALUE)
        return;
    SetFilePointer(file, 0, NULL, FILE_BEGIN);
    DWORD read = 0; // not looked at: the buffer was cleared beforehand
    ReadFile(file, text, static_cast<DWORD>(kRateTextSize), &read, NULL);
    CloseHandle(file);
}

void WriteRateText(const char* text, std::size_t length) {
    char buffer[kRateTextSize];
    std::memset(buffer, 0, sizeof buffer);
    std::memcpy(buffer, text, length < kRateTextSize ? length : kRateTextSize);
    HANDLE file = OpenRateFile();
    if (file == INVALID_HANDLE_VALUE)
        return; // lost without notice
    SetFilePointer(file, 0, NULL, FILE_BEGIN);
    DWORD written = 0; // not looked at
    WriteFile(file, buffer, static_cast<DWORD>(kRateTextSize), &written, NULL);
    CloseHandle(file);
}
