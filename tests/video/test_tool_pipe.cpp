// The frame pipes: a decoder read frame by frame with the kernel's flow
// control, an encoder fed whole frames, and the failure paths.

#include "tests/video/video_test_support.h"

#include "engine/helper/helper_events.h"
#include "video/movie_handling.h"
#include "video/tool_pipe.h"
#include "video/video_tools.h"

#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

using namespace videotest;

namespace {

QStringList decodeArguments(const QString& source)
{
    return {"-threads", "2", "-v", "quiet", "-i", source, "-f", "image2pipe", "-r", "25",
            "-vcodec", "rawvideo", "-pix_fmt", "rgb24", "-"};
}

}  // namespace

TEST_F(VideoTest, DecoderIsReadFrameByFrameAndNeverAhead)
{
    const QString source = MakeClip(Work() + "/clip.mkv");
    CMovieHandling movie(nullptr);
    std::unique_ptr<CToolPipe> pipe;
    const QStringList log =
        CaptureLog([&] { pipe = movie.OpenPipe(FindVideoTool("ffmpeg"), decodeArguments(source), "rb"); });
    ASSERT_TRUE(pipe);
    EXPECT_TRUE(log.contains("CMovieHandling::OpenPipe() -> File position: 0"));

    // Without reads the decoder stalls on the full pipe: nothing piles up
    // here, however long events are processed.
    for (int i = 0; i < 10; ++i)
        Helper::SleepAndProcessEvents(100, true);
    EXPECT_EQ(pipe->Position(), 0);

    const qint64 frameBytes = 320 * 180 * 3;
    std::vector<unsigned char> frame(frameBytes);
    int frames = 0;
    qint64 got = 0;
    while ((got = pipe->Read(frame.data(), frameBytes)) == frameBytes)
        ++frames;
    EXPECT_EQ(frames, 75);
    EXPECT_EQ(got, 0);
    EXPECT_EQ(pipe->Close(), 0);
}

TEST_F(VideoTest, EncoderTakesWholeFramesAndFinishesItsFile)
{
    const QString output = Work() + "/encoded.mp4";
    CMovieHandling movie(nullptr);
    const QStringList arguments = {"-v", "quiet", "-f", "rawvideo", "-pix_fmt", "rgb24",
                                   "-s", CMovieHandling::SizeToString(64, 36), "-r", "25", "-i", "-",
                                   "-c:v", "libx264", "-x264-params", kMachineIndependentX264Params, "-pix_fmt", "yuv420p", "-an", "-y", output};
    std::unique_ptr<CToolPipe> pipe = movie.OpenPipe(FindVideoTool("ffmpeg"), arguments, "wb");
    ASSERT_TRUE(pipe);
    std::vector<unsigned char> frame(64 * 36 * 3);
    for (int i = 0; i < 10; ++i) {
        for (size_t p = 0; p < frame.size(); ++p)
            frame[p] = static_cast<unsigned char>(p * 7 + i * 20);
        ASSERT_EQ(pipe->Write(frame.data(), qint64(frame.size())), qint64(frame.size()));
    }
    EXPECT_EQ(pipe->Close(), 0);
    EXPECT_EQ(movie.GetNumFrames(output), 10);
    EXPECT_EQ(movie.GetFrameSize(output), QSize(64, 36));
}

TEST_F(VideoTest, WritingToAToolThatStoppedReadingFailsWithoutEndingUs)
{
    // "-version" never reads its input and exits at once.
    CToolPipe pipe;
    ASSERT_TRUE(pipe.Open(FindVideoTool("ffmpeg"), {"-version"}, CToolPipe::eWRITE));
    std::vector<unsigned char> block(1 << 20);
    qint64 written = 0;
    for (int i = 0; i < 64; ++i) {
        written = pipe.Write(block.data(), qint64(block.size()));
        if (written < qint64(block.size()))
            break;
    }
    EXPECT_LT(written, qint64(block.size()));
    EXPECT_EQ(pipe.LastError(), EPIPE);
    EXPECT_EQ(pipe.Close(), 0);
}

TEST_F(VideoTest, ADecoderClosedEarlyEndsWhileAnEncoderRuns)
{
    // The video pass holds a decoder and an encoder pipe at once. Should the
    // encoder hold a copy of the decoder's pipe, a decoder closed in the middle
    // of the stream would wait on a full pipe for as long as the encoder runs.
    const QString source = MakeClip(Work() + "/clip.mkv");
    CToolPipe decoder;
    ASSERT_TRUE(decoder.Open(FindVideoTool("ffmpeg"), decodeArguments(source), CToolPipe::eREAD));
    CToolPipe encoder;
    ASSERT_TRUE(encoder.Open(FindVideoTool("ffmpeg"),
                             {"-v", "quiet", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", "320x180", "-r", "25",
                              "-i", "-", "-f", "null", "-"},
                             CToolPipe::eWRITE));

    // Should a copy leak, the watchdog ends both tools so the test returns.
    const pid_t encoderPid = static_cast<pid_t>(encoder.ProcessId());
    const pid_t decoderPid = static_cast<pid_t>(decoder.ProcessId());
    std::atomic<bool> done(false);
    std::atomic<bool> fired(false);
    std::thread watchdog([&] {
        for (int i = 0; i < 600 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!done) {
            fired = true;
            ::kill(encoderPid, SIGKILL);
            ::kill(decoderPid, SIGKILL);
        }
    });
    std::vector<unsigned char> frame(320 * 180 * 3);
    ASSERT_EQ(decoder.Read(frame.data(), qint64(frame.size())), qint64(frame.size()));
    decoder.Close();
    done = true;
    watchdog.join();
    EXPECT_FALSE(fired) << "the decoder did not end when its pipe was closed";

    if (!fired) {
        ASSERT_EQ(encoder.Write(frame.data(), qint64(frame.size())), qint64(frame.size()));
        EXPECT_EQ(encoder.Close(), 0);
    }
}

TEST_F(VideoTest, PipesThatCannotOpen)
{
    CMovieHandling movie(nullptr);
    EXPECT_FALSE(movie.OpenPipe(Work() + "/no-such-tool", {"-version"}, "rb"));
    EXPECT_FALSE(movie.OpenPipe(FindVideoTool("ffmpeg"), {"-version"}, "r+"));

    CToolPipe pipe;
    EXPECT_FALSE(pipe.Open(Work() + "/no-such-tool", {}, CToolPipe::eREAD));
    EXPECT_FALSE(pipe.IsOpen());
    unsigned char byte = 0;
    EXPECT_EQ(pipe.Read(&byte, 1), 0);
    EXPECT_EQ(pipe.Close(), -1);
}
