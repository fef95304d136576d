#include "video/movie_descriptors.h"

#include "engine/helper/helper_files.h"
#include "engine/progress/progress_categories.h"
#include "engine/progress/progress_functions.h"
#include "video/tool_bin.h"
#include "video/video_log.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace {

// The processed frames of a portrait source stand upright already, so its
// display aspect, stored for the unturned picture, turns with them.
QString uprightAspect(const QString& aspect, int rotation)
{
    const QStringList parts = aspect.split(QLatin1Char(':'));
    if (std::abs(rotation) % 180 != 90 || parts.size() != 2)
        return aspect;
    return parts.at(1) + QLatin1Char(':') + parts.at(0);
}

// Whether any audio or subtitle stream of the file names its language.
bool hasStreamLanguages(CMovieHandling& movie, const QString& path)
{
    for (const char* type : {"audio", "subtitle"}) {
        const int kind = QLatin1String(type) == QLatin1String("audio") ? 2 : 3;
        for (int i = 0; i < movie.CountStreams(path, kind); ++i) {
            const QString language = movie.GetStreamValue(path, type, i, "language", "tags");
            if (!language.isEmpty() && language != QLatin1String("und"))
                return true;
        }
    }
    return false;
}

}  // namespace

int CMovieHandling::ProcessMetadata(const SJobDesc& job)
{
    VideoLog("CMovieHandling::ProcessMetadata()");
    int result = 2;
    const auto finish = [&result]() {
        VideoLog(QString("CMovieHandling::ProcessMetadata() -> Ret: %1").arg(result));
        return result;
    };
    if (!job.m_SrcDesc.IsValid() || !job.m_DstDesc.IsValid())
        return finish();

    if (m_pProgressThread) {
        ProgressSetTitle(tr("MovieHandling Processing Video File (Finalisation)"));
        ProgressSetValue(CATEGORY_VIDEOFINALISATION, 0.0f);
    }

    // The movie is finished under a temporary name and then takes the output's
    // place, so a failed run leaves an earlier output as it was.
    const QString source = GetSrcPath(job.m_SrcDesc, false);
    const QString rawMovie = GetTmpRawMoviePath(job);
    const QString staged = GetTmpFinalMoviePath(job);
    // The audio step may have left its slot files for this run to mux.
    const bool muxPending = m_bMuxPending && !Helper::FileExists(rawMovie);
    m_bMuxPending = false;
    const bool movie = Helper::FileExists(rawMovie) || (muxPending && Helper::FileExists(GetTmpVideoStreamPath(job)));
    // Taken while the facts at hand are still those of the movie the job read.
    const SMuxParts muxParts = muxPending ? MuxParts(job) : SMuxParts();
    if (Helper::FileExists(source) && movie && !staged.isEmpty()) {
        if (job.m_DstDesc.m_PersistentSettings.bCopyMetadata && m_pFFmpeg->BinExists()) {
            // The facts are the source file's own, also when the job worked on
            // a converted copy.
            if (ConvertedMovieExists())
                RemoveProbeFiles();
            const bool avi = DstExtension(job) == QLatin1String("avi");
            const int subtitleStreams = CountStreams(source, 3);
            const QList<int> subtitles = avi ? QList<int>() : TextSubtitleStreams(source);
            if (subtitles.size() < subtitleStreams)
                AddJobNotice(tr("%1 von %2 Untertitelspuren konnten im Zielformat nicht übernommen werden.")
                                 .arg(subtitleStreams - subtitles.size())
                                 .arg(subtitleStreams));
            if (avi && hasStreamLanguages(*this, source))
                AddJobNotice(tr("Das Zielformat AVI kann die Sprachangaben der Spuren nicht aufnehmen."));

            // The run has no overwrite flag: its output must be free.
            const auto run = [&](const SMuxParts* muxed) {
                Helper::RemoveFileIfExists(staged);
                if (RunFFmpeg(MetadataArguments(job, subtitles, staged, muxed)))
                    return true;
                const bool noRoom = !m_bAbort && FoundNoRoom(m_pFFmpeg->ReportedNoSpace(), job);
                Helper::RemoveFileIfExists(staged);
                // Everything else is still worth having, but not on a full disk.
                if (subtitles.isEmpty() || noRoom)
                    return false;
                VideoLog("CMovieHandling::ProcessMetadata() -> Trying again without subtitles.");
                if (RunFFmpeg(MetadataArguments(job, {}, staged, muxed))) {
                    AddJobNotice(tr("Die Untertitel der Quelle konnten nicht übernommen werden."));
                    return true;
                }
                if (!m_bAbort)
                    FoundNoRoom(m_pFFmpeg->ReportedNoSpace(), job);
                Helper::RemoveFileIfExists(staged);
                return false;
            };
            // A stop kills the run: nothing else is written after it. A
            // full disk takes no second try: each would need more room, and
            // a movie without its sound or its metadata is not what was asked.
            const auto ended = [&]() {
                if (m_bAbort)
                    VideoLog("CMovieHandling::ProcessMetadata() -> Aborted.");
                else if (m_bOutputDiskFull)
                    VideoLog("CMovieHandling::ProcessMetadata() -> No room.");
                return m_bAbort || m_bOutputDiskFull || m_eLastRefusal != eREFUSAL_NONE;
            };
            bool included = muxPending && run(&muxParts);
            if (ended())
                return finish();
            if (muxPending && !included) {
                // Muxed on its own first, then tried as a finished movie.
                VideoLog("CMovieHandling::ProcessMetadata() -> Muxing the audio on its own.");
                MuxPendingAudio(job, muxParts);
            }
            if (!included && Helper::FileExists(rawMovie) && !m_bAbort && !m_bOutputDiskFull)
                included = run(nullptr);
            if (ended())
                return finish();
            if (included) {
                VideoLog("CMovieHandling::ProcessMetadata() -> Metadata have been included.");
                result = 0;
            } else {
                AddJobNotice(tr("Die Metadaten und Untertitel der Quelle konnten nicht übernommen werden."));
            }
        }
        if (!Helper::FileExists(staged) && !m_bAbort) {
            if (muxPending && !Helper::FileExists(rawMovie))
                MuxPendingAudio(job, muxParts);
            if (m_bOutputDiskFull || m_eLastRefusal != eREFUSAL_NONE)
                return finish();
            QFile::rename(rawMovie, staged);
            VideoLog("CMovieHandling::ProcessMetadata() -> Metadata have been skipped.");
            result = 0;
        }
        // A stop during this step leaves the output as it was.
        if (result == 0 && (m_bAbort || !CommitFinalMovie(job)))
            result = 2;
    }
    if (m_pProgressThread)
        ProgressSetValue(CATEGORY_VIDEOFINALISATION, 1.0f);
    return finish();
}

QStringList CMovieHandling::MetadataArguments(const SJobDesc& job, const QList<int>& subtitles, const QString& output,
                                              const SMuxParts* muxed)
{
    const QString source = GetSrcPath(job.m_SrcDesc, false);
    const int videoStreams = CountStreams(source, 0);
    const int audioStreams = CountStreams(source, 2);
    const QString aspect = uprightAspect(GetDisplayAspectRatio(source), GetRotation(source));
    // A partial job's subtitles come from its converted movie, cut and
    // shifted to the range like its audio; that movie holds the source's
    // text subtitles in their order.
    const bool fromConverted = ConvertedMovieExists() && !subtitles.isEmpty();

    // The movie's own inputs come first, the source after them.
    QStringList arguments;
    if (muxed)
        arguments = muxed->inputs;
    else
        arguments << "-i" << GetTmpRawMoviePath(job);
    const int src = muxed ? muxed->inputCount : 1;
    arguments << "-i" << ToolPath(source);
    if (fromConverted)
        arguments << "-i" << GetConvertedMoviePath();
    if (muxed) {
        arguments << muxed->outputs;
    } else {
        if (videoStreams > 0)
            arguments << "-map" << "0:v" << "-c:v" << "copy";
        if (job.m_DstDesc.m_PersistentSettings.bCopyAudio && audioStreams > 0)
            arguments << "-map" << "0:a" << "-c:a" << "copy";
    }
    for (int k = 0; k < subtitles.size(); ++k)
        arguments << "-map"
                  << (fromConverted ? QString("%1:s:%2").arg(src + 1).arg(k)
                                    : QString("%1:s:%2").arg(src).arg(subtitles.at(k)));
    if (!subtitles.isEmpty())
        arguments << "-c:s" << (DstExtension(job) == QLatin1String("mkv") ? "srt" : "mov_text");
    arguments << "-map_chapters" << "-1" << "-map_metadata" << QString::number(src);
    VideoLog(QString("CMovieHandling::ProcessMetadata() -> Num video-streams: %1").arg(videoStreams));
    if (videoStreams > 0) {
        arguments << "-map_metadata:s:v:0" << QString("%1:s:v:0").arg(src) << "-metadata:s:v:0" << "rotate=0";
        VideoLog("CMovieHandling::ProcessMetadata() -> Possible rotation has been removed.");
    }
    VideoLog(QString("CMovieHandling::ProcessMetadata() -> Num audio-streams: %1").arg(audioStreams));
    for (int i = 0; i < audioStreams; ++i)
        arguments << QString("-map_metadata:s:a:%1").arg(i) << QString("%1:s:a:%2").arg(src).arg(i);
    VideoLog(QString("CMovieHandling::ProcessMetadata() -> Num subtitle-streams: %1").arg(subtitles.size()));
    for (int k = 0; k < subtitles.size(); ++k)
        arguments << QString("-map_metadata:s:s:%1").arg(k) << QString("%1:s:s:%2").arg(src).arg(subtitles.at(k));
    if (!aspect.isEmpty())
        arguments << "-aspect" << aspect;
    arguments << output;
    return arguments;
}

bool CMovieHandling::RunFFmpeg(const QStringList& arguments)
{
    return !m_bAbort && m_pFFmpeg->Start(arguments, true, false) && m_pFFmpeg->FinishedOk();
}

bool CMovieHandling::CommitFinalMovie(const SJobDesc& job)
{
    const QString staged = GetTmpFinalMoviePath(job);
    const QString output = GetDstFilePath(job);
    if (staged.isEmpty() || output.isEmpty() || !QFileInfo(staged).isFile())
        return false;
    // Replaces an earlier output in one step, keeping its mode; never the
    // source, which GetDstFilePath() refuses to name.
    const auto replaced = Helper::ReplaceFileThroughTemporary(output, [&staged](const QByteArray& temporaryName) {
        return std::rename(QFile::encodeName(staged).constData(), temporaryName.constData()) == 0;
    });
    if (replaced != Helper::EReplaceResult::eWritten) {
        VideoLog("CMovieHandling::ProcessMetadata() -> Unable to write " + output);
        return false;
    }
    return true;
}
