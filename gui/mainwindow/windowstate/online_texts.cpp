// Texts fetched from the maker's web server at every start: the version file
// (newest version, download address, news) and a statistics text that is only
// logged. The server's base address is the key "serverbase" of the link
// settings; without it nothing is downloaded and nothing leaves the machine.
// A reply later than 2,000 ms after the initialisation is not used; the
// version file of an earlier start stands in for it.

#include "gui/mainwindow/windowstate/online_texts.h"

#include "gui/mainwindow/main_window.h"

#include "app/application_state.h"
#include "app/file_downloader.h"
#include "app/program_identity.h"
#include "engine/helper/helper_files.h"
#include "engine/helper/settings_file.h"
#include "engine/settings.h"
#include "gui/mainwindow/main_window_log.h"
#include "gui/widgets/message_box.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

namespace {

constexpr double kLateReplyMs = 2000.0;

QString serverBase(const QString& linkSettingsPath)
{
    if (!QFileInfo::exists(linkSettingsPath))
        return QString();
    return QSettings(linkSettingsPath, QSettings::IniFormat).value("serverbase").toString();
}

// Product name and edition; "#" may stand in a translation but never in a key
// or an address.
QString productAndEdition()
{
    QString text = QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL QUORVEL") + " " +
                   QCoreApplication::translate("Program", "QUORVEL VERSION_NORMAL");
    return text.remove('#');
}

// (major x 1,000 + minor) x 100,000 + build. Computed in 64 bits: a file value
// must not overflow into a smaller number.
qint64 versionNumber(qint64 major, qint64 minor, qint64 build)
{
    return (major * 1000 + minor) * 100000 + build;
}

// The news of the locale: German and French have their own, every other
// locale takes the English one.
QString newsKeySuffix(const QString& locale)
{
    if (locale == "de_DE" || locale == "fr_FR")
        return "_" + locale;
    return "_en_GB";
}

// The download address as it enters the rich-text box: escaped, and a link
// only for web addresses.
QString downloadLink(const QString& address)
{
    const QString text = address.toHtmlEscaped();
    const QString scheme = QUrl(address).scheme().toLower();
    if (scheme != "http" && scheme != "https")
        return text;
    return QString("<a href=\"%1\">%1</a>").arg(text);
}

// Background, texts and the link take the theme's colours from the window.
QString boxStyleSheet(int minWidthSmall, int minWidthLarge)
{
    const bool veryLarge = MP_UI_GetScreenWidth() >= 3840;
    return QString("QPushButton {min-width:%1px; min-height: %2px}")
        .arg(veryLarge ? minWidthLarge : minWidthSmall)
        .arg(veryLarge ? 30 : 20);
}

void runInformationBox(QWidget* parent, const QString& title, const QString& text, Qt::TextFormat format,
                       const QString& styleSheet)
{
    HDRMessageBox box(parent, QMessageBox::Information, title, text, QString(), HDRMainWindow::tr("Ok"));
    box.setTextFormat(format);
    box.setStyleSheet(styleSheet);
    box.exec();
}

bool isLate(double initDoneStamp)
{
    return MP_GetElapsedMs(initDoneStamp) > kLateReplyMs;
}

}  // namespace

COnlineTexts::COnlineTexts(HDRMainWindow& window) : m_window(window) {}

QString COnlineTexts::LinkServerBase()
{
    return serverBase(HDRMainWindow::LinkSettingsPath());
}

void COnlineTexts::StartDownloads(const QString& base)
{
    if (base.isEmpty()) {
        MainWindowLog("HDRMainWindow::StartDownloads() -> No server address set: nothing is downloaded.");
        return;
    }
    m_strServerBase = base;

    QString versionAddress = base + "products/int/versions" + ".ini";
    versionAddress.remove('#');
    m_pVersionDownloader = new FileDownloader(QUrl(versionAddress), &m_window);
    std::cout << "Starting Download: " << versionAddress.toLatin1().constData() << std::endl;
    QObject::connect(m_pVersionDownloader, &FileDownloader::downloaded, &m_replyContext,
                     [this] { m_window.getDownloadedVersionText(); });

    QString statAddress = base + "products/int/" + productAndEdition() + "_Windows" + " 64-Bit" + ".txt";
    statAddress.remove('#');
    m_pStatDownloader = new FileDownloader(QUrl(statAddress), &m_window);
    QObject::connect(m_pStatDownloader, &FileDownloader::downloaded, &m_replyContext,
                     [this] { m_window.getDownloadedStatText(); });
}

QString COnlineTexts::VersionFilePath() const
{
    return m_window.m_strUserFolder + "versiondownload.ini";
}

void COnlineTexts::StoreVersionFile(const QByteArray& reply)
{
    // An empty reply (failed request, server error) keeps the copy of an
    // earlier start; a new copy replaces the old one only once fully written.
    if (reply.isEmpty())
        return;
    const QString path = VersionFilePath();
    const bool debug = MP_UI_GetDebugOutput() != 0;
    if (debug && QFileInfo::exists(path))
        MainWindowLog("Removing File: " + path);
    if (debug)
        MainWindowLog("Writing File: " + path);
    // Stored unchanged: the settings reader takes the file as the server wrote it.
    if (Helper::WriteFileReplacing(path, reply + "\n") != Helper::EReplaceResult::eWritten)
        MainWindowLog("HDRMainWindow::getDownloadedVersionText() -> Cannot write " + path);
}

void COnlineTexts::getDownloadedVersionText()
{
    const QString prefix = productAndEdition();
    if (isLate(m_window.m_dInitDoneStamp))
        MainWindowLog("VersionText skipped (2000ms elapsed)");
    else
        StoreVersionFile(m_pVersionDownloader->getDownloadedData());

    m_strUpdateInformation.clear();
    m_strNewsText.clear();

    const QSettings version(Helper::SettingsFileToRead(VersionFilePath()), QSettings::IniFormat);
    const int major = version.value(prefix + "_major", 0).toInt();
    const int minor = version.value(prefix + "_minor", 0).toInt();
    const int build = version.value(prefix + "_build", 0).toInt();
    const QString address = version.value(prefix + "_win_url").toString();
    m_strNewsText = version.value(prefix + newsKeySuffix(CApplicationState::Instance()->m_strLocale)).toString();

    const qint64 current = versionNumber(kProgramVersionMajor, kProgramVersionMinor, kProgramVersionBuild);
    const qint64 downloaded = versionNumber(major, minor, build);
    std::cout << "|" << prefix.toLocal8Bit().constData() << "| act: " << current << " - dwn: " << downloaded
              << std::endl;

    if (downloaded > current) {
        m_strUpdateInformation = "<center><p><font size=\"5\"><b>" +
                                 tr("Eine neue Version ist verfügbar") + "</b><br/>" + prefix.toHtmlEscaped() +
                                 QString::asprintf(" V%d.%02d.%05d", major, minor, build) + "<br/><br/>" +
                                 tr("Zum Download bitte den Link anklicken") +
                                 "</font><br/><font size=\"5\">" + downloadLink(address) +
                                 "</font><br/></p></center>";
    }
    ShowUpdateInformation(false);

    if (m_window.logoButton)
        m_window.logoButton->setIcon(
            QIcon::fromTheme(m_strNewsText.isEmpty() ? "NeutralLogo" : "NeutralLogoNews", QIcon()));
}

void COnlineTexts::getDownloadedStatText()
{
    if (isLate(m_window.m_dInitDoneStamp)) {
        MainWindowLog("StatText skipped (2000ms elapsed)");
        return;
    }
    std::cout << "---------- downloaded stat/*.txt ------------" << std::endl;
    const QByteArray text = m_pStatDownloader->getDownloadedData();
    std::cout.write(text.constData(), text.size());
    std::cout << std::endl;
    std::cout << "------ end downloaded stat/*.txt ------------" << std::endl;
}

void COnlineTexts::ShowUpdateInformation(bool bFromMenu)
{
    if (!m_strUpdateInformation.isEmpty()) {
        runInformationBox(&m_window, tr("Update-Information"), m_strUpdateInformation, Qt::RichText,
                          boxStyleSheet(50, 80));
    } else if (bFromMenu) {
        const QString text = "<center><p><font size=\"5\">" +
                             tr("Sie benutze die aktuelle Version") + "</font></center>";
        runInformationBox(&m_window, tr("Update-Information"), text, Qt::RichText, boxStyleSheet(80, 110));
    }
}

void COnlineTexts::updateCheckOnMenu()
{
    ShowUpdateInformation(true);
}

void COnlineTexts::tandrelLogo()
{
    if (!m_strNewsText.isEmpty()) {
        // The news is the server's text, shown as it is and never as markup.
        runInformationBox(&m_window, tr("Neuigkeiten"), m_strNewsText, Qt::PlainText, boxStyleSheet(50, 80));
        return;
    }
    // The maker's page is the server's own address.
    if (m_strServerBase.isEmpty())
        return;
    const QUrl page(QString(m_strServerBase).remove('#'));
    m_window.OpenDesktopUrl(page);
}
