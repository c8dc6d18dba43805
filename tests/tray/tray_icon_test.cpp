// The requests that CSystemTray makes of the notification area, seen through
// the layer's seam: the record it passes, when it adds and removes the icon,
// its hidden window, and the system version it needs.
#include "tray/system_tray.h"

#include "platform/app.h"
#include "tests/tray/shell_recorder.h"
#include "tray/windows_version.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr UINT kCallbackMessage = WM_USER + 10;
constexpr UINT kIconId = 134;
constexpr char kTip[] = "Monetrix de VELTRANO";
// These are the fields the add request must flag. The removal carries none of them.
constexpr UINT kAddedFields = NIF_MESSAGE | NIF_ICON | NIF_TIP;

// Shows the members the class keeps for itself.
class TrayProbe : public CSystemTray {
public:
    using CSystemTray::m_bDefaultByPos;
    using CSystemTray::m_nDefaultItem;
    using CSystemTray::m_notifyData;
};

// Stands in for the parent: a plain window of the layer.
class ParentWindow : public CWnd {
public:
    ParentWindow() {
        CreateEx(0, AfxRegisterWndClass(0), "Parent", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr);
    }
};

class TrayIconTest : public testing::Test {
protected:
    // With a null instance, LoadIconA returns the shared system icon, so each call gives the same
    // handle and can be compared with the record's hIcon.
    HICON Icon() const { return LoadIconA(nullptr, IDI_APPLICATION); }
    // It is built before the tray a test body makes, so it is destroyed after that tray and still
    // records the removal the tray's destructor sends.
    ShellRecorder shell;
};

TEST_F(TrayIconTest, IsConstructedWithoutWindowIconOrRequest) {
    TrayProbe tray;

    EXPECT_EQ(tray.m_hWnd, nullptr);
    EXPECT_FALSE(tray.IsInTray());
    EXPECT_EQ(tray.m_nDefaultItem, 0u);
    EXPECT_TRUE(tray.m_bDefaultByPos);
    const NOTIFYICONDATAA zeroes{};
    // The comparison is byte for byte, so padding and the unused tail of the tip must be zero as
    // well.
    EXPECT_EQ(std::memcmp(&tray.m_notifyData, &zeroes, sizeof zeroes), 0);
    EXPECT_TRUE(shell.Requests().empty());
}

TEST_F(TrayIconTest, CarriesItsRunTimeClassWithCWndAsBase) {
    TrayProbe tray;
    const CRuntimeClass* runtimeClass = static_cast<CObject&>(tray).GetRuntimeClass();

    // The pointers must be equal: the tray must return CSystemTray's one static run-time class
    // object, not another with the same name.
    EXPECT_EQ(runtimeClass, RUNTIME_CLASS(CSystemTray));
    EXPECT_STREQ(runtimeClass->m_lpszClassName, "CSystemTray");
    EXPECT_EQ(runtimeClass->m_pBaseClass, RUNTIME_CLASS(CWnd));
}

TEST_F(TrayIconTest, AddsTheIconInTheFirstVersionRecordForTheParentsWindow) {
    ParentWindow parent;
    TrayProbe tray;

    EXPECT_TRUE(tray.CreateTrayIcon(&parent, kCallbackMessage, kTip, Icon(), kIconId));

    ASSERT_EQ(shell.Requests().size(), 1u);
    const ShellRequest& add = shell.Requests()[0];
    EXPECT_EQ(add.message, DWORD(NIM_ADD));
    // 88 is the size of the first version's record, which is shorter than the NOTIFYICONDATAA the
    // layer declares.
    EXPECT_EQ(add.record.cbSize, 88u);
    EXPECT_EQ(add.record.hWnd, parent.m_hWnd);
    EXPECT_EQ(add.record.uID, kIconId);
    EXPECT_EQ(add.record.uFlags, kAddedFields);
    EXPECT_EQ(add.record.uCallbackMessage, kCallbackMessage);
    EXPECT_EQ(add.record.hIcon, Icon());
    EXPECT_STREQ(add.record.szTip, kTip);
    EXPECT_TRUE(tray.IsInTray());
}

TEST_F(TrayIconTest, MakesAHiddenTenByTenPopupWithoutParentOrOwner) {
    ParentWindow parent;
    TrayProbe tray;
    tray.CreateTrayIcon(&parent, kCallbackMessage, kTip, Icon(), kIconId);

    ASSERT_TRUE(IsWindow(tray.m_hWnd));
    EXPECT_FALSE(IsWindowVisible(tray.m_hWnd));
    // Both bits are masked, so a window made as a child, or with both styles, fails the check.
    EXPECT_EQ(DWORD(GetWindowLongA(tray.m_hWnd, GWL_STYLE)) & (WS_POPUP | WS_CHILD),
              DWORD(WS_POPUP));
    // With no owner and no parent, the tray's window is a top-level window of its own, so the
    // TaskbarCreated broadcast reaches it.
    EXPECT_EQ(GetWindow(tray.m_hWnd, GW_OWNER), nullptr);
    EXPECT_EQ(GetParent(tray.m_hWnd), nullptr);
    RECT rect;
    GetWindowRect(tray.m_hWnd, &rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right - rect.left, 10);
    EXPECT_EQ(rect.bottom - rect.top, 10);
}

TEST_F(TrayIconTest, WithoutAParentWindowTheIconReportsToItsOwnWindow) {
    // A CWnd that has no window handle counts as no parent, just like nullptr.
    CWnd windowless;
    TrayProbe withNoParent, withWindowlessParent;

    withNoParent.CreateTrayIcon(nullptr, kCallbackMessage, kTip, Icon(), kIconId);
    withWindowlessParent.CreateTrayIcon(&windowless, kCallbackMessage, kTip, Icon(), kIconId);

    ASSERT_EQ(shell.Requests().size(), 2u);
    EXPECT_EQ(shell.Requests()[0].record.hWnd, withNoParent.m_hWnd);
    EXPECT_EQ(shell.Requests()[1].record.hWnd, withWindowlessParent.m_hWnd);
    // The fallback window is made even when there is no parent at all.
    EXPECT_NE(withNoParent.m_hWnd, nullptr);
}

struct TipCase {
    const char* name;
    std::string tip;
    std::string shown;
};

// Prints the case's name instead of its bytes in failure messages.
void PrintTo(const TipCase& value, std::ostream* out) {
    *out << value.name;
}

class TrayTipTest : public TrayIconTest, public testing::WithParamInterface<TipCase> {};

TEST_P(TrayTipTest, FitsTheFirstVersionTipField) {
    TrayProbe tray;
    tray.CreateTrayIcon(nullptr, kCallbackMessage, GetParam().tip.c_str(), Icon(), kIconId);

    ASSERT_EQ(shell.Requests().size(), 1u);
    const NOTIFYICONDATAA& record = shell.Requests()[0].record;
    // A tip of 64 or more characters keeps only its first 63 plus the terminator. For example, 64
    // or 200 't's both come back as 63.
    EXPECT_EQ(std::string(record.szTip), GetParam().shown);
    // The record's own tip field is longer than the first version's 64 bytes:
    // nothing may land beyond those.
    const char* beyond = record.szTip + 64;
    EXPECT_EQ(std::string(beyond, sizeof record.szTip - 64),
              std::string(sizeof record.szTip - 64, '\0'));
}

// The cases sit on both sides of the limit: 63 characters fit with their terminator, and 64 are
// one too many.
INSTANTIATE_TEST_SUITE_P(
    Tips, TrayTipTest,
    testing::Values(TipCase{"Empty", "", ""}, TipCase{"Short", kTip, kTip},
                    TipCase{"SixtyThree", std::string(63, 't'), std::string(63, 't')},
                    TipCase{"SixtyFour", std::string(64, 't'), std::string(63, 't')},
                    TipCase{"TwoHundred", std::string(200, 't'), std::string(63, 't')}),
    [](const testing::TestParamInfo<TipCase>& info) { return info.param.name; });

TEST_F(TrayIconTest, DeletingTwiceAsksTheShellOnce) {
    ParentWindow parent;
    TrayProbe tray;
    tray.CreateTrayIcon(&parent, kCallbackMessage, kTip, Icon(), kIconId);

    tray.DeleteTrayIcon();
    // The second call must send nothing, because the first one already took the icon out.
    tray.DeleteTrayIcon();

    ASSERT_EQ(shell.Requests().size(), 2u);
    const ShellRequest& removal = shell.Requests()[1];
    EXPECT_EQ(removal.message, DWORD(NIM_DELETE));
    // The removal uses the same record size and names the icon only by window and id, with no
    // fields flagged.
    EXPECT_EQ(removal.record.cbSize, 88u);
    EXPECT_EQ(removal.record.hWnd, parent.m_hWnd);
    EXPECT_EQ(removal.record.uID, kIconId);
    EXPECT_EQ(removal.record.uFlags, 0u);
    EXPECT_FALSE(tray.IsInTray());
}

TEST_F(TrayIconTest, DestructionRemovesTheIconWhileItsWindowStillExists) {
    HWND window;
    {
        TrayProbe tray;
        tray.CreateTrayIcon(nullptr, kCallbackMessage, kTip, Icon(), kIconId);
        window = tray.m_hWnd;
    }

    ASSERT_EQ(shell.Requests().size(), 2u);
    const ShellRequest& removal = shell.Requests()[1];
    EXPECT_EQ(removal.message, DWORD(NIM_DELETE));
    EXPECT_EQ(removal.record.hWnd, window);
    // The recorder checked IsWindow when the request arrived, so this shows NIM_DELETE was sent
    // before the tray's window was destroyed.
    EXPECT_TRUE(removal.receiverWindowAlive);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(TrayIconTest, DestructionAfterDeletingAsksNothingMore) {
    {
        TrayProbe tray;
        tray.CreateTrayIcon(nullptr, kCallbackMessage, kTip, Icon(), kIconId);
        tray.DeleteTrayIcon();
    }
    // Only the add and the first removal are sent. The destructor asks for no second NIM_DELETE.
    EXPECT_EQ(shell.Requests().size(), 2u);
}

// Refused, the icon is still wanted: it is tried again (see the retry tests),
// and the end asks the shell to remove it, which may hold it all the same.
TEST(TrayIconRefused, TriesTheIconInPlaceAndStillRemovesItBeforeTheWindowGoes) {
    // This test has no fixture, so this recorder is the only one, and it answers FALSE to every
    // request.
    ShellRecorder refusingShell(FALSE);
    HWND window;
    {
        TrayProbe tray;
        // Even with a null icon and a refusal, the call returns FALSE but keeps its window, from
        // which the icon is tried again.
        EXPECT_FALSE(tray.CreateTrayIcon(nullptr, kCallbackMessage, kTip, nullptr, kIconId));
        EXPECT_FALSE(tray.IsInTray());
        window = tray.m_hWnd;
        EXPECT_TRUE(IsWindow(window));
    }
    // After the refused NIM_ADD, the tray tries NIM_MODIFY in case the shell holds the icon
    // anyway. The destructor then still sends NIM_DELETE.
    const std::vector<DWORD> sent{NIM_ADD, NIM_MODIFY, NIM_DELETE};
    EXPECT_EQ(refusingShell.Messages(), sent);
    EXPECT_TRUE(refusingShell.Requests().back().receiverWindowAlive);
    EXPECT_FALSE(IsWindow(window));
}

// GetVersion's answer: the major version in the low byte, the minor in the next.
struct VersionCase {
    DWORD version;
    bool hasTray;
};

void PrintTo(const VersionCase& value, std::ostream* out) {
    *out << "version 0x" << std::hex << value.version;
}

// It is global so that FakeVersion, installed as the hook, can return the current case's value.
DWORD fakeVersion = 0;
DWORD FakeVersion() {
    return fakeVersion;
}

class TrayVersionTest : public TrayIconTest, public testing::WithParamInterface<VersionCase> {
protected:
    // The hook is installed before the test body makes a tray, and the replaced one is put back on
    // teardown.
    TrayVersionTest() : m_replaced(SetWindowsVersionHook(FakeVersion)) {
        fakeVersion = GetParam().version;
    }
    ~TrayVersionTest() override { SetWindowsVersionHook(m_replaced); }

private:
    WindowsVersionFn m_replaced;
};

TEST_P(TrayVersionTest, AddsTheIconFromMajorVersionFour) {
    HWND window;
    {
        TrayProbe tray;
        EXPECT_EQ(tray.CreateTrayIcon(nullptr, kCallbackMessage, kTip, Icon(), kIconId),
                  GetParam().hasTray);
        window = tray.m_hWnd;
        EXPECT_EQ(window != nullptr, GetParam().hasTray);
    }
    // With no tray support, neither a window nor any request is made. With it, the add and the
    // destructor's removal make two requests.
    EXPECT_EQ(shell.Requests().size(), GetParam().hasTray ? 2u : 0u);
}

// Only the low byte, the major version, decides. 0x0403 is refused while 0x0304 is accepted, and
// high bits such as a build number or 0x80000000 change nothing.
INSTANTIATE_TEST_SUITE_P(Versions, TrayVersionTest,
                         testing::Values(VersionCase{0x00000003, false},
                                         VersionCase{0x00000A03, false}, // 3.10
                                         VersionCase{0x00000403, false}, // 3.4, not 4.3
                                         VersionCase{0x00000004, true},
                                         VersionCase{0x00000304, true}, // 4.3
                                         VersionCase{0x0A280105, true}, // 5.1 with a build number
                                         VersionCase{0x80000004, true}));

} // namespace
