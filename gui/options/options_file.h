#pragma once

// "options.ini" in the user folder: the options window's store, which other
// areas read before the window exists.

#include "engine/helper/helper_files.h"

#include <QFileInfo>
#include <QString>

inline QString OptionsFilePath() { return Helper::UserFolder() + QStringLiteral("options.ini"); }

// The name to read the options from: OptionsFilePath() while it is a regular
// file, else an empty name, which reads as a file without options. A FIFO in
// its place would block the reader, a device would never end.
inline QString OptionsFileToRead()
{
    const QString path = OptionsFilePath();
    return Helper::IsRegularFile(path) || !QFileInfo::exists(path) ? path : QString();
}
