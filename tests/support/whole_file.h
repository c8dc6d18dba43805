#pragma once
// A file's bytes in one go, as they are on disk.

#include <optional>
#include <string>

// None when the file cannot be opened (missing, a directory, held by another
// process without sharing).
std::optional<std::string> ReadWholeFile(const std::string& path);
// Creates or replaces the file; a test failure when it cannot be written
// whole, and false.
bool WriteWholeFile(const std::string& path, const std::string& bytes);
