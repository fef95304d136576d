#pragma once

// "options.ini" in the user folder: the options window's store, which other
// areas read before the window exists.

#include "engine/helper/helper_files.h"

#include <QString>

inline QString OptionsFilePath() { return Helper::UserFolder() + QStringLiteral("options.ini"); }
