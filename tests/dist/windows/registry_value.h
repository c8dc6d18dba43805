#pragma once
// A registry value as it is stored: its type and its bytes, a text's
// without its terminator.

#include <windows.h>

#include <optional>
#include <ostream>
#include <string>

struct RegistryValue {
    DWORD type;
    std::string bytes;

    bool operator==(const RegistryValue& other) const {
        return type == other.type && bytes == other.bytes;
    }
};

RegistryValue TextValue(const std::string& text);
RegistryValue DwordValue(DWORD number);

// None when the key or the value is missing.
std::optional<RegistryValue> ReadRegistryValue(HKEY root, const std::string& key,
                                               const std::string& name);

// "REG_SZ \"text\"" or "REG_DWORD 42", for test messages.
void PrintTo(const RegistryValue& value, std::ostream* out);
