#pragma once
// Starting programs from a test: with the null device as standard handles,
// so that nothing they print (a crash report) ends up in the test's output.

#include <windows.h>

#include <string>

// application may be null (the first word of commandLine names it), and so
// may directory (this process's). The caller closes both handles of started.
bool StartProcess(const char* application, std::string commandLine, const char* directory,
                  PROCESS_INFORMATION& started);
