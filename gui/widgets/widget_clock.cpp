/*
 * Supplies time stamps and elapsed milliseconds from the engine's clock, or from a test clock
 * while one is set.
 */
#include "gui/widgets/widget_clock.h"

#include "engine/settings.h"

#include <limits>

namespace {
GUI::TestClock g_testClock = nullptr;
}

namespace GUI {

double TimeStamp() { return g_testClock ? g_testClock() : MP_GetTimeStamp(); }

double ElapsedMs(double stamp)
{
    // A stamp of 0.0 counts as infinitely long ago.
    if (stamp == 0.0)
        return std::numeric_limits<double>::max();
    return g_testClock ? g_testClock() - stamp : MP_GetElapsedMs(stamp);
}

void SetTestClock(TestClock clock) { g_testClock = clock; }

}  // namespace GUI
