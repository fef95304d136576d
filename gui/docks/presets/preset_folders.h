#pragma once

// Where preset files of each origin lie and how they are listed: plain files
// only (a link counts when it leads to one), names matched case-sensitively,
// sorted by name.

#include <QString>
#include <QStringList>

// The program folder's "settings/" (the program folder is the current one).
QString SystemPresetFolder();
// The user folder's "Addons/settings/".
QString AddonPresetFolder();
// The user folder itself.
QString UserPresetFolder();

// "quorvelpp_v2_*.ini".
QString SystemPresetPattern();
inline constexpr const char* kUserPresetPattern = "quorvelpp_vu_*.ini";

// File names (not paths) in the folder that match the wildcard pattern.
QStringList PresetFileNames(const QString& folder, const QString& pattern);
// The add-on folder's files that start with the prefix and end in ".ini".
// The prefix comes from an add-on package: one that could leave the folder
// ("/", "..") lists nothing.
QStringList AddonPresetFileNames(const QString& prefix);
