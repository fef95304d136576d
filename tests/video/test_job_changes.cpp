// What changes under a running save: its source rewritten in place with its
// times put back, its output folder removed.

#include "tests/video/video_job_support.h"

#include <fcntl.h>
#include <sys/stat.h>

using namespace videotest;

class JobChangesTest : public VideoTest
{
};

TEST_F(JobChangesTest, SourceRewrittenInPlaceWithItsTimesPutBackIsRefused)
{
    const QString source = MakeClip(Work() + "/clip.mkv", {}, "25", "1", "64x36");
    const QByteArray name = QFile::encodeName(source);
    struct stat before;
    ASSERT_EQ(::stat(name.constData(), &before), 0);

    CMovieHandling movie(nullptr);
    BoxWatcher boxes("Ok");
    int calls = 0;
    const int result = RunWholeJob(movie, MakeJob(source, Work() + "/out.mp4"),
                                   [&](Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) {
                                       IdentityStep(src, dst);
                                       if (++calls != 3)
                                           return;
                                       // Bytes overwritten in the middle, the size and the
                                       // modification time as they were.
                                       QFile file(source);
                                       ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                                       file.seek(file.size() / 2);
                                       file.write(QByteArray(64, '\x5a'));
                                       file.close();
                                       const timespec times[2] = {before.st_atim, before.st_mtim};
                                       ASSERT_EQ(::utimensat(AT_FDCWD, name.constData(), times, 0), 0);
                                   });

    struct stat after;
    ASSERT_EQ(::stat(name.constData(), &after), 0);
    ASSERT_EQ(after.st_size, before.st_size);
    ASSERT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(result, 2);
    EXPECT_EQ(movie.LastRefusal(), CMovieHandling::eREFUSAL_SOURCE_CHANGED);
    EXPECT_TRUE(movie.LastRefusalMessage().contains(source)) << movie.LastRefusalMessage().toStdString();
    EXPECT_FALSE(QFile::exists(Work() + "/out.mp4"));
}

TEST_F(JobChangesTest, OutputFolderRemovedDuringTheRunIsNamed)
{
    const QString source = MakeClip(Work() + "/clip.mkv", {}, "25", "1", "64x36");
    const QString out = Work() + "/out";
    QDir().mkpath(out);

    CMovieHandling movie(nullptr);
    BoxWatcher boxes("Ok");
    int calls = 0;
    const int result = RunWholeJob(movie, MakeJob(source, out + "/result.mp4"),
                                   [&](Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) {
                                       IdentityStep(src, dst);
                                       if (++calls == 3) {
                                           ASSERT_TRUE(QDir(out).removeRecursively());
                                       }
                                   });

    EXPECT_EQ(result, 2);
    EXPECT_EQ(movie.LastRefusal(), CMovieHandling::eREFUSAL_DESTINATION_UNWRITABLE);
    EXPECT_TRUE(movie.LastRefusalMessage().contains(out)) << movie.LastRefusalMessage().toStdString();
    // No box with an error code: the window shows the refusal.
    EXPECT_EQ(boxes.Texts(), QStringList());
}
