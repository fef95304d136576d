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
const char* const kSettingsFolderNoFolder =
    QT_TRANSLATE_NOOP("PrivateFolder", "kein Ordner, sondern eine Verknüpfung oder Datei");
const char* const kSettingsFolderForeign = QT_TRANSLATE_NOOP("PrivateFolder", "gehört einem anderen Benutzer");
const char* const kSettingsFolderOpenHome =
    QT_TRANSLATE_NOOP("PrivateFolder", "andere Benutzer dürfen darin Einträge umbenennen und löschen");

// The user folder under the home open at homeFd keeps settings: empty, else
// what is wrong.
SPrivateFolderFailure settingsFolderJudge(int homeFd, const QString& home, const QString& folder)
{
    const QByteArray name = QFile::encodeName(kSettingsFolderName);
    struct stat status {};
    if (::fstatat(homeFd, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISLNK(status.st_mode)) {
        if (!S_ISDIR(status.st_mode))
            return {folder, kSettingsFolderNoFolder, 0};
        if (status.st_uid != ::geteuid())
            return {folder, kSettingsFolderForeign, 0};
    }
    struct stat homeStatus {};
    if (::fstat(homeFd, &homeStatus) != 0)
        return {home, nullptr, errno};
    if (OthersMayReplaceIn(homeStatus, ::geteuid()))
        return {home, kSettingsFolderOpenHome, 0};

    if (::mkdirat(homeFd, name.constData(), 0700) != 0 && errno != EEXIST)
        return {folder, nullptr, errno};
    // In a home no one else may change, a link there is the user's own
    // choice: the folder it leads to is judged.
    const int fd = ::openat(homeFd, name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return {folder, errno == ENOTDIR ? kSettingsFolderNoFolder : nullptr, errno};
    SPrivateFolderFailure failure;
    if (::fstat(fd, &status) != 0)
        failure = {folder, nullptr, errno};
    else if (status.st_uid != ::geteuid())
        failure = {folder, kSettingsFolderForeign, 0};
    else if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0 && ::fchmod(fd, 0700) != 0)
        failure = {folder, nullptr, errno};
    else if (::faccessat(homeFd, name.constData(), W_OK | X_OK, 0) != 0)
        failure = {folder, nullptr, errno};
    ::close(fd);
    return failure;
}

struct SSettingsFolderJudged {
    SSettingsFolder settings;
    // The folder of this run when the user folder keeps nothing.
    std::unique_ptr<PrivateFolder> ofThisRun;
};

SSettingsFolderJudged settingsFolderJudged(const QString& home)
{
    SSettingsFolderJudged judged;
    const QString folder = home + QLatin1Char('/') + kSettingsFolderName;
    const int homeFd = ::open(QFile::encodeName(home).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (homeFd < 0) {
        judged.settings.failure = {home, nullptr, errno};
    } else {
        judged.settings.failure = settingsFolderJudge(homeFd, home, folder);
        ::close(homeFd);
    }
    if (judged.settings.Kept()) {
        judged.settings.folder = folder + QLatin1Char('/');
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

SSettingsFolder SettingsFolder()
{
    static std::mutex mutex;
    static std::map<QString, SSettingsFolderJudged> judged;
    const QString home = QDir::homePath();
    const std::lock_guard<std::mutex> lock(mutex);
    auto found = judged.find(home);
    if (found == judged.end())
        found = judged.emplace(home, settingsFolderJudged(home)).first;
    return found->second.settings;
}

QString UserFolder() { return SettingsFolder().folder; }

}  // namespace Helper
