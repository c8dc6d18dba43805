// The process-wide rate, its loading and the two conversions. The file layer is in rate_file_*.cpp,
// parsing in amount_parse.cpp and formatting in amount_format.cpp.
#include "rate.h"

#include <cstring>

#if defined(__i386__) && !defined(__SSE2_MATH__) && defined(_WIN32)
#include <float.h>
#define MONETRIX_X87_PRECISION_GUARD 1
#endif

float rate = 0.0f;
char rateText[kRateTextSize + 1];

namespace {

#ifdef MONETRIX_X87_PRECISION_GUARD
// The x87 unit rounds to 64 significant bits by default under the MinGW runtime
// (and any library may change its precision), so a double product or quotient
// would be rounded twice: to 64 bits, then to 53 on storing. For the IEEE double
// result that the conversions promise, the operation runs with the precision control set
// to 53 bits. (Only a result in the subnormal range, below 2.3e-308, can still be
// rounded twice there; it formats as 0.00 either way, with its sign.)
class DoublePrecisionScope {
public:
    DoublePrecisionScope() : saved_(_control87(0, 0)) { _control87(_PC_53, _MCW_PC); }
    ~DoublePrecisionScope() { _control87(saved_, _MCW_PC); }
    DoublePrecisionScope(const DoublePrecisionScope&) = delete;
    DoublePrecisionScope& operator=(const DoublePrecisionScope&) = delete;

private:
    unsigned int saved_;
};
#endif

// One IEEE double operation on a and b, rounded once.
template <class Operation> double Exactly(double a, double b, Operation operation) {
#ifdef MONETRIX_X87_PRECISION_GUARD
    DoublePrecisionScope scope;
    volatile double x = a;
    volatile double y = b;
    volatile double r = operation(x, y);
    return r;
#else
    return operation(a, b);
#endif
}

} // namespace

void LoadRate() {
    ReadRateText(rateText);
    rate = static_cast<float>(ParseAmount(rateText, std::strlen(rateText)));
}

std::size_t EurosToPesetas(const char* amount, std::size_t length, char (&text)[kAmountTextSize]) {
    return FormatAmount(Exactly(ParseAmount(amount, length), static_cast<double>(rate),
                                [](double a, double b) { return a * b; }),
                        text);
}

std::size_t PesetasToEuros(const char* amount, std::size_t length, char (&text)[kAmountTextSize]) {
    return FormatAmount(Exactly(ParseAmount(amount, length), static_cast<double>(rate),
                                [](double a, double b) { return a / b; }),
                        text);
}

bool IsCreditsKeyword(const char* amount, std::size_t length) {
    static const char keyword[] = "hghrtja";
    return length == sizeof keyword - 1 && std::memcmp(amount, keyword, length) == 0;
}
