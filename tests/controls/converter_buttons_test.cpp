// The six picture buttons on a real converter dialog (template 102): each
// control gets its own button object, which draws its up image at rest and
// its down image while pressed.
#include "controls/converter_buttons.h"

#include "platform/dialog.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// A 32-bit top-down drawing surface, first filled with a colour that no
// button image uses, so that a missing drawing shows.
class Canvas {
public:
    Canvas(int width, int height) : m_width(width), m_height(height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        m_dc = CreateCompatibleDC(nullptr);
        m_bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_bits),
                                    nullptr, 0);
        m_previous = SelectObject(m_dc, m_bitmap);
        std::fill(m_bits, m_bits + width * height, kUnpainted);
    }
    ~Canvas() {
        SelectObject(m_dc, m_previous);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC Dc() const { return m_dc; }
    // The pixels of the top-left width x height corner, row by row.
    std::vector<DWORD> Corner(int width, int height) const {
        GdiFlush();
        std::vector<DWORD> pixels;
        for (int y = 0; y < height; ++y)
            pixels.insert(pixels.end(), m_bits + y * m_width, m_bits + y * m_width + width);
        return pixels;
    }

private:
    static constexpr DWORD kUnpainted = 0x00FF00FF;
    int m_width, m_height;
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_previous;
    DWORD* m_bits = nullptr;
};

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP description{};
    GetObjectA(bitmap, sizeof description, &description);
    return {description.bmWidth, description.bmHeight};
}

// The named bitmap as it looks copied to the screen, over area.
std::vector<DWORD> DrawBitmap(LPCSTR name, SIZE area) {
    HBITMAP bitmap = LoadBitmapA(GetModuleHandleA(nullptr), name);
    Canvas canvas(area.cx, area.cy);
    HDC source = CreateCompatibleDC(canvas.Dc());
    HGDIOBJ previous = SelectObject(source, bitmap);
    BitBlt(canvas.Dc(), 0, 0, area.cx, area.cy, source, 0, 0, SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
    DeleteObject(bitmap);
    return canvas.Corner(area.cx, area.cy);
}

// What the button draws of itself in its current state, over area: asked to
// print itself, it sends its owner-draw request through the dialog.
std::vector<DWORD> DrawButton(HWND button, SIZE area) {
    Canvas canvas(area.cx, area.cy);
    SendMessageA(button, WM_PRINTCLIENT, WPARAM(canvas.Dc()), PRF_CLIENT);
    return canvas.Corner(area.cx, area.cy);
}

// The part of the image that the button's client area shows.
SIZE VisibleArea(HWND button, LPCSTR image) {
    HBITMAP bitmap = LoadBitmapA(GetModuleHandleA(nullptr), image);
    const SIZE size = BitmapSize(bitmap);
    DeleteObject(bitmap);
    RECT client;
    GetClientRect(button, &client);
    return {std::min(size.cx, client.right), std::min(size.cy, client.bottom)};
}

// Template 102 with the six buttons as the converter holds them, in the same
// order; runs check once they are set up, then ends.
class ButtonDialog : public CDialog {
public:
    explicit ButtonDialog(std::function<void(ButtonDialog&)> check)
        : CDialog(IDD_CONVERTER), m_check(std::move(check)) {}

    CBitmapButton toPesetas, toEuros, clear, rate, close, link;

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        AttachConverterButtons(*this, toPesetas, toEuros, clear, rate, close, link);
        m_check(*this);
        EndDialog(IDOK);
        return TRUE;
    }

private:
    std::function<void(ButtonDialog&)> m_check;
};

struct ExpectedButton {
    UINT controlId;
    CBitmapButton ButtonDialog::*member;
    LPCSTR up;
    LPCSTR down;
};

const ExpectedButton kExpectedButtons[] = {
    {IDC_TO_PESETAS, &ButtonDialog::toPesetas, "EP1", "EP2"},
    {IDC_TO_EUROS, &ButtonDialog::toEuros, "PE1", "PE2"},
    {IDC_CLEAR, &ButtonDialog::clear, "C1", "C2"},
    {IDC_RATE, &ButtonDialog::rate, "VALOR1", "VALOR2"},
    {IDC_CLOSE, &ButtonDialog::close, "CERRAR1", "CERRAR2"},
    {IDC_LINK, &ButtonDialog::link, "LINK1", "LINK2"},
};

TEST(ConverterButtons, EachControlGetsItsOwnButtonObject) {
    int checked = 0;
    ButtonDialog dialog([&](ButtonDialog& shown) {
        for (const ExpectedButton& expected : kExpectedButtons) {
            SCOPED_TRACE(expected.up);
            EXPECT_EQ(CWnd::FromHandle(GetDlgItem(shown.m_hWnd, int(expected.controlId))),
                      &(shown.*expected.member));
            ++checked;
        }
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(checked, 6);
}

TEST(ConverterButtons, DrawTheUpImageAtRestAndTheDownImageWhilePressed) {
    int checked = 0;
    ButtonDialog dialog([&](ButtonDialog& shown) {
        for (const ExpectedButton& expected : kExpectedButtons) {
            SCOPED_TRACE(expected.up);
            HWND button = GetDlgItem(shown.m_hWnd, int(expected.controlId));
            const SIZE area = VisibleArea(button, expected.up);
            const std::vector<DWORD> up = DrawBitmap(expected.up, area);
            const std::vector<DWORD> down = DrawBitmap(expected.down, area);
            ASSERT_NE(up, down);

            EXPECT_EQ(DrawButton(button, area), up);
            SendMessageA(button, BM_SETSTATE, TRUE, 0);
            EXPECT_EQ(DrawButton(button, area), down);
            SendMessageA(button, BM_SETSTATE, FALSE, 0);
            EXPECT_EQ(DrawButton(button, area), up);
            ++checked;
        }
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(checked, 6);
}

} // namespace
