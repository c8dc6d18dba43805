// The layer's handle tables are never destroyed: a static whose destructor
// runs after them at exit, after main has returned, still finds the object
// attached to a window and the temporary wrappers it was handed before. A
// table that emptied or freed itself at exit would forget the window or hand
// out new wrappers; the late caller then ends the process with a failure
// code, which CTest reports as the test's failure.
#include "platform/gdi.h"
#include "platform/menu.h"
#include "platform/wnd.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

constexpr UINT kLateCallFailed = 3;

class LateCaller {
public:
    // Asks the tables while this thread still runs main.
    void Record() {
        m_attached = new CWnd; // lives, with its window, to the process's end
        m_attached->CreateEx(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr);
        m_window = CWnd::FromHandle(GetDesktopWindow());
        m_menu = CMenu::FromHandle(CreatePopupMenu());
        m_dc = CDC::FromHandle(GetDC(nullptr));
        m_palette = CPalette::FromHandle(HPALETTE(GetStockObject(DEFAULT_PALETTE)));
    }

    bool TablesAnswerAsRecorded() const {
        return CWnd::FromHandle(m_attached->GetSafeHwnd()) == m_attached &&
               CWnd::FromHandle(GetDesktopWindow()) == m_window &&
               CMenu::FromHandle(m_menu->GetSafeHmenu()) == m_menu &&
               CDC::FromHandle(m_dc->GetSafeHdc()) == m_dc &&
               CPalette::FromHandle(HPALETTE(m_palette->GetSafeHandle())) == m_palette;
    }

    ~LateCaller() {
        if (m_attached && !TablesAnswerAsRecorded()) {
            std::fputs("a handle table forgot its entries at exit\n", stderr);
            ExitProcess(kLateCallFailed);
        }
    }

private:
    CWnd* m_attached = nullptr;
    CWnd* m_window = nullptr;
    CMenu* m_menu = nullptr;
    CDC* m_dc = nullptr;
    CPalette* m_palette = nullptr;
};

// Made before main, so destroyed after every static made later: the
// temporary maps are made at the first wrap, in the test.
LateCaller lateCaller;

TEST(HandleTables, AnswerAStaticsDestructorAfterMainAsTheyDidBefore) {
    lateCaller.Record();
    ASSERT_TRUE(lateCaller.TablesAnswerAsRecorded());
}

} // namespace
