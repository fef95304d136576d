#include "engine/helper/private_folder_register.h"

#include "engine/helper/folder_openness.h"
#include "engine/helper/machine_identity.h"
#include "engine/helper/private_folder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QString>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Helper {

namespace {

// Opens (making it 0700 where missing, when asked) the folder `name` in the
// folder at `at`, when it is a private folder of this user's.
int privateFolderRegisterOpen(int at, const QByteArray& name, bool make)
{
    int fd = OpenFolderNoFollow(at, name.constData());
    if (fd < 0 && make && errno == ENOENT && (::mkdirat(at, name.constData(), 0700) == 0 || errno == EEXIST))
        fd = OpenFolderNoFollow(at, name.constData());
    struct stat status {};
    if (fd >= 0 && (::fstat(fd, &status) != 0 || !OnlyOwnerMayEnter(status))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Beside each folder of notes, the file that names the folder they are of:
// the notes of a folder that is gone can be told from the rest.
QByteArray privateFolderRegisterWhere(const QByteArray& key) { return key + ".where"; }

bool privateFolderRegisterIsKey(const QByteArray& name)
{
    const qsizetype dash = name.indexOf('-');
    if (dash <= 0 || dash == name.size() - 1)
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (i != dash && !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

QByteArray privateFolderRegisterKey(const struct stat& folder)
{
    return QByteArray::number((qulonglong)folder.st_dev, 16) + '-' + QByteArray::number((qulonglong)folder.st_ino, 16);
}

// Writes where the folder at parentFd stands beside its notes, once.
void privateFolderRegisterNoteWhere(int machine, const QByteArray& key, int parentFd)
{
    const QByteArray where = privateFolderRegisterWhere(key);
    struct stat status {};
    if (::fstatat(machine, where.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0)
        return;
    char path[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(parentFd);
    const ssize_t size = ::readlink(link.constData(), path, sizeof(path) - 1);
    if (size <= 0 || path[0] != '/')
        return;
    // Whole or not at all: a cut one would name no folder, and its notes
    // would be taken for a gone folder's.
    const QByteArray written = where + ".new";
    const int fd = ::openat(machine, written.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const bool whole = ::write(fd, path, size_t(size)) == size && ::fsync(fd) == 0;
    ::close(fd);
    if (!whole || ::renameat(machine, written.constData(), machine, where.constData()) != 0)
        ::unlinkat(machine, written.constData(), 0);
}

// The folder the notes `key` are of, opened by the name noted beside them
// when that name still leads to it; -1 when it is gone (removed, or another
// folder stands there now).
int privateFolderRegisterNotedFolder(int machine, const QByteArray& key)
{
    const int whereFd =
        ::openat(machine, privateFolderRegisterWhere(key).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (whereFd < 0)
        return -2;
    char path[4096];
    const ssize_t size = ::read(whereFd, path, sizeof(path) - 1);
    ::close(whereFd);
    if (size <= 0)
        return -1;
    path[size] = '\0';
    int fd;
    do
        fd = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    struct stat status {};
    if (fd >= 0 && (::fstat(fd, &status) != 0 || privateFolderRegisterKey(status) != key)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Removes the notes `key` (a folder of them, locked by the caller) and what
// names their folder.
void privateFolderRegisterRemove(int machine, const QByteArray& key, int notes)
{
    for (const QByteArray& name : FolderEntryNames(notes))
        ::unlinkat(notes, name.constData(), 0);
    if (::unlinkat(machine, key.constData(), AT_REMOVEDIR) == 0 || errno == ENOENT)
        ::unlinkat(machine, privateFolderRegisterWhere(key).constData(), 0);
}

// Takes away the notes of folders that are gone: every note of a folder
// that no longer stands, and a file naming no folder of notes. A folder of
// notes another run holds is left to it. Each noted folder is looked at by
// its name: the folders they stand in are never listed.
void privateFolderRegisterPrune(int machine, const QByteArray& own)
{
    const QList<QByteArray> names = FolderEntryNames(machine);
    for (const QByteArray& name : names) {
        // What names a folder of notes no longer there, whole or cut off.
        const qsizetype where = name.endsWith(".where") ? 6 : name.endsWith(".where.new") ? 10 : 0;
        if (where > 0) {
            const QByteArray key = name.chopped(where);
            if (privateFolderRegisterIsKey(key) && !names.contains(key))
                ::unlinkat(machine, name.constData(), 0);
            continue;
        }
        if (name == own || !privateFolderRegisterIsKey(name))
            continue;
        const int notes = privateFolderRegisterOpen(machine, name, false);
        if (notes < 0)
            continue;
        struct stat status {};
        if (::flock(notes, LOCK_EX | LOCK_NB) != 0 || ::fstat(notes, &status) != 0 || status.st_nlink == 0) {
            ::close(notes);
            continue;
        }
        const int folder = privateFolderRegisterNotedFolder(machine, name);
        if (folder == -1) {
            privateFolderRegisterRemove(machine, name, notes);
        } else if (folder >= 0) {
            for (const QByteArray& noted : FolderEntryNames(notes)) {
                struct stat entry {};
                if (::fstatat(folder, noted.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT)
                    ::unlinkat(notes, noted.constData(), 0);
            }
            if (FolderEntryNames(notes, 1).isEmpty())
                privateFolderRegisterRemove(machine, name, notes);
            ::close(folder);
        }
        ::close(notes);
    }
}

// A note's name is the folder's own: one a PrivateFolder could have, no more.
bool privateFolderRegisterPlain(const QByteArray& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/');
}

}  // namespace

PrivateFolderRegister::PrivateFolderRegister(int parentFd, bool make)
{
    struct stat parent {};
    const QByteArray machine = MachineIdentity();
    if (parentFd < 0 || machine.isEmpty() || ::fstat(parentFd, &parent) != 0)
        return;
    // The same home may be shared by machines whose devices number alike.
    const QByteArray machineKey = QCryptographicHash::hash(machine, QCryptographicHash::Sha256).toHex().left(32);
    m_key = privateFolderRegisterKey(parent);
    const int notes = OpenPrivateUserFolder(QStringLiteral("folders"), nullptr, nullptr, EPrivateFiles::eEveryLogin);
    if (notes < 0)
        return;
    m_machine = privateFolderRegisterOpen(notes, machineKey, make);
    ::close(notes);
    if (m_machine < 0)
        return;
    // Notes for a folder not noted before: the time to look whether the
    // folders noted earlier still stand, so notes never outlive them.
    struct stat known {};
    const bool fresh = make && ::fstatat(m_machine, m_key.constData(), &known, AT_SYMLINK_NOFOLLOW) != 0;
    // A folder of notes left empty is removed by whoever empties it, under
    // its lock: one opened just before that is taken again.
    for (int attempt = 0; attempt < 3 && m_notes < 0; ++attempt) {
        const int fd = privateFolderRegisterOpen(m_machine, m_key, make);
        if (fd < 0)
            break;
        struct stat status {};
        int locked;
        do
            locked = ::flock(fd, LOCK_EX);
        while (locked != 0 && errno == EINTR);
        if (locked == 0 && ::fstat(fd, &status) == 0 && status.st_nlink > 0)
            m_notes = fd;
        else
            ::close(fd);
    }
    if (m_notes >= 0 && make)
        privateFolderRegisterNoteWhere(m_machine, m_key, parentFd);
    if (m_notes >= 0 && fresh)
        privateFolderRegisterPrune(m_machine, m_key);
}

PrivateFolderRegister::~PrivateFolderRegister()
{
    if (m_notes >= 0) {
        // Only an empty one goes, while it is still locked.
        if (::unlinkat(m_machine, m_key.constData(), AT_REMOVEDIR) == 0)
            ::unlinkat(m_machine, privateFolderRegisterWhere(m_key).constData(), 0);
        ::close(m_notes);
    }
    if (m_machine >= 0)
        ::close(m_machine);
}

bool PrivateFolderRegister::Note(const QByteArray& name) const
{
    if (m_notes < 0 || !privateFolderRegisterPlain(name))
        return false;
    const int fd = ::openat(m_notes, name.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

void PrivateFolderRegister::Drop(const QByteArray& name) const
{
    if (m_notes < 0 || !privateFolderRegisterPlain(name))
        return;
    ::unlinkat(m_notes, name.constData(), 0);
}

QList<QByteArray> PrivateFolderRegister::Noted() const
{
    return m_notes < 0 ? QList<QByteArray>() : FolderEntryNames(m_notes);
}

}  // namespace Helper
