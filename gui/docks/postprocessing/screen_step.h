#pragma once

// The dock's size steps by the screen width the engine was given: the step
// b is 50 below 2560 pixels, 100 up to 3839 and 150 from 3840, where the
// screen also counts as large.

#include "engine/settings.h"

inline int DockScreenStep()
{
    const int screenWidth = MP_UI_GetScreenWidth();
    return screenWidth >= 3840 ? 150 : (screenWidth >= 2560 ? 100 : 50);
}

inline bool IsLargeDockScreen() { return MP_UI_GetScreenWidth() >= 3840; }
