#pragma once

// Sizes and tooltips shared by the options window's pages. The window picks
// fixed pixel pairs by one test, a screen width of at least 3,840 (the width
// the engine was given); slider widths also step at 2,560.

#include "engine/helper/helper_files.h"
#include "engine/settings.h"
#include "gui/widgets/screen_scaling.h"
#include "gui/widgets/text_helpers.h"

#include <QString>

namespace OptionsLayout {

inline bool IsLargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

// 250 plus a third of the screen step: 266, 283 or 300 pixels.
inline int SliderWidth() { return 250 + ScreenSizeStep() / 3; }

// Size of the drive holding the user folder in GB; -1 when unknown.
inline double UserFolderDriveGB()
{
    double totalGB = -1.0;
    double freeGB = -1.0;
    MP_GetDiskSpace(Helper::UserFolder().toLocal8Bit().constData(), &totalGB, &freeGB);
    return totalGB;
}

// The translated key as a heading with an empty body.
inline QString ToolTip(const QString& translatedKey) { return GUI::HeadlineToolTip(translatedKey); }

}  // namespace OptionsLayout
