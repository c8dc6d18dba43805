// CString::Format on its own: a program that formats nothing links no printf.
#include "platform/cstring.h"

#include <cstdarg>
#include <cstdio>

void CString::Format(LPCSTR format, ...) {
    va_list arguments;
    va_start(arguments, format);
    va_list measuring;
    va_copy(measuring, arguments);
    int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length < 0)
        *this = "";
    else
        std::vsnprintf(GetBufferSetLength(length), size_t(length) + 1, format, arguments);
    va_end(arguments);
}
