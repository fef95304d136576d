#include "gui/mainwindow/loading/last_file_filter.h"

#include "gui/mainwindow/main_window.h"

#include <QFileInfo>
#include <QSettings>

namespace {
const char* const kFileFilterKey = "FileFilter";
}  // namespace

QString ReadLastFileFilter(const QString& fileName)
{
    const QString path = HDRMainWindow::GetUserFolder() + fileName;
    if (!QFileInfo::exists(path))
        return QString();
    const QSettings settings(path, QSettings::IniFormat);
    return settings.value(kFileFilterKey).toString();
}

void WriteLastFileFilter(const QString& fileName, const QString& filter)
{
    QSettings settings(HDRMainWindow::GetUserFolder() + fileName, QSettings::IniFormat);
    settings.setValue(kFileFilterKey, filter);
}
