#pragma once
// Takes the place of the shell's notification area while it exists: records
// every request the program makes and answers it, with a fixed result or
// through a function.

#include "platform/shell_notify.h"

#include <functional>
#include <vector>

struct ShellRequest {
    DWORD message;            // NIM_ADD, NIM_DELETE...
    NOTIFYICONDATAA record;   // as passed
    bool receiverWindowAlive; // IsWindow(record.hWnd) at the time of the request
};

class ShellRecorder {
public:
    using Answerer = std::function<BOOL(DWORD message, const NOTIFYICONDATAA& record)>;

    explicit ShellRecorder(BOOL answer = TRUE);
    explicit ShellRecorder(Answerer answerer);
    ~ShellRecorder();
    ShellRecorder(const ShellRecorder&) = delete;
    ShellRecorder& operator=(const ShellRecorder&) = delete;

    const std::vector<ShellRequest>& Requests() const { return m_requests; }
    // The messages of the requests, in order.
    std::vector<DWORD> Messages() const;
    // The result of the requests from now on.
    void Answer(BOOL answer);

private:
    static BOOL Record(DWORD message, NOTIFYICONDATAA* record);

    Answerer m_answerer;
    std::vector<ShellRequest> m_requests;
    ShellNotifyIconFn m_replaced;
};
