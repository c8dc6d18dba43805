// Which depths an image can hold, and where the size of its rows stops
// fitting: the limits are checked before anything is allocated.
#include "imaging/dib_storage.h"

#include <gtest/gtest.h>

namespace {

TEST(DibStorage, HoldsOneFourEightAndDeeperSourcesOnly) {
    struct Case {
        WORD depth;
        bool storable;
        int tableEntries;
    };
    const Case cases[] = {{0, false, 0}, {1, true, 2},  {2, false, 0}, {3, false, 0},
                          {4, true, 16}, {5, false, 0}, {7, false, 0}, {8, true, 256},
                          {15, true, 0}, {16, true, 0}, {24, true, 0}, {32, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        EXPECT_EQ(c.storable, IsStorableDepth(c.depth));
        EXPECT_EQ(c.tableEntries, ColorTableEntries(c.depth));
    }
}

TEST(DibStorage, RowsAreHeldAtEightOrTwentyFourBitsAndPaddedToFourBytes) {
    struct Case {
        LONG width, height;
        WORD depth;
        std::size_t bytes;
    };
    const Case cases[] = {
        {140, 132, 8, 18480}, // the converter's background
        {1, 1, 1, 4},         // a 1-bit row is held at 8 bits
        {5, 2, 4, 16},        // 5 bytes of row padded to 8
        {1, 1, 16, 4},        // deeper sources are held at 24 bits
        {3, 1, 32, 12},       // 9 bytes padded to 12
        {0, 10, 8, 0},        {10, 0, 24, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "x" << c.depth);
        std::size_t bytes = 1234;
        ASSERT_TRUE(StoredRowsSize(c.width, c.height, c.depth, &bytes));
        EXPECT_EQ(c.bytes, bytes);
    }
}

TEST(DibStorage, RefusesSizesBeyondASigned32BitSize) {
    struct Case {
        LONG width, height;
        WORD depth;
        bool fits;
    };
    const Case cases[] = {
        // width x depth, plus the padding bits, at the limit and one past it
        {268435452, 1, 8, true},
        {268435453, 1, 1, false},
        {89478484, 1, 24, true},
        {89478485, 1, 32, false},
        // row size x height
        {4, 536870911, 8, true},
        {4, 536870912, 8, false},
        {65536, 65536, 8, false},
        // no negative sizes
        {-1, 1, 8, false},
        {1, -1, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "x" << c.depth);
        std::size_t bytes = 1234;
        EXPECT_EQ(c.fits, StoredRowsSize(c.width, c.height, c.depth, &bytes));
        if (!c.fits) {
            EXPECT_EQ(1234u, bytes);
        }
    }
}

} // namespace
