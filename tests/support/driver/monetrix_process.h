#pragma once
// The real Monetrix.exe, run in a fresh working directory of its own with
// the null device as standard handles. Destroying the object ends the
// program if it still runs and removes the directory.

#include "tests/support/scratch_directory.h"

#include <windows.h>

#include <optional>
#include <string>

class MonetrixProcess {
public:
    // rateFile: what valor.vq holds before the start; none: no file.
    explicit MonetrixProcess(const std::optional<std::string>& rateFile);
    ~MonetrixProcess();
    MonetrixProcess(const MonetrixProcess&) = delete;
    MonetrixProcess& operator=(const MonetrixProcess&) = delete;

    bool Start();
    DWORD Id() const { return m_process.dwProcessId; }
    bool HasEnded() const;
    bool WaitForEnd(DWORD timeoutMs);
    // Once it has ended; STILL_ACTIVE before.
    DWORD ExitCode() const;

    std::string RateFilePath() const;
    // The bytes of valor.vq in the working directory; none when missing.
    std::optional<std::string> RateFileBytes() const;

private:
    ScratchDirectory m_directory;
    PROCESS_INFORMATION m_process{};
};
