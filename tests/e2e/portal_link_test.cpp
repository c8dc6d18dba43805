// The link button opens the maker's portal in the browser that the registry
// names; a recorder program stands in for the browser.
#include "tests/support/driver/monetrix_test.h"
#include "tests/support/driver/process_windows.h"
#include "tests/support/driver/x_display.h"

#include "tests/support/registry_keys.h"
#include "tests/support/whole_file.h"

#include "portal.h"
#include "resource.h"

#include <optional>
#include <string>

namespace {

constexpr char kPageClass[] = "MonetrixEndToEnd.Page";

// The browser's record: where the recorder writes its command line.
std::string RecordPath() {
    char folder[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    return std::string(folder) + "monetrix-browser-" + std::to_string(GetCurrentProcessId()) +
           ".txt";
}

class PortalLink : public MonetrixTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MonetrixTest::SetUp());
        const std::string browser = "\"" + WindowsPathOf(COMMAND_LINE_RECORDER) + "\" \"%1\"";
        DeleteKeyTree(HKEY_CLASSES_ROOT, "http"); // no DDE or other verbs in the way
        SetDefaultValue(HKEY_CLASSES_ROOT, "http\\shell\\open\\command", browser);
        SetDefaultValue(HKEY_CLASSES_ROOT, ".htm", kPageClass);
        SetDefaultValue(HKEY_CLASSES_ROOT, std::string(kPageClass) + "\\shell\\open\\command",
                        browser);
        // The program hands its environment down to the browser it starts.
        DeleteFileA(m_record.c_str());
        SetEnvironmentVariableA("MONETRIX_RECORD_FILE", m_record.c_str());
    }
    void TearDown() override {
        MonetrixTest::TearDown();
        SetEnvironmentVariableA("MONETRIX_RECORD_FILE", nullptr);
        DeleteFileA(m_record.c_str());
    }

    // What the browser was started with; "" when it was not started.
    std::string BrowserCommandLine() {
        std::optional<std::string> record;
        WaitUntil([&] { return (record = ReadWholeFile(m_record)).has_value(); });
        return record.value_or("");
    }

private:
    const std::string m_record = RecordPath();
    SavedKey m_http{HKEY_CLASSES_ROOT, "http"};
    SavedKey m_htm{HKEY_CLASSES_ROOT, ".htm"};
    SavedKey m_pageClass{HKEY_CLASSES_ROOT, kPageClass};
};

TEST_F(PortalLink, OpensThePortalAddressInTheBrowser) {
    ASSERT_NO_FATAL_FAILURE(Start("166"));
    ASSERT_NO_FATAL_FAILURE(ShowFromTray());
    PostClick(Converter(), IDC_LINK);
    EXPECT_NE(std::string::npos, BrowserCommandLine().find(MONETRIX_PORTAL_URL))
        << BrowserCommandLine();
    EXPECT_FALSE(FindMessageBox(ProcessId())) << "the link shows no message";
}

} // namespace
