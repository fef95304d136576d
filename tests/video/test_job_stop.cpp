// The stop button of a save: the run ends at once, whatever its tools are
// doing, and leaves nothing behind.

#include "tests/video/video_job_support.h"

#include "engine/progress/progress_thread.h"
#include "video/source_fingerprint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

#include <csignal>

using namespace videotest;

class JobStopTest : public VideoTest
{
};

namespace {

// The processes this one started that still exist (zombies included).
QStringList childProcesses()
{
    QStringList children;
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat("/proc/" + pid + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QString line = QString::fromLatin1(stat.readAll());
        // "pid (name) state ppid ...": the name may hold blanks.
        const QStringList fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1) == self)
            children << line.left(line.lastIndexOf(')') + 1);
    }
    return children;
}

}  // namespace

TEST_F(JobStopTest, StopWhileTheDecoderFillsAnHourLongGapEndsTheRunAtOnce)
{
    // Five frames, then five more an hour later.
    const QString source = Work() + "/gap.mkv";
    ASSERT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=32x18:rate=25", "-frames:v", "10", "-vf",
                           "setpts='(N+gte(N,5)*3600*25)/25/TB'", "-fps_mode", "passthrough", "-c:v", "libx264",
                           "-pix_fmt", "yuv420p", source}));
    const QString out = Work() + "/out";
    QDir().mkpath(out);

    // "Ja" to the question about the run's length and to the stop question.
    BoxWatcher boxes("Ja");
    StopButtonViews views;
    int calls = 0;
    QElapsedTimer clock;
    CMovieHandling movie(nullptr);
    const int result = RunWholeJob(movie, MakeJob(source, out + "/result.mp4"),
                                   [&](Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) {
                                       IdentityStep(src, dst);
                                       // Stop while the repeats of the fifth frame come.
                                       if (++calls == 20) {
                                           ASSERT_TRUE(StopButtonViews::current());
                                           StopButtonViews::current()->PressStop();
                                           clock.start();
                                       }
                                   });
    const qint64 afterStop = clock.isValid() ? clock.elapsed() : -1;

    EXPECT_EQ(result, 3);
    ASSERT_GE(calls, 20);
    // Today's bound is generous: the run went on for minutes.
    EXPECT_GE(afterStop, 0);
    EXPECT_LT(afterStop, 30000);
    EXPECT_TRUE(boxes.Texts().contains("Soll die Videobearbeitung wirklich abgebrochen werden?"))
        << boxes.Texts().join('\n').toStdString();
    EXPECT_EQ(childProcesses(), QStringList());
    EXPECT_EQ(TmpFilesIn(out), QStringList());
    EXPECT_FALSE(QFile::exists(out + "/result.mp4"));
}

TEST_F(JobStopTest, StopDuringTheMetadataStepStartsNoFurtherTool)
{
    // A second of picture with ten minutes of sound, which the last step
    // muxes with the source's metadata.
    const QString source = Work() + "/long-sound.mkv";
    ASSERT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=32x18:rate=25", "-f", "lavfi", "-i",
                           "sine=r=8000:d=600", "-t", "600", "-frames:v", "25", "-c:v", "libx264", "-pix_fmt",
                           "yuv420p", "-c:a", "aac", "-b:a", "8k", source}));
    const QString out = Work() + "/out";
    QDir().mkpath(out);

    BoxWatcher boxes("Ja");
    StopButtonViews views;
    // The metadata run is held the moment it is seen, so that the stop
    // pressed then comes while it runs.
    std::atomic<bool> running{true};
    std::atomic<qint64> held{0};
    std::thread watcher([&] {
        while (running && !held) {
            if (const qint64 pid = ChildWith("-map_metadata")) {
                ::kill(pid_t(pid), SIGSTOP);
                held = pid;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    bool pressed = false;
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
        if (!pressed && held && StopButtonViews::current()) {
            pressed = true;
            StopButtonViews::current()->PressStop();
        }
    });
    press.start(5);
    CMovieHandling movie(nullptr);
    const int result = RunWholeJob(movie, MakeJob(source, out + "/result.mp4"), IdentityStep);
    press.stop();
    running = false;
    watcher.join();

    ASSERT_TRUE(pressed);
    EXPECT_EQ(result, 3);
    // After the stop no tool runs again: no mux of the sound on its own, no
    // second metadata run.
    const QStringList log = JobLog();
    const qsizetype stop = log.indexOf("CMovieHandling::OnAbort()");
    ASSERT_GE(stop, 0) << log.join('\n').toStdString();
    const QStringList after = log.mid(stop);
    EXPECT_TRUE(after.filter("CombineVideoAudio").isEmpty()) << after.join('\n').toStdString();
    EXPECT_TRUE(after.filter("Trying again").isEmpty()) << after.join('\n').toStdString();
    EXPECT_TRUE(after.filter("Metadata have been").isEmpty()) << after.join('\n').toStdString();
    EXPECT_EQ(childProcesses(), QStringList());
    EXPECT_EQ(TmpFilesIn(out), QStringList());
    EXPECT_FALSE(QFile::exists(out + "/result.mp4")) << log.join('\n').toStdString();
}

TEST_F(JobStopTest, StopWhileTheSourcesContentIsCheckedEndsTheRunWithinASecond)
{
    // Noise kept losslessly: about eight parts for the content's hash.
    const QString source = Work() + "/noise.mkv";
    ASSERT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "nullsrc=s=640x360:r=25,geq=lum='random(1)*255':cb=128:cr=128",
                           "-frames:v", "25", "-c:v", "libx264", "-qp", "0", "-pix_fmt", "yuv420p", source}));
    ASSERT_GT(QFileInfo(source).size(), 6 << 20);
    const QString out = Work() + "/out";
    QDir().mkpath(out);

    BoxWatcher boxes("Ja");
    StopButtonViews views;
    // Once the source has new rights the job reads its content again, on a
    // slow disk; stop is pressed as that begins.
    std::atomic<bool> slow{false};
    std::atomic<bool> pressed{false};
    QElapsedTimer clock;
    CSourceFingerprint::SetChunkHook([&](qint64) {
        if (!slow)
            return;
        if (!pressed.exchange(true)) {
            clock.start();
            StopButtonViews::current()->PressStop();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    int calls = 0;
    CMovieHandling movie(nullptr);
    const int result = RunWholeJob(movie, MakeJob(source, out + "/result.mp4"),
                                   [&](Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) {
                                       IdentityStep(src, dst);
                                       if (++calls == 3) {
                                           ASSERT_EQ(QProcess::execute("chmod", {"0444", source}), 0);
                                           slow = true;
                                       }
                                   });
    const qint64 afterStop = pressed ? clock.elapsed() : -1;
    CSourceFingerprint::SetChunkHook(nullptr);

    ASSERT_TRUE(pressed);
    EXPECT_EQ(result, 3);
    EXPECT_GE(afterStop, 0);
    EXPECT_LT(afterStop, 1000);
    // A stop, not a changed source.
    EXPECT_EQ(movie.LastRefusal(), CMovieHandling::eREFUSAL_NONE) << movie.LastRefusalMessage().toStdString();
    EXPECT_EQ(boxes.Texts(), QStringList{"Soll die Videobearbeitung wirklich abgebrochen werden?"});
    EXPECT_EQ(childProcesses(), QStringList());
    EXPECT_EQ(TmpFilesIn(out), QStringList());
    EXPECT_FALSE(QFile::exists(out + "/result.mp4"));
}
