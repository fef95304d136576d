#pragma once

// What a run killed with -9 leaves of its private folder, without killing a
// process: the folder with the program's mark in it, and no lock held on it.

#include "engine/helper/private_folder.h"

#include <QString>

#include <memory>

#include <sys/file.h>

namespace testsupport {

// Makes parent + "/" + prefix + six letters as a PrivateFolder does and drops
// it as a killed process would: its lock goes, nothing of it runs again (its
// descriptors stay open until the test program ends). The path, empty when
// the folder could not be made.
inline QString AbandonedPrivateFolder(const QString& parent, const QString& prefix)
{
    std::unique_ptr<Helper::PrivateFolder> folder = Helper::PrivateFolder::Create(parent, prefix);
    if (!folder)
        return QString();
    const QString madeAt = folder->MadeAt();
    ::flock(folder->Descriptor(), LOCK_UN);
    (void)folder.release();
    return madeAt;
}

}  // namespace testsupport
