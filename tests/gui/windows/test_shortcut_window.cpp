// The shortcut page: rows of configured keys by group, key names through the
// translation, the export to the user folder, the browser's size.

#include "app/shortcut_reader.h"
#include "engine/helper/helper_files.h"
#include "gui/windows/shortcut_window.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QTranslator>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

class KeyNameTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "HDRShortcutWindow") != 0)
            return {};
        if (qstrcmp(source, "KEY_Ctrl") == 0)
            return "Strg";
        if (qstrcmp(source, "KEY_PgU") == 0)
            return "Bild auf";
        return {};
    }
};

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

QString WriteShortcutFile(const QString& content)
{
    const QString path = testsupport::tempDir() + "/shortcut-window.ini";
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content.toUtf8());
    return path;
}

}  // namespace

TEST(ShortcutWindow, DisplayTextNamesModifiersAndArrowKeys)
{
    for (const auto& [sequence, shown] : {
             std::pair{QKeySequence("Ctrl+PgUp"), QString("KEY_Ctrl KEY_PgU")},
             {QKeySequence("Shift+Left"), "KEY_Shift KEY_Left"},
             {QKeySequence("Backspace"), "BackKEY_Space"},  // case ignored, also inside longer names
             {QKeySequence("Alt+Down"), "KEY_Alt KEY_Down"},
             {QKeySequence("Ctrl+PgDown"), "KEY_Ctrl KEY_PgD"},
             {QKeySequence("F5"), "F5"},
         })
        EXPECT_EQ(HDRShortcutWindow::DisplayText(sequence), shown) << sequence.toString().toStdString();

    KeyNameTranslator translator;
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(HDRShortcutWindow::DisplayText(QKeySequence("Ctrl+PgUp")), "Strg Bild auf");
    QCoreApplication::removeTranslator(&translator);
}

// A translated key name is never taken apart by a later row: the German
// "Umschalt" holds "alt", "Ende" holds "End".
TEST(ShortcutWindow, DisplayTextKeepsTranslatedKeyNamesWhole)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QString(QUORVEL_PROGRAM_DIR) + "/translations/translation_de_DE.qm"));
    QCoreApplication::installTranslator(&german);
    for (const auto& [sequence, shown] : {
             std::pair{QKeySequence("Ctrl+Shift+S"), QString("Strg Umschalt S")},
             {QKeySequence("Ctrl+Shift+Alt+S"), "Strg Alt Umschalt S"},
             {QKeySequence("Shift+End"), "Umschalt Ende"},
             {QKeySequence("Shift+Home"), "Umschalt Pos1"},
             {QKeySequence("Ctrl+Backspace"), "Strg BackLeertaste"},
         })
        EXPECT_EQ(HDRShortcutWindow::DisplayText(sequence), shown) << sequence.toString().toStdString();
    QCoreApplication::removeTranslator(&german);
}

// A menu command is named as its menu entry names it (less the mnemonic's
// marks), in the order the window hands the commands over; other keys by the
// window's own table.
TEST(ShortcutWindow, PageListsConfiguredRowsUnderEveryCategory)
{
    CShortcutReader reader(WriteShortcutFile("[Menu]\nexitAct=Ctrl+Q\naboutAct=F1\n[Other]\nzoomIn=+\n"));
    reader.SetGroup("Menu");
    reader.ReadKeySequence("exitAct", 0);
    reader.ReadKeySequence("exitAct", 1);  // a second, different sequence for the same action
    reader.ReadKeySequence("aboutAct", 0);
    reader.SetGroup("Other");
    reader.ReadKeySequence("zoomIn", 0);

    QAction exitAction("&Beenden");
    QAction aboutAction("Über && mehr...");
    QAction newAction("Startseite");  // no key configured: no row
    HDRShortcutWindow window(nullptr);
    window.InitShortcuts(&reader, {{"newProjectAct", &newAction}, {"exitAct", &exitAction}, {"aboutAct", &aboutAction}});
    const QString page = window.PageText();
    EXPECT_TRUE(page.startsWith("<center><p><font size=6><b>Shortcut Title</b></font></p></center>"
                                "<center><p><font size=5>VERSION_NAME_NEUTRAL QUORVEL QUORVEL VERSION_NORMAL - "
                                "V1.16.03734</font></p></center>"));
    EXPECT_TRUE(page.contains("<u>Category [Menu]</u>"));
    EXPECT_TRUE(page.contains("<font size=5>Beenden</font><br><font size=4><b>KEY_Ctrl Q, KEY_Ctrl KEY_Shift "
                              "Q</b></font>"));
    EXPECT_TRUE(page.contains("<font size=5>Über &amp; mehr...</font><br><font size=4><b>F1</b></font>"));
    EXPECT_TRUE(page.contains("<font size=5>[Other]zoomIn</font><br><font size=4><b>+</b></font>"));
    // Rows in the order handed over: "aboutAct" comes after "exitAct".
    EXPECT_LT(page.indexOf("Beenden"), page.indexOf("Über"));
    EXPECT_FALSE(page.contains("Startseite"));
    // A category without any configured key keeps its heading and no rows.
    EXPECT_TRUE(page.contains("<u>Category [HDRAlgorithmBrowser]</u>"));
    EXPECT_FALSE(page.contains("[HDRAlgorithmBrowser]zoomIn"));
    EXPECT_TRUE(page.endsWith("<br>"));
    EXPECT_TRUE(window.Browser()->toPlainText().contains("KEY_Ctrl Q, KEY_Ctrl KEY_Shift Q"));

    // A command renamed later is shown by its new name.
    exitAction.setText("Programm beenden");
    window.show();
    EXPECT_TRUE(window.PageText().contains("<font size=5>Programm beenden</font>"));
    window.hide();

    // Without a reader the page empties; the browser keeps what it showed.
    window.InitShortcuts(nullptr);
    EXPECT_TRUE(window.PageText().isEmpty());
    EXPECT_TRUE(window.Browser()->toPlainText().contains("Programm beenden"));
}

TEST(ShortcutWindow, ExportWritesThePageAndOpensIt)
{
    CShortcutReader reader(WriteShortcutFile("[Menu]\nexitAct=Ctrl+Q\n"));
    reader.SetGroup("Menu");
    reader.ReadKeySequence("exitAct", 0);
    QAction exitAction("Beenden");
    HDRShortcutWindow window(nullptr);
    window.InitShortcuts(&reader, {{"exitAct", &exitAction}});

    const QString path = Helper::UserFolder() + "shortcuts.html";
    QDir().mkpath(Helper::UserFolder());
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'x'));  // a longer older export must not show through
    }
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    window.BrowserButton()->click();
    QDesktopServices::unsetUrlHandler("file");

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), "<font face=Arial,Verdana>" + window.PageText() + "\n");
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(path));
}

TEST(ShortcutWindow, BrowserTakesSeventyPercentOfTheScreenWidth)
{
    // The test screen is 1920 x 1080.
    HDRShortcutWindow window(nullptr);
    EXPECT_EQ(window.Browser()->size(), QSize(1344, 672));
    EXPECT_EQ(window.CloseButton()->size(), QSize(126, 34));
    window.show();
    window.CloseButton()->click();
    EXPECT_FALSE(window.isVisible());
}

#include "test_shortcut_window.moc"
