#pragma once
// CString: a single-byte (Windows-1252) text, owned by one object.

#include <windows.h>

class CString {
public:
    CString() = default;
    CString(LPCSTR text); // null gives the empty text
    ~CString();
    CString(const CString&) = delete;
    CString& operator=(const CString&) = delete;

    CString& operator=(LPCSTR text);

    operator LPCSTR() const { return m_text ? m_text : ""; }
    int GetLength() const { return m_length; }
    BOOL IsEmpty() const { return m_length == 0; }

    // Replaces the text with string resource id of the module, converted to
    // the ANSI code page. FALSE, and the empty text, when the module has no
    // such string or it is empty.
    BOOL LoadStringA(UINT id);

    // Replaces the text with length characters for the caller to write, and
    // a terminator after them; ReleaseBuffer then gives the length written.
    LPSTR GetBufferSetLength(int length);
    void ReleaseBuffer(int length);

private:
    void Assign(LPCSTR text, int length);

    char* m_text = nullptr; // null while empty and never given a buffer
    int m_length = 0;       // may count NULs: a resource string can hold them
};
