/*
 * Runs ffmpeg for two tasks: pulling a single frame of a video into an image, and turning a source
 * that needs it into an H.264/AAC movie cut to the chosen range. Both build an argument list and
 * use the same m_pFFmpeg. Frame extraction looks for its image as soon as Start() returns and may
 * try again at an earlier time. The conversion instead polls the running process, so that it can
 * show progress and notice m_bAbort, and judges the result only after the process has ended.
 */
#include "video/movie_descriptors.h"

#include "engine/helper/helper_events.h"
#include "engine/helper/helper_files.h"
#include "engine/helper/helper_numbers.h"
#include "engine/helper/helper_time_text.h"
#include "engine/progress/progress_categories.h"
#include "engine/progress/progress_functions.h"

#include "video/tool_bin.h"
#include "video/video_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace {

// Shared by ExtractFrame() and RemoveFrameImages(): the cleanup finds the images only while both
// use the same pattern.
const char* const kMovieImage = "%1_Tmp_MovieImage";
// Tolerance for treating a relative range as the whole video and a relative start as its
// beginning.
const float kRangeEpsilon = 1.19e-6f;

QString convertThreadCount()
{
    return CMovieHandling::IntToString(QThread::idealThreadCount());
}

// A regular file with content.
bool convertHasContent(const QString& path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && info.size() > 0;
}

}  // namespace

// --- One frame into an image ----------------------------------------------

QString CMovieHandling::ExtractFrame(const QString& videoPath, const QString& extension, int positionMs,
                                     int maxReductionMs, bool accurateSeek, const QSize& size)
{
    int position = std::max(0, positionMs);
    // Capped at the position, so 300 ms with an allowed reduction of 1000 gives 300. It is
    // negative only when the caller passed a negative value, which is refused below.
    const int maxReduction = std::min(maxReductionMs, position);
    VideoLog(QString("CMovieHandling::ExtractFrame() -> At position: %1 ms - Max TimeReduction: %2 ms")
                 .arg(position)
                 .arg(maxReduction));
    // The extension names a file in our folder, nothing else.
    if (!Helper::FileExists(videoPath) || extension.isEmpty() || extension.contains(QLatin1Char('/'))
        || maxReduction < 0)
        return QString();
    // In milliseconds, to compare with the position. Zero or less means that no usable length was
    // found.
    const int duration = Helper::Round(GetFormatDuration(videoPath) * 1000.0f);
    if (duration <= 0)
        return QString();
    // The object's own folder: a second window of the user extracts its
    // frames under names of its own.
    const QString folder = OwnTempFolder();
    if (folder.isEmpty())
        return QString();
    const QString image = folder + QLatin1Char('/') + Helper::JoinBaseAndSuffix(QString(kMovieImage).arg(m_strProgramId), extension);

    int reduced = 0;
    int tries = 0;
    for (;;) {
        position -= reduced;
        if (position < 0)
            return QString();
        // The name is the same for each try and each call with this extension, so an image left
        // from before would pass for the new one.
        Helper::RemoveFileIfExists(image);

        QStringList arguments;
        arguments << "-threads" << (accurateSeek ? QStringLiteral("1") : convertThreadCount());
        arguments << (accurateSeek ? "-accurate_seek" : "-noaccurate_seek");
        // Ahead of -i, -ss seeks in the input instead of decoding everything before the position.
        // The seek mode above is an input option too and has to stay before -i.
        arguments << "-ss" << Helper::MsecToTimeString(position) << "-i" << ToolPath(videoPath) << "-frames:v" << "1";
        // Unless both sides are positive the frame keeps its own size; a default QSize (-1 x -1)
        // therefore means no scaling.
        if (size.width() > 0 && size.height() > 0) {
            VideoLog(QString("CMovieHandling::ExtractFrame() -> Resize -> w: %1 - h: %2").arg(size.width()).arg(size.height()));
            arguments << "-vf" << QString("scale=%1:%2").arg(size.width()).arg(size.height());
        }
        arguments << "-q:v" << "2" << "-y" << image;

        if (m_pFFmpeg->Start(arguments, true, false)) {
            // A successful start is no proof of an image: ffmpeg can end without an error when no
            // frame is left at the position. Only the file counts.
            if (QFileInfo(image).isFile()) {
                VideoLog(QString("CMovieHandling::ExtractFrame() -> Try %1 -> Image has been extracted.").arg(tries));
                return image;
            }
            VideoLog(QString("CMovieHandling::ExtractFrame() -> Try %1 -> Image couldn't be extracted.").arg(tries));
            if (maxReduction < 1 || reduced > maxReduction) {
                VideoLog("CMovieHandling::ExtractFrame() -> Extraction has been aborted.");
                return QString();
            }
            reduced += 500;
            VideoLog(QString("CMovieHandling::ExtractFrame() -> Time reduced: %1 ms").arg(reduced));
        }
        // Only the last tenth may lack a frame at the asked time.
        if (position > 0.9 * duration) {
            // In a video of 10000 ms, position 9200 gets another try while 8900 ends the search.
            ++tries;
        } else {
            VideoLog(QString("CMovieHandling::ExtractFrame() -> Extraction at position %1 of %2 ms Doesn't work -> "
                             "Stop immediately.")
                         .arg(position)
                         .arg(duration));
            return QString();
        }
        // Bounds the loop at three runs, also when Start() itself keeps failing.
        if (tries >= 3)
            return QString();
    }
}

// Works only between opening and closing a job; otherwise the result is a null string, as for a
// failed extraction.
QString CMovieHandling::ExtractSrcFrame(const SJobDesc& job, const QString& extension, int positionMs,
                                        int maxReductionMs, bool accurateSeek, const QSize& size)
{
    VideoLog("CMovieHandling::ExtractSrcFrame()");
    if (!job.m_SrcDesc.IsValid() || !m_bJobOpen) {
        VideoLog("CMovieHandling::ExtractSrcFrame() -> Either job is invalid or not open.");
        return QString();
    }
    return ExtractFrame(job.m_SrcDesc.m_strPath, extension, positionMs, maxReductionMs, accurateSeek, size);
}

// Removes the images whatever their extension. Paths that ExtractFrame() returned earlier are no
// longer valid afterwards.
void CMovieHandling::RemoveFrameImages()
{
    if (m_pOwnFolder)
        Helper::RemoveFilesInDir(QDir(m_pOwnFolder->MadeAt()), {QString(kMovieImage).arg(m_strProgramId) + ".*"});
}

// --- Source conversion ------------------------------------------------------

void CMovieHandling::AddConvertParams(QStringList& arguments, const SJobDesc& job)
{
    // Five quality levels share three settings: LOW equals NORMAL, and BETTER equals BEST. An
    // unknown level adds nothing, which leaves the codecs to ffmpeg's defaults.
    switch (job.m_DstDesc.m_PersistentSettings.eQuality) {
    case SDstDesc::eLOWEST:
        VideoLog("CMovieHandling::ConvertVideo() -> Preset fast / Profile baseline.");
        arguments << "-vcodec" << "libx264" << "-preset" << "fast" << "-acodec" << "aac" << "-b:a" << "96k";
        break;
    case SDstDesc::eLOW:
    case SDstDesc::eNORMAL:
        VideoLog("CMovieHandling::ConvertVideo() -> Preset medium / Profile main.");
        arguments << "-vcodec" << "libx264" << "-preset" << "medium" << "-acodec" << "aac" << "-b:a" << "128k";
        break;
    case SDstDesc::eBETTER:
    case SDstDesc::eBEST:
        VideoLog("CMovieHandling::ConvertVideo() -> Preset slow / Profile high.");
        arguments << "-vcodec" << "libx264" << "-preset" << "slow" << "-acodec" << "aac" << "-b:a" << "192k";
        break;
    default:
        break;
    }
}

// Returns 0 when a converted movie was written, 1 when the source can be used as it is, 2 on
// failure and 3 after an abort.
int CMovieHandling::ConvertVideo(const SJobDesc& job)
{
    VideoLog("CMovieHandling::ConvertVideo()");
    if (!job.m_SrcDesc.IsValid() || !job.m_DstDesc.IsValid())
        return 2;
    if (!job.m_SrcDesc.NeedsConversion()) {
        VideoLog("CMovieHandling::ConvertVideo() -> Not necessary.");
        return 1;
    }
    VideoLog("CMovieHandling::ConvertVideo() -> Converting...");
    if (m_pProgressThread) {
        ProgressSetTitle(tr("MovieHandling Processing Video File (Converting)"));
        ProgressSetValue(CATEGORY_VIDEOCONVERT, 0.0f);
    }

    const auto finish = [](int result) {
        VideoLog(QString("CMovieHandling::ConvertVideo() -> Ret: %1").arg(result));
        return result;
    };

    const QString input = job.m_SrcDesc.m_strPath;
    if (!Helper::FileExists(input))
        return finish(2);
    const float duration = GetFormatDuration(input);
    const QString rate = NominalFrameRate(input);
    const QString output = GetConvertedMoviePath();
    VideoLog(QString("CMovieHandling::ConvertVideo() -> Frame-Rate: %1  = %2 FPS").arg(rate).arg(RationalToFloat(rate)));
    // Written as a negation so that a NaN duration is refused as well.
    if (!(duration > 0.0f) || rate.isEmpty() || output.isEmpty())
        return finish(2);
    // Serves the progress display only: 25 FPS over 60 s gives 1500 frames. Zero turns the display
    // off instead of dividing by it.
    const int expected = Helper::Round(RationalToFloat(rate) * duration);

    // The part of the video: a start only when it is not the beginning.
    QString start;
    QString length;
    // With 200 s of video, a minimum of 0.25 and a range of 0.5, the start becomes 00:00:50.000
    // and the length 00:01:40.000. Both stay empty for the whole video.
    const float range = job.m_SrcDesc.GetPosRangeRel();
    if (std::fabs(range - 1.0f) > kRangeEpsilon) {
        const float minimum = std::clamp(job.m_SrcDesc.m_fPosRangeMinRel, 0.0f, 1.0f);
        if (std::fabs(minimum) > kRangeEpsilon)
            start = Helper::MsecToTimeString(Helper::Round(minimum * duration * 1000.0f));
        length = Helper::MsecToTimeString(Helper::Round(range * duration * 1000.0f));
    }
    const int mainStream = MainVideoStream(input);

    QStringList arguments = {"-threads", convertThreadCount(), "-loglevel", "repeat", "-i", ToolPath(input)};
    // After -i these options cut the output, not the input: ffmpeg decodes from the beginning and
    // drops what comes before the start. -t takes a length, not an end time.
    if (!length.isEmpty()) {
        if (!start.isEmpty())
            arguments << "-ss" << start;
        arguments << "-t" << length;
    }
    // Unevenly timed frames go onto the rate's grid by their own times, as
    // in the video pass; the fixed output rate would drop some of them.
    if (FramesEvenlyTimed(input))
        arguments << "-r" << rate;
    else
        arguments << "-vf" << FrameTimesFilter(input, rate, true);
    // ffmpeg would keep one audio stream of its choosing; the later steps read
    // the converted movie, so it carries the main video, every audio stream
    // and the subtitles that an MP4 file can hold, all cut to the range.
    const QList<int> subtitles = TextSubtitleStreams(input);
    // One explicit -map switches off ffmpeg's own choice of streams, so each wanted stream must be
    // named. The question mark lets a source without sound pass. Without a known main stream
    // nothing is mapped and ffmpeg chooses.
    if (mainStream >= 0) {
        arguments << "-map" << QString("0:v:%1").arg(mainStream) << "-map" << "0:a?";
        for (int i : subtitles)
            arguments << "-map" << QString("0:s:%1").arg(i);
    }
    AddConvertParams(arguments, job);
    // Same condition as the subtitle mapping above. mov_text is the text subtitle format of MP4,
    // so the streams are converted rather than copied.
    if (mainStream >= 0 && !subtitles.isEmpty())
        arguments << "-c:s" << "mov_text";
    arguments << "-y" << output;

    // Other flags than in ExtractFrame(): here the call has to return while ffmpeg is still
    // working, or the loop below could neither show progress nor react to an abort.
    if (!m_pFFmpeg->Start(arguments, false, true))
        return finish(2);
    while (!m_bAbort && m_pFFmpeg->Process()->state() != QProcess::NotRunning) {
        // A negative frame number counts as no progress.
        if (expected > 0 && m_pProgressThread)
            ProgressSetValue(CATEGORY_VIDEOCONVERT, float(std::max(0, m_pFFmpeg->FrameNumber())) / float(expected));
        Helper::SleepAndProcessEvents(100, true);
    }
    if (m_pProgressThread)
        ProgressSetValue(CATEGORY_VIDEOCONVERT, 1.0f);

    // Checked before the exit state, so that a stopped run is reported as aborted and not as a
    // failure.
    if (m_bAbort) {
        VideoLog("CMovieHandling::ConvertVideo() -> Aborted.");
        return finish(3);
    }
    // A run that failed or wrote nothing must not hand the later steps the
    // whole source instead of the asked part.
    if (!m_pFFmpeg->FinishedOk() || !convertHasContent(output)) {
        VideoLog("CMovieHandling::ConvertVideo() -> No converted movie has been written.");
        FoundNoRoom(m_pFFmpeg->ReportedNoSpace(), job);
        // What a failed run left behind must not be found as the converted movie later.
        if (QFileInfo(output).isFile())
            QFile::remove(output);
        return finish(2);
    }
    return finish(0);
}
