#pragma once

// Where the program keeps the user's settings: the user folder ("<home>/
// Quorvel 1") when no other user can put a file or a link into it, else a
// folder of this run's own, so that the program runs on without keeping
// anything and without reading or writing another user's files.

#include "engine/helper/private_folder.h"

#include <QString>

namespace Helper {

struct SSettingsFolder {
    // Where this run's settings go, ending in "/".
    QString folder;
    // Why the user folder keeps no settings; empty when it keeps them.
    SPrivateFolderFailure failure;

    bool Kept() const { return failure.IsEmpty(); }
};

// The one judgement of the user folder, made once for each home folder (tests
// move HOME). It keeps the settings when it is a folder of this user's that
// no other user may write in, in a home whose entries no other user may
// rename or remove (a link there, which only the user can have put, is
// followed), and when this user can write it. A missing one
// is made (0700); one of the user's own that others may write in is made
// private (0700) through its descriptor first. Otherwise `folder` is a
// private folder made for this run (removed when the program ends), which no
// later start reads.
SSettingsFolder SettingsFolder();

}  // namespace Helper
