#pragma once
// The one way the tests act later from inside a message loop: a thread timer
// that calls back an object, from whatever loop this thread is in when it
// fires (a modal dialog's, a message box's, a menu's). The timer fires every
// period until Stop or until the object goes.

#include <windows.h>

class ThreadTimer {
public:
    ThreadTimer(const ThreadTimer&) = delete;
    ThreadTimer& operator=(const ThreadTimer&) = delete;

protected:
    explicit ThreadTimer(UINT periodMs);
    virtual ~ThreadTimer();

    virtual void OnTick() = 0;
    // Call it before running anything that pumps messages, so that the
    // nested loop does not tick again.
    void Stop();

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR timer, DWORD);

    UINT_PTR m_timer;
};
