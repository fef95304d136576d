/*
 * Runs ffprobe on a movie, keeps what it prints as ini files in the object's temp folder, and
 * answers questions about streams, rate, size, frame count and offsets from those files. The usual
 * path is ProbeFormat, which binds the stored results to one source and gains the per-stream files
 * in the same go; the getters then parse the files through CProbeIni. The shared state
 * m_ProbedFile, m_strProbeKey and m_bNoProbeResults decides which source a result name belongs to,
 * so a name must be asked for after that source was probed. Streams are numbered in two ways: by
 * absolute index over all kinds, as in the format file, and by ordinal within one kind, as in
 * result names and stream specifiers.
 */
#include "video/movie_descriptors.h"

#include "engine/helper/helper_files.h"
#include "engine/helper/helper_numbers.h"
#include "video/probe_ini.h"
#include "video/tool_bin.h"
#include "video/video_log.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <vector>

#include <sys/stat.h>

namespace {

// %1 takes the owner part and %2 a number; the format file has no %2 because it covers the whole
// movie. The text after %1 must go on starting with _Src, since KeepProbesOnlyFor finds results by
// that wildcard.
const char* const kSrcFormat = "%1_SrcFormat";
const char* const kSrcVideo = "%1_SrcVideo%2";
const char* const kSrcVideoExt = "%1_SrcVideoExt%2";
const char* const kSrcVideoTimes = "%1_SrcVideoTimes%2";
const char* const kSrcAudio = "%1_SrcAudio%2";
const char* const kSrcAudioTimes = "%1_SrcAudioTimes%2";
const char* const kSrcTrackTimes = "%1_SrcTrackTimes%2";

// The streams besides picture and sound whose packets have times, by the
// number of their times file: codec type and stream specifier.
struct SProbeTrackKind
{
    const char* type;
    const char* specifier;
};
// The index here is the n of ProbeTrackTimes and ends up in the file name: 0 is subtitles, 1 is
// data. Reordering the rows would swap the meaning of those files.
const SProbeTrackKind kProbeTrackKinds[] = {{"subtitle", "s"}, {"data", "d"}};

// The section name in ffprobe's ini output. i is the absolute index over all streams, so it must
// not be mixed up with an ordinal such as the n of "v:n".
QString streamSection(int i)
{
    return QStringLiteral("streams.stream.%1").arg(i);
}

QString probeThreadCount()
{
    return CMovieHandling::IntToString(QThread::idealThreadCount());
}

// The per-stream probes: ffprobe's default writer (the later "-of" wins).
QStringList streamProbeArguments(const QString& specifier, const QString& path, bool countFrames)
{
    QStringList arguments;
    // Counting frames makes ffprobe decode the whole stream, so threads pay off there; the plain
    // probe reads little more than headers.
    if (countFrames)
        arguments << "-threads" << probeThreadCount();
    arguments << "-v" << "quiet" << "-print_format" << "ini" << "-show_entries" << "stream";
    // Without a specifier: every stream, one block each.
    if (!specifier.isEmpty())
        arguments << "-select_streams" << specifier;
    if (countFrames)
        arguments << "-count_frames";
    // Keys and section wrappers stay in the output: FinishStreamProbe cuts it at each [/STREAM],
    // and the getters look values up by section and key.
    arguments << "-of" << "default=nokey=0:noprint_wrappers=0" << CMovieHandling::ToolPath(path);
    return arguments;
}

// Only a regular file is handed to the tools: ffprobe waits for ever on a
// pipe nobody writes to, and a folder or a device gives no video anyway.
bool sourceExists(const QString& path)
{
    return Helper::FileExists(path) && QFileInfo(path).isFile();
}

// A rate is usable when it rounds to at least one frame a second.
bool isAcceptableRate(const QString& rate)
{
    // RationalToFloat gives -1 for a rate such as 0/0, which ffprobe writes when it knows none, so
    // that fails here as well.
    return CProbeIni::IsKnown(rate) && Helper::Round(CMovieHandling::RationalToFloat(rate)) >= 1;
}

}  // namespace

// --- Result files --------------------------------------------------------

QString CMovieHandling::ProbeFile(const char* pattern, int n) const
{
    // The object's own folder: another object or another process of this
    // program probing at the same time (a second save, a second window)
    // writes in a folder of its own. Results carry the key of the file they
    // describe.
    const QString folder = OwnTempFolder();
    if (folder.isEmpty())
        return QString();
    // Until a source has been bound there is no key, and results go by the program id alone;
    // KeepProbesOnlyFor later renames such files.
    const QString owner = m_strProbeKey.isEmpty() ? m_strProgramId : m_strProgramId + QLatin1Char('_') + m_strProbeKey;
    // With program id P, key K and n = 0 the video pattern gives P_K_SrcVideo0, and with n < 0 the
    // format pattern gives P_K_SrcFormat. Both values go into one arg call, so a percent sign in
    // the owner is not taken for a placeholder.
    const QString name = n < 0 ? QString(pattern).arg(owner) : QString(pattern).arg(owner, IntToString(n));
    return folder + QLatin1Char('/') + name + ".ini";
}

CMovieHandling::SProbedFile CMovieHandling::ProbedFileOf(const QString& path)
{
    // One status read gives every part of the identity.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // stat follows symbolic links: size, times and inode are those of the target, while the path
    // keeps the name of the link.
    struct stat status;
    if (path.isEmpty() || ::stat(QFile::encodeName(absolute).constData(), &status) != 0)
        return SProbedFile();
    // The modification time is cut to milliseconds, the change time keeps its nanoseconds. A stamp
    // of 5 s and 7999999 ns gives 5007 as the former and 5007999999 as the latter.
    return SProbedFile{absolute,
                       qint64(status.st_size),
                       qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000,
                       quint64(status.st_dev),
                       quint64(status.st_ino),
                       qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec};
}

// Turns the identity into the short text that goes into result names. A file rewritten in place
// changes its size or times and so gets another key, even under the same path.
QString CMovieHandling::SProbedFile::Key() const
{
    // An identity without a path stands for a file that could not be read; its empty key makes
    // ProbeFile use the unkeyed names.
    if (path.isEmpty())
        return QString();
    // The process too: results that another one may remove while this one
    // still reads them are never shared.
    const QString identity = QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                                 .arg(path)
                                 .arg(size)
                                 .arg(modified)
                                 .arg(device)
                                 .arg(inode)
                                 .arg(changedNs)
                                 .arg(QCoreApplication::applicationPid());
    // Sixteen hex digits are 64 bits of the hash, enough to tell sources apart while the file
    // names stay short.
    return QString::fromLatin1(QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

// Reads the file's status anew, so unlike the path check in KeepProbesOnlyFor this also notices a
// source rewritten under the same name.
bool CMovieHandling::ProbesDescribe(const QString& path) const
{
    return !m_ProbedFile.path.isEmpty() && m_ProbedFile == ProbedFileOf(path);
}

// Binds the result names to path. A call for the bound path changes nothing; another path drops
// the old results and takes a new identity and key.
void CMovieHandling::KeepProbesOnlyFor(const QString& path)
{
    // Only the path counts here (no file system call on this frequent path):
    // within a job the facts stay those of the file the job read.
    if (!m_bNoProbeResults && QFileInfo(path).absoluteFilePath() == m_ProbedFile.path)
        return;
    // The flag is saved because it is cleared further down, yet still decides whether unkeyed
    // files are adopted.
    const bool writtenByHand = m_bNoProbeResults;
    // The removal comes before the new identity and key are set, while the members still describe
    // the old results.
    if (!m_bNoProbeResults)
        RemoveProbeFiles();
    m_ProbedFile = ProbedFileOf(path);
    m_strProbeKey = m_ProbedFile.Key();
    m_bNoProbeResults = false;
    // Results written by hand since the last removal answer for this file:
    // they take its names.
    const QString folder = OwnTempFolder();
    if (!writtenByHand || m_strProbeKey.isEmpty() || folder.isEmpty())
        return;
    QDir dir(folder);
    // The wildcard matches unkeyed names only: in P_K_SrcVideo0.ini the key stands between the
    // program id and _Src. Results of a bound source are therefore not renamed a second time.
    for (const QString& name : dir.entryList({m_strProgramId + "_Src*.ini"}, QDir::Files)) {
        // mid cuts off the program id and leaves the rest with its underscore: P_SrcVideo0.ini
        // becomes P_K_SrcVideo0.ini.
        const QString keyed = m_strProgramId + QLatin1Char('_') + m_strProbeKey + name.mid(m_strProgramId.size());
        dir.rename(name, keyed);
    }
}

QString CMovieHandling::SrcFormatFile() const
{
    return ProbeFile(kSrcFormat, -1);
}

QString CMovieHandling::SrcVideoFile(int n) const
{
    return ProbeFile(kSrcVideo, n);
}

QString CMovieHandling::SrcVideoExtFile(int n) const
{
    return ProbeFile(kSrcVideoExt, n);
}

QString CMovieHandling::SrcVideoTimesFile(int n) const
{
    return ProbeFile(kSrcVideoTimes, n);
}

QString CMovieHandling::SrcAudioFile(int n) const
{
    return ProbeFile(kSrcAudio, n);
}

QString CMovieHandling::SrcAudioTimesFile(int n) const
{
    return ProbeFile(kSrcAudioTimes, n);
}

QString CMovieHandling::SrcTrackTimesFile(int n) const
{
    return ProbeFile(kSrcTrackTimes, n);
}

// --- Runs ----------------------------------------------------------------

int CMovieHandling::ProbeFormat(const QString& path)
{
    if (!sourceExists(path))
        return 2;
    // Every other probe asks this one first (stream counts).
    KeepProbesOnlyFor(path);
    // The name is taken after the source has been bound; before that it could still carry the key
    // of the previous movie.
    const QString result = SrcFormatFile();
    // Nearly every caller asks about the streams next: their run goes along.
    const bool fresh = !result.isEmpty() && !QFile::exists(result);
    // Started before the format run and collected after it, so the two ffprobe processes overlap
    // and reading the streams costs little extra time.
    if (fresh)
        StartStreamProbe(path);
    const QStringList arguments = {"-v", "quiet", "-print_format", "ini", "-show_format", "-show_streams", ToolPath(path)};
    const int probed = GetMetric(arguments, result);
    // Collected even when the format run failed, so that no running flag or unread output is left
    // for the next probe. The return value depends on the format run alone.
    if (fresh)
        FinishStreamProbe();
    return probed;
}

// Begins one ffprobe run over all streams. Each call needs a later FinishStreamProbe, which waits
// for the process and turns its output into files.
void CMovieHandling::StartStreamProbe(const QString& path)
{
    m_bStreamProbeRunning = m_pStreamProbe->Start(streamProbeArguments(QString(), path, false), false, false);
}

// Cuts the output of the run into one file per picture or sound stream. False means that no run
// was open or that it failed; no file is written then.
bool CMovieHandling::FinishStreamProbe()
{
    if (!m_bStreamProbeRunning)
        return false;
    // Cleared before the wait, so a second call returns false at once instead of reading the same
    // process again.
    m_bStreamProbeRunning = false;
    m_pStreamProbe->WaitForFinished();
    if (!m_pStreamProbe->FinishedOk())
        return false;
    // Each block is what the same run restricted to that one stream writes.
    const QByteArray output = m_pStreamProbe->Process()->readAll();
    static const QByteArray end("[/STREAM]");
    int video = 0;
    int audio = 0;
    qsizetype from = 0;
    // Each round takes the text from the end of the last block up to and including the next
    // [/STREAM]. Text after the last end mark is no complete block and is dropped.
    for (qsizetype at; (at = output.indexOf(end, from)) >= 0;) {
        qsizetype to = at + end.size();
        // The line end after the mark goes with the block, be it LF or CR LF; otherwise the next
        // block would start with an empty line.
        if (to < output.size() && output.at(to) == '\r')
            ++to;
        if (to < output.size() && output.at(to) == '\n')
            ++to;
        const QByteArray block = output.mid(from, to - from);
        from = to;
        const QString type = CProbeIni::FromText(QString::fromUtf8(block)).Value("STREAM", "codec_type");
        QString file;
        // The ordinal goes up here, before the check for an existing file, so a skipped result
        // does not shift the later ones. Streams video, audio, subtitle, audio give SrcVideo0,
        // SrcAudio0, nothing and SrcAudio1.
        if (type == QLatin1String("video"))
            file = SrcVideoFile(video++);
        else if (type == QLatin1String("audio"))
            file = SrcAudioFile(audio++);
        // A result already there (or written by hand) stays.
        if (file.isEmpty() || QFile::exists(file))
            continue;
        Helper::WriteFileReplacing(file, block);
    }
    VideoLog("CMovieHandling::FinishStreamProbe() -> Stream results gained.");
    return true;
}

// Runs the stream probe on its own, for when the format result exists but a stream file is
// missing. It does not look for existing results first, so callers check that; files already there
// are kept.
int CMovieHandling::ProbeStreams(const QString& path)
{
    if (!sourceExists(path))
        return 2;
    KeepProbesOnlyFor(path);
    StartStreamProbe(path);
    return FinishStreamProbe() ? 0 : 2;
}

// n is the ordinal among the video streams. The range check goes through CountStreams and so
// ProbeFormat, which has bound the path by the time the result name is built.
int CMovieHandling::ProbeVideoStream(const QString& path, int n)
{
    if (!sourceExists(path) || n < 0 || n >= CountStreams(path, 0))
        return 2;
    const QString result = SrcVideoFile(n);
    // One run over all streams fills the missing files together, so asking for the next stream
    // needs no further run of this kind.
    if (!result.isEmpty() && !QFile::exists(result))
        ProbeStreams(path);
    return GetMetric(streamProbeArguments("v:" + IntToString(n), path, false), result);
}

// The result has a file of its own: it comes from the slow counting run and is the one
// CountFramesFFprobe reads nb_read_frames from.
int CMovieHandling::ProbeVideoStreamFrames(const QString& path, int n)
{
    if (!sourceExists(path) || n < 0 || n >= CountStreams(path, 0))
        return 2;
    return GetMetric(streamProbeArguments("v:" + IntToString(n), path, true), SrcVideoExtFile(n));
}

int CMovieHandling::ProbeVideoTimes(const QString& path, int n)
{
    if (!sourceExists(path) || n < 0 || n >= CountStreams(path, 0))
        return 2;
    // The packets carry the times; nothing needs decoding.
    const QStringList arguments = {"-v", "quiet", "-select_streams", "v:" + IntToString(n), "-show_entries",
                                   "packet=pts_time,dts_time,flags", "-of", "csv=p=0", ToolPath(path)};
    return GetMetric(arguments, SrcVideoTimesFile(n));
}

// Writes one line per packet with start and duration in seconds. The csv option p=0 leaves out the
// section name, so a line holds nothing but the values.
int CMovieHandling::ProbeAudioTimes(const QString& path, int n)
{
    if (!sourceExists(path) || n < 0 || n >= CountStreams(path, 2))
        return 2;
    const QStringList arguments = {"-v", "quiet", "-select_streams", "a:" + IntToString(n), "-show_entries",
                                   "packet=pts_time,duration_time", "-of", "csv=p=0", ToolPath(path)};
    return GetMetric(arguments, SrcAudioTimesFile(n));
}

// n picks a row of kProbeTrackKinds, not a stream. The specifiers s and d select all streams of
// that kind, so packets of several subtitle tracks land in the same file.
int CMovieHandling::ProbeTrackTimes(const QString& path, int n)
{
    if (!sourceExists(path) || n < 0 || n >= int(std::size(kProbeTrackKinds)) || ProbeFormat(path) != 0)
        return 2;
    const SProbeTrackKind& kind = kProbeTrackKinds[n];
    // Without such a stream ffprobe lists nothing, which reads as a failure.
    const CProbeIni ini(SrcFormatFile());
    const QString count = ini.Value("format", "nb_streams");
    // An unknown stream count becomes 0: the search below finds nothing and the probe ends with 2.
    const int streams = CProbeIni::IsKnown(count) ? count.toInt() : 0;
    bool present = false;
    for (int i = 0; i < streams && !present; ++i)
        present = ini.Value(streamSection(i), "codec_type") == QLatin1String(kind.type);
    if (!present)
        return 2;
    const QStringList arguments = {"-v", "quiet", "-select_streams", kind.specifier, "-show_entries",
                                   "packet=pts_time,duration_time", "-of", "csv=p=0", ToolPath(path)};
    return GetMetric(arguments, SrcTrackTimesFile(n));
}

// Succeeds as soon as one sound stream could be probed, so a caller that needs a certain stream
// must still check that its file exists.
int CMovieHandling::ProbeAudioStreams(const QString& path)
{
    if (!sourceExists(path) || CountStreams(path, 2) <= 0)
        return 2;
    for (int i = 0; i < CountStreams(path, 2); ++i) {
        // The first missing file is enough to start the run, which covers all streams; hence the
        // break.
        if (!QFile::exists(SrcAudioFile(i))) {
            ProbeStreams(path);
            break;
        }
    }
    bool any = false;
    for (int i = 0; i < CountStreams(path, 2); ++i) {
        if (GetMetric(streamProbeArguments("a:" + IntToString(i), path, false), SrcAudioFile(i)) == 0)
            any = true;
    }
    return any ? 0 : 2;
}

// --- Stream kinds --------------------------------------------------------

bool CMovieHandling::IsVideoStream(const QString& path, int i)
{
    if (ProbeFormat(path) != 0)
        return false;
    const CProbeIni ini(SrcFormatFile());
    const QString count = ini.Value("format", "nb_streams");
    // i is an absolute index. The bound comes from nb_streams, which counts sound, subtitle and
    // data streams too.
    if (!CProbeIni::IsKnown(count) || i < 0 || i >= count.toInt())
        return false;
    const QString type = ini.Value(streamSection(i), "codec_type");
    // Cover pictures pass here, because ffprobe lists them as video streams; IsMainVideoCandidate
    // sorts them out.
    return CProbeIni::IsKnown(type) && type == QLatin1String("video");
}

// Tells whether stream i may be the movie's picture. CountStreams with kind 1 calls this, and this
// calls CountStreams with kind 0, which uses IsVideoStream alone; that is what ends the recursion.
bool CMovieHandling::IsMainVideoCandidate(const QString& path, int i)
{
    if (!IsVideoStream(path, i))
        return false;
    // A sole video stream is taken whatever its rate or disposition, since there is nothing to
    // choose between.
    if (CountStreams(path, 0) == 1)
        return true;
    if (ProbeFormat(path) != 0)
        return false;
    const CProbeIni ini(SrcFormatFile());
    const QString count = ini.Value("format", "nb_streams");
    if (!CProbeIni::IsKnown(count) || i < 0 || i >= count.toInt())
        return false;
    const QString section = streamSection(i);
    const QString timeBase = ini.Value(section, "codec_time_base");
    if (!CProbeIni::IsKnown(timeBase)) {
        // Newer ffprobe no longer writes the codec time base, which was the
        // inverse of the frame rate. A cover picture is never the main stream.
        if (ini.Value(section + ".disposition", "attached_pic") == QLatin1String("1"))
            return false;
        const QString average = ini.Value(section, "avg_frame_rate");
        // The average rate comes first; with 0/0 there, r_frame_rate decides. If that is unusable
        // as well, RationalToFloat gives -1 and the stream is refused.
        const QString rate = isAcceptableRate(average) ? average : ini.Value(section, "r_frame_rate");
        return RationalToFloat(rate) >= 1.0f;
    }
    // A codec time base of 1/50 turns into 50/1 and passes; 0/1 turns into 1/0, which
    // RationalToFloat answers with -1.
    return RationalToFloat(InvertRational(timeBase)) >= 1.0f;
}

// Kinds are 0 for video, 1 for main video candidates, 2 for sound and 3 for subtitles; another
// number counts nothing. A failed probe also gives 0, so 0 alone does not prove that the kind is
// absent.
int CMovieHandling::CountStreams(const QString& path, int kind)
{
    if (path.isEmpty() || ProbeFormat(path) != 0)
        return 0;
    const QString count = CProbeIni(SrcFormatFile()).Value("format", "nb_streams");
    if (!CProbeIni::IsKnown(count))
        return 0;
    const int streams = count.toInt();
    int found = 0;
    for (int i = 0; i < streams; ++i) {
        // Read anew for each stream: the kind checks below may run probes.
        const QString type = CProbeIni(SrcFormatFile()).Value(streamSection(i), "codec_type");
        if (!CProbeIni::IsKnown(type))
            continue;
        switch (kind) {
        case 0:
            found += IsVideoStream(path, i) ? 1 : 0;
            break;
        case 1:
            found += IsMainVideoCandidate(path, i) ? 1 : 0;
            break;
        case 2:
            found += type == QLatin1String("audio") ? 1 : 0;
            break;
        case 3:
            found += type == QLatin1String("subtitle") ? 1 : 0;
            break;
        default:
            break;
        }
    }
    return found;
}

// Returns the ordinal among the video streams, which fits "v:n" and SrcVideoFile, or -1 if there
// is none or no candidate.
int CMovieHandling::MainVideoStream(const QString& path)
{
    if (path.isEmpty())
        return -1;
    int result = -1;
    const int videoStreams = CountStreams(path, 0);
    if (videoStreams == 1) {
        VideoLog("CMovieHandling::MainVideoStream() -> Video contains only 1 video-stream -> Just taking video-stream 0.");
        result = 0;
    } else if (videoStreams < 2) {
        VideoLog("CMovieHandling::MainVideoStream() -> Video doesn't contain any video streams.");
    } else {
        VideoLog(QString("CMovieHandling::MainVideoStream() -> Video contais %1 video-streams -> Trying to determine "
                         "the main video-stream.")
                     .arg(videoStreams));
        if (ProbeFormat(path) == 0) {
            const QString count = CProbeIni(SrcFormatFile()).Value("format", "nb_streams");
            const int streams = CProbeIni::IsKnown(count) ? count.toInt() : -1;
            int ordinal = -1;
            // The first candidate ends the search. With sound, a cover picture and a 25/1 video,
            // index 1 has ordinal 0 and is refused, index 2 has ordinal 1 and is accepted, so the
            // result is 1.
            for (int i = 0; i < streams && !(result >= 0 && result < videoStreams); ++i) {
                if (!IsVideoStream(path, i))
                    continue;
                // Counted for refused video streams too, or the ordinal would no longer match
                // ffmpeg's own numbering.
                ++ordinal;
                if (IsMainVideoCandidate(path, i))
                    result = ordinal;
            }
        }
    }
    VideoLog(QString("CMovieHandling::MainVideoStream(): %1").arg(result));
    return result;
}

// --- Facts ---------------------------------------------------------------

float CMovieHandling::GetFormatDuration(const QString& path)
{
    if (path.isEmpty() || ProbeFormat(path) != 0)
        return -1.0f;
    const CProbeIni ini(SrcFormatFile());
    if (!ini.Has("FORMAT", "duration"))
        return -1.0f;
    // Seconds. Text that is no number becomes 0 in toFloat, so callers can meet 0 as well as -1.
    return ini.Value("FORMAT", "duration").toFloat();
}

// Returns the rate as a fraction and not as a float, so that 30000/1001 stays exact. An empty
// string means no usable rate.
QString CMovieHandling::GetFrameRate(const QString& path, bool limit)
{
    if (path.isEmpty())
        return QString();
    const int main = MainVideoStream(path);
    if (main < 0 || main >= CountStreams(path, 0) || ProbeVideoStream(path, main) != 0)
        return QString();

    const CProbeIni ini(SrcVideoFile(main));
    QString candidate;
    const QString average = ini.Value("STREAM", "avg_frame_rate");
    const QString real = ini.Value("STREAM", "r_frame_rate");
    if (isAcceptableRate(average))
        candidate = average;
    else if (isAcceptableRate(real))
        candidate = real;
    else
        return QString();

    if (limit) {
        const int rounded = Helper::Round(RationalToFloat(candidate));
        // The larger bound has to be tested first. 90000/1 is no believable rate and gives 30/1,
        // while 240/1 is merely too fast and gives 120/1; 120/1 itself passes unchanged.
        if (rounded > 480) {
            VideoLog("CMovieHandling::GetFrameRate() -> " + candidate + " -> Rate completely out of range -> Set to default.");
            candidate = QString("%1/1").arg(30);
        } else if (rounded > 120) {
            VideoLog("CMovieHandling::GetFrameRate() -> " + candidate + " -> Rate too high -> Set to maximum.");
            candidate = QString("%1/1").arg(120);
        }
    }
    return candidate;
}

QSize CMovieHandling::GetFrameSize(const QString& path)
{
    QSize size(-1, -1);
    if (path.isEmpty())
        return size;
    const int main = MainVideoStream(path);
    if (main < 0 || main >= CountStreams(path, 0) || ProbeVideoStream(path, main) != 0)
        return size;
    const CProbeIni ini(SrcVideoFile(main));
    const QString width = ini.Value("STREAM", "width");
    const QString height = ini.Value("STREAM", "height");
    if (!CProbeIni::IsKnown(width) || !CProbeIni::IsKnown(height))
        return size;
    size = QSize(std::abs(width.toInt()), std::abs(height.toInt()));
    // The decoder turns portrait videos upright, so their frames come out
    // with the sides swapped.
    const QString rotation = ini.Value("SIDE_DATA", "rotation");
    // A turn of 90 degrees either way swaps the sides: 1920 x 1080 with -90 is reported as 1080 x
    // 1920. With 180 the size stays.
    if (CProbeIni::IsKnown(rotation) && std::abs(rotation.toInt()) == 90)
        size.transpose();
    return size;
}

// Degrees with their sign as ffprobe gives them. 0 means no rotation but also an unknown one or a
// failed probe.
int CMovieHandling::GetRotation(const QString& path)
{
    if (path.isEmpty())
        return 0;
    const int main = MainVideoStream(path);
    if (main < 0 || main >= CountStreams(path, 0) || ProbeVideoStream(path, main) != 0)
        return 0;
    const QString rotation = CProbeIni(SrcVideoFile(main)).Value("SIDE_DATA", "rotation");
    return CProbeIni::IsKnown(rotation) ? rotation.toInt() : 0;
}

QString CMovieHandling::GetDisplayAspectRatio(const QString& path)
{
    if (path.isEmpty())
        return QString();
    const int main = MainVideoStream(path);
    if (main < 0 || main >= CountStreams(path, 0) || ProbeVideoStream(path, main) != 0)
        return QString();
    const QString ratio = CProbeIni(SrcVideoFile(main)).Value("STREAM", "display_aspect_ratio");
    return CProbeIni::IsKnown(ratio) ? ratio : QString();
}

QString CMovieHandling::GetAudioCodecName(const QString& path, int n)
{
    if (path.isEmpty() || ProbeAudioStreams(path) != 0)
        return QString();
    const CProbeIni ini(SrcAudioFile(n));
    const QString name = ini.Value("STREAM", "codec_name");
    // The check for the file matters because ProbeAudioStreams may have succeeded through another
    // stream than n.
    return ini.Exists() && CProbeIni::IsKnown(name) ? name : QString();
}

// Takes the cheapest source first: the count stored in the container, then a copy run of ffmpeg,
// then a full decode by ffprobe. -1 means that none gave a count.
int CMovieHandling::GetNumFrames(const QString& path)
{
    if (path.isEmpty())
        return -1;
    const int main = MainVideoStream(path);
    if (main < 0 || main >= CountStreams(path, 0) || ProbeVideoStream(path, main) != 0)
        return -1;
    const CProbeIni ini(SrcVideoFile(main));
    if (!ini.Exists())
        return -1;
    int frames;
    const QString count = ini.Value("STREAM", "nb_frames");
    if (CProbeIni::IsKnown(count)) {
        frames = count.toInt();
    } else {
        VideoLog("CMovieHandling::GetNumFrames() -> Count frames. This may take a while...");
        frames = CountFramesFFmpeg(path, main);
        if (frames <= 0)
            frames = CountFramesFFprobe(path, main);
        if (frames <= 0)
            frames = -1;
    }
    VideoLog(QString("CMovieHandling::GetNumFrames() -> Movie contains %1 Frames.").arg(frames));
    return frames;
}

int CMovieHandling::CountFramesFFmpeg(const QString& path, int n)
{
    VideoLog(QString("CMovieHandling::CountFramesFFmpeg() -> Video stream: %1").arg(n));
    if (path.isEmpty() || n < 0 || n >= CountStreams(path, 0))
        return -1;
    // The stream is copied, not decoded, into the null muxer; the progress
    // text counts its frames.
    const QStringList arguments = {"-threads", probeThreadCount(), "-i", ToolPath(path), "-map", "0:v:" + IntToString(n),
                                   "-c", "copy", "-f", "null", "-"};
    if (!m_pFFmpeg->Start(arguments, true, true))
        return -1;
    const int frames = m_pFFmpeg->FrameNumber();
    // 0 says that the run gave no count, -1 above that it could not be made; GetNumFrames goes on
    // to ffprobe in both cases.
    return frames > 0 ? frames : 0;
}

int CMovieHandling::CountFramesFFprobe(const QString& path, int n)
{
    VideoLog(QString("CMovieHandling::CountFramesFFprobe() -> Video stream: %1").arg(n));
    if (path.isEmpty() || ProbeVideoStreamFrames(path, n) != 0)
        return -1;
    const QString count = CProbeIni(SrcVideoExtFile(n)).Value("STREAM", "nb_read_frames");
    return CProbeIni::IsKnown(count) ? count.toInt() : -1;
}

// Reads one value of the n-th stream of a type from the format file. section names a subsection:
// with "disposition" and absolute index 2 the lookup goes to streams.stream.2.disposition.
QString CMovieHandling::GetStreamValue(const QString& path, const QString& type, int n, const QString& key,
                                      const QString& section)
{
    if (path.isEmpty() || n < 0 || ProbeFormat(path) != 0)
        return QString();
    const CProbeIni ini(SrcFormatFile());
    const QString count = ini.Value("format", "nb_streams");
    const int streams = CProbeIni::IsKnown(count) ? count.toInt() : 0;
    int ordinal = -1;
    for (int i = 0; i < streams; ++i) {
        // The order of the two tests matters: the ordinal goes up for streams of the wanted type
        // alone. For audio with n = 1 in video, audio, audio, index 1 gets ordinal 0 and index 2
        // matches.
        if (ini.Value(streamSection(i), "codec_type") != type || ++ordinal != n)
            continue;
        const QString value = ini.Value(section.isEmpty() ? streamSection(i) : streamSection(i) + '.' + section, key);
        return CProbeIni::IsKnown(value) ? value : QString();
    }
    return QString();
}

// Seconds by which the sound starts after the container's start time: 1.45 against 1.40 gives
// 0.05, and an earlier start gives a negative value.
double CMovieHandling::GetAudioOffset(const QString& path, int n)
{
    if (path.isEmpty() || ProbeFormat(path) != 0)
        return 0.0;
    const CProbeIni ini(SrcFormatFile());
    bool startKnown = false;
    bool audioKnown = false;
    const double start = ini.Value("FORMAT", "start_time").toDouble(&startKnown);
    const double audio = GetStreamValue(path, "audio", n, "start_time").toDouble(&audioKnown);
    // Both times must parse. With one missing, the other alone would pass a bare start time off as
    // an offset, so 0.0 is returned.
    return startKnown && audioKnown ? audio - start : 0.0;
}

// The same reckoning for the main picture stream. MainVideoStream gives an ordinal, which is what
// GetStreamValue expects.
double CMovieHandling::GetVideoOffset(const QString& path)
{
    const int main = MainVideoStream(path);
    if (path.isEmpty() || main < 0 || ProbeFormat(path) != 0)
        return 0.0;
    const CProbeIni ini(SrcFormatFile());
    bool startKnown = false;
    bool videoKnown = false;
    const double start = ini.Value("FORMAT", "start_time").toDouble(&startKnown);
    const double video = GetStreamValue(path, "video", main, "start_time").toDouble(&videoKnown);
    return startKnown && videoKnown ? video - start : 0.0;
}

bool CMovieHandling::IsTextSubtitleCodec(const QString& codecName)
{
    static const QStringList text = {"subrip", "srt", "ass", "ssa", "mov_text", "webvtt", "text"};
    return text.contains(codecName);
}

// Returns ordinals among the subtitle streams, not absolute indexes: subrip, hdmv_pgs_subtitle,
// ass gives 0 and 2.
QList<int> CMovieHandling::TextSubtitleStreams(const QString& path)
{
    QList<int> found;
    const int subtitles = CountStreams(path, 3);
    for (int i = 0; i < subtitles; ++i) {
        if (IsTextSubtitleCodec(GetStreamValue(path, "subtitle", i, "codec_name")))
            found << i;
    }
    return found;
}

// An absolute path begins with a slash, so the tools cannot take a name with a leading dash for an
// option or one with a colon for a protocol.
QString CMovieHandling::ToolPath(const QString& path)
{
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

// Needs exactly one slash: 30000/1001 gives about 29.97, and plain 25 gives -1. 0/1 is a valid 0,
// so callers must compare with the least value they accept, not just test for -1.
float CMovieHandling::RationalToFloat(const QString& rational)
{
    if (rational.isEmpty())
        return -1.0f;
    const QStringList parts = rational.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return -1.0f;
    const float numerator = parts.at(0).toFloat();
    const float denominator = parts.at(1).toFloat();
    // Text that is no number reads as 0. N/A therefore splits into 0 and 0 and is refused here by
    // its denominator, without a check of its own.
    if (numerator >= 0.0f && denominator > 0.0f)
        return numerator / denominator;
    return -1.0f;
}

// Swaps the two texts without checking them as numbers; a zero that lands in the denominator is
// caught by RationalToFloat later.
QString CMovieHandling::InvertRational(const QString& rational)
{
    const QStringList parts = rational.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return QString();
    return QString("%1/%2").arg(parts.at(1), parts.at(0));
}

// --- Facts of a description ----------------------------------------------

float CMovieHandling::GetDuration(const SSrcDesc& src)
{
    if (!src.IsValid())
        return -1.0f;
    return GetFormatDuration(src.m_strPath);
}

QString CMovieHandling::SrcFrameRate(const SSrcDesc& src, bool limit)
{
    if (!src.IsValid())
        return QString();
    const QString rate = GetFrameRate(src.m_strPath, limit);
    VideoLog(QString("CMovieHandling::SrcFrameRate() -> Frame-Rate: %1  = %2 FPS").arg(rate).arg(RationalToFloat(rate)));
    return rate;
}

float CMovieHandling::SrcFPS(const SSrcDesc& src, bool limit)
{
    if (!src.IsValid())
        return -1.0f;
    // An empty rate turns into -1 here, the same answer as for an invalid source.
    return RationalToFloat(SrcFrameRate(src, limit));
}

// The short form applies the rate limits of GetFrameRate; a caller that needs the source's true
// rate has to pass false.
float CMovieHandling::SrcFPS(const SSrcDesc& src)
{
    return SrcFPS(src, true);
}

QSize CMovieHandling::SrcFrameSize(const SSrcDesc& src)
{
    // An invalid description gives 0 x 0, while a source that could not be probed gives -1 x -1
    // from GetFrameSize.
    if (!src.IsValid())
        return QSize(0, 0);
    // A newly chosen source, or one rewritten since, is probed afresh.
    if (!ProbesDescribe(src.m_strPath))
        RemoveProbeFiles();
    return GetFrameSize(src.m_strPath);
}

QSize CMovieHandling::DstFrameSize(const SJobDesc& job)
{
    if (!job.m_SrcDesc.IsValid())
        return QSize(-1, -1);
    if (!job.m_DstDesc.IsValid())
        return QSize(-1, -1);
    // The chosen resolution counts only if both sides are at least 1; otherwise the output keeps
    // the size of the source, already turned upright.
    const QSize resolution = job.m_DstDesc.m_iResolution;
    if (resolution.width() >= 1 && resolution.height() >= 1)
        return resolution;
    return GetFrameSize(GetSrcPath(job.m_SrcDesc, true));
}

QString CMovieHandling::SrcAudioCodec(const SJobDesc& job, int n)
{
    const QString name = GetAudioCodecName(GetSrcPath(job.m_SrcDesc, true), n);
    if (name.isEmpty())
        return QString();
    // A codec for which AudioExtension knows no file extension is answered with aac; an empty
    // result is kept for sound that could not be probed.
    return AudioExtension(name).isEmpty() ? QStringLiteral("aac") : name;
}
