// Reads a dialog template resource as the dialog manager sees it, plain or
// extended, so that tests can check the exact words that were compiled.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// A string or an ordinal, as templates store class names, texts and menus.
struct NameOrOrdinal {
    std::wstring name;
    int ordinal = -1; // -1 when the field holds a string
};

struct DialogItem {
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT units{}; // left, top, width, height in dialog units
    int id = 0;
    NameOrOrdinal windowClass;
    NameOrOrdinal text;
};

struct DialogTemplate {
    bool extended = false;
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT units{}; // left, top, width, height in dialog units
    NameOrOrdinal menu;
    NameOrOrdinal windowClass;
    std::wstring title;
    WORD pointSize = 0;
    WORD weight = 0;
    BYTE italic = 0;
    BYTE charset = 0;
    std::wstring typeface;
    std::vector<DialogItem> items;
};

// Throws std::runtime_error when the module has no such dialog.
DialogTemplate LoadDialogTemplate(HMODULE module, int id);
