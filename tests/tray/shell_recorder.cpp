#include "tests/tray/shell_recorder.h"

namespace {
ShellRecorder* active = nullptr;
}

ShellRecorder::ShellRecorder(BOOL answer)
    : m_answer(answer), m_replaced(SetShellNotifyIconHook(Record)) {
    active = this;
}

ShellRecorder::~ShellRecorder() {
    SetShellNotifyIconHook(m_replaced);
    active = nullptr;
}

BOOL ShellRecorder::Record(DWORD message, NOTIFYICONDATAA* record) {
    active->m_requests.push_back({message, *record, IsWindow(record->hWnd) != FALSE});
    return active->m_answer;
}
