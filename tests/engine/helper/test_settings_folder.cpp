// The folder of a run that keeps no settings: held until the program ends and
// removed by the static destructors, after which nothing it asks may be gone.

#include "engine/helper/settings_folder.h"
#include "tests/support/settings_run_folders.h"
#include "tests/support/test_support.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cstdlib>

#include <sys/stat.h>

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
