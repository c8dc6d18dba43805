/*
 * Ends the program with abort whenever realloc returns null.
 */
#include "platform/checked_allocation.h"

#include <cstdlib>

void* CheckedRealloc(void* block, std::size_t size) {
    if (void* grown = std::realloc(block, size))
        return grown;
    std::abort();
}
