// The dialogs as the dialog manager builds them: which window each control
// becomes, where it lands, what it says, and how the keyboard moves
// between them.
#include "tests/res/live_dialog.h"

#include "portal.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Position and size relative to the parent's client area.
RECT PlacementOf(HWND hwnd) {
    // GetWindowRect gives screen coordinates; mapping both corners (the RECT's two POINTs) into
    // the parent's client area and then turning right and bottom into width and height gives the
    // same x, y, width, height layout that ToPixels returns.
    RECT r;
    GetWindowRect(hwnd, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// One child window the dialog manager should create, listed in the order Controls() walks the
// children, because the test matches entries to windows by index.
struct ExpectedControl {
    int id;
    const char* windowClass;
    const char* text; // ANSI, code page 1252; null for the icon, which
                      // has none and takes the icon's size
    RECT units;       // x, y, width, height
};

struct ExpectedLayout {
    int id;
    const char* caption;
    // Client width and height in dialog units; the caption bar and frame lie outside this area.
    SIZE units;
    std::vector<ExpectedControl> controls;
};

// Built once on first use and shared by both layout tests, so any change to a template's item
// order must be made here in the same order.
const std::vector<ExpectedLayout>& ExpectedLayouts() {
    static const std::vector<ExpectedLayout> layouts = {
        {IDD_ABOUTBOX,
         "Acerca de Monetrix",
         {217, 71},
         {
             {IDC_STATIC, "Static", nullptr, {11, 17, 21, 20}},
             {IDC_STATIC, "Static", "Monetrix Versi\xF3n 1.0 ", {40, 10, 119, 8}},
             {IDC_STATIC, "Static", "\xA9 1999 VELTRANO", {40, 20, 119, 8}},
             {IDOK, "Button", "Aceptar", {178, 7, 32, 14}},
             {IDC_STATIC, "Static", "Programado por VELTRANO", {40, 32, 133, 8}},
             {IDC_STATIC,
              "Static",
              "Gr\xE1"
              "ficos de VELTRANO",
              {40, 44, 133, 8}},
         }},
        {IDD_CONVERTER,
         "Monetrix ",
         {93, 81},
         {
             {IDC_AMOUNT, "Edit", "", {4, 6, 85, 12}},
             {IDC_LINK, "Button", MONETRIX_PORTAL_HOST, {4, 67, 85, 13}},
             {IDC_TO_PESETAS, "Button", "De Euros a Pesetas", {4, 22, 85, 13}},
             {IDC_TO_EUROS, "Button", "De Pesetas a Euros", {4, 36, 85, 13}},
             {IDC_CLEAR, "Button", "C", {4, 52, 19, 13}},
             {IDC_CLOSE, "Button", "Cerrar", {58, 52, 31, 13}},
             {IDC_RATE, "Button", "Valor", {26, 52, 30, 13}},
         }},
        {IDD_RATE,
         "",
         {102, 65},
         {
             {IDOK, "Button", "Cambiar", {53, 42, 39, 13}},
             {IDCANCEL, "Button", "Cerrar", {11, 42, 39, 13}},
             {IDC_STATIC, "Static", "Valor del Euro :", {11, 12, 50, 10}},
             {IDC_STATIC, "Static", "Cambiar Valor :", {11, 27, 49, 10}},
             {IDC_RATE_SHOWN, "Edit", "", {63, 11, 28, 12}},
             {IDC_RATE_NEW, "Edit", "", {63, 27, 28, 12}},
         }},
    };
    return layouts;
}

// With the 6 by 13 pixel base units checked in the font test, the about box's 217 units come to
// 217 × 6 / 4, about 325 pixels. The client rectangle is compared, not the window rectangle, so
// the border and caption do not count.
TEST(DialogLayout, DialogsHaveTheirCaptionAndClientSize) {
    for (const auto& expected : ExpectedLayouts()) {
        SCOPED_TRACE("dialog " + std::to_string(expected.id));
        LiveDialog dialog(expected.id);
        ASSERT_NE(dialog.hwnd(), nullptr);
        EXPECT_EQ(TextOf(dialog.hwnd()), expected.caption);
        RECT client;
        GetClientRect(dialog.hwnd(), &client);
        const RECT size = dialog.ToPixels({0, 0, expected.units.cx, expected.units.cy});
        EXPECT_EQ(client.right, size.right);
        EXPECT_EQ(client.bottom, size.bottom);
    }
}

TEST(DialogLayout, ControlsHaveTheirIdsClassesTextsAndPlaces) {
    for (const auto& expected : ExpectedLayouts()) {
        LiveDialog dialog(expected.id);
        const std::vector<HWND> controls = dialog.Controls();
        // Asserting the count first stops the loop from indexing past the shorter of the two
        // vectors.
        ASSERT_EQ(controls.size(), expected.controls.size()) << "dialog " << expected.id;
        for (size_t i = 0; i < controls.size(); ++i) {
            const ExpectedControl& want = expected.controls[i];
            SCOPED_TRACE("dialog " + std::to_string(expected.id) + ", control #" +
                         std::to_string(i));
            // Both ids are cut to WORD, so they match on their low 16 bits whatever sign the int
            // carries.
            EXPECT_EQ(static_cast<WORD>(GetDlgCtrlID(controls[i])), static_cast<WORD>(want.id));
            // Compared without regard to case, since the class name may not come back in the case
            // the table uses.
            EXPECT_STRCASEEQ(ClassOf(controls[i]).c_str(), want.windowClass);
            const RECT placed = PlacementOf(controls[i]);
            const RECT units = dialog.ToPixels(want.units);
            EXPECT_EQ(placed.left, units.left);
            EXPECT_EQ(placed.top, units.top);
            // Only the icon entry has null text, and for it both the text and the size checks are
            // skipped; its position is still checked.
            if (want.text) {
                EXPECT_EQ(TextOf(controls[i]), want.text);
                EXPECT_EQ(placed.right, units.right);
                EXPECT_EQ(placed.bottom, units.bottom);
            }
        }
    }
}

TEST(DialogLayout, AboutBoxShowsTheApplicationIcon) {
    LiveDialog about(IDD_ABOUTBOX);
    // Entry 0 of the about box is the icon static, so STM_GETICON returns nonzero only if that
    // control actually got an icon.
    const HWND iconControl = about.Controls().at(0);
    EXPECT_NE(SendMessageA(iconControl, STM_GETICON, 0, 0), 0);
}

// Tabbing from the amount field comes back to it: none of the picture
// buttons takes the focus from the keyboard.
TEST(DialogLayout, AmountFieldIsTheConvertersOnlyTabStop) {
    // Searching forward and backward from the amount field both return the field itself only when
    // no other control in the dialog has a tab stop.
    LiveDialog converter(IDD_CONVERTER);
    const HWND amount = GetDlgItem(converter.hwnd(), IDC_AMOUNT);
    EXPECT_EQ(GetNextDlgTabItem(converter.hwnd(), amount, FALSE), amount);
    EXPECT_EQ(GetNextDlgTabItem(converter.hwnd(), amount, TRUE), amount);
}

} // namespace
