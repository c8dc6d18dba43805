/*
 * Handles menus as the GDI wrappers handle their objects: DestroyMenu detaches before destroying
 * and runs from the destructor, while FromHandle and GetSubMenu hand out temporary, non-owning
 * wrappers from one static map.
 */
#include "platform/menu.h"

#include "platform/detail/temporary_map.h"

CMenu::~CMenu() {
    DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU menu) {
    static TemporaryMap<CMenu, HMENU> temporaries(&CMenu::m_hMenu);
    return temporaries.Wrap(menu);
}

BOOL CMenu::Attach(HMENU menu) {
    if (m_hMenu || !menu)
        return FALSE;
    m_hMenu = menu;
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU menu = m_hMenu;
    m_hMenu = nullptr;
    return menu;
}

BOOL CMenu::DestroyMenu() {
    if (!m_hMenu)
        return FALSE;
    return ::DestroyMenu(Detach());
}

CMenu* CMenu::GetSubMenu(int position) const {
    // A null submenu handle gives null.
    return FromHandle(::GetSubMenu(m_hMenu, position));
}

BOOL CMenu::AppendMenuA(UINT flags, UINT_PTR id, LPCSTR text) {
    return ::AppendMenuA(m_hMenu, flags, id, text);
}
