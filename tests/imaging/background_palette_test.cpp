// The palette messages of a background dialog: what they answer, how they
// select and realise, and when they repaint. Realising a palette maps
// entries only on a palette display (8 bits per pixel), and there only the
// first time a new palette is realised; the tests that need a mapping skip
// elsewhere, unless MONETRIX_REQUIRE_PALETTE=1 makes them fail.
#include "tests/imaging/test_dialog.h"

#include "res/resource.h"
#include "tests/imaging/palette_spy.h"
#include "tests/imaging/test_bitmaps.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace {

bool IsPaletteDisplay() {
    HDC screen = GetDC(nullptr);
    const bool palette = GetDeviceCaps(screen, RASTERCAPS) & RC_PALETTE;
    ReleaseDC(nullptr, screen);
    return palette;
}

// Set by the test command's 8-bit run, which must not pass by skipping.
bool PaletteDisplayRequired() {
    const char* required = std::getenv("MONETRIX_REQUIRE_PALETTE");
    return required && std::strcmp(required, "1") == 0;
}

#define SKIP_UNLESS_PALETTE_DISPLAY()                                                              \
    if (!IsPaletteDisplay()) {                                                                     \
        if (PaletteDisplayRequired())                                                              \
            FAIL() << "MONETRIX_REQUIRE_PALETTE=1, but the display has no palette";                \
        GTEST_SKIP() << "needs an 8-bit display (MONETRIX_XVFB_DEPTH=8)";                          \
    }

// Another top-level window, standing for another application's.
class OtherWindow {
public:
    OtherWindow()
        : m_hWnd(CreateWindowExA(0, "STATIC", "other", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 nullptr, nullptr)) {}
    ~OtherWindow() { DestroyWindow(m_hWnd); }
    HWND m_hWnd;
};

BOOL QueryNewPalette(TestDialog& dialog) {
    return BOOL(SendMessageA(dialog.m_hWnd, WM_QUERYNEWPALETTE, 0, 0));
}

void PaletteChangedBy(TestDialog& dialog, HWND changer) {
    SendMessageA(dialog.m_hWnd, WM_PALETTECHANGED, WPARAM(changer), 0);
}

void ExpectWholeClientInvalidatedWithErase(TestDialog& dialog) {
    RECT update, client;
    ASSERT_TRUE(dialog.HasUpdateRect(&update));
    GetClientRect(dialog.m_hWnd, &client);
    EXPECT_TRUE(EqualRect(&client, &update));
    EXPECT_EQ(1, dialog.PaintPending());
}

// Seen on any display: the mode of each selection and the realisation
// between them. The earlier palette goes back in the background, so that
// selecting it never makes it the foreground palette.
TEST(BackgroundPalette, RealisesTheImagesPaletteThenSelectsTheEarlierOneBackInTheBackground) {
    struct Case {
        const char* message;
        std::function<void(TestDialog&, HWND other)> send;
        const char* steps;
    };
    const Case cases[] = {
        {"WM_QUERYNEWPALETTE", [](TestDialog& dialog, HWND) { QueryNewPalette(dialog); },
         "palette:fg realise default-palette:bg"},
        {"WM_PALETTECHANGED by another window",
         [](TestDialog& dialog, HWND other) { PaletteChangedBy(dialog, other); },
         "palette:bg realise default-palette:bg"},
    };
    OtherWindow other;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TestDialog dialog;
        dialog.RunWhileOpen([&] {
            ASSERT_TRUE(dialog.SetBackground(IDB_BACKGROUND, CBackgroundDialog::BG_TILE));
            std::string steps;
            PaletteSpy spy([&](HDC dc, const std::string& step) {
                if (WindowFromDC(dc) == dialog.m_hWnd)
                    steps += (steps.empty() ? "" : " ") + step;
            });
            c.send(dialog, other.m_hWnd);
            EXPECT_EQ(c.steps, steps);
        });
    }
}

TEST(BackgroundPalette, WithoutAPaletteBothMessagesGetTheDefault) {
    OtherWindow other;
    TestDialog dialog;
    dialog.RunWhileOpen([&] {
        dialog.ShowValidated();
        EXPECT_FALSE(QueryNewPalette(dialog));
        PaletteChangedBy(dialog, other.m_hWnd);
        EXPECT_FALSE(dialog.HasUpdateRect());
    });
}

TEST(BackgroundPalette, ARealisationThatMapsNothingRepaintsNothing) {
    OtherWindow other;
    TestDialog dialog;
    dialog.RunWhileOpen([&] {
        ASSERT_TRUE(dialog.SetBackground(IDB_BACKGROUND, CBackgroundDialog::BG_TILE));
        QueryNewPalette(dialog); // the one realisation that may map entries
        dialog.ShowValidated();

        EXPECT_FALSE(QueryNewPalette(dialog));
        EXPECT_FALSE(dialog.HasUpdateRect());
        PaletteChangedBy(dialog, other.m_hWnd);
        EXPECT_FALSE(dialog.HasUpdateRect());
    });
}

TEST(BackgroundPalette, QueryNewPaletteRepaintsAllWhenTheRealisationMapsEntries) {
    SKIP_UNLESS_PALETTE_DISPLAY();
    TestDialog dialog;
    dialog.RunWhileOpen([&] {
        dialog.ShowValidated();
        // Loaded after showing, so that no paint has realised it yet.
        ASSERT_TRUE(dialog.SetBackground(IDB_BACKGROUND, CBackgroundDialog::BG_TILE));
        EXPECT_TRUE(QueryNewPalette(dialog));
        ExpectWholeClientInvalidatedWithErase(dialog);
    });
}

TEST(BackgroundPalette, AChangeByAnotherWindowRealisesInTheBackgroundAndRepaints) {
    SKIP_UNLESS_PALETTE_DISPLAY();
    OtherWindow other;
    TestDialog dialog;
    dialog.RunWhileOpen([&] {
        dialog.ShowValidated();
        ASSERT_TRUE(dialog.SetBackground(IDB_BACKGROUND, CBackgroundDialog::BG_TILE));
        PaletteChangedBy(dialog, other.m_hWnd);
        ExpectWholeClientInvalidatedWithErase(dialog);
    });
}

TEST(BackgroundPalette, AChangeByTheDialogOrItsChildrenIsLeftToTheDefault) {
    OtherWindow other;
    TestDialog dialog;
    dialog.RunWhileOpen([&] {
        dialog.ShowValidated();
        ASSERT_TRUE(dialog.SetBackground(IDB_BACKGROUND, CBackgroundDialog::BG_TILE));
        PaletteChangedBy(dialog, dialog.m_hWnd);
        PaletteChangedBy(dialog, GetDlgItem(dialog.m_hWnd, IDC_AMOUNT));
        EXPECT_FALSE(dialog.HasUpdateRect());

        // Neither realised the new palette: its first realisation is still to come.
        if (IsPaletteDisplay()) {
            PaletteChangedBy(dialog, other.m_hWnd);
            EXPECT_TRUE(dialog.HasUpdateRect());
        }
    });
}

TEST(BackgroundPalette, APaletteLeftByAFailedConversionIsStillRealised) {
    SKIP_UNLESS_PALETTE_DISPLAY();
    TestDialog dialog;
    dialog.RunWhileOpen([&] {
        dialog.ShowValidated();
        ASSERT_TRUE(dialog.SetBackground(IDB_BACKGROUND, CBackgroundDialog::BG_TILE));
        CBitmap tooTall;
        MakeDibSection(tooTall, 1, 65536, 1);
        CClientDC screen(nullptr);
        ASSERT_FALSE(dialog.m_image.CreateFromBitmap(&screen, &tooTall));
        ASSERT_EQ(nullptr, dialog.m_image.GetBits());
        EXPECT_TRUE(QueryNewPalette(dialog));
        EXPECT_TRUE(dialog.HasUpdateRect());
    });
}

} // namespace
