// Exchange rate and conversion core.
//
// Portable: no windows.h here. The rate file layer has two implementations,
// chosen by the build: rate_file_win32.cpp (CreateFileA & co.) and rate_file_posix.cpp (open + an
// exclusive lock).
//
// The core works on character buffers, so that the Windows program links no
// string library; the std::string forms at the end are for portable callers.
#pragma once

#include <cstddef>
#include <string>

// The rate text occupies the first three bytes of the rate file; nothing past
// them is touched.
inline constexpr std::size_t kRateTextSize = 3;
// Room for any text of FormatAmount and its terminator: a sign, the 309
// integer digits of the largest double, the point and two decimals.
inline constexpr std::size_t kAmountTextSize = 320;

// Pesetas per euro, single precision. 0 until LoadRate runs; never changed after.
extern float rate;
// The text LoadRate read from the rate file; empty before start-up.
extern char rateText[kRateTextSize + 1];

// Reads the rate file "valor.vq" in the current directory (creating it empty when
// missing): 0 to 3 characters, ending at the first NUL. A failed open gives "".
void ReadRateText(char (&text)[kRateTextSize + 1]);
// Writes the first three of the length characters of text, NUL-padded, at offset
// 0 of the rate file, without truncating it. A failed open or write is lost
// without notice.
void WriteRateText(const char* text, std::size_t length);
// ReadRateText(rateText); rate = ParseAmount(rateText) rounded to single.
void LoadRate();

// The classic-locale decimal grammar of atof, decimal form only (no "inf", "nan" or
// hexadecimal), correctly rounded, over the length characters of text (a NUL
// among them is just a character that is not part of a number). A text that
// does not begin with a number gives 0.
double ParseAmount(const char* text, std::size_t length);
// "%.2f" on the exact decimal expansion of value, ties rounded away from zero,
// NUL-terminated in text; its length. Non-finite values give the texts below.
std::size_t FormatAmount(double value, char (&text)[kAmountTextSize]);
// FormatAmount(ParseAmount(amount) * (double)rate).
std::size_t EurosToPesetas(const char* amount, std::size_t length, char (&text)[kAmountTextSize]);
// FormatAmount(ParseAmount(amount) / (double)rate); no check of the rate.
std::size_t PesetasToEuros(const char* amount, std::size_t length, char (&text)[kAmountTextSize]);
// True exactly when the length characters of amount are "hghrtja", byte for byte.
bool IsCreditsKeyword(const char* amount, std::size_t length);

// What FormatAmount shows for a result that is not a finite number (the rate 0 in
// pesetas to euros, or an overflow). None begins with a digit, nor with a minus
// sign followed by a digit, so ParseAmount reads each of them as 0.
inline constexpr char kAmountTextPlusInfinity[] = "Infinito";
inline constexpr char kAmountTextMinusInfinity[] = "-Infinito";
inline constexpr char kAmountTextNotANumber[] = "Indeterminado";

inline std::string ReadRateText() {
    char text[kRateTextSize + 1];
    ReadRateText(text);
    return text;
}

inline void WriteRateText(const std::string& text) {
    WriteRateText(text.data(), text.size());
}

inline double ParseAmount(const std::string& text) {
    return ParseAmount(text.data(), text.size());
}

inline std::string FormatAmount(double value) {
    char text[kAmountTextSize];
    return std::string(text, FormatAmount(value, text));
}

inline std::string EurosToPesetas(const std::string& amount) {
    char text[kAmountTextSize];
    return std::string(text, EurosToPesetas(amount.data(), amount.size(), text));
}

inline std::string PesetasToEuros(const std::string& amount) {
    char text[kAmountTextSize];
    return std::string(text, PesetasToEuros(amount.data(), amount.size(), text));
}

inline bool IsCreditsKeyword(const std::string& amount) {
    return IsCreditsKeyword(amount.data(), amount.size());
}
