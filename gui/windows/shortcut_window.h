#pragma once

// The configured keyboard shortcuts as one page: title, program line and one
// section per key group, each row a command with its key sequences. The rows
// are taken once from the shortcut reader while the main window sets up its
// keys; a menu command is named by its action, as the menu names it, so one
// command has one name everywhere. A button writes the page into the user
// folder and opens it in the browser.

#include "gui/widgets/info_dialog.h"

#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QString>

class CShortcutReader;
class QAction;
class QPushButton;
class QTextBrowser;

class HDRShortcutWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    explicit HDRShortcutWindow(QWidget* parent);

    // A command of the main window's menus: its key in the shortcut file's
    // "Menu" group and its action.
    struct SMenuCommand {
        QString name;
        QAction* action;
    };

    // Takes the rows from the reader, the menu's commands in the given order
    // with the keys the reader handed out for them, and builds the page;
    // keeps no reference to the reader. Without a reader only the page text
    // is emptied.
    void InitShortcuts(CShortcutReader* reader, const QList<SMenuCommand>& menuCommands = {});

    // A command's name as its menu entry shows it.
    static QString CommandName(const QAction* action);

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

protected:
    // The page again, with the actions' texts of now.
    void showEvent(QShowEvent* event) override;

private:
    // A category heading (category set), a command of the menu (action set)
    // or a key named by the window's own table (labelKey set).
    struct SRow {
        const char* category = nullptr;
        QPointer<QAction> action;
        const char* labelKey = nullptr;
        QList<QKeySequence> sequences;
    };

    void BuildPage();
    void AppendShortcut(const QString& label, const QList<QKeySequence>& keys);

    QPushButton* m_pBrowserButton;
    QPushButton* m_pCloseButton;
    QTextBrowser* m_pBrowser;
    QList<SRow> m_rows;
    bool m_bHasRows = false;
    QString m_strPageText;
    int m_iBrowserWidth = 0;
    int m_iBrowserHeight = 0;
};
