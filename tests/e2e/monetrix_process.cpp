/*
 * Runs the program under test in a new temporary directory, seeded with a rate file when the
 * constructor gets its bytes. Start launches it with its quoted path as the whole command line and
 * that directory as working directory; HasEnded, WaitForEnd and RateFileBytes inspect it
 * afterwards. The destructor ends a program still running, closes its handles and deletes the
 * directory.
 */
#include "tests/e2e/monetrix_process.h"

#include "tests/e2e/start_process.h"
#include "tests/e2e/x_display.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {
constexpr char kRateFile[] = "valor.vq";

// GetTempFileNameA creates an empty file with a name no other has; it is deleted so that a
// directory can take that name.
std::string NewTemporaryDirectory() {
    char temporary[MAX_PATH];
    GetTempPathA(sizeof temporary, temporary);
    char path[MAX_PATH];
    GetTempFileNameA(temporary, "mtx", 0, path); // a unique name, as a file
    DeleteFileA(path);
    if (!CreateDirectoryA(path, nullptr))
        throw std::runtime_error(std::string("cannot create ") + path);
    return path;
}

void RemoveDirectoryWithFiles(const std::string& directory) {
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((directory + "\\*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileA((directory + "\\" + entry.cFileName).c_str());
        } while (FindNextFileA(search, &entry));
        FindClose(search);
    }
    RemoveDirectoryA(directory.c_str());
}
} // namespace

MonetrixProcess::MonetrixProcess(const std::optional<std::string>& rateFile)
    : m_directory(NewTemporaryDirectory()) {
    // Binary, so every byte lands as given, NULs included; the temporary stream closes before
    // Start runs.
    if (rateFile)
        std::ofstream(m_directory + "\\" + kRateFile, std::ios::binary) << *rateFile;
}

MonetrixProcess::~MonetrixProcess() {
    if (m_process.hProcess) {
        if (!HasEnded()) {
            TerminateProcess(m_process.hProcess, 1);
            // Waits at most five seconds so the files are released before they are deleted.
            WaitForSingleObject(m_process.hProcess, 5000);
        }
        CloseHandle(m_process.hProcess);
        CloseHandle(m_process.hThread);
    }
    RemoveDirectoryWithFiles(m_directory);
}

bool MonetrixProcess::Start() {
    const std::string program = WindowsPathOf(MONETRIX_EXE);
    return StartProcess(program.c_str(), "\"" + program + "\"", m_directory.c_str(), m_process);
}

bool MonetrixProcess::HasEnded() const {
    return WaitForSingleObject(m_process.hProcess, 0) == WAIT_OBJECT_0;
}

bool MonetrixProcess::WaitForEnd(DWORD timeoutMs) {
    return WaitForSingleObject(m_process.hProcess, timeoutMs) == WAIT_OBJECT_0;
}

std::optional<std::string> MonetrixProcess::RateFileBytes() const {
    std::ifstream file(m_directory + "\\" + kRateFile, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}
