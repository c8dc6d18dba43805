/*
 * Creates a uniquely named directory in the temporary folder and removes it recursively on
 * destruction. CurrentDirectoryScope switches the working directory and switches back when
 * destroyed. Declaring the scope after the directory destroys the scope first, which matters
 * because Windows refuses to remove a process's current directory.
 */
#include "tests/support/scratch_directory.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {
void RemoveTree(const std::string& path) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = found.cFileName;
            // Skipping these keeps the walk from recursing into the directory itself or its
            // parent.
            if (name == "." || name == "..")
                continue;
            const std::string child = path + "\\" + name;
            // Clears the read-only attribute first, since DeleteFileA and RemoveDirectoryA refuse
            // read-only entries.
            SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(child);
            else
                DeleteFileA(child.c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(path.c_str());
}
} // namespace

ScratchDirectory::ScratchDirectory() {
    char folder[MAX_PATH] = "";
    GetTempPathA(sizeof folder, folder);
    static unsigned serial = 0;
    do {
        // The name joins the process id and a serial shared by all instances. If serial 1 is taken
        // by an earlier run with the same id, the loop tries 2, and so on. Any other error ends
        // the loop.
        m_path = std::string(folder) + "monetrix-test-" + std::to_string(GetCurrentProcessId()) +
                 "-" + std::to_string(++serial);
        if (CreateDirectoryA(m_path.c_str(), nullptr))
            return;
    } while (GetLastError() == ERROR_ALREADY_EXISTS);
    // What goes into it then fails too, and says so.
    ADD_FAILURE() << "cannot create " << m_path << " (error " << GetLastError() << ")";
}

ScratchDirectory::~ScratchDirectory() {
    RemoveTree(m_path);
}

CurrentDirectoryScope::CurrentDirectoryScope(const std::string& directory) {
    char previous[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof previous, previous);
    m_previous = previous;
    if (!SetCurrentDirectoryA(directory.c_str()))
        ADD_FAILURE() << "cannot work in " << directory << " (error " << GetLastError() << ")";
}

CurrentDirectoryScope::~CurrentDirectoryScope() {
    SetCurrentDirectoryA(m_previous.c_str());
}
