/*
 * Checks CMenu ownership and temporary wrapping. An attached menu is destroyed with its object or
 * by DestroyMenu, unless Detach has handed it back. Wrappers made by FromHandle or GetSubMenu
 * never destroy their menu. Two tests run modal dialogs from the test resources, and a
 * DelayedAction ends each one from inside its modal loop. This lets the modal loop clean up
 * temporaries when it goes idle, and lets a live dialog's system menu be inspected.
 */
#include "platform/dialog.h"
#include "platform/menu.h"
#include "tests/platform/test_resources.h"
#include "tests/support/delayed_action.h"

#include <gtest/gtest.h>

namespace {
TEST(Menu, OwnsTheAttachedMenuUntilDetachedOrDestroyed) {
    HMENU destroyedWithObject;
    HMENU detached;
    {
        CMenu menu;
        ASSERT_TRUE(menu.Attach(CreatePopupMenu()));
        EXPECT_FALSE(menu.Attach(CreatePopupMenu() /* leaks on purpose: refused */));
        destroyedWithObject = menu.GetSafeHmenu();

        CMenu other;
        other.Attach(CreatePopupMenu());
        // Detach returns the handle and leaves other empty, so its destructor at the closing brace
        // leaves that menu alive.
        detached = other.Detach();
    }
    EXPECT_FALSE(IsMenu(destroyedWithObject));
    EXPECT_TRUE(IsMenu(detached));

    CMenu explicitly;
    explicitly.Attach(detached);
    EXPECT_TRUE(explicitly.DestroyMenu());
    EXPECT_FALSE(IsMenu(detached));
    // After DestroyMenu the object holds nothing, so a second call reports failure.
    EXPECT_FALSE(explicitly.DestroyMenu()) << "nothing left";
}

TEST(Menu, AppendsItemsAndWrapsSubmenusTemporarily) {
    CMenu bar;
    bar.Attach(CreateMenu());
    HMENU popup = CreatePopupMenu();
    ASSERT_TRUE(bar.AppendMenuA(MF_POPUP, UINT_PTR(popup), "Archivo"));
    // Position 0 is the popup just appended; the wrapper is a temporary, the same object
    // FromHandle returns for that handle.
    CMenu* sub = bar.GetSubMenu(0);
    ASSERT_NE(nullptr, sub);
    EXPECT_EQ(popup, sub->m_hMenu);
    EXPECT_EQ(sub, CMenu::FromHandle(popup));
    EXPECT_TRUE(sub->AppendMenuA(MF_STRING, 2, "Abrir"));
    EXPECT_TRUE(sub->AppendMenuA(MF_SEPARATOR));
    // The separator counts as an item, so the popup holds two.
    EXPECT_EQ(2, GetMenuItemCount(popup));
    // There is no position 1, so no wrapper is made.
    EXPECT_EQ(nullptr, bar.GetSubMenu(1));
    EXPECT_EQ(nullptr, CMenu::FromHandle(nullptr));
}

TEST(Menu, TemporaryWrappersDoNotDestroyTheirMenu) {
    HMENU menu = CreatePopupMenu();
    // The returned wrapper is dropped on purpose; it exists only so that the idle cleanup below
    // has a temporary to delete.
    CMenu::FromHandle(menu);
    // The outermost modal loop going idle deletes the temporaries.
    CDialog dialog(IDD_VISIBLE);
    // Ends the dialog from inside its own modal loop after the delay, so DoModal returns and the
    // test can check that the menu survived.
    DelayedAction end(100, [&] { dialog.EndDialog(IDOK); });
    dialog.DoModal();
    EXPECT_TRUE(IsMenu(menu));
    DestroyMenu(menu);
}

TEST(Menu, SystemMenuOfADialogTakesTheAboutItem) {
    CDialog withSystemMenu(IDD_AMOUNT), without(IDD_VISIBLE);
    int items = 0;
    bool noneWithout = false;
    // The lambda runs inside DoModal while the dialog window exists; items is set there and
    // checked only after the dialog has ended.
    DelayedAction append(50, [&] {
        CMenu* system = withSystemMenu.GetSystemMenu(FALSE);
        ASSERT_NE(nullptr, system);
        const int before = GetMenuItemCount(system->m_hMenu);
        system->AppendMenuA(MF_SEPARATOR);
        system->AppendMenuA(MF_STRING, 0x0010, "Acerca de Monetrix");
        // Counting against before keeps the check independent of how many items the system menu
        // starts with.
        items = GetMenuItemCount(system->m_hMenu) - before;
        withSystemMenu.EndDialog(IDOK);
    });
    withSystemMenu.DoModal();
    EXPECT_EQ(2, items);

    DelayedAction look(50, [&] {
        noneWithout = without.GetSystemMenu(FALSE) == nullptr;
        without.EndDialog(IDOK);
    });
    without.DoModal();
    EXPECT_TRUE(noneWithout) << "no WS_SYSMENU, no system menu (under Wine)";
}
} // namespace
