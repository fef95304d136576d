// The link settings of the program folder ("settings/link_quorvel.ini"): the
// caption suffix of the window title and the homepage code.

#include "gui/mainwindow/link_settings.h"
#include "gui/mainwindow/main_window.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

QString LinkSettingsFilePath()
{
    return QCoreApplication::applicationDirPath() + "/settings/" + "link_quorvel.ini";
}

void HDRMainWindow::LoadAllLinkIniInformation()
{
    m_strCaptionSuffix.clear();
    const QString path = LinkSettingsPath();
    if (QFileInfo::exists(path)) {
        QSettings settings(path, QSettings::IniFormat);
        const QString caption = settings.value("captiontext").toString();
        if (!caption.isEmpty())
            m_strCaptionSuffix = " - " + caption;
    }
    m_strHomepageCode = tr("HomepageURL NEUTRAL");
}
