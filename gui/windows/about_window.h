#pragma once

// The program's name and version with the legal text and links, the credits
// and the licences of the software the program uses, in three boxes.

#include "gui/widgets/info_dialog.h"

class QPushButton;
class QTextBrowser;

class HDRAboutWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    explicit HDRAboutWindow(QWidget* parent);
    ~HDRAboutWindow() override;

    // The maker's homepage that the version box links to: every
    // "CODE_HOMEPAGEURL" of its text, in any case, becomes this address.
    void SetHomepageUrl(const QString& url);

    QTextBrowser* VersionBrowser() const { return m_pBrowsers[0]; }
    QTextBrowser* CreditsBrowser() const { return m_pBrowsers[1]; }
    QTextBrowser* LicenseBrowser() const { return m_pBrowsers[2]; }
    QPushButton* OkButton() const { return m_pOkButton; }

public slots:
    void confirmClicked();
    void done(int r) override;

private:
    QPushButton* m_pOkButton;
    QTextBrowser* m_pBrowsers[3];
};
