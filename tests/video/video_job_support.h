#pragma once

// Pieces of the tests that run whole video jobs: frame steps, what ffprobe
// says about a result, the job's log file, and stand-ins for the window's
// boxes and stop button.

#include "tests/video/video_test_support.h"

#include "video/movie_descriptors.h"
#include "engine/helper/image_buffer.h"

#include "engine/progress/progress_thread.h"
#include "engine/progress/progress_view.h"
#include "video/frame_yuv.h"
#include "video/movie_handling_host.h"
#include "video/tool_pipe.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <cstdlib>
#include <functional>
#include <memory>
#include <cstring>
#include <vector>

namespace videotest {

using SSrcDesc = CMovieHandling::SSrcDesc;
using SDstDesc = CMovieHandling::SDstDesc;
using SJobDesc = CMovieHandling::SJobDesc;

// The source frame unchanged (same sizes only).
inline void IdentityStep(Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst)
{
    std::memcpy(dst.HandleClearPolicy(), src.HandleClearPolicy(), size_t(src.GetSize().width()) * src.GetSize().height() * 3);
}

// Nearest-neighbour enlargement to the destination size.
inline void NearestStep(Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst)
{
    const unsigned char* in = src.HandleClearPolicy();
    unsigned char* out = dst.HandleClearPolicy();
    for (int y = 0; y < dst.GetSize().height(); ++y) {
        const int sy = y * src.GetSize().height() / dst.GetSize().height();
        for (int x = 0; x < dst.GetSize().width(); ++x) {
            const int sx = x * src.GetSize().width() / dst.GetSize().width();
            std::memcpy(out + (size_t(y) * dst.GetSize().width() + x) * 3, in + (size_t(sy) * src.GetSize().width() + sx) * 3, 3);
        }
    }
}

// ffprobe's view of a file: {"format": {...}, "streams": [...]}.
inline QJsonObject Probe(const QString& path)
{
    QProcess process;
    process.start("ffprobe", {"-v", "quiet", "-print_format", "json", "-show_format", "-show_streams", path});
    process.waitForFinished(-1);
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

inline QList<QJsonObject> StreamsOf(const QJsonObject& probe, const QString& type)
{
    QList<QJsonObject> found;
    for (const QJsonValue& stream : probe.value("streams").toArray()) {
        if (stream.toObject().value("codec_type").toString() == type)
            found << stream.toObject();
    }
    return found;
}

inline QString Tag(const QJsonObject& object, const QString& key)
{
    return object.value("tags").toObject().value(key).toString();
}

inline QByteArray FileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Where an audio stream's sound begins and ends, in seconds from the start
// of the file's timeline (a late start counts as silence), as a player
// hears it. {-1, -1} when the stream cannot be decoded.
struct SoundSpan
{
    double onset = -1.0;
    double end = -1.0;
};

inline SoundSpan AudibleSpan(const QString& path, int stream)
{
    const int rate = 8000;
    QProcess process;
    process.start("ffmpeg", {"-v", "error", "-nostdin", "-i", path, "-map", QString("0:a:%1").arg(stream), "-af",
                             "aresample=async=1:first_pts=0", "-ac", "1", "-ar", QString::number(rate), "-f",
                             "s16le", "-",
                             // The video decoded alongside keeps the timeline's start where
                             // players put it (MPEG-TS would start at the audio alone).
                             "-map", "0:v:0?", "-f", "null", "-"});
    process.waitForFinished(-1);
    const QByteArray pcm = process.readAllStandardOutput();
    const auto* samples = reinterpret_cast<const qint16*>(pcm.constData());
    const qsizetype count = pcm.size() / 2;
    SoundSpan span;
    for (qsizetype i = 0; i < count; ++i) {
        if (std::abs(int(samples[i])) > 1000) {
            span.onset = double(i) / rate;
            break;
        }
    }
    if (span.onset >= 0.0)
        span.end = double(count) / rate;
    return span;
}

// When the picture first turns bright (mean grey above half), in seconds
// from the start of the file's timeline, sampled every 10 ms; -1 when it
// never does.
inline double FirstFlash(const QString& path)
{
    const int rate = 100;
    const int pixels = 8 * 8;
    QProcess process;
    process.start("ffmpeg", {"-v", "error", "-nostdin", "-i", path, "-map", "0:v:0", "-vf", "scale=8:8", "-r",
                             QString::number(rate), "-pix_fmt", "gray", "-f", "rawvideo", "-",
                             // Decoding the sound alongside keeps the timeline's start where
                             // players put it.
                             "-map", "0:a:0?", "-f", "null", "-"});
    process.waitForFinished(-1);
    const QByteArray grey = process.readAllStandardOutput();
    for (qsizetype frame = 0; (frame + 1) * pixels <= grey.size(); ++frame) {
        int sum = 0;
        for (int i = 0; i < pixels; ++i)
            sum += static_cast<unsigned char>(grey[frame * pixels + i]);
        if (sum > 128 * pixels)
            return double(frame) / rate;
    }
    return -1.0;
}

// The lines of the job's own log file in the user folder.
inline QStringList JobLog()
{
    QFile file(QDir::homePath() + "/Quorvel 1/MovieHandling.log");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// What jobs left in a folder: their run folders, and temporary movie files
// of the names older versions used.
inline QStringList TmpFilesIn(const QString& folder)
{
    return QDir(folder).entryList({"*_Tmp_*", ".quorvel-run-*"}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

// The files named by `pattern` inside the run folders in a folder: where a
// running job keeps its temporaries.
inline QFileInfoList RunFolderFiles(const QString& folder, const QString& pattern)
{
    QFileInfoList files;
    for (const QString& run : QDir(folder).entryList({".quorvel-run-*"}, QDir::Dirs | QDir::Hidden))
        files += QDir(folder + "/" + run).entryInfoList({pattern}, QDir::Files);
    return files;
}

// Stands in for the window's boxes: answers every question, notice and error
// of the job with the button of that text and remembers their titles and
// texts. Watchers nest: a box without that button goes on to the watcher
// installed before.
class BoxWatcher : public IMovieHandlingHost
{
public:
    explicit BoxWatcher(const QString& answer) : m_answer(answer), m_previous(CMovieHandling::Host())
    {
        CMovieHandling::SetHost(this);
    }
    ~BoxWatcher() override { CMovieHandling::SetHost(m_previous); }

    QStringList Texts() const { return m_texts; }
    QStringList Titles() const { return m_titles; }

    bool Ask(const QString& title, const QString& text, const QString& yesText, const QString& noText) override
    {
        note(title, text);
        if (m_answer == yesText || m_answer == noText)
            return m_answer == yesText;
        return m_previous && m_previous->Ask(title, text, yesText, noText);
    }
    void Inform(const QString& title, const QString& text, const QString& buttonText) override
    {
        note(title, text);
        if (m_answer != buttonText && m_previous)
            m_previous->Inform(title, text, buttonText);
    }
    void ShowError(const QString& title, const QString& text, const QString& buttonText) override
    {
        note(title, text);
        if (m_answer != buttonText && m_previous)
            m_previous->ShowError(title, text, buttonText);
    }

private:
    void note(const QString& title, const QString& text)
    {
        m_titles << title;
        m_texts << text;
    }

    QString m_answer;
    IMovieHandlingHost* m_previous;
    QStringList m_texts;
    QStringList m_titles;
};

// Stands in for the progress window: remembers the stop button's receiver so
// that a test can press it. Installed while it lives.
class StopButtonView : public IProgressView
{
public:
    int HighestLevel() const override { return 0; }
    void showContinueButton() override {}
    void SetHidden(bool hide) override { hidden = hide; }
    void ShowStop(bool, QObject* receiver, std::function<void()> onStop) override
    {
        m_receiver = receiver;
        m_onStop = std::move(onStop);
    }
    // Presses stop from the event loop, as a click would.
    void PressStop()
    {
        if (m_receiver)
            QMetaObject::invokeMethod(m_receiver.data(), m_onStop, Qt::QueuedConnection);
    }
    bool HasStop() const { return m_onStop != nullptr; }
    bool hidden = false;

private:
    QPointer<QObject> m_receiver;
    std::function<void()> m_onStop;
};

// The progress sessions of a job get a StopButtonView while this lives; the
// last one made is current().
class StopButtonViews
{
public:
    StopButtonViews() : m_previous(GetProgressViewFactory())
    {
        s_current = nullptr;
        SetProgressViewFactory([](HDRProgressThread*) -> IProgressView* { return s_current = new StopButtonView; });
    }
    ~StopButtonViews() { SetProgressViewFactory(m_previous); }
    static StopButtonView* current() { return s_current; }

private:
    ProgressViewFactory m_previous;
    static inline StopButtonView* s_current = nullptr;
};

// Calls `onTitle` with each title a job's progress session takes, as it
// takes it (a step's title when the step begins), while this lives; the
// sessions get a StopButtonView.
class ProgressTitles
{
public:
    explicit ProgressTitles(std::function<void(const QString&)> onTitle) : m_previous(GetProgressViewFactory())
    {
        s_onTitle = std::move(onTitle);
        SetProgressViewFactory([](HDRProgressThread* session) -> IProgressView* {
            QObject::connect(
                session, &HDRProgressThread::updateWindowTitle, session,
                [](const QString& title) {
                    if (s_onTitle)
                        s_onTitle(title);
                },
                Qt::DirectConnection);
            return new StopButtonView;
        });
    }
    ~ProgressTitles()
    {
        SetProgressViewFactory(m_previous);
        s_onTitle = nullptr;
    }
    ProgressTitles(const ProgressTitles&) = delete;
    ProgressTitles& operator=(const ProgressTitles&) = delete;

private:
    ProgressViewFactory m_previous;
    static inline std::function<void(const QString&)> s_onTitle;
};

// A job from a source file to a destination path (extension optional).
inline SJobDesc MakeJob(const QString& source, const QString& destination)
{
    SSrcDesc src;
    src.m_strPath = source;
    SDstDesc dst;
    dst.SetPath(destination);
    return SJobDesc(src, dst);
}

// The md5 of every decoded frame of a video's first video stream, in order.
inline QStringList FrameHashes(const QString& path)
{
    QProcess process;
    process.start("ffmpeg", {"-v", "quiet", "-nostdin", "-i", path, "-map", "0:v:0", "-fps_mode", "passthrough", "-f",
                             "framemd5", "-"});
    process.waitForFinished(-1);
    QStringList hashes;
    for (const QString& line : QString::fromLatin1(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith('#'))
            hashes << line.section(',', -1).trimmed();
    }
    return hashes;
}

// The md5 of the packets of a video's n-th audio stream, as stored.
inline QString AudioPacketHash(const QString& path, int n)
{
    QProcess process;
    process.start("ffmpeg", {"-v", "quiet", "-nostdin", "-i", path, "-map", QString("0:a:%1").arg(n), "-c", "copy",
                             "-f", "md5", "-"});
    process.waitForFinished(-1);
    return QString::fromLatin1(process.readAllStandardOutput()).trimmed();
}

// A whole job with the step: opened, processed and closed; the job's result.
inline int RunWholeJob(CMovieHandling& movie, const SJobDesc& job, CMovieHandling::FrameStep step)
{
    movie.SetFrameStep(std::move(step));
    const SJobDesc opened = movie.OpenJob(job.m_SrcDesc, job.m_DstDesc);
    const int result = movie.ProcessJob(opened);
    movie.CloseJob(opened);
    return result;
}

// The video pass the plain way, for comparison: through the pass's own pipes
// into the job's temporary video stream, each frame read, stepped and written
// in turn. True when every frame went through and the encoder ended well.
inline bool SequentialPass(CMovieHandling& movie, const SJobDesc& job, const CMovieHandling::FrameStep& step)
{
    const QString rate = movie.PassFrameRate(job);
    const QSize srcSize = movie.GetFrameSize(movie.GetSrcPath(job.m_SrcDesc, true));
    const QSize dstSize = movie.DstFrameSize(job);
    const bool yuv420 = movie.EncoderTakesYuv420(job, dstSize);
    std::unique_ptr<CToolPipe> decoder = movie.OpenReadPipe(job, rate);
    std::unique_ptr<CToolPipe> encoder = movie.OpenWritePipe(job, rate, yuv420);
    Helper::CRGB24Buffer src;
    Helper::CRGB24Buffer dst;
    if (!decoder || !encoder || !src.Create(srcSize, Helper::eCP_ON_CREATE) ||
        !dst.Create(dstSize, Helper::eCP_ON_CREATE) || !src.HandleClearPolicy() || !dst.HandleClearPolicy())
        return false;
    const qint64 srcBytes = qint64(srcSize.width()) * srcSize.height() * 3;
    std::vector<unsigned char> converted(yuv420 ? Yuv420FrameBytes(dstSize.width(), dstSize.height()) : 0);
    bool written = true;
    while (written && decoder->Read(src.HandleClearPolicy(), srcBytes) == srcBytes) {
        step(src, dst);
        const unsigned char* frame = dst.HandleClearPolicy();
        qint64 bytes = qint64(dstSize.width()) * dstSize.height() * 3;
        if (yuv420) {
            Rgb24ToYuv420(frame, dstSize.width(), dstSize.height(), converted.data());
            frame = converted.data();
            bytes = qint64(converted.size());
        }
        written = encoder->Write(frame, bytes) == bytes;
    }
    decoder->Close();
    return encoder->Close() == 0 && written;
}

#ifdef QUORVEL_VIDEO_JOB_RUNNER
// The job runner as a process of its own: another window or session of the
// same user, with its own home (and runtime folder, when one is given).
inline std::unique_ptr<QProcess> StartJobRunner(const QString& home, const QStringList& arguments,
                                                const QString& runtime = QString())
{
    QDir().mkpath(home);
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    if (!runtime.isEmpty())
        environment.insert("XDG_RUNTIME_DIR", runtime);
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(QUORVEL_VIDEO_JOB_RUNNER, arguments);
    EXPECT_TRUE(process->waitForStarted(-1));
    return process;
}
#endif

// A child process of this one whose arguments hold `marker`, or 0.
inline qint64 ChildWith(const QString& marker)
{
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat("/proc/" + pid + "/stat");
        if (!pid.toInt() || !stat.open(QIODevice::ReadOnly))
            continue;
        const QString line = QString::fromLatin1(stat.readAll());
        if (line.mid(line.lastIndexOf(')') + 2).section(' ', 1, 1) != self)
            continue;
        QFile arguments("/proc/" + pid + "/cmdline");
        if (arguments.open(QIODevice::ReadOnly) && arguments.readAll().split('\0').contains(marker.toLatin1()))
            return pid.toLongLong();
    }
    return 0;
}

// Reads what the process writes into `seen` until it holds `line`; a minute
// at most, or until the process has ended.
inline bool WaitForOutputLine(QProcess& process, const QByteArray& line, QByteArray& seen)
{
    QElapsedTimer clock;
    clock.start();
    while (!seen.contains(line) && clock.elapsed() < 60000) {
        if (!process.waitForReadyRead(100) && process.state() == QProcess::NotRunning)
            break;
        seen += process.readAllStandardOutput();
    }
    return seen.contains(line);
}

}  // namespace videotest
