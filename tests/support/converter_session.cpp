#include "tests/support/converter_session.h"

#include "app/converter_app.h"
#include "converter/converter_dlg.h"
#include "converter/rate.h"
#include "res/resource.h"
#include "tests/support/delayed_action.h"
#include "tests/support/message_box_answerer.h"
#include "tests/support/pump_messages.h"
#include "tests/support/whole_file.h"

#include <gtest/gtest.h>

namespace {
constexpr UINT closerDelayMs = 10;

struct ThreadWindowSearch {
    bool (*matches)(HWND);
    HWND found;
};

BOOL CALLBACK CheckThreadWindow(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<ThreadWindowSearch*>(param);
    if (IsWindowVisible(window) && search->matches(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// A visible top-level window of this thread.
HWND FindThreadWindow(bool (*matches)(HWND)) {
    ThreadWindowSearch search{matches, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), CheckThreadWindow, LPARAM(&search));
    return search.found;
}

bool HasClass(HWND window, const char* name) {
    char className[16] = "";
    GetClassNameA(window, className, sizeof className);
    return lstrcmpA(className, name) == 0;
}

bool IsRateDialog(HWND window) {
    return HasClass(window, "#32770") && GetDlgItem(window, IDC_RATE_NEW);
}

// The only dialog that a conversion opens.
bool IsAboutBox(HWND window) {
    return HasClass(window, "#32770") && GetDlgItem(window, IDOK) && !IsRateDialog(window);
}

bool IsPopupMenu(HWND window) {
    return HasClass(window, "#32768");
}

void Click(HWND button) {
    SendMessageA(button, BM_CLICK, 0, 0);
}
} // namespace

ConverterSession::ConverterSession(const std::string& rateFile)
    : m_inDirectory(m_directory.Path()) {
    WriteWholeFile(m_directory.PathOf("valor.vq"), rateFile);
}

bool ConverterSession::Run(std::vector<TimerScript::Step> steps) {
    steps.insert(steps.begin(), [this] { ShowFromTray(); });
    steps.push_back([this] { PostMessageA(m_converter, WM_SYSCOMMAND, SC_CLOSE, 0); });
    TimerScript script(std::move(steps));
    AfxGetApp()->InitInstance();
    m_converter = nullptr;
    return script.Finished();
}

HWND ConverterSession::AmountField() const {
    return GetDlgItem(m_converter, IDC_AMOUNT);
}

std::string ConverterSession::RateFileBytes() const {
    return ReadWholeFile(m_directory.PathOf("valor.vq")).value_or("<missing>");
}

// The shell's report of a left press. The converter's own first paint hides
// it once, so the press may have to come again.
void ConverterSession::ShowFromTray() {
    m_converter = AfxGetApp()->m_pMainWnd->GetSafeHwnd();
    for (int attempt = 0; attempt < 3; ++attempt) {
        PostMessageA(m_converter, WM_ICON_NOTIFY, IDR_TRAYMENU, WM_LBUTTONDOWN);
        PumpPendingMessages();
        if (IsWindowVisible(m_converter))
            return;
    }
    ADD_FAILURE() << "the converter did not show from its tray icon";
}

std::string ConverterSession::Convert(const std::string& amount, int buttonId) {
    SetWindowTextA(AmountField(), amount.c_str());
    if (buttonId == IDC_TO_PESETAS && IsCreditsKeyword(amount)) {
        DelayedAction closeAbout(
            closerDelayMs, [] { PostMessageA(FindThreadWindow(IsAboutBox), WM_COMMAND, IDOK, 0); },
            [] { return FindThreadWindow(IsAboutBox) != nullptr; });
        Click(GetDlgItem(m_converter, buttonId));
        EXPECT_TRUE(closeAbout.HasRun()) << "no About box for the keyword";
    } else {
        Click(GetDlgItem(m_converter, buttonId));
    }

    std::string text(size_t(GetWindowTextLengthA(AmountField())) + 1, '\0');
    text.resize(size_t(GetWindowTextA(AmountField(), text.data(), int(text.size()))));
    return text;
}

void ConverterSession::Repaint() {
    RedrawWindow(m_converter, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void ConverterSession::OpenRateDialog(const char* textToStore) {
    bool noticeAnswered = false;
    DelayedAction useAndClose(
        closerDelayMs,
        [&] {
            HWND dialog = FindThreadWindow(IsRateDialog);
            if (textToStore) {
                SetWindowTextA(GetDlgItem(dialog, IDC_RATE_NEW), textToStore);
                MessageBoxAnswerer answerer;
                Click(GetDlgItem(dialog, IDOK));
                noticeAnswered = answerer.Answered();
            }
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        },
        [] { return FindThreadWindow(IsRateDialog) != nullptr; });
    Click(GetDlgItem(m_converter, IDC_RATE));
    EXPECT_TRUE(useAndClose.HasRun()) << "the rate dialog did not open";
    if (textToStore) {
        EXPECT_TRUE(noticeAnswered) << "no restart notice after storing " << textToStore;
    }
}

void ConverterSession::OpenTrayMenu() {
    DelayedAction dismiss(
        closerDelayMs, [] { EndMenu(); }, [] { return FindThreadWindow(IsPopupMenu) != nullptr; });
    SendMessageA(m_converter, WM_ICON_NOTIFY, IDR_TRAYMENU, WM_RBUTTONUP);
    EXPECT_TRUE(dismiss.HasRun()) << "the tray menu did not open";
}
