/*
 * Puts Record in place of the shell call through the hook for as long as a recorder exists, and
 * keeps the replaced hook to restore on destruction. Record is static, so it finds its recorder
 * through one file-level pointer, which each construction sets.
 */
#include "tests/tray/shell_recorder.h"

namespace {
ShellRecorder* active = nullptr;
}

ShellRecorder::ShellRecorder(BOOL answer)
    : ShellRecorder([answer](DWORD, const NOTIFYICONDATAA&) { return answer; }) {}

ShellRecorder::ShellRecorder(Answerer answerer)
    : m_answerer(std::move(answerer)), m_replaced(SetShellNotifyIconHook(Record)) {
    active = this;
}

ShellRecorder::~ShellRecorder() {
    SetShellNotifyIconHook(m_replaced);
    active = nullptr;
}

std::vector<DWORD> ShellRecorder::Messages() const {
    std::vector<DWORD> messages;
    for (const ShellRequest& request : m_requests)
        messages.push_back(request.message);
    return messages;
}

void ShellRecorder::Answer(BOOL answer) {
    m_answerer = [answer](DWORD, const NOTIFYICONDATAA&) { return answer; };
}

BOOL ShellRecorder::Record(DWORD message, NOTIFYICONDATAA* record) {
    // Copies the record and notes whether its window still exists when the request is made, before
    // the answerer runs.
    active->m_requests.push_back({message, *record, IsWindow(record->hWnd) != FALSE});
    return active->m_answerer(message, *record);
}
