/*
 * Reads history entries and empties the history folder. Each getter takes the path of an entry's
 * INI file, opens it anew through QSettings and keeps nothing in the window. An entry that is
 * absent or lacks a key therefore yields the getter's default, not an error.
 */
#include "gui/mainwindow/main_window.h"

#include <QDir>
#include <QSettings>

QString HDRMainWindow::GetHistoryFolder() { return GetUserFolder() + "History/"; }

// The separator is added in any case: an entry without both keys returns ", ".
QString HDRMainWindow::GetHistoryDateTime(const QString& entry)
{
    QSettings settings(entry, QSettings::IniFormat);
    return settings.value("Date").toString() + ", " + settings.value("Time").toString();
}

// Without the key this answers 1, while GetHistoryImagePaths() counts 0 and returns an empty list.
int HDRMainWindow::GetHistoryImageCount(const QString& entry)
{
    return QSettings(entry, QSettings::IniFormat).value("Images", 1).toInt();
}

int HDRMainWindow::GetHistoryDayNumber(const QString& entry)
{
    return QSettings(entry, QSettings::IniFormat).value("NumberOfDay", 134217727).toInt();
}

QString HDRMainWindow::GetHistoryCameraData(const QString& entry)
{
    return QSettings(entry, QSettings::IniFormat).value("CameraData").toString();
}

int HDRMainWindow::GetHistoryWidth(const QString& entry)
{
    return QSettings(entry, QSettings::IniFormat).value("Width", -1).toInt();
}

int HDRMainWindow::GetHistoryHeight(const QString& entry)
{
    return QSettings(entry, QSettings::IniFormat).value("Height", -1).toInt();
}

QString HDRMainWindow::GetHistoryProjectPath(const QString& entry)
{
    return QSettings(entry, QSettings::IniFormat).value("ProjectPath").toString();
}

QStringList HDRMainWindow::GetHistoryImagePaths(const QString& entry)
{
    QSettings settings(entry, QSettings::IniFormat);
    const int count = settings.value("Images", 0).toInt();
    QStringList paths;
    // Keys count from zero with five digits: the third path is ImagePath_00002. A missing key
    // leaves an empty string, so positions keep matching.
    for (int i = 0; i < count; ++i)
        paths << settings.value(QString::asprintf("ImagePath_%05d", i)).toString();
    return paths;
}

void HDRMainWindow::ClearHistory()
{
    // Every file: a "*.*" filter would keep the names without a dot here.
    QDir folder(GetHistoryFolder());
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        folder.remove(name);
}
