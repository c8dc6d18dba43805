#pragma once
// The memory this process has committed for itself alone (heaps, stacks,
// private allocations), in bytes: what Windows reports as private bytes.
// Wine reports 0 as PrivateUsage, so it is summed from the address space.

#include <cstddef>

std::size_t CommittedPrivateBytes();
