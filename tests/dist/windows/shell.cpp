/*
 * Reads shortcut files through the shell's link object and opens files through ShellExecuteEx.
 * Each call sets up COM for its own duration with a ComScope, so callers need no COM setup of
 * their own.
 */
#include "tests/dist/windows/shell.h"

#include "tests/support/null_device.h"

#include <windows.h>

#include <gtest/gtest.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

namespace {
// COM for the calling thread while alive.
class ComScope {
public:
    ComScope() : m_ok(SUCCEEDED(CoInitialize(nullptr))) {}
    ~ComScope() {
        // S_FALSE from a thread already in COM also counts as success and needs its own
        // CoUninitialize; a failed call must not be balanced.
        if (m_ok)
            CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    bool m_ok;
};
} // namespace

std::optional<Shortcut> ReadShortcut(const std::string& path) {
    ComScope com;
    IShellLinkA* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void**>(&link))))
        return std::nullopt;
    std::optional<Shortcut> read;
    IPersistFile* file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        wchar_t widePath[MAX_PATH] = L"";
        // The path is converted with the ANSI code page, so a folder with accented letters names
        // the same file here as in the A functions.
        MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, widePath, MAX_PATH);
        if (SUCCEEDED(file->Load(widePath, STGM_READ))) {
            // Buffers start empty and the index at -1, so a getter that fails leaves those values
            // in the result.
            char target[MAX_PATH] = "", directory[MAX_PATH] = "", icon[MAX_PATH] = "";
            int iconIndex = -1;
            // SLGP_RAWPATH returns the target as stored, with no environment variables expanded,
            // so the test compares exactly what the setup wrote.
            link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH);
            link->GetWorkingDirectory(directory, MAX_PATH);
            link->GetIconLocation(icon, MAX_PATH, &iconIndex);
            read = Shortcut{target, directory, icon, iconIndex};
        }
        file->Release();
    }
    link->Release();
    return read;
}

bool OpenAsTheShellDoes(const std::string& path) {
    ComScope com;
    NullStandardHandles noHandles;
    SHELLEXECUTEINFOA open{};
    open.cbSize = sizeof open;
    // With no error dialog, a failure cannot block the test on a message box; it is reported
    // through ADD_FAILURE instead.
    open.fMask = SEE_MASK_FLAG_NO_UI;
    open.lpVerb = "open";
    open.lpFile = path.c_str();
    open.nShow = SW_SHOWNORMAL;
    if (ShellExecuteExA(&open))
        return true;
    ADD_FAILURE() << "the shell cannot open " << path << " (error " << GetLastError() << ")";
    return false;
}
