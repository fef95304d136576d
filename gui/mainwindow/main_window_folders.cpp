// Least form of the folder helpers: removal and the last dialog folder. A
// link inside the folder is removed as a link; its target is never entered.
// The folder helpers replace this file's content.

#include "gui/mainwindow/main_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

bool HDRMainWindow::removeDir(const QString& path)
{
    // A link named like the folder goes as a link.
    if (QFileInfo(path).isSymLink())
        return QFile::remove(path);
    QDir dir(path);
    if (!dir.exists())
        return true;
    return dir.removeRecursively();
}

QString HDRMainWindow::GetLastDialogPath(const QString& key)
{
    const QString path = GetUserFolder() + "lastsaveformat.ini";
    if (!QFileInfo::exists(path))
        return QString();
    return QSettings(path, QSettings::IniFormat).value(key).toString();
}
