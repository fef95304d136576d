// The tool runner: finding ffmpeg/ffprobe, starting them from argument lists,
// closed standard input, progress parsing, killing, and probe result files.

#include "tests/video/video_job_support.h"

#include "engine/helper/helper_events.h"
#include "video/movie_handling.h"
#include "video/tool_bin.h"
#include "video/video_tools.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <csignal>

using namespace videotest;

TEST(ParseFrameNumber, TakesTheNewestProgressLineOfAChunk)
{
    const struct {
        const char* text;
        int frame;
    } cases[] = {
        {"frame=  12 fps=0.0 q=-1.0", 12},
        {"frame=  250 fps=0.0 q=-1.0 size=N/A", 250},
        // ffmpeg ends progress lines with a carriage return; one read may hold several.
        {"frame=    7 fps=0.0 q=-1.0\rframe=    8 fps=0.0 q=-1.0", 8},
        {"frame=    1 fps=0.0 size=N/A\rframe=   75 fps=0.0 Lsize=N/A\n", 75},
        {"frame=   75 fps=0.0\rframe= fps=", 75},
        {"frame= fps=0.0", -1},
        {"Stream mapping: no progress here", -1},
        {"", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CBin::ParseFrameNumber(c.text), c.frame) << c.text;
}

TEST_F(VideoTest, ToolLookupPrefersTheProgramFolder)
{
    const QString program = Work() + "/program";
    QDir().mkpath(program + "/FFmpeg");

    // Nothing in the program folder: the tool on PATH.
    EXPECT_EQ(FindVideoTool(program, "ffmpeg"), QStandardPaths::findExecutable("ffmpeg"));

    // A file that cannot be executed does not count either.
    QFile bundled(program + "/FFmpeg/ffmpeg");
    ASSERT_TRUE(bundled.open(QIODevice::WriteOnly));
    bundled.close();
    EXPECT_EQ(FindVideoTool(program, "ffmpeg"), QStandardPaths::findExecutable("ffmpeg"));

    bundled.setPermissions(bundled.permissions() | QFileDevice::ExeOwner);
    EXPECT_EQ(FindVideoTool(program, "ffmpeg"), bundled.fileName());

    // Missing everywhere: the program-folder path, which does not exist.
    ScopedEnv path("PATH", QFile::encodeName(Work() + "/empty"));
    EXPECT_EQ(FindVideoTool(program, "ffprobe"), program + "/FFmpeg/ffprobe");
    CFFprobeBin probe(nullptr);
    EXPECT_FALSE(probe.BinExists());
    EXPECT_FALSE(probe.Start({"-version"}, true, false));
}

TEST_F(VideoTest, AToolThatWouldAskGetsEndOfInputAndStops)
{
    const QString source = MakeClip(Work() + "/in.mkv", {}, "25", "0.2");
    const QString existing = MakeClip(Work() + "/out.mkv", {}, "25", "0.2");
    const qint64 size = QFileInfo(existing).size();

    // No "-y": ffmpeg asks "Overwrite? [y/N]" on its standard input.
    CFFmpegBin ffmpeg(nullptr);
    bool timedOut = false;
    QTimer::singleShot(60000, &ffmpeg, [&] {
        timedOut = true;
        ffmpeg.Process()->kill();
    });
    ASSERT_TRUE(ffmpeg.Start({"-i", source, "-c", "copy", existing}, true, false));
    EXPECT_FALSE(timedOut) << "ffmpeg waited for an answer";
    EXPECT_FALSE(ffmpeg.FinishedOk());
    EXPECT_EQ(QFileInfo(existing).size(), size);
}

TEST_F(VideoTest, StartingAgainKillsTheRunningToolAndProgressIsParsed)
{
    CMovieHandling movie(nullptr);
    CFFmpegBin* ffmpeg = movie.FFmpeg();
    const QStringList endless = {"-f", "lavfi", "-i", "testsrc2=size=64x36:rate=25", "-f", "null", "-"};
    ASSERT_TRUE(ffmpeg->Start(endless, false, true));
    const qint64 pid = ffmpeg->Process()->processId();
    EXPECT_TRUE(movie.IsWorking());

    // Progress arrives while the caller waits with events processed.
    for (int i = 0; i < 300 && ffmpeg->FrameNumber() <= 0; ++i)
        Helper::SleepAndProcessEvents(100, true);
    EXPECT_GT(ffmpeg->FrameNumber(), 0);

    ASSERT_TRUE(ffmpeg->Start({"-version"}, true, false));
    EXPECT_TRUE(ffmpeg->FinishedOk());
    EXPECT_EQ(ffmpeg->FrameNumber(), 0);
    EXPECT_NE(::kill(static_cast<pid_t>(pid), 0), 0) << "the first run still exists";

    QStringList log = CaptureLog([&] { EXPECT_FALSE(movie.IsWorking2()); });
    EXPECT_EQ(log, QStringList{"CMovieHandling::IsWorking2() -> Try: 0"});
}

TEST_F(VideoTest, ProbeResultFiles)
{
    const QString clip = MakeClip(Work() + "/clip.mkv", {}, "25", "0.2");
    CMovieHandling movie(nullptr);
    const QString result = movie.SrcFormatFile();
    const QStringList arguments = {"-v", "quiet", "-print_format", "ini", "-show_format", clip};

    QStringList log = CaptureLog([&] { EXPECT_EQ(movie.GetMetric(arguments, result), 0); });
    EXPECT_TRUE(log.contains("CMovieHandling::GetMetric() -> " + result + " successfully gained."));
    QFile file(result);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("[format]"));
    file.close();

    // A run that fails on every try writes nothing.
    const QString failed = movie.SrcVideoFile(0);
    log = CaptureLog([&] {
        EXPECT_EQ(movie.GetMetric({"-v", "quiet", "-show_format", Work() + "/missing.mkv"}, failed), 2);
    });
    EXPECT_TRUE(log.contains("CMovieHandling::GetMetric() -> Unable to gain " + failed));
    EXPECT_FALSE(QFile::exists(failed));

    // Without ffprobe an existing result still answers; a missing one fails.
    ScopedEnv path("PATH", QFile::encodeName(Work() + "/empty"));
    EXPECT_EQ(movie.GetMetric(arguments, result), 0);
    EXPECT_EQ(movie.GetMetric(arguments, failed), 2);
    EXPECT_EQ(movie.GetMetric({}, result), 2);
}

TEST_F(VideoTest, AProbeEndedByAStopIsNotStartedAgain)
{
    CMovieHandling movie(nullptr);
    videotest::BoxWatcher boxes("Ja");
    // Packets of a long sound, listed for seconds; the stop comes at once.
    const QStringList longProbe = {"-v", "quiet", "-f", "lavfi", "-i", "sine=d=20000", "-show_entries",
                                   "packet=pts_time", "-of", "csv=p=0"};
    const QString result = movie.SrcAudioTimesFile(0);
    QTimer::singleShot(200, [&] { EXPECT_TRUE(movie.RequestStop()); });
    EXPECT_EQ(movie.GetMetric(longProbe, result), 2);
    EXPECT_TRUE(movie.IsAborted());
    EXPECT_FALSE(QFile::exists(result));
    EXPECT_FALSE(movie.IsWorking());
}
