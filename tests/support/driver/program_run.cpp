#include "tests/support/driver/program_run.h"

#include "res/resource.h"
#include "tests/support/driver/process_windows.h"
#include "tests/support/driver/wine_tray.h"
#include "tests/support/driver/x_input.h"
#include "tests/support/keyboard.h"
#include "tests/support/pump_messages.h"

#include <tlhelp32.h>

namespace {
constexpr UINT trayCallbackMessage = WM_USER + 10;
constexpr DWORD waitMs = 10000; // only keeps a broken run from hanging
constexpr DWORD showWaitMs = 250;
constexpr int trayLeft = 600; // right of where the program's windows appear

// Visible and painted since it was last shown: a first paint that hid it
// again would have left it hidden.
bool IsShownAndPainted(HWND window) {
    return IsWindowVisible(window) && !GetUpdateRect(window, nullptr, FALSE);
}
} // namespace

ProgramRun::ProgramRun(const std::optional<std::string>& rateFile) : m_process(rateFile) {}

ProgramRun::~ProgramRun() {
    if (m_exitCodeHandle)
        CloseHandle(m_exitCodeHandle);
}

bool ProgramRun::StartIntoTray() {
    if (!m_process.Start())
        return false;
    m_exitCodeHandle = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, m_process.Id());
    const bool inTray = PumpMessagesUntil(
        [&] {
            m_converter = FindConverter(m_process.Id());
            return m_converter && !IsWindowVisible(m_converter) && TrayShowsAnIcon();
        },
        waitMs);
    if (inTray)
        MoveTrayTo(trayLeft, 0);
    return inTray;
}

// A press that comes before the converter's first paint is undone by it,
// so the press comes again until the converter stays.
bool ProgramRun::ShowFromTray(bool withRealClick) {
    constexpr int attempts = 12;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (withRealClick)
            ClickAt(FirstTrayIconCenter(), MouseButton::Left);
        else
            PostMessageA(m_converter, trayCallbackMessage, IDR_TRAYMENU, WM_LBUTTONDOWN);
        if (PumpMessagesUntil([&] { return IsShownAndPainted(m_converter); }, showWaitMs))
            return true;
    }
    return false;
}

std::string ProgramRun::Convert(const std::string& amount, int buttonId) {
    SetControlText(m_converter, IDC_AMOUNT, amount);
    ClickButton(m_converter, buttonId);
    return ControlText(m_converter, IDC_AMOUNT);
}

std::string ProgramRun::StoreRate(const std::string& text) {
    const DWORD id = m_process.Id();
    PostClick(m_converter, IDC_RATE);
    HWND rateDialog = nullptr;
    if (!PumpMessagesUntil(
            [&] { return (rateDialog = FindDialogWithControl(id, IDC_RATE_NEW)) != nullptr; },
            waitMs))
        return "";
    SetControlText(rateDialog, IDC_RATE_NEW, text);
    PostClick(rateDialog, IDOK);
    HWND notice = nullptr;
    PumpMessagesUntil([&] { return (notice = FindMessageBox(id)) != nullptr; }, waitMs);
    const std::string noticeText = notice ? MessageBoxText(notice) : "";
    if (notice) {
        PostClick(notice, IDOK);
        PumpMessagesUntil([&] { return !IsWindow(notice); }, waitMs);
    }
    PostMessageA(rateDialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    PumpMessagesUntil([&] { return !IsWindow(rateDialog); }, waitMs);
    return noticeText;
}

std::string ProgramRun::End(Ending ending) {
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
    if (!PumpMessagesUntil([&] { return (goodbye = FindMessageBox(m_process.Id())) != nullptr; },
                           waitMs))
        return "";
    const std::string text = MessageBoxText(goodbye);
    PostClick(goodbye, IDOK);
    return text;
}

DWORD ProgramRun::WaitForExit() {
    DWORD code = STILL_ACTIVE;
    if (m_process.WaitForEnd(waitMs) && m_exitCodeHandle)
        GetExitCodeProcess(m_exitCodeHandle, &code);
    return code;
}

int RunningMonetrixProcesses() {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    int count = 0;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
        if (lstrcmpiA(entry.szExeFile, "Monetrix.exe") == 0)
            ++count;
    CloseHandle(snapshot);
    return count;
}
