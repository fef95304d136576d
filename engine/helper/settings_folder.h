#pragma once

// Where the program keeps the user's settings: the user folder ("<home>/
// Quorvel 1") when no other user can put a file or a link into it, else a
// folder of this run's own, so that the program runs on without keeping
// anything and without reading or writing another user's files.

#include "engine/helper/private_folder.h"

#include <QString>

namespace Helper {

// A folder of the program's own in the home, as judged for this home.
struct SHomeFolder {
    // home + "/" + its name + "/", also where it may not be used.
    QString folder;
    // Why nothing in it may be read or written; empty when it may.
    SPrivateFolderFailure failure;

    bool Usable() const { return failure.IsEmpty(); }
};

// The one judgement of a folder of the program's in the home, by its name
// there (the user folder, the family folder), made once for each home (tests
// move HOME) and name. It may be used when it is a folder of this user's that
// no other user may write in, in a home whose entries no other user may
// rename or remove, and when this user can write it. A link there, which
// only the user can have put, is followed, but the folder it leads to is
// never changed: one others may write in is not used. A missing one is made
// (0700); one of the user's own at the name itself that others may write in
// is made private (0700) through its descriptor first. One that holds, at any
// depth, an entry of another owner is not used at all (nor made private).
SHomeFolder HomeFolder(const QString& name);

struct SSettingsFolder {
    // Where this run's settings go, ending in "/".
    QString folder;
    // Why the user folder keeps no settings; empty when it keeps them.
    SPrivateFolderFailure failure;

    bool Kept() const { return failure.IsEmpty(); }
};

// The user folder ("<home>/Quorvel 1") as HomeFolder judges it. Where it may
// not be used, `folder` is a private folder made for this run (removed when
// the program ends), which no later start reads.
SSettingsFolder SettingsFolder();

}  // namespace Helper
