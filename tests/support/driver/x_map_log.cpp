/*
 * Starts xev on the root window's substructure events with its output in a scratch file, and keeps
 * xev's process id so the destructor can kill it and delete the file. The constructor returns only
 * once the log shows a map or reparent. Of finds the window's X id by title with xdotool, then
 * reads the log in pairs of lines, keeping the events whose window is that id as letters.
 */
#include "tests/support/driver/x_map_log.h"

#include "tests/support/driver/x_display.h"
#include "tests/support/pump_messages.h"
#include "tests/support/whole_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace {
// Shows and destroys a window of our own: once its map is in the log, xev
// is listening.
void MapProbeWindow() {
    HWND probe = CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP, 200, 200, 4, 4, nullptr,
                                 nullptr, nullptr, nullptr);
    ShowWindow(probe, SW_SHOWNOACTIVATE);
    // Lets the show run through this thread's messages before the window goes.
    PumpPendingMessages();
    DestroyWindow(probe);
}

// A field such as "window 0xc00001" in xev's second line of an event.
unsigned long WindowField(const std::string& line, const std::string& field) {
    // For "window 0xc00001", strtoul starts after the name and its blank, reads "0xc00001" in base
    // 16 and gives 0xc00001; 0 when the field is absent.
    const size_t at = line.rfind(field + " 0x");
    return at == std::string::npos
               ? 0
               : std::strtoul(line.c_str() + at + field.size() + 1, nullptr, 16);
}
} // namespace

XMapLog::XMapLog() {
    static int logs = 0;
    m_unixPath = SessionScratchPath("maps-" + std::to_string(GetCurrentProcessId()) + "-" +
                                    std::to_string(++logs) + ".log");
    // The shell prints $!, xev's id, and ends while xev runs on, so RunOnXDisplay's wait for its
    // output ends.
    const std::string pid = RunOnXDisplay(ShellScript(
        "xev -root -event substructure >\"$1\" 2>/dev/null </dev/null & echo $!", {m_unixPath}));
    m_xevProcessId = pid.substr(0, pid.find_first_of("\r\n"));

    const std::string log = WindowsPathOf(m_unixPath);
    // A fresh probe each poll, since xev may start listening after an earlier probe's map.
    const bool listening = PumpMessagesUntil([&] {
        MapProbeWindow();
        const std::string events = ReadWholeFile(log).value_or("");
        return events.find("MapNotify") != std::string::npos ||
               events.find("ReparentNotify") != std::string::npos;
    });
    EXPECT_TRUE(listening) << "xev does not report the windows' maps";
}

XMapLog::~XMapLog() {
    if (!m_xevProcessId.empty())
        RunOnXDisplay(
            ShellScript("kill \"$1\" 2>/dev/null; rm -f \"$2\"", {m_xevProcessId, m_unixPath}));
}

std::string XMapLog::Of(const std::string& titlePattern) const {
    const std::string ids =
        RunOnXDisplay(ShellScript("xdotool search --name \"$1\" || true", {titlePattern}));
    if (ids.empty())
        return "";
    const unsigned long window = std::strtoul(ids.c_str(), nullptr, 10);

    std::istringstream log(ReadWholeFile(WindowsPathOf(m_unixPath)).value_or(""));
    std::string maps;
    std::string line;
    std::string details;
    while (std::getline(log, line)) {
        // xev names the event at the start of its first line and gives the ids on the next.
        const std::string event = line.substr(0, line.find(' '));
        if (event != "MapNotify" && event != "UnmapNotify" && event != "ReparentNotify")
            continue;
        if (!std::getline(log, details) || WindowField(details, "window") != window)
            continue;
        if (event == "ReparentNotify")
            maps += WindowField(details, "parent") == WindowField(details, "event") ? "R" : "F";
        else
            maps += event == "MapNotify" ? "M" : "U";
    }
    return maps;
}
