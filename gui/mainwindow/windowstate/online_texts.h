#pragma once

// Texts fetched from the maker's web server at every start (the version file
// with the update message and the news, a statistics text that is only
// logged) and the welcome window they may show. Owned by the window-state
// room; the window forwards its members here.

#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <QString>

class HDRMainWindow;
class FileDownloader;

class COnlineTexts
{
    // Texts keep the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    explicit COnlineTexts(HDRMainWindow& window);

    // Starts the downloads of the version file and the statistics text from
    // the server base; an empty base starts nothing.
    void StartDownloads(const QString& serverBase);
    // The message about a newer version, when the version file names one;
    // from the menu also the message that there is none.
    void ShowUpdateInformation(bool bFromMenu);
    void updateCheckOnMenu();
    // The news, or else the maker's page.
    void tandrelLogo();
    // "serverbase" of the link settings; empty when none is set.
    static QString LinkServerBase();

    // The welcome window, once a run and only while nothing was loaded; a
    // welcome text handed in shows it when its box asks for every start.
    void showWelcomeWindow();
    void getDownloadedWelcomeText();
    // The downloaders' replies, through the window's slots of these names.
    void getDownloadedVersionText();
    void getDownloadedStatText();

private:
    // "versiondownload.ini" of the user folder, replaced by a non-empty reply.
    QString VersionFilePath() const;
    void StoreVersionFile(const QByteArray& reply);

    HDRMainWindow& m_window;
    // Receives the downloaders' replies, so none reaches this room once it is gone.
    QObject m_replyContext;
    FileDownloader* m_pVersionDownloader = nullptr;
    FileDownloader* m_pStatDownloader = nullptr;
    QString m_strServerBase;
    // What the version file of this start found: the update message (HTML)
    // and the news of the current language; empty when there is none.
    QString m_strUpdateInformation;
    QString m_strNewsText;
};
