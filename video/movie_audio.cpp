#include "video/movie_descriptors.h"

#include "engine/helper/helper_files.h"
#include "engine/progress/progress_categories.h"
#include "engine/progress/progress_functions.h"
#include "video/descriptor_room.h"
#include "video/tool_bin.h"
#include "video/video_log.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cmath>

namespace {

// Audio slots that the mux takes; the job refuses sources with more streams.
const int kAudioSlots = 8;

// What the video pass beside the copies still opens: its two tools, one
// starting while the other runs, the frame threads and the source's check.
const int kVideoPassDescriptors = kToolStartDescriptors + kToolRunDescriptors + 4;

QString audioThreadCount()
{
    return CMovieHandling::IntToString(QThread::idealThreadCount());
}

bool audioHasContent(const QString& path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && info.size() > 0;
}

}  // namespace

int CMovieHandling::ProcessAudio(const SJobDesc& job, bool muxLater)
{
    VideoLog("CMovieHandling::ProcessAudio()");
    m_bMuxPending = false;
    int result = 2;
    if (!job.m_SrcDesc.IsValid() || !job.m_DstDesc.IsValid())
        return 2;
    const QString videoStream = GetTmpVideoStreamPath(job);
    const QString rawMovie = GetTmpRawMoviePath(job);
    if (videoStream.isEmpty() || rawMovie.isEmpty() || !Helper::FileExists(videoStream))
        return 2;

    const QString audioSource = GetSrcPath(job.m_SrcDesc, true);
    if (job.m_DstDesc.m_PersistentSettings.bCopyAudio && CountStreams(audioSource, 2) > 0) {
        if (m_pProgressThread) {
            ProgressSetTitle(tr("MovieHandling Processing Video File (Audio)"));
            ProgressSetValue(CATEGORY_VIDEOAUDIO, 0.0f);
        }
        if (ExtractAudio(job)) {
            if (muxLater && job.m_DstDesc.m_PersistentSettings.bCopyMetadata && m_pFFmpeg->BinExists()
                && !Helper::FileExists(rawMovie)) {
                VideoLog("CMovieHandling::ProcessAudio() -> Audio goes in with the metadata.");
                m_bMuxPending = true;
                result = 0;
            } else if (CombineVideoAudio(job)) {
                result = 0;
            }
        }
        if (m_pProgressThread)
            ProgressSetValue(CATEGORY_VIDEOAUDIO, 1.0f);
    }

    // Without sound the processed video itself goes on; after a stop nothing
    // does, nor on a full disk or with tracks lost: that would hand over a
    // movie without its sound as done.
    if (m_bAbort || m_bOutputDiskFull || m_eLastRefusal != eREFUSAL_NONE) {
        m_bMuxPending = false;
        VideoLog(m_bAbort             ? "CMovieHandling::ProcessAudio() -> Aborted."
                 : m_bOutputDiskFull ? "CMovieHandling::ProcessAudio() -> No room."
                                     : "CMovieHandling::ProcessAudio() -> Tracks lost.");
        return 2;
    }
    if (!m_bMuxPending && !Helper::FileExists(rawMovie)) {
        NoteSoundLost(job);
        QFile::rename(videoStream, rawMovie);
        VideoLog("CMovieHandling::ProcessAudio() -> Audio has been skipped.");
        result = 0;
    }
    VideoLog(QString("CMovieHandling::ProcessAudio() -> Ret: %1").arg(result));
    return result;
}

bool CMovieHandling::StartAudioExtraction(const SJobDesc& job)
{
    m_AudioExtraction.Clear();
    m_iAudioSourceStreams = 0;
    if (!job.m_SrcDesc.IsValid() || !job.m_DstDesc.IsValid())
        return false;
    const QString audioSource = GetSrcPath(job.m_SrcDesc, true);
    if (!Helper::FileExists(audioSource))
        return false;
    const int streams = CountStreams(audioSource, 2);
    if (streams < 1)
        return false;

    VideoLog("CMovieHandling::ExtractAudio()");
    m_iAudioSourceStreams = streams;
    // Streams past the last slot would never be muxed.
    for (int j = 0; j < streams && j < kAudioSlots; ++j) {
        const QString codec = GetAudioCodecName(audioSource, j);
        const QString target = SrcAudioCodec(job, j);
        if (codec.isEmpty() || target.isEmpty())
            continue;
        QString codecArgument;
        if (codec == target) {
            codecArgument = QStringLiteral("copy");
            VideoLog(QString("CMovieHandling::ExtractAudio() -> Stream%1 -> '.%2' -> Just copy audio stream.").arg(j).arg(codec));
        } else {
            codecArgument = target;
            VideoLog(QString("CMovieHandling::ExtractAudio() -> Stream%1 -> '.%2' -> Audio stream needs to be converted "
                             "to -> '%3'.")
                         .arg(j)
                         .arg(codec, target));
        }
        const QString slot = GetTmpAudioStreamPath(job, j);
        if (slot.isEmpty())
            continue;
        QStringList arguments = {"-threads", audioThreadCount(), "-i", ToolPath(audioSource), "-map", QString("0:a:%1").arg(j),
                                 "-acodec", codecArgument, "-vn"};
        // A copied MP3 stream with a gapless header of the muxer's own is cut
        // short by its start and end padding when it is read back.
        if (target == QLatin1String("mp3"))
            arguments << "-write_xing" << "0";
        arguments << "-y" << slot;
        // Short of open files a copy waits for those before it; the pass
        // keeps what it needs.
        const bool now = FreeDescriptors() >= kVideoPassDescriptors + kToolStartDescriptors;
        if (!m_AudioExtraction.Add(j, arguments, now))
            VideoLog(QString("CMovieHandling::ExtractAudio() -> Stream%1 starts later.").arg(j));
    }
    return m_AudioExtraction.Runs() > 0;
}

bool CMovieHandling::ExtractAudio(const SJobDesc& job)
{
    // Started alongside the video pass, or now.
    if (m_AudioExtraction.Runs() == 0 && !StartAudioExtraction(job) && m_iAudioSourceStreams == 0)
        return false;
    const int tracks = m_AudioExtraction.Runs();
    int written = 0;
    bool unstarted = false;
    for (int run = 0; run < tracks; ++run) {
        if (m_AudioExtraction.Wait(run))
            ++written;
        else if (m_AudioExtraction.StartFailed(run))
            unstarted = unstarted || FreeDescriptors() < kToolStartDescriptors;
        else if (!m_bAbort)
            FoundNoRoom(m_AudioExtraction.ReportedNoSpace(run), job);
        if (m_pProgressThread)
            ProgressSetValue(CATEGORY_VIDEOAUDIO, float(written) / float(m_iAudioSourceStreams) * 0.5f);
    }
    m_AudioExtraction.Clear();
    if (m_pProgressThread)
        ProgressSetValue(CATEGORY_VIDEOAUDIO, 0.5f);
    VideoLog(QString("CMovieHandling::ExtractAudio() -> Found %1 of %2 Stream(s).").arg(written).arg(tracks));
    // Every track goes in, or the save fails and says why; a source whose
    // sound cannot be read at all is saved without it, with a notice.
    if (written < tracks && !m_bAbort && !m_bOutputDiskFull && m_eLastRefusal == eREFUSAL_NONE) {
        if (unstarted)
            RefuseJob(eREFUSAL_TOO_FEW_FILES, TooFewFilesText(tracks));
        else if (written > 0)
            RefuseJob(eREFUSAL_OUTPUT_FAILED,
                      tr("Nur %1 von %2 Tonspuren der Quelle konnten übernommen werden; das Video wurde nicht "
                         "gespeichert:\n%3")
                          .arg(written)
                          .arg(tracks)
                          .arg(job.m_SrcDesc.m_strPath));
    }
    return written > 0 && written == tracks;
}

bool CMovieHandling::CombineVideoAudio(const SJobDesc& job)
{
    return MuxMovie(job, MuxParts(job));
}

bool CMovieHandling::MuxMovie(const SJobDesc& job, const SMuxParts& parts)
{
    VideoLog("CMovieHandling::CombineVideoAudio()");
    const QString videoStream = GetTmpVideoStreamPath(job);
    const QString rawMovie = GetTmpRawMoviePath(job);
    if (!audioHasContent(videoStream) || rawMovie.isEmpty())
        return false;

    // After a stop no tool starts again.
    if (m_bAbort)
        return false;
    QStringList arguments = parts.inputs + parts.outputs;
    Helper::RemoveFileIfExists(rawMovie);
    arguments << "-y" << rawMovie;

    if (!m_pFFmpeg->BinExists())
        return false;
    const bool started = m_pFFmpeg->Start(arguments, true, false);
    if (started && m_pFFmpeg->FinishedOk())
        return true;
    if (!started && !m_bAbort && m_eLastRefusal == eREFUSAL_NONE && FreeDescriptors() < kToolStartDescriptors)
        RefuseJob(eREFUSAL_TOO_FEW_FILES, TooFewFilesText(parts.inputCount - 1));
    else if (!m_bAbort)
        FoundNoRoom(m_pFFmpeg->ReportedNoSpace(), job);
    Helper::RemoveFileIfExists(rawMovie);
    VideoLog("CMovieHandling::CombineVideoAudio() -> ");
    return false;
}

void CMovieHandling::MuxPendingAudio(const SJobDesc& job, const SMuxParts& parts)
{
    m_bMuxPending = false;
    if (m_bAbort)
        return;
    const QString rawMovie = GetTmpRawMoviePath(job);
    if (MuxMovie(job, parts) || Helper::FileExists(rawMovie) || m_bOutputDiskFull || m_eLastRefusal != eREFUSAL_NONE)
        return;
    NoteSoundLost(job);
    QFile::rename(GetTmpVideoStreamPath(job), rawMovie);
    VideoLog("CMovieHandling::ProcessAudio() -> Audio has been skipped.");
}

QString CMovieHandling::AudioSlotExtension(const QString& audioCodecName)
{
    // AAC goes into an MP4 file of its own: unlike a bare ADTS stream it
    // keeps the edit list that hides the encoder's start-up samples and the
    // head of a file cut at a frame that is no key frame.
    return audioCodecName == QLatin1String("aac") ? QStringLiteral("m4a") : AudioExtension(audioCodecName);
}

CMovieHandling::SMuxParts CMovieHandling::MuxParts(const SJobDesc& job)
{
    SMuxParts parts;
    // A slot file holds its stream without timing: a stream that starts
    // after the file's start gets its offset back here.
    const QString audioSource = GetSrcPath(job.m_SrcDesc, true);
    parts.inputs = QStringList{"-threads", audioThreadCount()};
    // A pass that kept the source's frames begins where the source's video
    // begins, one that placed uneven frames on a grid at its first frame; a
    // pass at a fixed rate began at the file's start.
    const QString rate = PassFrameRate(job);
    double videoOffset = 0.0;
    if (PassKeepsSourceFrames(audioSource, rate))
        videoOffset = GetVideoOffset(audioSource);
    else if (!FramesEvenlyTimed(audioSource))
        videoOffset = FramePlan(audioSource, rate).start;
    if (videoOffset >= 0.0005) {
        VideoLog(QString("CMovieHandling::CombineVideoAudio() -> Video starts at %1 s.").arg(videoOffset, 0, 'f', 3));
        parts.inputs << "-itsoffset" << QString::number(videoOffset, 'f', 6);
    }
    parts.inputs << "-i" << GetTmpVideoStreamPath(job);
    int present = 0;
    for (int i = 0; i < kAudioSlots; ++i) {
        const QString slot = GetTmpAudioStreamPath(job, i);
        if (!audioHasContent(slot))
            continue;
        // The mux counts every input from its own start, so the slot's
        // start against the file's comes back here; what the slot hides
        // before its start (an edit list) stays hidden.
        const double offset = GetAudioOffset(audioSource, i);
        if (std::fabs(offset) >= 0.0005) {
            VideoLog(QString("CMovieHandling::CombineVideoAudio() -> Stream%1 starts at %2 s.").arg(i).arg(offset, 0, 'f', 3));
            // A stream that starts before the first frame loses its head.
            if (offset > 0.0)
                parts.inputs << "-itsoffset" << QString::number(offset, 'f', 6);
            else
                parts.inputs << "-ss" << QString::number(-offset, 'f', 6);
        }
        parts.inputs << "-i" << slot;
        ++present;
    }
    parts.inputCount = 1 + present;

    parts.outputs = QStringList{"-map", "0:v"};
    for (int k = 1; k <= present; ++k)
        parts.outputs << "-map" << QString("%1:a").arg(k);
    parts.outputs << "-c:v:0" << "copy";
    if (DstExtension(job) == QLatin1String("avi")) {
        // AVI keeps no time stamps for compressed audio: the streams go in
        // uncompressed, a late start filled with silence, so length and sync
        // hold as in the source.
        for (int k = 1; k <= present; ++k)
            parts.outputs << QString("-c:a:%1").arg(k - 1) << "pcm_s16le";
        if (present > 0)
            parts.outputs << "-af" << "aresample=async=1:first_pts=0";
    } else {
        for (int k = 1; k <= present; ++k)
            parts.outputs << QString("-c:a:%1").arg(k - 1) << "copy";
    }
    return parts;
}
