// Saves that run at the same time: each keeps its temporaries and its probe
// results to itself.

#include "tests/video/video_job_support.h"

#include <QElapsedTimer>

using namespace videotest;

class JobTemporariesTest : public VideoTest
{
};

namespace {

// A clip with a picture of `size` and a tone, both `seconds` long.
QString clipWithSound(const QString& path, const QString& size, const QString& seconds, const QString& tone)
{
    EXPECT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", QString("testsrc2=size=%1:rate=25").arg(size), "-f", "lavfi", "-i",
                           QString("sine=frequency=%1").arg(tone), "-t", seconds, "-c:v", "libx264", "-pix_fmt",
                           "yuv420p", "-c:a", "aac", path}));
    return path;
}

double durationOf(const QJsonObject& stream)
{
    return stream.value("duration").toString().toDouble();
}

}  // namespace

TEST_F(JobTemporariesTest, TwoSavesIntoOneFolderAtOnceEachWriteTheirOwn)
{
    const QString a = clipWithSound(Work() + "/A.mkv", "64x36", "2", "440");
    const QString b = clipWithSound(Work() + "/B.mkv", "32x18", "1", "880");
    const QString out = Work() + "/out";
    QDir().mkpath(out);

    // Two saves of one user, each with its own home: the second starts while
    // the first works on its frames, 40 ms a frame, so their passes overlap.
    std::unique_ptr<QProcess> first = StartJobRunner(Work() + "/homeA", {a, out + "/A.mp4", "40"}, Work() + "/homeA");
    QByteArray firstOutput;
    ASSERT_TRUE(WaitForOutputLine(*first, "stepping", firstOutput)) << firstOutput.toStdString();
    std::unique_ptr<QProcess> second = StartJobRunner(Work() + "/homeB", {b, out + "/B.mp4", "40"}, Work() + "/homeB");
    ASSERT_TRUE(first->waitForFinished(120000));
    ASSERT_TRUE(second->waitForFinished(120000));
    firstOutput += first->readAllStandardOutput();
    const QByteArray secondOutput = second->readAllStandardOutput();

    // Done, with no notice (another file's length would give a false
    // "read only in part").
    EXPECT_TRUE(firstOutput.contains("result: 0")) << firstOutput.toStdString();
    EXPECT_FALSE(firstOutput.contains("box:")) << firstOutput.toStdString();
    EXPECT_TRUE(secondOutput.contains("result: 0")) << secondOutput.toStdString();
    EXPECT_FALSE(secondOutput.contains("box:")) << secondOutput.toStdString();

    const struct {
        QString output;
        QString source;
        int width;
        double seconds;
    } saves[] = {{out + "/A.mp4", a, 64, 2.0}, {out + "/B.mp4", b, 32, 1.0}};
    for (const auto& save : saves) {
        SCOPED_TRACE(save.output.toStdString());
        const QJsonObject probe = Probe(save.output);
        const QList<QJsonObject> video = StreamsOf(probe, "video");
        const QList<QJsonObject> audio = StreamsOf(probe, "audio");
        ASSERT_EQ(video.size(), 1);
        ASSERT_EQ(audio.size(), 1);
        EXPECT_EQ(video.at(0).value("width").toInt(), save.width);
        EXPECT_NEAR(durationOf(video.at(0)), save.seconds, 0.1);
        EXPECT_NEAR(durationOf(audio.at(0)), save.seconds, 0.1);
        // Every frame, and the sound of its own source.
        EXPECT_EQ(FrameHashes(save.output).size(), FrameHashes(save.source).size());
        EXPECT_EQ(AudioPacketHash(save.output, 0), AudioPacketHash(save.source, 0));
    }
    // Each removed what it made, and only that.
    EXPECT_EQ(TmpFilesIn(out), QStringList());
    // Nor in the private folders of the two homes.
    for (const char* home : {"/homeA", "/homeB"})
        EXPECT_EQ(QDir(Work() + home + "/.cache/quorvel/video")
                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList())
            << home;
}

TEST_F(JobTemporariesTest, ProbeResultsOfTwoFilesProbedSideBySideStayApart)
{
    const QString wide = MakeClip(Work() + "/wide.mkv", {}, "25", "0.2", "64x36");
    const QString small = MakeClip(Work() + "/small.mkv", {}, "25", "0.2", "32x18");
    CMovieHandling first(nullptr);
    CMovieHandling second(nullptr);
    EXPECT_EQ(first.GetFrameSize(wide), QSize(64, 36));
    EXPECT_EQ(second.GetFrameSize(small), QSize(32, 18));
    EXPECT_EQ(first.GetFrameSize(wide), QSize(64, 36));
    EXPECT_EQ(second.GetFrameSize(small), QSize(32, 18));
    EXPECT_NE(first.SrcFormatFile(), second.SrcFormatFile());
}
