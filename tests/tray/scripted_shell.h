#pragma once
// A notification area that answers as a real shell does, for the program's
// seam: it holds icons by window and id, refuses to add an icon it holds and
// to change or remove one it does not. The test plays the rest of the script:
// a shell that is not ready, a call that times out, a restart that loses
// every icon. Every request is recorded.

#include "tests/tray/shell_recorder.h"

#include <set>
#include <utility>

class ScriptedShell {
public:
    ScriptedShell();

    const std::vector<ShellRequest>& Requests() const { return m_recorder.Requests(); }
    std::vector<DWORD> Messages() const { return m_recorder.Messages(); }
    int IconCount() const { return int(m_icons.size()); }

    // While not ready (the taskbar is not created yet, or it is too busy to
    // answer in time) every request fails and changes nothing.
    void Ready(bool ready) { m_ready = ready; }
    // The next NIM_ADD adds the icon but fails, as a call that timed out
    // while the shell went on with it.
    void TimeOutNextAddition() { m_timeOutNextAddition = true; }
    // Loses every icon, as a shell that restarts; the broadcast that follows
    // is the test's to send.
    void LoseIcons() { m_icons.clear(); }
    // "TaskbarCreated", sent as the shell sends it: to every top-level window
    // of this thread, the icon's receiver and the tray's own window among them.
    static void Broadcast();

private:
    BOOL Answer(DWORD message, const NOTIFYICONDATAA& record);

    std::set<std::pair<HWND, UINT>> m_icons;
    bool m_ready = true;
    bool m_timeOutNextAddition = false;
    ShellRecorder m_recorder;
};
