#pragma once

// The configured keyboard shortcuts as one page: title, program line and one
// section per key group, each row an action with its key sequences. The page
// is built once from the shortcut reader while the main window sets up its
// keys; a button writes it into the user folder and opens it in the browser.

#include "gui/widgets/info_dialog.h"

#include <QString>

class CShortcutReader;
class QKeySequence;
class QPushButton;
class QTextBrowser;

class HDRShortcutWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    explicit HDRShortcutWindow(QWidget* parent);

    // Rebuilds the page from the reader; keeps no reference to it. Without a
    // reader only the page text is emptied.
    void InitShortcuts(CShortcutReader* reader);

    // A key sequence as a row shows it: modifiers and arrow keys by their
    // translated names, other keys as Qt writes them.
    static QString DisplayText(const QKeySequence& sequence);

    const QString& PageText() const { return m_strPageText; }
    QTextBrowser* Browser() const { return m_pBrowser; }
    QPushButton* BrowserButton() const { return m_pBrowserButton; }
    QPushButton* CloseButton() const { return m_pCloseButton; }

public slots:
    void browserClicked();
    void confirmClicked();

private:
    void AppendShortcut(CShortcutReader& reader, const QString& group, const QString& name, const QString& label);

    QPushButton* m_pBrowserButton;
    QPushButton* m_pCloseButton;
    QTextBrowser* m_pBrowser;
    QString m_strPageText;
    int m_iBrowserWidth = 0;
    int m_iBrowserHeight = 0;
};
