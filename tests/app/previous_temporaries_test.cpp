// The private temp folder earlier versions kept, "quorvel-<user id>" in the
// temp folder: removed once, at a start, when it is provably theirs; a link
// at its name, a folder others may enter or another user's stays.

#include "tests/app/program_process.h"
#include "tests/support/other_user.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString previousFolder(const ProgramEnvironment& env)
{
    return env.root() + QString("/tmp/quorvel-%1").arg(::getuid());
}

// A folder as the earlier versions left it: probe results and a load's
// frames, one of them a link to a file of the user's elsewhere.
void makePreviousFolder(const QString& folder, mode_t mode, const QString& linkedFile)
{
    ASSERT_TRUE(QDir().mkpath(folder + "/frames"));
    for (const char* name : {"/probe.txt", "/frames/0001.png"}) {
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("left over");
    }
    ASSERT_TRUE(QFile::link(linkedFile, folder + "/frames/0002.png"));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), mode), 0);
}

// Starts the program and waits until it has started.
void startOnce(const ProgramEnvironment& env)
{
    RunningProgram program(kProgram, {}, env);
    ASSERT_TRUE(program.waitForStarted()) << program.output().toStdString();
}

TEST(PreviousTemporaries, TheEarlierVersionsFolderGoesOnceWithWhatItHolds)
{
    ProgramEnvironment env;
    const QString kept = env.root() + "/kept.png";
    QFile keptFile(kept);
    ASSERT_TRUE(keptFile.open(QIODevice::WriteOnly) && keptFile.write("precious") == 8);
    keptFile.close();
    const QString folder = previousFolder(env);
    makePreviousFolder(folder, 0700, kept);

    startOnce(env);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(ReadFile(kept), "precious");
    EXPECT_TRUE(QSettings(env.userFile("leftovers.ini"), QSettings::IniFormat).value("previoustemporaries").toBool());

    // Once: a folder of that name made since is someone's own now.
    makePreviousFolder(folder, 0700, kept);
    startOnce(env);
    EXPECT_TRUE(QFileInfo::exists(folder + "/probe.txt"));
}

TEST(PreviousTemporaries, ALinkAtTheNameOrAFolderOthersMayEnterStays)
{
    const struct {
        const char* name;
        bool link;
        mode_t mode;
    } cases[] = {{"a link to a private folder", true, 0700}, {"a folder others may enter", false, 0755}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramEnvironment env;
        const QString kept = env.root() + "/kept.png";
        QFile keptFile(kept);
        ASSERT_TRUE(keptFile.open(QIODevice::WriteOnly));
        keptFile.close();
        const QString folder = c.link ? env.root() + "/elsewhere" : previousFolder(env);
        makePreviousFolder(folder, c.mode, kept);
        if (c.link) {
            ASSERT_TRUE(QFile::link(folder, previousFolder(env)));
        }

        startOnce(env);
        EXPECT_TRUE(QFileInfo::exists(folder + "/probe.txt"));
        EXPECT_TRUE(QFileInfo::exists(folder + "/frames/0001.png"));
        EXPECT_EQ(QFileInfo(previousFolder(env)).isSymLink(), c.link);
    }
}

TEST(PreviousTemporaries, AnotherUsersFolderAtTheNameStays)
{
    OTHER_USER_REQUIRED();
    ProgramEnvironment env;
    const QString folder = previousFolder(env);
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + "/probe.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QByteArray native = QFile::encodeName(folder);
    ASSERT_EQ(::chmod(native.constData(), 0700), 0);
    ASSERT_EQ(::lchown(native.constData(), testsupport::kOtherUserId, testsupport::kOtherUserId), 0);

    startOnce(env);
    EXPECT_TRUE(QFileInfo::exists(folder + "/probe.txt"));
}

}  // namespace
