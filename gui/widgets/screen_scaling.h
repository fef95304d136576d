#pragma once

// Design sizes in pixels turned into sizes for the present screen class:
// normal below 2,560 pixels of screen width, large from 2,560, very large from
// 3,840 (the logical width the engine was initialised with), and the size of
// the desktop's screens.

#include <QSize>

// n plus f times the class's extra (0, n/12 or n/4), rounded half away from
// zero in single precision.
int ScaledSize(int n, float f);

// The windows' size step: 50 below a screen width of 2,560, 100 below 3,840,
// 150 from 3,840 on.
int ScreenSizeStep();

// A third of the screen width and 3:4 of that: the size of hover and undo
// pictures.
void ThirdScreenSize(int& width, int& height);

// n unchanged: distances that stay the same on every screen.
int UnscaledSize(int n);

namespace GUI {

// The largest width and the largest height over all screens, each taken on
// its own (they may come from different screens); (0, 0) without a screen.
QSize MaxScreenSize();

}  // namespace GUI
