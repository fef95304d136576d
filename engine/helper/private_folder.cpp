#include "engine/helper/private_folder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Helper {

namespace {

CreatedEntryHook& privateFolderHook()
{
    static CreatedEntryHook hook;
    return hook;
}

// A folder of this user's that no one else may enter or change.
bool privateFolderIsPrivate(const struct stat& status)
{
    return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() && (status.st_mode & 077) == 0;
}

QString privateFolderReason(const QString& path, const QString& what)
{
    return QStringLiteral("%1: %2").arg(path, what);
}

QString privateFolderSystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

const char* const kPrivateFolderNoFolder =
    QT_TRANSLATE_NOOP("PrivateFolder", "kein Ordner, sondern eine Verknüpfung oder Datei");
const char* const kPrivateFolderNotOwn =
    QT_TRANSLATE_NOOP("PrivateFolder", "kein privater Ordner dieses Benutzers (andere Besitzer oder Rechte)");

// Makes path (0700) where it is missing and opens it, when it is then a
// private folder of this user's reached without a link at its last name: its
// descriptor, else -1 and `failure`. A folder of the user's own that others
// may enter is made private first, through the descriptor.
int privateFolderEnsure(const QString& path, SPrivateFolderFailure* failure)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        *failure = {path, nullptr, errno};
        return -1;
    }
    const int fd = OpenFolderNoFollow(AT_FDCWD, native.constData());
    if (fd < 0) {
        *failure = {path, errno == ELOOP || errno == ENOTDIR ? kPrivateFolderNoFolder : nullptr, errno};
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
        (status.st_mode & 077) != 0 && ::fchmod(fd, 0700) == 0)
        ::fstat(fd, &status);
    if (privateFolderIsPrivate(status))
        return fd;
    ::close(fd);
    *failure = {path, kPrivateFolderNotOwn, 0};
    return -1;
}

QString privateFolderLetters(int count)
{
    static const char kPrivateFolderAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString letters;
    for (int i = 0; i < count; ++i)
        letters += QLatin1Char(kPrivateFolderAlphabet[QRandomGenerator::system()->bounded(62)]);
    return letters;
}

bool privateFolderRemoveEntry(int at, const char* name)
{
    if (::unlinkat(at, name, 0) == 0 || errno == ENOENT)
        return true;
    if (errno != EISDIR && errno != EPERM)
        return false;
    const int fd = OpenFolderNoFollow(at, name);
    if (fd < 0)
        return false;
    const bool emptied = RemoveFolderContent(fd);
    ::close(fd);
    return emptied && (::unlinkat(at, name, AT_REMOVEDIR) == 0 || errno == ENOENT);
}

}  // namespace

QString SPrivateFolderFailure::Text() const
{
    if (IsEmpty())
        return QString();
    return privateFolderReason(folder, what ? QCoreApplication::translate("PrivateFolder", what)
                                            : privateFolderSystemReason(error));
}

int OpenPrivateUserFolder(const QString& subFolder, QString* path, SPrivateFolderFailure* failure,
                          EPrivateFiles files)
{
    QStringList candidates;
    // The cache folder every login finds: not moved by a variable that one
    // login sets and another does not.
    QString cache = QFile::decodeName(qgetenv("XDG_CACHE_HOME"));
    if (files == EPrivateFiles::eEveryLogin || cache.isEmpty() || !QDir::isAbsolutePath(cache))
        cache = QDir::homePath() + QStringLiteral("/.cache");
    candidates << cache + QStringLiteral("/quorvel");
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty() && files != EPrivateFiles::eEveryLogin) {
        struct stat status {};
        // The runtime folder itself must be ours and private to be used.
        if (::lstat(QFile::encodeName(runtime).constData(), &status) == 0 && privateFolderIsPrivate(status))
            candidates.insert(files == EPrivateFiles::eSmall ? 0 : 1, runtime + QStringLiteral("/quorvel"));
    }
    SPrivateFolderFailure why;
    for (const QString& base : candidates) {
        if (base.startsWith(cache))
            QDir().mkpath(cache);
        // The reason told is the preferred folder's.
        SPrivateFolderFailure wrong;
        const QString folder = subFolder.isEmpty() ? base : base + QLatin1Char('/') + subFolder;
        int fd = privateFolderEnsure(base, &wrong);
        if (fd >= 0 && folder != base) {
            ::close(fd);
            fd = privateFolderEnsure(folder, &wrong);
        }
        if (fd >= 0) {
            if (path)
                *path = folder;
            return fd;
        }
        if (why.IsEmpty())
            why = wrong;
    }
    if (failure)
        *failure = why;
    return -1;
}

QString PrivateUserFolder(const QString& subFolder, QString* reason, EPrivateFiles files)
{
    QString folder;
    SPrivateFolderFailure failure;
    const int fd = OpenPrivateUserFolder(subFolder, &folder, &failure, files);
    if (fd < 0) {
        if (reason)
            *reason = failure.Text();
        return QString();
    }
    ::close(fd);
    return folder;
}

PrivateFolder::PrivateFolder(int fd, const QString& madeAt, unsigned long long device, unsigned long long inode)
    : m_fd(fd), m_madeAt(madeAt), m_device(device), m_inode(inode)
{
}

std::unique_ptr<PrivateFolder> PrivateFolder::Create(const QString& parent, const QString& prefix, QString* reason)
{
    const int parentFd = OpenChosenFolder(parent);
    if (parentFd < 0) {
        if (reason)
            *reason = privateFolderReason(parent, privateFolderSystemReason(errno));
        return nullptr;
    }
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        const QString name = prefix + privateFolderLetters(6);
        const QByteArray nativeName = QFile::encodeName(name);
        if (::mkdirat(parentFd, nativeName.constData(), 0700) != 0) {
            error = errno;
            continue;
        }
        const QString madeAt = parent + QLatin1Char('/') + name;
        // Opened without following a link and checked on the descriptor: what
        // stands at the name now may be someone else's.
        const int fd = OpenFolderNoFollow(parentFd, nativeName.constData());
        struct stat status {};
        if (fd < 0 || ::fstat(fd, &status) != 0 || !privateFolderIsPrivate(status) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            error = fd < 0 ? errno : EACCES;
            if (fd >= 0)
                ::close(fd);
            break;
        }
        ::close(parentFd);
        std::unique_ptr<PrivateFolder> folder(
            new PrivateFolder(fd, madeAt, (unsigned long long)status.st_dev, (unsigned long long)status.st_ino));
        NoteCreatedEntry(madeAt);
        return folder;
    }
    ::close(parentFd);
    if (reason)
        *reason = privateFolderReason(parent, privateFolderSystemReason(error));
    return nullptr;
}

PrivateFolder::~PrivateFolder()
{
    if (m_fd < 0)
        return;
    if (!m_keep) {
        RemoveFolderContent(m_fd);
        // Only when the name still holds this folder: it may have been moved
        // and something else put there.
        const QByteArray name = QFile::encodeName(m_madeAt);
        struct stat status {};
        if (::lstat(name.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
            (unsigned long long)status.st_dev == m_device && (unsigned long long)status.st_ino == m_inode)
            ::rmdir(name.constData());
    }
    ::close(m_fd);
}

QString PrivateFolder::Path(const QString& name) const { return DescriptorPath(m_fd, name); }

bool PrivateFolder::MoveOut(const QString& name, const QString& target) const
{
    return ::renameat(m_fd, QFile::encodeName(name).constData(), AT_FDCWD, QFile::encodeName(target).constData()) == 0;
}

bool PrivateFolder::Remove(const QString& name) const
{
    return privateFolderRemoveEntry(m_fd, QFile::encodeName(name).constData());
}

int PrivateFolder::RemoveAbandoned(const QString& parent, const QString& prefix)
{
    const int parentFd = OpenChosenFolder(parent);
    if (parentFd < 0)
        return 0;
    const QByteArray nativePrefix = QFile::encodeName(prefix);
    QList<QByteArray> names;
    for (const QByteArray& name : FolderEntryNames(parentFd))
        if (name.startsWith(nativePrefix) && name.size() > nativePrefix.size())
            names << name;
    int removed = 0;
    for (const QByteArray& name : names) {
        const int fd = OpenFolderNoFollow(parentFd, name.constData());
        if (fd < 0)
            continue;
        struct stat status {};
        // A living run holds its folder's lock; someone else's folder or one
        // that is not private was never ours.
        if (::fstat(fd, &status) == 0 && privateFolderIsPrivate(status) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            RemoveFolderContent(fd);
            struct stat named {};
            if (::fstatat(parentFd, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                named.st_dev == status.st_dev && named.st_ino == status.st_ino &&
                ::unlinkat(parentFd, name.constData(), AT_REMOVEDIR) == 0)
                ++removed;
        }
        ::close(fd);
    }
    ::close(parentFd);
    return removed;
}

bool RemoveFolderContent(int fd)
{
    bool all = true;
    for (const QByteArray& name : FolderEntryNames(fd))
        all = privateFolderRemoveEntry(fd, name.constData()) && all;
    return all;
}

QList<QByteArray> FolderEntryNames(int fd, int most)
{
    QList<QByteArray> names;
    const int listFd = ::dup(fd);
    DIR* listing = listFd < 0 ? nullptr : ::fdopendir(listFd);
    if (!listing) {
        if (listFd >= 0)
            ::close(listFd);
        return names;
    }
    // The copy shares its position with fd: start at the beginning.
    ::rewinddir(listing);
    while (most < 0 || names.size() < most) {
        const dirent* entry = ::readdir(listing);
        if (!entry)
            break;
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    ::closedir(listing);
    return names;
}

int OpenFolderNoFollow(int at, const char* name)
{
    int fd;
    do
        fd = ::openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

int OpenChosenFolder(const QString& path)
{
    const QByteArray name = QFile::encodeName(path.isEmpty() ? QStringLiteral(".") : path);
    int fd;
    do
        fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

QString DescriptorPath(int fd, const QString& name)
{
    // By the process id, not "self": a tool started from here has its own.
    return QStringLiteral("/proc/%1/fd/%2/").arg(long(::getpid())).arg(fd) + name;
}

void SetCreatedEntryHook(CreatedEntryHook hook) { privateFolderHook() = std::move(hook); }

void NoteCreatedEntry(const QString& path)
{
    if (privateFolderHook())
        privateFolderHook()(path);
}

}  // namespace Helper
