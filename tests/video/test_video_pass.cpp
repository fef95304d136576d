// The video pass on its own: the frame rate text, what reaches the encoder
// (the same frames as a plain read-step-write loop, whatever the pace), the
// preconditions that end it before any tool runs, a tool that dies on the
// way, and conversion failures.

#include "tests/video/video_job_support.h"

#include <QFileInfo>
#include <QThread>

#include <cmath>
#include <csignal>
#include <unistd.h>

using namespace videotest;

namespace {

// The frame of a video at a time as RGB24 bytes.
QByteArray frameAt(const QString& path, const QString& seconds = "0")
{
    // With -ss ahead of -i ffmpeg seeks in the input before decoding, then sends one frame to
    // stdout. A 320x180 frame gives 172800 bytes; a missing file or a time past the end gives an
    // empty array, so callers check the size or go through meanDifference().
    QProcess process;
    process.start("ffmpeg", {"-v", "quiet", "-nostdin", "-ss", seconds, "-i", path, "-frames:v", "1", "-f",
                             "rawvideo", "-pix_fmt", "rgb24", "-"});
    process.waitForFinished(-1);
    return process.readAllStandardOutput();
}

// Mean absolute difference per colour byte, from 0 for equal frames to 255. Empty or unequally
// sized input yields 1e9, so a frame that could not be decoded counts as far from everything
// instead of as a perfect match.
double meanDifference(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size() || a.isEmpty())
        return 1e9;
    double sum = 0.0;
    for (qsizetype i = 0; i < a.size(); ++i)
        sum += std::abs(int(static_cast<unsigned char>(a[i])) - int(static_cast<unsigned char>(b[i])));
    return sum / double(a.size());
}

}  // namespace

TEST(VideoPass, RateTextsAreHundredthsInSinglePrecision)
{
    // In double precision 29.97 and 59.94 would give 2996 and 5993.
    const struct
    {
        // Kept as float so that the value under test stays in single precision. The expected texts
        // show truncation and not rounding: 23.976 is 2397.6 hundredths and becomes 2397. Zero
        // still gives a text, while a negative rate gives an empty one.
        float fps;
        const char* text;
    } cases[] = {{29.97f, "2997/100"}, {59.94f, "5994/100"}, {25.0f, "2500/100"}, {23.976f, "2397/100"},
                 {0.0f, "0/100"},      {-1.0f, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(CMovieHandling::FpsToRateString(c.fps), c.text) << c.fps;
}

TEST_F(VideoTest, PassWritesTheStepsFramesAtAnAlteredRate)
{
    const QString source = MakeClip(Work() + "/clip.mkv");
    SJobDesc job = MakeJob(source, Work() + "/out");
    // The destination rate counts only with the source rate switched off; 10 FPS then has to show
    // up as 1000/100 in the log.
    job.m_DstDesc.m_bSrcFPS = false;
    job.m_DstDesc.m_fFPS = 10.0f;
    CMovieHandling movie(nullptr);
    int calls = 0;
    // Every destination frame a solid colour, whatever the source shows.
    movie.SetFrameStep([&](Helper::CRGB24Buffer&, Helper::CRGB24Buffer& dst) {
        ++calls;
        unsigned char* out = dst.HandleClearPolicy();
        // Pixels are packed three bytes each with no padding between rows, so one index over width
        // times height reaches the whole frame.
        for (int i = 0; i < dst.GetSize().width() * dst.GetSize().height(); ++i) {
            out[3 * i] = 200;
            out[3 * i + 1] = 40;
            out[3 * i + 2] = 90;
        }
    });
    const SJobDesc opened = movie.OpenJob(job.m_SrcDesc, job.m_DstDesc);
    // Starts at a value that is neither the 0 of success nor the 2 of failure expected in these
    // tests, so a pass that never ran cannot look like either.
    int result = -1;
    const QStringList log = CaptureLog([&] { result = movie.ProcessVideo(opened); });

    EXPECT_EQ(result, 0);
    EXPECT_TRUE(log.contains("CMovieHandling::ProcessVideo() -> Using altered frame rate."));
    EXPECT_TRUE(log.contains("CMovieHandling::ProcessVideo() -> Frame-Rate: 1000/100  = 10 FPS"));
    // About 3 s x 10 frames; ffmpeg's rate change decides the last ones.
    EXPECT_NEAR(calls, 30, 2);
    EXPECT_TRUE(log.contains(QString("CMovieHandling::ProcessVideo() -> Frames processed: %1").arg(calls)));
    // The temporary stream has to be looked at before CloseJob(), after which the test expects
    // nothing of the job to be left in the folder.
    const QString stream = movie.GetTmpVideoStreamPath(opened);
    ASSERT_TRUE(QFile::exists(stream));
    const QByteArray frame = frameAt(stream);
    ASSERT_EQ(frame.size(), 320 * 180 * 3);
    // Byte offset of the pixel in row 90, column 160: (28800 + 160) * 3 = 86880. The tolerance of
    // 4 below leaves room for colour conversion and lossy encoding.
    const int middle = (90 * 320 + 160) * 3;
    EXPECT_NEAR(static_cast<unsigned char>(frame[middle]), 200, 4);
    EXPECT_NEAR(static_cast<unsigned char>(frame[middle + 1]), 40, 4);
    EXPECT_NEAR(static_cast<unsigned char>(frame[middle + 2]), 90, 4);
    movie.CloseJob(opened);
    EXPECT_EQ(TmpFilesIn(Work()), QStringList());
}

TEST_F(VideoTest, PassPreconditionsEndItBeforeOrAtThePipes)
{
    const QString source = MakeClip(Work() + "/clip.mkv", {}, "25", "1");
    const struct
    {
        const char* name;
        bool srcFps;
        float fps;
        int quality;
        bool withStep;
        // Tells the two kinds of refusal apart: false when the pass has to end before the decoder
        // is started, true when the decoder is already open as the encoder is refused.
        bool pipesOpened;
    } cases[] = {
        {"negative altered rate", false, -1.0f, SDstDesc::eNORMAL, true, false},
        {"no frame step", true, 0.0f, SDstDesc::eNORMAL, false, false},
        // The encoder refuses a quality outside its table; the decoder closes again.
        {"encoder refused", true, 0.0f, 9, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SJobDesc job = MakeJob(source, Work() + "/out");
        job.m_DstDesc.m_bSrcFPS = c.srcFps;
        job.m_DstDesc.m_fFPS = c.fps;
        job.m_DstDesc.m_PersistentSettings.eQuality = static_cast<SDstDesc::EQuality>(c.quality);
        CMovieHandling movie(nullptr);
        int calls = 0;
        // Without this call the movie has no frame step at all, which is the precondition the
        // second case breaks.
        if (c.withStep)
            movie.SetFrameStep([&](auto&, auto&) { ++calls; });
        const SJobDesc opened = movie.OpenJob(job.m_SrcDesc, job.m_DstDesc);
        int result = -1;
        const QStringList log = CaptureLog([&] { result = movie.ProcessVideo(opened); });
        EXPECT_EQ(result, 2);
        EXPECT_EQ(calls, 0);
        // The log must lack OpenReadPipe lines exactly when no pipe was expected, so both a pipe
        // opened too early and one never tried fail here.
        EXPECT_EQ(log.filter("OpenReadPipe").isEmpty(), !c.pipesOpened);
        if (c.pipesOpened) {
            EXPECT_TRUE(log.contains("CMovieHandling::OpenWritePipe(): 0"));
        }
        EXPECT_TRUE(log.filter("Frames processed").isEmpty());
        movie.CloseJob(opened);
    }
}

TEST_F(VideoTest, ConversionThatLeavesNoMovieIsAFailure)
{
    const QString source = MakeClip(Work() + "/clip.mkv", {}, "25", "2");
    SJobDesc job = MakeJob(source, Work() + "/out");
    job.m_SrcDesc.m_fPosRangeMaxRel = 0.5f;
    CMovieHandling movie(nullptr);
    // The folder made next carries the converted movie's own path, and it has to be there before
    // ConvertVideo() starts ffmpeg.
    const SJobDesc opened = movie.OpenJob(job.m_SrcDesc, job.m_DstDesc);
    // Something in the way of the converted movie: ffmpeg cannot write it.
    ASSERT_TRUE(QDir().mkpath(movie.GetConvertedMoviePath()));
    int result = -1;
    const QStringList log = CaptureLog([&] { result = movie.ConvertVideo(opened); });
    EXPECT_EQ(result, 2);
    EXPECT_TRUE(log.contains("CMovieHandling::ConvertVideo() -> No converted movie has been written."));
    EXPECT_TRUE(log.contains("CMovieHandling::ConvertVideo() -> Ret: 2"));
    movie.CloseJob(opened);
}

TEST_F(VideoTest, ConversionCutsTheAskedPart)
{
    const QString source = MakeClip(Work() + "/clip.mkv", {}, "25", "2");
    const struct
    {
        float from;
        float to;
        const char* start;
        // The clip has 50 frames over 2 s. The range 0.5 to 0.75 starts at 1 s and covers 12.5
        // frames, hence 13 with a tolerance of one.
        int frames;
    } cases[] = {{0.0f, 0.5f, "0", 25}, {0.5f, 0.75f, "1", 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        SJobDesc job = MakeJob(source, Work() + "/out");
        job.m_SrcDesc.m_fPosRangeMinRel = c.from;
        job.m_SrcDesc.m_fPosRangeMaxRel = c.to;
        CMovieHandling movie(nullptr);
        const SJobDesc opened = movie.OpenJob(job.m_SrcDesc, job.m_DstDesc);
        int result = -1;
        const QStringList log = CaptureLog([&] { result = movie.ConvertVideo(opened); });
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(log.contains("CMovieHandling::ConvertVideo() -> Preset medium / Profile main."));
        const QString converted = movie.GetConvertedMoviePath();
        const QList<QJsonObject> video = StreamsOf(Probe(converted), "video");
        // Fatal on a mismatch, because the lines below index the first stream.
        ASSERT_EQ(video.size(), 1);
        EXPECT_EQ(video[0].value("codec_name").toString(), "h264");
        // ffprobe writes nb_frames as a JSON string, so it is read as text first; toInt() directly
        // on the value would give 0.
        EXPECT_NEAR(video[0].value("nb_frames").toString().toInt(), c.frames, 1);
        // It starts where the range starts, not at the beginning.
        const QByteArray first = frameAt(converted);
        // The conversion re-encodes, so its first frame cannot be expected to equal the source's
        // byte for byte. It only has to be closer to the source frame at the range's start than to
        // the one a second away.
        const QString other = QString(c.start) == "0" ? "1" : "0";
        EXPECT_LT(meanDifference(first, frameAt(source, c.start)), meanDifference(first, frameAt(source, other)));
        // The later steps read the converted movie.
        EXPECT_EQ(movie.GetSrcPath(opened.m_SrcDesc, true), converted);
        movie.CloseJob(opened);
    }
}

TEST_F(VideoTest, PassGivesThePlainLoopsFramesWhateverThePace)
{
    const QString source = MakeClip(Work() + "/clip.mkv");
    const struct
    {
        const char* name;
        SDstDesc::ECodec codec;
        QSize size;
        bool stalls;
    } cases[] = {
        {"4:2:0 from the relay, even pace", SDstDesc::eCODEC0, QSize(640, 360), false},
        // A long first frame lets the decoder fill every buffer; later
        // stalls let the encoder catch up.
        {"4:2:0 from the relay, stalling step", SDstDesc::eCODEC0, QSize(640, 360), true},
        {"RGB to the encoder, stalling step", SDstDesc::eCODEC1, QSize(320, 180), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SJobDesc job = MakeJob(source, Work() + "/out");
        job.m_DstDesc.m_PersistentSettings.eCodec = c.codec;
        job.m_DstDesc.m_iResolution = c.size;
        CMovieHandling movie(nullptr);
        int calls = 0;
        movie.SetFrameStep([&](Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) {
            NearestStep(src, dst);
            ++calls;
            // Sleeps 300 ms on the first call and 30 ms on calls 9, 18 and so on up to 72, so the
            // 75 frames see both a long stall and repeated short ones.
            if (c.stalls && (calls == 1 || calls % 9 == 0))
                QThread::msleep(calls == 1 ? 300 : 30);
        });
        const SJobDesc opened = movie.OpenJob(job.m_SrcDesc, job.m_DstDesc);
        int result = -1;
        CaptureLog([&] { result = movie.ProcessVideo(opened); });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(calls, 75);
        const QString stream = movie.GetTmpVideoStreamPath(opened);
        const QStringList relayed = FrameHashes(stream);
        // Both passes write to the same path. Removing the first result makes sure the hashes
        // taken next come from the plain loop and not from a leftover file.
        ASSERT_TRUE(QFile::remove(stream));

        bool plain = false;
        // Runs on the still open job with the same step, so rate, sizes and pixel format match and
        // only the way frames travel differs. It must come before CloseJob().
        CaptureLog([&] { plain = SequentialPass(movie, opened, NearestStep); });
        ASSERT_TRUE(plain);
        const QStringList expected = FrameHashes(stream);
        EXPECT_EQ(expected.size(), 75);
        // One hash a line, so that a failure shows the frames that differ.
        EXPECT_EQ(relayed.join('\n').toStdString(), expected.join('\n').toStdString());
        movie.CloseJob(opened);
        EXPECT_EQ(TmpFilesIn(Work()), QStringList());
    }
}

TEST_F(VideoTest, ToolDyingInThePassEndsItAsAFailure)
{
    const QString source = MakeClip(Work() + "/clip.mkv");
    const struct
    {
        const char* name;
        const char* marker;  // an argument only that tool has
        // Counted in step calls out of the clip's 75 frames: 10 is early in the decoding, 50 is
        // well into the encoding.
        int killedAt;
        const char* logged;
    } cases[] = {
        // Too few frames read for a video.
        {"decoder", "image2pipe", 10, "Read aborted"},
        // Most frames are through, but the file is not finished.
        {"encoder", "-an", 50, "write aborted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMovieHandling movie(nullptr);
        int calls = 0;
        pid_t killed = 0;
        movie.SetFrameStep([&](Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) {
            // Copies as many bytes as the source frame has, so the job must keep the source's
            // size; MakeJob() is used here without setting a resolution.
            IdentityStep(src, dst);
            if (++calls == c.killedAt) {
                // Looks through /proc for a child of this process with the marker as one whole
                // argument. The equality test above makes this happen once, while the tools are
                // running.
                killed = pid_t(ChildWith(c.marker));
                // ChildWith() returns 0 when nothing matches, and kill() with pid 0 would signal
                // the whole process group, the test itself included.
                if (killed)
                    ::kill(killed, SIGKILL);
            }
        });
        const SJobDesc job = MakeJob(source, Work() + "/out");
        const SJobDesc opened = movie.OpenJob(job.m_SrcDesc, job.m_DstDesc);
        int result = -1;
        const QStringList log = CaptureLog([&] { result = movie.ProcessVideo(opened); });
        // Without a killed tool the checks below would say nothing about a dying one, so the test
        // stops here.
        ASSERT_NE(killed, 0);
        EXPECT_EQ(result, 2);
        // The frames already in the buffers and the pipe, no more.
        EXPECT_LT(calls, c.killedAt + 8);
        EXPECT_FALSE(log.filter(c.logged).isEmpty()) << log.join('\n').toStdString();
        movie.CloseJob(opened);
        EXPECT_EQ(TmpFilesIn(Work()), QStringList());
    }
}
