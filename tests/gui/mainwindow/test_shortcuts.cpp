// The main window's keys from the program's "settings/shortcuts.ini".

#include "tests/gui/mainwindow/main_window_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QSettings>
#include <QShortcut>

namespace {

// Runs in a program folder of its own whose shortcut file the test writes.
class ShortcutTest : public MainWindowTest
{
protected:
    // The base set-up runs first; then a fresh folder becomes the current directory and gets the
    // one preset. No window is built here: each test writes its shortcut file, if it wants one,
    // and only then calls Construct(), so the file is in place when the window starts.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        m_program = std::make_unique<QTemporaryDir>(testsupport::tempDir() + "/program-XXXXXX");
        // The current directory belongs to the whole process, so the old one is kept for TearDown.
        // Without that, later tests would start in a folder that no longer exists.
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(m_program->path());
        // The presets dock needs a system preset in the program folder.
        QDir().mkpath(m_program->path() + "/settings");
        QFile::copy(ProgramFolder() + "settings/quorvelpp_v2_plain.ini",
                    m_program->path() + "/settings/quorvelpp_v2_plain.ini");
    }
    // The base tears down while the program folder is still current. The old directory is back
    // before the fixture's destructor deletes m_program, and with it the folder on disk.
    void TearDown() override
    {
        MainWindowTest::TearDown();
        QDir::setCurrent(m_oldCurrent);
    }
    // Replaces the whole file, so a second call leaves nothing of the first. The local QFile
    // closes on return, which puts the content on disk before Construct() runs. A failed
    // ASSERT_TRUE leaves this helper only; the test itself goes on.
    void WriteShortcuts(const QByteArray& content)
    {
        QDir().mkpath(m_program->path() + "/settings");
        QFile file(m_program->path() + "/settings/shortcuts.ini");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private:
    std::unique_ptr<QTemporaryDir> m_program;
    QString m_oldCurrent;
};

}  // namespace

// The file names more actions than may get a key. Only entries of [Menu] that the window takes up
// count: openProjectAct and saveProjectAct stand there and still stay without one.
TEST_F(ShortcutTest, MenuKeysReachOnlyTheirActions)
{
    WriteShortcuts("[Menu]\nexitAct=Ctrl+Q\nopenProjectAct=Ctrl+O\nsaveProjectAct=Ctrl+S\n"
                   "showHistogramMenuAct=Ctrl+H\nrawDevelopmentAct=Ctrl+R\n[PaintToolBar]\nloadVideoAct=Ctrl+L\n");
    Construct();
    HDRMainWindow* window = Window();
    EXPECT_EQ(window->exitAct->shortcut(), QKeySequence("Ctrl+Q"));
    EXPECT_EQ(window->rawDevelopmentAct->shortcut(), QKeySequence("Ctrl+R"));
    EXPECT_EQ(window->showHistogramMenuAct->shortcut(), QKeySequence("Ctrl+H"));
    // The key given to showHistogramMenuAct must not spill over to the action of the similar name,
    // as one sequence on two actions would be ambiguous in Qt.
    EXPECT_TRUE(window->showHistogramAct->shortcut().isEmpty());
    EXPECT_TRUE(window->openProjectAct->shortcut().isEmpty());
    EXPECT_TRUE(window->saveProjectAct->shortcut().isEmpty());
    // loadVideoAct has its entry under [PaintToolBar], so the group decides, not the name alone.
    EXPECT_TRUE(window->loadVideoAct->shortcut().isEmpty());
    // Without an [Other] group the shortcut object is not even made; the pointer stays null.
    EXPECT_EQ(window->zoomInShortcut, nullptr);
}

// Two of the four zoom keys are given, so two QShortcut objects must exist and the other two
// pointers stay null.
TEST_F(ShortcutTest, OtherKeysMakeWindowWideZoomShortcuts)
{
    WriteShortcuts("[Other]\nzoomIn=+\nzoomActualSize=Ctrl+1\n");
    Construct();
    HDRMainWindow* window = Window();
    ASSERT_NE(window->zoomInShortcut, nullptr);
    EXPECT_EQ(window->zoomInShortcut->key(), QKeySequence("+"));
    // With this context the key works whichever child widget has the focus, as long as the window
    // is active.
    EXPECT_EQ(window->zoomInShortcut->context(), Qt::WindowShortcut);
    // As the parent, the window also deletes the shortcut.
    EXPECT_EQ(window->zoomInShortcut->parent(), window);
    ASSERT_NE(window->zoomActualSizeShortcut, nullptr);
    EXPECT_EQ(window->zoomActualSizeShortcut->key(), QKeySequence("Ctrl+1"));
    EXPECT_EQ(window->zoomOutShortcut, nullptr);
    EXPECT_EQ(window->zoomFitToScreenShortcut, nullptr);
}

TEST_F(ShortcutTest, WithoutTheFileNothingHasAKey)
{
    Construct();
    HDRMainWindow* window = Window();
    // Walks all actions below the window, so a key set in code instead of in the file shows up
    // here with the action's text.
    for (QAction* action : window->findChildren<QAction*>())
        EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
    EXPECT_EQ(window->zoomInShortcut, nullptr);
    EXPECT_EQ(window->zoomOutShortcut, nullptr);
    EXPECT_EQ(window->zoomFitToScreenShortcut, nullptr);
    EXPECT_EQ(window->zoomActualSizeShortcut, nullptr);
    // Only the RAW controls' own Escape for ending a pick exists, switched
    // off until a pick runs.
    for (QShortcut* shortcut : window->findChildren<QShortcut*>())
        EXPECT_FALSE(shortcut->isEnabled()) << shortcut->key().toString().toStdString();
}

TEST_F(ShortcutTest, TheShippedFileIsReadable)
{
    // The build stages the shipped file unchanged into the program folder,
    // beside the test programs' folder.
    QFile shipped(QCoreApplication::applicationDirPath() + "/../program/settings/shortcuts.ini");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    // The shipped content goes through the same helper as the made-up files, so the window reads
    // it from the test's own program folder.
    WriteShortcuts(shipped.readAll());
    Construct();
    HDRMainWindow* window = Window();
    EXPECT_EQ(window->exitAct->shortcut(), QKeySequence("Ctrl+Q"));
    // Only the existence is checked; the zoom key itself may change in the shipped file without
    // breaking this test.
    EXPECT_NE(window->zoomInShortcut, nullptr);

    // Every key the program reads has its entry, so each command can be
    // looked up and given a key in the file.
    const std::pair<const char*, QStringList> readKeys[] = {
        {"Menu",
         {"newProjectAct", "loadVideoAct", "saveResultVideoAct", "exitAct", "postProcessingAct",
          "rawDevelopmentAct", "restoreDefaultWindowStateAct", "propertiesAct", "homepageAct", "aboutAct", "showExifAct",
          "showHistogramMenuAct", "showFullscreenAct", "frameColorAct"}},
        {"Other", {"zoomIn", "zoomOut", "zoomFitToScreen", "zoomActualSize"}},
        {"RawModule", {"zoomIn", "zoomOut"}},
        {"HDRAlgorithmBrowser",
         {"zoomIn", "zoomOut", "moveLeft", "moveRight", "moveUp", "moveDown", "toStart", "toCenter", "select",
          "delete", "compress", "reset"}},
        {"CropWindow", {"moveLeft", "moveRight", "moveUp", "moveDown"}},
        {"SRCompareWindow", {"toggleZoom"}},
    };
    // Opens the shipped file itself, not the copy. contains() asks for "group/key" and is also
    // true for an entry with an empty value, so a command may be listed without having a key.
    QSettings file(shipped.fileName(), QSettings::IniFormat);
    for (const auto& [group, keys] : readKeys) {
        for (const QString& key : keys)
            EXPECT_TRUE(file.contains(group + QString("/") + key)) << group << "/" << key.toStdString();
    }
}
