/*
 * Checks message-map dispatch and how CWnd objects are bound to window handles. BaseWindow and
 * DerivedWindow chain their maps, and each handler records its name and returns its own value.
 * From SendMessageA's result and the calls list, a test can tell which entry ran and in what
 * order. Further tests cover WM_COMMAND matching by id and notification code, and the routing of
 * commands no window takes to the CWinApp object. They also cover Default() after a nested send,
 * attachment from CreateEx through destruction, subclassing a dialog item, how each entry kind
 * passes arguments and results, and run-time class data.
 */
#include "platform/app.h"
#include "platform/wnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Message numbers from WM_APP upward cannot clash with system messages; the three cover an entry
// only in the base, an entry in both maps, and two base entries for one message.
constexpr UINT WM_BASE_ONLY = WM_APP + 1;
constexpr UINT WM_BOTH = WM_APP + 2;
constexpr UINT WM_TWICE_IN_BASE = WM_APP + 3;

// Records which handler ran; every handler returns a value naming itself.
class BaseWindow : public CWnd {
public:
    // Handler names in the order the handlers ran; tests clear it between cases.
    std::vector<std::string> calls;

    BOOL Create() {
        return CreateEx(0, AfxRegisterWndClass(0), "test", WS_POPUP, 0, 0, 50, 50, nullptr,
                        nullptr);
    }

protected:
    LRESULT OnBaseOnly(WPARAM, LPARAM) { return Record("base only", 1); }
    LRESULT OnBothInBase(WPARAM, LPARAM) { return Record("both in base", 2); }
    LRESULT OnFirstOfTwice(WPARAM, LPARAM) { return Record("first of twice", 3); }
    LRESULT OnSecondOfTwice(WPARAM, LPARAM) { return Record("second of twice", 4); }

    // Every handler goes through here, so the calls list and the returned value together identify
    // the entry that dispatch chose.
    LRESULT Record(const char* call, LRESULT result) {
        calls.push_back(call);
        return result;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseWindow, CWnd)
ON_MESSAGE(WM_BASE_ONLY, &BaseWindow::OnBaseOnly)
ON_MESSAGE(WM_BOTH, &BaseWindow::OnBothInBase)
ON_MESSAGE(WM_TWICE_IN_BASE, &BaseWindow::OnFirstOfTwice)
ON_MESSAGE(WM_TWICE_IN_BASE, &BaseWindow::OnSecondOfTwice)
END_MESSAGE_MAP()

class DerivedWindow : public BaseWindow {
public:
    // Fields the attachment tests read; refuseCreation is set before Create to make OnCreate
    // return -1.
    int createSeen = 0;
    HWND handleDuringCreate = nullptr;
    int refuseCreation = 0;
    bool destroySeen = false;

protected:
    LRESULT OnBothInDerived(WPARAM, LPARAM) { return Record("both in derived", 5); }
    void OnClicked() { Record("clicked 7", 0); }
    void OnCommand8() { Record("command 8", 0); }
    int OnCreate(LPCREATESTRUCT create) {
        ++createSeen;
        // Seeing m_hWnd already set here shows that CreateEx attached the object before WM_CREATE
        // arrived.
        handleDuringCreate = m_hWnd;
        EXPECT_STREQ("test", create->lpszName);
        // Returning -1 from WM_CREATE makes window creation fail, which the refused-creation test
        // relies on.
        return refuseCreation ? -1 : 0;
    }
    void OnDestroy() {
        destroySeen = true;
        // Passes on to the base handler so that the default destroy processing still takes place.
        CWnd::OnDestroy();
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DerivedWindow, BaseWindow)
ON_MESSAGE(WM_BOTH, &DerivedWindow::OnBothInDerived)
ON_BN_CLICKED(7, &DerivedWindow::OnClicked)
ON_COMMAND(8, &DerivedWindow::OnCommand8)
ON_WM_CREATE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

TEST(MessageMapDispatch, SearchesTheClassTableThenItsBaseThenTheDefault) {
    DerivedWindow window;
    ASSERT_TRUE(window.Create());
    EXPECT_EQ(5, window.SendMessageA(WM_BOTH)) << "own table before the base's";
    EXPECT_EQ(1, window.SendMessageA(WM_BASE_ONLY)) << "the base's table";
    EXPECT_EQ(3, window.SendMessageA(WM_TWICE_IN_BASE)) << "first entry in table order";
    window.SendMessageA(WM_SETTEXT, 0, LPARAM("by default"));
    CString text;
    window.GetWindowTextA(text);
    EXPECT_STREQ("by default", text) << "unmapped messages reach DefWindowProc";
    // Only the three mapped handlers appear; the WM_SETTEXT that went to default processing
    // recorded nothing.
    EXPECT_EQ((std::vector<std::string>{"both in derived", "base only", "first of twice"}),
              window.calls);
}

TEST(MessageMapDispatch, CommandsMatchTheirIdAndNotificationCode) {
    struct Case {
        WPARAM wParam;
        const char* expectedCall; // null: no handler
    } cases[] = {
        {MAKEWPARAM(7, BN_CLICKED), "clicked 7"},
        {MAKEWPARAM(7, EN_CHANGE), nullptr},
        {MAKEWPARAM(6, BN_CLICKED), nullptr},
        {MAKEWPARAM(8, 0), "command 8"},
        {MAKEWPARAM(8, 1), nullptr}, // an accelerator's code
    };
    // The second and third cases differ from the first only in code or in id, and the last shows
    // that ON_COMMAND(8) matches only notification code 0.
    DerivedWindow window;
    ASSERT_TRUE(window.Create());
    for (const Case& c : cases) {
        // Cleared first so each case's expectation sees only the calls made by its own message.
        window.calls.clear();
        // The control id is the low word of wParam and the notification code the high word; lParam
        // stays 0.
        window.SendMessageA(WM_COMMAND, c.wParam);
        if (c.expectedCall)
            EXPECT_EQ(std::vector<std::string>{c.expectedCall}, window.calls) << c.expectedCall;
        else
            EXPECT_TRUE(window.calls.empty()) << std::hex << c.wParam;
    }
}

class CommandApp : public CWinApp {
public:
    int helpRequests = 0;
    int otherCommands = 0;

protected:
    void OnHelpRequest() { ++helpRequests; }
    void OnOther() { ++otherCommands; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CommandApp, CWinApp)
ON_COMMAND(ID_HELP, &CommandApp::OnHelpRequest)
ON_COMMAND(8, &CommandApp::OnOther)
END_MESSAGE_MAP()

TEST(MessageMapDispatch, CommandsNoWindowTakesGoToTheApplication) {
    // app must exist while the commands are sent, since commands the window does not take are
    // expected to reach its map.
    CommandApp app;
    DerivedWindow window;
    ASSERT_TRUE(window.Create());
    // DerivedWindow has no ID_HELP entry, so this command passes on to the application; command 8
    // matches the window's ON_COMMAND(8) and never reaches OnOther.
    window.SendMessageA(WM_COMMAND, ID_HELP);
    window.SendMessageA(WM_COMMAND, 8);
    EXPECT_EQ(1, app.helpRequests);
    EXPECT_EQ(0, app.otherCommands) << "the window's own entry takes command 8";
}

// The program's application map: the help command goes to CWinApp::OnHelp.
class HelpApp : public CWinApp {
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HelpApp, CWinApp)
ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

TEST(MessageMapDispatch, TheHelpCommandIsTakenAndDoesNothing) {
    HelpApp app;
    LRESULT result = -1;
    // DispatchToMessageMap returns whether an entry took the message and writes the handler's
    // result; the test expects 0 to replace the -1 set beforehand.
    EXPECT_TRUE(app.DispatchToMessageMap(WM_COMMAND, ID_HELP, 0, &result));
    EXPECT_EQ(0, result);
}

// Default() must run the message being handled even after the handler sent
// the same window another message.
class NestedDefault : public CWnd {
protected:
    LRESULT OnSetText(WPARAM, LPARAM) {
        // The nested send dispatches another message to this same window before Default() runs,
        // yet Default() must still process WM_SETTEXT with its own arguments.
        SendMessageA(WM_GETTEXTLENGTH);
        // Hands the current message to default processing and returns that result as the handler's
        // result.
        return Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(NestedDefault, CWnd)
ON_MESSAGE(WM_SETTEXT, &NestedDefault::OnSetText)
END_MESSAGE_MAP()

TEST(MessageMapDispatch, DefaultProcessesTheMessageBeingHandled) {
    NestedDefault window;
    ASSERT_TRUE(
        window.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    // Had Default() acted on WM_GETTEXTLENGTH instead, the text would not be stored and the check
    // below would fail.
    window.SetWindowTextA("kept");
    CString text;
    window.GetWindowTextA(text);
    EXPECT_STREQ("kept", text);
}

TEST(WindowAttachment, CreateExAttachesBeforeCreateAndDetachesOnDestroy) {
    DerivedWindow window;
    ASSERT_TRUE(window.Create());
    HWND handle = window.m_hWnd;
    EXPECT_EQ(1, window.createSeen);
    // handleDuringCreate matching the final handle shows that m_hWnd was set before OnCreate ran.
    EXPECT_EQ(handle, window.handleDuringCreate);
    // An attached window maps to its own object, not to a temporary.
    EXPECT_EQ(&window, CWnd::FromHandle(handle));

    EXPECT_TRUE(window.DestroyWindow());
    EXPECT_TRUE(window.destroySeen);
    // OnDestroy has run and the object is detached: m_hWnd is cleared and the old handle no longer
    // names a window.
    EXPECT_EQ(nullptr, window.m_hWnd);
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_FALSE(window.DestroyWindow()) << "nothing left to destroy";
}

TEST(WindowAttachment, ARefusedCreationLeavesNoWindow) {
    DerivedWindow window;
    window.refuseCreation = 1;
    // OnCreate ran once and refused, so Create returns false and the object keeps no handle.
    EXPECT_FALSE(window.Create());
    EXPECT_EQ(1, window.createSeen);
    EXPECT_EQ(nullptr, window.m_hWnd);
}

TEST(WindowAttachment, TheObjectDestroysTheWindowItCreated) {
    HWND handle;
    {
        DerivedWindow window;
        ASSERT_TRUE(window.Create());
        // The destructor at the end of this block destroys the window, as the IsWindow check below
        // confirms.
        handle = window.m_hWnd;
    }
    EXPECT_FALSE(IsWindow(handle));
}

TEST(WindowAttachment, ForeignWindowsGetOneTemporaryWrapper) {
    // A window made by a raw API call has no object, so FromHandle must make a temporary; asking
    // again returns the same one.
    HWND foreign = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                   nullptr, nullptr);
    CWnd* wrapper = CWnd::FromHandle(foreign);
    ASSERT_NE(nullptr, wrapper);
    EXPECT_EQ(foreign, wrapper->m_hWnd);
    EXPECT_EQ(wrapper, CWnd::FromHandle(foreign));
    EXPECT_EQ(nullptr, CWnd::FromHandle(nullptr));
    // The raw DestroyWindow is used here because the temporary does not own the window.
    DestroyWindow(foreign);
}

class CountsText : public CWnd {
public:
    // Counts WM_SETTEXT messages while still storing the text through Default().
    int setTexts = 0;

protected:
    LRESULT OnSetText(WPARAM, LPARAM) {
        ++setTexts;
        return Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CountsText, CWnd)
ON_MESSAGE(WM_SETTEXT, &CountsText::OnSetText)
END_MESSAGE_MAP()

TEST(WindowAttachment, ASubclassedControlGoesBackToItsProcedureWithTheObject) {
    CWnd parent;
    ASSERT_TRUE(
        parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
    // HMENU(12) carries the child's control id, since a child window takes its id in the menu
    // parameter.
    HWND control = CreateWindowExA(0, "BUTTON", "", WS_CHILD, 0, 0, 20, 20, parent.m_hWnd,
                                   HMENU(12), nullptr, nullptr);
    {
        CountsText subclassed;
        // Finds the control by id under the parent and attaches the object, so the control's
        // messages pass through CountsText's map before the button's own procedure.
        ASSERT_TRUE(subclassed.SubclassDlgItem(12, &parent));
        // GetDlgItem now returns the attached object rather than a temporary.
        EXPECT_EQ(&subclassed, parent.GetDlgItem(12));
        SetWindowTextA(control, "one");
        EXPECT_EQ(1, subclassed.setTexts);
        CountsText second;
        EXPECT_FALSE(second.SubclassDlgItem(12, &parent)) << "already attached";
        EXPECT_FALSE(second.SubclassDlgItem(99, &parent)) << "no such control";
    }
    // subclassed's destructor has run, so the control's messages go back to the button procedure,
    // which still stores the text.
    SetWindowTextA(control, "two");
    char text[8] = "";
    GetWindowTextA(control, text, sizeof text);
    EXPECT_STREQ("two", text);
    EXPECT_TRUE(IsWindow(control)) << "the control belongs to its parent";
}

// One handler of each entry kind; each records what it was given.
class EveryEntry : public CWnd {
public:
    // Each field records what one handler received, so the test can compare it with what was sent.
    std::vector<std::string> calls;
    UINT sysCommandId = 0;
    LPARAM sysCommandParam = 0;
    HDC eraseDc = nullptr;
    HWND paletteFocus = nullptr;
    WPARAM messageWParam = 0;
    LPARAM messageLParam = 0;

protected:
    void OnSysCommand(UINT id, LPARAM lParam) {
        calls.push_back("syscommand");
        sysCommandId = id;
        sysCommandParam = lParam;
    }
    void OnPaint() {
        calls.push_back("paint");
        // ValidateRect empties the update region, since no BeginPaint and EndPaint pair does it
        // here; without it WM_PAINT would keep coming.
        ValidateRect(m_hWnd, nullptr);
    }
    // The handle value is only compared by the test and is never used as a cursor.
    HCURSOR OnQueryDragIcon() { return HCURSOR(0x1234); }
    // The results 77, 55 and 66 are distinct, so each check shows that its entry passes the
    // handler's return value back as the message result.
    BOOL OnEraseBkgnd(CDC* dc) {
        eraseDc = dc->GetSafeHdc();
        return 77;
    }
    BOOL OnQueryNewPalette() { return 55; }
    // A null focus handle reaches the handler as a null CWnd pointer.
    void OnPaletteChanged(CWnd* focus) { paletteFocus = focus ? focus->m_hWnd : nullptr; }
    void OnCommand9() { calls.push_back("command 9"); }
    LRESULT OnPrivate(WPARAM wParam, LPARAM lParam) {
        messageWParam = wParam;
        messageLParam = lParam;
        return 66;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(EveryEntry, CWnd)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_WM_ERASEBKGND()
ON_WM_QUERYNEWPALETTE()
ON_WM_PALETTECHANGED()
ON_COMMAND(9, &EveryEntry::OnCommand9)
ON_MESSAGE(WM_APP + 10, &EveryEntry::OnPrivate)
END_MESSAGE_MAP()

TEST(MessageMapEntries, PassTheMessagesArgumentsAndResults) {
    EveryEntry window;
    ASSERT_TRUE(
        window.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    HDC dc = CreateCompatibleDC(nullptr);
    // wParam arrives as the command id and lParam unchanged; the handler returns nothing and the
    // message result is expected to be 0.
    EXPECT_EQ(0, window.SendMessageA(WM_SYSCOMMAND, 0x0013, 0x00050006));
    EXPECT_EQ(0x0013u, window.sysCommandId);
    EXPECT_EQ(0x00050006, window.sysCommandParam);
    EXPECT_EQ(0x1234, window.SendMessageA(WM_QUERYDRAGICON));
    // The erase entry wraps the HDC from wParam in a CDC, and the handler gets the same raw handle
    // back from it.
    EXPECT_EQ(77, window.SendMessageA(WM_ERASEBKGND, WPARAM(dc)));
    EXPECT_EQ(dc, window.eraseDc);
    EXPECT_EQ(55, window.SendMessageA(WM_QUERYNEWPALETTE));
    window.SendMessageA(WM_PALETTECHANGED, WPARAM(window.m_hWnd));
    EXPECT_EQ(window.m_hWnd, window.paletteFocus);
    window.SendMessageA(WM_PALETTECHANGED, 0);
    EXPECT_EQ(nullptr, window.paletteFocus);
    EXPECT_EQ(66, window.SendMessageA(WM_APP + 10, 3, 4));
    EXPECT_EQ(3u, window.messageWParam);
    EXPECT_EQ(4, window.messageLParam);
    window.SendMessageA(WM_COMMAND, 9);
    // SW_SHOWNA shows the window without activating it; UpdateWindow then sends WM_PAINT, which is
    // why "paint" comes after the earlier sends in calls.
    window.ShowWindow(SW_SHOWNA);
    UpdateWindow(window.m_hWnd);
    EXPECT_EQ((std::vector<std::string>{"syscommand", "command 9", "paint"}), window.calls);
    DeleteDC(dc);
}

// Run-time class information as the tray class carries it.
class CTestTray : public CWnd {
    // Gives the class run-time class data that names CWnd as its base.
    DECLARE_DYNAMIC(CTestTray)
};
IMPLEMENT_DYNAMIC(CTestTray, CWnd)

TEST(RuntimeClass, NamesTheClassAndItsBase) {
    CTestTray tray;
    // Asking through a CWnd reference checks that the object reports its own class and not CWnd.
    const CWnd& asWindow = tray;
    const CRuntimeClass* runtimeClass = asWindow.GetRuntimeClass();
    EXPECT_STREQ("CTestTray", runtimeClass->m_lpszClassName);
    EXPECT_EQ(RUNTIME_CLASS(CWnd), runtimeClass->m_pBaseClass);
    EXPECT_STREQ("CCmdTarget", RUNTIME_CLASS(CWnd)->m_pBaseClass->m_lpszClassName);
    // CObject is the root of the chain and has no base.
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CObject)->m_pBaseClass);
}
} // namespace
