/*
 * Implements the helpers declared in test_support.h. TempDirTest makes a new directory from
 * MakeUniqueTempDirectory the current directory and saves the globals rate and rateText around
 * each test. ReadFileBytes and WriteFileBytes handle files as raw bytes. ExclusiveRateFileHolder
 * takes valor.vq in the current directory with the platform's exclusive open.
 */
#include "test_support.h"

#include "converter/rate.h"

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace monetrix_test {

std::filesystem::path MakeUniqueTempDirectory() {
    namespace fs = std::filesystem;
    const fs::path base = fs::temp_directory_path();
    static unsigned counter = 0;
    const auto stamp = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
#ifdef _WIN32
    const unsigned long pid = GetCurrentProcessId();
#else
    const unsigned long pid = static_cast<unsigned long>(getpid());
#endif
    // A name that is already taken makes create_directory return false with no error code, so the
    // loop tries the next counter value; any real error throws instead of looping forever.
    for (;;) {
        const fs::path candidate = base / ("monetrix-core-" + std::to_string(pid) + "-" +
                                           std::to_string(stamp) + "-" + std::to_string(counter++));
        std::error_code ec;
        if (fs::create_directory(candidate, ec))
            return candidate;
        if (ec)
            throw fs::filesystem_error("cannot create a temporary directory", candidate, ec);
    }
}

std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

#ifdef _WIN32
ExclusiveRateFileHolder::ExclusiveRateFileHolder() {
    HANDLE h = CreateFileA("valor.vq", GENERIC_READ | GENERIC_WRITE, 0, NULL, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, NULL);
    if (h != INVALID_HANDLE_VALUE) {
        handle_ = h;
        holds_ = true;
    }
}
ExclusiveRateFileHolder::~ExclusiveRateFileHolder() {
    if (holds_)
        CloseHandle(static_cast<HANDLE>(handle_));
}
#else
ExclusiveRateFileHolder::ExclusiveRateFileHolder() {
    fd_ = ::open("valor.vq", O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // LOCK_NB makes a lock held elsewhere fail at once instead of blocking; the descriptor is
    // still kept and closed by the destructor, with Holds false.
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0)
        holds_ = true;
}
ExclusiveRateFileHolder::~ExclusiveRateFileHolder() {
    if (fd_ >= 0)
        ::close(fd_);
}
#endif

void TempDirTest::SetUp() {
    previous_ = std::filesystem::current_path();
    dir_ = MakeUniqueTempDirectory();
    std::filesystem::current_path(dir_);
    // rate and rateText are globals that tests overwrite, so their values are saved here and
    // restored in TearDown.
    savedRate_ = rate;
    std::memcpy(savedRateText_, rateText, sizeof rateText);
}

void TempDirTest::TearDown() {
    rate = savedRate_;
    std::memcpy(rateText, savedRateText_, sizeof rateText);
    // The directory is left before remove_all, and the error_code form keeps a failed cleanup from
    // throwing out of TearDown.
    std::filesystem::current_path(previous_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

} // namespace monetrix_test
