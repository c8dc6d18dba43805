// BuildLaunchCommand over arbitrary open commands and addresses. The command
// sits in a heap block of exactly the buffer's size, the address in one of
// exactly its length, so ASan sees any access past either. The result is
// checked against the cut rules worked out here with std::string, and a
// refusal must leave all 520 bytes as they were.
#include "fuzz_failure.h"
#include "controls/launch_command.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace {

std::string UpToNul(const std::string& bytes) {
    return bytes.substr(0, bytes.find('\0'));
}

std::string ExpectedCommandLine(const std::string& openCommand, const std::string& url) {
    std::size_t cut = openCommand.find("\"%1\"");
    if (cut == std::string::npos)
        cut = openCommand.find("%1");
    return openCommand.substr(0, cut) + " " + url;
}

// Fills the unused part of the buffer, so that a refusal that writes shows.
constexpr char kFiller = '\xA5';

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    // A zero-terminated text that fits the buffer, as the registry read gives it.
    const std::string openCommand =
        UpToNul(provider.ConsumeRandomLengthString(kLaunchCommandSize - 1));
    const std::string url = UpToNul(provider.ConsumeRemainingBytesAsString());

    const std::unique_ptr<char[][kLaunchCommandSize]> command(new char[1][kLaunchCommandSize]);
    std::memset(command[0], kFiller, kLaunchCommandSize);
    std::memcpy(command[0], openCommand.c_str(), openCommand.size() + 1);
    char before[kLaunchCommandSize];
    std::memcpy(before, command[0], kLaunchCommandSize);

    const std::unique_ptr<char[]> urlText(new char[url.size() + 1]);
    std::memcpy(urlText.get(), url.c_str(), url.size() + 1);

    const std::string expected = ExpectedCommandLine(openCommand, url);
    const bool fits = expected.size() + 1 <= kLaunchCommandSize;
    const bool built = BuildLaunchCommand(command[0], urlText.get());
    const std::string what = "open command " + Quoted(openCommand) + ", address " + Quoted(url);

    if (built != fits)
        FuzzFailure(what + (fits ? ": refused though it fits" : ": accepted though too long"));
    if (!built) {
        if (std::memcmp(command[0], before, kLaunchCommandSize) != 0)
            FuzzFailure(what + ": refusal changed the buffer");
        return 0;
    }
    if (std::memcmp(command[0], expected.c_str(), expected.size() + 1) != 0)
        FuzzFailure(what + ": built " +
                    Quoted(UpToNul(std::string(command[0], kLaunchCommandSize))) + ", expected " +
                    Quoted(expected));
    return 0;
}
