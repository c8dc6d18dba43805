/*
 * Tests CBitmapButton's drawing and loading with the UP and DOWN bitmap resources, whose colours
 * are the constants below. Canvas is a white 40 x 30 DIB in a memory DC, so drawn pixels can be
 * read back with GetPixel. PictureDialog subclasses the template's IDC_PICTURE button during
 * initialisation. Drawing is checked in three ways: by WM_DRAWITEM sent to the dialog, by pressing
 * the real button, and by calling DrawItem directly. GDI object counts check that loading releases
 * the images it replaces.
 */
#include "platform/bitmap_button.h"
#include "platform/dialog.h"
#include "tests/platform/test_resources.h"
#include "tests/support/delayed_action.h"
#include "tests/support/object_counts.h"

#include <gtest/gtest.h>

namespace {
constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF upColor = RGB(255, 0, 0);   // up.bmp, 8 x 6
constexpr COLORREF downColor = RGB(0, 0, 255); // down.bmp, 8 x 6

// A 32-bit drawing surface filled with white.
class Canvas {
public:
    Canvas() : m_dc(CreateCompatibleDC(nullptr)) {
        BITMAPINFO info{};
        // A positive height makes the section bottom-up. 40 x 30 leaves room around an 8 x 6 image
        // drawn at the item's (2,3).
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), 40, 30, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        m_bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        // The DC's first bitmap is kept so it can be selected back before the section is deleted.
        m_previous = SelectObject(m_dc, m_bitmap);
        PatBlt(m_dc, 0, 0, 40, 30, WHITENESS);
    }
    ~Canvas() {
        SelectObject(m_dc, m_previous);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    HDC dc() const { return m_dc; }
    COLORREF At(int x, int y) const { return GetPixel(m_dc, x, y); }

private:
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_previous;
};

// The converter's arrangement: a button of the template taken over by a
// CBitmapButton member while the dialog initialises.
class PictureDialog : public CDialog {
public:
    PictureDialog() : CDialog(IDD_AMOUNT) {}
    CBitmapButton button;
    BOOL loaded = FALSE;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // The button is subclassed after CDialog::OnInitDialog, once the template's child windows
        // exist.
        button.SubclassDlgItem(IDC_PICTURE, this);
        // This is read after DoModal to show that both resources were found.
        loaded = button.LoadBitmaps("UP", "DOWN");
        return TRUE;
    }
};

TEST(BitmapButton, DrawsUpOrDownImageFromTheParentsDrawItem) {
    struct Case {
        UINT state;
        COLORREF expected;
    } cases[] = {{0, upColor},
                 {ODS_SELECTED, downColor},
                 {ODS_FOCUS, upColor},
                 {ODS_SELECTED | ODS_FOCUS, downColor}};
    PictureDialog dialog;
    DelayedAction draw(50, [&] {
        for (const Case& c : cases) {
            Canvas canvas;
            // The message goes to the parent, as the system sends it, and the button is expected
            // to draw in response.
            DRAWITEMSTRUCT item{ODT_BUTTON,     IDC_PICTURE,    0,
                                ODA_DRAWENTIRE, c.state,        dialog.button.m_hWnd,
                                canvas.dc(),    {2, 3, 30, 25}, 0};
            EXPECT_EQ(TRUE, dialog.SendMessageA(WM_DRAWITEM, IDC_PICTURE, LPARAM(&item)));
            EXPECT_EQ(c.expected, canvas.At(2, 3)) << "state " << c.state;
            // (9,8) is (2+8-1, 3+6-1), the last pixel of an 8 x 6 image placed at (2,3).
            EXPECT_EQ(c.expected, canvas.At(9, 8)) << "bottom-right of the image";
            // One past the right edge: the image keeps its own width rather than the item's 28.
            EXPECT_EQ(white, canvas.At(10, 3)) << "drawn at the bitmap's own width";
            EXPECT_EQ(white, canvas.At(2, 9)) << "drawn at the bitmap's own height";
            EXPECT_EQ(white, canvas.At(1, 3)) << "from the item's left";
        }
        dialog.EndDialog(IDOK);
    });
    dialog.DoModal();
    EXPECT_TRUE(dialog.loaded);
}

TEST(BitmapButton, PressingTheRealButtonShowsTheDownImage) {
    PictureDialog dialog;
    COLORREF released = 0, pressed = 0;
    DelayedAction press(
        50,
        [&] {
            HWND button = dialog.button.m_hWnd;
            // UpdateWindow runs first so that the button has painted its current state before the
            // top-left pixel is read.
            auto pixel = [&] {
                UpdateWindow(button);
                HDC dc = GetDC(button);
                COLORREF color = GetPixel(dc, 0, 0);
                ReleaseDC(button, dc);
                return color;
            };
            released = pixel();
            // TRUE highlights the button as if pressed, without sending a click.
            SendMessageA(button, BM_SETSTATE, TRUE, 0);
            pressed = pixel();
            dialog.EndDialog(IDOK);
        },
        [&] { return IsWindowVisible(dialog.m_hWnd) != FALSE; });
    dialog.DoModal();
    EXPECT_EQ(upColor, released);
    EXPECT_EQ(downColor, pressed);
}

TEST(BitmapButton, LoadsNamedBitmapsAndReleasesThem) {
    // The load runs once before counting, so objects kept after a first load are not counted
    // against the button below.
    CBitmapButton().LoadBitmaps("UP", "DOWN"); // Wine's first load creates objects it keeps
    const int before = CountGdiObjects();
    {
        CBitmapButton button;
        EXPECT_FALSE(button.LoadBitmaps("NO_SUCH_IMAGE", "DOWN"));
        EXPECT_TRUE(button.LoadBitmaps("UP", "DOWN"));
        EXPECT_TRUE(button.LoadBitmaps("UP", "DOWN")) << "loading again replaces the images";
        // After three loads only two objects remain: the failed load and the replaced pair leave
        // nothing.
        EXPECT_EQ(before + 2, CountGdiObjects());
    }
    // Destroying the button releases both images.
    EXPECT_EQ(before, CountGdiObjects());
}

TEST(BitmapButton, WithoutAnUpImageDrawsNothing) {
    CBitmapButton button;
    button.LoadBitmaps("NO_SUCH_IMAGE", "DOWN");
    Canvas canvas;
    DRAWITEMSTRUCT item{ODT_BUTTON,     1, 0, ODA_DRAWENTIRE, 0, nullptr, canvas.dc(),
                        {0, 0, 20, 20}, 0};
    button.DrawItem(&item);
    // The failed load left no up image, so the canvas stays white.
    EXPECT_EQ(white, canvas.At(0, 0));
}
} // namespace
