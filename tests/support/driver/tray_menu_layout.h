#pragma once
// Where the items of the program's tray menu are while it is open, so that
// a test can click them as a person does. The system tells an item's
// rectangle only to the process that owns the menu (under Wine, another
// process's menu answers nothing), so the same menu, loaded from the
// program's resources, is opened in this process and asked. Make the object
// before the program opens its own menu: one menu is open at a time.

#include <windows.h>

#include <map>

class TrayMenuLayout {
public:
    TrayMenuLayout();

    // The centre of the item with that command in the program's open menu
    // window; a test failure, and the window's centre, when there is none.
    POINT ItemCenter(HWND openMenu, UINT commandId) const;

private:
    struct Band {
        LONG top, bottom; // from the top of the menu window
    };
    std::map<UINT, Band> m_items;
};
