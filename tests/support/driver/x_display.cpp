#include "tests/support/driver/x_display.h"

#include "tests/support/driver/start_process.h"
#include "tests/support/pump_messages.h"
#include "tests/support/waits.h"
#include "tests/support/whole_file.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {
std::string Environment(const char* name) {
    char value[MAX_PATH] = "";
    GetEnvironmentVariableA(name, value, sizeof value);
    return value;
}

std::string XDisplay() {
    return Environment("MONETRIX_X_DISPLAY");
}

// Where the next command's output goes, unique to this test process.
std::string NextOutputBase() {
    static int commands = 0;
    return SessionScratchPath("x-" + std::to_string(GetCurrentProcessId()) + "-" +
                              std::to_string(++commands));
}

// Wine hands a Linux program its command line split as Windows programs
// split theirs: quotes group, and backslashes escape only quotes.
std::string Quoted(const std::string& argument) {
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos)
        return argument;
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, '\\');
    return quoted + "\"";
}

std::string CommandLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments)
        line += (line.empty() ? "" : " ") + Quoted(argument);
    return line;
}

// Runs the rest of its arguments with the output aside, in files named
// after its first, the last one renamed into place once it is done.
constexpr char kOutputAside[] = "out=$1; shift; \"$@\" >\"$out.part\" 2>\"$out.err\"; "
                                "echo $? >\"$out.status\"; mv \"$out.part\" \"$out.out\"";

// Wine cannot wait for a Linux process: only its effects tell it has run.
// It hands out no handles for one, and leaves the rest of the record as
// garbage: closing that would close some other handle of this process.
bool StartUnixCommand(const std::string& commandLine) {
    PROCESS_INFORMATION process{};
    if (!StartProcess(nullptr, commandLine, nullptr, process))
        return false;
    if (process.hProcess) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    return true;
}
} // namespace

bool HasXDisplay() {
    return !XDisplay().empty() && !Environment("MONETRIX_SESSION_TMP").empty();
}

bool OnDesktop() {
    return Environment("MONETRIX_DESKTOP") == "1";
}

std::string SessionScratchPath(const std::string& name) {
    return Environment("MONETRIX_SESSION_TMP") + "/" + name;
}

std::string RunOnXDisplay(const std::vector<std::string>& command) {
    const std::string base = NextOutputBase();
    std::vector<std::string> aside = ShellScript(kOutputAside, {base});
    aside.insert(aside.begin(), {"/usr/bin/env", "DISPLAY=" + XDisplay()});
    aside.insert(aside.end(), command.begin(), command.end());
    const std::string shown = CommandLine(command); // for the messages
    if (!StartUnixCommand(CommandLine(aside)))
        return "";

    const std::string output = WindowsPathOf(base + ".out");
    const bool finished = PumpMessagesUntil(
        [&] { return GetFileAttributesA(output.c_str()) != INVALID_FILE_ATTRIBUTES; },
        kXCommandGiveUpMs);
    if (!finished) {
        ADD_FAILURE() << "did not finish: " << shown;
        return "";
    }
    const std::string text = ReadWholeFile(output).value_or("");
    std::string status = ReadWholeFile(WindowsPathOf(base + ".status")).value_or("");
    status = status.substr(0, status.find('\n'));
    const std::string errors = ReadWholeFile(WindowsPathOf(base + ".err")).value_or("");
    for (const char* suffix : {".out", ".status", ".err"})
        DeleteFileA(WindowsPathOf(base + suffix).c_str());
    if (status != "0") {
        ADD_FAILURE() << "failed (status " << status << "): " << shown << "\n" << errors;
        return "";
    }
    return text;
}

std::vector<std::string> ShellScript(const char* script, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"/bin/sh", "-c", script, "sh"});
    return arguments;
}

std::string WindowsPathOf(const std::string& unixPath) {
    std::string path = "Z:" + unixPath;
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}
