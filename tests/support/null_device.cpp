/*
 * Opens NUL with an inheritable handle and makes it all three standard handles for the object's
 * life; the destructor restores the saved ones, then closes NUL.
 */
#include "tests/support/null_device.h"

namespace {
constexpr DWORD kStandard[3] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
} // namespace

HANDLE OpenInheritableNullDevice() {
    // TRUE lets the programs this process starts inherit the handle.
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    return CreateFileA("NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       &inheritable, OPEN_EXISTING, 0, nullptr);
}

NullStandardHandles::NullStandardHandles() : m_null(OpenInheritableNullDevice()) {
    for (int i = 0; i < 3; ++i) {
        m_saved[i] = GetStdHandle(kStandard[i]);
        SetStdHandle(kStandard[i], m_null);
    }
}

NullStandardHandles::~NullStandardHandles() {
    for (int i = 0; i < 3; ++i)
        SetStdHandle(kStandard[i], m_saved[i]);
    CloseHandle(m_null);
}
