#include "engine/helper/private_folder.h"

#include "engine/helper/folder_openness.h"
#include "engine/helper/machine_identity.h"
#include "engine/helper/private_folder_register.h"
#include "engine/helper/system_reason.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <optional>
#include <vector>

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

bool privateFolderIsPrivate(const struct stat& status) { return OnlyOwnerMayEnter(status); }

QString privateFolderReason(const QString& path, const QString& what)
{
    return QStringLiteral("%1: %2").arg(path, what);
}

QString privateFolderSystemReason(int error) { return SystemReasonText(error); }

const char* const kPrivateFolderNoFolder =
    QT_TRANSLATE_NOOP("PrivateFolder", "kein Ordner, sondern eine Verknüpfung oder Datei");
const char* const kPrivateFolderNotOwn =
    QT_TRANSLATE_NOOP("PrivateFolder", "kein privater Ordner dieses Benutzers (andere Besitzer oder Rechte)");

const char* const kPrivateFolderOthersEntries =
    QT_TRANSLATE_NOOP("PrivateFolder", "enthält Einträge anderer Benutzer");
const char* const kPrivateFolderNotOnlyOurs = QT_TRANSLATE_NOOP(
    "PrivateFolder", "ein Ordner dieses Benutzers, der anderen offen steht und nicht nur Dateien von Quorvel enthält");

// Whether the folder at fd, the user's own but open to others, is the
// program's to close: nothing in it but what the program puts there. Another
// folder of the user's may have been renamed to the program's name (in a
// folder others may rename in); it stays as the user left it. The program's
// own folder holds its sub-folders only; a sub-folder is the program's when
// the folder it stands in is.
bool privateFolderIsOurs(int fd, bool subFolder)
{
    if (subFolder)
        return true;
    for (const QByteArray& name : FolderEntryNames(fd)) {
        if (std::find_if(std::begin(kPrivateSubFolders), std::end(kPrivateSubFolders),
                         [&name](const char* ours) { return name == ours; }) == std::end(kPrivateSubFolders) &&
            !name.startsWith(kPrivateSettingsRunPrefix))
            return false;
    }
    return true;
}

// Makes path (0700) where it is missing and opens it, when it is then a
// private folder of this user's reached without a link at its last name: its
// descriptor, else -1 and `failure`. A folder of the user's own that others
// may enter is made private first, through the descriptor, when it is the
// program's (privateFolderIsOurs) and holds nothing of another owner's.
int privateFolderEnsure(const QString& path, bool subFolder, SPrivateFolderFailure* failure)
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
        !privateFolderIsPrivate(status)) {
        if (!privateFolderIsOurs(fd, subFolder)) {
            ::close(fd);
            *failure = {path, kPrivateFolderNotOnlyOurs, 0};
            return -1;
        }
        // Another user's entry in it (put there while it was open) leaves it
        // as it is, and unused.
        const EOwnFolder own = OwnFolderOnly(fd, EMakePrivate::eOthersMayEnter);
        if (own == EOwnFolder::eOthersEntries) {
            ::close(fd);
            *failure = {path, kPrivateFolderOthersEntries, 0};
            return -1;
        }
        if (own == EOwnFolder::eOwn)
            ::fstat(fd, &status);
    }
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
    Q_ASSERT(subFolder.isEmpty() || std::any_of(std::begin(kPrivateSubFolders), std::end(kPrivateSubFolders),
                                                [&subFolder](const char* ours) { return subFolder == QLatin1String(ours); }));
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
        int fd = privateFolderEnsure(base, false, &wrong);
        if (fd >= 0 && folder != base) {
            ::close(fd);
            fd = privateFolderEnsure(folder, true, &wrong);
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

namespace {

CreatedEntryHook& privateFolderUnopenedHook()
{
    static CreatedEntryHook hook;
    return hook;
}

// Folders swapped right after they were made before Create gives up: one who
// does it every time keeps a run from ever having a folder of its own.
constexpr int kPrivateFolderTakeOvers = 3;
constexpr int kPrivateFolderLetters = 6;

// The mark a PrivateFolder holds from its birth: a file of the folder's own
// name that names the folder's identity and the machine that made it. Only
// this user can write into the user's 0700 folder, and a file that names this
// very folder (not a copy of it) is one the program wrote there. On a network
// share the lock is this machine's alone and two machines may number their
// folders alike: only a folder made on this machine is ever taken for an
// abandoned one (an older mark, which names no machine, never is).
// A kept folder (Keep) bears a mark of its own kind: it holds what the user
// must not lose, which no clean-up takes, and only its maker's own kind of
// run takes it up again (TakeKept).
enum class EPrivateFolderMark { ePlain, eKept };

QByteArray privateFolderMarkText(const struct stat& folder, EPrivateFolderMark kind = EPrivateFolderMark::ePlain)
{
    return QByteArray(kind == EPrivateFolderMark::ePlain ? "quorvel private folder " : "quorvel kept folder ") +
           QByteArray::number((qulonglong)folder.st_dev) + ' ' + QByteArray::number((qulonglong)folder.st_ino) + ' ' +
           MachineIdentity() + '\n';
}

bool privateFolderWriteMark(int fd, const QByteArray& name, const struct stat& folder)
{
    const int mark = ::openat(fd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (mark < 0)
        return false;
    NoteSaveStep("mark");
    const QByteArray text = privateFolderMarkText(folder);
    const bool written = ::write(mark, text.constData(), size_t(text.size())) == ssize_t(text.size());
    ::close(mark);
    return written;
}

// Puts a mark of the kind in place of the one there, in one rename: a run
// killed meanwhile leaves the one mark or the other, never none.
bool privateFolderReplaceMark(int fd, const QByteArray& name, const struct stat& folder, EPrivateFolderMark kind)
{
    const QByteArray written = name + ".new";
    ::unlinkat(fd, written.constData(), 0);
    const int mark = ::openat(fd, written.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (mark < 0)
        return false;
    const QByteArray text = privateFolderMarkText(folder, kind);
    const bool whole = ::write(mark, text.constData(), size_t(text.size())) == ssize_t(text.size()) && ::fsync(mark) == 0;
    ::close(mark);
    if (whole && ::renameat(fd, written.constData(), fd, name.constData()) == 0 && ::fsync(fd) == 0)
        return true;
    ::unlinkat(fd, written.constData(), 0);
    return false;
}

bool privateFolderHasMark(int fd, const QByteArray& name, const struct stat& folder,
                          EPrivateFolderMark kind = EPrivateFolderMark::ePlain)
{
    const int mark = ::openat(fd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (mark < 0)
        return false;
    const QByteArray expected = privateFolderMarkText(folder, kind);
    if (MachineIdentity().isEmpty()) {
        ::close(mark);
        return false;
    }
    struct stat status {};
    QByteArray text(expected.size() + 1, '\0');
    const bool marked = ::fstat(mark, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid() &&
                        status.st_nlink == 1 && status.st_size == expected.size() &&
                        ::read(mark, text.data(), size_t(text.size())) == ssize_t(expected.size()) &&
                        text.left(expected.size()) == expected;
    ::close(mark);
    return marked;
}

// Empties the folder at fd, its mark last: a removal cut off half-way still
// leaves a folder the next clean-up may take.
bool privateFolderEmpty(int fd, const QByteArray& markName)
{
    bool all = true;
    for (const QByteArray& name : FolderEntryNames(fd))
        if (name != markName)
            all = privateFolderRemoveEntry(fd, name.constData()) && all;
    return all && privateFolderRemoveEntry(fd, markName.constData());
}

// The folder at fd holds nothing, or nothing but the start of its mark: what
// a run killed between making it and marking it, or between taking its mark
// and its entry, leaves of it. Nothing in it is anyone's.
bool privateFolderUnmarkedYet(int fd, const QByteArray& markName, const struct stat& folder)
{
    const QList<QByteArray> names = FolderEntryNames(fd, 2);
    if (names.isEmpty())
        return true;
    if (names.size() != 1 || names.first() != markName)
        return false;
    const int mark = ::openat(fd, markName.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (mark < 0)
        return false;
    const QByteArray expected = privateFolderMarkText(folder);
    struct stat status {};
    QByteArray text(expected.size() + 1, '\0');
    ssize_t got = -1;
    const bool own = ::fstat(mark, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid() &&
                     status.st_nlink == 1 && status.st_size < expected.size() &&
                     (got = ::read(mark, text.data(), size_t(text.size()))) >= 0 && got == status.st_size;
    ::close(mark);
    return own && expected.startsWith(text.left(got));
}

// Removes the folder `name` at parentFd when it is one the program made, its
// lock free; true when it went. Called with the folder's notes held: no run
// is making a folder there meanwhile.
bool privateFolderRemoveAbandoned(int parentFd, const QByteArray& name)
{
    const int fd = OpenFolderNoFollow(parentFd, name.constData());
    if (fd < 0)
        return false;
    struct stat status {};
    bool removed = false;
    // A folder without the mark was never the program's, whoever gave it its
    // name, unless it is the noted one a killed run had made and not yet
    // marked, or was removing: then it holds nothing. A living run holds its
    // folder's lock.
    if (::fstat(fd, &status) == 0 && privateFolderIsPrivate(status) &&
        (privateFolderHasMark(fd, name, status) || privateFolderUnmarkedYet(fd, name, status)) &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && privateFolderEmpty(fd, name)) {
        removed = RemoveFolderEntryIfSame(parentFd, name.constData(), status.st_dev, status.st_ino);
    }
    ::close(fd);
    return removed;
}

// A folder of this user's that no one else may enter still stands at `name`
// in parentFd (a living run's, a kept one, or one that could not be
// emptied): its note stays.
bool privateFolderStillStands(int parentFd, const QByteArray& name)
{
    struct stat status {};
    return ::fstatat(parentFd, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && privateFolderIsPrivate(status);
}

// prefix, anything, and the random letters a PrivateFolder's name ends in.
bool privateFolderNameOf(const QByteArray& name, const QByteArray& prefix)
{
    if (!name.startsWith(prefix) || name.size() < prefix.size() + kPrivateFolderLetters)
        return false;
    for (qsizetype i = name.size() - kPrivateFolderLetters; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

bool privateFolderPlainName(const QByteArray& name) { return !name.isEmpty() && !name.contains('/'); }

// The name the folder open at fd has now in the folder it stands in; empty
// when it has none (removed).
QByteArray privateFolderNameNow(int fd)
{
    char path[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t size = ::readlink(link.constData(), path, sizeof(path) - 1);
    if (size <= 0 || path[0] != '/')
        return QByteArray();
    const QByteArray whole(path, qsizetype(size));
    if (whole.endsWith(" (deleted)"))
        return QByteArray();
    return whole.mid(whole.lastIndexOf('/') + 1);
}

}  // namespace

PrivateFolder::PrivateFolder(int fd, int parentFd, const QByteArray& name, const QString& madeAt,
                             unsigned long long device, unsigned long long inode)
    : m_fd(fd), m_parentFd(parentFd), m_name(name), m_madeAt(madeAt), m_device(device), m_inode(inode)
{
}

std::unique_ptr<PrivateFolder> PrivateFolder::Create(const QString& parent, const QString& prefix, QString* reason)
{
    // No folder named (a temp folder that does not exist gives none): never
    // the current one.
    const int parentFd = parent.isEmpty() ? (errno = ENOENT, -1) : OpenChosenFolder(parent);
    if (parentFd < 0) {
        if (reason)
            *reason = privateFolderReason(parent, privateFolderSystemReason(errno));
        return nullptr;
    }
    std::unique_ptr<PrivateFolder> folder = Create(parentFd, parent, prefix, reason);
    ::close(parentFd);
    return folder;
}

std::unique_ptr<PrivateFolder> PrivateFolder::Create(int parentFd, const QString& parent, const QString& prefix,
                                                     QString* reason)
{
    int error = EEXIST;
    int takeOvers = 0;
    // Noted before it is made: a run killed at any moment leaves no folder a
    // later one cannot find.
    std::optional<PrivateFolderRegister> notes;
    notes.emplace(parentFd, true);
    for (int attempt = 0; attempt < 100 && error == EEXIST && takeOvers < kPrivateFolderTakeOvers; ++attempt) {
        const QString name = prefix + privateFolderLetters(kPrivateFolderLetters);
        const QByteArray nativeName = QFile::encodeName(name);
        notes->Note(nativeName);
        if (::mkdirat(parentFd, nativeName.constData(), 0700) != 0) {
            error = errno;
            notes->Drop(nativeName);
            continue;
        }
        const QString madeAt = parent + QLatin1Char('/') + name;
        // What stands at the name, seen without a descriptor: where none is
        // left to open it, the folder just made still goes again.
        struct stat seen {};
        const bool seenOwn = ::fstatat(parentFd, nativeName.constData(), &seen, AT_SYMLINK_NOFOLLOW) == 0 &&
                             privateFolderIsPrivate(seen);
        if (privateFolderUnopenedHook())
            privateFolderUnopenedHook()(madeAt);
        // Opened without following a link and checked on the descriptor: what
        // stands at the name now may be someone else's, or another folder of
        // this user's moved there. Only the empty folder just made is taken,
        // when no one else may enter it; its other mode bits (a setgid bit
        // from its parent) prove nothing.
        const int fd = OpenFolderNoFollow(parentFd, nativeName.constData());
        if (fd < 0 && errno != ELOOP && errno != ENOTDIR && errno != ENOENT && errno != EACCES) {
            error = errno;
            // Only an empty one goes; its note stays while it stands.
            if (seenOwn)
                RemoveFolderEntryIfSame(parentFd, nativeName.constData(), seen.st_dev, seen.st_ino);
            if (!privateFolderStillStands(parentFd, nativeName))
                notes->Drop(nativeName);
            break;
        }
        struct stat status {};
        const bool made = fd >= 0 && ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode) &&
                          status.st_uid == ::geteuid() && FolderEntryNames(fd, 1).isEmpty();
        if (made)
            NoteSaveStep("made");
        const bool own = made && privateFolderIsPrivate(status);
        if (!own || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // An empty folder of this user's at the name just made, that no
            // run holds, is that folder, open to others all the same (an ACL
            // or a mode it was given): it goes again. Anything else there is
            // left to whoever put it.
            if (made && !own && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
                RemoveFolderEntryIfSame(parentFd, nativeName.constData(), status.st_dev, status.st_ino);
            if (fd >= 0)
                ::close(fd);
            if (!privateFolderStillStands(parentFd, nativeName))
                notes->Drop(nativeName);
            ++takeOvers;
            continue;
        }
        const int parentCopy = ::fcntl(parentFd, F_DUPFD_CLOEXEC, 0);
        NoteSaveStep("lock");
        if (parentCopy < 0 || !privateFolderWriteMark(fd, nativeName, status)) {
            error = errno;
            // The folder just made goes again, while its name still holds it.
            if (privateFolderEmpty(fd, nativeName) &&
                RemoveFolderEntryIfSame(parentFd, nativeName.constData(), status.st_dev, status.st_ino))
                notes->Drop(nativeName);
            ::close(fd);
            if (parentCopy >= 0)
                ::close(parentCopy);
            break;
        }
        std::unique_ptr<PrivateFolder> folder(new PrivateFolder(fd, parentCopy, nativeName, madeAt,
                                                                (unsigned long long)status.st_dev,
                                                                (unsigned long long)status.st_ino));
        // Unlocked first: what is told of it may make folders here too.
        notes.reset();
        NoteCreatedEntry(madeAt);
        return folder;
    }
    if (reason)
        *reason = takeOvers >= kPrivateFolderTakeOvers
                      ? privateFolderReason(parent, QCoreApplication::translate(
                                                        "PrivateFolder",
                                                        "jemand anderes hat den Ordner übernommen, sobald er angelegt war"))
                      : privateFolderReason(parent, privateFolderSystemReason(error));
    return nullptr;
}

PrivateFolder::~PrivateFolder()
{
    // It may have been moved and something else put at its name. A kept one
    // is no longer the program's to clear; its note stays while it stands.
    const bool emptied = !m_keep && privateFolderEmpty(m_fd, m_name);
    if (emptied) {
        NoteSaveStep("removal");
        // Renamed by someone else (in a folder others may write in), it is
        // still in the same folder, as no one else may move it out of it:
        // it goes by the name it has now.
        if (!RemoveFolderEntryIfSame(m_parentFd, m_name.constData(), m_device, m_inode)) {
            const QByteArray now = privateFolderNameNow(m_fd);
            if (!now.isEmpty())
                RemoveFolderEntryIfSame(m_parentFd, now.constData(), m_device, m_inode);
        }
        if (!privateFolderStillStands(m_parentFd, m_name))
            PrivateFolderRegister(m_parentFd).Drop(m_name);
    }
    ::close(m_fd);
    ::close(m_parentFd);
}

QString PrivateFolder::Path(const QString& name) const { return DescriptorPath(m_fd, name); }

bool PrivateFolder::MoveOut(const QString& name, const QString& targetName) const
{
    const QByteArray target = QFile::encodeName(targetName);
    if (!privateFolderPlainName(target)) {
        errno = EINVAL;
        return false;
    }
    return ::renameat(m_fd, QFile::encodeName(name).constData(), m_parentFd, target.constData()) == 0;
}

bool PrivateFolder::MoveIn(const QString& fromName, const QString& name) const
{
    const QByteArray from = QFile::encodeName(fromName);
    if (!privateFolderPlainName(from)) {
        errno = EINVAL;
        return false;
    }
    return ::renameat(m_parentFd, from.constData(), m_fd, QFile::encodeName(name).constData()) == 0;
}

bool PrivateFolder::Remove(const QString& name) const
{
    return privateFolderRemoveEntry(m_fd, QFile::encodeName(name).constData());
}

bool PrivateFolder::Keep(bool keep)
{
    struct stat status {};
    if (::fstat(m_fd, &status) != 0 ||
        !privateFolderReplaceMark(m_fd, m_name, status, keep ? EPrivateFolderMark::eKept : EPrivateFolderMark::ePlain))
        return false;
    m_keep = keep;
    return true;
}

int PrivateFolder::RemoveAbandoned(const QString& parent, const QString& prefix)
{
    const int parentFd = parent.isEmpty() ? -1 : OpenChosenFolder(parent);
    if (parentFd < 0)
        return 0;
    const int removed = RemoveAbandoned(parentFd, prefix);
    ::close(parentFd);
    return removed;
}

int PrivateFolder::RemoveAbandoned(int parentFd, const QString& prefix)
{
    // The folders runs made here are noted: the folder itself is never listed.
    const QByteArray nativePrefix = QFile::encodeName(prefix);
    const PrivateFolderRegister notes(parentFd);
    int removed = 0;
    for (const QByteArray& name : notes.Noted()) {
        if (privateFolderNameOf(name, nativePrefix) && privateFolderRemoveAbandoned(parentFd, name))
            ++removed;
        // Whatever its prefix: notes hold only folders that still stand.
        if (!privateFolderStillStands(parentFd, name))
            notes.Drop(name);
    }
    return removed;
}

std::vector<std::unique_ptr<PrivateFolder>> PrivateFolder::TakeKept(int parentFd, const QString& parent,
                                                                    const QString& prefix)
{
    std::vector<std::unique_ptr<PrivateFolder>> kept;
    const QByteArray nativePrefix = QFile::encodeName(prefix);
    const PrivateFolderRegister notes(parentFd);
    for (const QByteArray& name : notes.Noted()) {
        if (!privateFolderNameOf(name, nativePrefix))
            continue;
        const int fd = OpenFolderNoFollow(parentFd, name.constData());
        if (fd < 0)
            continue;
        struct stat status {};
        const int parentCopy = ::fcntl(parentFd, F_DUPFD_CLOEXEC, 0);
        if (parentCopy < 0 || ::fstat(fd, &status) != 0 || !privateFolderIsPrivate(status) ||
            !privateFolderHasMark(fd, name, status, EPrivateFolderMark::eKept) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            if (parentCopy >= 0)
                ::close(parentCopy);
            continue;
        }
        std::unique_ptr<PrivateFolder> folder(new PrivateFolder(fd, parentCopy, name,
                                                                parent + QLatin1Char('/') + QFile::decodeName(name),
                                                                (unsigned long long)status.st_dev,
                                                                (unsigned long long)status.st_ino));
        folder->m_keep = true;
        kept.push_back(std::move(folder));
    }
    return kept;
}

namespace {

// The kind of the mark in the folder at fd when a PrivateFolder of this
// machine wrote it, for whichever folder it then named.
std::optional<EPrivateFolderMark> privateFolderFoundMark(int fd, const QByteArray& name)
{
    const QByteArray machine = MachineIdentity();
    const int mark = ::openat(fd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (mark < 0 || machine.isEmpty()) {
        if (mark >= 0)
            ::close(mark);
        return std::nullopt;
    }
    struct stat status {};
    QByteArray text(256, '\0');
    const ssize_t got = ::fstat(mark, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid() &&
                                status.st_nlink == 1
                            ? ::read(mark, text.data(), size_t(text.size()))
                            : -1;
    ::close(mark);
    if (got <= 0 || got >= text.size())
        return std::nullopt;
    text.truncate(got);
    for (const EPrivateFolderMark kind : {EPrivateFolderMark::ePlain, EPrivateFolderMark::eKept}) {
        struct stat none {};
        const QByteArray head = privateFolderMarkText(none, kind);
        const QByteArray start = head.left(head.indexOf("0 0 "));
        if (!text.startsWith(start) || !text.endsWith(' ' + machine + '\n'))
            continue;
        const QList<QByteArray> ids = text.mid(start.size()).chopped(machine.size() + 2).split(' ');
        bool device = false, inode = false;
        if (ids.size() == 2 && (ids[0].toULongLong(&device), device) && (ids[1].toULongLong(&inode), inode))
            return kind;
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<PrivateFolder> PrivateFolder::TakeFound(int parentFd, const QString& parent, const QByteArray& name)
{
    if (!privateFolderPlainName(name))
        return nullptr;
    const int fd = OpenFolderNoFollow(parentFd, name.constData());
    if (fd < 0)
        return nullptr;
    struct stat status {};
    std::optional<EPrivateFolderMark> kind;
    const int parentCopy = ::fcntl(parentFd, F_DUPFD_CLOEXEC, 0);
    if (parentCopy < 0 || ::fstat(fd, &status) != 0 || !privateFolderIsPrivate(status) ||
        !(kind = privateFolderFoundMark(fd, name)) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        if (parentCopy >= 0)
            ::close(parentCopy);
        return nullptr;
    }
    std::unique_ptr<PrivateFolder> folder(new PrivateFolder(fd, parentCopy, name,
                                                            parent + QLatin1Char('/') + QFile::decodeName(name),
                                                            (unsigned long long)status.st_dev,
                                                            (unsigned long long)status.st_ino));
    folder->m_keep = *kind == EPrivateFolderMark::eKept;
    return folder;
}

bool RemoveFolderContent(int fd)
{
    bool all = true;
    for (const QByteArray& name : FolderEntryNames(fd))
        all = privateFolderRemoveEntry(fd, name.constData()) && all;
    return all;
}

bool RemoveFolderEntryIfSame(int parentFd, const char* name, unsigned long long device, unsigned long long inode)
{
    struct stat named {};
    return ::fstatat(parentFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(named.st_mode) &&
           (unsigned long long)named.st_dev == device && (unsigned long long)named.st_ino == inode &&
           ::unlinkat(parentFd, name, AT_REMOVEDIR) == 0;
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

void SetUnopenedFolderHook(CreatedEntryHook hook) { privateFolderUnopenedHook() = std::move(hook); }

namespace {

SaveStepHook& privateFolderStepHook()
{
    static SaveStepHook hook;
    return hook;
}

}  // namespace

void SetSaveStepHook(SaveStepHook hook) { privateFolderStepHook() = std::move(hook); }

void NoteSaveStep(const char* step)
{
    if (privateFolderStepHook())
        privateFolderStepHook()(step);
}

void NoteCreatedEntry(const QString& path)
{
    if (privateFolderHook())
        privateFolderHook()(path);
}

}  // namespace Helper
