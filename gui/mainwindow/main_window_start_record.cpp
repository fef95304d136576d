// The start record: "StartTime" in "starttime.ini", UTC seconds of the last
// start, and the time since then on standard output.

#include "gui/mainwindow/main_window.h"

#include <QDateTime>
#include <QSettings>

#include <iostream>

void HDRMainWindow::RecordStartTime()
{
    QSettings settings(m_strUserFolder + "starttime.ini", QSettings::IniFormat);
    const uint32_t now = static_cast<uint32_t>(QDateTime::currentDateTimeUtc().toSecsSinceEpoch());
    const uint32_t last = settings.contains("StartTime") ? settings.value("StartTime").toUInt() : now;
    // A clock set back gives no negative difference.
    const uint32_t difference = last < now ? now - last : 0;
    std::cout << "Start at Current Time: " << now << std::endl;
    std::cout << "Start at Last Time   : " << last << std::endl;
    std::cout << "Start at Difference  : " << difference << std::endl;
    settings.setValue("StartTime", now);
}
