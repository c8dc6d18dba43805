#pragma once
// One run of the real Monetrix.exe in a fresh directory, driven from outside
// through the steps that the soak repeats: into the tray, shown from its
// icon, conversions, a stored rate, the end. Built on the same parts as the
// end-to-end tests' fixture: the process, its windows, Wine's tray, real clicks.

#include "tests/support/driver/monetrix_process.h"

#include <optional>
#include <string>

class ProgramRun {
public:
    enum class Ending { TrayClose, Escape, Enter };

    // rateFile: what valor.vq holds before the start; none: no file.
    explicit ProgramRun(const std::optional<std::string>& rateFile);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // For what has to be in place before the start.
    MonetrixProcess& Process() { return m_process; }

    // Starts the program; true once its converter exists, hidden, and its
    // icon is in the tray (which is then moved out of the converter's way).
    bool StartIntoTray();
    // A left press on the tray icon until the converter is shown and painted:
    // a real click on Wine's tray, or the shell's callback message.
    bool ShowFromTray(bool withRealClick);

    // Puts amount into the amount field, clicks the button, returns the field.
    std::string Convert(const std::string& amount, int buttonId);
    // "Valor": types text into "Cambiar Valor", presses "Cambiar", answers the
    // restart notice, closes the dialog. The notice's text ("" if none).
    std::string StoreRate(const std::string& text);

    // Ends the converter: the tray menu's close command (SC_CLOSE), or the
    // Escape or Enter key in the amount field; after Enter, answers the
    // goodbye box and returns its text.
    std::string End(Ending ending);
    // The exit code once the process has ended, or STILL_ACTIVE when it did
    // not end in time (a crash dialog, a hang).
    DWORD WaitForExit();

private:
    MonetrixProcess m_process;
    HANDLE m_exitCodeHandle = nullptr; // the process's, opened while it runs
    HWND m_converter = nullptr;
};

// Processes named like the program that are still running.
int RunningMonetrixProcesses();
