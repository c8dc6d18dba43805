#include "platform/cstring.h"
#include "tests/platform/test_resources.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::string Digits(int count) {
    std::string digits;
    for (int i = 0; i < count; ++i)
        digits += char('0' + i % 10);
    return digits;
}

TEST(CStringFormat, FollowsPrintf) {
    CString text;
    text.Format("%.2f", 0.125);
    EXPECT_STREQ("0.12", text);
    text.Format("%.2f", 166.386 * 100.0);
    EXPECT_STREQ("16638.60", text);
    text.Format("%d %s %c", -5, "pesetas", 'x');
    EXPECT_STREQ("-5 pesetas x", text);
    text.Format("%s", "");
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(0, text.GetLength());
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
