#include "platform/cstring.h"
#include "tests/platform/test_resources.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {
std::string Digits(int count) {
    std::string digits;
    for (int i = 0; i < count; ++i)
        digits += char('0' + i % 10);
    return digits;
}

// What the runtime's printf makes of the same format and arguments: Format
// promises to pass them on, not any one runtime's rounding.
template <class... Arguments> void ExpectAsPrintf(const char* format, Arguments... arguments) {
    char expected[256];
    std::snprintf(expected, sizeof expected, format, arguments...);
    CString text;
    text.Format(format, arguments...);
    EXPECT_STREQ(expected, text) << format;
    EXPECT_EQ(int(std::strlen(expected)), text.GetLength()) << format;
}

TEST(CStringFormat, PassesItsArgumentsToPrintf) {
    ExpectAsPrintf("%.2f", 0.125); // a tie, which runtimes round differently
    ExpectAsPrintf("%.2f", 166.386 * 100.0);
    ExpectAsPrintf("%d %s %c", -5, "pesetas", 'x');
    ExpectAsPrintf("%5.1f|%-4u|%x|%%", -2.25, 7u, 255u);
    ExpectAsPrintf("%s", "");
}

TEST(CStringFormat, GrowsForLongResults) {
    const std::string longText(5000, 'z');
    CString text;
    text.Format("[%s]", longText.c_str());
    EXPECT_EQ(5002, text.GetLength());
    EXPECT_EQ("[" + longText + "]", std::string(text));
}

TEST(CStringLoad, ReadsStringResourcesAsSingleByteText) {
    struct Case {
        UINT id;
        BOOL found;
        std::string text;
    } cases[] = {
        {IDS_ABOUT, TRUE, "Acerca de Monetrix"},
        {IDS_ACCENTED, TRUE, "Aplicaci\xF3n"},
        {IDS_LONG, TRUE, Digits(280)},
        {IDS_MISSING, FALSE, ""},
    };
    for (const Case& c : cases) {
        CString text("previous");
        EXPECT_EQ(c.found, text.LoadStringA(c.id)) << c.id;
        EXPECT_EQ(c.text, std::string(text)) << c.id;
    }
}

TEST(CStringCompare, ComparesTexts) {
    CString acerca("Acerca");
    EXPECT_TRUE(acerca == "Acerca");
    EXPECT_TRUE("Acerca" == acerca);
    EXPECT_TRUE(acerca == CString("Acerca"));
    EXPECT_TRUE(acerca != "acerca");
    EXPECT_TRUE(CString() == nullptr) << "null reads as the empty text";
    EXPECT_TRUE(CString(nullptr).IsEmpty());
}
} // namespace
