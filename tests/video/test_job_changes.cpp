// What changes under a running save: its source rewritten in place with its
// times put back, given new rights or a second name, its output folder
// removed or its disk filled.

#include "tests/video/video_job_support.h"

#include <functional>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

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
                                       // Gone from its name at once: a removal file by file
                                       // could race the tools still writing into it.
                                       if (++calls == 3) {
                                           ASSERT_TRUE(QDir().rename(out, out + ".gone"));
                                       }
                                   });
    QDir(out + ".gone").removeRecursively();

    EXPECT_EQ(result, 2);
    EXPECT_EQ(movie.LastRefusal(), CMovieHandling::eREFUSAL_DESTINATION_UNWRITABLE);
    EXPECT_TRUE(movie.LastRefusalMessage().contains(out)) << movie.LastRefusalMessage().toStdString();
    // No box with an error code: the window shows the refusal.
    EXPECT_EQ(boxes.Texts(), QStringList());
}

TEST_F(JobChangesTest, NewRightsOrASecondNameForTheSourceKeepTheRun)
{
    const struct
    {
        const char* what;
        std::function<bool(const QString&)> change;
    } cases[] = {
        {"read-only", [](const QString& path) { return ::chmod(QFile::encodeName(path).constData(), 0444) == 0; }},
        {"a second name",
         [](const QString& path) {
             return ::link(QFile::encodeName(path).constData(), QFile::encodeName(path + ".other.mkv").constData())
                    == 0;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString source = MakeClip(Work() + "/clip.mkv", {}, "25", "1", "64x36");
        CMovieHandling movie(nullptr);
        BoxWatcher boxes("Ok");
        int calls = 0;
        bool changed = false;
        const int result = RunWholeJob(movie, MakeJob(source, Work() + "/out.mp4"),
                                       [&](Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) {
                                           IdentityStep(src, dst);
                                           if (++calls == 3)
                                               changed = c.change(source);
                                       });
        ASSERT_TRUE(changed);
        EXPECT_EQ(result, 0) << movie.LastRefusalMessage().toStdString();
        EXPECT_EQ(movie.LastRefusal(), CMovieHandling::eREFUSAL_NONE);
        EXPECT_EQ(FrameHashes(Work() + "/out.mp4").size(), 25);
        QFile::remove(Work() + "/out.mp4");
        QFile::remove(source + ".other.mkv");
        QFile::remove(source);
    }
}

TEST_F(JobChangesTest, AFullDiskIsNamedAsAFullDisk)
{
    // A small disk of its own as the output folder.
    const QString out = Work() + "/small";
    QDir().mkpath(out);
    const QByteArray mountPoint = QFile::encodeName(out);
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "no disk can be mounted here";
    struct Unmount
    {
        QByteArray point;
        ~Unmount() { ::umount2(point.constData(), MNT_DETACH); }
    } unmount{mountPoint};
    // Noise, which the encoder cannot make small: the disk fills before
    // half the frames are through.
    const QString source = Work() + "/noise.mkv";
    ASSERT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "nullsrc=s=320x180:r=25,geq=lum='random(1)*255':cb=128:cr=128",
                           "-t", "10", "-c:v", "libx264", "-pix_fmt", "yuv420p", source}));

    CMovieHandling movie(nullptr);
    BoxWatcher boxes("Ok");
    int calls = 0;
    const int result = RunWholeJob(movie, MakeJob(source, out + "/result.mp4"),
                                   [&](Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) {
                                       ++calls;
                                       IdentityStep(src, dst);
                                   });

    EXPECT_EQ(result, 2);
    EXPECT_LT(calls, 125);
    EXPECT_EQ(movie.LastRefusal(), CMovieHandling::eREFUSAL_OUTPUT_FAILED);
    EXPECT_EQ(movie.LastRefusalMessage().toStdString(),
              ("Auf dem Datenträger ist kein Platz mehr für das Ergebnis. Bitte Platz schaffen oder einen anderen "
               "Ordner wählen:\n"
               + out)
                  .toStdString());
    EXPECT_EQ(boxes.Texts(), QStringList());
    // Nothing is left behind: the disk is empty again.
    EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    struct statvfs disk;
    ASSERT_EQ(::statvfs(mountPoint.constData(), &disk), 0);
    EXPECT_EQ(disk.f_bfree, disk.f_blocks);
}
