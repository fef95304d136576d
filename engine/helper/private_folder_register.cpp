#include "engine/helper/private_folder_register.h"

#include "engine/helper/machine_identity.h"
#include "engine/helper/private_folder.h"

#include <QCryptographicHash>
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
    if (fd >= 0 && (::fstat(fd, &status) != 0 || status.st_uid != ::geteuid() || (status.st_mode & 077) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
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
    m_key = QByteArray::number((qulonglong)parent.st_dev, 16) + '-' + QByteArray::number((qulonglong)parent.st_ino, 16);
    const int notes = OpenPrivateUserFolder(QStringLiteral("folders"), nullptr, nullptr, EPrivateFiles::eEveryLogin);
    if (notes < 0)
        return;
    m_machine = privateFolderRegisterOpen(notes, machineKey, make);
    ::close(notes);
    if (m_machine < 0)
        return;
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
}

PrivateFolderRegister::~PrivateFolderRegister()
{
    if (m_notes >= 0) {
        // Only an empty one goes, while it is still locked.
        ::unlinkat(m_machine, m_key.constData(), AT_REMOVEDIR);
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
