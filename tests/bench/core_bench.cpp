// FormatAmount and EurosToPesetas against the C runtime's snprintf("%.2f") on
// the same values (goal: FormatAmount within 1.5x of snprintf for amounts below
// 1e15). Results and the command: docs/PERFORMANCE.md.
#include "converter/rate.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kCount = 4096; // a power of two: index with a mask

// Log-uniform magnitudes between lo and hi, random sign, fixed seed.
std::vector<double> MakeValues(double lo, double hi, unsigned seed) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> exponent(std::log10(lo), std::log10(hi));
    std::vector<double> values(kCount);
    for (double& v : values) {
        v = std::pow(10.0, exponent(rng));
        if (rng() % 2)
            v = -v;
    }
    return values;
}

const std::vector<double>& Amounts() { // 0.01 .. 1e15
    static const std::vector<double> values = MakeValues(0.01, 1e15, 1);
    return values;
}

const std::vector<double>& EverydayAmounts() { // 0.01 .. 1e7
    static const std::vector<double> values = MakeValues(0.01, 1e7, 2);
    return values;
}

const std::vector<double>& LargeAmounts() { // 1e20 .. 1e300
    static const std::vector<double> values = MakeValues(1e20, 1e300, 3);
    return values;
}

// Amount texts as a user types them: up to two decimals.
const std::vector<std::string>& AmountTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        char buf[64];
        for (double v : EverydayAmounts()) {
            std::snprintf(buf, sizeof buf, "%.2f", v);
            out.push_back(buf);
        }
        return out;
    }();
    return texts;
}

void FormatAmountOn(benchmark::State& state, const std::vector<double>& values) {
    std::size_t i = 0;
    for (auto _ : state) {
        std::string s = FormatAmount(values[i++ & (kCount - 1)]);
        benchmark::DoNotOptimize(s);
    }
    state.SetItemsProcessed(state.iterations());
}

void SnprintfToStringOn(benchmark::State& state, const std::vector<double>& values) {
    std::size_t i = 0;
    char buf[400];
    for (auto _ : state) {
        const int n = std::snprintf(buf, sizeof buf, "%.2f", values[i++ & (kCount - 1)]);
        std::string s(buf, static_cast<std::size_t>(n));
        benchmark::DoNotOptimize(s);
    }
    state.SetItemsProcessed(state.iterations());
}

void SnprintfToBufferOn(benchmark::State& state, const std::vector<double>& values) {
    std::size_t i = 0;
    char buf[400];
    for (auto _ : state) {
        const int n = std::snprintf(buf, sizeof buf, "%.2f", values[i++ & (kCount - 1)]);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(buf);
    }
    state.SetItemsProcessed(state.iterations());
}

// Amounts below 1e15: the goal's range.
void BM_FormatAmount(benchmark::State& state) {
    FormatAmountOn(state, Amounts());
}
void BM_SnprintfToString(benchmark::State& state) {
    SnprintfToStringOn(state, Amounts());
}
void BM_SnprintfToBuffer(benchmark::State& state) {
    SnprintfToBufferOn(state, Amounts());
}
BENCHMARK(BM_FormatAmount);
BENCHMARK(BM_SnprintfToString);
BENCHMARK(BM_SnprintfToBuffer);

// Everyday amounts (below 1e7).
void BM_FormatAmount_Everyday(benchmark::State& state) {
    FormatAmountOn(state, EverydayAmounts());
}
void BM_SnprintfToString_Everyday(benchmark::State& state) {
    SnprintfToStringOn(state, EverydayAmounts());
}
BENCHMARK(BM_FormatAmount_Everyday);
BENCHMARK(BM_SnprintfToString_Everyday);

// Large values (1e20 .. 1e300): the big-number path, for information.
void BM_FormatAmount_Large(benchmark::State& state) {
    FormatAmountOn(state, LargeAmounts());
}
void BM_SnprintfToString_Large(benchmark::State& state) {
    SnprintfToStringOn(state, LargeAmounts());
}
BENCHMARK(BM_FormatAmount_Large);
BENCHMARK(BM_SnprintfToString_Large);

// A whole conversion from the amount text, against the C runtime's way of
// doing it (atof, the product, snprintf into a string).
void BM_EurosToPesetas(benchmark::State& state) {
    rate = 166.386f;
    const std::vector<std::string>& texts = AmountTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        std::string s = EurosToPesetas(texts[i++ & (kCount - 1)]);
        benchmark::DoNotOptimize(s);
    }
    state.SetItemsProcessed(state.iterations());
}
void BM_AtofTimesRateSnprintf(benchmark::State& state) {
    rate = 166.386f;
    const std::vector<std::string>& texts = AmountTexts();
    std::size_t i = 0;
    char buf[400];
    for (auto _ : state) {
        const double v = std::atof(texts[i++ & (kCount - 1)].c_str()) * static_cast<double>(rate);
        const int n = std::snprintf(buf, sizeof buf, "%.2f", v);
        std::string s(buf, static_cast<std::size_t>(n));
        benchmark::DoNotOptimize(s);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EurosToPesetas);
BENCHMARK(BM_AtofTimesRateSnprintf);

} // namespace

BENCHMARK_MAIN();
