// A file replaced through a temporary keeps the mode of the one it replaces;
// a new file, and one put where a link stood, takes the mode the umask gives,
// never a wider one. What killed writes left goes with the next one, at no
// cost that grows with the folder.

#include "engine/helper/helper_files.h"
#include "tests/support/abandoned_folder.h"
#include "tests/support/hostile_files.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(FileReplacing, TheOlderModeStaysAndANewFileFollowsTheUmask)
{
    QTemporaryDir dir(testsupport::tempDir() + "/replace-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* name;
        int older;     // mode of the file there before, -1 for none
        mode_t umask;
        bool anew;     // the writer removes the temporary and makes it again
        mode_t expected;
        bool linked = false;  // the older file stands elsewhere, a link to it at the name
    };
    const Case cases[] = {
        {"a private file stays private", 0600, 022, false, 0600},
        {"... when the writer makes the file anew", 0600, 022, true, 0600},
        {"a readable file stays readable under a strict umask", 0644, 077, false, 0644},
        {"a read-only file is replaced and stays read-only", 0444, 022, false, 0444},
        {"a new file under umask 077", -1, 077, false, 0600},
        {"a new file under umask 022", -1, 022, false, 0644},
        {"a new file made anew by the writer under umask 077", -1, 077, true, 0600},
        // The link is replaced: its target's mode is no mode of the name's.
        {"a link to the user's own 0666 file under umask 022", 0666, 022, false, 0644, true},
        {"a link to the user's own 0666 file under umask 077", 0666, 077, false, 0600, true},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString("file%1.dat").arg(index++));
        const QString older = c.linked ? path + ".target" : path;
        if (c.older >= 0) {
            QFile file(older);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("older");
            file.close();
            ASSERT_EQ(::chmod(QFile::encodeName(older).constData(), mode_t(c.older)), 0);
        }
        if (c.linked)
            ASSERT_TRUE(QFile::link(older, path));
        const testsupport::UmaskScope mask(c.umask);
        const auto result = Helper::ReplaceFileThroughTemporary(path, [&c](const QByteArray& temporaryName) {
            if (c.anew && ::unlink(temporaryName.constData()) != 0)
                return false;
            QFile file(QFile::decodeName(temporaryName));
            return file.open(QIODevice::WriteOnly) && file.write("newer") == 5;
        });
        ASSERT_EQ(result, Helper::EReplaceResult::eWritten);
        EXPECT_EQ(testsupport::FileMode(path), c.expected) << std::oct << testsupport::FileMode(path);
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), "newer");
        if (c.linked) {
            EXPECT_FALSE(QFileInfo(path).isSymLink());
            QFile target(older);
            ASSERT_TRUE(target.open(QIODevice::ReadOnly));
            EXPECT_EQ(target.readAll(), "older");
            EXPECT_EQ(testsupport::FileMode(older), mode_t(c.older));
        }
    }
}

// A folder written anew over an older one: what was there before keeps its
// mode, below as at the top; what is new follows the umask; a link is left.
TEST(FileReplacing, AFolderWrittenAnewTakesTheOlderModesEntryByEntry)
{
    QTemporaryDir dir(testsupport::tempDir() + "/replace-tree-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    const QString older = dir.filePath("older");
    const QString written = dir.filePath("written");
    const auto make = [](const QString& path, mode_t mode) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    };
    ASSERT_TRUE(QDir().mkpath(older + "/sub"));
    ASSERT_TRUE(QDir().mkpath(written + "/sub"));
    ASSERT_TRUE(QDir().mkpath(written + "/added"));
    make(older + "/a.dat", 0600);
    make(older + "/sub/b.dat", 0640);
    make(older + "/was-a-file", 0600);
    make(older + "/target", 0600);
    {
        const testsupport::UmaskScope mask(022);
        make(written + "/a.dat", 0644);
        make(written + "/sub/b.dat", 0644);
        make(written + "/new.dat", 0644);
        ASSERT_TRUE(QDir().mkpath(written + "/was-a-file"));
        ASSERT_TRUE(QFile::link(older + "/target", written + "/link"));
        ASSERT_TRUE(QFile::link(older + "/target", older + "/link"));
    }
    ASSERT_EQ(::chmod(QFile::encodeName(older).constData(), 0700), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(older + "/sub").constData(), 0750), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(written).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(written + "/sub").constData(), 0755), 0);

    Helper::KeepOlderModes(written, older);

    EXPECT_EQ(testsupport::FileMode(written), 0700u);
    EXPECT_EQ(testsupport::FileMode(written + "/a.dat"), 0600u);
    EXPECT_EQ(testsupport::FileMode(written + "/sub"), 0750u);
    EXPECT_EQ(testsupport::FileMode(written + "/sub/b.dat"), 0640u);
    EXPECT_EQ(testsupport::FileMode(written + "/new.dat"), 0644u);
    EXPECT_EQ(testsupport::FileMode(written + "/added"), 0755u);
    EXPECT_EQ(testsupport::FileMode(written + "/was-a-file"), 0755u);
    EXPECT_EQ(testsupport::FileMode(older + "/target"), 0600u);
}

// Writes killed with -9 left their staging folders beside the target (two of
// its name, one of another file's). The next write there removes them, finding
// them without reading the folder's listing: a save into a folder of 100,000
// pictures costs what it costs in an empty one. The folder's own listing
// shows as an access event on the folder itself.
TEST(FileReplacing, KilledWritesLeftoversGoWithoutListingTheFolder)
{
    QTemporaryDir dir(testsupport::tempDir() + "/leftovers-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    for (int k = 0; k < 100; ++k)
        ASSERT_TRUE(QFile(dir.filePath(QString("p%1.jpg").arg(k))).open(QIODevice::WriteOnly));
    const QStringList killed = {testsupport::AbandonedPrivateFolder(dir.path(), ".o.png."),
                                testsupport::AbandonedPrivateFolder(dir.path(), ".o.png."),
                                testsupport::AbandonedPrivateFolder(dir.path(), ".p.tif.")};
    for (const QString& folder : killed) {
        ASSERT_FALSE(folder.isEmpty());
        ASSERT_TRUE(QFile(folder + "/o.png").open(QIODevice::WriteOnly));
    }
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(dir.path()).constData(), IN_ACCESS), 0);

    EXPECT_EQ(Helper::WriteFileReplacing(dir.filePath("o.png"), "picture"), Helper::EReplaceResult::eWritten);
    EXPECT_EQ(Helper::WriteFileReplacing(dir.filePath("p.tif"), "picture"), Helper::EReplaceResult::eWritten);

    int listings = 0;
    alignas(struct inotify_event) char events[65536];
    for (ssize_t size; (size = ::read(watch, events, sizeof(events))) > 0;) {
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const struct inotify_event*>(events + at);
            listings += event->len == 0 ? 1 : 0;
            at += ssize_t(sizeof(struct inotify_event)) + event->len;
        }
    }
    ::close(watch);
    EXPECT_EQ(listings, 0);
    for (const QString& folder : killed)
        EXPECT_FALSE(QFileInfo::exists(folder)) << folder.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 102);
}
