#pragma once
// The shell's side of an installation: shortcuts read back through its link
// interface, and opened as Explorer opens them.

#include <optional>
#include <string>

struct Shortcut {
    std::string target;
    std::string workingDirectory;
    std::string iconFile;
    int iconIndex = -1;
};

// None when the file is missing or is no shortcut.
std::optional<Shortcut> ReadShortcut(const std::string& path);

// "open" on the file through ShellExecuteEx, with no standard handles to
// hand down, as Explorer has none: a program started that way would
// otherwise hold the test runner's output open for as long as it runs.
bool OpenAsTheShellDoes(const std::string& path);
