// The dialogs in the font they were laid out for: each template's "MS Sans
// Serif" must be that face with Windows' metrics, or every text that fits on
// Windows may wrap and lose its second line.
#include "tests/res/live_dialog.h"

#include "resource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kDialogs[] = {IDD_ABOUTBOX, IDD_CONVERTER, IDD_RATE};

// A screen context with the dialog's own font selected, released at scope exit.
class DialogFontContext {
public:
    explicit DialogFontContext(HWND dialog)
        : dialog_(dialog), dc_(GetDC(dialog)),
          previous_(SelectObject(dc_, HFONT(SendMessageA(dialog, WM_GETFONT, 0, 0)))) {}
    ~DialogFontContext() {
        SelectObject(dc_, previous_);
        ReleaseDC(dialog_, dc_);
    }
    DialogFontContext(const DialogFontContext&) = delete;
    DialogFontContext& operator=(const DialogFontContext&) = delete;

    std::string Face() const {
        char face[LF_FACESIZE] = "";
        GetTextFaceA(dc_, sizeof face, face);
        return face;
    }
    int DotsPerInch() const { return GetDeviceCaps(dc_, LOGPIXELSY); }
    // Width of the text on one line, '&' taken as the controls take it.
    int LineWidth(const std::string& text) const {
        RECT bounds{};
        DrawTextA(dc_, text.c_str(), -1, &bounds, DT_CALCRECT | DT_SINGLELINE);
        return bounds.right;
    }

private:
    HWND dialog_;
    HDC dc_;
    HGDIOBJ previous_;
};

bool ShowsText(HWND control) {
    const std::string windowClass = ClassOf(control);
    if (lstrcmpiA(windowClass.c_str(), "Button") == 0)
        return true;
    return lstrcmpiA(windowClass.c_str(), "Static") == 0 &&
           (GetWindowLongA(control, GWL_STYLE) & SS_TYPEMASK) != SS_ICON;
}

TEST(DialogFont, EachTemplateGetsMsSansSerifWithWindowsBaseUnits) {
    for (int id : kDialogs) {
        SCOPED_TRACE("dialog " + std::to_string(id));
        LiveDialog dialog(id);
        ASSERT_TRUE(dialog.hwnd());
        DialogFontContext font(dialog.hwnd());
        EXPECT_EQ("MS Sans Serif", font.Face());
        EXPECT_EQ(96, font.DotsPerInch());
        const RECT baseUnits = dialog.ToPixels({0, 0, 4, 8});
        EXPECT_EQ(6, baseUnits.right);
        EXPECT_EQ(13, baseUnits.bottom);
    }
}

TEST(DialogFont, EveryCaptionFitsItsControlOnOneLine) {
    for (int id : kDialogs) {
        LiveDialog dialog(id);
        ASSERT_TRUE(dialog.hwnd());
        DialogFontContext font(dialog.hwnd());
        for (HWND control : dialog.Controls()) {
            const std::string text = TextOf(control);
            if (!ShowsText(control) || text.empty())
                continue;
            RECT client{};
            GetClientRect(control, &client);
            EXPECT_LE(font.LineWidth(text), client.right) << "\"" << text << "\" in dialog " << id;
        }
    }
}

} // namespace
