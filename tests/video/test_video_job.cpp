// Whole video jobs on tiny clips: frames through a per-frame step, audio,
// subtitles and metadata carried over, the error codes, the stop button,
// and the source and an earlier output kept whatever happens.

#include "tests/video/video_job_support.h"
#include "tests/support/hostile_files.h"

#include "engine/progress/progress_thread.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace videotest;

namespace {

// An MKV with an aac and an mp3 stream, an srt subtitle, a title and a
// language on each stream.
QString makeRichClip(const QString& folder, const QString& seconds = "2")
{
    // The cues end at 2 s whatever `seconds` asks for, so a 3 s clip has a last second without
    // text. PartialJobSubtitlesLieInsideItsRange calculates with these times; moving a cue means
    // changing its numbers too.
    const QString srt = folder + "/subs.srt";
    QFile file(srt);
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and so
    // cannot stand in a function that returns a string. A failure here marks the test but lets it
    // run on.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1\n00:00:00,000 --> 00:00:01,000\nHallo\n\n2\n00:00:01,000 --> 00:00:02,000\nWelt\n\n");
    file.close();
    const QString path = folder + "/rich.mkv";
    // ffmpeg numbers the inputs in the order of the -i options: 0 the picture, 1 and 2 the two
    // tones, 3 the subtitle file; the -map options refer to these numbers. The lavfi sources run
    // without an end, so -t bounds the clip: 2 s at 25 fps give 50 frames, 3 s give 75.
    EXPECT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=64x36:rate=25", "-f", "lavfi", "-i",
                           "sine=frequency=440", "-f", "lavfi", "-i", "sine=frequency=880", "-i", srt, "-t", seconds,
                           "-map", "0:v", "-map", "1:a", "-map", "2:a", "-map", "3:s", "-c:v", "libx264", "-pix_fmt",
                           "yuv420p", "-c:a:0", "aac", "-c:a:1", "libmp3lame", "-c:s", "srt", "-metadata",
                           "title=Ein kleiner Film", "-metadata:s:a:0", "language=deu", "-metadata:s:a:1",
                           "language=eng", "-metadata:s:s:0", "language=fra", path}));
    return path;
}

// Base of the suites below. GoogleTest builds a new fixture object for each test, so refusals and
// notices held by m_movie never come from another test; within one test, several runs share the
// object.
class VideoJobTest : public VideoTest
{
protected:
    // Hands the whole job to the support code and returns its result. The cases below expect 0 for
    // a finished job, also one that lost something and says so in a notice, 2 for a job refused or
    // ended by an error, and 3 when the user declines or stops.
    int Run(const SJobDesc& job, CMovieHandling::FrameStep step) { return RunWholeJob(m_movie, job, std::move(step)); }

    // A 1 s clip with AAC sound at `source`, opened as a job whose video
    // pass has run; the audio and metadata steps are the test's.
    SJobDesc SoundClipAfterItsVideoPass(const QString& source)
    {
        // These checks only record a failure and do not leave the calling test, which is why
        // callers ask HasFailure() before they go on with the returned job.
        EXPECT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=64x36:rate=25", "-f", "lavfi", "-i", "sine", "-t",
                               "1", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", source}));
        // The order matters: the step has to be set before ProcessVideo() uses it, and
        // ProcessVideo() gets the job that OpenJob() returned, not the draft. The job is still
        // open on return, so the caller has to end with CloseJob().
        m_movie.SetFrameStep(IdentityStep);
        const SJobDesc draft = MakeJob(source, Work() + "/out");
        const SJobDesc job = m_movie.OpenJob(draft.m_SrcDesc, draft.m_DstDesc);
        m_movie.SetWorkDir(job);
        EXPECT_EQ(m_movie.ProcessVideo(job), 0);
        return job;
    }

    CMovieHandling m_movie{nullptr};
};

// The cases run as several suites, one process each, so that they run side
// by side: the frames and outputs (VideoJobTest), sources of another shape
// (upright, cut off, named like an option, of another rate), sound,
// subtitles and metadata, the closing notice, converted sources and parts and
// AVI output, picture and sound in step, and refused or stopped jobs.
class VideoJobSourceTest : public VideoJobTest
{
};
class VideoJobAudioTest : public VideoJobTest
{
};
class VideoJobNoticeTest : public VideoJobTest
{
};
class VideoJobConversionTest : public VideoJobTest
{
};
class VideoJobSyncTest : public VideoJobTest
{
};
class VideoJobRefusalTest : public VideoJobTest
{
};

}  // namespace

TEST_F(VideoJobTest, FramesGoThroughTheStepIntoTheDestinationSize)
{
    // 3 s at 25 fps make the 75 frames expected below. The destination is twice the source in both
    // directions, so a step given two buffers of the same size would be noticed.
    const QString source = MakeClip(Work() + "/clip.mkv", {}, "25", "3", "64x36");
    SJobDesc job = MakeJob(source, Work() + "/big");
    job.m_DstDesc.m_iResolution = QSize(128, 72);

    int calls = 0;
    QSize seenSrc, seenDst;
    // The lambda runs once for each frame and keeps the buffer sizes of the last call. NearestStep
    // has to fill the larger destination from the smaller source.
    const int result = Run(job, [&](Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) {
        ++calls;
        seenSrc = src.GetSize();
        seenDst = dst.GetSize();
        NearestStep(src, dst);
    });

    EXPECT_EQ(result, 0);
    EXPECT_EQ(calls, 75);
    EXPECT_EQ(seenSrc, QSize(64, 36));
    EXPECT_EQ(seenDst, QSize(128, 72));
    const QStringList log = JobLog();
    EXPECT_TRUE(log.contains("CMovieHandling::ProcessVideo() -> Frames processed: 75")) << log.join('\n').toStdString();
    // One RGB24 frame of the source has 64 x 36 x 3 = 6912 bytes. The pass ends on a read that
    // brings 0 of them, so the stream stopped exactly between two frames and not inside one.
    EXPECT_TRUE(log.contains("CMovieHandling::ProcessVideo() -> Read aborted -> (0 bytes of 6912 bytes)"));

    const QList<QJsonObject> video = StreamsOf(Probe(Work() + "/big.mp4"), "video");
    ASSERT_EQ(video.size(), 1);
    EXPECT_EQ(video[0].value("width").toInt(), 128);
    EXPECT_EQ(video[0].value("height").toInt(), 72);
    // ffprobe writes nb_frames as a JSON string, hence the comparison with text; toInt() on that
    // value would give 0.
    EXPECT_EQ(video[0].value("nb_frames").toString(), "75");
    EXPECT_EQ(TmpFilesIn(Work()), QStringList());
}

TEST_F(VideoJobTest, ASecondRunOfAnUnchangedSourceProbesNothingAgain)
{
    // What a run learnt of its source answers the next run; a source
    // rewritten since is probed afresh.
    const QString source = MakeClip(Work() + "/clip.mkv", {}, "25", "3", "64x36");
    // Picks out the log lines that report a finished probe. The second run below expects none
    // although the first one had some, so this relies on JobLog() giving the latest run alone.
    const auto probeRuns = [] {
        QStringList runs;
        for (const QString& line : JobLog()) {
            if (line.endsWith(" successfully gained.") || line.endsWith("Stream results gained."))
                runs << line;
        }
        return runs;
    };
    ASSERT_EQ(Run(MakeJob(source, Work() + "/out"), IdentityStep), 0);
    EXPECT_FALSE(probeRuns().isEmpty());
    const QStringList frames = FrameHashes(Work() + "/out.mp4");

    ASSERT_EQ(Run(MakeJob(source, Work() + "/out"), IdentityStep), 0);
    EXPECT_EQ(probeRuns(), QStringList());
    // Skipping the probes must not change the result: the frames made from remembered values have
    // to equal those of the first run, hash by hash.
    EXPECT_EQ(FrameHashes(Work() + "/out.mp4"), frames);

    // Same path, other content: 1 s instead of 3 s and 32x18 instead of 64x36. Results kept from
    // the old clip would show up as 75 frames or a width of 64 instead of 25 and 32.
    MakeClip(source, {}, "25", "1", "32x18");
    ASSERT_EQ(Run(MakeJob(source, Work() + "/out"), IdentityStep), 0);
    EXPECT_FALSE(probeRuns().isEmpty());
    EXPECT_TRUE(JobLog().contains("CMovieHandling::ProcessVideo() -> Frames processed: 25"));
    const QList<QJsonObject> video = StreamsOf(Probe(Work() + "/out.mp4"), "video");
    ASSERT_EQ(video.size(), 1);
    EXPECT_EQ(video[0].value("width").toInt(), 32);
}

TEST_F(VideoJobAudioTest, AudioSubtitlesTitleAndLanguagesAreCarriedOver)
{
    const QString source = makeRichClip(Work());
    const int result = Run(MakeJob(source, Work() + "/out"), IdentityStep);
    EXPECT_EQ(result, 0);

    const QStringList log = JobLog();
    // aac and mp3 go over without a new encoding, each in its own slot, and the order of the
    // source is kept. AudioOutsideTheKeptCodecsBecomesAac covers a codec that is converted.
    EXPECT_TRUE(log.contains("CMovieHandling::ExtractAudio() -> Stream0 -> '.aac' -> Just copy audio stream."));
    EXPECT_TRUE(log.contains("CMovieHandling::ExtractAudio() -> Stream1 -> '.mp3' -> Just copy audio stream."));
    EXPECT_TRUE(log.contains("CMovieHandling::ProcessMetadata() -> Metadata have been included."));

    const QJsonObject probe = Probe(Work() + "/out.mp4");
    EXPECT_EQ(Tag(probe.value("format").toObject(), "title"), "Ein kleiner Film");
    const QList<QJsonObject> audio = StreamsOf(probe, "audio");
    ASSERT_EQ(audio.size(), 2);
    EXPECT_EQ(audio[0].value("codec_name").toString(), "aac");
    EXPECT_EQ(audio[1].value("codec_name").toString(), "mp3");
    EXPECT_EQ(Tag(audio[0], "language"), "deu");
    EXPECT_EQ(Tag(audio[1], "language"), "eng");
    const QList<QJsonObject> subtitles = StreamsOf(probe, "subtitle");
    ASSERT_EQ(subtitles.size(), 1);
    // The source holds srt; MP4 stores text subtitles as mov_text, so the codec changes here while
    // the language tag stays.
    EXPECT_EQ(subtitles[0].value("codec_name").toString(), "mov_text");
    EXPECT_EQ(Tag(subtitles[0], "language"), "fra");
    EXPECT_EQ(TmpFilesIn(Work()), QStringList());
}

TEST_F(VideoJobAudioTest, SoundIsCopiedOutWhileTheFramesAreWorkedOn)
{
    const QString source = makeRichClip(Work());
    // The first frame waits until both audio slot files are being written:
    // a job that copies the sound only after the pass never gets there.
    bool seenDuringPass = false;
    int calls = 0;
    const int result = Run(MakeJob(source, Work() + "/out"), [&](Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) {
        IdentityStep(src, dst);
        // Only the first call waits. While it blocks, the pass cannot end, so files that appear
        // during the wait were written alongside the pass and not after it.
        if (++calls != 1)
            return;
        QElapsedTimer waited;
        waited.start();
        // The 20 s limit turns a job that never starts the sound into a failed check instead of a
        // hanging test.
        while (!seenDuringPass && !waited.hasExpired(20000)) {
            const QFileInfoList files = RunFolderFiles(Work(), "*_Tmp_AudioStream*");
            // Both files have to exist and hold data at the same moment; a file that was merely
            // created has size 0 and does not count.
            seenDuringPass = files.size() == 2 && files[0].size() > 0 && files[1].size() > 0;
            QThread::msleep(20);
        }
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(seenDuringPass);
    EXPECT_EQ(StreamsOf(Probe(Work() + "/out.mp4"), "audio").size(), 2);
    EXPECT_EQ(TmpFilesIn(Work()), QStringList());
}

TEST_F(VideoJobTest, SavedMovieHasThePlainLoopsFramesAndTheSourcesSound)
{
    const QString source = makeRichClip(Work());
    SJobDesc job = MakeJob(source, Work() + "/out");
    job.m_DstDesc.m_iResolution = QSize(128, 72);
    // A step that stalls now and then, so decoder and encoder run ahead and
    // catch up while it works.
    int calls = 0;
    // Call 1 sleeps 300 ms, calls 7, 14 and so on up to 49 sleep 30 ms each. For 50 frames that is
    // 300 + 7 x 30 = 510 ms of stalls, enough to shift decoder and encoder against each other
    // without making the test slow.
    const int result = Run(job, [&](Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) {
        NearestStep(src, dst);
        if (++calls == 1 || calls % 7 == 0)
            QThread::msleep(calls == 1 ? 300 : 30);
    });
    ASSERT_EQ(result, 0);
    const QString output = Work() + "/out.mp4";

    // The reference comes from a second CMovieHandling that takes the same two descriptions
    // through SequentialPass. A frame that the job loses, doubles or swaps makes the two hash
    // lists differ.
    CMovieHandling plain(nullptr);
    const SJobDesc opened = plain.OpenJob(job.m_SrcDesc, job.m_DstDesc);
    ASSERT_TRUE(SequentialPass(plain, opened, NearestStep));
    // The hashes are read from the reference's temporary video stream, so they have to be taken
    // before CloseJob(); the closing check expects no temporary files in the folder.
    const QStringList expected = FrameHashes(plain.GetTmpVideoStreamPath(opened));
    plain.CloseJob(opened);
    EXPECT_EQ(expected.size(), 50);
    // Joined to one text each, so that a failure prints the differing hashes in readable form.
    EXPECT_EQ(FrameHashes(output).join('\n').toStdString(), expected.join('\n').toStdString());
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        // Two streams that cannot be read could both give an empty hash and compare equal; this
        // check rules that out before the comparison.
        EXPECT_FALSE(AudioPacketHash(source, n).isEmpty());
        EXPECT_EQ(AudioPacketHash(output, n), AudioPacketHash(source, n));
    }
    EXPECT_EQ(Tag(Probe(output).value("format").toObject(), "title"), "Ein kleiner Film");
    EXPECT_EQ(TmpFilesIn(Work()), QStringList());
}

TEST_F(VideoJobTest, AnOutputSavedOverAnOlderOneKeepsItsModeANewOneFollowsTheUmask)
{
    const QString source = MakeClip(Work() + "/clip.mkv", {}, "25", "1", "64x36");
    const QString output = Work() + "/out.mp4";
    {
        // With umask 077 a new file asked for with 0666 ends as 0666 & ~077 = 0600, the mode
        // checked below.
        const testsupport::UmaskScope mask(077);
        ASSERT_EQ(Run(MakeJob(source, Work() + "/out"), IdentityStep), 0);
    }
    EXPECT_EQ(testsupport::FileMode(output), 0600u);
    // Under umask 022 a new file would get 0644. Neither 0640 nor 0600 can come from that, so
    // finding them again shows that the mode was taken over from the older output.
    for (const mode_t older : {mode_t(0640), mode_t(0600)}) {
        ASSERT_EQ(::chmod(QFile::encodeName(output).constData(), older), 0);
        const testsupport::UmaskScope mask(022);
        ASSERT_EQ(Run(MakeJob(source, Work() + "/out"), IdentityStep), 0);
        EXPECT_EQ(testsupport::FileMode(output), older);
        EXPECT_EQ(StreamsOf(Probe(output), "video").size(), 1);
    }
    EXPECT_EQ(TmpFilesIn(Work()), QStringList());
}

TEST_F(VideoJobAudioTest, AMetadataRunThatFailsStillKeepsTheSound)
{
    const QString source = Work() + "/sound.mp4";
    const SJobDesc job = SoundClipAfterItsVideoPass(source);
    ASSERT_FALSE(HasFailure());
    // With `true` as second argument the sound is left for the metadata step to put in: the log
    // says so, and no _Tmp_RawMovie file has been made. ProcessMetadata() is then responsible for
    // the sound even when its own run fails.
    const QStringList audioLog = CaptureLog([&] { EXPECT_EQ(m_movie.ProcessAudio(job, true), 0); });
    EXPECT_TRUE(audioLog.contains("CMovieHandling::ProcessAudio() -> Audio goes in with the metadata."));
    EXPECT_TRUE(TmpFilesIn(Work()).filter("_Tmp_RawMovie").isEmpty());

    // The probe results stay; the file itself no longer reads as a movie, so
    // every run that takes the source's metadata fails.
    QFile broken(source);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("no movie");
    broken.close();
    // 0 although the metadata failed: losing them is a notice for the user and not an error of the
    // job.
    const QStringList log = CaptureLog([&] { EXPECT_EQ(m_movie.ProcessMetadata(job), 0); });
    EXPECT_TRUE(log.contains("CMovieHandling::ProcessMetadata() -> Metadata have been skipped."));
    EXPECT_TRUE(log.contains("CMovieHandling::AddJobNotice() -> Die Metadaten und Untertitel der Quelle konnten nicht "
                             "übernommen werden."));
    const QJsonObject probe = Probe(Work() + "/out.mp4");
    EXPECT_EQ(StreamsOf(probe, "video").size(), 1);
    // The source is unreadable by now, so this sound can only come from what ProcessAudio() had
    // copied out before. An output with the picture alone would mean that the failed metadata run
    // took the sound with it.
    EXPECT_EQ(StreamsOf(probe, "audio").size(), 1);
    m_movie.CloseJob(job);
    EXPECT_EQ(TmpFilesIn(Work()), QStringList());
}

TEST_F(VideoJobAudioTest, AudioOutsideTheKeptCodecsBecomesAac)
{
    // Matroska takes PCM sound as it is, which gives a source whose codec is neither of the two
    // that the rich clip has copied unchanged.
    const QString source = Work() + "/pcm.mkv";
    ASSERT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=64x36:rate=25", "-f", "lavfi", "-i", "sine", "-t",
                           "1", "-c:v", "libx264", "-c:a", "pcm_s16le", source}));
    EXPECT_EQ(Run(MakeJob(source, Work() + "/out"), IdentityStep), 0);
    EXPECT_TRUE(JobLog().contains(
        "CMovieHandling::ExtractAudio() -> Stream0 -> '.pcm_s16le' -> Audio stream needs to be converted to -> 'aac'."));
    const QList<QJsonObject> audio = StreamsOf(Probe(Work() + "/out.mp4"), "audio");
    ASSERT_EQ(audio.size(), 1);
    EXPECT_EQ(audio[0].value("codec_name").toString(), "aac");
}

TEST_F(VideoJobAudioTest, AudioAndMetadataAreSkippedWhenSwitchedOff)
{
    const QString source = makeRichClip(Work());
    // The source has two sounds, a subtitle, a title and languages, so each zero and the empty
    // title below are the work of the switches and not of a poor source.
    SJobDesc job = MakeJob(source, Work() + "/plain");
    job.m_DstDesc.m_PersistentSettings.bCopyAudio = false;
    job.m_DstDesc.m_PersistentSettings.bCopyMetadata = false;
    EXPECT_EQ(Run(job, IdentityStep), 0);

    const QStringList log = JobLog();
    EXPECT_TRUE(log.contains("CMovieHandling::ProcessAudio() -> Audio has been skipped."));
    EXPECT_TRUE(log.contains("CMovieHandling::ProcessMetadata() -> Metadata have been skipped."));
    EXPECT_FALSE(log.contains("CMovieHandling::ExtractAudio()"));

    const QJsonObject probe = Probe(Work() + "/plain.mp4");
    EXPECT_EQ(StreamsOf(probe, "video").size(), 1);
    EXPECT_EQ(StreamsOf(probe, "audio").size(), 0);
    EXPECT_EQ(StreamsOf(probe, "subtitle").size(), 0);
    EXPECT_EQ(Tag(probe.value("format").toObject(), "title"), "");
}

TEST_F(VideoJobRefusalTest, StreamLayoutsTheJobCannotTakeShowTheirCodes)
{
    const QString twoVideos = Work() + "/two_videos.mkv";
    ASSERT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=64x36:rate=25", "-t", "1", "-map", "0:v", "-map",
                           "0:v", "-c:v", "libx264", twoVideos}));
    const QString nineAudios = Work() + "/nine_audios.mkv";
    QStringList arguments = {"-f", "lavfi", "-i", "testsrc2=size=64x36:rate=25", "-f", "lavfi", "-i", "sine",
                             "-t", "1", "-map", "0:v"};
    // The same tone is mapped nine times, which gives nine audio streams from one input. The rich
    // clip shows that two streams pass; nine are refused.
    for (int i = 0; i < 9; ++i)
        arguments << "-map" << "1:a";
    ASSERT_TRUE(RunFFmpeg(arguments << "-c:v" << "libx264" << "-c:a" << "aac" << nineAudios));

    const struct
    {
        QString source;
        QString destination;
        QString code;
    } cases[] = {{twoVideos, Work() + "/out", "0101"},
                 {nineAudios, Work() + "/out", "0201"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        int calls = 0;
        BoxWatcher boxes("Ok");
        // The step only counts and writes nothing into the buffers. That is enough, since both
        // layouts have to be turned down before the first frame reaches it.
        EXPECT_EQ(Run(MakeJob(c.source, c.destination), [&](auto&, auto&) { ++calls; }), 2);
        EXPECT_EQ(boxes.Titles(), QStringList{"Unexpected error"});
        EXPECT_EQ(boxes.Texts(), QStringList{"An unexpected error has occurred. Code: " + c.code});
        EXPECT_EQ(calls, 0);
        EXPECT_FALSE(QFile::exists(Work() + "/out.mp4"));
        // A relative path, looked up in the current directory: a job that lost the folder of its
        // destination would leave its file there.
        EXPECT_FALSE(QFile::exists("out.mp4"));
        EXPECT_EQ(TmpFilesIn(Work()), QStringList());
    }
}

TEST_F(VideoJobRefusalTest, DecliningTheLargeFileQuestionStopsAtOnce)
{
    const QString source = MakeClip(Work() + "/clip.mkv", {}, "25", "1", "64x36");
    SJobDesc job = MakeJob(source, Work() + "/huge");
    // This codec is the one that brings up the question about the large file. Cases that want to
    // get past it put a BoxWatcher with \"Ja\" in place.
    job.m_DstDesc.m_PersistentSettings.eCodec = SDstDesc::eCODEC1;
    // The log of an earlier run has to go first. Only then does an empty JobLog() below show that
    // this run ended before it wrote a line.
    QFile::remove(QDir::homePath() + "/Quorvel 1/MovieHandling.log");
    BoxWatcher boxes("Nein");
    int calls = 0;
    EXPECT_EQ(Run(job, [&](auto&, auto&) { ++calls; }), 3);
    EXPECT_EQ(boxes.Texts(), QStringList{"Das gewähle Videoformat wird zu einer großen Videodatei führen. Möchten sie "
                                         "wirklich fortfahren?"});
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(JobLog().isEmpty());
}

TEST_F(VideoJobRefusalTest, StopButtonDuringThePassLeavesNothingBehind)
{
    // 3 s give 75 frames, so stopping at frame 10 leaves plenty that must not be worked on any
    // more.
    const QString source = makeRichClip(Work(), "3");
    const QByteArray sourceHash = FileHash(source);
    // An output of an earlier run stays until a new one is finished.
    QFile earlier(Work() + "/out.mp4");
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier output");
    earlier.close();

    BoxWatcher boxes("Ja");
    StopButtonViews views;
    int calls = 0;
    const int result = Run(MakeJob(source, Work() + "/out"), [&](Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) {
        IdentityStep(src, dst);
        // The user presses stop while frame 10 is on its way.
        if (++calls == 10) {
            // An ASSERT inside the lambda leaves only the lambda and not the test. It does keep
            // PressStop() from being called through a null pointer when no view is there.
            ASSERT_TRUE(HDRProgressThread::Current() && StopButtonViews::current());
            ASSERT_TRUE(StopButtonViews::current()->HasStop());
            StopButtonViews::current()->PressStop();
        }
    });

    EXPECT_EQ(result, 3);
    // The stop is noticed some time after it was pressed, so frames already under way may still
    // reach the step. Any count from 10 to 74 is right; 75 would mean that the pass ran to its
    // end.
    EXPECT_GE(calls, 10);
    EXPECT_LT(calls, 75);
    EXPECT_EQ(boxes.Texts(), QStringList{"Soll die Videobearbeitung wirklich abgebrochen werden?"});
    EXPECT_TRUE(JobLog().contains("CMovieHandling::ProcessJob() -> Aborted."));
    EXPECT_EQ(TmpFilesIn(Work()), QStringList());
    EXPECT_EQ(FileHash(source), sourceHash);
    QFile kept(Work() + "/out.mp4");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "earlier output");
}

TEST_F(VideoJobRefusalTest, DestinationNamedLikeTheSourceNeverTouchesIt)
{
    const QString source = MakeClip(Work() + "/holiday.mp4", {}, "25", "1", "64x36");
    const QByteArray hash = FileHash(source);
    int calls = 0;
    // "holiday.mov" loses its extension; the codec's would make it the source.
    BoxWatcher boxes("Ok");
    EXPECT_EQ(Run(MakeJob(source, Work() + "/holiday.mov"), [&](auto&, auto&) { ++calls; }), 2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(FileHash(source), hash);
    // The list of the whole folder shows more than the hash alone: neither another output nor a
    // temporary file was put next to the source.
    EXPECT_EQ(QDir(Work()).entryList(QDir::Files), QStringList{"holiday.mp4"});
    // The window tells the user; the job itself opens no box.
    EXPECT_EQ(m_movie.LastRefusal(), CMovieHandling::eREFUSAL_DESTINATION_IS_SOURCE);
    EXPECT_TRUE(m_movie.LastRefusalMessage().contains(source)) << m_movie.LastRefusalMessage().toStdString();

    // A second refusal on the same object: LastRefusal() and its message have to describe this run
    // and no longer the one before.
    EXPECT_EQ(Run(MakeJob(Work() + "/gone.mp4", Work() + "/out"), [&](auto&, auto&) { ++calls; }), 2);
    EXPECT_EQ(m_movie.LastRefusal(), CMovieHandling::eREFUSAL_SOURCE_MISSING);
    EXPECT_TRUE(m_movie.LastRefusalMessage().contains(Work() + "/gone.mp4"));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(boxes.Texts(), QStringList());
}

TEST_F(VideoJobSourceTest, PortraitSourceKeepsItsUprightAspect)
{
    const QString landscape = MakeClip(Work() + "/landscape.mp4", {}, "25", "1", "64x36");
    const QString portrait = Work() + "/portrait.mp4";
    // The copy leaves the stored pictures at 64x36 and only adds the tag that says how to show
    // them. The turning is left to whoever decodes the file.
    ASSERT_TRUE(RunFFmpeg({"-i", landscape, "-c", "copy", "-metadata:s:v:0", "rotate=90", portrait}));

    QSize seen;
    EXPECT_EQ(Run(MakeJob(portrait, Work() + "/upright"), [&](Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) {
                  seen = src.GetSize();
                  IdentityStep(src, dst);
              }),
              0);
    // The step gets frames that have already been turned, so width and height are swapped against
    // the stored 64x36.
    EXPECT_EQ(seen, QSize(36, 64));
    const QList<QJsonObject> video = StreamsOf(Probe(Work() + "/upright.mp4"), "video");
    ASSERT_EQ(video.size(), 1);
    EXPECT_EQ(video[0].value("width").toInt(), 36);
    EXPECT_EQ(video[0].value("height").toInt(), 64);
    // 36:64 shortens to 9:16. Together with square pixels this shows that no aspect of the lying
    // picture was carried into the upright one.
    EXPECT_EQ(video[0].value("display_aspect_ratio").toString(), "9:16");
    EXPECT_EQ(video[0].value("sample_aspect_ratio").toString(), "1:1");
}

TEST_F(VideoJobConversionTest, ConvertedSourcesKeepEveryAudioStream)
{
    // A part of a video, and a WMV file: both go through a conversion first.
    const QString rich = makeRichClip(Work(), "3");
    const QString wmv = Work() + "/old.wmv";
    ASSERT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=64x36:rate=25", "-f", "lavfi", "-i", "sine", "-t",
                           "2", "-c:v", "wmv2", "-c:a", "wmav2", wmv}));

    const struct
    {
        QString source;
        float from;
        float to;
        int audio;
        int minFrames;
        int maxFrames;
    } cases[] = {{rich, 0.25f, 0.75f, 2, 36, 40}, {wmv, 0.0f, 1.0f, 1, 49, 51}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        SJobDesc job = MakeJob(c.source, Work() + "/converted");
        job.m_SrcDesc.m_fPosRangeMinRel = c.from;
        job.m_SrcDesc.m_fPosRangeMaxRel = c.to;
        int calls = 0;
        EXPECT_EQ(Run(job, [&](Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) {
                      ++calls;
                      IdentityStep(src, dst);
                  }),
                  0);
        EXPECT_TRUE(JobLog().contains("CMovieHandling::ConvertVideo() -> Ret: 0"));
        EXPECT_GE(calls, c.minFrames);
        EXPECT_LE(calls, c.maxFrames);
        const QJsonObject probe = Probe(Work() + "/converted.mp4");
        const QList<QJsonObject> audio = StreamsOf(probe, "audio");
        ASSERT_EQ(audio.size(), c.audio);
        // The second track of the rich clip is mp3 and would be copied in a plain job. After the
        // conversion it is aac as well, so the part has two aac tracks.
        for (const QJsonObject& stream : audio)
            EXPECT_EQ(stream.value("codec_name").toString(), "aac");
        EXPECT_EQ(TmpFilesIn(Work()), QStringList());
    }
}

TEST_F(VideoJobSyncTest, LateAudioKeepsItsOffsetInEveryOfferedContainer)
{
    for (const QString container : {"mp4", "ts"}) {
        const QString source = Work() + "/late." + container;
        // -itsoffset applies to the input that follows it, here the tone. The picture starts at 0
        // and the sound 0.48 s later.
        ASSERT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=64x36:rate=25", "-itsoffset", "0.48", "-f", "lavfi",
                               "-i", "sine=frequency=440", "-t", "2", "-map", "0:v", "-map", "1:a", "-c:v", "libx264",
                               "-pix_fmt", "yuv420p", "-c:a", "aac", source}));
        // The output is compared with what is measured in the source and not with 0.48, so a shift
        // that making the clip itself caused is not blamed on the job. The ASSERT first makes sure
        // that the clip has the late sound at all.
        const SoundSpan heard = AudibleSpan(source, 0);
        ASSERT_NEAR(heard.onset, 0.48, 0.05) << container.toStdString();
        for (const SDstDesc::ECodec codec : {SDstDesc::eCODEC0, SDstDesc::eCODEC1}) {
            SCOPED_TRACE(container.toStdString() + " as codec " + std::to_string(codec));
            SJobDesc job = MakeJob(source, Work() + "/out");
            job.m_DstDesc.m_PersistentSettings.eCodec = codec;
            // Two watchers for two kinds of box: \"Ja\" accepts the question about the large file,
            // \"Ok\" closes a notice. Without an answer the box would hold up the run.
            BoxWatcher boxes("Ja");
            BoxWatcher notices("Ok");
            EXPECT_EQ(Run(job, IdentityStep), 0);
            EXPECT_EQ(m_movie.JobNotices(), QStringList());
            // The extension follows from the codec, so the name of the output has to be asked for;
            // with eCODEC1 it is out.avi.
            const SoundSpan result = AudibleSpan(CMovieHandling::AddVideoExtension(Work() + "/out", CMovieHandling::CodecName(job)), 0);
            EXPECT_NEAR(result.onset, heard.onset, 0.05);
            EXPECT_NEAR(result.end, heard.end, 0.05);
        }
    }
}

TEST_F(VideoJobSyncTest, VideoStartingAfterItsSoundKeepsFlashAndBeepTogether)
{
    // One white frame and a beep at 1.5 s of the timeline; the sound starts
    // at 0, the picture half a second later.
    const QString source = Work() + "/late_video.mp4";
    // The flash is frame 25, at 25 fps 1.0 s into the picture; the offset of 0.5 s moves it to 1.5
    // s, where the beep starts. The picture lasts 0.5 + 3 = 3.5 s, as long as the sound.
    ASSERT_TRUE(RunFFmpeg({"-itsoffset", "0.5", "-f", "lavfi", "-i",
                           "color=c=black:s=64x36:r=25:d=3,drawbox=c=white:t=fill:enable='eq(n,25)'", "-f", "lavfi",
                           "-i", "aevalsrc='if(between(t,1.5,1.6),0.8*sin(2*PI*1000*t),0)':s=48000:d=3.5", "-map",
                           "0:v", "-map", "1:a", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-vsync", "passthrough",
                           "-c:a", "aac", source}));
    const QJsonObject probe = Probe(source);
    // Checks the clip before the job: if the muxer had moved the picture to 0, the cases below
    // would pass without testing a late start. value(0) on an empty list gives an empty object, so
    // a missing stream fails here instead of crashing.
    ASSERT_GT(StreamsOf(probe, "video").value(0).value("start_time").toString().toDouble(), 0.45);
    const double sourceFlash = FirstFlash(source);
    ASSERT_NEAR(sourceFlash, 1.5, 0.05);
    ASSERT_NEAR(AudibleSpan(source, 0).onset - sourceFlash, 0.0, 0.05);

    // The range counts from the start of the whole 3.5 s timeline, not of the picture. Starting at
    // 0.25 cuts 0.25 x 3.5 = 0.875 s, so the flash moves from 1.5 s to 0.625 s.
    const struct
    {
        SDstDesc::ECodec codec;
        float rangeStart;
        double flash;  // where the flash lies in the output
    } cases[] = {{SDstDesc::eCODEC0, 0.0f, sourceFlash},
                 {SDstDesc::eCODEC1, 0.0f, sourceFlash},
                 {SDstDesc::eCODEC0, 0.25f, sourceFlash - 0.875}};
    for (const auto& c : cases) {
        SCOPED_TRACE("codec " + std::to_string(c.codec) + " from " + std::to_string(c.rangeStart));
        SJobDesc job = MakeJob(source, Work() + "/out");
        job.m_DstDesc.m_PersistentSettings.eCodec = c.codec;
        job.m_SrcDesc.m_fPosRangeMinRel = c.rangeStart;
        BoxWatcher boxes("Ja");
        BoxWatcher notices("Ok");
        ASSERT_EQ(Run(job, IdentityStep), 0);
        const QString output = CMovieHandling::AddVideoExtension(Work() + "/out", CMovieHandling::CodecName(job));
        const double flash = FirstFlash(output);
        EXPECT_NEAR(flash, c.flash, 0.05);
        // Checked apart from the place of the flash: picture and sound could each be within their
        // tolerance and still lie up to twice as far from each other.
        EXPECT_NEAR(AudibleSpan(output, 0).onset - flash, 0.0, 0.05);
    }
}

TEST_F(VideoJobSyncTest, VariableRateSourceKeepsFlashAndBeepTogether)
{
    // A 50 fps clip with a white flash (three frames) and a beep at 1.2 s;
    // the cut one loses the frames of 0.40 to 0.99 s but keeps the times of
    // the rest, as a phone's recording does when its rate drops.
    const auto makeSyncClip = [&](const QString& name, const QStringList& cut) {
        const QString path = Work() + "/" + name;
        // Frames 60 to 62 at 50 fps start at 60 / 50 = 1.2 s, the time of the beep. `cut` goes
        // between the maps and the encoder options, so both clips differ in the dropped frames
        // only.
        EXPECT_TRUE(RunFFmpeg(QStringList{"-f", "lavfi", "-i",
                                          "color=c=black:s=64x36:r=50:d=1.5,"
                                          "drawbox=c=white:t=fill:enable='between(n,60,62)'",
                                          "-f", "lavfi", "-i",
                                          "aevalsrc='if(between(t,1.2,1.3),0.8*sin(2*PI*1000*t),0)':s=48000:d=1.5",
                                          "-map", "0:v", "-map", "1:a"}
                              + cut + QStringList{"-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", path}));
        const double flash = FirstFlash(path);
        EXPECT_NEAR(flash, 1.2, 0.05) << name.toStdString();
        EXPECT_NEAR(AudibleSpan(path, 0).onset - flash, 0.0, 0.05) << name.toStdString();
        return path;
    };
    // The filter drops about 30 of the 75 frames, and passthrough keeps ffmpeg from filling the
    // hole again. A job that simply counted frames at 50 fps would show the flash 30 / 50 = 0.6 s
    // too early, while the beep stays at 1.2 s.
    const QString cut =
        makeSyncClip("cut.mp4", {"-vf", "select='not(between(t,0.40,0.99))'", "-fps_mode", "passthrough"});
    const QString even = makeSyncClip("even.mp4", {});
    // makeSyncClip returns a path even when its checks failed; running jobs on such a clip would
    // only bury the cause.
    ASSERT_FALSE(HasFailure());

    const struct
    {
        QString source;
        SDstDesc::ECodec codec;
        int frames;  // the step's calls and the output's frames, 0 unchecked
    } cases[] = {{cut, SDstDesc::eCODEC0, 0}, {cut, SDstDesc::eCODEC1, 0}, {even, SDstDesc::eCODEC0, 75}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QFileInfo(c.source).fileName().toStdString() + " as codec " + std::to_string(c.codec));
        SJobDesc job = MakeJob(c.source, Work() + "/out");
        job.m_DstDesc.m_PersistentSettings.eCodec = c.codec;
        BoxWatcher boxes("Ja");
        BoxWatcher notices("Ok");
        int calls = 0;
        ASSERT_EQ(Run(job,
                      [&](Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) {
                          ++calls;
                          IdentityStep(src, dst);
                      }),
                  0);
        const QString output = CMovieHandling::AddVideoExtension(Work() + "/out", CMovieHandling::CodecName(job));
        const double flash = FirstFlash(output);
        EXPECT_NEAR(flash, 1.2, 0.05);
        EXPECT_NEAR(AudibleSpan(output, 0).onset - flash, 0.0, 0.05);
        // An evenly timed source keeps exactly its own frames.
        if (c.frames > 0) {
            EXPECT_EQ(calls, c.frames);
            EXPECT_EQ(StreamsOf(Probe(output), "video").value(0).value("nb_frames").toString(),
                      QString::number(c.frames));
        }
    }
}

TEST_F(VideoJobConversionTest, AviOutputKeepsEveryTrackAndSaysWhatItCannotHold)
{
    const QString rich = makeRichClip(Work());
    const QString twoTracks = Work() + "/two_tracks.mkv";
    ASSERT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=64x36:rate=25", "-f", "lavfi", "-i", "sine", "-f",
                           "lavfi", "-i", "sine=frequency=880", "-t", "2", "-map", "0:v", "-map", "1:a", "-map", "2:a",
                           "-c:v", "libx264", "-c:a:0", "aac", "-c:a:1", "libmp3lame", twoTracks}));
    const struct
    {
        QString source;
        QStringList notices;
    } cases[] = {{rich,
                  {"1 von 1 Untertitelspuren konnten im Zielformat nicht übernommen werden.",
                   "Das Zielformat AVI kann die Sprachangaben der Spuren nicht aufnehmen."}},
                 {twoTracks, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        SJobDesc job = MakeJob(c.source, Work() + "/out");
        job.m_DstDesc.m_PersistentSettings.eCodec = SDstDesc::eCODEC1;
        BoxWatcher boxes("Ja");
        BoxWatcher notices("Ok");
        EXPECT_EQ(Run(job, IdentityStep), 0);
        EXPECT_EQ(m_movie.JobNotices(), c.notices);
        if (!c.notices.isEmpty()) {
            // The closing box shows the notices in one text, with an empty line between them.
            EXPECT_TRUE(notices.Texts().contains(c.notices.join("\n\n")));
        }

        const QJsonObject probe = Probe(Work() + "/out.avi");
        ASSERT_EQ(StreamsOf(probe, "audio").size(), 2);
        for (int track = 0; track < 2; ++track) {
            // Each track is measured against the same track of the source, so a lost offset, a
            // shortened sound or a late start in the second track alone is seen.
            EXPECT_NEAR(AudibleSpan(Work() + "/out.avi", track).end, AudibleSpan(c.source, track).end, 0.05);
            EXPECT_NEAR(AudibleSpan(Work() + "/out.avi", track).onset, AudibleSpan(c.source, track).onset, 0.05);
        }
        if (c.source == rich) {
            EXPECT_EQ(Tag(probe.value("format").toObject(), "title"), "Ein kleiner Film");
        }
    }
}

TEST_F(VideoJobConversionTest, PartialJobSubtitlesLieInsideItsRange)
{
    // Cues at 0-1 s "Hallo" and 1-2 s "Welt"; the job takes 0.75 s .. 2.25 s.
    const QString source = makeRichClip(Work(), "3");
    SJobDesc job = MakeJob(source, Work() + "/part");
    // Of the 3 s the job keeps 1.5 s. \"Hallo\" is left with 0 to 0.25 s, \"Welt\" moves forward
    // by 0.75 s.
    job.m_SrcDesc.m_fPosRangeMinRel = 0.25f;
    job.m_SrcDesc.m_fPosRangeMaxRel = 0.75f;
    EXPECT_EQ(Run(job, IdentityStep), 0);
    EXPECT_TRUE(m_movie.JobNotices().isEmpty()) << m_movie.JobNotices().join('\n').toStdString();

    const QString output = Work() + "/part.mp4";
    const QJsonObject probe = Probe(output);
    EXPECT_NEAR(probe.value("format").toObject().value("duration").toString().toDouble(), 1.5, 0.1);
    const QList<QJsonObject> subtitles = StreamsOf(probe, "subtitle");
    ASSERT_EQ(subtitles.size(), 1);
    EXPECT_EQ(Tag(subtitles[0], "language"), "fra");

    QProcess process;
    // The subtitles are written as srt to standard output. -nostdin keeps ffmpeg from reading the
    // terminal, and \"-v error\" keeps its messages down.
    process.start("ffmpeg", {"-v", "error", "-nostdin", "-i", output, "-map", "0:s", "-f", "srt", "-"});
    process.waitForFinished(-1);
    const QString srt = QString::fromUtf8(process.readAllStandardOutput());
    // "Welt" moves to 0.25 .. 1.25 s; nothing lies outside the 1.5 s.
    EXPECT_TRUE(srt.contains(QRegularExpression("00:00:00,2[2-7]\\d --> 00:00:01,2[2-7]\\d\\s+Welt"))) << srt.toStdString();
    const QRegularExpression times("(\\d\\d):(\\d\\d):(\\d\\d),(\\d\\d\\d) --> (\\d\\d):(\\d\\d):(\\d\\d),(\\d\\d\\d)");
    for (auto match = times.globalMatch(srt); match.hasNext();) {
        const QRegularExpressionMatch cue = match.next();
        // Groups 5 to 8 are hours, minutes, seconds and milliseconds of the end; the hours are
        // left out, as the output lasts 1.5 s. \"00:00:01,250\" gives 0 x 60 + 1 + 0.250 = 1.25.
        const double end = cue.captured(7).toInt() + cue.captured(8).toInt() / 1000.0 + cue.captured(6).toInt() * 60;
        EXPECT_LE(end, 1.55) << cue.captured(0).toStdString();
    }
}

TEST_F(VideoJobSourceTest, TruncatedSourceFinishesAndSaysHowMuchWasRead)
{
    const struct
    {
        QString name;
        QStringList extra;
        double kept;  // of the bytes: the first key frame is much of a tiny clip
    } cases[] = {{"cut.mkv", {}, 0.8}, {"cut.mp4", {"-movflags", "+faststart"}, 0.9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString source = MakeClip(Work() + "/" + c.name, c.extra, "25", "3", "64x36");
        QFile file(source);
        ASSERT_TRUE(file.resize(qint64(file.size() * c.kept)));

        BoxWatcher boxes("Ok");
        int calls = 0;
        EXPECT_EQ(Run(MakeJob(source, Work() + "/out"), [&](Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) {
                      ++calls;
                      IdentityStep(src, dst);
                  }),
                  0);
        // The whole clip has 75 frames. Fewer than 70 make sure that the cut really took pictures
        // away and the notice is due.
        EXPECT_LT(calls, 70);
        ASSERT_EQ(m_movie.JobNotices().size(), 1);
        const QString notice = m_movie.JobNotices().first();
        // The seconds read are worked out from the frames the step saw: 60 calls would be 60 / 25
        // = 2.4 and read \"2,40 von 3,00 Sekunden\". The German locale supplies the comma.
        EXPECT_TRUE(notice.startsWith("Die Quelle konnte nur zum Teil gelesen werden: "
                                      + QLocale(QLocale::German).toString(calls / 25.0, 'f', 2) + " von 3,00 Sekunden"))
            << notice.toStdString();
        EXPECT_EQ(boxes.Texts(), QStringList{notice});
        EXPECT_TRUE(QFile::exists(Work() + "/out.mp4"));
    }
}

TEST_F(VideoJobSourceTest, RelativeSourceNamedLikeAnOption)
{
    const QString previous = QDir::currentPath();
    // The name has to start with the dash when it reaches the job, which only a relative path
    // gives; ffmpeg would take a bare \"-x.mp4\" for an option. The clip itself is made under its
    // full path.
    ASSERT_TRUE(QDir::setCurrent(Work()));
    MakeClip(Work() + "/-x.mp4", {}, "25", "1", "64x36");
    int calls = 0;
    const int result = Run(MakeJob("-x.mp4", Work() + "/out"), [&](Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) {
        ++calls;
        IdentityStep(src, dst);
    });
    // The current directory belongs to the whole process. It is set back before the checks, so
    // that neither they nor a later test in this process work from the test's folder.
    QDir::setCurrent(previous);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(calls, 25);
    EXPECT_EQ(StreamsOf(Probe(Work() + "/out.mp4"), "video").size(), 1);
}

TEST_F(VideoJobRefusalTest, SourcesAndDestinationsTheJobCannotUseAreNamedWithTheReason)
{
    const QString plain = MakeClip(Work() + "/plain.mp4", {}, "25", "1", "64x36");
    // Less than half of a Matroska file, and an MP4 cut off before its index.
    // Cut by bytes: in a tiny clip the first key frame is most of them.
    const QString cutMkv = MakeClip(Work() + "/cut.mkv", {}, "25", "3", "64x36");
    // Half of the file is too little for a finished job with a notice:
    // TruncatedSourceFinishesAndSaysHowMuchWasRead keeps 80 percent of a Matroska clip and
    // succeeds, this one is refused.
    QFile(cutMkv).resize(QFile(cutMkv).size() / 2);
    const QString cutMp4 = MakeClip(Work() + "/cut.mp4");
    QFile(cutMp4).resize(QFile(cutMp4).size() * 7 / 10);
    const QString empty = Work() + "/empty.mp4";
    // Opening for writing creates the file; the temporary QFile closes it at the end of the
    // statement and leaves it with 0 bytes.
    QFile(empty).open(QIODevice::WriteOnly);
    const QString text = Work() + "/text.mp4";
    QFile textFile(text);
    ASSERT_TRUE(textFile.open(QIODevice::WriteOnly));
    textFile.write("Dies ist kein Video, nur ein Text mit dem Namen eines Videos.\n");
    textFile.close();
    const QString sound = Work() + "/sound.mp4";
    ASSERT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "sine", "-t", "1", "-c:a", "aac", sound}));
    const QString odd = Work() + "/odd.mp4";
    // yuv444p stores colour for each pixel and so allows odd sizes; with yuv420p the encoder would
    // turn down 33x19 before there was a source to test.
    ASSERT_TRUE(RunFFmpeg(QStringList{"-f", "lavfi", "-i", "testsrc2=size=64x36:rate=25", "-t", "1", "-vf",
                                      "scale=33:19"}
                          + MachineIndependentX264() + QStringList{"-pix_fmt", "yuv444p", odd}));
    // Three frames 1001 s apart: ffprobe's rate is 1/1001, the average none.
    const QString slow = Work() + "/slow.mp4";
    // N*1001 is the time of frame N in seconds; dividing by TB turns it into ticks of the time
    // base. The frames land at 0, 1001 and 2002 s, and passthrough keeps the gaps from being
    // filled with copies.
    ASSERT_TRUE(RunFFmpeg(QStringList{"-f", "lavfi", "-i", "testsrc2=size=64x36:rate=25", "-frames:v", "3", "-vf",
                                      "setpts=N*1001/TB", "-fps_mode", "passthrough"}
                          + MachineIndependentX264() + QStringList{"-pix_fmt", "yuv420p", slow}));

    using R = CMovieHandling::EJobRefusal;
    const struct
    {
        QString source;
        QString destination;
        R refusal;
        QString named;   // the file the text names
        QString reason;  // how the text begins
    } cases[] = {
        {cutMkv, Work() + "/out", CMovieHandling::eREFUSAL_SOURCE_READ_SHORT, cutMkv,
         "Die Quelldatei ist beschädigt oder unvollständig: nur "},
        {cutMp4, Work() + "/out", CMovieHandling::eREFUSAL_SOURCE_UNREADABLE, cutMp4,
         "Die Quelldatei ist kein lesbares Video."},
        {empty, Work() + "/out", CMovieHandling::eREFUSAL_SOURCE_UNREADABLE, empty, "Die Quelldatei ist leer:"},
        {text, Work() + "/out", CMovieHandling::eREFUSAL_SOURCE_UNREADABLE, text,
         "Die Quelldatei ist kein lesbares Video."},
        {sound, Work() + "/out", CMovieHandling::eREFUSAL_SOURCE_NO_VIDEO, sound,
         "Die Quelldatei enthält kein Bild"},
        {odd, Work() + "/out", CMovieHandling::eREFUSAL_FRAME_SIZE, odd,
         "Das gewählte Videoformat nimmt nur gerade Breiten und Höhen auf; das Ergebnis hätte 33 x 19 Pixel"},
        {slow, Work() + "/out", CMovieHandling::eREFUSAL_NO_FRAME_RATE, slow,
         "Die Bildrate der Quelldatei ist unbekannt oder unbrauchbar."},
        {plain, "out", CMovieHandling::eREFUSAL_DESTINATION_NO_FOLDER, "out.mp4", "Das Ziel nennt keinen Ordner."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.toStdString() + " -> " + c.destination.toStdString());
        BoxWatcher boxes("Ok");
        const int result = Run(MakeJob(c.source, c.destination), IdentityStep);
        EXPECT_EQ(result, 2);
        // No "unexpected error" with a code: the window shows this text.
        EXPECT_EQ(boxes.Texts(), QStringList());
        EXPECT_EQ(m_movie.LastRefusal(), c.refusal);
        const QString message = m_movie.LastRefusalMessage();
        EXPECT_TRUE(message.startsWith(c.reason)) << message.toStdString();
        // The path stands alone on the last line of the message. Comparing the end with the line
        // break included also proves that nothing is put before or after it there.
        EXPECT_TRUE(message.endsWith("\n" + c.named)) << message.toStdString();
        // Seconds as a German sentence writes them.
        if (c.refusal == CMovieHandling::eREFUSAL_SOURCE_READ_SHORT)
            EXPECT_TRUE(QRegularExpression("nur \\d+,\\d\\d von \\d+,\\d\\d Sekunden").match(message).hasMatch())
                << message.toStdString();
        // Looks in the test's folder and in the current directory, since the last case has no
        // folder and would write to the latter.
        EXPECT_FALSE(QFile::exists(Work() + "/out.mp4"));
        EXPECT_FALSE(QFile::exists("out.mp4"));
        EXPECT_EQ(TmpFilesIn(Work()), QStringList());
    }
}

namespace {

// Opens the pipe for writing and closes it again whenever someone reads it,
// so that a tool blocked on it gets to its end instead of waiting for ever.
class PipeReleaser
{
public:
    // Starts the watching thread at once. It is assigned in the body, when the path, the stop flag
    // and the counter already exist, since the thread uses them from its first round.
    explicit PipeReleaser(const QString& path) : m_path(QFile::encodeName(path))
    {
        m_thread = std::thread([this] {
            while (!m_stop) {
                struct stat status;
                // stat() follows links, so a link to a pipe is treated like the pipe itself. While
                // the path is a plain file, or missing, nothing is opened.
                const bool pipe = ::stat(m_path.constData(), &status) == 0 && S_ISFIFO(status.st_mode);
                // Opening a pipe for writing with O_NONBLOCK fails as long as nobody has it open
                // for reading. A valid descriptor therefore means that a reader is there, and
                // `released` counts those finds.
                const int fd = pipe ? ::open(m_path.constData(), O_WRONLY | O_NONBLOCK) : -1;
                if (fd >= 0) {
                    ++released;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    ~PipeReleaser()
    {
        // The flag first, then join(): the thread uses members of this object and has to be
        // finished before they are destroyed. The wait is about one round of 20 ms.
        m_stop = true;
        m_thread.join();
    }
    std::atomic<int> released{0};

private:
    QByteArray m_path;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Processes of this machine whose command line names the path.
QStringList pidsNaming(const QString& path)
{
    QStringList found;
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile cmdline("/proc/" + pid + "/cmdline");
        // /proc also has folders that are no processes; their names give 0 as a number. The
        // command line separates its arguments by zero bytes, and one of them must equal the path
        // in full, so \"/a/b.mkv\" does not match \"/a/b.mkv.tmp\". A process that ended meanwhile
        // cannot be opened and is passed over.
        if (pid.toInt() > 0 && cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().split('\0').contains(path.toUtf8()))
            found << pid;
    }
    return found;
}

int processesNaming(const QString& path) { return int(pidsNaming(path).size()); }

// Waits, a few seconds at most, until every tool whose command line names
// the path holds the file open or has ended. A tool still starting when the
// file is replaced would open the replacement itself; the case is about what
// the job's later steps read.
void waitUntilToolsHoldOpen(const QString& path)
{
    // The links under /proc/<pid>/fd show resolved paths. Without resolving this one too, a work
    // folder behind a link would never match.
    const QString file = QFileInfo(path).canonicalFilePath();
    const auto allHoldIt = [&] {
        for (const QString& pid : pidsNaming(path)) {
            const QDir fds("/proc/" + pid + "/fd");
            bool holds = false;
            // The entries are links to what the process has open. QDir::System adds those that
            // lead to no ordinary file, such as pipes and sockets.
            for (const QString& fd : fds.entryList(QDir::Files | QDir::System))
                holds = holds || QFile::symLinkTarget(fds.filePath(fd)) == file;
            // A missing fd folder means that the tool has ended since it was listed, which is as
            // good as holding the file. With no tool naming the path the loop has nothing to check
            // and the answer is true.
            if (!holds && fds.exists())
                return false;
        }
        return true;
    };
    // 250 rounds of 20 ms are 5 s. When they are used up the function returns without an error,
    // and the caller goes on.
    for (int wait = 0; wait < 250 && !allHoldIt(); ++wait)
        QThread::msleep(20);
}

}  // namespace

TEST_F(VideoJobRefusalTest, SourceReplacedDuringTheRunIsRefusedBeforeTheNextPassReadsIt)
{
    const QString other = MakeClip(Work() + "/other.mkv", {}, "25", "2", "64x36");
    // This pipe is the target for the case with the link; it stays in place for the whole test,
    // while the source path gets a new object in each case.
    const QString fifo = Work() + "/fifo";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    using R = CMovieHandling::EJobRefusal;
    const struct
    {
        const char* what;
        std::function<void(const QString&)> replace;
        R refusal;
        const char* reason;
    } cases[] = {
        {"a pipe", [](const QString& path) { ::mkfifo(QFile::encodeName(path).constData(), 0600); },
         CMovieHandling::eREFUSAL_SOURCE_NOT_A_FILE, "Die Quelle ist keine gewöhnliche Datei"},
        {"a link to a pipe", [&](const QString& path) { QFile::link(fifo, path); },
         CMovieHandling::eREFUSAL_SOURCE_NOT_A_FILE, "Die Quelle ist keine gewöhnliche Datei"},
        {"a link to /dev/zero", [](const QString& path) { QFile::link("/dev/zero", path); },
         CMovieHandling::eREFUSAL_SOURCE_NOT_A_FILE, "Die Quelle ist keine gewöhnliche Datei"},
        {"nothing", [](const QString&) {}, CMovieHandling::eREFUSAL_SOURCE_MISSING,
         "Die Quelldatei wurde nicht gefunden:"},
        {"another video", [&](const QString& path) { QFile::copy(other, path); },
         CMovieHandling::eREFUSAL_SOURCE_CHANGED, "Die Quelldatei wurde während der Bearbeitung verändert"},
    };
    // Each case replaces the source: it gets a fresh copy of one clip.
    QDir().mkpath(Work() + "/made");
    // Made once in a folder of its own, out of reach of the cases, which delete and replace only
    // the copy.
    const QString made = makeRichClip(Work() + "/made");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString source = Work() + "/rich.mkv";
        ASSERT_TRUE(QFile::copy(made, source));
        // Has to be running before the job starts. If a tool did open the pipe it would block
        // there, and the test would hang; this way the tool gets to its end, and the counter gives
        // it away below.
        PipeReleaser releaser(source);
        BoxWatcher boxes("Ok");
        int calls = 0;
        const int result = Run(MakeJob(source, Work() + "/out"), [&](Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) {
            IdentityStep(src, dst);
            // Call 5 of 50 lies in the middle of the pass. Removing the name does not take the
            // data from a tool that holds the file open, so the running pass can read on, and it
            // is the next opening by path that meets the replacement.
            if (++calls == 5) {
                waitUntilToolsHoldOpen(source);
                QFile::remove(source);
                c.replace(source);
            }
        });
        // The job ends with 2 although the pass had begun without trouble: the source is looked at
        // again after the start, and the refusal tells what was found in its place.
        EXPECT_EQ(result, 2);
        EXPECT_EQ(m_movie.LastRefusal(), c.refusal);
        EXPECT_TRUE(m_movie.LastRefusalMessage().startsWith(c.reason)) << m_movie.LastRefusalMessage().toStdString();
        EXPECT_TRUE(m_movie.LastRefusalMessage().endsWith("\n" + source));
        // Nobody opened the pipe, and no tool is left waiting on anything.
        EXPECT_EQ(releaser.released, 0);
        EXPECT_FALSE(m_movie.IsWorking());
        EXPECT_EQ(processesNaming(source), 0);
        EXPECT_EQ(boxes.Texts(), QStringList());
        EXPECT_FALSE(QFile::exists(Work() + "/out.mp4"));
        EXPECT_EQ(TmpFilesIn(Work()), QStringList());
        // QFile::copy() does not overwrite, so a replacement left behind would make the copy of
        // the next case fail. For a link this removes the link and not its target.
        QFile::remove(source);
    }
}

TEST_F(VideoJobNoticeTest, SoundThatCannotBeKeptIsNamedInTheClosingNotice)
{
    const QString source = Work() + "/sound.mp4";
    const SJobDesc job = SoundClipAfterItsVideoPass(source);
    ASSERT_FALSE(HasFailure());
    // The file no longer reads as a movie: its sound cannot be copied out.
    QFile broken(source);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("no movie");
    broken.close();
    // Called without the second argument, unlike in AMetadataRunThatFailsStillKeepsTheSound. The
    // lost sound does not fail the step: it returns 0, and the notice is what tells the user.
    EXPECT_EQ(m_movie.ProcessAudio(job), 0);
    EXPECT_EQ(m_movie.JobNotices(),
              QStringList{"Der Ton der Quelle konnte nicht übernommen werden; das Ergebnis hat keinen Ton."});
    m_movie.CloseJob(job);
}

TEST_F(VideoJobNoticeTest, ClosingNoticeSaysWhatTheOutputLostOfTheSource)
{
    // HDR tags, a cover picture and chapters; a plain clip loses nothing.
    const QString chapters = Work() + "/chapters.txt";
    QFile meta(chapters);
    ASSERT_TRUE(meta.open(QIODevice::WriteOnly));
    // The chapters are given in thousandths of a second: 0 to 1 s and 1 to 2 s, which fills the 2
    // s of the clip they go into.
    meta.write(";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=1000\ntitle=Eins\n"
               "[CHAPTER]\nTIMEBASE=1/1000\nSTART=1000\nEND=2000\ntitle=Zwei\n");
    meta.close();
    const QString hdr = Work() + "/hdr.mkv";
    // Ten bits per sample and the three colour tags make the clip count as HDR; the test picture
    // itself is the usual one.
    ASSERT_TRUE(RunFFmpeg(QStringList{"-f", "lavfi", "-i", "testsrc2=size=64x36:rate=25", "-t", "1"}
                          + MachineIndependentX264()
                          + QStringList{"-pix_fmt", "yuv420p10le", "-color_primaries", "bt2020", "-color_trc",
                                        "smpte2084", "-colorspace", "bt2020nc", hdr}));
    const QString cover = Work() + "/cover.png";
    ASSERT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "color=c=red:s=64x64", "-frames:v", "1", cover}));
    const QString covered = Work() + "/covered.mp4";
    // Input 1 is the cover and input 2 the chapter file. The cover becomes a second video stream,
    // marked as attached_pic; two ordinary video streams are refused with code 0101, as
    // StreamLayoutsTheJobCannotTakeShowTheirCodes checks, while this source has to go through.
    ASSERT_TRUE(RunFFmpeg(QStringList{"-f", "lavfi", "-i", "testsrc2=size=64x36:rate=25", "-i", cover, "-i",
                                      chapters, "-t", "2", "-map", "0:v", "-map", "1:v", "-map_chapters", "2"}
                          + MachineIndependentX264()
                          + QStringList{"-pix_fmt", "yuv420p", "-c:v:1", "png", "-disposition:v:1", "attached_pic",
                                        covered}));
    const QString plain = MakeClip(Work() + "/plain.mp4", {}, "25", "1", "64x36");

    const struct
    {
        QString source;
        QStringList notices;
    } cases[] = {
        {hdr,
         {"Die Quelle ist ein HDR-Video (BT.2020, PQ oder HLG). Das Ergebnis ist ein 8-Bit-Video ohne HDR-Angaben; "
          "Farben und Helligkeiten weichen von der Quelle ab."}},
        {covered, {"Das Titelbild der Quelle wurde nicht übernommen.", "Die Kapitel der Quelle wurden nicht übernommen."}},
        {plain, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        BoxWatcher notices("Ok");
        EXPECT_EQ(Run(MakeJob(c.source, Work() + "/out"), IdentityStep), 0);
        EXPECT_EQ(m_movie.JobNotices(), c.notices);
        // Notices come in one box, joined by an empty line. A job without notices opens none, so
        // for the plain clip the list of boxes has to be empty.
        EXPECT_EQ(notices.Texts(), c.notices.isEmpty() ? QStringList() : QStringList{c.notices.join("\n\n")});
    }
}

TEST_F(VideoJobSourceTest, TheEngineClockTakesTheRateTheOutputIsWrittenAt)
{
    // A 50 fps recording that lost the frames of 0.40 to 0.99 s: its average
    // is about 30 fps, but its frames sit on the 50 fps grid.
    const QString gap = Work() + "/gap.mp4";
    // About 45 of the 75 frames are left in 1.5 s, an average of 30 fps. Their distances are still
    // whole steps of 1/50 s.
    ASSERT_TRUE(RunFFmpeg(QStringList{"-f", "lavfi", "-i", "testsrc2=size=64x36:rate=50", "-t", "1.5", "-vf",
                                      "select='not(between(t,0.40,0.99))'", "-fps_mode", "passthrough"}
                          + MachineIndependentX264() + QStringList{"-pix_fmt", "yuv420p", gap}));
    const QString ntsc = MakeClip(Work() + "/ntsc.mp4", {}, "30000/1001", "1", "64x36");
    const struct
    {
        QString source;
        bool srcFps;
        float chosen;
        float written;
    } cases[] = {{gap, true, 0.0f, 50.0f}, {ntsc, true, 0.0f, 30000.0f / 1001.0f}, {gap, false, 12.5f, 12.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.toStdString() + " " + std::to_string(c.chosen));
        SJobDesc job = MakeJob(c.source, Work() + "/out");
        job.m_DstDesc.m_bSrcFPS = c.srcFps;
        job.m_DstDesc.m_fFPS = c.chosen;
        // The job is only opened and no pass is run: the rate has to be settled by then.
        const SJobDesc opened = m_movie.OpenJob(job.m_SrcDesc, job.m_DstDesc);
        // The rate is asked for twice, as a number and as the fraction for the pass, and the two
        // must agree. The tolerance of 0.001 still tells 30000/1001 = 29.970 from 30.
        EXPECT_NEAR(m_movie.WrittenFPS(opened), c.written, 1e-3f);
        EXPECT_NEAR(m_movie.RationalToFloat(m_movie.PassFrameRate(opened)), c.written, 1e-3f);
        m_movie.CloseJob(opened);
    }
}
