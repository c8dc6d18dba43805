#pragma once
// Every map and unmap of a top-level X window while the object lives, as
// xev reports them on the root window: how a person would see windows
// appear and go, however briefly.

#include <windows.h>

#include <string>

class XMapLog {
public:
    // Returns once xev is listening; a test failure when it does not.
    XMapLog();
    ~XMapLog();
    XMapLog(const XMapLog&) = delete;
    XMapLog& operator=(const XMapLog&) = delete;

    // The maps ("M") and unmaps ("U") of the visible-or-not X window whose
    // title matches the pattern, in order; "" when there is no such window.
    // Under a window manager also its moves into a frame ("F") and back to
    // the root window ("R"), where the manager maps and unmaps the frame.
    std::string Of(const std::string& titlePattern) const;

private:
    std::string m_unixPath;
    std::string m_xevProcessId;
};
