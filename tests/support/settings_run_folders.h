#pragma once

// The folders a run that keeps no settings makes for itself: they go when the
// run ends, so a test finds none left below the places it gave the program.

#include "engine/helper/private_folder.h"

#include <QDirIterator>
#include <QStringList>

namespace testsupport {

inline QStringList SettingsRunFoldersBelow(const QString& folder)
{
    QStringList found;
    QDirIterator entries(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entries.hasNext())
        if (const QString entry = entries.next(); entries.fileName().startsWith(Helper::kPrivateSettingsRunPrefix))
            found << entry;
    return found;
}

}  // namespace testsupport
