// The judgement of the program's folders in the home, and the folder of a run
// that keeps no settings: held until the program ends and removed by the
// static destructors, after which nothing it asks may be gone.

#include "engine/helper/folder_openness.h"
#include "engine/helper/settings_folder.h"
#include "tests/support/hostile_files.h"
#include "tests/support/other_user.h"
#include "tests/support/settings_run_folders.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include <fcntl.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// In a process of its own: a home others may write in keeps no settings, so
// the run gets a folder of its own; then the program ends as main does.
[[noreturn]] void settingsFolderJudgeAndEnd()
{
    if (::chmod(QFile::encodeName(testsupport::homeDir()).constData(), 0777) != 0)
        std::_Exit(2);
    const Helper::SSettingsFolder settings = Helper::SettingsFolder();
    if (settings.Kept() || !QFileInfo(settings.folder).isDir())
        std::_Exit(3);
    std::exit(0);
}

}  // namespace

TEST(SettingsFolder, TheRunsOwnFolderGoesCleanlyWithTheProgramsEnd)
{
    // The child runs this test again from a fresh start, below this
    // process's temporary folder, so that no identity is read before it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(settingsFolderJudgeAndEnd(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(testsupport::SettingsRunFoldersBelow(testsupport::tempDir()), QStringList());
}

// The one judgement of the program's folders in the home, by what stands at
// the name: a folder of the user's own is used (made private where others
// may write in it), a link of the user's is followed to a folder he alone
// writes, and one leading to a folder others may write in is not used and
// that folder keeps its mode. In a home others may write in nothing is used.
TEST(SettingsFolder, AHomeFolderIsUsedOnlyWhereNoOtherUserMayWriteAndALinksFolderKeepsItsMode)
{
    struct Case {
        const char* name;
        mode_t homeMode;
        // What stands at the name: nothing, a folder, or a link to a folder
        // elsewhere, with the mode.
        enum { eNothing, eFolder, eLink } at;
        mode_t mode;
        bool usable;
        mode_t modeAfter;
        // What the folder holds: nothing, a file of another user's, a folder
        // of the user's open to all (with a file of another user's in it),
        // and that folder's mode afterwards.
        enum { eEmpty, eOthersFile, eOpenFolder, eOthersFileBelow } holds = eEmpty;
        mode_t innerModeAfter = 0;
    };
    const Case cases[] = {
        {"missing", 0755, Case::eNothing, 0, true, 0700},
        {"own folder open to all", 0755, Case::eFolder, 0777, true, 0700},
        // Made private, keeping the group the system gave it.
        {"own setgid folder open to all", 0755, Case::eFolder, 02777, true, 02700},
        {"link to a private folder", 0755, Case::eLink, 0700, true, 0700},
        {"link to a folder open to all", 0755, Case::eLink, 0777, false, 0777},
        {"link to a folder its group shares", 0755, Case::eLink, 0775, false, 0775},
        {"home open to all", 0777, Case::eFolder, 0700, false, 0700},
        // Made private with the folders below it, when all is the user's.
        {"own folder open to all with an own folder open to all", 0755, Case::eFolder, 0777, true, 0700,
         Case::eOpenFolder, 0700},
        // What another user put there keeps it as it is, and unused.
        {"own folder open to all with another's file", 0755, Case::eFolder, 0777, false, 0777, Case::eOthersFile},
        {"own folder open to all with another's file below", 0755, Case::eFolder, 0777, false, 0777,
         Case::eOthersFileBelow, 0777},
        {"own private folder with another's file", 0755, Case::eFolder, 0700, false, 0700, Case::eOthersFile},
        {"link to a private folder with another's file", 0755, Case::eLink, 0700, false, 0700, Case::eOthersFile},
    };
    const QByteArray homeBefore = qgetenv("HOME");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only root can give a folder a group many users share: an ordinary
        // user's own group may be his private one.
        if (c.at == Case::eLink && c.mode == 0775 && ::geteuid() != 0)
            continue;
        if ((c.holds == Case::eOthersFile || c.holds == Case::eOthersFileBelow) && !testsupport::CanActAsOtherUser())
            continue;
        QTemporaryDir root(testsupport::tempDir() + "/home-folder-XXXXXX");
        ASSERT_TRUE(root.isValid());
        const QString home = root.filePath("home");
        const QString elsewhere = root.filePath("elsewhere");
        const QString at = home + "/KaltrinData";
        ASSERT_TRUE(QDir().mkdir(home) && QDir().mkdir(elsewhere));
        const QString folder = c.at == Case::eLink ? elsewhere : at;
        if (c.at == Case::eFolder)
            ASSERT_TRUE(QDir().mkdir(at));
        if (c.at == Case::eLink) {
            ASSERT_TRUE(QFile::link(elsewhere, at));
            // "users", no one's private group.
            if (c.mode == 0775)
                ASSERT_EQ(::chown(QFile::encodeName(elsewhere).constData(), 0, 100), 0);
        }
        const QString inner = folder + "/inner";
        if (c.holds == Case::eOpenFolder || c.holds == Case::eOthersFileBelow) {
            ASSERT_TRUE(QDir().mkdir(inner));
            ASSERT_EQ(::chmod(QFile::encodeName(inner).constData(), 0777), 0);
        }
        if (c.holds == Case::eOthersFile || c.holds == Case::eOthersFileBelow) {
            const QString his = (c.holds == Case::eOthersFile ? folder : inner) + "/his.ini";
            QFile file(his);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("[General]\nlocale=fr_FR\n") > 0);
            file.close();
            ASSERT_EQ(::chown(QFile::encodeName(his).constData(), testsupport::kOtherUserId, testsupport::kOtherUserId),
                      0);
        }
        if (c.at != Case::eNothing)
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.mode), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(home).constData(), c.homeMode), 0);

        qputenv("HOME", QFile::encodeName(home));
        const Helper::SHomeFolder judged = Helper::HomeFolder("KaltrinData");
        qputenv("HOME", homeBefore);
        EXPECT_EQ(judged.folder, at + "/");
        EXPECT_EQ(judged.Usable(), c.usable) << judged.failure.Text().toStdString();
        if (c.usable || c.at != Case::eNothing)
            EXPECT_EQ(testsupport::FileMode(folder), c.modeAfter);
        if (c.innerModeAfter != 0)
            EXPECT_EQ(testsupport::FileMode(inner), c.innerModeAfter);
    }
}

// Two starts of the user's at once: while one looks through the user folder,
// the other writes its files there by renaming them into place. An entry
// gone between the listing and its look holds nothing of anyone's; the
// folder stays the user's own.
TEST(SettingsFolder, AFolderWhoseFilesAnotherStartRenamesIntoPlaceStaysTheUsersOwn)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.path() + "/Quorvel 1";
    ASSERT_TRUE(QDir().mkpath(folder + "/presets"));
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    std::atomic<bool> done{false};
    std::thread otherStart([&] {
        const QByteArray staged = QFile::encodeName(folder + "/.window.ini.new");
        const QByteArray written = QFile::encodeName(folder + "/window.ini");
        const QByteArray stagedFolder = QFile::encodeName(folder + "/.presets.new");
        while (!done) {
            const int file = ::open(staged.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (file >= 0)
                ::close(file);
            ::rename(staged.constData(), written.constData());
            ::mkdir(stagedFolder.constData(), 0700);
            ::rmdir(stagedFolder.constData());
        }
    });
    int failed = 0;
    for (int look = 0; look < 3000 && failed == 0; ++look)
        failed += Helper::OwnFolderOnly(fd, Helper::EMakePrivate::eOthersMayWrite) != Helper::EOwnFolder::eOwn;
    done = true;
    otherStart.join();
    ::close(fd);
    EXPECT_EQ(failed, 0);
}
