// Shared facts of the rate file layer. Internal to
// monetrix_core; the operations themselves are declared in rate.h.
#pragma once

// Relative on purpose: resolved against the current directory at each access.
inline constexpr char kRateFileName[] = "valor.vq";
