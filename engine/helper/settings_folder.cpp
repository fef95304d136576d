#include "engine/helper/settings_folder.h"

#include "engine/helper/folder_openness.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <map>
#include <memory>
#include <mutex>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Helper {

namespace {

const QString kSettingsFolderName = QStringLiteral("Quorvel 1");
// The folders of runs that keep no settings, in a private folder or the
// temporary folder.
const QString kSettingsFolderRunPrefix = QString::fromLatin1(kPrivateSettingsRunPrefix);

// In the private folder's context: SPrivateFolderFailure::Text() translates there.
const char* const kHomeFolderNoFolder =
    QT_TRANSLATE_NOOP("PrivateFolder", "kein Ordner, sondern eine Verknüpfung oder Datei");
const char* const kHomeFolderForeign = QT_TRANSLATE_NOOP("PrivateFolder", "gehört einem anderen Benutzer");
const char* const kHomeFolderOpenHome =
    QT_TRANSLATE_NOOP("PrivateFolder", "andere Benutzer dürfen darin Einträge umbenennen und löschen");
const char* const kHomeFolderOpenThroughLink = QT_TRANSLATE_NOOP(
    "PrivateFolder", "eine Verknüpfung zu einem Ordner, in dem andere Benutzer schreiben dürfen");
const char* const kHomeFolderOthersEntries =
    QT_TRANSLATE_NOOP("PrivateFolder", "enthält Einträge anderer Benutzer");

// The folder `name` under the home open at homeFd may be used: empty, else
// what is wrong.
SPrivateFolderFailure homeFolderJudge(int homeFd, const QString& home, const QString& name)
{
    const QString folder = home + QLatin1Char('/') + name;
    const QByteArray native = QFile::encodeName(name);
    struct stat status {};
    bool throughLink = false;
    if (::fstatat(homeFd, native.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        throughLink = S_ISLNK(status.st_mode);
        if (!throughLink && !S_ISDIR(status.st_mode))
            return {folder, kHomeFolderNoFolder, 0};
        if (!throughLink && status.st_uid != ::geteuid())
            return {folder, kHomeFolderForeign, 0};
    }
    struct stat homeStatus {};
    if (::fstat(homeFd, &homeStatus) != 0)
        return {home, nullptr, errno};
    if (OthersMayReplaceIn(homeStatus, ::geteuid()))
        return {home, kHomeFolderOpenHome, 0};

    if (::mkdirat(homeFd, native.constData(), 0700) != 0 && errno != EEXIST)
        return {folder, nullptr, errno};
    // In a home no one else may change, a link there is the user's own
    // choice: the folder it leads to is judged, but its mode is the user's
    // to set, and others it is shared with keep their rights. What another
    // user put into a folder of the user's while it was open (a program to
    // list, a link to one of the user's files) makes the whole folder
    // untrusted: it is not made private and nothing in it is used, however
    // private it is by now.
    const int fd = ::openat(homeFd, native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return {folder, errno == ENOTDIR ? kHomeFolderNoFolder : nullptr, errno};
    SPrivateFolderFailure failure;
    if (::fstat(fd, &status) != 0)
        failure = {folder, nullptr, errno};
    else if (status.st_uid != ::geteuid())
        failure = {folder, kHomeFolderForeign, 0};
    else if (throughLink && OthersMayWriteIn(status))
        failure = {folder, kHomeFolderOpenThroughLink, 0};
    else if (const EOwnFolder own =
                 OwnFolderOnly(fd, throughLink ? EMakePrivate::eNone : EMakePrivate::eOthersMayWrite);
             own != EOwnFolder::eOwn)
        failure = {folder, own == EOwnFolder::eOthersEntries ? kHomeFolderOthersEntries : nullptr, errno};
    else if (::faccessat(homeFd, native.constData(), W_OK | X_OK, 0) != 0)
        failure = {folder, nullptr, errno};
    ::close(fd);
    return failure;
}

SHomeFolder homeFolderJudged(const QString& home, const QString& name)
{
    SHomeFolder judged;
    judged.folder = home + QLatin1Char('/') + name + QLatin1Char('/');
    const int homeFd = ::open(QFile::encodeName(home).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (homeFd < 0) {
        judged.failure = {home, nullptr, errno};
        return judged;
    }
    judged.failure = homeFolderJudge(homeFd, home, name);
    ::close(homeFd);
    return judged;
}

struct SSettingsFolderJudged {
    SSettingsFolder settings;
    // The folder of this run when the user folder keeps nothing.
    std::unique_ptr<PrivateFolder> ofThisRun;
};

SSettingsFolderJudged settingsFolderJudged()
{
    SSettingsFolderJudged judged;
    const SHomeFolder user = HomeFolder(kSettingsFolderName);
    judged.settings.failure = user.failure;
    if (judged.settings.Kept()) {
        judged.settings.folder = user.folder;
        return judged;
    }

    QString parent = PrivateUserFolder(QString());
    if (parent.isEmpty())
        parent = QDir::tempPath();
    PrivateFolder::RemoveAbandoned(parent, kSettingsFolderRunPrefix);
    judged.ofThisRun = PrivateFolder::Create(parent, kSettingsFolderRunPrefix);
    // With no folder at all, a name below a file: nothing is read or
    // written there, and never in the current folder.
    judged.settings.folder =
        judged.ofThisRun ? judged.ofThisRun->Path(QString()) : QStringLiteral("/dev/null/");
    std::printf("Helper::SettingsFolder() -> settings are not kept: %s\n",
                qPrintable(judged.settings.failure.Text()));
    std::fflush(stdout);
    return judged;
}

}  // namespace

SHomeFolder HomeFolder(const QString& name)
{
    static std::mutex mutex;
    static std::map<std::pair<QString, QString>, SHomeFolder> judged;
    const QString home = QDir::homePath();
    const std::lock_guard<std::mutex> lock(mutex);
    auto found = judged.find({home, name});
    if (found == judged.end())
        found = judged.emplace(std::make_pair(home, name), homeFolderJudged(home, name)).first;
    return found->second;
}

SSettingsFolder SettingsFolder()
{
    static std::mutex mutex;
    static std::map<QString, SSettingsFolderJudged> judged;
    const QString home = QDir::homePath();
    const std::lock_guard<std::mutex> lock(mutex);
    auto found = judged.find(home);
    if (found == judged.end())
        found = judged.emplace(home, settingsFolderJudged()).first;
    return found->second.settings;
}

QString UserFolder() { return SettingsFolder().folder; }

}  // namespace Helper
