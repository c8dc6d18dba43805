/*
 * Drives one program run from outside. IntoTray waits in turn for the converter, for the X map log
 * of its title, for a docked icon that takes clicks when a desktop runs, and for any tray icon,
 * then parks Wine's tray. Later steps post messages or click for real, pumping this thread's
 * messages until the program answers; failures become non-fatal test failures plus false or empty
 * results.
 */
#include "tests/support/driver/program_run.h"

#include "converter/converter_dlg.h"
#include "res/resource.h"
#include "tests/support/converter_window.h"
#include "tests/support/driver/process_windows.h"
#include "tests/support/driver/wine_tray.h"
#include "tests/support/driver/x_display.h"
#include "tests/support/driver/x_input.h"
#include "tests/support/keyboard.h"
#include "tests/support/pump_messages.h"
#include "tests/support/windows_and_processes.h"

#include <gtest/gtest.h>

namespace {
// Where Wine's own tray waits: right of where the program's windows appear.
constexpr POINT kTrayParking = {600, 0};

// The converter's maps and unmaps once it was shown and hidden by its first
// paint: a window manager frames it, and lets it go when Wine withdraws it.
std::string ShownOnce() {
    return OnDesktop() ? "FUR" : "MU";
}

// A step that could not be done: a test failure saying why.
bool Fail(const std::string& why) {
    ADD_FAILURE() << why;
    return false;
}
} // namespace

ProgramRun::ProgramRun(const std::optional<std::string>& rateFile) : m_process(rateFile) {}

bool ProgramRun::StartIntoTray() {
    return m_process.Start() && IntoTray();
}

bool ProgramRun::WaitIntoTray(const std::string& workingDirectory) {
    HWND converter = nullptr;
    // The process id is not known yet, so any process's converter counts, and the first one found
    // decides which process is adopted.
    if (!PumpMessagesUntil([&] { return (converter = FindAnyConverter()) != nullptr; }))
        return Fail("no converter window");
    DWORD processId = 0;
    GetWindowThreadProcessId(converter, &processId);
    return m_process.Adopt(processId, workingDirectory) && IntoTray();
}

bool ProgramRun::IntoTray() {
    if (!PumpMessagesUntil([&] { return (m_converter = FindConverter(ProcessId())) != nullptr; }))
        return Fail("no converter window");
    // An exact match: any extra map or unmap for the title makes this wait run out and fail.
    if (!PumpMessagesUntil([&] { return m_maps.Of(kConverterTitlePattern) == ShownOnce(); }))
        return Fail("not shown once and hidden; maps and unmaps: " +
                    m_maps.Of(kConverterTitlePattern));
    // The desktop case adds its two checks; TrayShowsAnIcon is waited for in both cases.
    if (OnDesktop()) {
        if (!PumpMessagesUntil(DockedTrayIcon))
            return Fail("no icon docked in the desktop's tray");
        if (!PumpMessagesUntil(DockedIconTakesClicks))
            return Fail("the docked icon takes no clicks");
    }
    if (!PumpMessagesUntil(TrayShowsAnIcon))
        return Fail("no tray icon");
    // Done last, once the icon is in place, so later clicks on it are not disturbed.
    MoveTrayTo(kTrayParking.x, kTrayParking.y);
    return true;
}

bool ProgramRun::ShowFromTray(Press press) {
    // ShellMessage posts the notification itself, with the menu id as wParam and the mouse message
    // as lParam, without touching the screen.
    if (press == Press::RealClick)
        ClickAt(FirstTrayIconCenter(), MouseButton::Left);
    else
        PostMessageA(m_converter, WM_ICON_NOTIFY, IDR_TRAYMENU, WM_LBUTTONDOWN);
    if (!PumpMessagesUntil([&] { return IsWindowVisible(m_converter) != FALSE; }))
        return Fail("the converter did not show");
    return true;
}

HWND ProgramRun::OpenTrayMenu() {
    ClickAt(FirstTrayIconCenter(), MouseButton::Right);
    HWND menu = nullptr;
    if (!PumpMessagesUntil([&] { return (menu = FindPopupMenu(ProcessId())) != nullptr; }))
        Fail("the tray menu did not open");
    return menu;
}

std::string ProgramRun::Convert(const std::string& amount, int buttonId) {
    return ::Convert(m_converter, amount, buttonId);
}

std::string ProgramRun::StoreRate(const std::string& text) {
    const DWORD id = ProcessId();
    // Posted, not sent, so this thread stays free to pump while the program runs its modal rate
    // dialog.
    PostClick(m_converter, IDC_RATE);
    HWND rateDialog = nullptr;
    if (!PumpMessagesUntil(
            [&] { return (rateDialog = FindDialogWithControl(id, IDC_RATE_NEW)) != nullptr; })) {
        Fail("the rate dialog did not open");
        return "";
    }
    SetControlText(rateDialog, IDC_RATE_NEW, text);
    PostClick(rateDialog, IDOK);
    HWND notice = nullptr;
    // The notice may not come; then nothing is read or answered and the returned text is empty.
    PumpMessagesUntil([&] { return (notice = FindMessageBox(id)) != nullptr; });
    const std::string noticeText = notice ? MessageBoxText(notice) : "";
    if (notice) {
        PostClick(notice, IDOK);
        PumpMessagesUntil([&] { return !IsWindow(notice); });
    }
    // Closed by a posted IDCANCEL click only once the notice is gone.
    PostMessageA(rateDialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    PumpMessagesUntil([&] { return !IsWindow(rateDialog); });
    return noticeText;
}

std::string ProgramRun::End(Ending ending) {
    // Looked up once for Escape and Enter; TrayClose does not use it.
    const HWND field = GetDlgItem(m_converter, IDC_AMOUNT);
    switch (ending) {
    case Ending::TrayClose:
        PostMessageA(m_converter, WM_SYSCOMMAND, SC_CLOSE, 0);
        return "";
    case Ending::Escape:
        PostKeyPress(field, VK_ESCAPE);
        return "";
    case Ending::Enter:
        break;
    }
    PostKeyPress(field, VK_RETURN);
    HWND goodbye = nullptr;
    if (!PumpMessagesUntil([&] { return (goodbye = FindMessageBox(ProcessId())) != nullptr; })) {
        Fail("no goodbye box after Enter");
        return "";
    }
    const std::string text = MessageBoxText(goodbye);
    // Only answered here; the caller waits for the exit itself with WaitForExit.
    PostClick(goodbye, IDOK);
    return text;
}

DWORD ProgramRun::WaitForExit() {
    // STILL_ACTIVE also stands for a timeout, the same value ExitCode gives before an end.
    return m_process.WaitForEnd(kGiveUpMs) ? m_process.ExitCode() : STILL_ACTIVE;
}

int RunningMonetrixProcesses() {
    return int(ProcessesNamed("Monetrix.exe").size());
}
