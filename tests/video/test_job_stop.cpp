// The stop button of a save: the run ends at once, whatever its tools are
// doing, and leaves nothing behind.

#include "tests/video/video_job_support.h"

#include "engine/progress/progress_thread.h"

#include <QCoreApplication>
#include <QElapsedTimer>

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
