// One frame of a video into an image file: sizes, the retries near the end
// of a video and the failures that stop at once.

#include "tests/video/video_job_support.h"

#include <QImage>

using namespace videotest;

// Each case extracts with the same movie object, and the result is checked three ways: the
// returned path, the pixel size of the image read back, and the log.
TEST_F(VideoTest, FrameIsExtractedAsImageOfTheAskedSize)
{
    const QString source = MakeClip(Work() + "/clip.mkv");
    CMovieHandling movie(nullptr);
    const struct
    {
        const char* extension;
        // A size counts only when both sides are positive: QSize(64, 36) is scaled to, while
        // QSize(-1, -1) and QSize(0, 36) leave the clip's own 320x180.
        QSize size;
        QSize expected;
        int position;
    } cases[] = {{"bmp", QSize(-1, -1), QSize(320, 180), 0},
                 {"png", QSize(64, 36), QSize(64, 36), 1500},
                 {"jpg", QSize(0, 36), QSize(320, 180), 2900}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extension);
        QString image;
        const QStringList log = CaptureLog(
            [&] { image = movie.ExtractFrame(source, c.extension, c.position, 5000, true, c.size); });
        EXPECT_EQ(image, movie.OwnTempFolder() + "/_Tmp_MovieImage." + c.extension);
        EXPECT_EQ(QImage(image).size(), c.expected);
        EXPECT_TRUE(log.contains("CMovieHandling::ExtractFrame() -> Try 0 -> Image has been extracted."));
        // Comparing two booleans checks both directions: the resize line must be there for 64x36
        // and absent for the other two cases.
        EXPECT_EQ(log.contains("CMovieHandling::ExtractFrame() -> Resize -> w: 64 - h: 36"), c.size.width() == 64);
    }
}

TEST_F(VideoTest, FailingExtractionRetriesOnlyNearTheEnd)
{
    const QString source = MakeClip(Work() + "/clip.mkv");
    CMovieHandling movie(nullptr);
    const QString prefix = "CMovieHandling::ExtractFrame() -> ";
    const struct
    {
        const char* name;
        const char* extension;
        int position;
        // What follows the prefix, in the order logged. The reduction is logged before the
        // decision to go on, so the last one listed is not followed by another try.
        QStringList lines;
    } cases[] = {
        // Past the end: tried at 10,000, 9,500 and 8,500 ms, then given up.
        {"past the end", "png", 10000,
         {"Try 0 -> Image couldn't be extracted.", "Time reduced: 500 ms", "Try 1 -> Image couldn't be extracted.",
          "Time reduced: 1000 ms", "Try 2 -> Image couldn't be extracted.", "Time reduced: 1500 ms"}},
        // No image format ffmpeg knows: in the middle it stops at once.
        {"middle", "nosuchformat", 1500,
         {"Try 0 -> Image couldn't be extracted.", "Time reduced: 500 ms",
          "Extraction at position 1500 of 3000 ms Doesn't work -> Stop immediately."}},
        // At 0 nothing can be taken off.
        {"start", "nosuchformat", 0, {"Try 0 -> Image couldn't be extracted.", "Extraction has been aborted."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A value no extraction returns, so that the empty string below has to come from the call
        // itself.
        QString image = "unset";
        const QStringList log = CaptureLog([&] { image = movie.ExtractFrame(source, c.extension, c.position, 5000, false, QSize()); });
        EXPECT_EQ(image, "");
        QStringList expected;
        for (const QString& line : c.lines)
            expected << prefix + line;
        // Other log lines are filtered out; the rest must match in number and order, so one retry
        // too many fails as well.
        EXPECT_EQ(log.filter(QRegularExpression("ExtractFrame\\(\\) -> (Try|Time|Extraction)")), expected);
    }
}

TEST_F(VideoTest, SourceFrameNeedsAnOpenJob)
{
    const QString source = MakeClip(Work() + "/clip.mkv", {}, "25", "1");
    CMovieHandling movie(nullptr);
    const SJobDesc job = MakeJob(source, Work() + "/out");
    QString image = "unset";
    const QStringList log = CaptureLog([&] { image = movie.ExtractSrcFrame(job, "bmp", 0, 1000, true, QSize()); });
    EXPECT_EQ(image, "");
    EXPECT_TRUE(log.contains("CMovieHandling::ExtractSrcFrame() -> Either job is invalid or not open."));

    // The open state travels in the description OpenJob returns, so the frame and CloseJob take
    // that one, not the const job refused above.
    const SJobDesc opened = movie.OpenJob(job.m_SrcDesc, job.m_DstDesc);
    // QSize() is -1 by -1, hence the source's size.
    EXPECT_EQ(QImage(movie.ExtractSrcFrame(opened, "bmp", 0, 1000, true, QSize())).size(), QSize(320, 180));
    movie.CloseJob(opened);
}
