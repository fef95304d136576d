#include "engine/helper/settled_path.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Helper {

namespace {

bool settledPathTrustedOwner(uid_t owner) { return owner == 0 || owner == ::geteuid(); }

// The user's private group (a group named as the user, with no other member),
// which distributions that give the user umask 002 put every folder in: its
// write right lets no one else in.
bool settledPathPrivateGroup(gid_t group)
{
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

// Someone else may rename or replace the entry `step` of folder: the folder is
// not root's nor this user's, or others may write it and it is not sticky or
// the entry is someone else's.
bool settledPathOpenToOthers(const struct stat& folder, const struct stat& step)
{
    if (!settledPathTrustedOwner(folder.st_uid))
        return true;
    const bool othersWrite =
        (folder.st_mode & S_IWOTH) != 0 || ((folder.st_mode & S_IWGRP) != 0 && !settledPathPrivateGroup(folder.st_gid));
    return othersWrite && ((folder.st_mode & S_ISVTX) == 0 || !settledPathTrustedOwner(step.st_uid));
}

}  // namespace

QString SettledPath(int folderFd, const QString& name)
{
    const QByteArray file = QFile::encodeName(name);
    struct stat folder {};
    if (file.isEmpty() || file.contains('/') || ::fstat(folderFd, &folder) != 0)
        return QString();
    char target[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(folderFd);
    const ssize_t size = ::readlink(link.constData(), target, sizeof(target) - 1);
    if (size <= 0 || target[0] != '/')
        return QString();
    const QByteArray real(target, qsizetype(size));
    // Walked step by step, never through a link: the path must lead to this
    // very folder, and every folder on the way must be closed to others.
    int at = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat here {};
    bool settled = at >= 0 && ::fstat(at, &here) == 0;
    for (const QByteArray& step : real.split('/')) {
        if (!settled || step.isEmpty())
            continue;
        const int next = ::openat(at, step.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat status {};
        settled = next >= 0 && ::fstat(next, &status) == 0 && !settledPathOpenToOthers(here, status);
        ::close(at);
        at = next;
        here = status;
    }
    struct stat page {};
    settled = settled && here.st_dev == folder.st_dev && here.st_ino == folder.st_ino &&
              ::fstatat(at, file.constData(), &page, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(page.st_mode) &&
              page.st_uid == ::geteuid() && !settledPathOpenToOthers(here, page);
    if (at >= 0)
        ::close(at);
    return settled ? QFile::decodeName(real) + QLatin1Char('/') + name : QString();
}

}  // namespace Helper
