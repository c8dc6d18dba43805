// Erasing a background dialog: where the image goes in each mode, in what
// order, over which part of the plain erase, and the pixels that result.
#include "tests/imaging/canvas.h"
#include "tests/imaging/paint_recording.h"
#include "tests/imaging/test_dialog.h"

#include "res/resource.h"

#include <gtest/gtest.h>

namespace {

// Fill colour of the pixel test's canvas: since that test expects no pixel to differ from the
// bitmap, none of this colour may survive the erase.
constexpr DWORD untouched = 0x123456;

// Sends WM_ERASEBKGND with the recording's context; the handler's result.
LRESULT EraseInto(TestDialog& dialog, PaintRecording& recording) {
    // The HDC goes in wParam, where WM_ERASEBKGND carries it. The recording is stopped only after
    // the send returns, so it holds every step the handler took and nothing later.
    LRESULT erased = SendMessageA(dialog.m_hWnd, WM_ERASEBKGND, WPARAM(recording.hdc()), 0);
    recording.Stop();
    return erased;
}

// Each case fixes the mode and the client size, erases once, and then compares the image
// placements and the steps recorded before the first palette step.
TEST(BackgroundErase, PlacesTheImageByModeAndClientSize) {
    struct Case {
        const char* what;
        int mode;
        int clientWidth, clientHeight;
        const char* steps; // ahead of the first image
        // Each placement is x, y, width and height, in drawing order; the paint tests show PaintAt
        // recording the image's own size and PaintStretched the rectangle it was given.
        std::vector<Placement> images;
    };
    // The background resource's size, which the image tests check. A 300 by 140 client tiles at x
    // 0, 140 and 280 and at y 0 and 132, so six tiles, with the last column and row clipped.
    const int W = 140, H = 132;
    // Centred origins are half the size difference: (100-140)/2 = -20 and (100-132)/2 = -16.
    // (139-140)/2 and (133-132)/2 both truncate to 0. (300-140)/2 = 80 and (140-132)/2 = 4. Mode 7
    // at 141 wide needs a second tile for the one extra column.
    const Case cases[] = {
        {"one tile", CBackgroundDialog::BG_TILE, 140, 132, "", {{0, 0, W, H}}},
        {"tiles row by row",
         CBackgroundDialog::BG_TILE,
         300,
         140,
         "",
         {{0, 0, W, H},
          {140, 0, W, H},
          {280, 0, W, H},
          {0, 132, W, H},
          {140, 132, W, H},
          {280, 132, W, H}}},
        {"any other mode tiles", 7, 141, 132, "", {{0, 0, W, H}, {140, 0, W, H}}},
        {"no client area (minimised)", CBackgroundDialog::BG_TILE, 0, 0, "", {}},
        {"centred, clipped on both sides",
         CBackgroundDialog::BG_CENTER,
         100,
         100,
         "fill ",
         {{-20, -16, W, H}}},
        {"centred, one pixel short",
         CBackgroundDialog::BG_CENTER,
         139,
         133,
         "fill ",
         {{0, 0, W, H}}},
        {"centred in a larger area",
         CBackgroundDialog::BG_CENTER,
         300,
         140,
         "fill ",
         {{80, 4, W, H}}},
        {"stretched once", CBackgroundDialog::BG_STRETCH, 300, 140, "", {{0, 0, 300, 140}}},
    };
    // A fresh dialog per case, so no image, mode or size carries over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDialog dialog;
        dialog.RunWhileOpen([&] {
            // An ASSERT inside the lambda returns from the lambda only, ending that case's checks.
            ASSERT_TRUE(dialog.SetBackground(IDB_BACKGROUND, c.mode));
            dialog.SetClientSize(c.clientWidth, c.clientHeight);
            RECT client;
            GetClientRect(dialog.m_hWnd, &client);
            // The expected placements depend on the exact client area, so SetClientSize must have
            // produced it.
            ASSERT_EQ(c.clientWidth, client.right);
            ASSERT_EQ(c.clientHeight, client.bottom);

            PaintRecording recording;
            EXPECT_TRUE(EraseInto(dialog, recording));
            EXPECT_EQ(c.images, recording.Images());
            const std::string& steps = recording.Steps();
            // find gives npos when no palette step was recorded, and substr(0, npos) then keeps
            // the whole string; in the centred cases the compared part is "fill " with its
            // trailing space.
            EXPECT_EQ(c.steps, steps.substr(0, steps.find("palette")));
        });
    }
}

// There are two ways to have no image: SetBackground never called, and SetBackground given a
// resource id that does not load.
TEST(BackgroundErase, WithoutAnImageErasesAsAPlainDialog) {
    TestDialog neverSet;
    neverSet.RunWhileOpen([&] {
        PaintRecording recording;
        EXPECT_TRUE(EraseInto(neverSet, recording));
        EXPECT_EQ("fill", recording.Steps());
    });

    TestDialog failed;
    failed.RunWhileOpen([&] {
        // The mode is stored even though the load fails, so the fill-only erase shows that the
        // mode alone paints nothing.
        EXPECT_FALSE(failed.SetBackground(999, CBackgroundDialog::BG_STRETCH));
        EXPECT_EQ(CBackgroundDialog::BG_STRETCH, failed.m_nBackgroundMode);
        PaintRecording recording;
        EXPECT_TRUE(EraseInto(failed, recording));
        EXPECT_EQ("fill", recording.Steps());
    });
}

// Zero and negative sizes are written into the loaded header. The erase still returns TRUE but
// records no step at all, not even the fill.
TEST(BackgroundErase, TilingAnImageWithoutWidthOrHeightPaintsNothing) {
    struct Case {
        LONG width, height;
    };
    const Case cases[] = {{0, 132}, {140, 0}, {-140, 132}, {140, -132}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        TestDialog dialog;
        dialog.RunWhileOpen([&] {
            ASSERT_TRUE(dialog.SetBackground(IDB_BACKGROUND, CBackgroundDialog::BG_TILE));
            // The header is changed in place through GetInfo, so the bits stay loaded and only the
            // size is unusable.
            dialog.m_image.GetInfo()->bmiHeader.biWidth = c.width;
            dialog.m_image.GetInfo()->bmiHeader.biHeight = c.height;
            PaintRecording recording;
            EXPECT_TRUE(EraseInto(dialog, recording));
            EXPECT_EQ("", recording.Steps());
        });
    }
}

TEST(BackgroundErase, TilesAndStretchesTheBitmapsOwnPixels) {
    const Picture bitmap = ResourcePicture(MAKEINTRESOURCEA(IDB_BACKGROUND));
    struct Case {
        int mode;
        int width, height;
        DWORD (*expected)(const Picture&, int x, int y);
    };
    // Stretching 140 by 132 to 280 by 264 doubles both sides, so each source pixel covers a 2 by 2
    // block; canvas pixel (279, 263) reads bitmap pixel (139, 131).
    const Case cases[] = {
        {CBackgroundDialog::BG_TILE, 300, 140,
         [](const Picture& b, int x, int y) { return b.At(x % 140, y % 132); }},
        {CBackgroundDialog::BG_STRETCH, 280, 264,
         [](const Picture& b, int x, int y) { return b.At(x / 2, y / 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        TestDialog dialog;
        dialog.RunWhileOpen([&] {
            ASSERT_TRUE(dialog.SetBackground(IDB_BACKGROUND, c.mode));
            dialog.SetClientSize(c.width, c.height);
            Canvas canvas(c.width, c.height, untouched);
            SendMessageA(dialog.m_hWnd, WM_ERASEBKGND, WPARAM(canvas.dc()->m_hDC), 0);
            int differing = 0;
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x)
                    differing += canvas.At(x, y) != c.expected(bitmap, x, y);
            EXPECT_EQ(0, differing);
        });
    }
}

} // namespace
