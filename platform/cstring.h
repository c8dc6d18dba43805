#pragma once
// CString: a single-byte (Windows-1252) text value.

#include <windows.h>

class CString {
public:
    CString() = default;
    CString(LPCSTR text); // null gives the empty text
    CString(const CString& other);
    ~CString();

    CString& operator=(LPCSTR text);
    CString& operator=(const CString& other);

    operator LPCSTR() const { return m_text ? m_text : ""; }
    int GetLength() const { return m_length; }
    BOOL IsEmpty() const { return m_length == 0; }

    // Replaces the text with the printf-style formatting of the arguments.
    // Pass a CString argument as (LPCSTR).
    void Format(LPCSTR format, ...) __attribute__((format(gnu_printf, 2, 3)));

    // Replaces the text with string resource id of the module, converted to
    // the ANSI code page. FALSE, and the empty text, when the module has no
    // such string or it is empty.
    BOOL LoadStringA(UINT id);

    // Replaces the text with length characters for the caller to write, and
    // a terminator after them; ReleaseBuffer then gives the length written.
    LPSTR GetBufferSetLength(int length);
    void ReleaseBuffer(int length);

    friend bool operator==(const CString& a, const CString& b);
    friend bool operator==(const CString& a, LPCSTR b);
    friend bool operator==(LPCSTR a, const CString& b) { return b == a; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, LPCSTR b) { return !(a == b); }
    friend bool operator!=(LPCSTR a, const CString& b) { return !(b == a); }

private:
    void Assign(LPCSTR text, int length);

    char* m_text = nullptr; // null while empty and never given a buffer
    int m_length = 0;       // may count NULs: a resource string can hold them
};
