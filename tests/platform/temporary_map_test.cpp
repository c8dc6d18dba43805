// Temporary wrappers: one per handle however the map grows, even when making
// a wrapper wraps another handle of the same map.
#include "platform/detail/temporary_map.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Wrapper;
using Map = TemporaryMap<Wrapper, HANDLE>;

// What the next wrapper's construction wraps in turn, as a constructor that
// takes hold of a related handle would.
Map* nestedMap = nullptr;
HANDLE nestedHandle = nullptr;

struct Wrapper {
    HANDLE handle = nullptr;

    Wrapper() {
        if (HANDLE nested = nestedHandle) {
            nestedHandle = nullptr;
            nestedMap->Wrap(nested);
        }
    }
};

HANDLE Handle(UINT_PTR value) {
    return reinterpret_cast<HANDLE>(value);
}

TEST(TemporaryMap, OneWrapperPerHandleWhileTheTableGrowsUnderAWrap) {
    static Map map(&Wrapper::handle); // a map lives as long as the process
    nestedMap = &map;
    // Each round fills the table to its capacity (16, then 32, 64) but one,
    // so that the wrap made inside a wrap's construction grows it.
    std::vector<Wrapper*> wrappers;
    UINT_PTR next = 1;
    for (std::size_t capacity : {16, 32, 64}) {
        while (next < capacity)
            wrappers.push_back(map.Wrap(Handle(next++)));
        nestedHandle = Handle(next + 1);
        wrappers.push_back(map.Wrap(Handle(next))); // wraps next + 1 on the way
        next += 2;
    }
    EXPECT_EQ(nullptr, nestedHandle);
    for (UINT_PTR value = 1; value < next; ++value) {
        Wrapper* wrapper = map.Wrap(Handle(value));
        ASSERT_NE(nullptr, wrapper);
        EXPECT_EQ(Handle(value), wrapper->handle);
        EXPECT_EQ(wrapper, map.Wrap(Handle(value))) << "handle " << value;
    }
    for (std::size_t i = 0; i < wrappers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(wrappers[i], map.Wrap(wrappers[i]->handle));
    }
}

} // namespace
