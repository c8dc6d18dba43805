// Reading a key's default value: what is copied out, what counts as a failed
// read, and that a failed read leaves the output alone.
#include "controls/url_launcher.h"

#include "tests/support/registry_keys.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

namespace {

// The key sits under the current user's hive, and the fixture's destructor removes its whole tree
// after every test, passed or failed.
constexpr char kKeyPath[] = "Software\\MonetrixTests\\ReadDefault";
constexpr char kUntouched[] = "untouched";

class ReadDefaultTest : public testing::Test {
protected:
    // Each test starts with this marker in the buffer, so a failed read that wrote anything at all
    // shows as a changed string.
    ReadDefaultTest() { std::strcpy(output, kUntouched); }
    ~ReadDefaultTest() override { DeleteKeyTree(HKEY_CURRENT_USER, kKeyPath); }

    // The 16 spare bytes past kRegistryValueSize keep a copy that runs beyond the value size
    // inside the array, where the string comparisons below see it.
    char output[kRegistryValueSize + 16];
};

TEST_F(ReadDefaultTest, CopiesTheDefaultValue) {
    SetDefaultValue(HKEY_CURRENT_USER, kKeyPath, "htmlfile");

    EXPECT_EQ(ReadClassesRootDefault(HKEY_CURRENT_USER, kKeyPath, output), ERROR_SUCCESS);
    EXPECT_STREQ(output, "htmlfile");
}

// Path and output are the same buffer here, so the function has to finish using the path before it
// copies the value over it.
TEST_F(ReadDefaultTest, TakesThePathFromTheBufferThatReceivesTheValue) {
    SetDefaultValue(HKEY_CURRENT_USER, kKeyPath, "MonetrixTests.Page");
    std::strcpy(output, kKeyPath);

    EXPECT_EQ(ReadClassesRootDefault(HKEY_CURRENT_USER, output, output), ERROR_SUCCESS);
    EXPECT_STREQ(output, "MonetrixTests.Page");
}

TEST_F(ReadDefaultTest, TakesTheLongestValueThatFitsWithItsTerminator) {
    // kRegistryValueSize - 1 characters plus the terminator fill exactly kRegistryValueSize bytes.
    const std::string longest(kRegistryValueSize - 1, 'v');
    SetDefaultValue(HKEY_CURRENT_USER, kKeyPath, longest);

    EXPECT_EQ(ReadClassesRootDefault(HKEY_CURRENT_USER, kKeyPath, output), ERROR_SUCCESS);
    EXPECT_EQ(output, longest);
}

TEST_F(ReadDefaultTest, GivesTheOpeningErrorForAMissingKey) {
    EXPECT_EQ(ReadClassesRootDefault(HKEY_CURRENT_USER, kKeyPath, output), ERROR_FILE_NOT_FOUND);
    EXPECT_STREQ(output, kUntouched);
}

struct UnreadableValue {
    const char* name;
    bool hasDefault;
    std::string text;
    bool withTerminator;
};

// gtest prints the case by this name rather than by the struct's raw bytes.
void PrintTo(const UnreadableValue& value, std::ostream* out) {
    *out << value.name;
}

class ReadUnreadableDefaultTest : public ReadDefaultTest,
                                  public testing::WithParamInterface<UnreadableValue> {};

TEST_P(ReadUnreadableDefaultTest, FailsAndLeavesTheOutputAlone) {
    // A key with no default value is made with CreateKey; every other case stores text, with or
    // without its terminator as the case says.
    if (GetParam().hasDefault)
        SetDefaultValue(HKEY_CURRENT_USER, kKeyPath, GetParam().text, GetParam().withTerminator);
    else
        CreateKey(HKEY_CURRENT_USER, kKeyPath);

    // Only success is ruled out; the exact error code is not part of what these cases require.
    EXPECT_NE(ReadClassesRootDefault(HKEY_CURRENT_USER, kKeyPath, output), ERROR_SUCCESS);
    EXPECT_STREQ(output, kUntouched);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ReadUnreadableDefaultTest,
    testing::Values(UnreadableValue{"NoDefault", false, "", true},
                    UnreadableValue{"Empty", true, "", true},
                    UnreadableValue{"OneCharacterTooLong", true, std::string(260, 'v'), true},
                    UnreadableValue{"FarTooLong", true, std::string(1000, 'v'), true},
                    UnreadableValue{"FillingTheBufferWithoutTerminator", true,
                                    std::string(260, 'v'), false}),
    [](const testing::TestParamInfo<UnreadableValue>& info) { return info.param.name; });

} // namespace
