// What changes under a running save: its source rewritten in place with its
// times put back, given new rights or a second name, its output folder
// removed or its disk filled.

#include "tests/video/video_job_support.h"

#include "video/source_fingerprint.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace videotest;

class JobChangesTest : public VideoTest
{
protected:
    void TearDown() override
    {
        CSourceFingerprint::SetChunkHook(nullptr);
        if (!m_mountPoint.isEmpty())
            QProcess::execute("umount", {"--lazy", m_mountPoint});
        VideoTest::TearDown();
    }

    // Off root, the case runs again in a user and mount namespace of its own
    // (unshare), as root there, where it may mount a disk; its outcome is
    // this run's. Empty when it ran there, else why it cannot.
    static QString RunInOwnMountNamespace()
    {
        const QStringList unshare{"--user", "--map-root-user", "--mount"};
        QProcess probe;
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start("unshare", unshare + QStringList{"true"});
        if (!probe.waitForFinished(-1) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
            const QString said = QString::fromLocal8Bit(probe.readAll()).trimmed();
            return "needs a mount, which off root only a user namespace of its own allows, and this system gives "
                   "none (unshare --user --map-root-user --mount: "
                   + (said.isEmpty() ? probe.errorString() : said) + ")";
        }
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        const QString filter = QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name());
        run.start("unshare", unshare + QStringList{QCoreApplication::applicationFilePath(), filter});
        const bool ended = run.waitForFinished(-1) && run.exitStatus() == QProcess::NormalExit;
        const QString output = QString::fromLocal8Bit(run.readAll());
        EXPECT_TRUE(ended && run.exitCode() == 0 && output.contains("[  PASSED  ] 1 test") &&
                    !output.contains("[  SKIPPED ]"))
            << output.toStdString();
        return QString();
    }

    // A disk of its own of `bytes` at `folder` (made here) until the test
    // ends: a tmpfs mount. Empty when it is mounted, else why not.
    QString MountSmallDisk(const QString& folder, qint64 bytes)
    {
        QDir().mkpath(folder);
        QProcess mount;
        mount.setProcessChannelMode(QProcess::MergedChannels);
        mount.start("mount", {"-t", "tmpfs", "-o", QString("size=%1").arg(bytes), "tmpfs", folder});
        if (!mount.waitForFinished(-1) || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0)
            return "no disk can be mounted here: " + QString::fromLocal8Bit(mount.readAll());
        m_mountPoint = folder;
        return QString();
    }

    // Whether the small disk holds nothing (blocks, that is: an empty file
    // would not show).
    bool SmallDiskEmpty() const
    {
        struct statvfs disk;
        return ::statvfs(QFile::encodeName(m_mountPoint).constData(), &disk) == 0 && disk.f_bfree == disk.f_blocks;
    }

private:
    QString m_mountPoint;
};

// At the start of a case that mounts a disk of its own: off root it runs in a
// namespace of its own instead, or skips with the reason.
#define JOB_CHANGES_MOUNTING_CASE()                                            \
    do {                                                                       \
        if (::geteuid() != 0) {                                                \
            if (const QString why = RunInOwnMountNamespace(); !why.isEmpty()) \
                GTEST_SKIP() << why.toStdString();                             \
            return;                                                            \
        }                                                                      \
    } while (false)

namespace {

// What the job says for a full disk under `folder`.
std::string jobChangesFullDiskText(const QString& folder)
{
    return ("Auf dem Datenträger ist kein Platz mehr für das Ergebnis. Bitte Platz schaffen oder einen anderen "
            "Ordner wählen:\n"
            + folder)
        .toStdString();
}

// Every entry in a folder, hidden ones too.
QStringList jobChangesEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// The run ended on a full disk and said so, naming the folder, with no box.
void expectJobChangesFullDisk(int result, const CMovieHandling& movie, const QStringList& boxTexts,
                              const QString& folder)
{
    EXPECT_EQ(result, 2);
    EXPECT_EQ(movie.LastRefusal(), CMovieHandling::eREFUSAL_OUTPUT_FAILED);
    EXPECT_EQ(movie.LastRefusalMessage().toStdString(), jobChangesFullDiskText(folder));
    EXPECT_EQ(boxTexts, QStringList());
}

}  // namespace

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
    // Another process changes the file's status alone, while the job first
    // reads its content or later, while the frames pass.
    const struct
    {
        const char* what;
        QString program;
        QStringList arguments;
    } changes[] = {
        {"read-only", "chmod", {"0444", "{}"}},
        {"a second name", "ln", {"{}", "{}.other.mkv"}},
    };
    enum EMoment { eFirstRead, eDuringThePass };
    for (const auto& c : changes) {
        for (const EMoment moment : {eFirstRead, eDuringThePass}) {
            SCOPED_TRACE(std::string(c.what) + (moment == eFirstRead ? ", first read" : ", during the pass"));
            const QString source = MakeClip(Work() + "/clip.mkv", {}, "25", "1", "64x36");
            QStringList arguments = c.arguments;
            arguments.replaceInStrings("{}", source);
            std::atomic<int> changed{-1};
            const auto change = [&] { changed = QProcess::execute(c.program, arguments); };
            std::atomic<bool> fired{false};
            if (moment == eFirstRead)
                CSourceFingerprint::SetChunkHook([&](qint64) {
                    if (!fired.exchange(true))
                        change();
                });
            CMovieHandling movie(nullptr);
            BoxWatcher boxes("Ok");
            int calls = 0;
            const int result = RunWholeJob(movie, MakeJob(source, Work() + "/out.mp4"),
                                           [&](Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) {
                                               IdentityStep(src, dst);
                                               if (++calls == 3 && moment == eDuringThePass)
                                                   change();
                                           });
            CSourceFingerprint::SetChunkHook(nullptr);
            ASSERT_EQ(changed, 0);
            EXPECT_EQ(result, 0) << movie.LastRefusalMessage().toStdString();
            EXPECT_EQ(movie.LastRefusal(), CMovieHandling::eREFUSAL_NONE);
            EXPECT_EQ(FrameHashes(Work() + "/out.mp4").size(), 25);
            QFile::remove(Work() + "/out.mp4");
            QFile::remove(source + ".other.mkv");
            QFile::remove(source);
        }
    }
}

TEST_F(JobChangesTest, AFullDiskIsNamedAsAFullDisk)
{
    JOB_CHANGES_MOUNTING_CASE();
    // A small disk of its own as the output folder.
    const QString out = Work() + "/small";
    if (const QString why = MountSmallDisk(out, 1 << 20); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    // Noise, which the encoder cannot make small: the disk fills before
    // half the frames are through.
    const QString source = Work() + "/noise.mkv";
    ASSERT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "nullsrc=s=320x180:r=25,geq=lum='random(1)*255':cb=128:cr=128",
                           "-t", "10", "-c:v", "libx264", "-pix_fmt", "yuv420p", source}));

    // The whole video, and a part of it, which is cut out into a movie of
    // its own before any frame passes.
    const struct
    {
        const char* what;
        float from;
        float to;
        int mostFrames;
    } cases[] = {{"the whole video", 0.0f, 1.0f, 124}, {"a part of it", 0.1f, 0.9f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SJobDesc job = MakeJob(source, out + "/result.mp4");
        job.m_SrcDesc.m_fPosRangeMinRel = c.from;
        job.m_SrcDesc.m_fPosRangeMaxRel = c.to;
        CMovieHandling movie(nullptr);
        BoxWatcher boxes("Ok");
        int calls = 0;
        const int result = RunWholeJob(movie, job, [&](Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) {
            ++calls;
            IdentityStep(src, dst);
        });

        expectJobChangesFullDisk(result, movie, boxes.Texts(), out);
        EXPECT_LE(calls, c.mostFrames);
        // Nothing is left behind: the disk is empty again.
        EXPECT_EQ(jobChangesEntries(out), QStringList());
        EXPECT_TRUE(SmallDiskEmpty());
    }
}

TEST_F(JobChangesTest, APictureThatFitsWithSoundThatDoesNotIsNamedAsAFullDisk)
{
    JOB_CHANGES_MOUNTING_CASE();
    // Noise, which the encoder cannot make small, with sound.
    const QString source = Work() + "/noise.mp4";
    ASSERT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "nullsrc=s=320x180:r=25:d=4,geq=lum='random(1)*255':cb=128:cr=128",
                           "-f", "lavfi", "-i", "sine=d=4", "-c:v", "libx264", "-preset", "veryfast", "-pix_fmt",
                           "yuv420p", "-c:a", "aac", source}));
    // What the finished movie takes, saved where there is room.
    CMovieHandling movie(nullptr);
    {
        BoxWatcher boxes("Ok");
        ASSERT_EQ(RunWholeJob(movie, MakeJob(source, Work() + "/roomy.mp4"), IdentityStep), 0);
    }
    const qint64 movieBytes = QFileInfo(Work() + "/roomy.mp4").size();
    ASSERT_GT(movieBytes, 1 << 20);
    // Room for the picture and the sound on their own, not for a second
    // copy of them joined.
    const QString out = Work() + "/small";
    if (const QString why = MountSmallDisk(out, movieBytes * 3 / 2); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();

    // The sound goes in with the metadata, or on its own when they are unwanted.
    for (const bool metadata : {true, false}) {
        SCOPED_TRACE(metadata ? "with the metadata" : "without the metadata");
        SJobDesc job = MakeJob(source, out + "/result.mp4");
        job.m_DstDesc.m_PersistentSettings.bCopyMetadata = metadata;
        BoxWatcher boxes("Ok");
        const int result = RunWholeJob(movie, job, IdentityStep);

        expectJobChangesFullDisk(result, movie, boxes.Texts(), out);
        // No movie without its sound, and nothing else, is left.
        EXPECT_EQ(jobChangesEntries(out), QStringList());
        EXPECT_TRUE(SmallDiskEmpty());
    }
}

TEST_F(JobChangesTest, ADiskFilledWhileTheSoundIsWrittenIsNamedAsAFullDisk)
{
    JOB_CHANGES_MOUNTING_CASE();
    const QString out = Work() + "/small";
    if (const QString why = MountSmallDisk(out, 16 << 20); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    // Two seconds of picture, ten minutes of sound that the job converts.
    const QString source = Work() + "/long-sound.mkv";
    ASSERT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=64x36:rate=25", "-f", "lavfi", "-i",
                           "sine=r=44100:d=600", "-frames:v", "50", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a",
                           "flac", "-t", "600", source}));

    // The sound's conversion, which starts beside the frames, is held the
    // moment it is seen, so that it still runs when the sound step begins;
    // then another program takes the rest of the disk and the conversion
    // goes on.
    std::atomic<bool> watching{true};
    std::atomic<qint64> held{0};
    std::thread watcher([&] {
        while (watching && !held) {
            if (const qint64 pid = ChildWith("-vn")) {
                ::kill(pid_t(pid), SIGSTOP);
                held = pid;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    const QString filler = out + "/filler";
    ProgressTitles titles([&](const QString& title) {
        if (title != "MovieHandling Processing Video File (Audio)" || QFile::exists(filler))
            return;
        QProcess::execute("dd", {"if=/dev/zero", "of=" + filler, "bs=64k"});
        if (held)
            ::kill(pid_t(held.load()), SIGCONT);
    });
    CMovieHandling movie(nullptr);
    BoxWatcher boxes("Ok");
    const int result = RunWholeJob(movie, MakeJob(source, out + "/result.mp4"), IdentityStep);
    watching = false;
    watcher.join();

    ASSERT_NE(held, 0);
    ASSERT_TRUE(QFile::exists(filler));
    expectJobChangesFullDisk(result, movie, boxes.Texts(), out);
    EXPECT_EQ(jobChangesEntries(out), QStringList{"filler"});
    QFile::remove(filler);
    EXPECT_TRUE(SmallDiskEmpty());
}
