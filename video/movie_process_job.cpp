#include "video/movie_descriptors.h"

#include "engine/helper/helper_keep_awake.h"
#include "engine/helper/helper_log.h"
#include "engine/helper/helper_numbers.h"
#include "engine/progress/progress_categories.h"
#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "video/descriptor_room.h"
#include "video/movie_handling_host.h"
#include "video/source_fingerprint.h"
#include "video/tool_bin.h"
#include "video/video_log.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

#include <fcntl.h>
#include <sys/statvfs.h>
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
        g_pHost->Inform(tr("Videobearbeitung"), m_JobNotices.join("\n\n"), tr("Ok"));
}

QString CMovieHandling::OutputProblem(const SJobDesc& job) const
{
    const QString output = GetDstFilePath(job);
    const QString folder = job.m_DstDesc.GetFolder();
    // Without a folder in the name there is no work folder for the passes.
    if (folder.isEmpty())
        return tr("Das Ziel nennt keinen Ordner. Bitte das Ergebnis in einem Ordner speichern:\n%1").arg(output);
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

float CMovieHandling::WrittenFPS(const SJobDesc& job)
{
    if (!job.m_SrcDesc.IsValid())
        return -1.0f;
    const float fps = RationalToFloat(PassFrameRate(job));
    return fps > 0.0f ? fps : -1.0f;
}

QString CMovieHandling::SourceFileRefusal(const QString& source, EJobRefusal& refusal)
{
    const QFileInfo info(source);
    // A pipe would hold the probe for ever, a folder or a device gives no video.
    if (!info.isFile()) {
        refusal = eREFUSAL_SOURCE_NOT_A_FILE;
        return tr("Die Quelle ist keine gewöhnliche Datei, sondern ein Ordner, ein Gerät oder eine Pipe:\n%1")
            .arg(source);
    }
    // An empty file is no video; the tools would only say so less clearly.
    if (info.size() == 0) {
        refusal = eREFUSAL_SOURCE_UNREADABLE;
        return tr("Die Quelldatei ist leer:\n%1").arg(source);
    }
    return QString();
}

QString CMovieHandling::SourceRefusal(const SJobDesc& job, EJobRefusal& refusal)
{
    const QString source = job.m_SrcDesc.m_strPath;
    const QString unusable = SourceFileRefusal(source, refusal);
    if (!unusable.isEmpty())
        return unusable;
    // Without a folder for its results no probe can run: that is no fault
    // of the source's.
    QString folderReason;
    if (OwnTempFolder(&folderReason).isEmpty()) {
        refusal = eREFUSAL_NO_TEMP_FOLDER;
        return tr("Die Videobearbeitung hat keinen eigenen, privaten Ordner für ihre Zwischendateien. Bitte den "
                  "Ordner prüfen:\n%1")
            .arg(folderReason);
    }
    // A text file with a video's name, or an MP4 cut off before its index.
    if (ProbeFormat(source) != 0) {
        refusal = eREFUSAL_SOURCE_UNREADABLE;
        return tr("Die Quelldatei ist kein lesbares Video. Sie ist beschädigt, unvollständig oder hat ein "
                  "unbekanntes Format:\n%1")
            .arg(source);
    }
    if (CountStreams(source, 0) == 0) {
        refusal = eREFUSAL_SOURCE_NO_VIDEO;
        return tr("Die Quelldatei enthält kein Bild, nur Ton oder andere Spuren:\n%1").arg(source);
    }
    return QString();
}

QString CMovieHandling::DamagedSourceText(const QString& source)
{
    return tr("Die Quelldatei konnte nicht gelesen werden. Sie ist beschädigt oder unvollständig:\n%1").arg(source);
}

QString CMovieHandling::NoFrameReason(const SJobDesc& job)
{
    EJobRefusal refusal = eREFUSAL_NONE;
    const QString reason = SourceRefusal(job, refusal);
    return reason.isEmpty() ? DamagedSourceText(job.m_SrcDesc.m_strPath) : reason;
}

QString CMovieHandling::PassRefusal(const SJobDesc& job, EJobRefusal& refusal)
{
    const QString source = job.m_SrcDesc.m_strPath;
    if (PassFrameRate(job).isEmpty()) {
        refusal = eREFUSAL_NO_FRAME_RATE;
        if (job.m_DstDesc.m_bSrcFPS)
            return tr("Die Bildrate der Quelldatei ist unbekannt oder unbrauchbar. Bitte im Video-Fenster eine "
                      "Bildrate für das Ergebnis wählen:\n%1")
                .arg(source);
        return tr("Die gewählte Bildrate %1 ist ungültig.").arg(job.m_DstDesc.m_fFPS);
    }
    // 4:2:0 frames take only even sides; the encoder would fail after every
    // frame had been worked on.
    const QSize size = DstFrameSize(job);
    const bool native = !(job.m_DstDesc.m_iResolution.width() >= 1 && job.m_DstDesc.m_iResolution.height() >= 1);
    if (UsesQualityParameter(job) && size.width() > 0 && size.height() > 0
        && (size.width() % 2 != 0 || size.height() % 2 != 0)) {
        refusal = eREFUSAL_FRAME_SIZE;
        return tr("Das gewählte Videoformat nimmt nur gerade Breiten und Höhen auf; das Ergebnis hätte %1 x %2 "
                  "Pixel:\n%3")
            .arg(size.width())
            .arg(size.height())
            .arg(native ? source : GetDstFilePath(job));
    }
    return QString();
}

QString CMovieHandling::SourceChange(const QString& source, EJobRefusal& refusal)
{
    const QFileInfo info(source);
    if (!info.exists()) {
        refusal = eREFUSAL_SOURCE_MISSING;
        return tr("Die Quelldatei wurde nicht gefunden:\n%1").arg(source);
    }
    if (!info.isFile()) {
        refusal = eREFUSAL_SOURCE_NOT_A_FILE;
        return tr("Die Quelle ist keine gewöhnliche Datei, sondern ein Ordner, ein Gerät oder eine Pipe:\n%1")
            .arg(source);
    }
    const SProbedFile now = ProbedFileOf(source);
    bool same = now.device == m_JobSource.device && now.inode == m_JobSource.inode && now.size == m_JobSource.size
                && now.modified == m_JobSource.modified;
    // Only the change time moved: new rights, owner or links, or bytes
    // rewritten with the modification time put back. The content tells.
    if (same && now.changedNs != m_JobSource.changedNs) {
        const CSourceFingerprint::Stopped stopped = [this] { return m_bAbort; };
        const QByteArray initial = m_pSourceFingerprint ? m_pSourceFingerprint->Initial(stopped) : QByteArray();
        const QByteArray current =
            initial.isEmpty() ? QByteArray()
                              : CSourceFingerprint::Current(source, {now.device, now.inode, now.size, now.modified},
                                                            stopped);
        // A stop cut the check short: the job ends, and its source is no
        // reason for that.
        if (m_bAbort)
            return QString();
        same = !initial.isEmpty() && current == initial;
        VideoLog(QString("CMovieHandling::SourceChange() -> Only the change time moved; the content is %1.")
                     .arg(same ? "the same" : "changed or unknown"));
        if (same)
            m_JobSource.changedNs = now.changedNs;
    }
    if (!same) {
        refusal = eREFUSAL_SOURCE_CHANGED;
        return tr("Die Quelldatei wurde während der Bearbeitung verändert oder ersetzt:\n%1").arg(source);
    }
    return QString();
}

bool CMovieHandling::SourceStillTheSame(const SJobDesc& job)
{
    if (m_eLastRefusal != eREFUSAL_NONE)
        return false;
    EJobRefusal refusal = eREFUSAL_NONE;
    const QString text = SourceChange(job.m_SrcDesc.m_strPath, refusal);
    // After a stop, also one during the check, no step goes on.
    if (text.isEmpty())
        return !m_bAbort;
    // Nothing may go on reading whatever lies there now.
    m_AudioExtraction.Clear();
    m_pFFprobe->Kill();
    m_pFFmpeg->Kill();
    RefuseJob(refusal, text);
    return false;
}

void CMovieHandling::ExplainFailedStep(const SJobDesc& job, EJobStep step)
{
    if (!SourceStillTheSame(job))
        return;
    // The output's folder removed or made read-only while the job ran.
    const QString unwritable = OutputProblem(job);
    if (!unwritable.isEmpty()) {
        RefuseJob(eREFUSAL_DESTINATION_UNWRITABLE, unwritable);
        return;
    }
    const QString folder = job.m_DstDesc.GetFolder();
    // A tool that found no room: whatever the step, the disk is the reason.
    if (m_bOutputDiskFull) {
        RefuseJob(eREFUSAL_OUTPUT_FAILED, FullDiskText(folder));
        return;
    }
    const QString source = job.m_SrcDesc.m_strPath;
    if (step == eSTEP_CONVERSION) {
        RefuseJob(eREFUSAL_SOURCE_UNREADABLE, DamagedSourceText(source));
        return;
    }
    const SPassCounts& pass = m_PassCounts;
    // An encoder that failed ended the pass early itself: the frames it did
    // not take tell nothing about the source.
    if (step == eSTEP_OUTPUT || !pass.encoded) {
        if (OutputDiskFull(job))
            RefuseJob(eREFUSAL_OUTPUT_FAILED, FullDiskText(folder));
        else if (pass.outOfMemory)
            RefuseJob(eREFUSAL_OUTPUT_FAILED, OutOfMemoryText(job));
        else
            RefuseJob(eREFUSAL_OUTPUT_FAILED,
                      tr("Das Ergebnis konnte nicht geschrieben werden. Ist auf dem Datenträger noch Platz?\n%1")
                          .arg(GetDstFilePath(job)));
        return;
    }
    // A decoder or a pass that found no memory read less than it could.
    if (step == eSTEP_VIDEO && pass.outOfMemory) {
        RefuseJob(eREFUSAL_OUTPUT_FAILED, OutOfMemoryText(job));
        return;
    }
    const double fps = RationalToFloat(pass.rate);
    // The pass's own rule: at least half of what it expected.
    const int needed = std::max(1, Helper::Round(float(pass.expected) * 0.5f));
    if (step == eSTEP_VIDEO && pass.expected > 0 && fps > 0.0 && pass.written < needed) {
        const double read = pass.written / fps;
        const double total = pass.expected / fps;
        const QLocale locale = TextLocale();
        RefuseJob(eREFUSAL_SOURCE_READ_SHORT,
                  tr("Die Quelldatei ist beschädigt oder unvollständig: nur %1 von %2 Sekunden (%3 %) konnten "
                     "gelesen werden, zu wenig für ein Ergebnis:\n%4")
                      .arg(locale.toString(read, 'f', 2), locale.toString(total, 'f', 2))
                      .arg(ReadPercent(read, total))
                      .arg(source));
    }
}

int CMovieHandling::ReadPercent(double read, double total)
{
    // Rounded down: a read that fell short never shows as all of it.
    if (!(total > 0.0) || !(read >= 0.0))
        return 0;
    const int percent = int(std::floor(100.0 * read / total));
    return read < total ? std::min(99, percent) : 100;
}

bool CMovieHandling::OutputDiskFull(const SJobDesc& job)
{
    struct statvfs disk;
    const QString folder = job.m_DstDesc.GetFolder();
    if (folder.isEmpty() || ::statvfs(QFile::encodeName(folder).constData(), &disk) != 0)
        return false;
    // A write fails on a full disk with less room left than it needed: at
    // most an encoded frame, never more than two raw ones.
    const QSize size = DstFrameSize(job);
    const qint64 frame = size.isValid() ? qint64(size.width()) * size.height() * 3 : 0;
    const qint64 room = qint64(disk.f_bavail) * qint64(disk.f_frsize);
    return room < std::max<qint64>(qint64(1) << 20, 2 * frame);
}

bool CMovieHandling::FoundNoRoom(bool toolSaidSo, const SJobDesc& job)
{
    if (!m_bOutputDiskFull && (toolSaidSo || OutputDiskFull(job))) {
        VideoLog("CMovieHandling::FoundNoRoom() -> The output's disk is full.");
        m_bOutputDiskFull = true;
    }
    return m_bOutputDiskFull;
}

QString CMovieHandling::FullDiskText(const QString& folder)
{
    return tr("Auf dem Datenträger ist kein Platz mehr für das Ergebnis. Bitte Platz schaffen oder einen anderen "
              "Ordner wählen:\n%1")
        .arg(folder);
}

QString CMovieHandling::OutOfMemoryText(const SJobDesc& job) const
{
    return tr("Das Video wurde nicht gespeichert: Der Arbeitsspeicher reichte nicht aus, ffmpeg konnte keinen "
              "Speicher mehr belegen. Bitte andere Programme schließen oder eine kleinere Zielgröße wählen:\n%1")
        .arg(GetDstFilePath(job));
}

QString CMovieHandling::TooFewFilesText(int tracks)
{
    return tr("Das Video wurde nicht gespeichert: Das Programm darf nur %1 Dateien zugleich offen halten (ulimit "
              "-n), zu wenige, um alle %2 Tonspuren der Quelle zu übernehmen. Bitte die Grenze erhöhen und erneut "
              "speichern.")
        .arg(qulonglong(DescriptorLimit()))
        .arg(tracks);
}

QString CMovieHandling::TooFewFilesRefusal(const SJobDesc& job, int tracks) const
{
    const rlim_t limit = DescriptorLimit();
    if (!job.m_DstDesc.m_PersistentSettings.bCopyAudio || tracks < 1 || limit == RLIM_INFINITY)
        return QString();
    // The mux opens the video, every track, the source (and a converted
    // copy of it) and the output at once, under the same limit.
    const rlim_t mux = rlim_t(tracks + 4 + kToolOwnDescriptors);
    // Here the save's own, and the pass's two tools, one starting while the
    // other runs; the copies wait for each other when there is no room for
    // more, and start once the pass has ended.
    const int open = OpenDescriptors();
    const rlim_t here =
        rlim_t(std::max(open, 0) + kSaveOwnDescriptors + kToolStartDescriptors + kToolRunDescriptors);
    if (limit >= std::max(mux, here))
        return QString();
    VideoLog(QString("CMovieHandling::TooFewFilesRefusal() -> Limit %1, open %2, %3 track(s).")
                 .arg(qulonglong(limit))
                 .arg(open)
                 .arg(tracks));
    return TooFewFilesText(tracks);
}

void CMovieHandling::NoteSoundLost(const SJobDesc& job)
{
    if (m_bSoundLostNoted || !job.m_DstDesc.m_PersistentSettings.bCopyAudio)
        return;
    if (CountStreams(GetSrcPath(job.m_SrcDesc, true), 2) < 1)
        return;
    m_bSoundLostNoted = true;
    AddJobNotice(tr("Der Ton der Quelle konnte nicht übernommen werden; das Ergebnis hat keinen Ton."));
}

void CMovieHandling::NoteWhatTheOutputLoses(const SJobDesc& job)
{
    const QString source = job.m_SrcDesc.m_strPath;
    const int main = MainVideoStream(source);
    // The frames pass as 8-bit RGB, so the output is plain SDR video.
    const QString transfer = GetStreamValue(source, "video", main, "color_transfer");
    const QString primaries = GetStreamValue(source, "video", main, "color_primaries");
    if (transfer == QLatin1String("smpte2084") || transfer == QLatin1String("arib-std-b67")
        || primaries == QLatin1String("bt2020"))
        AddJobNotice(tr("Die Quelle ist ein HDR-Video (BT.2020, PQ oder HLG). Das Ergebnis ist ein 8-Bit-Video "
                        "ohne HDR-Angaben; Farben und Helligkeiten weichen von der Quelle ab."));
    // Only the worked-on picture becomes the output's video.
    for (int i = 0; i < CountStreams(source, 0); ++i) {
        if (GetStreamValue(source, "video", i, "attached_pic", "disposition") == QLatin1String("1")) {
            AddJobNotice(tr("Das Titelbild der Quelle wurde nicht übernommen."));
            break;
        }
    }
    // Chapters never go over; with the metadata unwanted nothing is missed.
    // The output is finished: a source changed by now only goes unasked.
    EJobRefusal changed = eREFUSAL_NONE;
    if (!job.m_DstDesc.m_PersistentSettings.bCopyMetadata || !m_pFFprobe->BinExists()
        || !SourceChange(source, changed).isEmpty())
        return;
    m_pFFprobe->Start({"-v", "quiet", "-show_chapters", "-of", "csv=p=0", ToolPath(source)}, true, false);
    if (m_pFFprobe->FinishedOk() && !m_pFFprobe->Process()->readAll().trimmed().isEmpty())
        AddJobNotice(tr("Die Kapitel der Quelle wurden nicht übernommen."));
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
    // Before any tool runs: no regular file, or an empty one.
    EJobRefusal fileRefusal = eREFUSAL_NONE;
    const QString unusable = SourceFileRefusal(job.m_SrcDesc.m_strPath, fileRefusal);
    if (!unusable.isEmpty())
        return RefuseJob(fileRefusal, unusable);
    // Whatever name the user typed, the output never takes the source's place.
    if (GetDstFilePath(job).isEmpty())
        return RefuseJob(eREFUSAL_DESTINATION_IS_SOURCE,
                         tr("Das Ziel ist die Quelldatei selbst. Bitte einen anderen Namen für das Ergebnis wählen:\n%1")
                             .arg(job.m_SrcDesc.m_strPath));
    // Found now, not after every frame has been worked on.
    const QString unwritable = OutputProblem(job);
    if (!unwritable.isEmpty())
        return RefuseJob(job.m_DstDesc.GetFolder().isEmpty() ? eREFUSAL_DESTINATION_NO_FOLDER
                                                              : eREFUSAL_DESTINATION_UNWRITABLE,
                         unwritable);
    if (job.m_DstDesc.m_PersistentSettings.eCodec == SDstDesc::eCODEC1
        && !AskQuestion(tr("Das gewähle Videoformat wird zu einer großen Videodatei führen. Möchten sie wirklich "
                           "fortfahren?")))
        return 3;

    Helper::StartLogging("MovieHandling");
    Helper::DiableOSSleep();

    // An earlier output stays until the new one is finished.
    SetWorkDir(job);
    const QString source = job.m_SrcDesc.m_strPath;
    // Every later pass reads this very file or none.
    m_JobSource = ProbedFileOf(source);
    m_pSourceFingerprint = std::make_unique<CSourceFingerprint>(
        source, CSourceFingerprint::SIdentity{m_JobSource.device, m_JobSource.inode, m_JobSource.size,
                                              m_JobSource.modified});
    m_PassCounts = SPassCounts();
    m_bSoundLostNoted = false;
    m_bOutputDiskFull = false;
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
    EJobRefusal refusal = eREFUSAL_NONE;
    QString refusalText;
    if (mainStreams != 1 && !(refusalText = SourceRefusal(job, refusal)).isEmpty()) {
        RefuseJob(refusal, refusalText);
    } else if (mainStreams != 1) {
        ShowErrorCode("0101");
    } else if (!(refusalText = PassRefusal(job, refusal)).isEmpty()) {
        RefuseJob(refusal, refusalText);
    } else if (audioStreams < 0 || audioStreams > 8) {
        VideoLog(QString("CMovieHandling::ProcessJob() -> Only %1 - %2 audio streams are supported.").arg(0).arg(8));
        ShowErrorCode("0201");
    } else if (!(refusalText = TooFewFilesRefusal(job, audioStreams)).isEmpty()) {
        // Found now, not after every frame has been worked on.
        RefuseJob(eREFUSAL_TOO_FEW_FILES, refusalText);
    } else if (!MakeRunFolder(&refusalText)) {
        // The folder was writable a moment ago: the reason says what happened.
        RefuseJob(eREFUSAL_DESTINATION_UNWRITABLE,
                  tr("Im Ordner für das Ergebnis kann kein eigener Ordner für die Zwischendateien angelegt "
                     "werden:\n%1")
                      .arg(refusalText));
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
        // Each pass opens the source anew: one that finds a pipe there would
        // wait for ever, one that finds another file would mix two videos.
        const int conversion = SourceStillTheSame(job) ? ConvertVideo(job) : 2;
        if (conversion == 0)
            RemoveProbeFiles();  // the later steps probe the converted movie
        if (succeeded(conversion) && SourceStillTheSame(job)) {
            // The sound is copied out while the frames are worked on.
            if (job.m_DstDesc.m_PersistentSettings.bCopyAudio)
                StartAudioExtraction(job);
            video = ProcessVideo(job);
            // A stop during a step ends the job there: no later step writes.
            if (succeeded(video) && !m_bAbort && SourceStillTheSame(job)) {
                sound = ProcessAudio(job, true);
                metadata = succeeded(sound) && !m_bAbort && SourceStillTheSame(job) ? ProcessMetadata(job) : 2;
            }
        }
        const bool failed = !succeeded(conversion) || !succeeded(video) || !succeeded(sound) || !succeeded(metadata);
        if (failed && !m_bAbort && m_eLastRefusal == eREFUSAL_NONE)
            ExplainFailedStep(job, !succeeded(conversion) ? eSTEP_CONVERSION
                                   : !succeeded(video)    ? eSTEP_VIDEO
                                                          : eSTEP_OUTPUT);
        else if (!failed && !m_bAbort)
            NoteWhatTheOutputLoses(job);

        m_AudioExtraction.Clear();  // left running only by an abort or a failed pass
        m_bMuxPending = false;
        delete m_pProgressThread;
        m_pProgressThread = nullptr;
        m_pFFprobe->Kill();
        m_pFFmpeg->Kill();

        // A stop that comes once the output is in place has nothing left to stop.
        if (m_bAbort && !succeeded(metadata)) {
            VideoLog("CMovieHandling::ProcessJob() -> Aborted.");
            result = 3;
        } else if (m_eLastRefusal != eREFUSAL_NONE) {
            // The window shows the reason, as for a refusal before any work.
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

    m_pSourceFingerprint.reset();
    // The results of a converted copy go with it; the source's stay.
    if (!ProbesDescribe(source))
        RemoveProbeFiles();
    RemoveTmpFiles();
    m_strWorkDir.clear();
    Helper::RestoreOSSleepState();
    Helper::StopLogging(true);
    return result;
}
