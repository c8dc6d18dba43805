/*
 * Tests the application layer's message boxes, its application object and its window-class
 * registration. Message boxes are answered by a MessageBoxAnswerer, which also reports the
 * caption, text and owner it saw. DelayedAction runs code after a delay, once its condition holds,
 * so a box can be opened inside a running modal loop. WinMain is declared here and called directly
 * as the entry point that the layer provides.
 */
#include "platform/app.h"
#include "platform/dialog.h"
#include "tests/platform/test_resources.h"
#include "tests/support/delayed_action.h"
#include "tests/support/message_box_answerer.h"

#include <gtest/gtest.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int);

namespace {
// This test program's file name without its extension.
constexpr const char* executableTitle = "platform_tests";

TEST(AfxMessageBoxes, AreCaptionedWithTheApplicationsTitle) {
    struct Case {
        const char* appName; // null: no application object
        bool withApp;
        const char* caption;
    } cases[] = {
        {nullptr, false, executableTitle},
        {nullptr, true, executableTitle},
        {"Otro nombre", true, "Otro nombre"},
    };
    // The first two cases have no name of their own, so the caption must fall back to the
    // executable's title.
    for (const Case& c : cases) {
        // The app lives for one turn of the loop only, so the next case starts with no application
        // object again.
        std::unique_ptr<CWinApp> app(c.withApp ? new CWinApp(c.appName) : nullptr);
        // The answerer is created before the box opens so that the box is dismissed with IDOK
        // instead of waiting.
        MessageBoxAnswerer answerer(IDOK);
        EXPECT_EQ(IDOK, AfxMessageBox("Debe reiniciar la Aplicaci\xF3n", MB_ICONINFORMATION));
        EXPECT_TRUE(answerer.Answered());
        EXPECT_EQ(c.caption, answerer.Caption());
        EXPECT_EQ("Debe reiniciar la Aplicaci\xF3n", answerer.Text()) << "single-byte text kept";
    }
}

TEST(AfxMessageBoxes, AreOwnedByTheActiveWindowAndReturnTheButton) {
    CDialog dialog(IDD_VISIBLE);
    HWND owner = nullptr;
    HWND dialogWindow = nullptr;
    int pressed = 0;
    // The visibility condition makes the box open while the dialog's loop runs, when the dialog is
    // the active window.
    DelayedAction ask(
        50,
        [&] {
            // This is read here because m_hWnd is null again once DoModal returns.
            dialogWindow = dialog.m_hWnd;
            MessageBoxAnswerer answerer(IDNO);
            pressed = AfxMessageBox("?", MB_YESNO);
            owner = answerer.Owner();
            // Ending here lets DoModal return once the box has been answered.
            dialog.EndDialog(IDOK);
        },
        [&] { return IsWindowVisible(dialog.m_hWnd) != FALSE; });
    dialog.DoModal();
    EXPECT_EQ(IDNO, pressed);
    EXPECT_EQ(dialogWindow, owner);
}

TEST(ApplicationObject, IsTheThreadAndTheAppWhileItLives) {
    // No CWinApp exists outside the block, so both accessors must give null.
    EXPECT_EQ(nullptr, AfxGetApp());
    EXPECT_EQ(nullptr, AfxGetThread());
    {
        CWinApp app;
        EXPECT_EQ(&app, AfxGetApp());
        EXPECT_EQ(&app, AfxGetThread());
        EXPECT_STREQ(executableTitle, app.m_pszAppName);
        CWnd main;
        // The main window is set by hand, and GetMainWnd must return it.
        app.m_pMainWnd = &main;
        EXPECT_EQ(&main, AfxGetThread()->GetMainWnd());
    }
    EXPECT_EQ(nullptr, AfxGetApp());
}

TEST(ApplicationObject, ResourcesComeFromTheExecutable) {
    EXPECT_EQ(GetModuleHandleA(nullptr), AfxGetModuleState()->m_hCurrentInstanceHandle);
    EXPECT_EQ(GetModuleHandleA(nullptr), AfxFindResourceHandle(MAKEINTRESOURCEA(128), RT_MENU));
}

class RecordingApp : public CWinApp {
public:
    int runs = 0;
    BOOL InitInstance() override {
        ++runs;
        // Returning FALSE ends WinMain without a message loop. The test expects 0 then, and 1 when
        // no application object exists.
        return FALSE;
    }
};

TEST(ApplicationObject, WinMainRunsInitInstanceOnceAndEnds) {
    EXPECT_EQ(1, WinMain(GetModuleHandleA(nullptr), nullptr, GetCommandLineA(), SW_SHOW))
        << "no application object";
    RecordingApp app;
    EXPECT_EQ(0, WinMain(GetModuleHandleA(nullptr), nullptr, GetCommandLineA(), SW_SHOW));
    EXPECT_EQ(1, app.runs);
}

TEST(ApplicationObject, HideApplicationHidesTheMainWindowAndItsPopups) {
    CWinApp app;
    CWnd main, popup;
    ASSERT_TRUE(main.CreateEx(0, AfxRegisterWndClass(0), "main", WS_POPUP | WS_VISIBLE, 0, 0, 50,
                              50, nullptr, nullptr));
    ASSERT_TRUE(popup.CreateEx(0, AfxRegisterWndClass(0), "popup", WS_POPUP | WS_VISIBLE, 60, 0, 50,
                               50, main.m_hWnd, nullptr));
    HWND other = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 100, 50, 50, nullptr,
                                 nullptr, nullptr, nullptr);
    // Another window is made active first, so that any activation caused by hiding would show in
    // GetActiveWindow.
    SetActiveWindow(other);
    app.m_pMainWnd = &main;

    app.HideApplication();
    EXPECT_FALSE(IsWindowVisible(main.m_hWnd));
    EXPECT_FALSE(IsWindowVisible(popup.m_hWnd));
    EXPECT_EQ(other, GetActiveWindow()) << "nothing was activated";
    DestroyWindow(other);
}

TEST(ApplicationObject, RegistersOneWindowClassPerSetOfAttributes) {
    LPCSTR plain = AfxRegisterWndClass(0);
    ASSERT_NE(nullptr, plain);
    // The same attributes give the same class name.
    EXPECT_STREQ(plain, AfxRegisterWndClass(0));
    LPCSTR withCursor = AfxRegisterWndClass(CS_DBLCLKS, LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_STRNE(plain, withCursor);
    WNDCLASSA registered{};
    ASSERT_TRUE(GetClassInfoA(GetModuleHandleA(nullptr), withCursor, &registered));
    // The class was registered with exactly the requested style.
    EXPECT_EQ(UINT(CS_DBLCLKS), registered.style);
}
} // namespace
