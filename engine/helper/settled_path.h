#pragma once

// A path to hand to another program (the desktop's browser or player), which
// opens it later, by name: it must still lead to what this process wrote.

#include <QString>

namespace Helper {

// The real path, now, of name inside the folder open at folderFd, where that
// folder is today (moved or not), when no other user can rename, replace or
// add anything along it: every folder on the way is root's or this user's,
// and one that others may write is sticky and holds the next step as root's
// or this user's; name itself is a regular file of this user's. Empty when
// someone else could make the path lead elsewhere before it is opened.
QString SettledPath(int folderFd, const QString& name);

}  // namespace Helper
