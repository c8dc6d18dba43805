/*
 * Builds and reads registry values as a type plus raw bytes, so tests can compare a whole value
 * with one EXPECT_EQ. TextValue and DwordValue make the expected side, ReadRegistryValue the
 * actual side, and gtest calls PrintTo to show either in a failure message.
 */
#include "tests/dist/windows/registry_value.h"

#include <cstring>

RegistryValue TextValue(const std::string& text) {
    return {REG_SZ, text};
}

// The DWORD is kept as its bytes in memory order, as the registry stores a REG_DWORD; on x86, 1
// becomes the bytes 01 00 00 00.
RegistryValue DwordValue(DWORD number) {
    return {REG_DWORD, std::string(reinterpret_cast<const char*>(&number), sizeof number)};
}

std::optional<RegistryValue> ReadRegistryValue(HKEY root, const std::string& key,
                                               const std::string& name) {
    HKEY opened;
    if (RegOpenKeyExA(root, key.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return std::nullopt;
    DWORD type = 0, size = 0;
    std::optional<RegistryValue> value;
    // The first query passes no buffer and only learns the size; the second fills a string of that
    // size and sets size to what it wrote.
    if (RegQueryValueExA(opened, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
        std::string bytes(size, '\0');
        if (RegQueryValueExA(opened, name.c_str(), nullptr, &type,
                             reinterpret_cast<BYTE*>(bytes.data()), &size) == ERROR_SUCCESS) {
            bytes.resize(size);
            if (type == REG_SZ)
                bytes.erase(bytes.find_last_not_of('\0') + 1); // the terminator
            value = RegistryValue{type, bytes};
        }
    }
    RegCloseKey(opened);
    return value;
}

void PrintTo(const RegistryValue& value, std::ostream* out) {
    switch (value.type) {
    case REG_SZ:
        *out << "REG_SZ \"" << value.bytes << "\"";
        return;
    case REG_DWORD:
        // A REG_DWORD of any other length falls through to the generic "type, bytes" line instead
        // of reading past its data.
        if (value.bytes.size() == sizeof(DWORD)) {
            DWORD number;
            std::memcpy(&number, value.bytes.data(), sizeof number);
            *out << "REG_DWORD " << number;
            return;
        }
        break;
    }
    *out << "type " << value.type << ", " << value.bytes.size() << " bytes";
}
