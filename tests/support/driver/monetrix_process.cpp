#include "tests/support/driver/monetrix_process.h"

#include "tests/support/driver/start_process.h"
#include "tests/support/driver/x_display.h"
#include "tests/support/waits.h"
#include "tests/support/whole_file.h"

namespace {
constexpr char kRateFile[] = "valor.vq";
} // namespace

MonetrixProcess::MonetrixProcess(const std::optional<std::string>& rateFile) {
    if (rateFile)
        WriteWholeFile(RateFilePath(), *rateFile);
}

MonetrixProcess::~MonetrixProcess() {
    if (m_process.hProcess) {
        if (!HasEnded()) {
            TerminateProcess(m_process.hProcess, 1);
            WaitForSingleObject(m_process.hProcess, kGiveUpMs);
        }
        CloseHandle(m_process.hProcess);
        CloseHandle(m_process.hThread);
    }
}

bool MonetrixProcess::Start() {
    const std::string program = WindowsPathOf(MONETRIX_EXE);
    return StartProcess(program.c_str(), "\"" + program + "\"", m_directory.Path().c_str(),
                        m_process);
}

bool MonetrixProcess::HasEnded() const {
    return WaitForSingleObject(m_process.hProcess, 0) == WAIT_OBJECT_0;
}

bool MonetrixProcess::WaitForEnd(DWORD timeoutMs) {
    return WaitForSingleObject(m_process.hProcess, timeoutMs) == WAIT_OBJECT_0;
}

DWORD MonetrixProcess::ExitCode() const {
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(m_process.hProcess, &code);
    return code;
}

std::string MonetrixProcess::RateFilePath() const {
    return m_directory.PathOf(kRateFile);
}

std::optional<std::string> MonetrixProcess::RateFileBytes() const {
    return ReadWholeFile(RateFilePath());
}
