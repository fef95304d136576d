// Stream facts of real videos made by ffmpeg, and the frame-rate rules.

#include "tests/video/video_test_support.h"

#include "tests/support/hostile_files.h"
#include "video/movie_descriptors.h"

#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

using namespace videotest;

namespace {

// True when `expected` occurs in `log` in this order (other lines between).
bool containsInOrder(const QStringList& log, const QStringList& expected)
{
    // Counts the expected lines found so far and so is also the index of the next one. With the
    // log a, x, b and the expected lines a, b it goes 1, 1, 2 and the answer is true.
    int at = 0;
    for (const QString& line : log) {
        // The size check has to come first: once all lines are found, `at` equals the size and
        // at() would read past the end.
        if (at < expected.size() && line == expected.at(at))
            ++at;
    }
    return at == expected.size();
}

// Replaces whatever the file held before. As the assertion returns from this helper alone, a
// failed write does not stop the calling test.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

}  // namespace

// Follows the route to a frame count when the container does not state one: pick the main video
// stream, then count its frames with ffmpeg. The log lines prove that this route was taken.
TEST_F(VideoTest, MkvWithoutFrameCountIsCounted)
{
    const QString clip = MakeClip(Work() + "/clip.mkv");
    CMovieHandling movie(nullptr);
    int frames = 0;
    const QStringList log = CaptureLog([&] { frames = movie.GetNumFrames(clip); });
    // The default clip runs 3 seconds at 25 frames per second, which makes 75 frames.
    EXPECT_EQ(frames, 75);
    EXPECT_TRUE(containsInOrder(
        log, {"CMovieHandling::MainVideoStream() -> Video contains only 1 video-stream -> Just taking video-stream 0.",
              "CMovieHandling::MainVideoStream(): 0",
              "CMovieHandling::GetNumFrames() -> Count frames. This may take a while...",
              "CMovieHandling::CountFramesFFmpeg() -> Video stream: 0",
              "CMovieHandling::GetNumFrames() -> Movie contains 75 Frames."}))
        << log.join('\n').toStdString();

    // The container writes its section in lower case; the duration is asked under "FORMAT".
    QFile format(movie.SrcFormatFile());
    ASSERT_TRUE(format.open(QIODevice::ReadOnly));
    EXPECT_TRUE(format.readAll().contains("\n[format]\n"));
    EXPECT_FLOAT_EQ(movie.GetFormatDuration(clip), 3.0f);
    EXPECT_EQ(movie.GetFrameSize(clip), QSize(320, 180));
    EXPECT_EQ(movie.GetFrameRate(clip, true), "25/1");
    EXPECT_EQ(movie.GetDisplayAspectRatio(clip), "16:9");
    // The second argument chooses the kind of stream: 0 counts video and 2 counts audio, of which
    // this clip has none.
    EXPECT_EQ(movie.CountStreams(clip, 0), 1);
    EXPECT_EQ(movie.CountStreams(clip, 2), 0);
}

TEST_F(VideoTest, FrameRatesOfRealVideos)
{
    const QString fast = MakeClip(Work() + "/fast.mp4", {}, "1000", "0.05", "64x36");
    const QString ntsc = MakeClip(Work() + "/ntsc.mkv", {}, "30000/1001", "0.2", "64x36");
    CMovieHandling movie(nullptr);

    QString rate;
    const QStringList log = CaptureLog([&] { rate = movie.GetFrameRate(fast, true); });
    // With the limit on, 1000/1 is replaced by the default 30/1. The same clip gives its true rate
    // below, where the limit is off, so the probe result itself stays unchanged.
    EXPECT_EQ(rate, "30/1");
    EXPECT_TRUE(log.contains(
        "CMovieHandling::GetFrameRate() -> 1000/1 -> Rate completely out of range -> Set to default."));
    EXPECT_EQ(movie.GetFrameRate(fast, false), "1000/1");

    movie.RemoveProbeFiles();
    EXPECT_EQ(movie.GetFrameRate(ntsc, true), "30000/1001");
    CMovieHandling::SSrcDesc source;
    source.m_strPath = ntsc;
    // 30000 / 1001 is 29.97003, which lies within the tolerance of 0.001.
    EXPECT_NEAR(movie.SrcFPS(source), 29.97f, 0.001f);
}

TEST_F(VideoTest, FrameRateRules)
{
    // The probe results are a cache: seeded results answer for the clip.
    const QString clip = MakeClip(Work() + "/clip.mkv", {}, "25", "0.2", "64x36");
    CMovieHandling movie(nullptr);
    // The average rate is taken first, and the real rate steps in when the average is 0/0. With
    // the limit on, 481 falls back to 30/1, while 480 and 240 are cut to 120/1. 2407/20 (120.35)
    // and 602/5 (120.4) pass unchanged, so slightly more than 120 is tolerated. At the low end 1/2
    // is kept and 2/5 is not. Text without a slash and negative rates count as no rate.
    const struct {
        const char* average;
        const char* real;
        bool limit;
        const char* expected;
    } cases[] = {
        {"25/1", "50/1", true, "25/1"},
        {"0/0", "25/1", true, "25/1"},
        {"0/0", "0/0", true, ""},
        {"1000/1", "1000/1", false, "1000/1"},
        {"481/1", "481/1", true, "30/1"},
        {"480/1", "480/1", true, "120/1"},
        {"240/1", "240/1", true, "120/1"},
        {"2407/20", "2407/20", true, "2407/20"},
        {"602/5", "602/5", true, "602/5"},
        {"30000/1001", "30000/1001", true, "30000/1001"},
        {"1/2", "0/0", true, "1/2"},
        {"2/5", "2/5", true, ""},
        {"25", "-25/1", true, ""},
    };
    for (const auto& c : cases) {
        // Clearing has to come before the two writes: afterwards it would delete the seeds, and
        // left out it could let the case before answer.
        movie.RemoveProbeFiles();
        // One video stream and nb_streams=1 make stream 0 the main one, so the rate is read from
        // SrcVideoFile(0), which is seeded next.
        writeFile(movie.SrcFormatFile(), "[streams.stream.0]\ncodec_type=video\n[format]\nnb_streams=1\n");
        // The QByteArray at the start makes each + join text; two plain C strings cannot be added.
        writeFile(movie.SrcVideoFile(0),
                  QByteArray("[STREAM]\navg_frame_rate=") + c.average + "\nr_frame_rate=" + c.real + "\n[/STREAM]\n");
        EXPECT_EQ(movie.GetFrameRate(clip, c.limit), c.expected) << c.average << " " << c.real;
    }

    CMovieHandling::SSrcDesc source;
    source.m_strPath = clip;
    EXPECT_EQ(movie.SrcFPS(source), -1.0f);  // the last case has no rate
    // -1 stands for an unreadable rate. A rational needs exactly one slash, so the empty text and
    // "1/2/3" both fail, and InvertRational() gives an empty text for "25".
    EXPECT_EQ(CMovieHandling::RationalToFloat(""), -1.0f);
    EXPECT_EQ(CMovieHandling::RationalToFloat("1/2/3"), -1.0f);
    EXPECT_EQ(CMovieHandling::InvertRational("1/25"), "25/1");
    EXPECT_EQ(CMovieHandling::InvertRational("25"), "");
}

TEST_F(VideoTest, RotatedMp4GivesTheUprightFrameSize)
{
    const QString plain = MakeClip(Work() + "/plain.mp4", {}, "25", "0.2");
    const QString rotated = Work() + "/rotated.mp4";
    // Copies the streams without encoding them again, so the stored picture stays 320x180 and only
    // the rotation tag is new.
    ASSERT_TRUE(RunFFmpeg({"-i", plain, "-c", "copy", "-metadata:s:v:0", "rotate=90", rotated}));
    CMovieHandling movie(nullptr);
    CMovieHandling::SSrcDesc source;
    source.m_strPath = rotated;
    // A quarter turn swaps width and height, so 320x180 becomes 180x320. The aspect ratio below is
    // still that of the stored picture, 16:9.
    EXPECT_EQ(movie.SrcFrameSize(source), QSize(180, 320));
    EXPECT_EQ(movie.GetDisplayAspectRatio(rotated), "16:9");
}

TEST_F(VideoTest, Mp4WithCoverArtProbesItsRealVideoStream)
{
    const QString plain = MakeClip(Work() + "/plain.mp4", {}, "25", "1");
    const QString cover = Work() + "/cover.png";
    ASSERT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "color=red:size=64x64", "-frames:v", "1", cover}));
    const QString withCover = Work() + "/with cover.mp4";
    // The order of the -map options makes the movie stream 0 and the cover stream 1. The cover is
    // marked as an attached picture, which sets it apart from a second real video stream.
    ASSERT_TRUE(RunFFmpeg({"-i", plain, "-i", cover, "-map", "0", "-map", "1", "-c", "copy", "-disposition:v:1",
                           "attached_pic", withCover}));
    CMovieHandling movie(nullptr);
    // Kind 0 counts both the movie and the cover, while kind 1 counts just one of the two.
    EXPECT_EQ(movie.CountStreams(withCover, 0), 2);
    EXPECT_EQ(movie.CountStreams(withCover, 1), 1);
    // Starts at -2 because -1 is a possible answer of MainVideoStream(), meaning that no stream
    // was found.
    int main = -2;
    const QStringList log = CaptureLog([&] { main = movie.MainVideoStream(withCover); });
    EXPECT_EQ(main, 0);
    EXPECT_TRUE(log.contains("CMovieHandling::MainVideoStream() -> Video contais 2 video-streams -> Trying to "
                             "determine the main video-stream."));
    // The cover measures 64x64, so this size shows that the facts are read from the movie stream.
    EXPECT_EQ(movie.GetFrameSize(withCover), QSize(320, 180));
    EXPECT_EQ(movie.GetFrameRate(withCover, true), "25/1");
    // One second at 25 frames per second gives 25 frames; the cover's single picture is not added.
    EXPECT_EQ(movie.GetNumFrames(withCover), 25);
}

TEST_F(VideoTest, AudioStreamsAndTheirCodecs)
{
    const QString clip = Work() + "/audio.mkv";
    // The test picture and both tones have no end of their own, so -t 0.5 is what stops the run.
    // The maps put the mp3 tone at audio index 0 and the flac tone at index 1.
    ASSERT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=64x36:rate=25",
                           "-f", "lavfi", "-i", "sine=frequency=440",
                           "-f", "lavfi", "-i", "sine=frequency=880",
                           "-t", "0.5", "-map", "0", "-map", "1", "-map", "2",
                           "-c:v", "libx264", "-c:a:0", "libmp3lame", "-c:a:1", "flac", clip}));
    CMovieHandling movie(nullptr);
    EXPECT_EQ(movie.CountStreams(clip, 2), 2);
    // 0 means that audio was found and its files were written; the silent clip further down gives
    // 2.
    EXPECT_EQ(movie.ProbeAudioStreams(clip), 0);
    EXPECT_TRUE(QFile::exists(movie.SrcAudioFile(0)));
    // Written from the run over all streams: each file is what a run over
    // its one stream says.
    for (const QString& stream : {QString("v:0"), QString("a:1")}) {
        // Asks ffprobe directly for this one stream, to have an independent text to compare the
        // stored file with.
        QProcess alone;
        alone.start("ffprobe", {"-v", "quiet", "-show_entries", "stream", "-select_streams", stream, "-of",
                                "default=nokey=0:noprint_wrappers=0", QFileInfo(clip).absoluteFilePath()});
        ASSERT_TRUE(alone.waitForFinished(-1));
        QFile file(stream == "v:0" ? movie.SrcVideoFile(0) : movie.SrcAudioFile(1));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << stream.toStdString();
        // The comparison is byte for byte, so section marks, line order and line ends have to
        // agree too.
        EXPECT_EQ(file.readAll(), alone.readAllStandardOutput()) << stream.toStdString();
    }
    EXPECT_EQ(movie.GetAudioCodecName(clip, 0), "mp3");
    EXPECT_EQ(movie.GetAudioCodecName(clip, 1), "flac");
    // Index 2 is one past the last audio stream and gives an empty name.
    EXPECT_EQ(movie.GetAudioCodecName(clip, 2), "");

    CMovieHandling::SJobDesc job;
    job.m_SrcDesc.m_strPath = clip;
    // This is the codec for the job's result, not simply that of the source: mp3 is kept, while
    // flac becomes aac.
    EXPECT_EQ(movie.SrcAudioCodec(job, 0), "mp3");
    EXPECT_EQ(movie.SrcAudioCodec(job, 1), "aac");

    const QString silent = MakeClip(Work() + "/silent.mkv", {}, "25", "0.2", "64x36");
    // Clears the results of the clip with sound before the silent one is probed.
    movie.RemoveProbeFiles();
    EXPECT_EQ(movie.ProbeAudioStreams(silent), 2);
    EXPECT_EQ(movie.GetAudioCodecName(silent, 0), "");
}

TEST_F(VideoTest, ASourceNameWithShellTextIsOnlyAName)
{
    const QString folder = Work() + "/names";
    QDir().mkpath(folder);
    // The name holds blanks, a shell command and a letter outside ASCII. If a shell ever read it,
    // the command would run and create a file X.
    const QString clip = MakeClip(folder + "/a b $(touch X) é.mkv");
    ASSERT_TRUE(QFile::exists(clip));
    const QString previous = QDir::currentPath();
    // A stray command would write into the current folder, so the test moves to one that it can
    // inspect afterwards.
    QDir::setCurrent(folder);

    CMovieHandling movie(nullptr);
    CMovieHandling::SSrcDesc source;
    source.m_strPath = clip;
    EXPECT_EQ(movie.SrcFrameSize(source), QSize(320, 180));
    EXPECT_FLOAT_EQ(movie.GetDuration(source), 3.0f);
    EXPECT_EQ(movie.SrcFrameRate(source, true), "25/1");
    EXPECT_EQ(movie.GetNumFrames(clip), 75);
    // Counts with ffprobe as well, so that both counting tools are given the odd name.
    EXPECT_EQ(movie.CountFramesFFprobe(clip, 0), 75);

    // The current folder belongs to the whole process and has to be put back for later tests. The
    // checks above are EXPECTs, which do not leave the test early and so cannot skip this line.
    QDir::setCurrent(previous);
    EXPECT_FALSE(QFileInfo::exists(folder + "/X"));
    EXPECT_FALSE(QFileInfo::exists(Work() + "/X"));
    EXPECT_FALSE(QFileInfo::exists(previous + "/X"));
}

TEST_F(VideoTest, WithoutToolsOrSourceEveryFactIsUnknown)
{
    // The clip has to be made before PATH is changed, as making it needs ffmpeg.
    const QString clip = MakeClip(Work() + "/clip.mkv", {}, "25", "0.2", "64x36");
    CMovieHandling movie(nullptr);
    const QString missing = Work() + "/missing.mkv";
    // 2 is the probe's code for failure, both for a missing source here and for missing tools
    // below.
    EXPECT_EQ(movie.ProbeFormat(missing), 2);
    EXPECT_EQ(movie.GetFrameSize(missing), QSize(-1, -1));
    EXPECT_EQ(movie.MainVideoStream(""), -1);
    CMovieHandling::SSrcDesc invalid;
    // A source without a path gives 0x0, unlike the -1x-1 that GetFrameSize() gives for a file it
    // cannot read. Callers have to expect both.
    EXPECT_EQ(movie.SrcFrameSize(invalid), QSize(0, 0));
    EXPECT_EQ(movie.GetDuration(invalid), -1.0f);
    EXPECT_EQ(movie.SrcFPS(invalid), -1.0f);

    // PATH now names a folder without tools, so neither ffmpeg nor ffprobe can be found. The clip
    // has not been probed by this object yet, so no stored result can answer in their place.
    ScopedEnv path("PATH", QFile::encodeName(Work() + "/empty"));
    EXPECT_EQ(movie.ProbeFormat(clip), 2);
    EXPECT_EQ(movie.CountStreams(clip, 0), 0);
    EXPECT_EQ(movie.MainVideoStream(clip), -1);
    EXPECT_EQ(movie.GetFormatDuration(clip), -1.0f);
    EXPECT_EQ(movie.GetFrameRate(clip, true), "");
    EXPECT_EQ(movie.GetFrameSize(clip), QSize(-1, -1));
    EXPECT_EQ(movie.GetDisplayAspectRatio(clip), "");
    EXPECT_EQ(movie.GetNumFrames(clip), -1);
    EXPECT_EQ(movie.CountFramesFFmpeg(clip, 0), -1);
    EXPECT_EQ(movie.GetAudioCodecName(clip, 0), "");
    // Unknown timing counts as even, so a failed probe does not by itself mark a clip as unevenly
    // timed.
    EXPECT_TRUE(movie.FramesEvenlyTimed(clip));
}

TEST_F(VideoTest, FrameTimingOfRealVideos)
{
    // Evenly timed clips (B-frames, a millisecond time base, AVI's decoding
    // times) keep their frames; frames cut out with the times of the rest
    // kept are found in every container, also where the stream's rates agree.
    const QStringList cut = {"-vf", "select='not(between(t,0.40,0.99))'", "-fps_mode", "passthrough"};
    // At 50 frames per second 1.2 seconds hold 60 frames, numbered from 0. The cut drops frames 20
    // to 49 (0.40 to 0.98 s), which leaves a jump from 0.38 to 1.00 s. The passthrough mode
    // matters: otherwise ffmpeg could fill the gap with repeated frames and the clip would be even
    // again.
    const struct
    {
        QString name;
        QString rate;
        QStringList extra;
        bool even;
    } cases[] = {{"even.mp4", "25", {}, true},   {"ntsc.mkv", "30000/1001", {}, true}, {"even.avi", "50", {}, true},
                 {"cut.mp4", "50", cut, false}, {"cut.mkv", "50", cut, false},         {"cut.avi", "50", cut, false}};
    CMovieHandling movie(nullptr);
    for (const auto& c : cases) {
        const QString clip = MakeClip(Work() + "/" + c.name, c.extra, c.rate, "1.2", "64x36");
        // Each clip starts without stored results, so its answer comes from its own frame times.
        movie.RemoveProbeFiles();
        EXPECT_EQ(movie.FramesEvenlyTimed(clip), c.even) << c.name.toStdString();
    }
}

TEST_F(VideoTest, ProbeResultsAnswerOnlyForTheFileTheyCameFrom)
{
    const QString first = MakeClip(Work() + "/first.mkv", {}, "25", "0.2", "320x180");
    const QString second = MakeClip(Work() + "/second.mkv", {}, "25", "0.2", "160x90");
    CMovieHandling movie(nullptr);
    // Leftovers of an earlier run of this program id answer for nothing.
    writeFile(movie.SrcFormatFile(), "[format]\nnb_streams=0\n");
    // The planted file claims zero streams. The right size shows that it was passed over, because
    // this object had not written it for this clip.
    EXPECT_EQ(movie.GetFrameSize(first), QSize(320, 180));
    EXPECT_EQ(movie.GetFrameSize(second), QSize(160, 90));
    // Going back to the first clip must not bring up the size of the second one.
    EXPECT_EQ(movie.GetFrameSize(first), QSize(320, 180));

    // Results made from a job's source outlive the job and answer the next.
    CMovieHandling::SSrcDesc source;
    source.m_strPath = first;
    CMovieHandling::SDstDesc destination;
    destination.SetPath(Work() + "/out.mp4");
    // Opens a job and closes it at once. The probe results made on the way are meant to stay, as
    // the next check shows.
    movie.CloseJob(movie.OpenJob(source, destination));
    EXPECT_TRUE(QFile::exists(movie.SrcFormatFile()));
    // Inside the capture the frame size comes from the stored results. Only the frame times are
    // new, so a single tool run is logged, and the size asked for after closing adds none.
    const QStringList log = CaptureLog([&] {
        const CMovieHandling::SJobDesc job = movie.OpenJob(source, destination);
        EXPECT_EQ(movie.GetFrameSize(first), QSize(320, 180));
        EXPECT_TRUE(movie.FramesEvenlyTimed(first));
        movie.CloseJob(job);
        EXPECT_EQ(movie.SrcFrameSize(source), QSize(320, 180));
    });
    EXPECT_EQ(log.filter(" successfully gained.").size(), 1) << log.join('\n').toStdString();  // the frame times

    // A job on the same file rewritten probes it afresh.
    MakeClip(first, {}, "25", "0.2", "64x36");
    // The clip was rewritten under its old path. Opening a job compares the file with the stored
    // results again, so the size below is 64x36 and not 320x180.
    movie.CloseJob(movie.OpenJob(source, destination));
    EXPECT_EQ(movie.GetFrameSize(first), QSize(64, 36));
    source.m_strPath = second;
    EXPECT_EQ(movie.SrcFrameSize(source), QSize(160, 90));
}

TEST_F(VideoTest, ACopyThatKeepsSizeAndTimeIsProbedAfresh)
{
    // Two clips of one byte size (the smaller padded), as `cp -p` or an
    // unpacked archive can leave them.
    const QString source = MakeClip(Work() + "/clip.mkv", {}, "25", "0.2", "640x360");
    const QString other = MakeClip(Work() + "/other.mkv", {}, "25", "0.2", "320x180");
    QFile small(other);
    ASSERT_TRUE(small.open(QIODevice::Append));
    // The number of bytes that the smaller clip lacks. It has to be positive, which is why the
    // source is made with the larger picture.
    const qint64 padding = QFileInfo(source).size() - small.size();
    ASSERT_GT(padding, 0);
    // Zero bytes after the end of the stream data bring the clip to the same size; ffprobe still
    // reads it as 320x180, as the last check shows.
    small.write(QByteArray(padding, '\0'));
    // Closing writes out what is still buffered, so that the copy below reads the clip with all
    // its padding.
    small.close();

    CMovieHandling movie(nullptr);
    CMovieHandling::SSrcDesc src;
    src.m_strPath = source;
    CMovieHandling::SDstDesc dst;
    dst.SetPath(Work() + "/out.mp4");
    CMovieHandling::SJobDesc job = movie.OpenJob(src, dst);
    // This first job stores 640x360, the answer that must not come back after the exchange.
    EXPECT_EQ(movie.GetFrameSize(source), QSize(640, 360));
    movie.CloseJob(job);

    // The other clip's bytes into the same file, its time set back.
    struct stat before;
    ASSERT_EQ(::stat(QFile::encodeName(source).constData(), &before), 0);
    QFile in(other);
    QFile out(source);
    // Opening for writing empties the existing file and fills it again, so path and inode stay the
    // same and only the content changes.
    ASSERT_TRUE(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
    out.write(in.readAll());
    // The file has to be closed before its time is set back, because a later write of buffered
    // data would change the time again.
    out.close();
    // utimensat() expects the access time first and the modification time second.
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(source).constData(), times, 0), 0);
    struct stat after;
    ASSERT_EQ(::stat(QFile::encodeName(source).constData(), &after), 0);
    // These assertions secure the set-up: if size or modification time differed, a simple
    // comparison of the two would notice the exchange and the test would prove nothing.
    ASSERT_EQ(after.st_size, before.st_size);
    ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    ASSERT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);

    job = movie.OpenJob(src, dst);
    // The size of the new content shows that the stored result was dropped although size and
    // modification time agree.
    EXPECT_EQ(movie.GetFrameSize(source), QSize(320, 180));
    movie.CloseJob(job);
}

TEST_F(VideoTest, OnlyRegularFilesAreHandedToTheTools)
{
    const testsupport::SNotAFile notFiles = testsupport::MakeNotAFile(Work(), ".mp4");
    ASSERT_TRUE(notFiles.made);
    const QString &folder = notFiles.folder, &zero = notFiles.zero, &fifo = notFiles.fifo;

    CMovieHandling movie(nullptr);
    // A folder, the zero file and a pipe can each be named like a video. The ending .mp4 must not
    // be enough to have them opened.
    for (const QString& source : {folder, zero, fifo}) {
        SCOPED_TRACE(source.toStdString());
        // A reader on the pipe would wait for ever; the watch ends its wait.
        testsupport::FifoReaderWatch watch(fifo);
        const QStringList log = CaptureLog([&] {
            // Each question has its own answer for an unusable source: 2, -1x-1, -1 and an empty
            // path. They are asked one after another, so the refusal has to hold in each of them
            // and not just in the first probe.
            EXPECT_EQ(movie.ProbeFormat(source), 2);
            EXPECT_EQ(movie.GetFrameSize(source), QSize(-1, -1));
            EXPECT_EQ(movie.GetFormatDuration(source), -1.0f);
            EXPECT_EQ(movie.ExtractFrame(source, "bmp", 0, 1000, true, QSize(-1, -1)), "");
        });
        // Even a short opening of the pipe for reading would be noticed here, so the kind of file
        // has to be found out without opening it.
        EXPECT_FALSE(watch.ReaderSeen());
        EXPECT_EQ(log.filter("CBin::OnFinshed()"), QStringList()) << "no tool was started";
    }
}
