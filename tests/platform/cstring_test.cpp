/*
 * Tests CString's loading of string resources and its handling of null and empty text. Each load
 * starts from non-empty text, so a failed load must also leave the text empty rather than keep
 * "previous".
 */
#include "platform/cstring.h"
#include "tests/platform/test_resources.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Digits(12) gives "012345678901": the digits restart at 0 every ten.
std::string Digits(int count) {
    std::string digits;
    for (int i = 0; i < count; ++i)
        digits += char('0' + i % 10);
    return digits;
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

TEST(CStringText, NullAndNothingReadAsTheEmptyText) {
    const CString nothing, null(nullptr);
    EXPECT_STREQ("", nothing);
    EXPECT_TRUE(nothing.IsEmpty());
    EXPECT_STREQ("", null);
    EXPECT_TRUE(null.IsEmpty());
    CString acerca("Acerca");
    // Assigning null empties the string rather than keeping "Acerca".
    acerca = nullptr;
    EXPECT_STREQ("", acerca);
    EXPECT_EQ(0, acerca.GetLength());
}
} // namespace
