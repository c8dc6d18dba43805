#pragma once
// The null device as standard handles of programs a test starts, so that
// nothing they print (a crash report) ends up in the test's output.

#include <windows.h>

// An inheritable handle to the null device, for reading and writing; the
// caller closes it.
HANDLE OpenInheritableNullDevice();

// This process's standard handles are the null device while alive, for
// programs started through the shell, which inherit them.
class NullStandardHandles {
public:
    NullStandardHandles();
    ~NullStandardHandles();
    NullStandardHandles(const NullStandardHandles&) = delete;
    NullStandardHandles& operator=(const NullStandardHandles&) = delete;

private:
    HANDLE m_null;
    HANDLE m_saved[3];
};
