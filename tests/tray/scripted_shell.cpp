/*
 * Answers the program's shell requests from a set of icons keyed by window and id. The recorder
 * made in the constructor sends every request to Answer, and Answer alone changes that set.
 */
#include "tests/tray/scripted_shell.h"

#include "tests/support/windows_and_processes.h"

ScriptedShell::ScriptedShell()
    : m_recorder([this](DWORD message, const NOTIFYICONDATAA& record) {
          return Answer(message, record);
      }) {}

BOOL ScriptedShell::Answer(DWORD message, const NOTIFYICONDATAA& record) {
    if (!m_ready)
        return FALSE;
    const std::pair<HWND, UINT> icon{record.hWnd, record.uID};
    const bool held = m_icons.count(icon) != 0;
    switch (message) {
    case NIM_ADD:
        if (held)
            return FALSE;
        m_icons.insert(icon);
        // The icon was inserted before this failure, so a later NIM_MODIFY for it succeeds and
        // NIM_DELETE removes it.
        if (m_timeOutNextAddition) {
            m_timeOutNextAddition = false;
            return FALSE;
        }
        return TRUE;
    case NIM_MODIFY:
        return held;
    case NIM_DELETE:
        return m_icons.erase(icon) != 0;
    default:
        return FALSE;
    }
}

void ScriptedShell::Broadcast() {
    const UINT taskbarCreated = RegisterWindowMessageA("TaskbarCreated");
    for (HWND window : ThreadWindows())
        SendMessageA(window, taskbarCreated, 0, 0);
}
