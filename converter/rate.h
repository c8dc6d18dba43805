// Exchange rate and conversion core.
//
// Portable: no windows.h here. The rate file layer has two implementations,
// chosen by the build: rate_file_win32.cpp (CreateFileA & co.) and rate_file_posix.cpp (open + an
// exclusive lock).
#pragma once

#include <string>

// Pesetas per euro, single precision. 0 until LoadRate runs; never changed after.
extern float rate;
// The text LoadRate read from the rate file; empty before start-up.
extern std::string rateText;

// Reads the rate file "valor.vq" in the current directory (creating it empty when
// missing): 0 to 3 characters, ending at the first NUL. A failed open gives "".
std::string ReadRateText();
// Writes the first three characters of text, NUL-padded, at offset 0 of the rate
// file, without truncating it. A failed open or write is lost without notice.
void WriteRateText(const std::string& text);
// rateText = ReadRateText(); rate = ParseAmount(rateText) rounded to single.
void LoadRate();

// The classic-locale decimal grammar of atof, decimal form only (no "inf", "nan" or
// hexadecimal), correctly rounded. A text that does not begin with a number gives 0.
double ParseAmount(const std::string& text);
// "%.2f" on the exact decimal expansion of value, ties rounded away from zero.
// Non-finite values give the texts below.
std::string FormatAmount(double value);
// FormatAmount(ParseAmount(amount) * (double)rate).
std::string EurosToPesetas(const std::string& amount);
// FormatAmount(ParseAmount(amount) / (double)rate); no check of the rate.
std::string PesetasToEuros(const std::string& amount);
// True exactly when amount is "hghrtja", byte for byte.
bool IsCreditsKeyword(const std::string& amount);

// What FormatAmount shows for a result that is not a finite number (the rate 0 in
// pesetas to euros, or an overflow). None begins with a digit, nor with a minus
// sign followed by a digit, so ParseAmount reads each of them as 0.
inline constexpr char kAmountTextPlusInfinity[] = "Infinito";
inline constexpr char kAmountTextMinusInfinity[] = "-Infinito";
inline constexpr char kAmountTextNotANumber[] = "Indeterminado";
