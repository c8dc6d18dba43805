/*
 * Walks this process's address space region by region with VirtualQuery from address 0, summing
 * committed private regions, until the query fails or the next address wraps.
 */
#include "tests/support/private_memory.h"

#include <windows.h>

std::size_t CommittedPrivateBytes() {
    std::size_t total = 0;
    MEMORY_BASIC_INFORMATION region;
    const char* address = nullptr;
    while (VirtualQuery(address, &region, sizeof region) == sizeof region) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
            total += region.RegionSize;
        const char* next = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
        if (next <= address)
            break; // wrapped around the top of the address space
        address = next;
    }
    return total;
}
