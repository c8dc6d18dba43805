#pragma once
// Registry keys for the tests, and putting back what they change.
// A key that cannot be made or set is a test failure.

#include <windows.h>

#include <string>

// Creates root\path as needed and sets its default value: the text with its
// terminator, or exactly the given bytes when withTerminator is false.
void SetDefaultValue(HKEY root, const std::string& path, const std::string& text,
                     bool withTerminator = true);
// Creates root\path as needed, without touching its values.
void CreateKey(HKEY root, const std::string& path);
// Removes root\path and everything under it, if present.
void DeleteKeyTree(HKEY root, const std::string& path);
bool RegistryKeyExists(HKEY root, const std::string& path);

// Copies root\path, or remembers that it is absent, and restores exactly that
// when destroyed.
class SavedKey {
public:
    SavedKey(HKEY root, std::string path);
    ~SavedKey();
    SavedKey(const SavedKey&) = delete;
    SavedKey& operator=(const SavedKey&) = delete;

private:
    HKEY m_root;
    std::string m_path;
    std::string m_copyPath; // under HKEY_CURRENT_USER; empty when the key was absent
};
