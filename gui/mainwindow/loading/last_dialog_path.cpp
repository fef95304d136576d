// The folder file dialogs start in, kept across runs in "lastsaveformat.ini"
// of the user folder.

#include "gui/mainwindow/loading/last_dialog_path.h"

#include "engine/helper/helper_files.h"
#include "engine/helper/settings_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

namespace {

// Stores and reads the dialog folders, one value per key in a single INI file, and picks the
// folder a dialog really opens in. Stored folders are not checked when read; DialogStartFolder()
// does that, so a remembered folder should pass through it before use.
QString lastFolderSettingsPath() { return Helper::UserFolder() + "lastsaveformat.ini"; }

}  // namespace

void StoreLastDialogPath(const QString& path, const QString& key, bool cut)
{
    QString folder = path;
    folder.replace('\\', '/');
    if (cut) {
        // Works only after the backslashes are replaced: "C:\pics\a.tif" becomes "C:/pics". A file
        // directly under "/" leaves an empty folder, which DialogStartFolder() later replaces with
        // its fallback.
        const qsizetype slash = folder.lastIndexOf('/');
        if (slash >= 0)
            folder.truncate(slash);
    }
    if (!Helper::WriteSettingsFile(lastFolderSettingsPath(),
                                   [&](QSettings& settings) { settings.setValue(key, folder); }))
        std::printf("StoreLastDialogPath() -> %s could not be written\n", qPrintable(lastFolderSettingsPath()));
}

QString LastDialogPath(const QString& key)
{
    if (!QFileInfo::exists(lastFolderSettingsPath()))
        return QString();
    const QSettings settings(Helper::SettingsFileToRead(lastFolderSettingsPath()), QSettings::IniFormat);
    return settings.value(key).toString();
}

QString DialogStartFolder(const QString& folder, QStandardPaths::StandardLocation fallback)
{
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    const QString system = QStandardPaths::writableLocation(fallback);
    if (!system.isEmpty() && QFileInfo(system).isDir())
        return system;
    return QDir::homePath();
}
