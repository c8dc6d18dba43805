/*
 * Logs X maps and unmaps by running xev on the root window in the background, into a log file per
 * object. The constructor starts xev, keeps its process id, and shows probe windows until a
 * MapNotify appears, so no later map is missed. The destructor kills xev and deletes the log. Of
 * finds an X window by title and returns its history as M and U letters.
 */
#include "tests/e2e/x_map_log.h"

#include "tests/e2e/x_display.h"
#include "tests/e2e/poll.h"
#include "tests/support/pump_messages.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {
constexpr DWORD kListeningTimeoutMs = 10000;

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Shows and destroys a window of our own: once its map is in the log, xev
// is listening.
void MapProbeWindow() {
    HWND probe = CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP, 1000, 700, 4, 4, nullptr,
                                 nullptr, nullptr, nullptr);
    ShowWindow(probe, SW_SHOWNOACTIVATE);
    PumpPendingMessages();
    DestroyWindow(probe);
}

// "window 0xc00001" in xev's second line of an event.
unsigned long EventWindow(const std::string& line) {
    const size_t at = line.rfind("window 0x");
    // Parsing from the "0x" that follows "window " lets stoul read base 16; a line without it
    // gives 0.
    return at == std::string::npos ? 0 : std::stoul(line.substr(at + 7), nullptr, 16);
}
} // namespace

XMapLog::XMapLog() {
    // Counts logs within the process, so that several logs get distinct files.
    static int logs = 0;
    m_unixPath = SessionScratchPath("maps-" + std::to_string(GetCurrentProcessId()) + "-" +
                                    std::to_string(++logs) + ".log");
    const std::string pid = RunOnXDisplay("xev -root -event substructure >" + m_unixPath +
                                          " 2>/dev/null </dev/null & echo $!");
    // Keeps only the first line, which is the process id echoed by the shell.
    m_xevProcessId = pid.substr(0, pid.find_first_of("\r\n"));

    const std::string log = WindowsPathOf(m_unixPath);
    const bool listening = PollUntil(
        [&] {
            MapProbeWindow();
            return ReadFile(log).find("MapNotify") != std::string::npos;
        },
        kListeningTimeoutMs);
    if (!listening)
        throw std::runtime_error("xev does not report the windows' maps");
}

XMapLog::~XMapLog() {
    RunOnXDisplay("kill " + m_xevProcessId + "; rm -f " + m_unixPath);
}

std::string XMapLog::Of(const std::string& titlePattern) const {
    const std::string ids = RunOnXDisplay("xdotool search --name '" + titlePattern + "'");
    if (ids.empty())
        return "";
    // stoul stops at the first newline, so only the first matching window counts.
    const unsigned long window = std::stoul(ids);

    std::istringstream log(ReadFile(WindowsPathOf(m_unixPath)));
    std::string maps;
    std::string line;
    while (std::getline(log, line)) {
        // rfind at 0 tests for a prefix. The event's window id is on the line after, which is read
        // only for map events.
        const bool mapped = line.rfind("MapNotify", 0) == 0;
        const bool unmapped = line.rfind("UnmapNotify", 0) == 0;
        std::string details;
        if ((mapped || unmapped) && std::getline(log, details) && EventWindow(details) == window)
            maps += mapped ? "M" : "U";
    }
    return maps;
}
