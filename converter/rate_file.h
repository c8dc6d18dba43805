// Shared facts of the rate file layer. Internal to
// monetrix_core; the operations themselves are declared in rate.h.
#pragma once

#include <cstddef>

// Relative on purpose: resolved against the current directory at each access.
inline constexpr char kRateFileName[] = "valor.vq";
// The rate text occupies the first three bytes; nothing past them is touched.
inline constexpr std::size_t kRateTextSize = 3;
