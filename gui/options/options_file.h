#pragma once

// "options.ini" in the user folder: the options window's store, which other
// areas read before the window exists.

#include "engine/helper/helper_files.h"
#include "engine/helper/settings_file.h"

#include <QString>

inline QString OptionsFilePath() { return Helper::UserFolder() + QStringLiteral("options.ini"); }

// The name to read the options from: OptionsFilePath() within the settings
// files' bound, else an empty name, which reads as a file without options.
inline QString OptionsFileToRead() { return Helper::SettingsFileToRead(OptionsFilePath()); }
