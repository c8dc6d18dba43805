/*
 * Wraps one run of the executable as a process handle and id, got either by starting it in the
 * scratch directory or by opening a running process. RateFilePath builds on the working directory,
 * which Adopt replaces, so the rate file follows an adopted run. The destructor ends a process
 * that still runs before closing its handle.
 */
#include "tests/support/driver/monetrix_process.h"

#include "tests/support/driver/start_process.h"
#include "tests/support/driver/x_display.h"
#include "tests/support/waits.h"
#include "tests/support/whole_file.h"

#include <gtest/gtest.h>

namespace {
constexpr char kRateFile[] = "valor.vq";
} // namespace

// m_directory is declared before m_workingDirectory, so it is built first and its path is ready
// here.
MonetrixProcess::MonetrixProcess(const std::optional<std::string>& rateFile)
    : m_workingDirectory(m_directory.Path()) {
    if (rateFile)
        WriteWholeFile(RateFilePath(), *rateFile);
}

MonetrixProcess::~MonetrixProcess() {
    if (!m_process)
        return;
    // Exit code 1 marks the forced end, and the bounded wait lets the process finish ending before
    // the scratch directory is removed with this object.
    if (!HasEnded()) {
        TerminateProcess(m_process, 1);
        WaitForSingleObject(m_process, kGiveUpMs);
    }
    CloseHandle(m_process);
}

bool MonetrixProcess::Start() {
    const std::string program = WindowsPathOf(MONETRIX_EXE);
    PROCESS_INFORMATION started{};
    if (!StartProcess(program.c_str(), "\"" + program + "\"", m_workingDirectory.c_str(), started))
        return false;
    // Only the process handle is kept, so the thread handle is closed at once.
    CloseHandle(started.hThread);
    m_process = started.hProcess;
    m_id = started.dwProcessId;
    return true;
}

bool MonetrixProcess::Adopt(DWORD processId, const std::string& workingDirectory) {
    m_process =
        OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION | PROCESS_TERMINATE, FALSE, processId);
    if (!m_process) {
        ADD_FAILURE() << "cannot take over process " << processId << " (error " << GetLastError()
                      << ")";
        return false;
    }
    m_id = processId;
    m_workingDirectory = workingDirectory;
    return true;
}

bool MonetrixProcess::HasEnded() const {
    return WaitForSingleObject(m_process, 0) == WAIT_OBJECT_0;
}

bool MonetrixProcess::WaitForEnd(DWORD timeoutMs) {
    return WaitForSingleObject(m_process, timeoutMs) == WAIT_OBJECT_0;
}

DWORD MonetrixProcess::ExitCode() const {
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(m_process, &code);
    return code;
}

std::string MonetrixProcess::RateFilePath() const {
    return m_workingDirectory + "\\" + kRateFile;
}

std::optional<std::string> MonetrixProcess::RateFileBytes() const {
    return ReadWholeFile(RateFilePath());
}
