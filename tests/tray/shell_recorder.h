#pragma once
// Takes the place of the shell's notification area while it exists: records
// every request the program makes and answers it with a fixed result.

#include "platform/shell_notify.h"

#include <vector>

struct ShellRequest {
    DWORD message;            // NIM_ADD, NIM_DELETE...
    NOTIFYICONDATAA record;   // as passed
    bool receiverWindowAlive; // IsWindow(record.hWnd) at the time of the request
};

class ShellRecorder {
public:
    explicit ShellRecorder(BOOL answer = TRUE);
    ~ShellRecorder();
    ShellRecorder(const ShellRecorder&) = delete;
    ShellRecorder& operator=(const ShellRecorder&) = delete;

    const std::vector<ShellRequest>& Requests() const { return m_requests; }
    // The result of the requests from now on.
    void Answer(BOOL answer) { m_answer = answer; }

private:
    static BOOL Record(DWORD message, NOTIFYICONDATAA* record);

    BOOL m_answer;
    std::vector<ShellRequest> m_requests;
    ShellNotifyIconFn m_replaced;
};
