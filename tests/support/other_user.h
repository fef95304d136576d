#pragma once

// Another user of the machine, acting in a folder both users can write: a
// child process that, when the test runs as root, first takes the ids of
// "nobody" (65534), so that what it may do is what a stranger may do.

#include <QByteArray>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

inline constexpr uid_t kOtherUserId = 65534;

// Only root can take a second user id; off root the "other user" would be a
// child of the same user, who may do what a stranger may not.
inline bool CanActAsOtherUser() { return ::geteuid() == 0; }
// The owner of what the other user makes: "nobody" as root, else this user.
inline uid_t OtherUserId() { return CanActAsOtherUser() ? kOtherUserId : ::geteuid(); }

// For a case whose point is what a second user id cannot do: skips it off
// root and says why.
#define OTHER_USER_REQUIRED()                                                                  \
    do {                                                                                       \
        if (!testsupport::CanActAsOtherUser())                                                 \
            GTEST_SKIP() << "needs a second user id, which only a run as root can take";       \
    } while (false)

// Runs `act` in a child process as the other user and waits for it; true when
// it returned true. `act` runs after a fork: it may make system calls on
// names encoded beforehand, nothing that allocates.
inline bool AsOtherUser(const std::function<bool()>& act)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(kOtherUserId, kOtherUserId, kOtherUserId) != 0 ||
                                 ::setresuid(kOtherUserId, kOtherUserId, kOtherUserId) != 0))
            ::_exit(2);
        ::_exit(act() ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The other user moves what stands at path away (to path + ".taken") and
// puts a link to target in its place.
inline bool SwapForLink(const QString& path, const QString& target)
{
    const QByteArray name = QFile::encodeName(path);
    const QByteArray taken = name + ".taken";
    const QByteArray to = QFile::encodeName(target);
    return AsOtherUser([&] { return ::rename(name.constData(), taken.constData()) == 0 && ::symlink(to.constData(), name.constData()) == 0; });
}

// The other user moves the folder at path away (to path + ".taken") and puts
// a folder of his own in its place (0777), holding the folders `inner` (a
// relative path, may be empty) and in them his own file `file` with `text`.
inline bool ReplaceWithOwnFolder(const QString& path, const QString& inner, const QString& file, const QByteArray& text)
{
    const QByteArray name = QFile::encodeName(path);
    const QByteArray taken = name + ".taken";
    QList<QByteArray> folders{name};
    for (const QString& step : inner.split('/', Qt::SkipEmptyParts))
        folders << folders.last() + "/" + QFile::encodeName(step);
    const QByteArray page = folders.last() + "/" + QFile::encodeName(file);
    return AsOtherUser([&] {
        if (::rename(name.constData(), taken.constData()) != 0)
            return false;
        for (const QByteArray& folder : folders)
            if (::mkdir(folder.constData(), 0777) != 0 || ::chmod(folder.constData(), 0777) != 0)
                return false;
        const int fd = ::open(page.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        return fd >= 0 && ::write(fd, text.constData(), size_t(text.size())) == ssize_t(text.size()) &&
               ::close(fd) == 0;
    });
}

// The stranger's preparation for a run that names its folder by the clock:
// at each of `names` in turn a link to `elsewhere`, or a folder of its own
// holding a link `page` to `precious` and a link `subFolder` to `elsewhere`.
inline bool PlantAtNames(const QStringList& names, const QString& elsewhere, const QString& precious,
                         const QString& page, const QString& subFolder)
{
    QList<QByteArray> planted;
    for (const QString& name : names)
        planted << QFile::encodeName(name);
    const QByteArray to = QFile::encodeName(elsewhere);
    const QByteArray file = QFile::encodeName(precious);
    const QByteArray pageName = "/" + QFile::encodeName(page);
    const QByteArray subName = "/" + QFile::encodeName(subFolder);
    // Every name is made before the fork: the child only calls the system.
    QList<QByteArray> pages, subs;
    for (const QByteArray& name : planted) {
        pages << name + pageName;
        subs << name + subName;
    }
    return AsOtherUser([&] {
        for (qsizetype i = 0; i < planted.size(); ++i) {
            const char* name = planted[i].constData();
            const bool ok = i % 2 == 0 ? ::symlink(to.constData(), name) == 0
                                       : ::mkdir(name, 0777) == 0 && ::chmod(name, 0777) == 0 &&
                                             ::symlink(file.constData(), pages[i].constData()) == 0 &&
                                             ::symlink(to.constData(), subs[i].constData()) == 0;
            if (!ok)
                return false;
        }
        return true;
    });
}

// Every entry below folder with what it is: a link with its target, a folder,
// a file with a hash of its bytes. Sorted.
inline QStringList FolderTree(const QString& folder)
{
    QStringList tree;
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        const QString name = entry.absoluteFilePath().mid(folder.size());
        if (entry.isSymLink()) {
            tree << name + " -> " + entry.symLinkTarget();
        } else if (entry.isDir()) {
            tree << name + "/";
        } else {
            QFile file(entry.absoluteFilePath());
            tree << name + " " +
                        QCryptographicHash::hash(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(),
                                                 QCryptographicHash::Sha1)
                            .toHex();
        }
    }
    tree.sort();
    return tree;
}

// A folder (or a regular file) of this user's at path itself, not a link.
inline bool IsOwnEntry(const QString& path, bool folder)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 &&
           (folder ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode)) && status.st_uid == ::geteuid();
}

// A place both users reach: a folder in /tmp (searchable by anyone) holding
// `shared` (mode `sharedMode`, 0777 or 01777 as /tmp is), `elsewhere` (this
// user's, no one else may write it) and `precious` (this user's own 0600
// file). Removed with all it holds when it goes.
class SharedPlace
{
public:
    explicit SharedPlace(mode_t sharedMode = 0777)
        : m_root(QStringLiteral("/tmp/quorvel-shared-XXXXXX"))
    {
        if (!m_root.isValid())
            return;
        ::chmod(QFile::encodeName(m_root.path()).constData(), 0755);
        m_made = QDir().mkdir(shared()) && ::chmod(QFile::encodeName(shared()).constData(), sharedMode) == 0 &&
                 QDir().mkdir(elsewhere()) && ::chmod(QFile::encodeName(elsewhere()).constData(), 0755) == 0;
        QFile file(precious());
        m_made = m_made && file.open(QIODevice::WriteOnly) && file.write("precious") == 8;
        file.close();
        m_made = m_made && ::chmod(QFile::encodeName(precious()).constData(), 0600) == 0;
    }
    bool Made() const { return m_made; }
    QString shared() const { return m_root.path() + "/shared"; }
    QString elsewhere() const { return m_root.path() + "/elsewhere"; }
    QString precious() const { return m_root.path() + "/precious"; }

    // Nothing was made in `elsewhere`, and `precious` is as it was.
    bool Untouched() const
    {
        QFile file(precious());
        struct stat status {};
        return QDir(elsewhere()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot) &&
               file.open(QIODevice::ReadOnly) && file.readAll() == "precious" &&
               ::lstat(QFile::encodeName(precious()).constData(), &status) == 0 && (status.st_mode & 07777) == 0600;
    }

private:
    QTemporaryDir m_root;
    bool m_made = false;
};

}  // namespace testsupport
