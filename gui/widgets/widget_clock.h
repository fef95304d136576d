#pragma once

// Time stamps for the widgets' timing rules (double press of a slider handle,
// key-repeat throttles). They come from the engine's performance counter; a
// test installs its own clock so that it can step time without sleeping.

namespace GUI {

// A stamp of "now"; never 0 (0 stands for "never").
double TimeStamp();

// Milliseconds since a stamp of TimeStamp(); a stamp of 0 gives a very large value.
double ElapsedMs(double stamp);

// Replaces the counter by a clock that returns milliseconds (values above 0);
// nullptr goes back to the engine's counter.
using TestClock = double (*)();
void SetTestClock(TestClock clock);

}  // namespace GUI
