// The folder helpers and the last dialog folder.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Missing parent folders are made on the way. A failed ASSERT_TRUE leaves this helper but not the
// test that called it, which runs on marked as failed.
void writeFile(const QString& path, const QByteArray& content = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

// An unreadable file and an empty one look the same here, so the tests compare with content that
// is not empty.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FolderHelpers : public testing::Test
{
protected:
    QString path(const QString& name) const { return m_root.path() + "/" + name; }
    QTemporaryDir m_root{testsupport::tempDir() + "/folders-XXXXXX"};
};

}  // namespace

TEST_F(FolderHelpers, RemovalOfMissingAndNestedFolders)
{
    // A folder that is not there counts as removed and as emptied.
    EXPECT_TRUE(HDRMainWindow::removeDir(path("missing")));
    EXPECT_TRUE(HDRMainWindow::removeAllFilesInDir(path("missing")));

    writeFile(path("tree/a.dat"));
    writeFile(path("tree/.hidden"));
    writeFile(path("tree/sub/deeper/b.dat"));
    EXPECT_TRUE(HDRMainWindow::removeAllFilesInDir(path("tree")));
    // Files directly in the folder go, hidden ones too, while subfolders keep their content.
    // Without QDir::Hidden a surviving .hidden would not be listed.
    EXPECT_EQ(QDir(path("tree")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"sub"});
    EXPECT_TRUE(QFileInfo::exists(path("tree/sub/deeper/b.dat")));

    EXPECT_TRUE(HDRMainWindow::removeDir(path("tree")));
    EXPECT_FALSE(QFileInfo::exists(path("tree")));
}

TEST_F(FolderHelpers, CopyMakesTheDestinationAndHonoursOverride)
{
    // The source is checked before the destination is made, so a failed call leaves no empty
    // folder behind.
    EXPECT_FALSE(HDRMainWindow::copyDir(path("missing"), path("made"), true));
    EXPECT_FALSE(QFileInfo::exists(path("made")));

    writeFile(path("files/a.dat"), "new a");
    writeFile(path("files/.b"), "new b");
    EXPECT_TRUE(HDRMainWindow::copyDir(path("files"), path("into/deep"), false));
    EXPECT_EQ(readFile(path("into/deep/a.dat")), "new a");
    EXPECT_EQ(readFile(path("into/deep/.b")), "new b");

    writeFile(path("tree/a.dat"), "tree a");
    writeFile(path("tree/sub/c.dat"), "tree c");
    writeFile(path("copy/a.dat"), "old a");
    // One file kept back makes the result false but does not stop the copy: sub/c.dat still
    // arrives. False therefore does not mean that nothing was written.
    EXPECT_FALSE(HDRMainWindow::copyDir(path("tree"), path("copy"), false));
    EXPECT_EQ(readFile(path("copy/a.dat")), "old a");
    EXPECT_EQ(readFile(path("copy/sub/c.dat")), "tree c");
    EXPECT_TRUE(HDRMainWindow::copyDir(path("tree"), path("copy"), true));
    EXPECT_EQ(readFile(path("copy/a.dat")), "tree a");
}

TEST_F(FolderHelpers, LinksAreNeitherFollowedNorCopied)
{
    writeFile(path("outside/keep.dat"));
    writeFile(path("tree/own.dat"));
    ASSERT_TRUE(QFile::link(path("outside"), path("tree/link")));
    ASSERT_TRUE(QFile::link(path("nowhere"), path("tree/dangling")));

    // The links make the result false, while the ordinary file beside them is copied.
    EXPECT_FALSE(HDRMainWindow::copyDir(path("tree"), path("copy"), true));
    EXPECT_TRUE(QFileInfo::exists(path("copy/own.dat")));
    // exists() follows a link and is false for a dangling one, so isSymLink() is asked too.
    EXPECT_FALSE(QFileInfo(path("copy/link")).exists() || QFileInfo(path("copy/link")).isSymLink());
    EXPECT_FALSE(HDRMainWindow::copyDir(path("tree/link"), path("copy2"), true));
    EXPECT_FALSE(QFileInfo::exists(path("copy2")));

    // Copying into a linked destination would write outside.
    writeFile(path("source/new.dat"));
    ASSERT_TRUE(QFile::link(path("outside"), path("linked-destination")));
    EXPECT_FALSE(HDRMainWindow::copyDir(path("source"), path("linked-destination"), true));
    EXPECT_FALSE(QFileInfo::exists(path("outside/new.dat")));

    // Removal deletes the links themselves and never descends into their targets, or keep.dat
    // would be lost.
    EXPECT_TRUE(HDRMainWindow::removeDir(path("tree")));
    EXPECT_FALSE(QFileInfo::exists(path("tree")));
    EXPECT_TRUE(QFileInfo::exists(path("outside/keep.dat")));
    EXPECT_TRUE(HDRMainWindow::removeDir(path("linked-destination")));
    EXPECT_TRUE(QFileInfo::exists(path("outside/keep.dat")));
}

class LastDialogFolder : public MainWindowTest
{
};

TEST_F(LastDialogFolder, BackslashesBecomeSlashesAndCutKeepsTheFolder)
{
    // A key that was never stored reads as an empty string.
    EXPECT_EQ(HDRMainWindow::GetLastDialogPath("lastDialogPath"), "");
    const struct {
        const char* path;
        bool cut;
        const char* stored;
    } cases[] = {
        {"/a/Bilder/foto.jpg", true, "/a/Bilder"},
        {"D:\\a\\b", true, "D:/a"},
        {"C:\\Bilder\\Urlaub", false, "C:/Bilder/Urlaub"},
        {"C:\\foto.jpg", true, "C:"},
        {"/foto.jpg", true, ""},
        {"foto.jpg", true, "foto.jpg"},
    };
    // Backslashes are turned first, then the cut drops everything from the last slash on.
    // "D:\\a\\b" becomes "D:/a/b" and then "D:/a". A slash at the very start leaves nothing, and a
    // name without one stays whole.
    for (const auto& c : cases) {
        HDRMainWindow::SetLastDialogPath(c.path, "lastDialogPath", c.cut);
        EXPECT_EQ(HDRMainWindow::GetLastDialogPath("lastDialogPath"), c.stored) << c.path;
    }
    // Each key has its own entry, so the paths stored above do not show under another name.
    EXPECT_EQ(HDRMainWindow::GetLastDialogPath("other"), "");
    EXPECT_TRUE(QFileInfo::exists(UserFolder() + "lastsaveformat.ini"));
}
