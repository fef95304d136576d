#include "video/movie_descriptors.h"

#include "engine/helper/helper_files.h"
#include "engine/helper/helper_text.h"
#include "engine/progress/progress_thread.h"
#include "video/movie_handling_host.h"
#include "video/tool_bin.h"
#include "video/video_log.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

const char* const kConvertedMovie = "%1_Tmp_ConvertedMovie";
const char* const kVideoStream = "%1_Tmp_VideoStream";
const char* const kAudioStream = "%1_Tmp_AudioStream%2";
const char* const kRawMovie = "%1_Tmp_RawMovie";
const char* const kFinalMovie = "%1_Tmp_FinalMovie";
// The run folders in output folders and the objects' folders in the user's
// private folder: what one of them holds belongs to a living run as long as
// its lock is held, whatever the program id.
const char* const kJobRunFolderPrefix = ".quorvel-run-";
const char* const kJobOwnFolderPrefix = "work-";

// Same file, whether or not the paths are spelled alike.
bool isSameFile(const QString& a, const QString& b)
{
    const QFileInfo fa(a);
    const QFileInfo fb(b);
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

}  // namespace

CMovieHandling::CMovieHandling(QObject* parent, const QString& versionStamp)
    : QObject(parent)
{
    m_pFFprobe = new CFFprobeBin(this);
    m_pFFmpeg = new CFFmpegBin(this);
    m_pStreamProbe = new CFFprobeBin(this);
    if (parent && parent->inherits("HDRMainWindow"))
        m_strProgramId = Helper::RemoveWhitespace(versionStamp);
    VideoLog("CMovieHandling::CMovieHandling() -> ProgrammID: " + m_strProgramId);
}

CMovieHandling::~CMovieHandling()
{
    m_pFFprobe->Kill();
    m_pFFmpeg->Kill();
    m_pStreamProbe->Kill();
    // What this object kept in its own folder goes with it, the folder too.
    RemoveProbeFiles();
    RemoveFrameImages();
    m_pRunFolder.reset();
    m_pOwnFolder.reset();
    delete m_pStreamProbe;
    delete m_pFFmpeg;
    delete m_pFFprobe;
}

CMovieHandling::SJobDesc CMovieHandling::OpenJob(const SSrcDesc& src, const SDstDesc& dst)
{
    SJobDesc job;
    VideoLog("CMovieHandling::OpenJob()");
    if (m_bJobOpen) {
        VideoLog("CMovieHandling::OpenJob() -> Job already open.");
        return job;
    }
    job = SJobDesc(src, dst);
    SetWorkDir(job);
    if (!ProbesDescribe(src.m_strPath))
        RemoveProbeFiles();
    RemoveTmpFiles();
    // The folders of runs killed or cut off by a power loss; a run still
    // going holds its folder's lock and keeps it.
    const QString folder = GetWorkDir();
    if (!folder.isEmpty())
        Helper::PrivateFolder::RemoveAbandoned(folder, kJobRunFolderPrefix);
    m_bJobOpen = true;
    return job;
}

void CMovieHandling::CloseJob(const SJobDesc& job)
{
    VideoLog("CMovieHandling::CloseJob()");
    if (!m_bJobOpen) {
        VideoLog("CMovieHandling::OpenJob() -> Job already closed.");
        return;
    }
    if (!ProbesDescribe(job.m_SrcDesc.m_strPath))
        RemoveProbeFiles();
    RemoveTmpFiles();
    m_bJobOpen = false;
}

void CMovieHandling::SetWorkDir(const SJobDesc& job)
{
    m_strWorkDir.clear();
    if (!job.m_DstDesc.IsValid())
        return;
    m_strWorkDir = job.m_DstDesc.GetFolder();
}

QString CMovieHandling::GetWorkDir() const
{
    if (m_strWorkDir.isEmpty() || !QFileInfo(m_strWorkDir).isDir())
        return QString();
    return m_strWorkDir;
}

QString CMovieHandling::GetSrcPath(const SSrcDesc& src, bool useConverted) const
{
    if (useConverted && ConvertedMovieExists())
        return GetConvertedMoviePath();
    return src.IsValid() ? src.m_strPath : QString();
}

QString CMovieHandling::GetDstFilePath(const SJobDesc& job) const
{
    if (!job.m_DstDesc.IsValid())
        return QString();
    const QString path = AddVideoExtension(job.m_DstDesc.m_strPath, CodecName(job));
    // A run removes an existing output first; that must never be the source.
    if (!path.isEmpty() && !job.m_SrcDesc.m_strPath.isEmpty() && isSameFile(path, job.m_SrcDesc.m_strPath)) {
        VideoLog("CMovieHandling::GetDstFilePath() -> Destination is the source file: " + path);
        return QString();
    }
    return path;
}

QString CMovieHandling::TmpMoviePath(const QString& base, const QString& extension) const
{
    const QString name = Helper::JoinBaseAndSuffix(base, extension);
    if (!m_bJobOpen || name.isEmpty() || GetWorkDir().isEmpty())
        return QString();
    if (!m_pRunFolder && !MakeRunFolder())
        return QString();
    // Through the folder's descriptor, for this process and its tools alike:
    // whatever someone puts at the folder's name is never reached.
    return m_pRunFolder->Path(name);
}

bool CMovieHandling::MakeRunFolder(QString* reason) const
{
    m_pRunFolder.reset();
    QString why;
    if (!GetWorkDir().isEmpty())
        m_pRunFolder = Helper::PrivateFolder::Create(GetWorkDir(), kJobRunFolderPrefix, &why);
    if (!m_pRunFolder) {
        VideoLog("CMovieHandling::MakeRunFolder() -> No run folder: " + why);
        if (reason)
            *reason = why;
        return false;
    }
    VideoLog("CMovieHandling::MakeRunFolder() -> " + m_pRunFolder->MadeAt());
    return true;
}

QString CMovieHandling::GetConvertedMoviePath() const
{
    return TmpMoviePath(QString(kConvertedMovie).arg(m_strProgramId), QStringLiteral("mp4"));
}

bool CMovieHandling::ConvertedMovieExists() const
{
    // Asked often, also outside a run: no run folder is made for it.
    return m_pRunFolder && Helper::FileExists(GetConvertedMoviePath());
}

QString CMovieHandling::GetTmpVideoStreamPath(const SJobDesc& job) const
{
    return TmpMoviePath(QString(kVideoStream).arg(m_strProgramId), DstExtension(job));
}

QString CMovieHandling::GetTmpAudioStreamPath(const SJobDesc& job, int stream)
{
    const QString base = QString(kAudioStream).arg(m_strProgramId, IntToString(stream));
    return TmpMoviePath(base, AudioSlotExtension(SrcAudioCodec(job, stream)));
}

QString CMovieHandling::GetTmpRawMoviePath(const SJobDesc& job) const
{
    return TmpMoviePath(QString(kRawMovie).arg(m_strProgramId), DstExtension(job));
}

QString CMovieHandling::GetTmpFinalMoviePath(const SJobDesc& job) const
{
    return TmpMoviePath(QString(kFinalMovie).arg(m_strProgramId), DstExtension(job));
}

QString CMovieHandling::AddVideoExtension(const QString& base, const QString& codecName)
{
    return Helper::JoinBaseAndSuffix(base, VideoExtension(codecName));
}

QString CMovieHandling::AddAudioExtension(const QString& base, const QString& codecName)
{
    return Helper::JoinBaseAndSuffix(base, AudioExtension(codecName));
}

QString CMovieHandling::TempPath(QString* reason)
{
    // The probe results form a cache that answers for any video and the
    // frames are shown as the user's own: nobody else may make, enter or
    // take this folder, as anyone could in a shared temp folder.
    QString why;
    const QString path = Helper::PrivateUserFolder(QStringLiteral("video"), &why, Helper::EPrivateFiles::eLarge);
    if (path.isEmpty())
        VideoLog("CMovieHandling::TempPath() -> No private folder: " + why);
    if (reason)
        *reason = why;
    return path;
}

QString CMovieHandling::OwnTempFolder(QString* reason) const
{
    if (!m_pOwnFolder) {
        QString why;
        const QString parent = TempPath(&why);
        if (!parent.isEmpty()) {
            // The folders of this program's processes that were killed.
            Helper::PrivateFolder::RemoveAbandoned(parent, kJobOwnFolderPrefix);
            m_pOwnFolder = Helper::PrivateFolder::Create(parent, kJobOwnFolderPrefix, &why);
        }
        if (!m_pOwnFolder) {
            VideoLog("CMovieHandling::OwnTempFolder() -> " + why);
            if (reason)
                *reason = why;
            return QString();
        }
    }
    // By its name: it lies in the user's private folder, where no one else
    // can put anything in its place, and the probe results are written by
    // replacing, which stages them beside themselves in a folder of a name.
    return m_pOwnFolder->MadeAt();
}

void CMovieHandling::RemoveTmpFiles()
{
    // Only what this run made: another save may be writing into the folder.
    m_pRunFolder.reset();
}

void CMovieHandling::RemoveProbeFiles()
{
    const QString key = m_strProbeKey;
    m_ProbedFile = SProbedFile();
    m_strProbeKey.clear();
    m_bNoProbeResults = true;
    if (!m_pOwnFolder)
        return;
    const QString folder = m_pOwnFolder->MadeAt();
    // This object's results, and those named by no file (results written by
    // hand).
    QStringList filters = {
        m_strProgramId + "_SrcFormat*.ini",
        m_strProgramId + "_SrcVideo?*.ini",
        m_strProgramId + "_SrcAudio?*.ini",
        m_strProgramId + "_SrcTrackTimes?*.ini",
    };
    if (!key.isEmpty())
        filters << m_strProgramId + QLatin1Char('_') + key + "_Src*.ini";
    Helper::RemoveFilesInDir(QDir(folder), filters);
}

bool CMovieHandling::DstExists(const SJobDesc& job) const
{
    return Helper::FileExists(GetDstFilePath(job));
}

void CMovieHandling::PlayDst(const SJobDesc& job) const
{
    if (DstExists(job))
        QDesktopServices::openUrl(QUrl::fromLocalFile(GetDstFilePath(job)));
}

void CMovieHandling::OnAbort()
{
    VideoLog("CMovieHandling::OnAbort()");
    if (m_pProgressThread)
        m_pProgressThread->SetWindowHidden(true);
    if (ConfirmAbort())
        m_bAbort = true;
    if (m_bAbort) {
        m_pFFprobe->Kill();
        m_pStreamProbe->Kill();
        m_pFFmpeg->Kill();
        m_AudioExtraction.Kill();
    }
    if (m_pProgressThread)
        m_pProgressThread->SetWindowHidden(false);
}

bool CMovieHandling::RequestStop()
{
    // A quit asked while the question is open waits for its answer.
    if (!m_bAbort && !m_bAskingToStop) {
        m_bAskingToStop = true;
        OnAbort();
        m_bAskingToStop = false;
    }
    return m_bAbort;
}

bool CMovieHandling::ConfirmAbort()
{
    return AskQuestion(tr("Soll die Videobearbeitung wirklich abgebrochen werden?"));
}

bool CMovieHandling::AskQuestion(const QString& text)
{
    // With security queries switched off the host counts it as a yes.
    IMovieHandlingHost* host = Host();
    return host && host->Ask(tr("Videobearbeitung"), text, tr("Ja"), tr("Nein"));
}
