/*
 * Keeps the selected filter text across runs. The caller names the INI file, so image and video
 * dialogs remember their types apart, and the name is joined directly to the user folder, which
 * must therefore end with a separator.
 */
#include "gui/mainwindow/loading/last_file_filter.h"

#include "gui/mainwindow/main_window.h"

#include "engine/helper/settings_file.h"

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
    const QSettings settings(Helper::SettingsFileToRead(path), QSettings::IniFormat);
    return settings.value(kFileFilterKey).toString();
}

void WriteLastFileFilter(const QString& fileName, const QString& filter)
{
    Helper::WriteSettingsFile(HDRMainWindow::GetUserFolder() + fileName,
                              [&](QSettings& settings) { settings.setValue(kFileFilterKey, filter); });
}
