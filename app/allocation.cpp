// The program's allocation functions, on the C heap. The C++ runtime's own
// end an exhausted heap in an exception that nothing here catches, and bring
// the runtime's whole exception support along; these end the program at once.
#include <cstdlib>
#include <new>

void* operator new(std::size_t size) {
    if (void* block = std::malloc(size ? size : 1))
        return block;
    std::abort();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
