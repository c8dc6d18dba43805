#pragma once
// CString: a single-byte (Windows-1252) text value.

#include <windows.h>

#include <string>

class CString {
public:
    CString() = default;
    CString(LPCSTR text); // null gives the empty text

    CString& operator=(LPCSTR text);

    operator LPCSTR() const { return m_text.c_str(); }
    int GetLength() const { return int(m_text.size()); }
    BOOL IsEmpty() const { return m_text.empty(); }

    // Replaces the text with the printf-style formatting of the arguments.
    // Pass a CString argument as (LPCSTR).
    void Format(LPCSTR format, ...) __attribute__((format(gnu_printf, 2, 3)));

    // Replaces the text with string resource id of the module, converted to
    // the ANSI code page. FALSE, and the empty text, when the module has no
    // such string or it is empty.
    BOOL LoadStringA(UINT id);

    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, LPCSTR b) { return a.m_text == (b ? b : ""); }
    friend bool operator==(LPCSTR a, const CString& b) { return b == a; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, LPCSTR b) { return !(a == b); }
    friend bool operator!=(LPCSTR a, const CString& b) { return !(b == a); }

private:
    std::string m_text;
};
