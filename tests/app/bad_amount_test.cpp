// Amount texts that no one would type on purpose, through the converter's
// window: thousands of characters (Wine's word-wrapping edit gets very slow
// beyond a few thousand; longer texts are tried on the core) and every byte
// value. The converter shows what the core makes of them and carries on.
#include "converter/rate.h"
#include "res/resource.h"
#include "tests/support/converter_session.h"
#include "tests/support/keyboard.h"
#include "tests/support/pump_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr std::size_t longText = 3000;

struct AmountCase {
    std::string amount;
    int button;
    std::string result; // with the stored rate 166
};

std::string Repeat(char c, std::size_t count) {
    return std::string(count, c);
}

std::string BytesFrom1To255() {
    std::string bytes;
    for (int b = 1; b <= 255; ++b)
        bytes += char(b);
    return bytes;
}

// Runs the cases in one application run, one case per step; the converter
// must still be there, shown, after the last one.
void ExpectConversions(const std::vector<AmountCase>& cases) {
    ConverterSession session("166");
    std::vector<TimerScript::Step> steps;
    for (const AmountCase& c : cases)
        steps.push_back([&session, &c] {
            EXPECT_EQ(c.result, session.Convert(c.amount, c.button))
                << "amount of " << c.amount.size() << " bytes beginning " << c.amount.substr(0, 12);
        });
    steps.push_back([&session] { EXPECT_TRUE(IsWindowVisible(session.Converter())); });
    ASSERT_TRUE(session.Run(std::move(steps)));
    EXPECT_EQ(std::optional<std::string>("166"), session.RateFileBytes());
}

TEST(ConverterBadAmounts, TextsOfThousandsOfCharacters) {
    const std::string nines = Repeat('9', longText);
    ExpectConversions({
        {nines, IDC_TO_PESETAS, "Infinito"},
        {nines, IDC_TO_EUROS, "Infinito"},
        {"-" + Repeat('9', longText - 1), IDC_TO_PESETAS, "-Infinito"},
        {"0." + Repeat('0', longText - 3) + "1", IDC_TO_PESETAS, "0.00"},
        {"0." + Repeat('9', longText - 2), IDC_TO_PESETAS, "166.00"},
        {Repeat(' ', longText - 1) + "7", IDC_TO_PESETAS, "1162.00"},
        {"1" + Repeat('0', 2000) + "e-1998", IDC_TO_PESETAS, "16600.00"},
        {"1e" + Repeat('9', longText - 2), IDC_TO_PESETAS, "Infinito"},
        {"1e-" + Repeat('9', longText - 3), IDC_TO_EUROS, "0.00"},
        {Repeat('x', longText), IDC_TO_EUROS, "0.00"},
        {"Infinito", IDC_TO_PESETAS, "0.00"}, // a result converted again
    });
}

// 166 times the number that the byte followed by "5" begins with.
std::string ResultForByteThenFive(unsigned char b) {
    switch (b) {
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
    case ' ':
    case '+':
        return "830.00";
    case '-':
        return "-830.00";
    case '.':
        return "83.00";
    default:
        if (b >= '0' && b <= '9')
            return std::to_string(((b - '0') * 10 + 5) * 166) + ".00";
        return "0.00";
    }
}

TEST(ConverterBadAmounts, EveryByteValue) {
    const std::string all = BytesFrom1To255();
    std::vector<AmountCase> cases = {
        {all, IDC_TO_PESETAS, "0.00"},
        {all, IDC_TO_EUROS, "0.00"},
        {std::string(all.rbegin(), all.rend()), IDC_TO_PESETAS, "0.00"},
        {"5" + all, IDC_TO_PESETAS, "830.00"},
    };
    for (int b = 1; b <= 255; ++b)
        cases.push_back({std::string(1, char(b)) + "5", IDC_TO_PESETAS,
                         ResultForByteThenFive(static_cast<unsigned char>(b))});
    ExpectConversions(cases);
}

// Typed rather than set: one character message per byte, as the keyboard
// (with Alt and a code for the upper half) would send them, a few at a time:
// the one-line field without vertical scrolling refuses what does not fit.
// Control bytes are left out: as keys they are commands (Escape and Enter end
// the converter). Each few converts as the core converts them.
TEST(ConverterBadAmounts, EveryPrintableByteTyped) {
    constexpr std::size_t bytesAtATime = 8;
    std::string printable;
    for (int b = 32; b <= 255; ++b)
        if (b != 127) // DEL
            printable += char(b);
    ConverterSession session("166");
    std::vector<TimerScript::Step> steps;
    for (std::size_t first = 0; first < printable.size(); first += bytesAtATime)
        steps.push_back([&session, typed = printable.substr(first, bytesAtATime)] {
            const HWND field = session.AmountField();
            SetWindowTextA(field, "");
            PostCharacters(field, typed.c_str());
            PumpPendingMessages();
            std::string shown(size_t(GetWindowTextLengthA(field)) + 1, '\0');
            shown.resize(size_t(GetWindowTextA(field, shown.data(), int(shown.size()))));
            EXPECT_EQ(typed, shown);
            EXPECT_EQ(EurosToPesetas(shown), session.Convert(shown, IDC_TO_PESETAS));
        });
    steps.push_back([&session] {
        const HWND field = session.AmountField();
        SetWindowTextA(field, "");
        PostCharacters(field, " -12.5e1x");
        PumpPendingMessages();
        EXPECT_EQ("-20750.00", session.Convert(" -12.5e1x", IDC_TO_PESETAS));
    });
    ASSERT_TRUE(session.Run(std::move(steps)));
}

} // namespace
