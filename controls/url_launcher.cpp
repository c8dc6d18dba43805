#include "controls/url_launcher.h"

#include "controls/launch_command.h"

#include <shellapi.h>

namespace {

constexpr UINT kHighestErrorCode = 32;
constexpr char kHtmlDocument[] = ".htm";
constexpr char kOpenCommandKey[] = "\\shell\\open\\command";

} // namespace

UINT LaunchUrl(LPCSTR url, int showCommand) {
    const UINT shellCode = UINT(reinterpret_cast<UINT_PTR>(
        ShellExecuteA(nullptr, "open", url, nullptr, nullptr, showCommand)));
    if (shellCode > kHighestErrorCode)
        return shellCode;

    // Holds the document class, then its command's key path, then the command line.
    char command[kLaunchCommandSize];
    if (ReadClassesRootDefault(HKEY_CLASSES_ROOT, kHtmlDocument, command) != ERROR_SUCCESS)
        return shellCode;
    lstrcatA(command, kOpenCommandKey);
    if (ReadClassesRootDefault(HKEY_CLASSES_ROOT, command, command) != ERROR_SUCCESS)
        return shellCode;
    if (!BuildLaunchCommand(command, url))
        return shellCode;
    return WinExec(command, UINT(showCommand));
}

LONG ReadClassesRootDefault(HKEY root, LPCSTR keyPath, LPSTR output) {
    HKEY key;
    const LONG opened = RegOpenKeyExA(root, keyPath, 0, KEY_QUERY_VALUE, &key);
    if (opened != ERROR_SUCCESS)
        return opened;

    char value[kRegistryValueSize] = {};
    LONG size = sizeof value;
    LONG read = RegQueryValueA(key, nullptr, value, &size);
    RegCloseKey(key);
    // The query reports a missing default value as an empty one, and copies a
    // value stored without terminator as it is: neither may be run.
    if (read == ERROR_SUCCESS && value[0] == '\0')
        read = ERROR_FILE_NOT_FOUND;
    if (read == ERROR_SUCCESS && value[sizeof value - 1] != '\0')
        read = ERROR_MORE_DATA;
    if (read != ERROR_SUCCESS)
        return read;
    lstrcpyA(output, value);
    return ERROR_SUCCESS;
}
