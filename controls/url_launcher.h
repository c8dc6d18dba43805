#pragma once
// Opening a web address in the user's browser, through the shell or else
// through the command that the registry associates with ".htm" documents.

#include <windows.h>

// Room for a default value read from the registry, terminator included.
constexpr DWORD kRegistryValueSize = 260;

// Asks the shell to open url with showCommand (an SW_ value). When the shell
// fails, runs the open command of the ".htm" document class from
// HKEY_CLASSES_ROOT with its "%1" placeholder replaced as BuildLaunchCommand
// does. Returns the shell's code when the shell succeeded or the fallback
// could not run (no readable ".htm" class or command, or a command line longer
// than kLaunchCommandSize), else WinExec's code. Above 32 means success.
UINT LaunchUrl(LPCSTR url, int showCommand);

// Copies the default value of root\keyPath into output (kRegistryValueSize
// bytes at least; it may be keyPath's own buffer). Returns ERROR_SUCCESS, else
// the error of opening the key, or of reading its value when the key has no
// default value, an empty one, or one longer than kRegistryValueSize - 1
// characters; output is then left as it was.
LONG ReadClassesRootDefault(HKEY root, LPCSTR keyPath, LPSTR output);
