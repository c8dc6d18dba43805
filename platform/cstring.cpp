#include "platform/cstring.h"

#include "platform/app.h"

#include <cstdarg>
#include <cstdio>

CString::CString(LPCSTR text) : m_text(text ? text : "") {}

CString& CString::operator=(LPCSTR text) {
    m_text = text ? text : "";
    return *this;
}

void CString::Format(LPCSTR format, ...) {
    va_list arguments;
    va_start(arguments, format);
    va_list measuring;
    va_copy(measuring, arguments);
    int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length < 0) {
        m_text.clear();
    } else {
        m_text.assign(size_t(length) + 1, '\0');
        std::vsnprintf(m_text.data(), m_text.size(), format, arguments);
        m_text.resize(size_t(length));
    }
    va_end(arguments);
}

BOOL CString::LoadStringA(UINT id) {
    m_text.clear();
    // Strings live in blocks of 16; the block's resource name is id / 16 + 1.
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA(id / 16 + 1), RT_STRING);
    LPCWSTR resource = nullptr; // read-only, inside the module
    int length = LoadStringW(module, id, reinterpret_cast<LPWSTR>(&resource), 0);
    if (length <= 0)
        return FALSE;
    int bytes = WideCharToMultiByte(CP_ACP, 0, resource, length, nullptr, 0, nullptr, nullptr);
    m_text.assign(size_t(bytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, resource, length, m_text.data(), bytes, nullptr, nullptr);
    return TRUE;
}
