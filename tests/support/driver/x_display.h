#pragma once
// Linux programs run from a Windows test on the X display of the test
// session (MONETRIX_X_DISPLAY): xdotool for real clicks and key presses,
// ImageMagick for screenshots. Wine cannot wait on such a process, so each
// command writes its output aside and renames it when done, and the test
// waits for that file.

#include <string>

// Whether the session told us its X display and its scratch folder.
bool HasXDisplay();

// The display has a window manager and a notification area of its own, as
// a person's desktop has (the session's MONETRIX_DESKTOP=1).
bool OnDesktop();

// A Unix path for name in the session's own scratch folder: Wine numbers
// processes alike in every session, so process ids alone would collide.
std::string SessionScratchPath(const std::string& name);

// Runs a /bin/sh command line (no double quotes in it) on the X display and
// returns its standard output. When it has not finished in time or ends with
// a failure status, a test failure with what it wrote to standard error, and
// "".
std::string RunOnXDisplay(const std::string& shellCommand);

// "/tmp/x" as Windows programs see it: "Z:\tmp\x".
std::string WindowsPathOf(const std::string& unixPath);
