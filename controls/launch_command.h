#pragma once
// Turning the browser's registered open command into the command line that
// opens a web address. Plain C strings, no Windows headers.

#include <cstddef>

// Room for the command line, terminator included.
constexpr std::size_t kLaunchCommandSize = 520;

// Rewrites the zero-terminated open command held in command into the command
// line for url: the placeholder "%1" is cut together with everything after it
// (at its opening quote when it stands in double quotes, else at the percent
// sign; the quoted form is looked for first), then one blank and the URL, not
// quoted, are appended. A command without placeholder keeps all its text.
// Returns false, with command untouched, when the result would not fit.
bool BuildLaunchCommand(char (&command)[kLaunchCommandSize], const char* url);
