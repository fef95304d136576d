#include "engine/helper/helper_files.h"

#include "engine/helper/helper_text.h"
#include "engine/helper/private_folder.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iostream>

namespace Helper {

bool IsFilePath(const QString& path)
{
    if (path.isEmpty())
        return false;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash >= 1 && path.mid(slash + 1).contains(QLatin1Char('.'));
}

QString DirOfPath(const QString& path)
{
    if (!IsFilePath(path))
        return QString();
    return path.left(path.lastIndexOf(QLatin1Char('/')));
}

QString FileNameOfPath(const QString& path)
{
    if (!IsFilePath(path))
        return QString();
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString SuffixOfPath(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 1)
        return QString();
    return path.mid(dot + 1);
}

QString StripSuffix(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 1)
        return QString();
    return path.left(dot);
}

QString JoinBaseAndSuffix(const QString& base, const QString& suffix)
{
    if (base.isEmpty() || suffix.isEmpty())
        return QString();
    return base + QLatin1Char('.') + suffix;
}

QString CurrentPath()
{
    return QDir::currentPath();
}

bool FileExists(const QString& path)
{
    return !path.isEmpty() && QFile::exists(path);
}

bool FileHasContent(const QString& path)
{
    return FileExists(path) && QFileInfo(path).size() > 0;
}

bool RemoveFileIfExists(const QString& path)
{
    if (!FileExists(path))
        return false;
    return QFile::remove(path);
}

int RemoveFileList(const QDir& dir, const QStringList& names)
{
    if (!dir.exists() || names.isEmpty())
        return 0;
    int count = 0;
    for (const QString& name : names) {
        const QString path = dir.absolutePath() + QLatin1Char('/') + name;
        if (QFile::exists(path) && QFile::remove(path))
            ++count;
    }
    if (count > 0)
        std::cout << "Helper::RemoveFileList() -> " << count << " File(s) deleted." << std::endl;
    return count;
}

int RemoveFilesInDir(const QDir& dir, const QStringList& nameFilters)
{
    if (!dir.exists() || nameFilters.isEmpty())
        return 0;
    return RemoveFileList(dir, dir.entryList(nameFilters));
}

namespace {

// O_NONBLOCK: opening a FIFO without a writer would otherwise wait forever.
int openForReading(const QString& path)
{
    int fd;
    do
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    return fd;
}

bool isRegularDescriptor(int fd, qint64* size)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    if (size)
        *size = qint64(status.st_size);
    return true;
}

}  // namespace

EReadResult ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray* bytes)
{
    bytes->clear();
    const int fd = openForReading(path);
    if (fd < 0)
        return EReadResult::eMissing;
    qint64 size = 0;
    EReadResult result = EReadResult::eRead;
    if (!isRegularDescriptor(fd, &size))
        result = EReadResult::eNotRegular;
    else if (size > maxBytes)
        result = EReadResult::eTooLarge;
    if (result != EReadResult::eRead) {
        ::close(fd);
        return result;
    }
    // The file may grow while it is read: one byte past the bound tells.
    bytes->resize(qsizetype(size));
    qint64 got = 0;
    for (;;) {
        if (got == bytes->size()) {
            if (got > maxBytes)
                break;
            bytes->resize(qsizetype(std::min<qint64>(maxBytes + 1, std::max<qint64>(got * 2, got + 4096))));
        }
        const ssize_t n = ::read(fd, bytes->data() + got, size_t(bytes->size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result = EReadResult::eReadFailed;
            break;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    if (result == EReadResult::eRead && got > maxBytes)
        result = EReadResult::eTooLarge;
    if (result != EReadResult::eRead) {
        bytes->clear();
        return result;
    }
    bytes->resize(qsizetype(got));
    return result;
}

bool IsRegularFile(const QString& path)
{
    const int fd = openForReading(path);
    if (fd < 0)
        return false;
    const bool regular = isRegularDescriptor(fd, nullptr);
    ::close(fd);
    return regular;
}

qint64 RegularFileSize(const QString& path)
{
    const int fd = openForReading(path);
    if (fd < 0)
        return -1;
    qint64 size = -1;
    if (!isRegularDescriptor(fd, &size))
        size = -1;
    ::close(fd);
    return size;
}

namespace {

// The mode the finished file gets: an older regular file of the user's own at
// the name keeps its own (a private photo stays private); anything else, a
// file of someone else's included, is replaced by a new file.
bool ownOlderFileMode(int folder, const QByteArray& name, mode_t* mode)
{
    struct stat status {};
    if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != ::geteuid())
        return false;
    *mode = status.st_mode & 0777;
    return true;
}

// Opens name inside the folder at `folder` as the regular file it must be.
int openStagedFile(int folder, const QByteArray& name, int flags, mode_t mode = 0)
{
    int fd;
    do
        fd = ::openat(folder, name.constData(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    struct stat status {};
    if (fd >= 0 && (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

EReplaceResult ReplaceFileThroughTemporary(const QString& path,
                                           const std::function<bool(const QByteArray& temporaryName)>& write)
{
    // The name's own folder, not a link's target: the rename replaces a link
    // at the path and touches nothing it points to. The folder is opened
    // once: what becomes of its name meanwhile changes nothing.
    const QFileInfo target(path);
    const int folder = OpenChosenFolder(target.absolutePath());
    if (folder < 0)
        return EReplaceResult::eNoTemporary;
    const EReplaceResult result = ReplaceFileThroughTemporary(folder, target.absolutePath(), target.fileName(), write);
    ::close(folder);
    return result;
}

EReplaceResult ReplaceFileThroughTemporary(int folder, const QString& folderName, const QString& fileName,
                                           const std::function<bool(const QByteArray& temporaryName)>& write)
{
    const QByteArray name = QFile::encodeName(fileName);
    if (name.isEmpty() || name.contains('/'))
        return EReplaceResult::eNoTemporary;
    // What writes of the program killed or cut off left here.
    PrivateFolder::RemoveAbandoned(folder, QStringLiteral("."));
    mode_t older = 0;
    const bool replacing = ownOlderFileMode(folder, name, &older);
    // The temporary lives in a folder of its own beside the target (the final
    // rename stays on one disk), reached only through its descriptor: in a
    // folder others can write, its name may be swapped for a link at any
    // moment. It keeps the target's name, as writers choose formats by it.
    const QString stem = LeftWithinUtf8Bytes(fileName, 255 - 8);
    const std::unique_ptr<PrivateFolder> staging = PrivateFolder::Create(folder, folderName, "." + stem + ".");
    if (!staging)
        return EReplaceResult::eNoTemporary;
    // The writer opens the temporary by name: the owner may always write it,
    // even when the older file was read-only.
    const int fd = openStagedFile(staging->Descriptor(), name, O_WRONLY | O_CREAT | O_EXCL, replacing ? older : 0666);
    struct stat created {};
    const bool known = fd >= 0 && ::fstat(fd, &created) == 0 && ::fchmod(fd, (created.st_mode & 0777) | 0600) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!known)
        return EReplaceResult::eNoTemporary;
    if (!write(QFile::encodeName(staging->Path(fileName))))
        return EReplaceResult::eWriteFailed;
    // A writer that made the file anew may have left another mode; the file
    // is set and synced through a descriptor of its own before it moves.
    const mode_t finished = replacing ? older : (created.st_mode & 0777);
    const int written = openStagedFile(staging->Descriptor(), name, O_RDONLY);
    const bool ready = written >= 0 && ::fchmod(written, finished) == 0 && ::fsync(written) == 0;
    if (written >= 0)
        ::close(written);
    if (!ready || !staging->MoveOut(fileName, fileName))
        return EReplaceResult::eRenameFailed;
    return EReplaceResult::eWritten;
}

void KeepOlderModes(const QString& written, const QString& older)
{
    struct stat was {};
    struct stat is {};
    const QByteArray writtenName = QFile::encodeName(written);
    if (::lstat(QFile::encodeName(older).constData(), &was) != 0 || ::lstat(writtenName.constData(), &is) != 0)
        return;
    // Only the user's own entries hand on their modes: a stranger's open one
    // would open the user's.
    const bool own = was.st_uid == ::geteuid();
    const bool folder = S_ISDIR(was.st_mode) && S_ISDIR(is.st_mode);
    if (!folder && !(S_ISREG(was.st_mode) && S_ISREG(is.st_mode)))
        return;
    if (folder) {
        // Below first: a folder that becomes read-only would refuse the rest.
        const QStringList names =
            QDir(written).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& name : names)
            KeepOlderModes(written + QLatin1Char('/') + name, older + QLatin1Char('/') + name);
    }
    // The permission bits only: a setgid bit the new folder took from its
    // parent stays, as the group its files get stays the parent's.
    if (own && (is.st_mode & 0777) != (was.st_mode & 0777))
        ::chmod(writtenName.constData(), (is.st_mode & (folder ? S_ISGID : 0)) | (was.st_mode & 0777));
}

EReplaceResult WriteFileReplacing(const QString& path, const QByteArray& bytes)
{
    return ReplaceFileThroughTemporary(path, [&bytes](const QByteArray& temporaryName) {
        const QString temporary = QFile::decodeName(temporaryName);
        {
            QFile file(temporary);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
                !file.flush())
                return false;
            file.close();
            if (file.error() != QFileDevice::NoError)
                return false;
        }
        QByteArray back;
        return ReadRegularFile(temporary, bytes.size(), &back) == EReadResult::eRead && back == bytes;
    });
}

}  // namespace Helper
