/*
 * Reads what is stored about one history entry and empties the history folder. Each getter opens
 * the entry's ini file anew through Helper::SettingsFileToRead, so nothing is kept between calls
 * and a missing key gives the default written in that getter. ClearHistory works on the folder
 * itself and takes no entry.
 */
#include "gui/mainwindow/project/project_manager.h"

#include "gui/mainwindow/main_window.h"

#include "engine/helper/settings_file.h"

#include <QDir>
#include <QSettings>

QString CProjectManager::GetHistoryFolder() { return HDRMainWindow::GetUserFolder() + "History/"; }

QString CProjectManager::GetHistoryDateTime(const QString& entry)
{
    const QSettings settings(Helper::SettingsFileToRead(entry), QSettings::IniFormat);
    return settings.value("Date").toString() + ", " + settings.value("Time").toString();
}

// An entry without "Images" counts as one image here, while GetHistoryImagePaths takes the same
// gap as zero and returns an empty list.
int CProjectManager::GetHistoryImageCount(const QString& entry)
{
    return QSettings(Helper::SettingsFileToRead(entry), QSettings::IniFormat).value("Images", 1).toInt();
}

int CProjectManager::GetHistoryDayNumber(const QString& entry)
{
    return QSettings(Helper::SettingsFileToRead(entry), QSettings::IniFormat).value("NumberOfDay", 134217727).toInt();
}

QString CProjectManager::GetHistoryCameraData(const QString& entry)
{
    return QSettings(Helper::SettingsFileToRead(entry), QSettings::IniFormat).value("CameraData").toString();
}

int CProjectManager::GetHistoryWidth(const QString& entry)
{
    return QSettings(Helper::SettingsFileToRead(entry), QSettings::IniFormat).value("Width", -1).toInt();
}

int CProjectManager::GetHistoryHeight(const QString& entry)
{
    return QSettings(Helper::SettingsFileToRead(entry), QSettings::IniFormat).value("Height", -1).toInt();
}

QString CProjectManager::GetHistoryProjectPath(const QString& entry)
{
    return QSettings(Helper::SettingsFileToRead(entry), QSettings::IniFormat).value("ProjectPath").toString();
}

QStringList CProjectManager::GetHistoryImagePaths(const QString& entry)
{
    const QSettings settings(Helper::SettingsFileToRead(entry), QSettings::IniFormat);
    const int count = settings.value("Images", 0).toInt();
    QStringList paths;
    // The stored count alone sets the length: Images = 2 reads ImagePath_00000 and
    // ImagePath_00001, and a missing key leaves an empty string in its place.
    for (int i = 0; i < count; ++i)
        paths << settings.value(QString::asprintf("ImagePath_%05d", i)).toString();
    return paths;
}

void CProjectManager::ClearHistory()
{
    // Every file: a "*.*" filter would keep the names without a dot here.
    QDir folder(GetHistoryFolder());
    // Subfolders stay, since the filter lists no directories.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        folder.remove(name);
}
