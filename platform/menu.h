#pragma once
// CMenu: owns the menu it holds (Attach) and destroys it with DestroyMenu or
// when destroyed. FromHandle and GetSubMenu give temporary wrappers that own
// nothing and live until the outermost modal loop is next idle.

#include <windows.h>

class CMenu {
public:
    HMENU m_hMenu = nullptr;

    CMenu() = default;
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    static CMenu* FromHandle(HMENU menu); // null for a null menu

    // Takes ownership of menu; FALSE (and nothing changes) if one is held
    // already or menu is null.
    BOOL Attach(HMENU menu);
    HMENU Detach();
    BOOL DestroyMenu();
    HMENU GetSafeHmenu() const { return m_hMenu; }

    CMenu* GetSubMenu(int position) const; // null when that item opens none
    BOOL AppendMenuA(UINT flags, UINT_PTR id = 0, LPCSTR text = nullptr);
};
