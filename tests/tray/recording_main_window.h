#pragma once
// The application's main window for the tray tests: a small visible window
// that records the commands sent to it without acting on them and presses
// keys into the popup menus it owns. It is the main window of the given
// application object while it exists.

#include "platform/app.h"

#include <vector>

struct MenuSeen {
    bool shown = false;
    HMENU popup = nullptr;
    bool firstItemDefault = false; // position 0 drawn as the default (bold) item
    UINT defaultPosition = UINT(-1);
    POINT topLeft{-1, -1}; // of the menu's window, in screen coordinates
};

class RecordingMainWindow : public CWnd {
public:
    explicit RecordingMainWindow(CWinApp& app);
    ~RecordingMainWindow() override;

    // WM_SYSCOMMAND and WM_COMMAND received, by wParam, in order.
    const std::vector<WPARAM>& SystemCommands() const { return m_systemCommands; }
    const std::vector<WPARAM>& Commands() const { return m_commands; }

    // Keys posted, once it shows, into the next menu this window owns.
    void PressInNextMenu(std::vector<WPARAM> keys) { m_menuKeys = std::move(keys); }
    const MenuSeen& LastMenu() const { return m_menu; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ReadMenu(HMENU menu);
    void DriveMenu(HWND menuWindow);

    CWinApp& m_app;
    std::vector<WPARAM> m_systemCommands;
    std::vector<WPARAM> m_commands;
    std::vector<WPARAM> m_menuKeys;
    MenuSeen m_menu;
};
