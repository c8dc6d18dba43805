// The rate-file reader over arbitrary file contents, in a private temporary
// directory made current for each input only (the rate file's name is relative,
// and libFuzzer's own paths may be too). The text read is the file's bytes up
// to the first NUL, at most three; reading leaves the file as it was; LoadRate
// keeps that text and parses it into the single-precision rate. The empty input
// stands for a missing file, which the read creates empty.
#include "fuzz_failure.h"
#include "converter/rate.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr char kFileName[] = "valor.vq";

fs::path workDirectory;

// Makes the work directory current for its lifetime.
class InWorkDirectory {
public:
    InWorkDirectory() : previous_(fs::current_path()) { fs::current_path(workDirectory); }
    ~InWorkDirectory() { fs::current_path(previous_); }
    InWorkDirectory(const InWorkDirectory&) = delete;
    InWorkDirectory& operator=(const InWorkDirectory&) = delete;

private:
    fs::path previous_;
};

void RemoveWorkDirectory() {
    std::error_code ignored;
    fs::remove_all(workDirectory, ignored);
}

std::string ReadFile() {
    std::ifstream in(kFileName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Rewritten in place and cut to size afterwards: truncating to zero first would
// make ext4 flush the file to disk on close, every run.
void ReplaceFile(const std::string& bytes) {
    const int fd = ::open(kFileName, O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    const bool written = fd >= 0 &&
                         ::pwrite(fd, bytes.data(), bytes.size(), 0) == ssize_t(bytes.size()) &&
                         ::ftruncate(fd, off_t(bytes.size())) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!written)
        FuzzFailure("cannot write the rate file in " + workDirectory.string());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = (fs::temp_directory_path() / "monetrix-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        FuzzFailure("cannot make a private directory from " + pattern);
    workDirectory = pattern;
    std::atexit(RemoveWorkDirectory);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const InWorkDirectory inWorkDirectory;
    const std::string content(reinterpret_cast<const char*>(data), size);
    if (content.empty())
        fs::remove(kFileName);
    else
        ReplaceFile(content);
    const std::string expected = content.substr(0, std::min(content.find('\0'), std::size_t{3}));

    const std::string text = ReadRateText();
    if (text != expected)
        FuzzFailure("file " + Quoted(content) + " reads as " + Quoted(text) + ", expected " +
                    Quoted(expected));
    if (ReadFile() != content)
        FuzzFailure("reading changed the file " + Quoted(content) + " into " + Quoted(ReadFile()));

    LoadRate();
    const float parsed = static_cast<float>(ParseAmount(expected));
    if (rateText != expected || std::memcmp(&rate, &parsed, sizeof rate) != 0)
        FuzzFailure("LoadRate on " + Quoted(content) + " gave the text " + Quoted(rateText) +
                    " and the rate " + std::to_string(rate) + ", expected " +
                    std::to_string(parsed));
    return 0;
}
