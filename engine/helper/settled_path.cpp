/*
 * Turns an open folder's descriptor into its present path and returns that path, with the file
 * name added, only after opening each step from the root and checking it.
 */
#include "engine/helper/settled_path.h"

#include "engine/helper/folder_openness.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Helper {

QString SettledPath(int folderFd, const QString& name)
{
    // A name with a slash is refused, since the file must lie directly in the folder.
    const QByteArray file = QFile::encodeName(name);
    struct stat folder {};
    if (file.isEmpty() || file.contains('/') || ::fstat(folderFd, &folder) != 0)
        return QString();
    // readlink adds no closing zero, so the length comes from its result; a path cut short fails
    // the identity check below.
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
        settled = next >= 0 && ::fstat(next, &status) == 0 && !OthersMayReplaceIn(here, status.st_uid);
        ::close(at);
        // Also takes over the -1 of a failed open; settled is then false, so no later step uses
        // it.
        at = next;
        here = status;
    }
    struct stat page {};
    // Device and inode must match the descriptor's folder, so one moved away meanwhile yields an
    // empty result.
    settled = settled && here.st_dev == folder.st_dev && here.st_ino == folder.st_ino &&
              ::fstatat(at, file.constData(), &page, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(page.st_mode) &&
              page.st_uid == ::geteuid() && !OthersMayReplaceIn(here, page.st_uid);
    if (at >= 0)
        ::close(at);
    return settled ? QFile::decodeName(real) + QLatin1Char('/') + name : QString();
}

}  // namespace Helper
