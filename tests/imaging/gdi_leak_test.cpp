// Loading, painting and the dialog's handlers release every GDI object they
// make: the process's count is the same before and after many rounds.
#include "imaging/dib_image.h"

#include "res/resource.h"
#include "tests/imaging/canvas.h"
#include "tests/imaging/test_dialog.h"
#include "tests/support/object_counts.h"

#include <gtest/gtest.h>

namespace {

const LPCSTR background = MAKEINTRESOURCEA(IDB_BACKGROUND);

// The counter has to see the kinds of object the image makes, or an equal
// count would prove nothing.
TEST(GdiObjects, TheCounterSeesALeakedBitmapOrPalette) {
    // Version 0x300 with one entry: the smallest palette CreatePalette takes.
    LOGPALETTE onePalette{0x300, 1, {{1, 2, 3, 0}}};
    struct Case {
        const char* what;
        // Captureless lambdas convert to this function pointer, so each case carries its own
        // maker.
        HGDIOBJ (*make)(const LOGPALETTE&);
    };
    const Case cases[] = {
        {"bitmap",
         [](const LOGPALETTE&) {
             return HGDIOBJ(LoadImageA(GetModuleHandleA(nullptr), background, IMAGE_BITMAP, 0, 0,
                                       LR_CREATEDIBSECTION));
         }},
        {"palette", [](const LOGPALETTE& p) { return HGDIOBJ(CreatePalette(&p)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The count rises by one for the object made and falls back once it is deleted, which
        // shows the counter sees both kinds.
        const int before = CountGdiObjects();
        HGDIOBJ leaked = c.make(onePalette);
        ASSERT_NE(nullptr, leaked);
        EXPECT_EQ(before + 1, CountGdiObjects());
        DeleteObject(leaked);
        EXPECT_EQ(before, CountGdiObjects());
    }
}

TEST(GdiObjects, NoneLeakFromAHundredLoadsAndAThousandPaints) {
    Canvas canvas(300, 140, 0);
    {
        // The warm-up runs in its own scope so that whatever the first load and paint set up is in
        // the baseline, and the warm-up image is destroyed before the count.
        CDibImage warmUp; // the first load and paint may set up what GDI keeps
        ASSERT_TRUE(warmUp.LoadFromResource(background));
        warmUp.PaintAt(canvas.dc(), 0, 0);
    }
    const int before = CountGdiObjects();
    {
        CDibImage image;
        for (int i = 0; i < 100; ++i)
            ASSERT_TRUE(image.LoadFromResource(background));
        // One hundred loads leave one extra object, so each load releases the palette of the load
        // before it.
        EXPECT_EQ(before + 1, CountGdiObjects()) << "the image holds its palette only";
        // 500 rounds of two paints make the thousand, with PaintAt's x moving across the canvas.
        for (int i = 0; i < 500; ++i) {
            image.PaintAt(canvas.dc(), i % 300, 0);
            image.PaintStretched(canvas.dc(), 0, 0, 300, 140);
        }
        EXPECT_EQ(before + 1, CountGdiObjects());
    }
    // Destroying the image releases its palette, bringing the count back to the baseline.
    EXPECT_EQ(before, CountGdiObjects());
}

TEST(GdiObjects, NoneLeakFromTheDialogsHandlers) {
    HWND other = CreateWindowExA(0, "STATIC", "other", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 nullptr, nullptr);
    Canvas canvas(300, 140, 0);
    // Each round sends the erase, static-colour and both palette messages, with the erase drawn
    // into the canvas's memory DC.
    auto exercise = [&](TestDialog& dialog, int rounds) {
        dialog.SetBackground(IDB_BACKGROUND, CBackgroundDialog::BG_TILE);
        dialog.SetClientSize(300, 140);
        const HWND window = dialog.m_hWnd;
        for (int i = 0; i < rounds; ++i) {
            SendMessageA(window, WM_ERASEBKGND, WPARAM(canvas.dc()->m_hDC), 0);
            // lParam is the control's handle, as WM_CTLCOLORSTATIC carries it.
            SendMessageA(window, WM_CTLCOLORSTATIC, WPARAM(canvas.dc()->m_hDC),
                         LPARAM(GetDlgItem(window, IDC_AMOUNT)));
            SendMessageA(window, WM_QUERYNEWPALETTE, 0, 0);
            SendMessageA(window, WM_PALETTECHANGED, WPARAM(other), 0);
        }
    };
    {
        TestDialog warmUp;
        warmUp.RunWhileOpen([&] { exercise(warmUp, 1); });
    }
    const int before = CountGdiObjects();
    {
        TestDialog dialog;
        dialog.RunWhileOpen([&] {
            exercise(dialog, 1);
            // This is taken after one round with the dialog open, so objects the open dialog holds
            // are in the count, and only growth over the thousand rounds would differ.
            const int open = CountGdiObjects();
            exercise(dialog, 1000);
            EXPECT_EQ(open, CountGdiObjects());
        });
    }
    // Closing the dialog must release everything it held, back to the count taken before it was
    // made.
    EXPECT_EQ(before, CountGdiObjects());
    DestroyWindow(other);
}

} // namespace
