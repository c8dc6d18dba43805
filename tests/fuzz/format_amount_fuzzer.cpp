// FormatAmount over arbitrary doubles (the first eight input bytes, zero-padded),
// against the exact decimal reference: its digits must match for every finite
// value, and the fixed texts stand for the others.
#include "exact_reference.h"
#include "fuzz_failure.h"
#include "converter/rate.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

std::string Expected(double value) {
    if (std::isnan(value))
        return kAmountTextNotANumber;
    if (std::isinf(value))
        return value > 0 ? kAmountTextPlusInfinity : kAmountTextMinusInfinity;
    return ref::ReferenceFormat(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
    double value;
    std::memcpy(&value, &bits, sizeof value);

    const std::string formatted = FormatAmount(value);
    const std::string expected = Expected(value);
    if (formatted != expected) {
        char hex[64];
        std::snprintf(hex, sizeof hex, "%a (bits %016llx)", value,
                      static_cast<unsigned long long>(bits));
        FuzzFailure(std::string("FormatAmount(") + hex + ") = \"" + formatted + "\", expected \"" +
                    expected + "\"");
    }
    return 0;
}
