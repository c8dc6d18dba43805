// The program's allocation functions, on the C heap. The C++ runtime's own
// end an exhausted heap in an exception that nothing here catches, and bring
// the runtime's whole exception support along; these end the program at once,
// as every allocation of the layer does (platform/checked_allocation.h).
#include "platform/checked_allocation.h"

#include <cstdlib>
#include <new>

void* operator new(std::size_t size) {
    return CheckedRealloc(nullptr, size ? size : 1);
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
