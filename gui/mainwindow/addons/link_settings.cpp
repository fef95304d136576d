// The link settings of the program folder ("settings/link_quorvel.ini"): the
// caption suffix of the window title and the homepage code.

#include "gui/mainwindow/addons/link_settings.h"

#include "gui/mainwindow/addons/addon_manager.h"
#include "gui/mainwindow/main_window.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

QString LinkSettingsFilePath()
{
    return QCoreApplication::applicationDirPath() + "/settings/" + "link_quorvel.ini";
}

void CAddonManager::LoadAllLinkIniInformation()
{
    m_window.m_strCaptionSuffix.clear();
    const QString path = HDRMainWindow::LinkSettingsPath();
    if (QFileInfo::exists(path)) {
        QSettings settings(path, QSettings::IniFormat);
        const QString caption = settings.value("captiontext").toString();
        if (!caption.isEmpty())
            m_window.m_strCaptionSuffix = " - " + caption;
    }
    m_window.m_strHomepageCode = tr("HomepageURL NEUTRAL");
}
