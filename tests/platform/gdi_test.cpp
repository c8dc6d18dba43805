/*
 * Checks the GDI wrapper layer by counting GDI objects before and after each step. An owning
 * CBrush or CBitmap deletes what it holds when it is destroyed, unless Detach has handed the
 * handle back. FromHandle wrappers for device contexts and palettes are temporaries that own
 * nothing, and each handle gets exactly one. Each test first reads a baseline from CountGdiObjects
 * and compares later counts to it, so a leak or an extra deletion shows as a difference of one.
 * The painting test uses a window whose OnPaint draws through CPaintDC, then checks both the
 * pixels and that the update region was emptied.
 */
#include "platform/app.h"
#include "platform/gdi.h"
#include "platform/wnd.h"
#include "tests/support/object_counts.h"

#include <gtest/gtest.h>

namespace {
TEST(GdiObjectCount, FollowsABrushCreatedAndDeleted) {
    const int before = CountGdiObjects();
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    EXPECT_EQ(before + 1, CountGdiObjects());
    DeleteObject(brush);
    EXPECT_EQ(before, CountGdiObjects());
}

TEST(GdiObject, OwnsWhatItHoldsUntilDetached) {
    const int before = CountGdiObjects();
    HGDIOBJ kept;
    {
        CBrush owned, detached;
        EXPECT_TRUE(owned.Attach(CreateSolidBrush(RGB(1, 2, 3))));
        // Attach refuses a second handle while one is already held; a stock brush never needs
        // deleting, so the refused handle costs nothing.
        EXPECT_FALSE(owned.Attach(GetStockObject(BLACK_BRUSH))) << "holds one already";
        EXPECT_TRUE(detached.Attach(CreateSolidBrush(RGB(4, 5, 6))));
        kept = detached.Detach();
        // Two brushes exist here: the one still owned by owned, and the detached one now held only
        // through kept.
        EXPECT_EQ(before + 2, CountGdiObjects());
    }
    // Leaving the scope destroys both wrappers, but only owned still holds a brush, so the count
    // drops by one and not two.
    EXPECT_EQ(before + 1, CountGdiObjects()) << "the owned brush went with its object";
    EXPECT_EQ(DWORD(OBJ_BRUSH), GetObjectType(kept));
    // kept was detached, so the test must delete it itself to get back to the baseline.
    DeleteObject(kept);

    CBitmap bitmap;
    EXPECT_FALSE(bitmap.DeleteObject()) << "nothing held";
}

TEST(GdiObject, BitmapLoadsANamedResourceAndDescribesIt) {
    CBitmap bitmap;
    // ASSERT stops the test if the resource cannot be loaded, since the checks after it would
    // otherwise read an empty description.
    ASSERT_TRUE(bitmap.LoadBitmapA("UP"));
    BITMAP description{};
    EXPECT_NE(0, bitmap.GetBitmap(&description));
    EXPECT_EQ(8, description.bmWidth);
    EXPECT_EQ(6, description.bmHeight);
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmapA("NO_SUCH_IMAGE"));
    // A failed load leaves the wrapper holding no handle at all.
    EXPECT_EQ(nullptr, missing.m_hObject);
}

TEST(DeviceContext, SelectPaletteHandsBackThePaletteItReplaced) {
    PALETTEENTRY entries[2] = {{255, 0, 0, 0}, {0, 0, 255, 0}};
    // LOGPALETTE already declares room for one entry, so adding one more PALETTEENTRY makes room
    // for the two copied in; alignas keeps the byte buffer valid to read through the cast.
    alignas(LOGPALETTE) BYTE storage[sizeof(LOGPALETTE) + sizeof(PALETTEENTRY)];
    auto logical = reinterpret_cast<LOGPALETTE*>(storage);
    // 0x300 is the version number GDI expects in every LOGPALETTE.
    logical->palVersion = 0x300;
    logical->palNumEntries = 2;
    memcpy(logical->palPalEntry, entries, sizeof entries);
    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(logical));

    // A null window gives a device context for the whole screen.
    CClientDC screen(nullptr);
    ASSERT_NE(nullptr, screen.m_hDC);
    CPalette* previous = screen.SelectPalette(&palette, FALSE);
    ASSERT_NE(nullptr, previous);
    // A fresh DC starts with the stock default palette, so SelectPalette hands back a temporary
    // wrapper around that stock handle.
    EXPECT_EQ(GetStockObject(DEFAULT_PALETTE), previous->m_hObject);
    screen.RealizePalette();
    // Selecting the old palette again returns our palette's wrapper and leaves the screen DC as it
    // was; TRUE selects it as a background palette.
    EXPECT_EQ(palette.m_hObject, screen.SelectPalette(previous, TRUE)->m_hObject);
    // Asking FromHandle again for the stock palette returns the very object SelectPalette handed
    // back.
    EXPECT_EQ(previous, CPalette::FromHandle(HPALETTE(GetStockObject(DEFAULT_PALETTE))))
        << "one temporary per handle";
}

TEST(DeviceContext, TemporaryWrappersReleaseNothing) {
    // Making and deleting one DC first absorbs any objects the system keeps after the first DC, so
    // they do not shift the baseline below.
    DeleteDC(CreateCompatibleDC(nullptr)); // Wine's first DC creates objects it keeps
    const int before = CountGdiObjects();
    HDC dc = CreateCompatibleDC(nullptr);
    CDC* wrapper = CDC::FromHandle(dc);
    EXPECT_EQ(dc, wrapper->GetSafeHdc());
    EXPECT_EQ(wrapper, CDC::FromHandle(dc));
    EXPECT_EQ(nullptr, CDC::FromHandle(nullptr));
    // The call through the wrapper acts on the real DC: it returns the previous mode, OPAQUE by
    // default, and GetBkMode on the raw handle sees the change.
    EXPECT_EQ(OPAQUE, wrapper->SetBkMode(TRANSPARENT));
    EXPECT_EQ(TRANSPARENT, GetBkMode(dc));
    DeleteDC(dc);
    // Deleting the raw DC brings the count back to the baseline, so the temporary wrapper created
    // no GDI object of its own.
    EXPECT_EQ(before, CountGdiObjects());
}
// Paints its client area black through a CPaintDC.
class PaintsBlack : public CWnd {
public:
    // Counts OnPaint calls so the test can check that exactly one paint happened.
    int paints = 0;

protected:
    void OnPaint() {
        ++paints;
        // CPaintDC begins painting when it is built and ends it when it leaves scope; the test
        // relies on that end to validate the window.
        CPaintDC dc(this);
        // BLACKNESS fills 20 by 20 pixels, which is the whole client area of the 20 by 20 popup
        // the test creates.
        PatBlt(dc.GetSafeHdc(), 0, 0, 20, 20, BLACKNESS);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintsBlack, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

TEST(DeviceContext, PaintContextPaintsAndValidates) {
    PaintsBlack window;
    ASSERT_TRUE(window.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20,
                                nullptr, nullptr));
    // The window is visible and has an invalid region, so UpdateWindow sends WM_PAINT straight
    // away and the count can be checked on the next line.
    UpdateWindow(window.m_hWnd);
    EXPECT_EQ(1, window.paints);
    EXPECT_FALSE(GetUpdateRect(window.m_hWnd, nullptr, FALSE)) << "EndPaint validated the window";
    CClientDC client(&window);
    // Point (5, 5) lies inside the square that was blackened.
    EXPECT_EQ(RGB(0, 0, 0), GetPixel(client.GetSafeHdc(), 5, 5));
}

} // namespace
