// The start record: "StartTime" in "starttime.ini", UTC seconds of the last
// start, and the time since then on standard output.

#include "gui/mainwindow/project/project_manager.h"

#include "gui/mainwindow/main_window.h"

#include "engine/helper/helper_files.h"
#include "engine/helper/settings_file.h"

#include <QDateTime>
#include <QSettings>

#include <iostream>

void CProjectManager::RecordStartTime()
{
    const QString path = m_window.m_strUserFolder + "starttime.ini";
    const uint32_t now = static_cast<uint32_t>(QDateTime::currentDateTimeUtc().toSecsSinceEpoch());
    uint32_t last = now;
    {
        const QSettings settings(Helper::SettingsFileToRead(path), QSettings::IniFormat);
        if (settings.contains("StartTime"))
            last = settings.value("StartTime").toUInt();
    }
    // A clock set back gives no negative difference.
    const uint32_t difference = last < now ? now - last : 0;
    std::cout << "Start at Current Time: " << now << std::endl;
    std::cout << "Start at Last Time   : " << last << std::endl;
    std::cout << "Start at Difference  : " << difference << std::endl;
    if (!Helper::WriteSettingsFile(path, [now](QSettings& settings) { settings.setValue("StartTime", now); }))
        std::cout << "HDRMainWindow::RecordStartTime() -> could not write " << path.toStdString() << std::endl;
}
