#pragma once

// The dock's sizes step by the screen width the engine was given
// (ScreenSizeStep: 50, 100 or 150); from 3840 pixels the screen also counts
// as large.

#include "engine/settings.h"
#include "gui/widgets/screen_scaling.h"

inline bool IsLargeDockScreen() { return MP_UI_GetScreenWidth() >= 3840; }
