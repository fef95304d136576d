#include "gui/windows/small_windows.h"

#include <QSettings>

HDRWelcomeWindow::HDRWelcomeWindow(const QString& welcomeText, const QString& userFolder, QWidget* parent)
    : QDialog(parent), m_strWelcomeText(welcomeText), m_strUserFolder(userFolder)
{
}

void HDRWelcomeWindow::resetShowAlways()
{
    QSettings(m_strUserFolder + "welcome.ini", QSettings::IniFormat).setValue("ShowAlways", true);
}

HDRAboutWindow::HDRAboutWindow(QWidget* parent) : QDialog(parent) {}

HDRTMStyleWindow::HDRTMStyleWindow(QWidget* parent) : QDialog(parent) {}

HDRStyleSelectWindow::HDRStyleSelectWindow(QWidget* parent) : QDialog(parent) {}

HDRPanoramaView::HDRPanoramaView(QWidget* parent) : QDialog(parent) {}

CSequencePlayer::CSequencePlayer(QWidget* parent) : QDialog(parent) {}

void HDRStyleSelectWindow::SetStyle(int color, bool rounded)
{
    m_iAppliedColor = color;
    m_bAppliedBorder = rounded;
}
