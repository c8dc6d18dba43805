// FormatAmount: "%.2f" of the exact value of a double, with ties rounded away
// from zero. Neither C runtime rounds ties that way,
// so the digits are made here from the double's bits with integer arithmetic:
//
//   value = m * 2^e, m < 2^53.
//   e < 0:   hundredths = round(m * 100 / 2^-e); m * 100 < 2^60 fits 64 bits, so
//            the quotient is a shift and the tie test a comparison of the
//            remainder with half of 2^-e.
//   0 <= e <= 11: the value is the integer m << e, below 2^64.
//   e > 11:  an integer of up to 309 digits, printed by a small big-number loop.
#include "rate.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr char kDigitPairs[] = "00010203040506070809"
                               "10111213141516171819"
                               "20212223242526272829"
                               "30313233343536373839"
                               "40414243444546474849"
                               "50515253545556575859"
                               "60616263646566676869"
                               "70717273747576777879"
                               "80818283848586878889"
                               "90919293949596979899";

// Writes the decimal digits of n so that they end just before end; returns the
// first digit's position.
char* WriteUnsignedBackwards(std::uint64_t n, char* end) {
    while (n >= 100) {
        const unsigned pair = static_cast<unsigned>(n % 100);
        n /= 100;
        end -= 2;
        std::memcpy(end, kDigitPairs + 2 * pair, 2);
    }
    if (n >= 10) {
        end -= 2;
        std::memcpy(end, kDigitPairs + 2 * n, 2);
    } else {
        *--end = static_cast<char>('0' + n);
    }
    return end;
}

// Copies the text from begin to end into text, NUL-terminated; its length.
std::size_t Store(const char* begin, const char* end, char (&text)[kAmountTextSize]) {
    const std::size_t length = std::size_t(end - begin);
    std::memcpy(text, begin, length);
    text[length] = '\0';
    return length;
}

// m * 2^e for e > 11 (the value is at least 2^63 and below 2^1024), as an
// integer with ".00" and an optional minus sign.
std::size_t FormatLargeInteger(bool negative, std::uint64_t m, int e,
                               char (&text)[kAmountTextSize]) {
    // Little-endian 32-bit limbs; 2^1024 needs 33 of them.
    std::uint32_t limbs[36] = {};
    const int word = e / 32;
    const int shift = e % 32;
    // m < 2^53, shifted by < 32: spread over three limbs.
    const std::uint64_t low = m << shift;                          // bits 0..63 of the shifted m
    const std::uint64_t high = shift == 0 ? 0 : m >> (64 - shift); // the bits above
    limbs[word] = static_cast<std::uint32_t>(low);
    limbs[word + 1] = static_cast<std::uint32_t>(low >> 32);
    limbs[word + 2] = static_cast<std::uint32_t>(high);
    int size = word + 3;
    while (size > 0 && limbs[size - 1] == 0)
        --size;

    // Repeated division by 10^9 gives 9-digit groups, least significant first.
    char buffer[9 * 36 + 8];
    char* const end = buffer + sizeof buffer;
    char* p = end - 3;
    std::memcpy(p, ".00", 3);
    while (size > 0) {
        std::uint64_t remainder = 0;
        for (int i = size - 1; i >= 0; --i) {
            const std::uint64_t cur = (remainder << 32) | limbs[i];
            limbs[i] = static_cast<std::uint32_t>(cur / 1000000000u);
            remainder = cur % 1000000000u;
        }
        while (size > 0 && limbs[size - 1] == 0)
            --size;
        char* groupStart = WriteUnsignedBackwards(remainder, p);
        if (size > 0) {
            // Inner groups keep their leading zeros.
            while (groupStart > p - 9)
                *--groupStart = '0';
        }
        p = groupStart;
    }
    if (negative)
        *--p = '-';
    return Store(p, end, text);
}

} // namespace

std::size_t FormatAmount(double value, char (&text)[kAmountTextSize]) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);

    if (biased == 0x7FF) {
        const char* word = fraction != 0 ? kAmountTextNotANumber
                           : negative    ? kAmountTextMinusInfinity
                                         : kAmountTextPlusInfinity;
        return Store(word, word + std::strlen(word), text);
    }

    std::uint64_t m;
    int e;
    if (biased == 0) {
        m = fraction;
        e = -1074;
    } else {
        m = fraction | (std::uint64_t{1} << 52);
        e = biased - 1075;
    }

    // Room for a sign, 20 integer digits, the point and two decimals.
    char buffer[32];
    char* const end = buffer + sizeof buffer;
    char* p;
    if (e >= 0) {
        if (e > 11)
            return FormatLargeInteger(negative, m, e, text);
        p = end - 3;
        std::memcpy(p, ".00", 3);
        p = WriteUnsignedBackwards(m << e, p);
    } else {
        const int s = -e;
        std::uint64_t hundredths;
        if (s > 60) {
            // m * 100 < 2^60 <= 2^(s-1): below half a hundredth.
            hundredths = 0;
        } else {
            const std::uint64_t scaled = m * 100;
            hundredths = scaled >> s;
            const std::uint64_t remainder = scaled & ((std::uint64_t{1} << s) - 1);
            if (remainder >= (std::uint64_t{1} << (s - 1)))
                ++hundredths; // ties away from zero
        }
        const unsigned cents = static_cast<unsigned>(hundredths % 100);
        p = end - 2;
        std::memcpy(p, kDigitPairs + 2 * cents, 2);
        *--p = '.';
        p = WriteUnsignedBackwards(hundredths / 100, p);
    }
    if (negative)
        *--p = '-';
    return Store(p, end, text);
}
