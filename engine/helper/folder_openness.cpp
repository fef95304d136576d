/*
 * Judges from owner, mode bits and group membership who can alter a folder, and walks a folder
 * tree to find entries of other owners. The walk works on descriptors and records each folder
 * whose mode it changes in a list shared by the whole recursion. OwnFolderOnly owns that list: it
 * restores the modes unless the walk found only the user's own entries, and closes the recorded
 * descriptors either way.
 */
#include "engine/helper/folder_openness.h"

#include "engine/helper/private_folder.h"

#include <QByteArray>

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace Helper {

namespace {

bool folderOpennessTrustedOwner(uid_t owner) { return owner == 0 || owner == ::geteuid(); }

bool folderOpennessPrivateGroup(gid_t group)
{
    // The two lookups use separate halves of the buffer because both names must still be readable
    // when they are compared. A failed lookup or a half that is too small returns false, so the
    // group then counts as open to others.
    std::vector<char> buffer(16384);
    struct passwd user {};
    struct passwd* foundUser = nullptr;
    struct group entry {};
    struct group* foundGroup = nullptr;
    if (::getpwuid_r(::geteuid(), &user, buffer.data(), buffer.size() / 2, &foundUser) != 0 || !foundUser ||
        ::getgrgid_r(group, &entry, buffer.data() + buffer.size() / 2, buffer.size() / 2, &foundGroup) != 0 ||
        !foundGroup || qstrcmp(entry.gr_name, user.pw_name) != 0)
        return false;
    for (char** member = entry.gr_mem; member && *member; ++member)
        if (qstrcmp(*member, user.pw_name) != 0)
            return false;
    return true;
}

// A folder made private by OwnFolderOnly, with the mode it had.
struct SFolderOpennessClosed {
    // A duplicate owned by this record, since the walk closes its own descriptors of subfolders
    // before a restore may be needed.
    int fd;
    mode_t mode;
};

EOwnFolder folderOpennessWalk(int fd, EMakePrivate makePrivate, std::vector<SFolderOpennessClosed>* closed)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return EOwnFolder::eFailed;
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid())
        return EOwnFolder::eOthersEntries;
    const bool open = makePrivate == EMakePrivate::eOthersMayWrite   ? OthersMayWriteIn(status)
                      : makePrivate == EMakePrivate::eOthersMayEnter ? !OnlyOwnerMayEnter(status)
                                                                     : false;
    if (open) {
        // Duplicated before the mode changes, so that a failure here leaves nothing to undo.
        const int kept = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (kept < 0)
            return EOwnFolder::eFailed;
        // A folder with mode 02775 becomes 02700, while the full 02775 is recorded for the
        // restore.
        if (::fchmod(fd, (status.st_mode & S_ISGID) | 0700) != 0) {
            const int error = errno;
            ::close(kept);
            errno = error;
            return EOwnFolder::eFailed;
        }
        closed->push_back({kept, mode_t(status.st_mode & 07777)});
    }
    for (const QByteArray& name : FolderEntryNames(fd)) {
        // An entry gone since the listing (another start of the user's
        // renaming its file into place) holds nothing.
        struct stat entry {};
        if (::fstatat(fd, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT)
                continue;
            return EOwnFolder::eFailed;
        }
        // Ownership is tested before the type, so another owner's file or link ends the walk just
        // as his folder does.
        if (entry.st_uid != ::geteuid())
            return EOwnFolder::eOthersEntries;
        if (!S_ISDIR(entry.st_mode))
            continue;
        const int below = OpenFolderNoFollow(fd, name.constData());
        if (below < 0 && errno == ENOENT)
            continue;
        if (below < 0)
            return EOwnFolder::eFailed;
        // The call runs fstat on the opened descriptor again, so an entry exchanged since the
        // listing is judged by what was really opened.
        const EOwnFolder found = folderOpennessWalk(below, makePrivate, closed);
        const int error = errno;
        ::close(below);
        if (found != EOwnFolder::eOwn) {
            errno = error;
            return found;
        }
    }
    return EOwnFolder::eOwn;
}

}  // namespace

EOwnFolder OwnFolderOnly(int fd, EMakePrivate makePrivate)
{
    std::vector<SFolderOpennessClosed> closed;
    // Cleared so that an error from before the call is not handed back as this one's.
    errno = 0;
    const EOwnFolder found = folderOpennessWalk(fd, makePrivate, &closed);
    const int error = errno;
    // Deepest first, so that each is put back while the folder above is
    // still closed.
    for (auto it = closed.rbegin(); it != closed.rend(); ++it) {
        if (found != EOwnFolder::eOwn)
            ::fchmod(it->fd, it->mode);
        ::close(it->fd);
    }
    errno = error;
    return found;
}

bool OthersMayReplaceIn(const struct stat& folder, uid_t entryOwner)
{
    if (!folderOpennessTrustedOwner(folder.st_uid))
        return true;
    // In a root-owned folder of mode 01777, an entry of this user's gives false and a stranger's
    // gives true.
    return OthersMayWriteIn(folder) && ((folder.st_mode & S_ISVTX) == 0 || !folderOpennessTrustedOwner(entryOwner));
}

bool OthersMayWriteIn(const struct stat& folder)
{
    // The group database is asked only when the group write bit is set and nothing earlier has
    // decided; a folder of the user's with mode 0755 needs no lookup.
    return !folderOpennessTrustedOwner(folder.st_uid) || (folder.st_mode & S_IWOTH) != 0 ||
           ((folder.st_mode & S_IWGRP) != 0 && !folderOpennessPrivateGroup(folder.st_gid));
}

bool OnlyOwnerMayEnter(const struct stat& folder)
{
    return S_ISDIR(folder.st_mode) && folder.st_uid == ::geteuid() && (folder.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

}  // namespace Helper
