// Unevenly timed sources (a phone's jitter and dropped frames, a hole in the
// recording) saved through the whole job: every source frame is shown, the
// gaps are filled with repeats, and picture and sound stay together, over
// the whole clip and over a part of it. The frames carry their own number
// as eight bright or dark bars, so each output frame names the source frame
// it shows.

#include "tests/video/numbered_frames.h"
#include "tests/video/pass_questions.h"
#include "tests/video/video_job_support.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <iostream>
#include <map>

using namespace videotest;

namespace {

// Eight bars of eight pixels: a small frame whose bars still come through x264.
const int kUnevenBar = 8;
const int kUnevenWidth = 8 * kUnevenBar;
const int kUnevenHeight = 36;
// The code of the all-white flash frame: every bar bright.
const int kUnevenFlash = 255;

using ShownFrame = NumberedFrame;

// Every decoded frame of the first video stream with its time and its code.
std::vector<ShownFrame> shownFrames(const QString& path)
{
    return NumberedFramesOf(path, kUnevenWidth, kUnevenHeight, kUnevenBar, 8);
}

double firstTimeOf(const std::vector<ShownFrame>& frames, int code)
{
    for (const ShownFrame& frame : frames) {
        if (frame.number == code)
            return frame.time;
    }
    return -1.0;
}

// A clip of `count` frames at `rate`, each showing its number n as bars,
// frame `flash` all white; `select` keeps frames by n, `jitter` (an
// expression of the kept frame's N, in seconds) moves their times. A beep
// starts where the flash is shown; the sound lasts `soundSeconds`, cut to
// the picture unless `wholeSound`. `videoDelay` starts the picture that
// much after the sound.
struct UnevenClip
{
    QString name;
    QString rate;
    int count = 0;
    int flash = 0;
    QString select;
    QString jitter;
    double videoDelay = 0.0;
    double soundSeconds = 5.0;
    bool wholeSound = false;
};

QString makeUnevenClip(const QString& folder, const UnevenClip& clip)
{
    const QString video = folder + "/video-" + clip.name;
    QString filter = QString("color=c=black:s=%1x%2:r=%3,trim=end_frame=%4,format=gray,"
                             "geq=lum='if(eq(N,%5)+mod(floor(N/pow(2,floor(X/%6))),2),235,16)',format=yuv420p")
                         .arg(kUnevenWidth)
                         .arg(kUnevenHeight)
                         .arg(clip.rate)
                         .arg(clip.count)
                         .arg(clip.flash)
                         .arg(kUnevenBar);
    if (!clip.select.isEmpty())
        filter += ",select='" + clip.select + "'";
    if (!clip.jitter.isEmpty())
        filter += ",settb=1/90000,setpts='PTS+(" + clip.jitter + ")/TB'";
    EXPECT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", filter, "-fps_mode", "passthrough", "-enc_time_base", "-1", "-c:v",
                           "libx264", "-x264-params", videotest::kMachineIndependentX264Params, "-pix_fmt", "yuv420p", video}));
    const double flashTime = firstTimeOf(shownFrames(video), kUnevenFlash);
    EXPECT_GE(flashTime, 0.0) << clip.name.toStdString();
    const QString path = folder + "/" + clip.name;
    const QString beep = QString("aevalsrc='if(between(t,%1,%2),0.8*sin(2*PI*1000*t),0)':s=48000:d=%3")
                             .arg(flashTime + clip.videoDelay, 0, 'f', 4)
                             .arg(flashTime + clip.videoDelay + 0.1, 0, 'f', 4)
                             .arg(clip.soundSeconds);
    QStringList arguments;
    if (clip.videoDelay > 0.0)
        arguments << "-itsoffset" << QString::number(clip.videoDelay, 'f', 3);
    arguments << "-i" << video << "-f" << "lavfi" << "-i" << beep << "-map" << "0:v" << "-map" << "1:a" << "-c:v"
              << "copy" << "-c:a" << "aac";
    if (!clip.wholeSound)
        arguments << "-shortest";
    EXPECT_TRUE(RunFFmpeg(arguments << path));
    return path;
}

QString makeUnevenClip(const QString& folder, const QString& name, const QString& rate, int count, int flash,
                       const QString& select, const QString& jitter)
{
    return makeUnevenClip(folder, UnevenClip{name, rate, count, flash, select, jitter});
}

// Which source frames an output shows: those never shown, how many output
// frames repeat an earlier one, the output's rate and where its beep lies
// against its flash. Printed, so that a run leaves the map of every clip.
struct FrameMap
{
    QStringList missing;
    int sourceFrames = 0;
    int outputFrames = 0;
    int repeats = 0;
    QString rate;
    double beepAfterFlash = 0.0;
};

// `from`: the source's shown frames, decoded once by the caller.
FrameMap frameMapOf(const QString& source, std::vector<ShownFrame> from, const QString& output, double until = 1e9)
{
    FrameMap map;
    std::erase_if(from, [until](const ShownFrame& frame) { return frame.time >= until; });
    const std::vector<ShownFrame> shown = shownFrames(output);
    map.sourceFrames = int(from.size());
    map.outputFrames = int(shown.size());
    std::map<int, int> seen;
    for (const ShownFrame& frame : shown)
        ++seen[frame.number];
    for (const auto& [code, times] : seen)
        map.repeats += times - 1;
    for (const ShownFrame& frame : from) {
        if (!seen.count(frame.number))
            map.missing << QString::number(frame.number);
    }
    map.rate = StreamsOf(Probe(output), "video").value(0).value("avg_frame_rate").toString();
    map.beepAfterFlash = AudibleSpan(output, 0).onset - firstTimeOf(shown, kUnevenFlash);
    std::cout << "frame map " << QFileInfo(source).fileName().toStdString() << ": " << map.sourceFrames
              << " source frames, " << map.outputFrames << " written at " << map.rate.toStdString() << ", missing ["
              << map.missing.join(' ').toStdString() << "], repeats " << map.repeats << ", beep - flash "
              << map.beepAfterFlash << " s" << std::endl;
    return map;
}

// A source saved at its recording rate or at a chosen one.
struct RecordingRateCase
{
    UnevenClip clip;
    float fps;        // the chosen output rate, 0 for the source's own
    QString rate;     // the output's rate
    float to = 1.0f;  // the end of the job's range
};

class UnevenFramesTest : public VideoTest
{
protected:
    int Run(const SJobDesc& job) { return RunWholeJob(m_movie, job, IdentityStep); }

    // Every source frame shown, repeats only where the source lacks frames,
    // the sound where the source has it, and nothing reported.
    void CheckRecordingRate(const RecordingRateCase& c)
    {
        SCOPED_TRACE(c.clip.name.toStdString());
        const QString source = makeUnevenClip(Work(), c.clip);
        ASSERT_TRUE(QFile::exists(source));
        const std::vector<ShownFrame> from = shownFrames(source);
        ASSERT_FALSE(from.empty());
        const double sourceBeep = AudibleSpan(source, 0).onset - firstTimeOf(from, kUnevenFlash);
        SJobDesc job = MakeJob(source, Work() + "/out");
        if (c.fps > 0.0f) {
            job.m_DstDesc.m_bSrcFPS = false;
            job.m_DstDesc.m_fFPS = c.fps;
        }
        job.m_SrcDesc.m_fPosRangeMaxRel = c.to;
        BoxWatcher notices("Ok");
        ASSERT_EQ(Run(job), 0);
        const QString output = CMovieHandling::AddVideoExtension(Work() + "/out", CMovieHandling::CodecName(job));
        const double duration = Probe(source).value("format").toObject().value("duration").toString().toDouble();
        // A range ends on the output's grid: a frame within a place of its
        // end may fall after it.
        const double fps = CMovieHandling::RationalToFloat(c.rate);
        const FrameMap map = frameMapOf(source, from, output, c.to < 1.0f ? c.to * duration - 1.0 / fps : 1e9);
        EXPECT_EQ(map.rate.toStdString(), c.rate.toStdString());
        // Every frame, the last one too.
        EXPECT_TRUE(map.missing.isEmpty()) << "never shown: " << map.missing.join(", ").toStdString();
        // Repeats only fill what the source lacks: its holes and its end.
        EXPECT_LE(map.outputFrames, qRound((from.back().time - from.front().time) * fps * c.to) + 3);
        EXPECT_NEAR(map.beepAfterFlash, sourceBeep, 0.6 / fps);
        EXPECT_TRUE(notices.Texts().isEmpty()) << notices.Texts().join(" | ").toStdString();
        QFile::remove(output);
    }

    CMovieHandling m_movie{nullptr};
};

// Suites of their own, one process each, so that they run side by side: the
// sound against the pictures, the recording rates, the questions before a
// run of repeats.
class UnevenFramesSoundTest : public UnevenFramesTest
{
};
class UnevenFramesRateTest : public UnevenFramesTest
{
};
class UnevenFramesMovedTest : public UnevenFramesTest
{
};
class UnevenFramesQuestionTest : public UnevenFramesTest
{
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
            const double at = firstTimeOf(shown, frame.number);
            if (at < 0.0)
                missing << QString::number(frame.number);
            else if (std::fabs(at - (frame.time - start)) > frameTime)
                late << QString("%1 at %2 s").arg(frame.number).arg(at - (frame.time - start), 0, 'f', 3);
        }
        EXPECT_TRUE(missing.isEmpty()) << "never shown: " << missing.join(", ").toStdString();
        EXPECT_TRUE(late.isEmpty()) << "off their time: " << late.join(", ").toStdString();
        std::map<int, int> order;
        for (size_t i = 0; i < source.size(); ++i)
            order[source[i].number] = int(i);
        QStringList backwards, offPace;
        for (size_t i = 1; i < shown.size(); ++i) {
            if (order[shown[i - 1].number] > order[shown[i].number])
                backwards << QString::number(i);
            if (std::fabs(shown[i].time - shown[i - 1].time - frameTime) > 0.002)
                offPace << QString::number(i);
        }
        EXPECT_TRUE(backwards.isEmpty()) << "output frames going back: " << backwards.join(", ").toStdString();
        EXPECT_TRUE(offPace.isEmpty()) << "output frames off the pace: " << offPace.join(", ").toStdString();
        if (c.onceEach) {
            ASSERT_EQ(shown.size(), expected.size());
            for (size_t i = 0; i < shown.size(); ++i)
                EXPECT_EQ(shown[i].number, expected[i].number) << "output frame " << i;
        }

        // The one-frame flash and its beep.
        const double flash = firstTimeOf(shown, kUnevenFlash);
        ASSERT_GE(flash, 0.0) << "the flash is lost";
        EXPECT_NEAR(AudibleSpan(output, 0).onset - flash, 0.0, 0.05);
        QFile::remove(output);
    }
}

TEST_F(UnevenFramesSoundTest, CopiedSoundStartsWhereTheSourcesSoundStarts)
{
    // An MP4 cut by stream copy at a frame that is no key frame: its edit
    // list hides a second of sound and pictures. And the plain MP4 it came
    // from, whose sound hides the encoder's start-up samples the same way.
    const QString plain = makeUnevenClip(Work(), "plain.mp4", "25", 125, 60, "", "");
    const QString cut = Work() + "/cut.mp4";
    ASSERT_TRUE(RunFFmpeg({"-ss", "1.3", "-i", plain, "-c", "copy", cut}));
    ASSERT_FALSE(HasFailure());

    for (const QString& source : {plain, cut}) {
        SCOPED_TRACE(QFileInfo(source).fileName().toStdString());
        const std::vector<ShownFrame> from = shownFrames(source);
        const double sourceBeep = AudibleSpan(source, 0).onset - firstTimeOf(from, kUnevenFlash);
        BoxWatcher notices("Ok");
        ASSERT_EQ(Run(MakeJob(source, Work() + "/out")), 0);
        const QString output = Work() + "/out.mp4";
        const FrameMap map = frameMapOf(source, from, output);
        EXPECT_TRUE(map.missing.isEmpty()) << map.missing.join(", ").toStdString();
        EXPECT_EQ(map.repeats, 0);
        // Heard where the source has it, to well within a frame.
        EXPECT_NEAR(map.beepAfterFlash, sourceBeep, 0.008);
        // Every frame it shows was read.
        EXPECT_TRUE(notices.Texts().isEmpty()) << notices.Texts().join(" | ").toStdString();
        QFile::remove(output);
    }
}

TEST_F(UnevenFramesRateTest, UnevenSourcesAreWrittenAtTheirRecordingRateWithEveryFrame)
{
    const RecordingRateCase cases[] = {
        // A phone whose picture starts 16 ms after its sound.
        {{"late-picture.mp4", "30000/1001", 90, 45, "not(eq(n,30)+eq(n,61))", "(mod(N,3)-1)*0.004", 0.016}, 0.0f,
         "30000/1001"},
        // The same through a range, which writes a converted copy first.
        {{"late-picture-part.mp4", "30000/1001", 90, 45, "not(eq(n,30)+eq(n,61))", "(mod(N,3)-1)*0.004", 0.016},
         0.0f, "30000/1001", 0.6f},
        // 23.976 with up to 8 ms of jitter, in Matroska.
        {{"jitter.mkv", "24000/1001", 96, 50, "", "(mod(N*7,5)-2)*0.004+0.008"}, 0.0f, "24000/1001"},
        // 29.97 with one frame 17 ms late: ffprobe guesses twice the rate.
        {{"one-late.mp4", "30000/1001", 75, 40, "", "if(eq(N,20),0.017,0)"}, 0.0f, "30000/1001"},
    };
    for (const RecordingRateCase& c : cases)
        CheckRecordingRate(c);
}

// The same check for frames moved off the grid in numbers, and for a rate
// the user chose; a suite of its own so that both halves run side by side.
TEST_F(UnevenFramesMovedTest, UnevenSourcesAreWrittenAtTheirRecordingRateWithEveryFrame)
{
    const RecordingRateCase cases[] = {
        // Every third frame 17 ms late: more frames to move than one time
        // filter takes.
        {{"many-late.mp4", "30000/1001", 200, 99, "", "if(eq(mod(N,3),1),0.017,0)", 0.0, 8.0}, 0.0f, "30000/1001"},
        // Two frames on one time.
        {{"same-time.mp4", "25", 75, 40, "", "if(eq(N,20),-0.04,0)"}, 0.0f, "25/1"},
        // 24 fps with jitter and no duration on its last packet, written at 30.
        {{"to-30.mp4", "24", 72, 30, "", "(mod(N,3)-1)*0.004"}, 30.0f, "30/1"},
    };
    for (const RecordingRateCase& c : cases)
        CheckRecordingRate(c);
}

TEST_F(UnevenFramesSoundTest, PictureEndingLongBeforeItsSoundIsHeldToTheEnd)
{
    // A screen recording: pictures for the first second and from 3 to
    // 3.33 s, sound for 10 s.
    const QString source = makeUnevenClip(
        Work(), {"screen.mp4", "30000/1001", 100, 95, "lt(t,1)+gte(t,3)", "", 0.0, 10.0, true});
    ASSERT_FALSE(HasFailure());
    PassQuestions boxes(true);
    ASSERT_EQ(Run(MakeJob(source, Work() + "/out")), 0);
    const QString output = Work() + "/out.mp4";
    const std::vector<ShownFrame> from = shownFrames(source);
    ASSERT_FALSE(from.empty());
    const FrameMap map = frameMapOf(source, from, output);
    EXPECT_TRUE(map.missing.isEmpty()) << map.missing.join(", ").toStdString();
    EXPECT_EQ(map.rate, "30000/1001");
    EXPECT_NEAR(map.beepAfterFlash, 0.0, 0.034);
    // The last picture stays until the sound ends, and nothing was asked or
    // reported for a file read to its end.
    const std::vector<ShownFrame> shown = shownFrames(output);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().number, from.back().number);
    EXPECT_NEAR(shown.back().time, 10.0, 0.1);
    EXPECT_TRUE(boxes.asked.isEmpty()) << boxes.asked.join(" | ").toStdString();
    EXPECT_TRUE(boxes.notices.isEmpty()) << boxes.notices.join(" | ").toStdString();
}

TEST_F(UnevenFramesQuestionTest, RunawayRepeatsAndLoweredRatesAreAskedAboutFirst)
{
    const struct
    {
        UnevenClip clip;
        bool confirm;
        QStringList named;  // numbers the question names
        QString rate;       // the output's rate when it runs
    } cases[] = {
        // 25 frames, then 50 frames ten hours later.
        {{"jump.mkv", "25", 75, 10, "", "if(gte(N,25),36000,0)", 0.0, 5.0, true}, false,
         {QLocale().toString(75), "10:00:"}, ""},
        // A gap of 1,001 s.
        {{"gap.mkv", "25", 50, 10, "", "if(gte(N,25),1001,0)", 0.0, 5.0, true}, false, {QLocale().toString(50)}, ""},
        // Faster than the output can be: 200 and 1000 fps.
        {{"fast-200.mp4", "200", 200, 100, "", ""}, true, {QLocale().toString(200), QLocale().toString(120)},
         "120/1"},
        {{"fast-1000.mp4", "1000", 2000, 300, "", ""}, true, {QLocale(QLocale::German).toString(2000), QLocale().toString(60)},
         "30/1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip.name.toStdString());
        const QString source = makeUnevenClip(Work(), c.clip);
        ASSERT_TRUE(QFile::exists(source));
        PassQuestions boxes(c.confirm);
        // A pass that was never asked about is stopped after a while.
        int frames = 0;
        CMovieHandling& movie = m_movie;
        const int result = RunWholeJob(m_movie, MakeJob(source, Work() + "/out"),
                                       [&frames, &movie](Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) {
                                           IdentityStep(src, dst);
                                           if (++frames == 5000)
                                               movie.RequestStop();
                                       });
        ASSERT_EQ(boxes.asked.size(), 1);
        for (const QString& number : c.named)
            EXPECT_TRUE(boxes.asked.first().contains(number)) << number.toStdString() << " in "
                                                                  << boxes.asked.first().toStdString();
        const QString output = Work() + "/out.mp4";
        if (c.confirm) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(StreamsOf(Probe(output), "video").value(0).value("avg_frame_rate").toString(), c.rate);
        } else {
            // No means nothing was enlarged and nothing written.
            EXPECT_EQ(result, 3);
            EXPECT_EQ(frames, 0);
            EXPECT_FALSE(QFile::exists(output));
        }
        QFile::remove(output);
    }
}
