#pragma once
// Memory from the C heap for the layer and the program. The program has no
// way to report an exhausted heap (cmake/ProductCode.cmake: no exceptions),
// so, like its operator new, this ends the program at once instead.

#include <cstddef>

// realloc that never returns null; with a null block, malloc.
void* CheckedRealloc(void* block, std::size_t size);
