// The running converter holds a steady number of GDI and USER objects and a
// steady amount of private memory through a thousand conversions, hundreds of
// repaints and dozens of rate dialogs and tray menus.
#include "res/resource.h"
#include "tests/support/converter_session.h"
#include "tests/support/object_counts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

struct Usage {
    int gdiObjects;
    int userObjects;
    std::size_t privateBytes;
};

Usage Measure() {
    return Usage{CountGdiObjects(), CountUserObjects(), CommittedPrivateBytes()};
}

void Print(const char* when, const Usage& usage) {
    std::printf("%-22s GDI %4d  USER %4d  private %8zu KB\n", when, usage.gdiObjects,
                usage.userObjects, usage.privateBytes / 1024);
}

// An equal count would prove nothing if the counters missed the kinds of
// object the program makes.
TEST(LeakCounters, SeeALeakedBrushWindowMenuIconAndHeapBlocks) {
    HICON sharedIcon = LoadIconA(nullptr, MAKEINTRESOURCEA(32512)); // IDI_APPLICATION, kept
    // Wine gives a thread with windows an input-method window, and takes it
    // away with the thread's last window: one window stays throughout.
    HWND anchor = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  nullptr, nullptr);
    const Usage before = Measure();

    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    EXPECT_EQ(before.gdiObjects + 1, CountGdiObjects()) << "brush";
    DeleteObject(brush);

    HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  nullptr, nullptr);
    EXPECT_EQ(before.userObjects + 1, CountUserObjects()) << "window";
    DestroyWindow(window);
    HMENU menu = CreatePopupMenu();
    EXPECT_EQ(before.userObjects + 1, CountUserObjects()) << "menu";
    DestroyMenu(menu);
    HICON icon = CopyIcon(sharedIcon);
    EXPECT_EQ(before.userObjects + 1, CountUserObjects()) << "icon";
    DestroyIcon(icon);

    // Part of a leak may land in heap space freed earlier: leak enough.
    constexpr std::size_t kilobyte = 1024, leakedKilobytes = 4096;
    std::vector<char*> blocks;
    for (std::size_t i = 0; i < leakedKilobytes; ++i)
        blocks.push_back(new char[kilobyte]());
    EXPECT_GE(CommittedPrivateBytes(), before.privateBytes + leakedKilobytes * kilobyte * 3 / 4)
        << leakedKilobytes << " blocks of 1 KB";
    for (char* block : blocks)
        delete[] block;

    const Usage after = Measure();
    EXPECT_EQ(before.gdiObjects, after.gdiObjects);
    EXPECT_EQ(before.userObjects, after.userObjects);
    DestroyWindow(anchor);
}

struct Conversion {
    const char* amount;
    int button;
    const char* result; // with the stored rate 166
};

const Conversion conversions[] = {
    {"1000", IDC_TO_PESETAS, "166000.00"}, {"1000", IDC_TO_EUROS, "6.02"},
    {"100", IDC_TO_EUROS, "0.60"},         {"-3", IDC_TO_PESETAS, "-498.00"},
    {"20.75", IDC_TO_EUROS, "0.13"},       {"1e3", IDC_TO_PESETAS, "166000.00"},
    {" 42", IDC_TO_PESETAS, "6972.00"},    {"1,5", IDC_TO_EUROS, "0.01"},
    {"abc", IDC_TO_EUROS, "0.00"},         {"", IDC_TO_PESETAS, "0.00"},
};
constexpr int conversionsPerStep = 10;
constexpr int keywordEvery = 100; // "hghrtja" opens the About box
constexpr int repaintsPerStep = 10;
constexpr int storeEvery = 10; // rate dialogs that also store a rate

// Private memory may grow by this much after the warm-up: one step of Wine's
// heaps, which commit memory in 64 KB steps and may take one more at a new
// high-water mark without leaking anything (measured: no growth at all). A
// leak of 70 bytes per conversion would exceed it over the thousand.
constexpr std::size_t privateGrowthTolerance = 64 * 1024;

class Workload {
public:
    Workload(ConverterSession& session, std::vector<TimerScript::Step>& steps)
        : m_session(session), m_steps(steps) {}

    void Add(int conversionCount, int repaints, int rateDialogs, int trayMenus) {
        for (int done = 0; done < conversionCount; done += conversionsPerStep)
            m_steps.push_back([this] { ConvertSome(); });
        for (int done = 0; done < repaints; done += repaintsPerStep)
            m_steps.push_back([this] {
                for (int i = 0; i < repaintsPerStep; ++i)
                    m_session.Repaint();
            });
        for (int i = 0; i < rateDialogs; ++i)
            m_steps.push_back([this] {
                m_session.OpenRateDialog(++m_rateDialogs % storeEvery == 0 ? "166" : nullptr);
            });
        for (int i = 0; i < trayMenus; ++i)
            m_steps.push_back([this] { m_session.OpenTrayMenu(); });
    }

    int Conversions() const { return m_conversions; }
    int RateDialogs() const { return m_rateDialogs; }

private:
    void ConvertSome() {
        for (int i = 0; i < conversionsPerStep; ++i) {
            if (++m_conversions % keywordEvery == 0) {
                EXPECT_EQ("0.00", m_session.Convert("hghrtja", IDC_TO_PESETAS));
                continue;
            }
            const Conversion& c = conversions[m_conversions % std::size(conversions)];
            ASSERT_EQ(c.result, m_session.Convert(c.amount, c.button)) << c.amount;
        }
    }

    ConverterSession& m_session;
    std::vector<TimerScript::Step>& m_steps;
    int m_conversions = 0;
    int m_rateDialogs = 0;
};

TEST(ConverterSoak, CountsStayFlatThroughConversionsRepaintsDialogsAndMenus) {
    ConverterSession session("166");
    std::vector<TimerScript::Step> steps;
    Workload workload(session, steps);
    Usage warm{}, half{}, done{};

    // Warm-up: every kind of operation once at least (a store, so a message
    // box too), for what Wine makes the first time it is needed.
    workload.Add(100, 20, storeEvery, 5);
    steps.push_back([&] { warm = Measure(); });
    workload.Add(500, 100, 25, 25);
    steps.push_back([&] { half = Measure(); });
    workload.Add(500, 100, 25, 25);
    steps.push_back([&] { done = Measure(); });

    const Usage beforeStart = Measure();
    ASSERT_TRUE(session.Run(std::move(steps)));
    const Usage afterEnd = Measure();

    Print("before the start", beforeStart);
    Print("after the warm-up", warm);
    Print("halfway", half);
    Print("after the soak", done);
    Print("after the end", afterEnd);
    std::printf("%d conversions and %d rate dialogs in all\n", workload.Conversions(),
                workload.RateDialogs());

    EXPECT_EQ(warm.gdiObjects, half.gdiObjects);
    EXPECT_EQ(warm.gdiObjects, done.gdiObjects);
    EXPECT_EQ(warm.userObjects, half.userObjects);
    EXPECT_EQ(warm.userObjects, done.userObjects);
    EXPECT_LE(done.privateBytes, warm.privateBytes + privateGrowthTolerance)
        << "grew by " << (done.privateBytes - warm.privateBytes) / 1024 << " KB";
    EXPECT_EQ(std::optional<std::string>("166"), session.RateFileBytes());
}

// Whatever the application leaves behind in the process stays the same from
// one run to the next: what it leaves is Wine's, made once.
TEST(ConverterSoak, ASecondRunEndsWithTheCountsOfTheFirst) {
    Usage afterRuns[2];
    for (Usage& after : afterRuns) {
        ConverterSession session("166");
        std::vector<TimerScript::Step> steps;
        Workload workload(session, steps);
        workload.Add(100, 20, storeEvery, 5);
        ASSERT_TRUE(session.Run(std::move(steps)));
        after = Measure();
    }
    Print("after the first run", afterRuns[0]);
    Print("after the second run", afterRuns[1]);
    EXPECT_EQ(afterRuns[0].gdiObjects, afterRuns[1].gdiObjects);
    EXPECT_EQ(afterRuns[0].userObjects, afterRuns[1].userObjects);
}

} // namespace
