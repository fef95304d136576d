#pragma once

// Sizes and tooltips shared by the options window's pages. The window picks
// fixed pixel pairs by one test, a screen width of at least 3,840 (the width
// the engine was given); slider widths also step at 2,560.

#include "engine/settings.h"

#include <QString>

namespace OptionsLayout {

inline bool IsLargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

// 250 plus a third of 50, 100 or 150: 266, 283 or 300 pixels.
inline int SliderWidth()
{
    const int width = MP_UI_GetScreenWidth();
    const int extra = width >= 3840 ? 150 : width >= 2560 ? 100 : 50;
    return 250 + extra / 3;
}

// The translated key as a heading with an empty body.
inline QString ToolTip(const QString& translatedKey) { return "<H4><p>" + translatedKey + "</p></H4><p></p>"; }

}  // namespace OptionsLayout
