#include "engine/helper/output_folder.h"

#include "engine/helper/folder_openness.h"
#include "engine/helper/private_folder.h"
#include "engine/helper/system_reason.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace Helper {

namespace {

// The process's umask, read without changing it (umask() would, for every
// thread at once).
mode_t outputFolderUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask & 0777);
            }
        }
    }
    return 022;
}

// Gives the folder at fd, just made 0700 in the folder at parentFd, what a
// folder made there with every right would have got: the parent's default
// ACL where it has one (the umask then plays no part), else the rights the
// umask leaves; a setgid bit it took from its parent stays.
bool outputFolderOpenAsMade(int parentFd, int fd, const struct stat& status)
{
    static const char kOutputFolderDefaultAcl[] = "system.posix_acl_default";
    static const char kOutputFolderAccessAcl[] = "system.posix_acl_access";
    const ssize_t wanted = ::fgetxattr(parentFd, kOutputFolderDefaultAcl, nullptr, 0);
    if (wanted > 0) {
        QByteArray acl(wanted, '\0');
        const ssize_t size = ::fgetxattr(parentFd, kOutputFolderDefaultAcl, acl.data(), size_t(acl.size()));
        // The folder was made with the same default ACL, its rights cut to
        // the owner's: the default ACL, uncut, is its access ACL.
        return size > 0 && ::fsetxattr(fd, kOutputFolderAccessAcl, acl.constData(), size_t(size), 0) == 0;
    }
    if (wanted < 0 && errno != ENODATA && errno != ENOTSUP)
        return false;
    return ::fchmod(fd, (status.st_mode & S_ISGID) | (0777 & ~outputFolderUmask())) == 0;
}

// Makes name in the folder at parentFd and opens what stands there then,
// without following a link. It is the folder made here only when it is this
// user's, no one else may enter it yet and it is empty: anything swapped in
// at the name in between fails one of these, and `takenOver` tells. Only
// then is it opened to others as any folder made there would be
// (outputFolderOpenAsMade), so what is written in it gets the parent's group
// and rights as anything else made there would.
int outputFolderMake(int parentFd, const QByteArray& name, const QString& madeAt, bool* takenOver)
{
    *takenOver = false;
    if (::mkdirat(parentFd, name.constData(), 0700) != 0)
        return -1;
    NoteCreatedEntry(madeAt);
    const int fd = OpenFolderNoFollow(parentFd, name.constData());
    struct stat status {};
    const bool made = fd >= 0 && ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode) &&
                      status.st_uid == ::geteuid() && FolderEntryNames(fd, 1).isEmpty();
    if (!made || !OnlyOwnerMayEnter(status) || !outputFolderOpenAsMade(parentFd, fd, status)) {
        // The empty folder of this user's at the name is the one just made:
        // it goes again. Anything else there is left to whoever put it.
        if (made)
            RemoveFolderEntryIfSame(parentFd, name.constData(), status.st_dev, status.st_ino);
        if (fd >= 0)
            ::close(fd);
        *takenOver = true;
        return -1;
    }
    return fd;
}

// Why a folder could not be had, for the text the user sees.
QString outputFolderReason(const QString& path, int error, bool takenOver)
{
    return QStringLiteral("%1: %2").arg(
        path, takenOver ? QCoreApplication::translate("PrivateFolder",
                                                      "jemand anderes hat den Ordner übernommen, sobald er angelegt war")
                        : SystemReasonText(error));
}

// Folders taken over right after they were made before a run gives up: one
// who does it every time keeps the run from ever having a folder of its own.
constexpr int kOutputFolderTakeOvers = 3;

}  // namespace

OutputFolder::OutputFolder(int parentFd, int fd, const QString& name, const QString& madeAt)
    : m_parentFd(parentFd), m_fd(fd), m_name(name), m_madeAt(madeAt)
{
}

std::unique_ptr<OutputFolder> OutputFolder::Create(const QString& parent, const QString& name,
                                                   const QString& numbered, QString* reason)
{
    const int parentFd = OpenChosenFolder(parent);
    if (parentFd < 0) {
        if (reason)
            *reason = outputFolderReason(parent, errno, false);
        return nullptr;
    }
    int error = EEXIST;
    int takeOvers = 0;
    const int attempts = numbered.isEmpty() ? 1 : 1000;
    for (int n = 1; n <= attempts && error == EEXIST && takeOvers < kOutputFolderTakeOvers; ++n) {
        const QString candidate = n == 1 ? name : name + numbered.arg(n);
        bool takenOver = false;
        const int fd = outputFolderMake(parentFd, QFile::encodeName(candidate), parent + QLatin1Char('/') + candidate,
                                        &takenOver);
        if (fd >= 0)
            return std::unique_ptr<OutputFolder>(
                new OutputFolder(parentFd, fd, candidate, parent + QLatin1Char('/') + candidate));
        error = takenOver ? EEXIST : errno;
        takeOvers += takenOver ? 1 : 0;
    }
    ::close(parentFd);
    if (reason)
        *reason = outputFolderReason(parent + QLatin1Char('/') + name, error, takeOvers >= kOutputFolderTakeOvers);
    return nullptr;
}

OutputFolder::~OutputFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_parentFd >= 0)
        ::close(m_parentFd);
}

std::unique_ptr<OutputFolder> OutputFolder::CreateFolder(const QString& name, QString* reason) const
{
    const int parentFd = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    bool takenOver = false;
    const int fd = parentFd < 0 ? -1
                                : outputFolderMake(parentFd, QFile::encodeName(name), m_madeAt + QLatin1Char('/') + name,
                                                   &takenOver);
    if (fd < 0) {
        const int error = takenOver ? EEXIST : errno;
        if (parentFd >= 0)
            ::close(parentFd);
        if (reason)
            *reason = outputFolderReason(m_madeAt + QLatin1Char('/') + name, error, takenOver);
        return nullptr;
    }
    return std::unique_ptr<OutputFolder>(new OutputFolder(parentFd, fd, name, m_madeAt + QLatin1Char('/') + name));
}

QString OutputFolder::Path(const QString& name) const { return DescriptorPath(m_fd, name); }

bool OutputFolder::StillAtItsName() const
{
    struct stat own {};
    struct stat named {};
    return ::fstat(m_fd, &own) == 0 &&
           ::fstatat(m_parentFd, QFile::encodeName(m_name).constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           named.st_dev == own.st_dev && named.st_ino == own.st_ino;
}

void OutputFolder::Remove()
{
    RemoveFolderContent(m_fd);
    if (StillAtItsName())
        ::unlinkat(m_parentFd, QFile::encodeName(m_name).constData(), AT_REMOVEDIR);
}

QString ShownPath(const QString& path)
{
    static const QRegularExpression kShownPathDescriptor(QStringLiteral("^/proc/(\\d+)/fd/(\\d+)(/.*)?$"));
    const QRegularExpressionMatch match = kShownPathDescriptor.match(path);
    if (!match.hasMatch() || match.captured(1).toLongLong() != (long long)::getpid())
        return path;
    char target[4096];
    const QByteArray link = QByteArrayLiteral("/proc/self/fd/") + match.captured(2).toLatin1();
    const ssize_t size = ::readlink(link.constData(), target, sizeof(target) - 1);
    if (size <= 0 || target[0] != '/')
        return path;
    return QFile::decodeName(QByteArray(target, qsizetype(size))) + match.captured(3);
}

}  // namespace Helper
