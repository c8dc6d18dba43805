#pragma once
// Linux programs run from a Windows test on the X display of the test
// session (MONETRIX_X_DISPLAY): xdotool for real clicks and key presses,
// ImageMagick for screenshots. Wine cannot wait on such a process, so each
// command writes its output aside and renames it when done, and the test
// waits for that file.

#include <string>
#include <vector>

// Whether the session told us its X display and its scratch folder.
bool HasXDisplay();

// The display has a window manager and a notification area of its own, as
// a person's desktop has (the session's MONETRIX_DESKTOP=1).
bool OnDesktop();

// A Unix path for name in the session's own scratch folder: Wine numbers
// processes alike in every session, so process ids alone would collide.
std::string SessionScratchPath(const std::string& name);

// Runs the program (its path or a name found on PATH) with the arguments
// on the X display, each argument passed as it is, and returns its standard
// output. When it does not start, has not finished in time or ends with a
// failure status, a test failure with what it wrote to standard error.
std::string RunOnXDisplay(const std::vector<std::string>& command);

// The command that runs script, a fixed /bin/sh text, with arguments as its
// positional parameters ($1, $2...): for pipes and substitutions, with paths
// and patterns passed as arguments, never written into the text.
std::vector<std::string> ShellScript(const char* script, std::vector<std::string> arguments = {});

// "/tmp/x" as Windows programs see it: "Z:\tmp\x".
std::string WindowsPathOf(const std::string& unixPath);
