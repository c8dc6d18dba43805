// ParseAmount over arbitrary bytes. Three independent views of the same text:
//   - the exact value of the prefix that the reference scanner accepts, so no
//     "inf", "nan" or hexadecimal form can slip through;
//   - strtod on that prefix alone: plain decimal, which the C library reads the
//     same way, up to its last character;
//   - ParseAmount on the prefix alone: what follows it must not matter.
#include "exact_reference.h"
#include "fuzz_failure.h"
#include "converter/rate.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

std::string Hex(double x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a", x);
    return buffer;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double parsed = ParseAmount(text);

    const std::string verdict = ref::CheckParsed(text, parsed);
    if (!verdict.empty())
        FuzzFailure("ParseAmount(" + Quoted(text) + "): " + verdict);

    const std::string prefix = text.substr(0, ref::ScanAmount(text).length);
    const double reparsed = ParseAmount(prefix);
    if (!SameBits(reparsed, parsed))
        FuzzFailure("ParseAmount(" + Quoted(text) + ") = " + Hex(parsed) + " but its prefix " +
                    Quoted(prefix) + " gives " + Hex(reparsed));

    if (!prefix.empty()) {
        char* end = nullptr;
        const double library = std::strtod(prefix.c_str(), &end);
        if (end != prefix.c_str() + prefix.size())
            FuzzFailure("strtod stops inside the accepted prefix " + Quoted(prefix));
        if (!SameBits(library, parsed))
            FuzzFailure("ParseAmount(" + Quoted(text) + ") = " + Hex(parsed) + " but strtod(" +
                        Quoted(prefix) + ") = " + Hex(library));
    }
    return 0;
}
