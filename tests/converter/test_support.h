// Helpers for the core tests: a fresh temporary current directory for every
// file test, raw access to the rate file, and a second opener that holds the
// file the way another running instance of the program would.
#pragma once

#include "converter/rate.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace monetrix_test {

// Makes a new empty directory under the system's temporary directory.
std::filesystem::path MakeUniqueTempDirectory();

// The whole content of a file ("" if it cannot be read); bytes kept as they are.
std::string ReadFileBytes(const std::filesystem::path& path);
// Replaces a file's content with exactly these bytes.
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

// Holds "valor.vq" (in the current directory) open with no sharing for its
// lifetime: on Windows a CreateFileA with share mode 0, elsewhere an open file
// with an exclusive flock, as the core's own file layer takes it.
class ExclusiveRateFileHolder {
public:
    ExclusiveRateFileHolder();
    ~ExclusiveRateFileHolder();
    ExclusiveRateFileHolder(const ExclusiveRateFileHolder&) = delete;
    ExclusiveRateFileHolder& operator=(const ExclusiveRateFileHolder&) = delete;
    bool Holds() const { return holds_; }

private:
    bool holds_ = false;
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

// Runs each test in a fresh temporary current directory (the rate file's name is
// relative) and restores the previous directory, rate and rateText afterwards.
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    const std::filesystem::path& Dir() const { return dir_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path dir_;
    float savedRate_ = 0.0f;
    char savedRateText_[kRateTextSize + 1] = {};
};

} // namespace monetrix_test
