#pragma once
// The one driver of the real Monetrix.exe from outside: one run of it, in a
// fresh directory or started another way, through the steps a user takes. The end-to-end tests'
// fixture owns one and asserts on what it reports; the soak repeats runs.
//
// The program is in the tray when its first paint is done (the converter
// was shown once and hidden by it, as the X server saw) and its icon is in a
// tray that takes clicks. Every step after the start counts on that.

#include "tests/support/driver/monetrix_process.h"
#include "tests/support/driver/x_map_log.h"

#include <windows.h>

#include <optional>
#include <string>

class ProgramRun {
public:
    enum class Ending { TrayClose, Escape, Enter };
    // A real click on the tray icon, or the shell's report of one.
    enum class Press { RealClick, ShellMessage };

    // rateFile: what valor.vq holds before the start; none: no file.
    explicit ProgramRun(const std::optional<std::string>& rateFile = std::nullopt);
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // The program run, however it was started: for what has to be in place
    // before the start, its end, and its rate file.
    MonetrixProcess& Process() { return m_process; }
    DWORD ProcessId() const { return m_process.Id(); }
    HWND Converter() const { return m_converter; }

    // Starts the program; true once it is in the tray. Then moves Wine's own
    // tray out of the way of the program's windows.
    bool StartIntoTray();
    // For a program started another way (a shortcut, the setup, a command)
    // in workingDirectory after this object was made: takes over the one
    // whose converter shows first, then as StartIntoTray.
    bool WaitIntoTray(const std::string& workingDirectory);
    // A left press on the tray icon; true once the converter is shown.
    bool ShowFromTray(Press press = Press::RealClick);
    // A right click on the tray icon; the menu once it is open, else null.
    HWND OpenTrayMenu();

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
    // Once its process is known: until it is in the tray.
    bool IntoTray();

    XMapLog m_maps; // listening before the program starts
    MonetrixProcess m_process;
    HWND m_converter = nullptr;
};

// Processes named like the program that are still running.
int RunningMonetrixProcesses();
