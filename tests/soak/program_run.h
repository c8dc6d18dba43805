#pragma once
// One run of the real Monetrix.exe, started in a given directory and driven
// from outside as a user would: through its tray icon and its windows. Its
// standard output and error go to a file, where Wine writes the report of a
// crash. A run that is still going when the object goes is terminated.

#include <windows.h>

#include <functional>
#include <string>

class ProgramRun {
public:
    enum class Ending { TrayClose, Escape, Enter };

    ProgramRun(const std::string& directory, const std::string& outputFile);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    bool Started() const { return m_process.hProcess != nullptr; }

    // The converter exists and is hidden, and the notification area holds
    // one icon more than before the start.
    bool WaitUntilInTray();
    // A left press on the tray icon, as the shell reports it, until the
    // converter is visible. With xdotool, a real click on Wine's tray icon.
    bool ShowFromTray(bool withRealClick = false);

    // Puts amount into the amount field, clicks the button, returns the field.
    std::string Convert(const std::string& amount, int buttonId);
    // "Valor": types text into "Cambiar Valor", presses "Cambiar", answers the
    // restart notice, closes the dialog. The notice's text ("" if none).
    std::string StoreRate(const std::string& text);

    // Ends the converter: the tray menu's close command (SC_CLOSE), or the
    // Escape or Enter key in the amount field; after Enter, answers the
    // goodbye box and returns its text.
    std::string End(Ending ending);
    // Waits for the process to end; its exit code, or STILL_ACTIVE when it
    // did not end in time (a crash dialog, a hang), after terminating it.
    DWORD WaitForExit();

    HWND Converter() const { return m_converter; }

private:
    HWND FindOwnWindow(bool (*matches)(HWND)) const;

    PROCESS_INFORMATION m_process{};
    HWND m_converter = nullptr;
    size_t m_iconsBefore = 0;
};

// Checks condition every few milliseconds until it holds; false when it
// still does not after timeoutMs (which only keeps a broken test from
// hanging).
bool PollUntil(const std::function<bool()>& condition, DWORD timeoutMs = 10000);
// Whether a program's output holds Wine's report of a crash.
bool LooksLikeCrashReport(const std::string& output);

// The full Windows path of the program under test.
std::string MonetrixExePath();
// Processes named like the program that are still running.
int RunningMonetrixProcesses();
// Clicks the screen with xdotool (button 1 left, 3 right); false when no X
// display was named for the tests.
bool ClickScreenAt(POINT where, int button);
