// Exact reference arithmetic for the core's differential tests. Deliberately
// simple and independent of the code under test: a little-endian big integer with
// schoolbook operations, exact values of the form mag * 2^p2 * 5^p5, the exact
// decimal expansion of a double, and checks that a double is the correctly
// rounded (nearest, ties to even) value of an exact quantity.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ref {

class BigInt {
public:
    BigInt() = default;
    explicit BigInt(std::uint64_t value);
    // A string of decimal digits only (may be empty: zero).
    static BigInt FromDecimal(const std::string& digits);

    bool IsZero() const { return limbs_.empty(); }
    void MulSmall(std::uint32_t factor);
    void AddSmall(std::uint32_t addend);
    void ShiftLeft(std::uint64_t bits);
    void MulPow5(std::uint64_t n);
    // Decimal digits, "0" for zero.
    std::string ToDecimal() const;

    friend int Compare(const BigInt& a, const BigInt& b);

private:
    void Trim();
    std::vector<std::uint32_t> limbs_; // little-endian, no zero limb on top
};

// A non-negative exact value mag * 2^p2 * 5^p5.
struct Exact {
    BigInt mag;
    std::int64_t p2 = 0;
    std::int64_t p5 = 0;
};

// -1, 0 or 1 as a < b, a == b, a > b.
int CompareExact(const Exact& a, const Exact& b);

// |x| exactly, for a finite x.
Exact FromDouble(double x);
// m * 2^k.
Exact FromBinary(std::uint64_t m, std::int64_t k);
// digits * 10^e10.
Exact FromDecimal(const std::string& digits, std::int64_t e10);

// The exact decimal expansion of a finite double's magnitude: integer digits
// (at least "0") and fraction digits (possibly empty, no trailing zeros).
struct DecimalExpansion {
    std::string integer;
    std::string fraction;
};
DecimalExpansion ExpandExact(const Exact& value);
DecimalExpansion ExpandDouble(double x);

// "%.2f" with ties away from zero, computed on the exact decimal digits of x
// (rounding decides on the third fraction digit alone, then carries through
// the digit string). Finite x only. Negative x (also -0) keeps its '-'.
std::string ReferenceFormat(double x);

// True when x is the nearest double (ties to even, overflow to infinity) to a
// value whose sign is `negative` and whose magnitude V is known only through
// compareWithMagnitude(M) = sign of (V - M) for exact M. A zero V must give a
// zero of the same sign.
bool IsCorrectlyRounded(const std::function<int(const Exact&)>& compareWithMagnitude,
                        bool magnitudeIsZero, bool negative, double x);
// The same for an exactly known magnitude.
bool IsCorrectlyRounded(const Exact& magnitude, bool negative, double x);

// The nearest double to +-magnitude, searched around guess (a few ulps).
// Returns NaN when not found there.
double NearestDoubleNear(const Exact& magnitude, bool negative, double guess);

// Reference scanner for the amount grammar, written independently of the core:
// returns whether a number was recognised; fills the sign, all mantissa digits
// (leading zeros included), the count of those after the point, and the
// exponent (saturated at +-10^15).
struct ScannedNumber {
    bool found = false;
    bool negative = false;
    std::string digits;
    std::int64_t fractionDigits = 0;
    std::int64_t exponent = 0;
    std::size_t length = 0; // characters of the accepted prefix
};
ScannedNumber ScanAmount(const std::string& text);

// Checks ParseAmount's result for text against the exact value of the accepted
// prefix. Empty string when right, else a description.
std::string CheckParsed(const std::string& text, double parsed);

} // namespace ref
