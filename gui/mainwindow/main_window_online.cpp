// The two downloads started at the end of the construction: the version file
// and the statistics text. The server's base address is the key "serverbase"
// of the link settings; without it nothing is downloaded and nothing leaves
// the machine.
//
// Least form of the reply handling: the two slots only log what arrived; the
// online-text handling replaces them here.

#include "gui/mainwindow/main_window.h"

#include "app/file_downloader.h"
#include "gui/mainwindow/main_window_log.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace {

QString serverBase(const QString& linkSettingsPath)
{
    if (!QFileInfo::exists(linkSettingsPath))
        return QString();
    return QSettings(linkSettingsPath, QSettings::IniFormat).value("serverbase").toString();
}

}  // namespace

void HDRMainWindow::StartDownloads()
{
    const QString base = serverBase(LinkSettingsPath());
    if (base.isEmpty()) {
        MainWindowLog("HDRMainWindow::StartDownloads() -> No server address set: nothing is downloaded.");
        return;
    }

    QString versionAddress = base + "products/int/versions" + ".ini";
    versionAddress.replace("#", "", Qt::CaseSensitive);
    m_pVersionDownloader = new FileDownloader(QUrl(versionAddress), this);
    std::cout << "Starting Download: " << versionAddress.toLatin1().constData() << std::endl;
    connect(m_pVersionDownloader, &FileDownloader::downloaded, this, &HDRMainWindow::getDownloadedVersionText);

    const QString edition = QString("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL QUORVEL"),
                                                 QCoreApplication::translate("Program", "QUORVEL VERSION_NORMAL"));
    QString statAddress = base + "products/int/" + edition + "_Windows" + " 64-Bit" + ".txt";
    statAddress.replace("#", "", Qt::CaseSensitive);
    m_pStatDownloader = new FileDownloader(QUrl(statAddress), this);
    connect(m_pStatDownloader, &FileDownloader::downloaded, this, &HDRMainWindow::getDownloadedStatText);
}

void HDRMainWindow::getDownloadedVersionText()
{
    MainWindowLog(QString("HDRMainWindow::getDownloadedVersionText() -> %1 bytes received.")
                      .arg(m_pVersionDownloader->getDownloadedData().size()));
}

void HDRMainWindow::getDownloadedStatText()
{
    MainWindowLog(QString("HDRMainWindow::getDownloadedStatText() -> %1 bytes received.")
                      .arg(m_pStatDownloader->getDownloadedData().size()));
}

void HDRMainWindow::updateCheckOnMenu() { MainWindowLogNotAvailable("HDRMainWindow::updateCheckOnMenu"); }
void HDRMainWindow::tandrelLogo() { MainWindowLogNotAvailable("HDRMainWindow::tandrelLogo"); }
