// String 101 and the version block, read as the program and Explorer read them.
#include <windows.h>

#include "resource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Strings, AboutItemText) {
    char text[64] = "";
    // LoadStringA returns the number of characters copied, not counting the null: "Acerca" (6), a
    // space, "de" (2), a space and "Monetrix" (8) add up to 18.
    EXPECT_EQ(LoadStringA(GetModuleHandleA(nullptr), IDS_ABOUTBOX, text, sizeof text), 18);
    EXPECT_STREQ(text, "Acerca de Monetrix");
}

// Reads the version resource of the running test executable once per test; each test then queries
// paths inside the copy held in block.
class VersionBlock : public testing::Test {
protected:
    void SetUp() override {
        char path[MAX_PATH];
        ASSERT_GT(GetModuleFileNameA(nullptr, path, sizeof path), 0u);
        DWORD ignored = 0;
        // GetFileVersionInfoSizeA returns 0 when the file has no version resource. That leaves
        // block empty, and the next assertion stops the fixture.
        block.resize(GetFileVersionInfoSizeA(path, &ignored));
        ASSERT_FALSE(block.empty());
        ASSERT_TRUE(GetFileVersionInfoA(path, 0, block.size(), block.data()));
    }

    // VerQueryValueA points value into block, so the result lives only as long as the fixture.
    // length is in bytes for the root and Translation, and in characters for string values.
    bool Query(const char* path, void** value, UINT* length) {
        return VerQueryValueA(block.data(), path, value, length);
    }

    std::vector<char> block;
};

TEST_F(VersionBlock, FixedPartDescribesApplicationOneZeroZeroOne) {
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(Query("\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed->dwFileFlags, 0u);
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(fixed->dwFileSubtype, 0u);
}

TEST_F(VersionBlock, TranslationIsSpanishModernSortInUnicode) {
    WORD* translation = nullptr;
    UINT length = 0;
    ASSERT_TRUE(
        Query("\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length));
    // A single language and code-page pair of two WORDs, 4 bytes in all.
    ASSERT_EQ(length, 2 * sizeof(WORD));
    EXPECT_EQ(translation[0], 0x0C0A);
    EXPECT_EQ(translation[1], 1200);
}

TEST_F(VersionBlock, StringTableHoldsEveryEntry) {
    struct Entry {
        const char* key;
        const char* value; // ANSI, code page 1252
    };
    const Entry entries[] = {
        {"CompanyName", ""},
        {"FileDescription", "Aplicaci\xF3n MFC Monetrix"},
        {"FileVersion", "1, 0, 0, 1"},
        {"InternalName", "Monetrix"},
        {"LegalCopyright", "Copyright \xA9 1999 VELTRANO"},
        {"LegalTrademarks", ""},
        {"OriginalFilename", "Monetrix.EXE"},
        {"ProductName", "Aplicaci\xF3n Monetrix"},
        {"ProductVersion", "1, 0, 0, 1"},
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.key);
        // String keys sit under a block named by the translation in hex, language then code page:
        // 0C0A and 04B0, and 0x04B0 is 1200.
        const std::string path = std::string("\\StringFileInfo\\0C0A04B0\\") + entry.key;
        char* value = nullptr;
        UINT length = 0;
        ASSERT_TRUE(Query(path.c_str(), reinterpret_cast<void**>(&value), &length));
        // A null pointer or a zero length is read as empty, so the two keys with empty values
        // compare equal either way.
        EXPECT_EQ(std::string(value && length ? value : ""), entry.value);
    }
}

} // namespace
