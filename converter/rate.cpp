// The process-wide rate, its loading and the two conversions. The file layer is in rate_file_*.cpp,
// parsing in amount_parse.cpp and formatting in amount_format.cpp.
#include "rate.h"

#if defined(__i386__) && !defined(__SSE2_MATH__) && defined(_WIN32)
#include <float.h>
#define MONETRIX_X87_PRECISION_GUARD 1
#endif

float rate = 0.0f;
std::string rateText;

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
    rateText = ReadRateText();
    rate = static_cast<float>(ParseAmount(rateText));
}

std::string EurosToPesetas(const std::string& amount) {
    return FormatAmount(Exactly(ParseAmount(amount), static_cast<double>(rate),
                                [](double a, double b) { return a * b; }));
}

std::string PesetasToEuros(const std::string& amount) {
    return FormatAmount(Exactly(ParseAmount(amount), static_cast<double>(rate),
                                [](double a, double b) { return a / b; }));
}

bool IsCreditsKeyword(const std::string& amount) {
    return amount == "hghrtja";
}
