#pragma once
// Reads the next message box that this thread shows, the moment it has been
// set up, then closes it with OK: its text and the icon it shows. A hook on
// the thread's window procedures, removed when the object is destroyed.

#include <windows.h>

#include <string>

class MessageBoxReader {
public:
    MessageBoxReader();
    ~MessageBoxReader();
    MessageBoxReader(const MessageBoxReader&) = delete;
    MessageBoxReader& operator=(const MessageBoxReader&) = delete;

    bool Shown() const { return m_shown; }
    const std::string& Text() const { return m_text; }
    HICON Icon() const { return m_icon; }

private:
    static LRESULT CALLBACK AfterWindowProc(int code, WPARAM wParam, LPARAM lParam);
    void Read(HWND box);

    HHOOK m_hook;
    bool m_shown = false;
    std::string m_text;
    HICON m_icon = nullptr;
};
