// Painting a CDibImage: the pixels that land, and the palette steps around
// each transfer.
#include "imaging/dib_image.h"

#include "res/resource.h"
#include "tests/imaging/canvas.h"
#include "tests/imaging/paint_recording.h"
#include "tests/imaging/test_bitmaps.h"

#include <gtest/gtest.h>

namespace {

const LPCSTR background = MAKEINTRESOURCEA(IDB_BACKGROUND);
// Canvas fill colour; pixels outside the painted area must keep it.
constexpr DWORD untouched = 0x123456;

// Pixels of the canvas that differ from what expected says they should be.
template <class Expected> int CountDiffering(const Canvas& canvas, Expected expected) {
    int differing = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            differing += canvas.At(x, y) != expected(x, y);
    return differing;
}

TEST(DibPaint, AtNaturalSizePutsTheBitmapsOwnPixelsAtThePoint) {
    CDibImage image;
    ASSERT_TRUE(image.LoadFromResource(background));
    const Picture bitmap = ResourcePicture(background);
    Canvas canvas(160, 150, untouched);

    // At (10, 8) the 140 by 132 image covers x 10 to 149 and y 8 to 139, leaving a border of the
    // fill on a 160 by 150 canvas.
    image.PaintAt(canvas.dc(), 10, 8);

    EXPECT_EQ(0, CountDiffering(canvas, [&](int x, int y) {
                  const bool inside = x >= 10 && x < 150 && y >= 8 && y < 140;
                  return inside ? bitmap.At(x - 10, y - 8) : untouched;
              }));
}

TEST(DibPaint, StretchedCoversTheRectangleWithTheWholeImage) {
    CDibImage image;
    ASSERT_TRUE(image.LoadFromResource(background));
    const Picture bitmap = ResourcePicture(background);
    Canvas canvas(280, 264, untouched);

    image.PaintStretched(canvas.dc(), 0, 0, 280, 264);

    // Exactly twice the natural size, so canvas pixel (x, y) must hold bitmap pixel (x/2, y/2).
    EXPECT_EQ(0, CountDiffering(canvas, [&](int x, int y) { return bitmap.At(x / 2, y / 2); }));
}

// The recording takes both paints into one steps string, in call order.
TEST(DibPaint, SelectsRealisesAndRestoresThePaletteAroundEachTransfer) {
    CDibImage image;
    ASSERT_TRUE(image.LoadFromResource(background));
    PaintRecording recording;

    image.PaintAt(recording.dc(), 3, 4);
    image.PaintStretched(recording.dc(), -5, 6, 70, 80);
    recording.Stop();

    // The earlier palette goes back in the mode the image's own was
    // selected in: the foreground.
    EXPECT_EQ("palette:fg realise coloroncolor image default-palette:fg "
              "palette:fg realise coloroncolor image default-palette:fg",
              recording.Steps());
    // PaintAt records the image's own size and PaintStretched records the given rectangle,
    // negative x included.
    EXPECT_EQ((std::vector<Placement>{{3, 4, 140, 132}, {-5, 6, 70, 80}}), recording.Images());
}

TEST(DibPaint, DeepImagesPaintWithoutPaletteOrStretchMode) {
    CBitmap source;
    // A 32-bit source is held at 24 bits with no colour table, so there is no palette to select
    // and nothing to set for stretching.
    MakeDibSection(source, 6, 2, 32);
    CClientDC screen(nullptr);
    CDibImage image;
    ASSERT_TRUE(image.CreateFromBitmap(&screen, &source));
    PaintRecording recording;

    image.PaintAt(recording.dc(), 0, 0);
    recording.Stop();

    EXPECT_EQ("image", recording.Steps());
    EXPECT_EQ((std::vector<Placement>{{0, 0, 6, 2}}), recording.Images());
}

// A never-loaded image records nothing. After a failed conversion only the palette from the
// earlier load remains, so the palette steps are recorded but no image step.
TEST(DibPaint, AnEmptyImageDrawsNothingButStillRealisesAnEarlierPalette) {
    CDibImage image;
    PaintRecording neverLoaded;
    image.PaintStretched(neverLoaded.dc(), 0, 0, 10, 10);
    neverLoaded.Stop();
    EXPECT_EQ("", neverLoaded.Steps());

    ASSERT_TRUE(image.LoadFromResource(background));
    CBitmap tooTall;
    MakeDibSection(tooTall, 1, 65536, 1);
    CClientDC screen(nullptr);
    ASSERT_FALSE(image.CreateFromBitmap(&screen, &tooTall));
    PaintRecording afterFailure;
    image.PaintStretched(afterFailure.dc(), 0, 0, 10, 10);
    afterFailure.Stop();
    EXPECT_EQ("palette:fg realise coloroncolor default-palette:fg", afterFailure.Steps());
}

} // namespace
