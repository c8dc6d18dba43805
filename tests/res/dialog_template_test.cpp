// The dialog templates word for word: the styles that decide how the
// converter behaves (tab stops, owner drawing, Enter in the amount field,
// no system menu) are easy to lose in the resource script.
#include "dialog_template.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Upper-case, because ClassName upper-cases string names and returns these constants for ordinals,
// so both spellings compare equal.
constexpr const char* kButton = "BUTTON";
constexpr const char* kEdit = "EDIT";
constexpr const char* kStatic = "STATIC";

// Every expected control style starts from these two bits.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

// Templates name the predefined classes by ordinal or by string; the
// dialog manager treats both alike.
std::string ClassName(const NameOrOrdinal& windowClass) {
    // Ordinal -1 means a string name. Each WCHAR is narrowed to a char, which keeps class names
    // that are plain ASCII intact, and the result is upper-cased in place. Ordinals 0x80, 0x81 and
    // 0x82 are the predefined button, edit and static classes; any other ordinal shows as "#n" so
    // a mismatch prints something readable.
    switch (windowClass.ordinal) {
    case -1: {
        std::string name(windowClass.name.begin(), windowClass.name.end());
        CharUpperA(name.data());
        return name;
    }
    case 0x80:
        return kButton;
    case 0x81:
        return kEdit;
    case 0x82:
        return kStatic;
    default:
        return "#" + std::to_string(windowClass.ordinal);
    }
}

// Styles are compared for exact equality, so any extra or missing bit in the template fails the
// test.
struct ExpectedItem {
    int id;
    const char* windowClass;
    DWORD style;
    DWORD exStyle;
};

// extended says whether the template should use the extended layout; of the three dialogs, only
// the converter's does.
struct ExpectedDialog {
    int id;
    bool extended;
    DWORD style;
    DWORD exStyle;
    SIZE units;
    const wchar_t* title;
    std::vector<ExpectedItem> items;
};

// Items appear in the order they are stored in each template, which is the order the
// ControlsHaveTheirIdsClassesAndStylesInOrder test checks index by index.
const std::vector<ExpectedDialog>& ExpectedDialogs() {
    static const std::vector<ExpectedDialog> dialogs = {
        {IDD_ABOUTBOX,
         false,
         WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
         0,
         {217, 71},
         L"Acerca de Monetrix",
         {
             {IDC_STATIC, kStatic, kChild | SS_ICON, 0},
             {IDC_STATIC, kStatic, kChild | SS_LEFT | SS_NOPREFIX | WS_GROUP, 0},
             {IDC_STATIC, kStatic, kChild | SS_LEFT | WS_GROUP, 0},
             {IDOK, kButton, kChild | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 0},
             {IDC_STATIC, kStatic, kChild | SS_LEFT | WS_GROUP, 0},
             {IDC_STATIC, kStatic, kChild | SS_LEFT | WS_GROUP, 0},
         }},
        {IDD_CONVERTER,
         true,
         WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT,
         WS_EX_APPWINDOW | WS_EX_RIGHT | WS_EX_CLIENTEDGE,
         {93, 81},
         L"Monetrix ",
         {
             {IDC_AMOUNT, kEdit, kChild | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_RIGHT,
              WS_EX_RIGHT},
             {IDC_LINK, kButton, kChild | BS_OWNERDRAW, 0},
             {IDC_TO_PESETAS, kButton, kChild | BS_OWNERDRAW, 0},
             {IDC_TO_EUROS, kButton, kChild | BS_OWNERDRAW, 0},
             {IDC_CLEAR, kButton, kChild | BS_OWNERDRAW, 0},
             {IDC_CLOSE, kButton, kChild | BS_OWNERDRAW, 0},
             {IDC_RATE, kButton, kChild | BS_OWNERDRAW, 0},
         }},
        {IDD_RATE,
         false,
         WS_POPUP | DS_MODALFRAME | DS_SETFONT,
         0,
         {102, 65},
         L"",
         {
             {IDOK, kButton, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 0},
             {IDCANCEL, kButton, kChild | BS_PUSHBUTTON | WS_TABSTOP, 0},
             {IDC_STATIC, kStatic, kChild | SS_LEFT | WS_GROUP, 0},
             {IDC_STATIC, kStatic, kChild | SS_LEFT | WS_GROUP, 0},
             {IDC_RATE_SHOWN, kEdit, kChild | WS_BORDER | WS_TABSTOP | ES_READONLY, 0},
             {IDC_RATE_NEW, kEdit, kChild | WS_BORDER | WS_TABSTOP, 0},
         }},
    };
    return dialogs;
}

TEST(DialogTemplates, HeadersHaveTheirStylesSizesTitlesAndFont) {
    for (const auto& expected : ExpectedDialogs()) {
        SCOPED_TRACE("dialog " + std::to_string(expected.id));
        // Loaded from the test executable itself, which carries the compiled resources.
        const DialogTemplate dialog = LoadDialogTemplate(GetModuleHandleA(nullptr), expected.id);
        EXPECT_EQ(dialog.extended, expected.extended);
        EXPECT_EQ(dialog.style, expected.style);
        EXPECT_EQ(dialog.exStyle, expected.exStyle);
        EXPECT_EQ(dialog.units.right, expected.units.cx);
        EXPECT_EQ(dialog.units.bottom, expected.units.cy);
        EXPECT_EQ(dialog.title, expected.title);
        // A menu or class field holding a single zero word reads as an empty name with ordinal -1,
        // meaning the dialog has no menu and uses the default dialog class.
        EXPECT_EQ(dialog.menu.ordinal, -1);
        EXPECT_EQ(dialog.menu.name, L"");
        EXPECT_EQ(dialog.windowClass.name, L"");
        EXPECT_EQ(dialog.pointSize, 8);
        EXPECT_EQ(dialog.typeface, L"MS Sans Serif");
    }
}

// Only an extended template stores weight, italic and charset, so only the converter's values are
// meaningful; a weight of 0 leaves the choice of weight to the font mapper.
TEST(DialogTemplates, ConverterFontIsRegularUprightDefaultCharset) {
    const DialogTemplate dialog = LoadDialogTemplate(GetModuleHandleA(nullptr), IDD_CONVERTER);
    EXPECT_EQ(dialog.weight, 0);
    EXPECT_EQ(dialog.italic, 0);
    EXPECT_EQ(dialog.charset, DEFAULT_CHARSET);
}

TEST(DialogTemplates, ControlsHaveTheirIdsClassesAndStylesInOrder) {
    for (const auto& expected : ExpectedDialogs()) {
        const DialogTemplate dialog = LoadDialogTemplate(GetModuleHandleA(nullptr), expected.id);
        ASSERT_EQ(dialog.items.size(), expected.items.size()) << "dialog " << expected.id;
        for (size_t i = 0; i < expected.items.size(); ++i) {
            SCOPED_TRACE("dialog " + std::to_string(expected.id) + ", control #" +
                         std::to_string(i));
            const DialogItem& item = dialog.items[i];
            const ExpectedItem& want = expected.items[i];
            EXPECT_EQ(item.id, want.id);
            EXPECT_EQ(ClassName(item.windowClass), want.windowClass);
            // The read style is printed in hex so the differing bits can be seen next to the
            // expected value.
            EXPECT_EQ(item.style, want.style) << std::hex << "0x" << item.style;
            EXPECT_EQ(item.exStyle, want.exStyle) << std::hex << "0x" << item.exStyle;
        }
    }
}

// The icon static's text field is an ordinal naming the icon resource that it shows, not a string.
TEST(DialogTemplates, AboutBoxIconControlShowsIcon128) {
    const DialogTemplate about = LoadDialogTemplate(GetModuleHandleA(nullptr), IDD_ABOUTBOX);
    ASSERT_FALSE(about.items.empty());
    EXPECT_EQ(about.items[0].text.ordinal, IDR_MAINFRAME);
}

} // namespace
