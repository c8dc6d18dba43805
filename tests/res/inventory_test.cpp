// Which resources the executable carries, and in which language: Spanish
// (modern sort) throughout, the tray menu alone in the traditional sort.
#include <windows.h>

#include "resource.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Integer ids come back as "#n", for example "#155"; string names are copied as they are.
std::string NameOf(LPCSTR name) {
    return IS_INTRESOURCE(name) ? "#" + std::to_string(reinterpret_cast<UINT_PTR>(name))
                                : std::string(name);
}

// The set arrives through the LONG_PTR argument, and returning TRUE keeps the enumeration going.
BOOL CALLBACK CollectName(HMODULE, LPCSTR, LPSTR name, LONG_PTR names) {
    reinterpret_cast<std::set<std::string>*>(names)->insert(NameOf(name));
    return TRUE;
}

// Appends one entry for each language the resource exists in, so a resource stored twice gives two
// entries and fails the exact comparison.
BOOL CALLBACK CollectLanguage(HMODULE, LPCSTR, LPCSTR, WORD language, LONG_PTR languages) {
    reinterpret_cast<std::vector<WORD>*>(languages)->push_back(language);
    return TRUE;
}

// If the module has no resources of this type, the set stays empty, and the comparison against the
// expected names fails.
std::set<std::string> NamesOf(LPCSTR type) {
    std::set<std::string> names;
    EnumResourceNamesA(GetModuleHandleA(nullptr), type, CollectName,
                       reinterpret_cast<LONG_PTR>(&names));
    return names;
}

// Names as EnumResourceNames gives them back: "#n" for a numeric id.
LPCSTR ToResourceName(const std::string& name) {
    // Reverses NameOf: "#155" becomes MAKEINTRESOURCEA(155). A string name is passed as a pointer
    // into the caller's string, which must outlive the call.
    return name[0] == '#' ? MAKEINTRESOURCEA(std::stoi(name.substr(1))) : name.c_str();
}

struct ExpectedType {
    LPCSTR type;
    const char* label;
    std::set<std::string> names;
};

const std::vector<ExpectedType>& ExpectedTypes() {
    static const std::vector<ExpectedType> types = {
        {RT_BITMAP,
         "bitmap",
         {"#155", "C1", "C2", "CERRAR1", "CERRAR2", "EP1", "EP2", "LINK1", "LINK2", "PE1", "PE2",
          "VALOR1", "VALOR2"}},
        {RT_DIALOG, "dialog", {"#100", "#102", "#138"}},
        {RT_MENU, "menu", {"#134"}},
        {RT_GROUP_ICON, "icon group", {"#128"}},
        {RT_STRING, "string block", {"#7"}}, // ids 96 to 111, holding 101
        {RT_VERSION, "version", {"#1"}},
    };
    return types;
}

TEST(Inventory, EachKindHoldsExactlyItsResources) {
    for (const auto& expected : ExpectedTypes()) {
        SCOPED_TRACE(expected.label);
        EXPECT_EQ(NamesOf(expected.type), expected.names);
    }
}

TEST(Inventory, EveryResourceIsSpanishAndOnlyTheTrayMenuUsesTheTraditionalSort) {
    const WORD modern = MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH_MODERN);
    const WORD traditional = MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH);
    // A copy, so that the icon images can be added; their ids are not fixed, so they are taken
    // from enumeration instead of being listed.
    std::vector<ExpectedType> kinds = ExpectedTypes();
    kinds.push_back({RT_ICON, "icon image", NamesOf(RT_ICON)});
    for (const auto& kind : kinds) {
        for (const std::string& name : kind.names) {
            SCOPED_TRACE(std::string(kind.label) + " " + name);
            std::vector<WORD> languages;
            EnumResourceLanguagesA(GetModuleHandleA(nullptr), kind.type, ToResourceName(name),
                                   CollectLanguage, reinterpret_cast<LONG_PTR>(&languages));
            // The menu type is the one exception: the tray menu is its only resource and uses the
            // traditional sort.
            const WORD expected = kind.type == RT_MENU ? traditional : modern;
            // Exactly one language is expected, so a resource stored in both sorts fails as well.
            EXPECT_EQ(languages, std::vector<WORD>{expected});
        }
    }
}

} // namespace
