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

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kConvertedMovie = "%1_Tmp_ConvertedMovie";
const char* const kVideoStream = "%1_Tmp_VideoStream";
const char* const kAudioStream = "%1_Tmp_AudioStream%2";
const char* const kRawMovie = "%1_Tmp_RawMovie";
const char* const kFinalMovie = "%1_Tmp_FinalMovie";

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
    // What this object kept in the private temporary folder goes with it.
    RemoveProbeFiles();
    RemoveFrameImages();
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
    const QString folder = GetWorkDir();
    const QString own = m_strTmpTag.isEmpty() ? base : base + QLatin1Char('_') + m_strTmpTag;
    const QString name = Helper::JoinBaseAndSuffix(own, extension);
    if (folder.isEmpty() || name.isEmpty())
        return QString();
    // Absolute, as every path handed to the tools.
    return ToolPath(folder + QLatin1Char('/') + name);
}

bool CMovieHandling::ClaimTmpNames(const SJobDesc& job)
{
    m_strTmpTag.clear();
    const QString folder = GetWorkDir();
    const QString extension = DstExtension(job);
    if (folder.isEmpty() || extension.isEmpty())
        return false;
    const QString directory = ToolPath(folder);
    const QString prefix = QString(kVideoStream).arg(m_strProgramId) + QLatin1Char('_');
    const QString suffix = QLatin1Char('.') + extension;
    QByteArray name;
    const int fd = Helper::CreateFreshFile(directory, prefix, suffix, 0666, &name);
    if (fd < 0) {
        VideoLog("CMovieHandling::ClaimTmpNames() -> No temporary file in " + folder);
        return false;
    }
    ::close(fd);
    const QString created = QFile::decodeName(name);
    const qsizetype begin = directory.size() + 1 + prefix.size();
    m_strTmpTag = created.mid(begin, created.size() - begin - suffix.size());
    VideoLog("CMovieHandling::ClaimTmpNames() -> " + created);
    return true;
}

QString CMovieHandling::GetConvertedMoviePath() const
{
    return TmpMoviePath(QString(kConvertedMovie).arg(m_strProgramId), QStringLiteral("mp4"));
}

bool CMovieHandling::ConvertedMovieExists() const
{
    return Helper::FileExists(GetConvertedMoviePath());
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

QString CMovieHandling::TempPath()
{
    // The probe results form a cache that answers for any video: in a shared
    // temp folder anyone could plant them. Use a folder that only this user
    // can reach, and refuse one that is not ours.
    const QString path = QDir::tempPath() + QStringLiteral("/quorvel-%1").arg(::getuid());
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        VideoLog("CMovieHandling::TempPath() -> Unable to create " + path);
        return QString();
    }
    struct stat info;
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()
        || (info.st_mode & 077) != 0) {
        VideoLog("CMovieHandling::TempPath() -> Not a private folder: " + path);
        return QString();
    }
    return path;
}

void CMovieHandling::RemoveTmpFiles()
{
    const QString folder = GetWorkDir();
    if (folder.isEmpty())
        return;
    // A run removes only its own: another save may be writing into the folder.
    const QString own = m_strTmpTag.isEmpty() ? QString() : QLatin1Char('_') + m_strTmpTag;
    const QStringList filters = {
        QString(kConvertedMovie).arg(m_strProgramId) + own + ".*",
        QString(kVideoStream).arg(m_strProgramId) + own + ".*",
        QString(kAudioStream).arg(m_strProgramId, QStringLiteral("?")) + own + ".*",
        QString(kRawMovie).arg(m_strProgramId) + own + ".*",
        QString(kFinalMovie).arg(m_strProgramId) + own + ".*",
    };
    Helper::RemoveFilesInDir(QDir(folder), filters);
}

void CMovieHandling::RemoveProbeFiles()
{
    const QString key = m_strProbeKey;
    m_ProbedFile = SProbedFile();
    m_strProbeKey.clear();
    m_bNoProbeResults = true;
    const QString folder = TempPath();
    if (folder.isEmpty())
        return;
    // This object's results, and those named by no file (leftovers, results
    // written by hand); another process's results stay.
    QStringList filters = {
        m_strProgramId + "_SrcFormat*.ini",
        m_strProgramId + "_SrcVideo?*.ini",
        m_strProgramId + "_SrcAudio?*.ini",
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
