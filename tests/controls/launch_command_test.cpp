// Building the command line that opens an address from a registered open
// command: where the placeholder is cut, what is appended, what does not fit.
#include "controls/launch_command.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

constexpr char kUrl[] = "http://www.veltrano.example/";

struct CommandCase {
    const char* openCommand;
    const char* commandLine;
};

class LaunchCommandTest : public testing::TestWithParam<CommandCase> {};

TEST_P(LaunchCommandTest, CutsThePlaceholderAndAppendsABlankAndTheUrl) {
    char command[kLaunchCommandSize];
    std::strcpy(command, GetParam().openCommand);
    ASSERT_TRUE(BuildLaunchCommand(command, kUrl));
    EXPECT_STREQ(command, GetParam().commandLine);
}

INSTANTIATE_TEST_SUITE_P(
    OpenCommands, LaunchCommandTest,
    testing::Values(
        // The quoted placeholder goes with its quotes; the blank before it stays.
        CommandCase{R"("C:\Web\browser.exe" "%1")",
                    R"("C:\Web\browser.exe"  http://www.veltrano.example/)"},
        CommandCase{R"("C:\Web\browser.exe" -new "%1" -nohome)",
                    R"("C:\Web\browser.exe" -new  http://www.veltrano.example/)"},
        // A bare placeholder takes the arguments after it along.
        CommandCase{R"(C:\Web\browser.exe %1 -nohome)",
                    R"(C:\Web\browser.exe  http://www.veltrano.example/)"},
        CommandCase{R"(C:\Web\browser.exe -url=%1)",
                    R"(C:\Web\browser.exe -url= http://www.veltrano.example/)"},
        // No placeholder: the whole text stays.
        CommandCase{R"("C:\Web\browser.exe" -nohome)",
                    R"("C:\Web\browser.exe" -nohome http://www.veltrano.example/)"},
        CommandCase{R"(browser.exe)", R"(browser.exe http://www.veltrano.example/)"},
        // The quoted form is looked for first, wherever it stands.
        CommandCase{R"(browser.exe %1 "%1")", R"(browser.exe %1  http://www.veltrano.example/)"},
        // The first of two placeholders counts.
        CommandCase{R"(browser.exe "%1" "%1")", R"(browser.exe  http://www.veltrano.example/)"},
        // A lone percent sign or quote is no placeholder.
        CommandCase{R"(browser.exe "%2" 100%)",
                    R"(browser.exe "%2" 100% http://www.veltrano.example/)"},
        CommandCase{R"(%1)", R"( http://www.veltrano.example/)"}));

// An open command whose kept text ("xx...x "), with the added blank, the URL
// and the terminator, needs exactly `needed` bytes.
std::string CommandNeeding(std::size_t needed, const std::string& url) {
    return std::string(needed - url.size() - 3, 'x') + " \"%1\"";
}

TEST(LaunchCommandCapacity, TakesACommandLineThatFillsTheBufferExactly) {
    const std::string url(300, 'u');
    const std::string openCommand = CommandNeeding(kLaunchCommandSize, url);
    char command[kLaunchCommandSize];
    std::strcpy(command, openCommand.c_str());

    ASSERT_TRUE(BuildLaunchCommand(command, url.c_str()));
    EXPECT_EQ(std::strlen(command), kLaunchCommandSize - 1);
    EXPECT_EQ(std::string(command), openCommand.substr(0, openCommand.size() - 4) + " " + url);
}

TEST(LaunchCommandCapacity, RefusesOneByteMoreAndLeavesTheCommandAsItWas) {
    const std::string url(300, 'u');
    const std::string openCommand = CommandNeeding(kLaunchCommandSize + 1, url);
    // The buffer sits between guards that a write past its end would change.
    struct {
        char before[8];
        char command[kLaunchCommandSize];
        char after[8];
    } guarded;
    std::memset(&guarded, '#', sizeof guarded);
    std::strcpy(guarded.command, openCommand.c_str());

    EXPECT_FALSE(BuildLaunchCommand(guarded.command, url.c_str()));
    EXPECT_EQ(guarded.command, openCommand);
    EXPECT_EQ(std::string(guarded.after, sizeof guarded.after), std::string(8, '#'));
}

TEST(LaunchCommandCapacity, RefusesAnAddressLongerThanTheWholeBuffer) {
    const std::string url(kLaunchCommandSize + 100, 'u');
    char command[kLaunchCommandSize] = "browser.exe \"%1\"";

    EXPECT_FALSE(BuildLaunchCommand(command, url.c_str()));
    EXPECT_STREQ(command, "browser.exe \"%1\"");
}

} // namespace
