/*
 * Drives a separate Monetrix.exe process from the test process through posted and sent window
 * messages, with the program's standard output and error sent to a file. The constructor starts
 * the process. WaitUntilInTray finds the converter dialog and stores it in m_converter, which
 * ShowFromTray, Convert, StoreRate and End all use, so WaitUntilInTray must succeed before any of
 * them. A window is found by enumerating the top-level windows and keeping the first one that
 * belongs to the child's process id and passes a class-and-control test. Every wait polls with a
 * timeout, and both the destructor and WaitForExit terminate a process that is still running after
 * its wait.
 */
#include "tests/soak/program_run.h"

#include "res/resource.h"
#include "tests/soak/wine_tray.h"
#include "tests/support/keyboard.h"

#include <tlhelp32.h>

#include <cstdlib>

namespace {
// ShowFromTray posts this with WM_LBUTTONDOWN as lParam, in the shape of a shell tray
// notification.
constexpr UINT trayCallbackMessage = WM_USER + 10;
constexpr int messageBoxTextId = 0xFFFF;
constexpr DWORD pollMs = 10;
constexpr DWORD waitMs = 10000; // only keeps a broken run from hanging
// When a process has to be terminated, it is waited for twice in a row, so ending it can take up
// to twice this long.
constexpr DWORD exitWaitMs = 15000;

// #32770 is the system dialog class, shared by the converter, the rate dialog and message boxes. A
// longer class name is cut to the 16-byte buffer and then fails to match.
bool IsDialog(HWND window) {
    char className[16] = "";
    GetClassNameA(window, className, sizeof className);
    return lstrcmpA(className, "#32770") == 0;
}

// Visibility is not required here, because the converter starts hidden in the tray.
bool IsConverter(HWND window) {
    return IsDialog(window) && GetDlgItem(window, IDC_AMOUNT);
}

bool IsRateDialog(HWND window) {
    return IsDialog(window) && IsWindowVisible(window) && GetDlgItem(window, IDC_RATE_NEW);
}

// The rate dialog's labels share the message box text's id.
bool IsMessageBox(HWND window) {
    return IsDialog(window) && IsWindowVisible(window) && GetDlgItem(window, messageBoxTextId) &&
           !GetDlgItem(window, IDC_RATE_NEW);
}

// The send is timed, so a hung window returns after waitMs with whatever text was written, which
// is empty if none was. Text longer than 4095 characters is cut.
std::string TextOf(HWND window) {
    char text[4096] = "";
    SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, LPARAM(text), SMTO_ABORTIFHUNG, waitMs,
                        nullptr);
    return text;
}

// Visible and painted since it was last shown: a first paint that hid it
// again would have left it hidden.
bool IsShownAndPainted(HWND window) {
    // GetUpdateRect returns zero when nothing is left to paint.
    return IsWindowVisible(window) && !GetUpdateRect(window, nullptr, FALSE);
}

// The handles are inheritable because the child is created with bInheritHandles TRUE and takes
// them as its standard handles. Sharing read and write lets other handles to the same file be
// opened while these are open.
HANDLE OpenInheritable(const std::string& path, DWORD access, DWORD disposition) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                       disposition, 0, nullptr);
}

// State passed through EnumWindows: the process to match, the test to apply, and the first window
// that passed.
struct WindowSearch {
    DWORD process;
    bool (*matches)(HWND);
    HWND found;
};

BOOL CALLBACK CheckWindow(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<WindowSearch*>(param);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search->process && search->matches(window)) {
        search->found = window;
        // Returning FALSE stops the enumeration at the first match. EnumWindows then reports
        // failure, and FindOwnWindow ignores that result.
        return FALSE;
    }
    return TRUE;
}
} // namespace

bool PollUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        // Unsigned subtraction keeps the elapsed time correct when GetTickCount wraps. With pollMs
        // at 10, a 2000 ms limit allows about 200 checks.
        if (GetTickCount() - start > timeoutMs)
            return false;
        Sleep(pollMs);
    }
    return true;
}

// Any of the three words, anywhere in the output and with case kept, marks the run as a crash,
// even if the program printed the word for another reason.
bool LooksLikeCrashReport(const std::string& output) {
    for (const char* sign : {"Unhandled", "Backtrace", "exception"})
        if (output.find(sign) != std::string::npos)
            return true;
    return false;
}

std::string MonetrixExePath() {
    // The macro is joined to "Z:" at compile time, and slashes become backslashes, so /a/b becomes
    // Z:\a\b. Wine maps the drive to the Unix root.
    std::string path = "Z:" MONETRIX_EXE_UNIX_PATH;
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

ProgramRun::ProgramRun(const std::string& directory, const std::string& outputFile)
    : m_iconsBefore(WineTrayIcons().size()) {
    HANDLE input = OpenInheritable("NUL", GENERIC_READ, OPEN_EXISTING);
    // CREATE_ALWAYS empties any file left by an earlier run.
    HANDLE output = OpenInheritable(outputFile, GENERIC_WRITE, CREATE_ALWAYS);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = output;
    // The quotes keep a path with spaces as one argument. data() is used because CreateProcessA
    // may write into its command line.
    std::string commandLine = "\"" + MonetrixExePath() + "\"";
    // On failure m_process is zeroed, so Started reports false and the destructor does nothing.
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        directory.c_str(), &startup, &m_process))
        m_process = PROCESS_INFORMATION{};
    // The child keeps its own inherited copies; closing these leaves the parent holding neither
    // the output file nor the null device.
    CloseHandle(input);
    CloseHandle(output);
}

ProgramRun::~ProgramRun() {
    if (!Started())
        return;
    // A zero timeout only checks whether the process has already ended.
    if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(m_process.hProcess, 1);
        WaitForSingleObject(m_process.hProcess, exitWaitMs);
    }
    CloseHandle(m_process.hThread);
    CloseHandle(m_process.hProcess);
}

HWND ProgramRun::FindOwnWindow(bool (*matches)(HWND)) const {
    WindowSearch search{m_process.dwProcessId, matches, nullptr};
    EnumWindows(CheckWindow, LPARAM(&search));
    return search.found;
}

bool ProgramRun::WaitUntilInTray() {
    // A run that never started fails at once instead of polling. Each poll stores its find in
    // m_converter, so after success it holds the converter. Success also needs the converter
    // hidden and more icons than before the start.
    return Started() && PollUntil([&] {
               m_converter = FindOwnWindow(IsConverter);
               return m_converter && !IsWindowVisible(m_converter) &&
                      WineTrayIcons().size() > m_iconsBefore;
           });
}

bool ProgramRun::ShowFromTray(bool withRealClick) {
    constexpr int attempts = 3; // the converter's first paint may hide it again
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const std::vector<HWND> icons = WineTrayIcons();
        // A real click is tried only when Wine shows icons, and it aims at the centre of the last
        // one: a rectangle from (0,0) to (24,24) is clicked at (12,12). Otherwise the shell's
        // report of a left press is posted.
        if (withRealClick && !icons.empty()) {
            RECT icon;
            GetWindowRect(icons.back(), &icon);
            ClickScreenAt(POINT{(icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2}, 1);
        } else {
            PostMessageA(m_converter, trayCallbackMessage, IDR_TRAYMENU, WM_LBUTTONDOWN);
        }
        // Each attempt waits up to 2 s for a visible converter with nothing left to paint, so
        // three attempts take about 6 s at most.
        if (PollUntil([&] { return IsShownAndPainted(m_converter); }, 2000))
            return true;
    }
    return false;
}

std::string ProgramRun::Convert(const std::string& amount, int buttonId) {
    HWND field = GetDlgItem(m_converter, IDC_AMOUNT);
    // Each timed send returns after it is handled, so the text is set, then the click is
    // processed, then the field, which then holds the result, is read.
    SendMessageTimeoutA(field, WM_SETTEXT, 0, LPARAM(amount.c_str()), SMTO_ABORTIFHUNG, waitMs,
                        nullptr);
    SendMessageTimeoutA(GetDlgItem(m_converter, buttonId), BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, waitMs,
                        nullptr);
    return TextOf(field);
}

std::string ProgramRun::StoreRate(const std::string& text) {
    // Posted, not sent: the click opens a modal dialog, and a send would not return until that
    // dialog closed.
    PostMessageA(GetDlgItem(m_converter, IDC_RATE), BM_CLICK, 0, 0);
    HWND rateDialog = nullptr;
    if (!PollUntil([&] { return (rateDialog = FindOwnWindow(IsRateDialog)) != nullptr; }))
        return "";
    SendMessageTimeoutA(GetDlgItem(rateDialog, IDC_RATE_NEW), WM_SETTEXT, 0, LPARAM(text.c_str()),
                        SMTO_ABORTIFHUNG, waitMs, nullptr);
    PostMessageA(GetDlgItem(rateDialog, IDOK), BM_CLICK, 0, 0);
    HWND notice = nullptr;
    // The notice is waited for but not required. Without one the returned text is empty, and the
    // rate dialog is still closed.
    PollUntil([&] { return (notice = FindOwnWindow(IsMessageBox)) != nullptr; });
    std::string noticeText = notice ? TextOf(GetDlgItem(notice, messageBoxTextId)) : "";
    if (notice) {
        // The box is answered by posting its OK command, then awaited until it is destroyed, so a
        // later search cannot find it again.
        PostMessageA(notice, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        PollUntil([&] { return !IsWindow(notice); });
    }
    PostMessageA(rateDialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    PollUntil([&] { return !IsWindow(rateDialog); });
    return noticeText;
}

std::string ProgramRun::End(Ending ending) {
    HWND field = GetDlgItem(m_converter, IDC_AMOUNT);
    // TrayClose and Escape return empty text at once; only Enter falls through to wait for the
    // goodbye box.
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
    if (!PollUntil([&] { return (goodbye = FindOwnWindow(IsMessageBox)) != nullptr; }))
        return "";
    const std::string text = TextOf(GetDlgItem(goodbye, messageBoxTextId));
    // The goodbye box is not awaited until it closes; WaitForExit covers the end of the process.
    PostMessageA(goodbye, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return text;
}

DWORD ProgramRun::WaitForExit() {
    // STILL_ACTIVE also serves as the failure result, both for a run that never started and for
    // one terminated after missing exitWaitMs.
    if (!Started())
        return STILL_ACTIVE;
    if (WaitForSingleObject(m_process.hProcess, exitWaitMs) != WAIT_OBJECT_0) {
        TerminateProcess(m_process.hProcess, 1);
        WaitForSingleObject(m_process.hProcess, exitWaitMs);
        return STILL_ACTIVE;
    }
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(m_process.hProcess, &code);
    return code;
}

int RunningMonetrixProcesses() {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    int count = 0;
    // Counts executables by name in a snapshot of all processes, ignoring case, so processes left
    // by other runs are counted too.
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
        if (lstrcmpiA(entry.szExeFile, "Monetrix.exe") == 0)
            ++count;
    CloseHandle(snapshot);
    return count;
}

bool ClickScreenAt(POINT where, int button) {
    // An empty value is treated the same as an unset one.
    const char* display = getenv("MONETRIX_X_DISPLAY");
    if (!display || !*display)
        return false;
    // Wine starts Linux programs named by their Unix path; it cannot wait
    // for them, so the caller waits for the click's effect.
    std::string commandLine = std::string("/usr/bin/env DISPLAY=") + display +
                              " /usr/bin/xdotool mousemove " + std::to_string(where.x) + " " +
                              std::to_string(where.y) + " click " + std::to_string(button);
    // The null device as its standard handles: nothing it says can reach,
    // or hold open, the test runner's pipes.
    HANDLE nothing = OpenInheritable("NUL", GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = startup.hStdOutput = startup.hStdError = nothing;
    PROCESS_INFORMATION process{};
    const bool started = CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &process);
    CloseHandle(nothing);
    if (!started)
        return false;
    // Both handles are closed at once. The process runs on, and nothing waits for it.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}
