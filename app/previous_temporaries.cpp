/*
 * Looks for a mark in leftovers.ini and, while it is unset, opens the temp folder, has a helper
 * check, empty and remove one folder in it, and then sets the mark.
 */
#include "app/previous_temporaries.h"

#include "app/startup_log.h"
#include "engine/helper/folder_openness.h"
#include "engine/helper/helper_files.h"
#include "engine/helper/private_folder.h"
#include "engine/helper/settings_file.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kPreviousTemporariesMark = "previoustemporaries";

QString previousTemporariesMarkFile() { return Helper::UserFolder() + QStringLiteral("leftovers.ini"); }

// The folder at name in parent, removed when it is the earlier versions'.
bool removePreviousTemporariesAt(int parent, const QByteArray& name)
{
    const int fd = Helper::OpenFolderNoFollow(parent, name.constData());
    if (fd < 0)
        return false;
    struct stat status {};
    bool removed = false;
    // The owner and access check reads the opened descriptor, so it judges the very folder that is
    // emptied next, even if the name changes hands meanwhile.
    if (::fstat(fd, &status) == 0 && Helper::OnlyOwnerMayEnter(status)) {
        Helper::RemoveFolderContent(fd);
        removed = Helper::RemoveFolderEntryIfSame(parent, name.constData(), status.st_dev, status.st_ino);
    }
    ::close(fd);
    return removed;
}

}  // namespace

void RemovePreviousTemporaries()
{
    const QString markFile = previousTemporariesMarkFile();
    if (QSettings(Helper::SettingsFileToRead(markFile), QSettings::IniFormat)
            .value(QString::fromLatin1(kPreviousTemporariesMark))
            .toBool())
        return;
    // User id 1000 gives "quorvel-1000".
    const QString name = QStringLiteral("quorvel-%1").arg(::getuid());
    const int parent = Helper::OpenChosenFolder(QDir::tempPath());
    if (parent >= 0) {
        if (removePreviousTemporariesAt(parent, QFile::encodeName(name)))
            LogLine(QStringLiteral("Removed the earlier versions' temporaries: ") + QDir::tempPath() +
                    QLatin1Char('/') + name);
        ::close(parent);
    }
    // The mark is written whatever came of the removal, also when the temp folder did not open or
    // the folder was left alone, so a failed attempt is not repeated once the mark is stored.
    Helper::WriteSettingsFile(markFile, [](QSettings& settings) {
        settings.setValue(QString::fromLatin1(kPreviousTemporariesMark), true);
    });
}
