/*
 * Rewrites the open command in place, checking the room before any byte is written.
 */
#include "controls/launch_command.h"

#include <cstring>

namespace {

// Where the kept part of the command ends.
char* PlaceholderStart(char* command) {
    // Looked for first, since a quoted placeholder also contains "%1" and its opening quote must
    // be cut too.
    if (char* quoted = std::strstr(command, "\"%1\""))
        return quoted;
    if (char* bare = std::strstr(command, "%1"))
        return bare;
    return command + std::strlen(command);
}

} // namespace

bool BuildLaunchCommand(char (&command)[kLaunchCommandSize], const char* url) {
    char* cut = PlaceholderStart(command);
    const std::size_t kept = std::size_t(cut - command);
    const std::size_t urlLength = std::strlen(url);
    // Adds one for the blank and one for the terminator: keeping 500 characters with an
    // 18-character URL needs exactly 520 bytes, which still fit.
    if (kept + 1 + urlLength + 1 > kLaunchCommandSize)
        return false;
    cut[0] = ' ';
    std::memcpy(cut + 1, url, urlLength + 1);
    return true;
}
