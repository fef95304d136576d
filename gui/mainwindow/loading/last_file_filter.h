#pragma once

// The file filter an open dialog last had selected, kept as the one key
// `FileFilter` of a small INI file in the user folder.

#include <QString>

// The filter file of the video open dialogs.
inline constexpr char kLastVideoFileFilterFile[] = "lastvideofilefilter.ini";

// Empty when the file does not exist or has no such key.
QString ReadLastFileFilter(const QString& fileName);
void WriteLastFileFilter(const QString& fileName, const QString& filter);
