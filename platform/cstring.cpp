#include "platform/cstring.h"

#include "platform/app.h"
#include "platform/checked_allocation.h"

#include <cstdlib>
#include <cstring>

CString::CString(LPCSTR text) {
    *this = text;
}

CString::~CString() {
    std::free(m_text);
}

CString& CString::operator=(LPCSTR text) {
    Assign(text, text ? int(std::strlen(text)) : 0);
    return *this;
}

// The new buffer is filled before the old one goes: text may lie inside it.
void CString::Assign(LPCSTR text, int length) {
    char* old = m_text;
    m_text = nullptr;
    std::memcpy(GetBufferSetLength(length), text, size_t(length));
    std::free(old);
}

LPSTR CString::GetBufferSetLength(int length) {
    m_text = static_cast<char*>(CheckedRealloc(m_text, size_t(length) + 1));
    m_length = length;
    m_text[length] = '\0';
    return m_text;
}

void CString::ReleaseBuffer(int length) {
    m_length = length;
    m_text[length] = '\0';
}

BOOL CString::LoadStringA(UINT id) {
    *this = "";
    // Strings live in blocks of 16; the block's resource name is id / 16 + 1.
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA(id / 16 + 1), RT_STRING);
    LPCWSTR resource = nullptr; // read-only, inside the module
    int length = LoadStringW(module, id, reinterpret_cast<LPWSTR>(&resource), 0);
    if (length <= 0)
        return FALSE;
    int bytes = WideCharToMultiByte(CP_ACP, 0, resource, length, nullptr, 0, nullptr, nullptr);
    WideCharToMultiByte(CP_ACP, 0, resource, length, GetBufferSetLength(bytes), bytes, nullptr,
                        nullptr);
    return TRUE;
}
