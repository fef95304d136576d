#pragma once

// Whether another user can change what a name in a folder leads to: the one
// judgement behind every folder the program trusts by its path (the settings
// folder's home, a page handed to the browser); and whether a folder is this
// user's alone, the one judgement behind every folder the program makes for
// itself.

#include <sys/stat.h>
#include <sys/types.h>

namespace Helper {

// Someone other than this user and root may rename, replace or remove the
// entry of `folder` that `entryOwner` owns: the folder is neither root's nor
// this user's, or others may write in it and it is not sticky or the entry is
// someone else's. A group write right lets others in unless the group is the
// user's private one (named as the user, no other member), which
// distributions that give the user umask 002 put every folder in.
bool OthersMayReplaceIn(const struct stat& folder, uid_t entryOwner);

// A folder of this user's that no one else may enter: the user owns it and
// it has no group or other bits. Its other bits prove nothing either way: a
// setgid bit it inherited gives no one a right, nor does a sticky parent. An
// ACL the folder inherited may name other users and groups, but the group
// bits hold its mask, which bounds every one of those entries: with them
// clear, the ACL lets no one in.
bool OnlyOwnerMayEnter(const struct stat& folder);

// Someone other than this user and root may add, rename or remove entries of
// `folder`, by the write rights alone (the group's as above); the sticky bit
// keeps no one from adding a file at a name not yet taken.
bool OthersMayWriteIn(const struct stat& folder);

// What a folder of this user's holds, for whether it may be trusted.
enum class EOwnFolder {
    // Every entry in it and below it is this user's own.
    eOwn,
    // An entry in it or below it is another owner's (a file, a link, a
    // folder he put there while others could write in it).
    eOthersEntries,
    // A step failed; errno tells.
    eFailed,
};

// Which folders OwnFolderOnly makes private before it looks through them.
enum class EMakePrivate {
    eNone,
    // Those others may write in (a folder of the user's the program uses).
    eOthersMayWrite,
    // Those others may enter at all (the program's own private folder).
    eOthersMayEnter,
};

// Looks through the folder open at fd, this user's own, to the last entry
// below it, never following a link and reading no file. The folder and each
// folder below it that `makePrivate` names is made private (0700, a setgid
// bit kept) before it is looked through: no one adds an entry behind the
// look, not even through a descriptor he opened while it was open. A folder
// that turns out to hold another's entry is not private: every mode changed
// is put back as it was.
EOwnFolder OwnFolderOnly(int fd, EMakePrivate makePrivate);

}  // namespace Helper
