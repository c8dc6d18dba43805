/*
 * Runs the application's InitInstance inside the test process, with a rate file valor.vq holding
 * the given bytes, and drives the converter through TimerScript steps run from the message loops
 * entered under that call. Run puts a show-from-tray step first and a close step last, installs a
 * hook that notes the converter's first paint, and reports whether every step ran. The steps act
 * on m_converter, which ShowFromTray sets. Each modal window a step opens is closed by a
 * DelayedAction, which is set up before the call that opens the window and checked with HasRun
 * afterwards.
 */
#include "tests/support/converter_session.h"

#include "app/converter_app.h"
#include "converter/converter_dlg.h"
#include "converter/rate.h"
#include "res/resource.h"
#include "tests/support/converter_window.h"
#include "tests/support/delayed_action.h"
#include "tests/support/message_box_answerer.h"
#include "tests/support/pump_messages.h"
#include "tests/support/windows_and_processes.h"
#include "tests/support/whole_file.h"
#include "tests/support/window_text.h"

#include <gtest/gtest.h>

namespace {
// The delay given to each DelayedAction that closes a modal window.
constexpr UINT closerDelayMs = 10;

// A visible top-level window of this thread.
HWND FindThreadWindow(bool (*matches)(HWND)) {
    return FirstWindow(ThreadWindows(), [matches](HWND window) {
        return IsWindowVisible(window) && matches(window);
    });
}

// Visibility is left to FindThreadWindow.
bool IsRateDialog(HWND window) {
    return IsDialog(window) && GetDlgItem(window, IDC_RATE_NEW);
}

// The only dialog that a conversion opens.
bool IsAboutBox(HWND window) {
    return IsDialog(window) && GetDlgItem(window, IDOK) && !IsRateDialog(window);
}

// The converter: the application's main window, once it has one.
HWND MainWindow() {
    // Null until InitInstance has set a main window, and the hook can run before that.
    const CWnd* main = AfxGetApp()->m_pMainWnd;
    return main ? main->GetSafeHwnd() : nullptr;
}

// The converter's first paint, seen as this thread's loops take it from the
// queue: it is handled before the loop asks for the next message.
bool converterPainted = false;

LRESULT CALLBACK WatchForPaint(int code, WPARAM removal, LPARAM messageParam) {
    const auto* message = reinterpret_cast<const MSG*>(messageParam);
    // Only PM_REMOVE counts, so a peek that leaves the message queued is not taken for the paint.
    // The null check on hwnd keeps a thread message from matching a MainWindow that is still null.
    if (code == HC_ACTION && removal == PM_REMOVE && message->message == WM_PAINT &&
        message->hwnd && message->hwnd == MainWindow())
        converterPainted = true;
    // Every message is passed on unchanged; the hook only watches.
    return CallNextHookEx(nullptr, code, removal, messageParam);
}
} // namespace

ConverterSession::ConverterSession(const std::string& rateFile)
    : m_inDirectory(m_directory.Path()) {
    // The rate file is written here, so it is in place before Run starts the application.
    WriteWholeFile(m_directory.PathOf("valor.vq"), rateFile);
}

bool ConverterSession::Run(std::vector<TimerScript::Step> steps) {
    // The show step must come first; the SC_CLOSE step comes last, after every added step.
    steps.insert(steps.begin(), [this] { ShowFromTray(); });
    steps.push_back([this] { PostMessageA(m_converter, WM_SYSCOMMAND, SC_CLOSE, 0); });
    // A step cannot wait for the paint: the loop that shows the converter
    // waits for the step.
    TimerScript script(std::move(steps), [] { return converterPainted; });
    // Reset before the hook is installed, so a paint from an earlier run does not count.
    converterPainted = false;
    HHOOK watch = SetWindowsHookExA(WH_GETMESSAGE, WatchForPaint, nullptr, GetCurrentThreadId());
    AfxGetApp()->InitInstance();
    UnhookWindowsHookEx(watch);
    // The converter is gone after the run; clearing the handle keeps later calls from using a
    // stale one.
    m_converter = nullptr;
    // False when InitInstance returned while some steps had not run.
    return script.Finished();
}

HWND ConverterSession::AmountField() const {
    return GetDlgItem(m_converter, IDC_AMOUNT);
}

std::optional<std::string> ConverterSession::RateFileBytes() const {
    return ReadWholeFile(m_directory.PathOf("valor.vq"));
}

// The steps start once the converter is in the tray, its first paint done
// (which hides it); then the shell's report of a left press.
void ConverterSession::ShowFromTray() {
    // Read here, once the steps have started, because the main window exists only after
    // InitInstance has created it.
    m_converter = MainWindow();
    EXPECT_TRUE(converterPainted) << "the converter was not painted";
    // WM_LBUTTONDOWN as lParam stands for the shell's report of a left press on icon IDR_TRAYMENU.
    PostMessageA(m_converter, WM_ICON_NOTIFY, IDR_TRAYMENU, WM_LBUTTONDOWN);
    EXPECT_TRUE(PumpMessagesUntil([this] { return IsWindowVisible(m_converter) != FALSE; }))
        << "the converter did not show from its tray icon";
}

std::string ConverterSession::Convert(const std::string& amount, int buttonId) {
    // Only the credits keyword on the pesetas button opens the About box; every other conversion
    // goes straight through.
    if (buttonId != IDC_TO_PESETAS || !IsCreditsKeyword(amount))
        return ::Convert(m_converter, amount, buttonId);
    // Set up before the conversion, so the About box it opens is closed once it is visible.
    DelayedAction closeAbout(
        closerDelayMs, [] { PostMessageA(FindThreadWindow(IsAboutBox), WM_COMMAND, IDOK, 0); },
        [] { return FindThreadWindow(IsAboutBox) != nullptr; });
    const std::string result = ::Convert(m_converter, amount, buttonId);
    EXPECT_TRUE(closeAbout.HasRun()) << "no About box for the keyword";
    return result;
}

void ConverterSession::Repaint() {
    // RDW_UPDATENOW paints the converter and all its children before returning, so each call is a
    // full repaint.
    RedrawWindow(m_converter, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void ConverterSession::OpenRateDialog(const char* textToStore) {
    bool noticeAnswered = false;
    // With textToStore the action fills in the field and stores it; either way it then cancels the
    // dialog. noticeAnswered is captured by reference and is read only after ClickButton returns.
    DelayedAction useAndClose(
        closerDelayMs,
        [&] {
            HWND dialog = FindThreadWindow(IsRateDialog);
            if (textToStore) {
                SetControlText(dialog, IDC_RATE_NEW, textToStore);
                // The answerer is made before the OK click so it can answer the restart notice the
                // click brings up.
                MessageBoxAnswerer answerer;
                ClickButton(dialog, IDOK);
                noticeAnswered = answerer.Answered();
            }
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        },
        [] { return FindThreadWindow(IsRateDialog) != nullptr; });
    // This click opens the rate dialog, and useAndClose ends it.
    ClickButton(m_converter, IDC_RATE);
    EXPECT_TRUE(useAndClose.HasRun()) << "the rate dialog did not open";
    if (textToStore) {
        EXPECT_TRUE(noticeAnswered) << "no restart notice after storing " << textToStore;
    }
}

void ConverterSession::OpenTrayMenu() {
    // Once the popup is seen, EndMenu closes it.
    DelayedAction dismiss(
        closerDelayMs, [] { EndMenu(); }, [] { return FindThreadWindow(IsPopupMenu) != nullptr; });
    // WM_RBUTTONUP as lParam stands for a right button released over the tray icon.
    SendMessageA(m_converter, WM_ICON_NOTIFY, IDR_TRAYMENU, WM_RBUTTONUP);
    EXPECT_TRUE(dismiss.HasRun()) << "the tray menu did not open";
}
