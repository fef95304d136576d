// The folder of the video work as the started program finds it: another
// user who took the name it once had in the shared temp folder stops no
// load; where no private folder can be had at all, the warning names the
// folder and why, not a damaged video. The boxes are answered by the hand
// the program loads.

#include "tests/app/program_process.h"

#include "tests/support/other_user.h"
#include "tests/video/video_test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kNoPrivateFolder = "Die Videobearbeitung hat keinen eigenen, privaten Ordner für ihre Zwischendateien. "
                                 "Bitte den Ordner prüfen: ";

}  // namespace

// A clip to load, in German, with the temp folder shared as /tmp is.
class VideoWorkFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        env.set("LC_ALL", "de_DE.UTF-8");
        ASSERT_TRUE(videotest::RunFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25", "-t", "1", "-c:v",
                                          "libx264", "-pix_fmt", "yuv420p", clip}));
        ASSERT_TRUE(place.Made());
        env.set("TMPDIR", place.shared());
    }

    ProgramEnvironment env;
    const QString clip = env.root() + "/clip.mp4";
    testsupport::SharedPlace place{01777};
};

TEST_F(VideoWorkFolder, AnotherUsersFolderInTheTempFolderStopsNoLoad)
{
    // The other user was first.
    const QByteArray taken = QFile::encodeName(place.shared() + QString("/quorvel-%1").arg(::getuid()));
    ASSERT_TRUE(testsupport::AsOtherUser([&] { return ::mkdir(taken.constData(), 0700) == 0; }));

    env.set("LD_PRELOAD", kBoxHand);
    {
        RunningProgram program(kProgram, {clip}, env);
        EXPECT_TRUE(program.waitForOutput("Video loaded: 1 - Path: " + clip)) << program.output().toStdString();
        EXPECT_FALSE(program.output().contains("BoxHand shown")) << program.output().toStdString();
    }
}

TEST_F(VideoWorkFolder, NoFolderAtAllIsNamedNotADamagedVideo)
{
    OTHER_USER_REQUIRED();
    env.set("LD_PRELOAD", kBoxHand);

    // Nothing private to be had: the runtime folder's place for it is a file
    // and the cache's folder is the other user's.
    const QString video = env.root() + "/run/quorvel/video";
    ASSERT_TRUE(QDir(video).removeRecursively() && QDir().mkpath(env.root() + "/run/quorvel"));
    ASSERT_EQ(::chmod(QFile::encodeName(env.root() + "/run/quorvel").constData(), 0700), 0);
    ASSERT_TRUE(QFile(video).open(QIODevice::WriteOnly));
    env.set("XDG_CACHE_HOME", place.shared());
    const QByteArray cache = QFile::encodeName(place.shared() + "/quorvel");
    ASSERT_TRUE(testsupport::AsOtherUser([&] { return ::mkdir(cache.constData(), 0700) == 0; }));

    RunningProgram program(kProgram, {clip}, env);
    const QString shown = "BoxHand shown: Warnung|" + kNoPrivateFolder + place.shared() + "/quorvel: ";
    ASSERT_TRUE(program.waitForOutput(shown)) << program.output().toStdString();
    EXPECT_FALSE(program.output().contains("beschädigt")) << program.output().toStdString();
    EXPECT_FALSE(program.output().contains("Video loaded: 1")) << program.output().toStdString();
    program.tell("answer " + kNoPrivateFolder);
    EXPECT_TRUE(program.waitForOutput("BoxHand closed: " + kNoPrivateFolder)) << program.output().toStdString();
    EXPECT_TRUE(place.Untouched());
}
