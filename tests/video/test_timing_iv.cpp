// How the video job reads a source's timing and tells the user about it:
// Matroska stream lengths (escaped in the probe), screen recordings with
// gaps and long sound, clips joined from two rates, frames that share a
// time, losses and long runs of repeats, and the numbers its questions and
// notices name. Frames are numbered (twelve bars, bright for a set bit), so
// every output frame names the source frame it shows.

#include "tests/video/numbered_frames.h"
#include "tests/video/pass_questions.h"
#include "tests/video/video_job_support.h"

#include "video/probe_ini.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <set>

using namespace videotest;

namespace {

const int kTimingWidth = 48;
const int kTimingHeight = 16;
const int kTimingBars = 12;

// `count` numbered frames at `rate`, then `filters` (a select, new times).
QString timingNumberedSource(const QString& rate, int count, const QString& filters = QString())
{
    QString source = QString("color=c=black:s=%1x%2:r=%3,trim=end_frame=%4,format=gray,"
                             "geq=lum='if(mod(floor(N/pow(2,floor(X/4))),2),235,16)',format=yuv420p")
                         .arg(kTimingWidth)
                         .arg(kTimingHeight)
                         .arg(rate)
                         .arg(count);
    if (!filters.isEmpty())
        source += "," + filters;
    return source;
}

// A clip of the numbered frames with their own times, and sound of
// `soundSeconds` (none for 0), in the container of the path's extension.
QString timingClip(const QString& path, const QString& frames, double soundSeconds = 0.0)
{
    QStringList arguments = {"-f", "lavfi", "-i", frames};
    if (soundSeconds > 0.0)
        arguments << "-f" << "lavfi" << "-i" << QString("sine=r=8000:d=%1").arg(soundSeconds);
    arguments << "-fps_mode" << "passthrough" << "-enc_time_base" << "-1";
    arguments << MachineIndependentX264() << "-pix_fmt" << "yuv420p";
    if (soundSeconds > 0.0)
        arguments << "-c:a" << "aac" << "-b:a" << "16k";
    EXPECT_TRUE(RunFFmpeg(arguments << path));
    return path;
}

// Every decoded frame of a timing clip, with its time and number.
std::vector<NumberedFrame> timingFramesOf(const QString& path)
{
    return NumberedFramesOf(path, kTimingWidth, kTimingHeight, 4, kTimingBars);
}

// The numbers of the source's frames that the output never shows.
QStringList timingMissing(const QString& source, const QString& output)
{
    std::set<int> shown;
    for (const NumberedFrame& frame : timingFramesOf(output))
        shown.insert(frame.number);
    QStringList missing;
    for (const NumberedFrame& frame : timingFramesOf(source)) {
        if (!shown.count(frame.number))
            missing << QString::number(frame.number);
    }
    return missing;
}

QString timingRate(const QString& path)
{
    return StreamsOf(Probe(path), "video").value(0).value("avg_frame_rate").toString();
}

class VideoTimingTest : public VideoTest
{
protected:
    // The whole job with the frames unchanged; counts the frames stepped.
    int Run(const QString& source)
    {
        m_stepped = 0;
        return RunWholeJob(m_movie, MakeJob(source, Work() + "/out"),
                           [this](Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) {
                               ++m_stepped;
                               IdentityStep(src, dst);
                           });
    }
    QString Output() const { return Work() + "/out.mp4"; }

    CMovieHandling m_movie{nullptr};
    int m_stepped = 0;
};

}  // namespace

TEST(ProbeIniEscapes, TheIniWritersEscapesAreUndoneAndTheDefaultWriterIsReadAsItIs)
{
    const CProbeIni ini = CProbeIni::FromText("# ffprobe output\n"
                                              "\n"
                                              "[streams.stream.0.tags]\n"
                                              "DURATION=00\\:01\\:40.000000000\n"
                                              "title=a\\=b\\;c\\#d\\\\e\\tf\n"
                                              "key\\=with\\:sign=1\n");
    EXPECT_EQ(ini.Value("streams.stream.0.tags", "DURATION"), "00:01:40.000000000");
    EXPECT_EQ(ini.Value("streams.stream.0.tags", "title"), "a=b;c#d\\e\tf");
    EXPECT_EQ(ini.Value("streams.stream.0.tags", "key=with:sign"), "1");
    // The default writer escapes nothing: a backslash is the file's own.
    const CProbeIni plain = CProbeIni::FromText("[STREAM]\nTAG:x=1\n[SIDE_DATA]\nname=a\\:b\n[/SIDE_DATA]\n");
    EXPECT_EQ(plain.Value("SIDE_DATA", "name"), "a\\:b");
}

TEST_F(VideoTimingTest, CutMatroskaFilesOverAMinuteAreNoticedOrRefusedByTheirStreamsLength)
{
    // 130 s (its tag reads "00:02:10"), cut to 40 % (too little) and by
    // 1.2 s: less than the hundredth of its length that once went unnoted,
    // more than the second a viewer would miss.
    const QString whole = Work() + "/whole.mkv";
    ASSERT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=32x18:rate=5", "-f", "lavfi", "-i",
                           "sine=r=8000:d=130", "-t", "130", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac",
                           "-b:a", "8k", whole}));
    {
        CMovieHandling movie(nullptr);
        EXPECT_NEAR(movie.GetVideoDuration(whole), 130.0, 0.2);
    }
    // Where the packet 1.2 s before the picture's end begins.
    QProcess packets;
    packets.start("ffprobe", {"-v", "quiet", "-select_streams", "v", "-show_entries", "packet=pts_time,pos", "-of",
                              "csv=p=0", whole});
    packets.waitForFinished(-1);
    qint64 lastSecond = -1;
    for (const QString& line : QString::fromLatin1(packets.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        if (lastSecond < 0 && line.section(',', 0, 0).toDouble() >= 128.8)
            lastSecond = line.section(',', 1, 1).toLongLong();
    }
    ASSERT_GT(lastSecond, 0);
    const qint64 size = QFileInfo(whole).size();

    const struct
    {
        QString name;
        qint64 bytes;
        bool refused;
    } cases[] = {{"forty.mkv", size * 40 / 100, true}, {"last-second.mkv", lastSecond, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString source = Work() + "/" + c.name;
        ASSERT_TRUE(QFile::copy(whole, source));
        QFile file(source);
        ASSERT_TRUE(file.resize(c.bytes));
        PassQuestions boxes(true, true);
        const int result = Run(source);
        if (c.refused) {
            EXPECT_EQ(result, 2);
            EXPECT_EQ(m_movie.LastRefusal(), CMovieHandling::eREFUSAL_SOURCE_READ_SHORT);
            EXPECT_TRUE(m_movie.LastRefusalMessage().contains(" von 130")) << m_movie.LastRefusalMessage().toStdString();
        } else {
            EXPECT_EQ(result, 0);
            ASSERT_EQ(boxes.notices.size(), 1) << boxes.notices.join(" | ").toStdString();
            const QString expected = QString("Die Quelle konnte nur zum Teil gelesen werden: %1 von 130,")
                                         .arg(QLocale(QLocale::German).toString(m_stepped / 5.0, 'f', 2));
            EXPECT_TRUE(boxes.notices.first().startsWith(expected)) << boxes.notices.first().toStdString();
        }
        QFile::remove(Output());
    }
}

TEST_F(VideoTimingTest, MatroskaScreenRecordingKeepsItsRateAndHoldsItsLastPictureToTheSoundsEnd)
{
    // Pictures from 0 to 1 s and from 3 to 3.4 s at 29.97, sound for 5 s;
    // once as written, once without the tags that give each stream its
    // length (as other recorders write Matroska).
    const QString tagged = timingClip(Work() + "/screen.mkv",
                                      timingNumberedSource("30000/1001", 102, "select='lt(t,1)+gte(t,3)'"), 5.0);
    const QString untagged = Work() + "/untagged.mkv";
    {
        QFile in(tagged);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray bytes = in.readAll();
        ASSERT_TRUE(bytes.contains("DURATION"));
        bytes.replace("DURATION", "XURATION");
        QFile out(untagged);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    for (const QString& source : {tagged, untagged}) {
        SCOPED_TRACE(QFileInfo(source).fileName().toStdString());
        PassQuestions boxes(true, true);
        ASSERT_EQ(Run(source), 0) << m_movie.LastRefusalMessage().toStdString();
        EXPECT_EQ(timingRate(Output()), "30000/1001");
        EXPECT_TRUE(timingMissing(source, Output()).isEmpty()) << timingMissing(source, Output()).join(' ').toStdString();
        const std::vector<NumberedFrame> shown = timingFramesOf(Output());
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().number, timingFramesOf(source).back().number);
        EXPECT_NEAR(shown.back().time, 5.1, 0.1);
        EXPECT_TRUE(boxes.asked.isEmpty()) << boxes.asked.join(" | ").toStdString();
        EXPECT_TRUE(boxes.notices.isEmpty()) << boxes.notices.join(" | ").toStdString();
        QFile::remove(Output());
    }
}

TEST_F(VideoTimingTest, AClipJoinedFromTwoRatesIsWrittenAtTheFasterOneWithEveryFrame)
{
    // 2 s at 24 fps, then 2 s at 30 fps.
    const QString source = timingClip(
        Work() + "/joined.mp4",
        timingNumberedSource("30", 108, "settb=1/90000,setpts='if(lt(N,48),N/24,2+(N-48)/30)/TB'"));
    PassQuestions boxes(true, true);
    ASSERT_EQ(Run(source), 0);
    EXPECT_EQ(timingRate(Output()), "30/1");
    EXPECT_TRUE(timingMissing(source, Output()).isEmpty()) << timingMissing(source, Output()).join(' ').toStdString();
    EXPECT_TRUE(boxes.notices.isEmpty()) << boxes.notices.join(" | ").toStdString();
}

TEST_F(VideoTimingTest, FramesWithoutAPlaceOfTheirOwnAreNamed)
{
    // Every second frame on its predecessor's time.
    const QString source = timingClip(Work() + "/pairs.mp4",
                                      timingNumberedSource("25", 60, "settb=1/90000,setpts='floor(N/2)*2/25/TB'"));
    PassQuestions boxes(true, true);
    ASSERT_EQ(Run(source), 0);
    const QStringList missing = timingMissing(source, Output());
    EXPECT_FALSE(missing.isEmpty());
    ASSERT_EQ(boxes.notices.size(), 1) << boxes.notices.join(" | ").toStdString();
    EXPECT_EQ(boxes.notices.first().toStdString(),
              QString("%1 von 60 Bildern der Quelle fehlen im Ergebnis: Ihre Zeitangaben liegen so dicht an denen "
                      "anderer Bilder, dass sie keinen eigenen Platz bekamen.")
                  .arg(missing.size())
                  .toStdString())
        << "missing: " << missing.join(' ').toStdString();
}

TEST_F(VideoTimingTest, RepeatsAddingMinutesAreAskedAboutWhateverTheirRatio)
{
    // 110 s at 5 fps with a gap of 320 s in the middle: 3.9 times its
    // frames, more than five minutes of repeats.
    const QString source = Work() + "/gap.mkv";
    ASSERT_TRUE(RunFFmpeg({"-f", "lavfi", "-i",
                           "testsrc2=size=32x18:rate=5,trim=end_frame=550,setpts='(N/5+if(gte(N,275),320,0))/TB'",
                           "-fps_mode", "passthrough", "-c:v", "libx264", "-pix_fmt", "yuv420p", source}));
    PassQuestions boxes(false, true);
    EXPECT_EQ(Run(source), 3);
    EXPECT_EQ(m_stepped, 0);
    ASSERT_EQ(boxes.asked.size(), 1);
    const QLocale german(QLocale::German);
    // 430 s at 5 fps, as the grid places the frames.
    EXPECT_TRUE(boxes.asked.first().contains("0:07:10 (Stunden:Minuten:Sekunden) lang und bestünde aus "
                                                 + german.toString(2150) + " Bildern"))
        << boxes.asked.first().toStdString();
    EXPECT_FALSE(QFile::exists(Output()));
}

TEST_F(VideoTimingTest, TheLoweredRateQuestionNamesWhatTheRunWritesInTheSentencesLanguage)
{
    // 1,100 frames at 1000 fps: up to 0.8 ms off their places (measured and
    // placed one by one), and even (resampled by the output's rate); both
    // written at the pass's limit.
    const struct
    {
        QString source;
        QString limit;
    } cases[] = {
        {timingClip(Work() + "/uneven.mp4",
                    timingNumberedSource("1000", 1100, "settb=1/90000,setpts='PTS+(mod(N,3)-1)*0.0008/TB'")),
         "120"},
        {MakeClip(Work() + "/even.mkv", {}, "1000", "1.1", "32x18"), "30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        PassQuestions boxes(true, true);
        ASSERT_EQ(Run(c.source), 0);
        ASSERT_EQ(boxes.asked.size(), 1);
        // The sentence is German (no translation installed): so are its
        // numbers.
        const QLocale german(QLocale::German);
        const QString question = boxes.asked.first();
        EXPECT_TRUE(question.contains(QString("Die Quelle hat %1 Bilder pro Sekunde. Gespeichert wird höchstens mit %2 "
                                              "Bildern pro Sekunde: Von %3 Bildern der Quelle werden nur %4 übernommen.")
                                          .arg(german.toString(1000), c.limit, german.toString(1100),
                                               german.toString(m_stepped))))
            << question.toStdString() << " (" << m_stepped << " written)";
        QFile::remove(Output());
    }
}

namespace {

// Matroska files whose streams' lengths the probe cannot take at their word.
class MatroskaLengthsTest : public VideoTimingTest
{
};

// `source` copied as ffmpeg writes Matroska into a pipe: no stream keeps a
// length of its own; the header keeps the whole file's.
QString timingWithoutStreamLengths(const QString& source, const QString& path)
{
    QProcess process;
    process.setStandardOutputFile(path);
    process.start("ffmpeg", {"-v", "error", "-nostdin", "-i", source, "-map", "0", "-c", "copy", "-f", "matroska",
                             "pipe:1"});
    process.waitForFinished(-1);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return path;
}

}  // namespace

TEST_F(MatroskaLengthsTest, ACutFileWithoutStreamLengthsIsToldAndHeldOnlyToWhereItsSoundEnds)
{
    // 100 s at 5 fps with sound, 4 s of pictures missing (unevenly timed).
    const QString tagged = timingClip(Work() + "/tagged.mkv",
                                      timingNumberedSource("5", 500, "select='not(between(t,40,44))'"), 100.0);
    const QString whole = timingWithoutStreamLengths(tagged, Work() + "/whole.mkv");
    ASSERT_FALSE(Probe(whole).value("format").toObject().value("duration").toString().isEmpty());
    ASSERT_EQ(Tag(StreamsOf(Probe(whole), "video").value(0), "DURATION"), QString());
    const qint64 size = QFileInfo(whole).size();
    const struct
    {
        QString name;
        int percent;
        bool refused;
    } cases[] = {{"thirty.mkv", 30, true}, {"eighty-five.mkv", 85, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString source = Work() + "/" + c.name;
        ASSERT_TRUE(QFile::copy(whole, source));
        QFile file(source);
        ASSERT_TRUE(file.resize(size * c.percent / 100));
        PassQuestions boxes(true, true);
        const int result = Run(source);
        if (c.refused) {
            EXPECT_EQ(result, 2);
            EXPECT_EQ(m_movie.LastRefusal(), CMovieHandling::eREFUSAL_SOURCE_READ_SHORT);
            EXPECT_TRUE(m_movie.LastRefusalMessage().contains(" von 100,")) << m_movie.LastRefusalMessage().toStdString();
        } else {
            ASSERT_EQ(result, 0) << m_movie.LastRefusalMessage().toStdString();
            ASSERT_EQ(boxes.notices.size(), 1) << boxes.notices.join(" | ").toStdString();
            EXPECT_TRUE(boxes.notices.first().startsWith("Die Quelle konnte nur zum Teil gelesen werden: "));
            EXPECT_TRUE(boxes.notices.first().contains(" von 100,")) << boxes.notices.first().toStdString();
            // Every frame the file still holds, and as long as the sound it
            // still holds, not as its header claims.
            EXPECT_TRUE(timingMissing(source, Output()).isEmpty())
                << timingMissing(source, Output()).join(' ').toStdString();
            const double soundEnd = AudibleSpan(source, 0).end;
            ASSERT_GT(soundEnd, 80.0);
            EXPECT_NEAR(Probe(Output()).value("format").toObject().value("duration").toString().toDouble(), soundEnd,
                        1.0);
        }
        QFile::remove(Output());
    }
}

TEST_F(MatroskaLengthsTest, APictureFarShorterThanItsSoundIsSavedInMatroskaAsInMp4)
{
    // 2 s of picture, a minute of sound. x264's four frame threads hold back
    // the times of the first frames, so that the probe lists the Matroska
    // picture with the file's start and length beside its own length tag.
    for (const QString& name : {"short.mkv", "short.mp4"}) {
        SCOPED_TRACE(name.toStdString());
        const QString source = Work() + "/" + name;
        ASSERT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "color=c=gray:s=32x18:r=25,trim=end_frame=50,format=yuv420p",
                               "-f", "lavfi", "-i", "sine=d=60", "-c:v", "libx264", "-x264-params",
                               "cpu-independent=1:threads=4", "-c:a", "aac", "-b:a", "16k", source}));
        if (name.endsWith(".mkv"))
            ASSERT_NEAR(StreamsOf(Probe(source), "video").value(0).value("duration").toString().toDouble(), 60.0, 0.1);
        PassQuestions boxes(true, true);
        ASSERT_EQ(Run(source), 0) << m_movie.LastRefusalMessage().toStdString();
        EXPECT_EQ(FrameHashes(Output()).size(), 50);
        EXPECT_NEAR(AudibleSpan(Output(), 0).end, 60.0, 0.5);
        EXPECT_TRUE(boxes.asked.isEmpty()) << boxes.asked.join(" | ").toStdString();
        EXPECT_TRUE(boxes.notices.isEmpty()) << boxes.notices.join(" | ").toStdString();
        QFile::remove(Output());
    }
}

TEST_F(MatroskaLengthsTest, AWholeFileWhoseSubtitlesOutlastPictureAndSoundIsSaved)
{
    // Two seconds of picture and sound; subtitles at 1 to 2 s and 58 to 60 s,
    // whose end the header's length is.
    const QString cues = Work() + "/cues.srt";
    {
        QFile file(cues);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("1\n00:00:01,000 --> 00:00:02,000\nHello\n\n2\n00:00:58,000 --> 00:01:00,000\nBye\n\n");
    }
    const QString tagged = Work() + "/tagged.mkv";
    ASSERT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "testsrc2=s=160x90:r=25:d=2,format=yuv420p", "-f", "lavfi", "-i",
                           "sine=d=2", "-i", cues, "-map", "0", "-map", "1", "-map", "2", "-c:v", "libx264", "-c:a",
                           "aac", "-c:s", "srt", tagged}));
    const QString source = timingWithoutStreamLengths(tagged, Work() + "/untagged.mkv");
    const QJsonObject probe = Probe(source);
    ASSERT_NEAR(probe.value("format").toObject().value("duration").toString().toDouble(), 60.0, 0.1);
    ASSERT_EQ(Tag(StreamsOf(probe, "video").value(0), "DURATION"), QString());
    ASSERT_EQ(Tag(StreamsOf(probe, "audio").value(0), "DURATION"), QString());

    PassQuestions boxes(true, true);
    ASSERT_EQ(Run(source), 0) << m_movie.LastRefusalMessage().toStdString();
    EXPECT_EQ(m_stepped, 50);
    EXPECT_EQ(FrameHashes(Output()).size(), 50);
    EXPECT_EQ(StreamsOf(Probe(Output()), "subtitle").size(), 1);
    EXPECT_TRUE(boxes.asked.isEmpty()) << boxes.asked.join(" | ").toStdString();
    EXPECT_TRUE(boxes.notices.isEmpty()) << boxes.notices.join(" | ").toStdString();
}

TEST_F(MatroskaLengthsTest, ALongSourceCutShortIsNeverSaidToBeReadWhole)
{
    // Ten minutes, cut 2 s before their end: 99.7 % read.
    const QString source = Work() + "/long.mkv";
    ASSERT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=32x18:rate=5", "-t", "600", "-c:v", "libx264",
                           "-pix_fmt", "yuv420p", source}));
    QProcess packets;
    packets.start("ffprobe", {"-v", "quiet", "-select_streams", "v", "-show_entries", "packet=pts_time,pos", "-of",
                              "csv=p=0", source});
    packets.waitForFinished(-1);
    qint64 cut = -1;
    for (const QString& line : QString::fromLatin1(packets.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        if (cut < 0 && line.section(',', 0, 0).toDouble() >= 598.0)
            cut = line.section(',', 1, 1).toLongLong();
    }
    ASSERT_GT(cut, 0);
    QFile file(source);
    ASSERT_TRUE(file.resize(cut));
    PassQuestions boxes(true, true);
    ASSERT_EQ(Run(source), 0) << m_movie.LastRefusalMessage().toStdString();
    ASSERT_EQ(boxes.notices.size(), 1) << boxes.notices.join(" | ").toStdString();
    EXPECT_TRUE(boxes.notices.first().contains(" von 600,00 Sekunden (99 %)")) << boxes.notices.first().toStdString();
}
