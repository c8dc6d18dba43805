#pragma once
// The real Monetrix.exe: started in a fresh working directory of its own
// with the null device as standard handles, or taken over once it was
// started some other way (a shortcut, the setup, a command). Destroying the
// object ends the program if it still runs and removes the fresh directory.

#include "tests/support/scratch_directory.h"

#include <windows.h>

#include <optional>
#include <string>

class MonetrixProcess {
public:
    // rateFile: what valor.vq holds before a start; none: no file.
    explicit MonetrixProcess(const std::optional<std::string>& rateFile);
    ~MonetrixProcess();
    MonetrixProcess(const MonetrixProcess&) = delete;
    MonetrixProcess& operator=(const MonetrixProcess&) = delete;

    // Starts it in the fresh directory.
    bool Start();
    // Takes over the running program with that id, which runs in
    // workingDirectory: from then on as if Start had started it there.
    bool Adopt(DWORD processId, const std::string& workingDirectory);

    DWORD Id() const { return m_id; }
    bool HasEnded() const;
    bool WaitForEnd(DWORD timeoutMs);
    // Once it has ended; STILL_ACTIVE before.
    DWORD ExitCode() const;

    // valor.vq in its working directory.
    std::string RateFilePath() const;
    // The bytes of valor.vq; none when missing.
    std::optional<std::string> RateFileBytes() const;

private:
    ScratchDirectory m_directory;
    std::string m_workingDirectory;
    HANDLE m_process = nullptr;
    DWORD m_id = 0;
};
