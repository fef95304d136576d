// Unevenly timed sources (a phone's jitter and dropped frames, a hole in the
// recording) saved through the whole job: every source frame is shown, the
// gaps are filled with repeats, and picture and sound stay together, over
// the whole clip and over a part of it. The frames carry their own number
// as eight bright or dark bars, so each output frame names the source frame
// it shows.

#include "tests/video/video_job_support.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <map>

using namespace videotest;

namespace {

const int kUnevenWidth = 160;
const int kUnevenHeight = 90;
// The code of the all-white flash frame: every bar bright.
const int kUnevenFlash = 255;

struct ShownFrame
{
    double time;  // seconds from the file's start
    int code;
};

// Every decoded frame of the first video stream with its time and its code.
std::vector<ShownFrame> shownFrames(const QString& path)
{
    QProcess process;
    process.start("ffmpeg", {"-v", "info", "-nostdin", "-i", path, "-map", "0:v:0", "-fps_mode", "passthrough", "-vf",
                             "showinfo", "-pix_fmt", "gray", "-f", "rawvideo", "-"});
    process.waitForFinished(-1);
    const QByteArray grey = process.readAllStandardOutput();
    const QString info = QString::fromUtf8(process.readAllStandardError());
    std::vector<double> times;
    const QRegularExpression ptsTime(QStringLiteral("pts_time:([-0-9.e]+)"));
    for (auto match = ptsTime.globalMatch(info); match.hasNext();)
        times.push_back(match.next().captured(1).toDouble());
    const qsizetype frameBytes = qsizetype(kUnevenWidth) * kUnevenHeight;
    std::vector<ShownFrame> frames;
    for (size_t i = 0; i < times.size() && qsizetype(i + 1) * frameBytes <= grey.size(); ++i) {
        const char* frame = grey.constData() + qsizetype(i) * frameBytes;
        int code = 0;
        for (int bit = 0; bit < 8; ++bit) {
            if (static_cast<unsigned char>(frame[(kUnevenHeight / 2) * kUnevenWidth + bit * 20 + 10]) > 128)
                code |= 1 << bit;
        }
        frames.push_back({times[i], code});
    }
    return frames;
}

double firstTimeOf(const std::vector<ShownFrame>& frames, int code)
{
    for (const ShownFrame& frame : frames) {
        if (frame.code == code)
            return frame.time;
    }
    return -1.0;
}

// A clip of `count` frames at `rate`, each showing its number n as bars,
// frame `flash` all white; `select` keeps frames by n, `jitter` (an
// expression of the kept frame's N, in seconds) moves their times. A beep
// starts where the flash is shown.
QString makeUnevenClip(const QString& folder, const QString& name, const QString& rate, int count, int flash,
                       const QString& select, const QString& jitter)
{
    const QString video = folder + "/video-" + name;
    QString filter = QString("color=c=black:s=%1x%2:r=%3,trim=end_frame=%4,format=gray,"
                             "geq=lum='if(eq(N,%5)+mod(floor(N/pow(2,floor(X/20))),2),235,16)',format=yuv420p")
                         .arg(kUnevenWidth)
                         .arg(kUnevenHeight)
                         .arg(rate)
                         .arg(count)
                         .arg(flash);
    if (!select.isEmpty())
        filter += ",select='" + select + "'";
    if (!jitter.isEmpty())
        filter += ",settb=1/90000,setpts='PTS+(" + jitter + ")/TB'";
    EXPECT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", filter, "-fps_mode", "passthrough", "-enc_time_base", "-1", "-c:v",
                           "libx264", "-pix_fmt", "yuv420p", video}));
    const double flashTime = firstTimeOf(shownFrames(video), kUnevenFlash);
    EXPECT_GT(flashTime, 0.0) << name.toStdString();
    const QString path = folder + "/" + name;
    const QString beep = QString("aevalsrc='if(between(t,%1,%2),0.8*sin(2*PI*1000*t),0)':s=48000:d=5")
                             .arg(flashTime, 0, 'f', 4)
                             .arg(flashTime + 0.1, 0, 'f', 4);
    EXPECT_TRUE(RunFFmpeg({"-i", video, "-f", "lavfi", "-i", beep, "-map", "0:v", "-map", "1:a", "-c:v", "copy", "-c:a",
                           "aac", "-shortest", path}));
    return path;
}

class UnevenFramesTest : public VideoTest
{
protected:
    int Run(const SJobDesc& job) { return RunWholeJob(m_movie, job, IdentityStep); }

    CMovieHandling m_movie{nullptr};
};

}  // namespace

TEST_F(UnevenFramesTest, EverySourceFrameIsShownInTimeWithItsSound)
{
    // A phone: 29.97 fps, two frames dropped, the rest up to 4 ms off (its
    // r_frame_rate reads 80/1). A recording with a hole of a second at
    // 25 fps. A regular clip, written frame for frame as it is.
    const QString phone = makeUnevenClip(Work(), "phone.mp4", "30000/1001", 90, 45, "not(eq(n,30)+eq(n,61))",
                                         "(mod(N,3)-1)*0.004");
    const QString hole = makeUnevenClip(Work(), "hole.mp4", "25", 100, 60, "not(between(n,25,49))", "");
    const QString regular = makeUnevenClip(Work(), "regular.mp4", "25", 75, 40, "", "");
    ASSERT_FALSE(HasFailure());

    const struct
    {
        QString source;
        float from, to;   // the job's range
        QString rate;     // the output's frame rate
        bool onceEach;    // every source frame exactly once, nothing repeated
    } cases[] = {
        {phone, 0.0f, 1.0f, "30000/1001", false},
        {hole, 0.0f, 1.0f, "25/1", false},
        {hole, 0.1f, 0.9f, "25/1", false},  // through the conversion, across the hole
        {regular, 0.0f, 1.0f, "25/1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QFileInfo(c.source).fileName().toStdString() + " from " + std::to_string(c.from) + " to "
                     + std::to_string(c.to));
        SJobDesc job = MakeJob(c.source, Work() + "/out");
        job.m_SrcDesc.m_fPosRangeMinRel = c.from;
        job.m_SrcDesc.m_fPosRangeMaxRel = c.to;
        BoxWatcher boxes("Ja");
        BoxWatcher notices("Ok");
        ASSERT_EQ(Run(job), 0);
        const QString output = CMovieHandling::AddVideoExtension(Work() + "/out", CMovieHandling::CodecName(job));
        EXPECT_EQ(StreamsOf(Probe(output), "video").value(0).value("avg_frame_rate").toString().toStdString(),
                  c.rate.toStdString());

        // The source frames inside the range, and where the output begins.
        const std::vector<ShownFrame> source = shownFrames(c.source);
        const double duration = Probe(c.source).value("format").toObject().value("duration").toString().toDouble();
        const double start = c.from * duration;
        const double end = c.to * duration;
        std::vector<ShownFrame> expected;
        for (const ShownFrame& frame : source) {
            if (frame.time >= start && frame.time < end - 0.001)
                expected.push_back(frame);
        }
        ASSERT_FALSE(expected.empty());

        const std::vector<ShownFrame> shown = shownFrames(output);
        ASSERT_FALSE(shown.empty());
        // Every source frame shown at least once, within a frame of its own
        // time; the output in the source's order and at the rate's pace.
        const double frameTime = 1.0 / CMovieHandling::RationalToFloat(c.rate);
        QStringList missing, late;
        for (const ShownFrame& frame : expected) {
            const double at = firstTimeOf(shown, frame.code);
            if (at < 0.0)
                missing << QString::number(frame.code);
            else if (std::fabs(at - (frame.time - start)) > frameTime)
                late << QString("%1 at %2 s").arg(frame.code).arg(at - (frame.time - start), 0, 'f', 3);
        }
        EXPECT_TRUE(missing.isEmpty()) << "never shown: " << missing.join(", ").toStdString();
        EXPECT_TRUE(late.isEmpty()) << "off their time: " << late.join(", ").toStdString();
        std::map<int, int> order;
        for (size_t i = 0; i < source.size(); ++i)
            order[source[i].code] = int(i);
        QStringList backwards, offPace;
        for (size_t i = 1; i < shown.size(); ++i) {
            if (order[shown[i - 1].code] > order[shown[i].code])
                backwards << QString::number(i);
            if (std::fabs(shown[i].time - shown[i - 1].time - frameTime) > 0.002)
                offPace << QString::number(i);
        }
        EXPECT_TRUE(backwards.isEmpty()) << "output frames going back: " << backwards.join(", ").toStdString();
        EXPECT_TRUE(offPace.isEmpty()) << "output frames off the pace: " << offPace.join(", ").toStdString();
        if (c.onceEach) {
            ASSERT_EQ(shown.size(), expected.size());
            for (size_t i = 0; i < shown.size(); ++i)
                EXPECT_EQ(shown[i].code, expected[i].code) << "output frame " << i;
        }

        // The one-frame flash and its beep.
        const double flash = firstTimeOf(shown, kUnevenFlash);
        ASSERT_GE(flash, 0.0) << "the flash is lost";
        EXPECT_NEAR(AudibleSpan(output, 0).onset - flash, 0.0, 0.05);
        QFile::remove(output);
    }
}
