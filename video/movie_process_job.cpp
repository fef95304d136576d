#include "video/movie_descriptors.h"

#include "engine/helper/helper_keep_awake.h"
#include "engine/helper/helper_log.h"
#include "engine/progress/progress_categories.h"
#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "video/movie_handling_host.h"
#include "video/tool_bin.h"
#include "video/video_log.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace {

IMovieHandlingHost* g_pHost = nullptr;

bool succeeded(int step)
{
    return step == 0 || step == 1;
}

}  // namespace

void CMovieHandling::SetHost(IMovieHandlingHost* host) { g_pHost = host; }

IMovieHandlingHost* CMovieHandling::Host() { return g_pHost; }

void CMovieHandling::ShowErrorCode(const QString& code)
{
    QString text;
    if (code == QLatin1String("0101"))
        text = tr("An unexpected error has occurred. Code: 0101");
    else if (code == QLatin1String("0201"))
        text = tr("An unexpected error has occurred. Code: 0201");
    else if (code == QLatin1String("0030"))
        text = tr("An unexpected error has occurred. Code: 0030");
    else if (code == QLatin1String("0130"))
        text = tr("An unexpected error has occurred. Code: 0130");
    else if (code == QLatin1String("0230"))
        text = tr("An unexpected error has occurred. Code: 0230");
    else if (code == QLatin1String("0330"))
        text = tr("An unexpected error has occurred. Code: 0330");
    else
        text = tr("An unexpected error has occurred. Code: %1").arg(code);
    VideoLog("CMovieHandling::ShowErrorCode() -> " + code);

    if (g_pHost)
        g_pHost->ShowError(tr("Unexpected error"), text, tr("Ok"));
}

void CMovieHandling::AddJobNotice(const QString& text)
{
    VideoLog("CMovieHandling::AddJobNotice() -> " + text);
    m_JobNotices << text;
}

void CMovieHandling::ShowJobNotices() const
{
    if (m_JobNotices.isEmpty())
        return;
    // What a job could not keep is never suppressed: the user must learn it.
    if (g_pHost)
        g_pHost->Inform("Videobearbeitung", m_JobNotices.join("\n\n"), tr("Ok"));
}

QString CMovieHandling::OutputProblem(const SJobDesc& job) const
{
    const QString output = GetDstFilePath(job);
    const QString folder = job.m_DstDesc.GetFolder();
    // Without a folder in the name there is no work folder; the pass says so.
    if (folder.isEmpty())
        return QString();
    if (!QFileInfo(folder).isDir())
        return tr("Der Ordner für das Ergebnis existiert nicht:\n%1").arg(folder);
    if (QFileInfo(output).isDir())
        return tr("Unter dem Namen des Ergebnisses liegt ein Ordner. Bitte einen anderen Namen für das Ergebnis "
                  "wählen:\n%1")
            .arg(output);
    // The temporary movies and the result are all made in that folder.
    if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return tr("In den Ordner für das Ergebnis kann nicht geschrieben werden:\n%1").arg(folder);
    return QString();
}

int CMovieHandling::RefuseJob(EJobRefusal refusal, const QString& message)
{
    m_eLastRefusal = refusal;
    m_strLastRefusalMessage = message;
    VideoLog("CMovieHandling::ProcessJob() -> " + message);
    return 2;
}

int CMovieHandling::ProcessJob(const SJobDesc& job)
{
    VideoLog("CMovieHandling::ProcessJob()");
    VideoLog("CMovieHandling::ProcessJob() -> Src: " + job.m_SrcDesc.m_strPath);
    VideoLog("CMovieHandling::ProcessJob() -> Dst: " + job.m_DstDesc.m_strPath);
    m_eLastRefusal = eREFUSAL_NONE;
    m_strLastRefusalMessage.clear();
    m_JobNotices.clear();
    // The window shows these refusals; the job itself opens no box for them.
    if (!m_bJobOpen || !job.m_DstDesc.IsValid())
        return RefuseJob(eREFUSAL_INVALID_JOB, tr("Es ist kein gültiger Videoauftrag geöffnet."));
    if (!job.m_SrcDesc.IsValid())
        return RefuseJob(eREFUSAL_SOURCE_MISSING,
                         tr("Die Quelldatei wurde nicht gefunden:\n%1").arg(job.m_SrcDesc.m_strPath));
    // A pipe would hold the probe for ever, a folder or a device gives no video.
    if (!QFileInfo(job.m_SrcDesc.m_strPath).isFile())
        return RefuseJob(eREFUSAL_SOURCE_NOT_A_FILE,
                         tr("Die Quelle ist keine gewöhnliche Datei, sondern ein Ordner, ein Gerät oder eine Pipe:\n%1")
                             .arg(job.m_SrcDesc.m_strPath));
    // Whatever name the user typed, the output never takes the source's place.
    if (GetDstFilePath(job).isEmpty())
        return RefuseJob(eREFUSAL_DESTINATION_IS_SOURCE,
                         tr("Das Ziel ist die Quelldatei selbst. Bitte einen anderen Namen für das Ergebnis wählen:\n%1")
                             .arg(job.m_SrcDesc.m_strPath));
    // Found now, not after every frame has been worked on.
    const QString unwritable = OutputProblem(job);
    if (!unwritable.isEmpty())
        return RefuseJob(eREFUSAL_DESTINATION_UNWRITABLE, unwritable);
    if (job.m_DstDesc.m_PersistentSettings.eCodec == SDstDesc::eCODEC1
        && !AskQuestion("Das gewähle Videoformat wird zu einer großen Videodatei führen. Möchten sie wirklich "
                        "fortfahren?"))
        return 3;

    Helper::StartLogging("MovieHandling");
    Helper::DiableOSSleep();

    // An earlier output stays until the new one is finished.
    SetWorkDir(job);
    const QString source = job.m_SrcDesc.m_strPath;
    if (!ProbesDescribe(source))
        RemoveProbeFiles();
    RemoveTmpFiles();

    const int videoStreams = CountStreams(source, 0);
    const int mainStreams = CountStreams(source, 1);
    const int audioStreams = CountStreams(source, 2);
    const int subtitleStreams = CountStreams(source, 3);
    VideoLog(QString("CMovieHandling::ProcessJob() -> video-stream(s): %1").arg(videoStreams));
    VideoLog(QString("CMovieHandling::ProcessJob() -> main-video-stream(s): %1").arg(mainStreams));
    VideoLog(QString("CMovieHandling::ProcessJob() -> audio-stream(s): %1").arg(audioStreams));
    VideoLog(QString("CMovieHandling::ProcessJob() -> subtitle-stream(s): %1").arg(subtitleStreams));

    int result = 2;
    if (mainStreams != 1) {
        ShowErrorCode("0101");
    } else if (audioStreams < 0 || audioStreams > 8) {
        VideoLog(QString("CMovieHandling::ProcessJob() -> Only %1 - %2 audio streams are supported.").arg(0).arg(8));
        ShowErrorCode("0201");
    } else {
        m_bAbort = false;
        const bool convert = job.m_SrcDesc.NeedsConversion();
        const bool audio = audioStreams > 0;
        m_pProgressThread = new HDRProgressThread(2 + (convert ? 1 : 0) + (audio ? 1 : 0), 500);
        ProgressSetTitle(tr("MovieHandling Processing Video File"));
        if (convert) {
            ProgressAddCategory(CATEGORY_VIDEOCONVERT, 0);
            VideoLog("CMovieHandling::ProcessJob() -> Progress -> 'CATEGORY_VIDEOCONVERT' added.");
        }
        ProgressAddCategory(CATEGORY_VIDEOCOUNT, 0);
        VideoLog("CMovieHandling::ProcessJob() -> Progress -> 'CATEGORY_VIDEOCOUNT' added.");
        ProgressAddCategory(CATEGORY_VIDEOPROCESS, 0);
        VideoLog("CMovieHandling::ProcessJob() -> Progress -> 'CATEGORY_VIDEOPROCESS' added.");
        if (audio) {
            ProgressAddCategory(CATEGORY_VIDEOAUDIO, 0);
            VideoLog("CMovieHandling::ProcessJob() -> Progress -> 'CATEGORY_VIDEOAUDIO' added.");
        }
        ProgressAddCategory(CATEGORY_VIDEOFINALISATION, 0);
        // The window goes with the session below, and the click with it.
        if (IProgressView* window = m_pProgressThread->GetWindow())
            window->ShowStop(false, this, [this] { OnAbort(); });

        int video = 2;
        int sound = 2;
        int metadata = 2;
        const int conversion = ConvertVideo(job);
        if (conversion == 0)
            RemoveProbeFiles();  // the later steps probe the converted movie
        if (succeeded(conversion)) {
            // The sound is copied out while the frames are worked on.
            if (job.m_DstDesc.m_PersistentSettings.bCopyAudio)
                StartAudioExtraction(job);
            video = ProcessVideo(job);
            if (succeeded(video)) {
                sound = ProcessAudio(job, true);
                metadata = succeeded(sound) ? ProcessMetadata(job) : 2;
            }
        }

        m_AudioExtraction.Clear();  // left running only by an abort or a failed pass
        m_bMuxPending = false;
        delete m_pProgressThread;
        m_pProgressThread = nullptr;
        m_pFFprobe->Kill();
        m_pFFmpeg->Kill();

        if (m_bAbort) {
            VideoLog("CMovieHandling::ProcessJob() -> Aborted.");
            result = 3;
        } else if (!succeeded(conversion)) {
            ShowErrorCode("0030");
        } else if (!succeeded(video)) {
            ShowErrorCode("0130");
        } else if (!succeeded(sound)) {
            ShowErrorCode("0230");
        } else if (!succeeded(metadata)) {
            ShowErrorCode("0330");
        } else {
            result = 0;
            ShowJobNotices();
        }
    }

    // The results of a converted copy go with it; the source's stay.
    if (!ProbesDescribe(source))
        RemoveProbeFiles();
    RemoveTmpFiles();
    m_strWorkDir.clear();
    Helper::RestoreOSSleepState();
    Helper::StopLogging(true);
    return result;
}
