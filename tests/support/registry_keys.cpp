/*
 * Test helpers that create, fill and delete registry keys, reporting failures as gtest failures.
 * SavedKey copies a key into a numbered subkey under HKEY_CURRENT_USER when it is built. When it
 * is destroyed, it deletes whatever the test left at the original path and copies that snapshot
 * back, so the key ends as it was, absence included.
 */
#include "tests/support/registry_keys.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

namespace {

// Ends in a backslash so that a counter appended to it names a subkey.
constexpr char kCopiesPath[] = "Software\\MonetrixTests\\SavedKeys\\";

// Null, with a test failure, when the key cannot be made.
HKEY OpenOrCreate(HKEY root, const std::string& path) {
    HKEY key;
    if (RegCreateKeyExA(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr) == ERROR_SUCCESS)
        return key;
    ADD_FAILURE() << "cannot create key " << path;
    return nullptr;
}

} // namespace

bool RegistryKeyExists(HKEY root, const std::string& path) {
    HKEY key;
    if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

void SetDefaultValue(HKEY root, const std::string& path, const std::string& text,
                     bool withTerminator) {
    HKEY key = OpenOrCreate(root, path);
    if (!key)
        return;
    // REG_SZ data is sized in bytes: "abc" gives 4 with the terminator and 3 without.
    const DWORD size = DWORD(text.size() + (withTerminator ? 1 : 0));
    const LONG set =
        RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), size);
    RegCloseKey(key);
    EXPECT_EQ(ERROR_SUCCESS, set) << "cannot set the default value of " << path;
}

void CreateKey(HKEY root, const std::string& path) {
    if (HKEY key = OpenOrCreate(root, path))
        RegCloseKey(key);
}

void DeleteKeyTree(HKEY root, const std::string& path) {
    SHDeleteKeyA(root, path.c_str());
}

SavedKey::SavedKey(HKEY root, std::string path) : m_root(root), m_path(std::move(path)) {
    if (!RegistryKeyExists(m_root, m_path))
        return;
    // Counts per process, so two SavedKeys alive at once copy into different subkeys.
    static int copies = 0;
    m_copyPath = kCopiesPath + std::to_string(++copies);
    HKEY copy = OpenOrCreate(HKEY_CURRENT_USER, m_copyPath);
    if (!copy) {
        m_copyPath.clear(); // nothing to restore from
        return;
    }
    SHCopyKeyA(m_root, m_path.c_str(), copy, 0);
    RegCloseKey(copy);
}

SavedKey::~SavedKey() {
    // Runs even when the key was absent at construction, so a key the test created is removed
    // again.
    DeleteKeyTree(m_root, m_path);
    if (m_copyPath.empty())
        return;
    HKEY restored;
    if (RegCreateKeyExA(m_root, m_path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &restored,
                        nullptr) == ERROR_SUCCESS) {
        SHCopyKeyA(HKEY_CURRENT_USER, m_copyPath.c_str(), restored, 0);
        RegCloseKey(restored);
    }
    DeleteKeyTree(HKEY_CURRENT_USER, m_copyPath);
}
