// A double's bit pattern, both ways, and its exact hexadecimal form for
// failure messages.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

inline std::uint64_t Bits(double x) {
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

inline double FromBits(std::uint64_t b) {
    double x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

inline std::string Hex(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%a", x);
    return buf;
}
