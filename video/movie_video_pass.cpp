#include "video/movie_descriptors.h"

#include "engine/helper/helper_events.h"
#include "engine/helper/helper_files.h"
#include "engine/helper/helper_numbers.h"
#include "engine/helper/image_buffer.h"
#include "engine/progress/progress_categories.h"
#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "video/frame_relay.h"
#include "video/frame_yuv.h"
#include "video/movie_handling_host.h"
#include "video/probe_ini.h"
#include "video/tool_bin.h"
#include "video/tool_pipe.h"
#include "video/video_log.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Frames waiting on each side of the step.
const int kRelayDepth = 3;
const qint64 kProgressIntervalMs = 100;

QString videoPassThreadCount()
{
    return CMovieHandling::IntToString(QThread::idealThreadCount());
}

// The pipe's address for the log, "0" for none.
QString pipeAddress(const CToolPipe* pipe)
{
    return pipe ? QStringLiteral("0x%1").arg(reinterpret_cast<quintptr>(pipe), 0, 16) : QStringLiteral("0");
}

// Matroska (and WebM) keep a stream's length only as a tag, and the file's
// length in a header written before the streams.
bool videoPassMatroska(CMovieHandling& movie, const QString& path)
{
    return movie.ProbeFormat(path) == 0
           && CProbeIni(movie.SrcFormatFile()).Value("FORMAT", "format_name").split(',').contains("matroska");
}

QString megabytes(qint64 bytes)
{
    return QString::number(static_cast<double>(bytes) / 1048576.0, 'f', 1);
}

}  // namespace

QString CMovieHandling::PassToolErrorsPath(const char* tool) const
{
    const QString folder = OwnTempFolder();
    return folder.isEmpty() ? QString() : folder + "/" + m_strProgramId + "_Tmp_" + tool + "Errors.txt";
}

bool CMovieHandling::ToolFoundNoMemory(const QString& errorsPath)
{
    if (errorsPath.isEmpty())
        return false;
    QFile file(errorsPath);
    QByteArray said;
    // The tail holds the last words; a tool that repeats itself says little else.
    if (file.open(QIODevice::ReadOnly)) {
        if (file.size() > 65536)
            file.seek(file.size() - 65536);
        said = file.read(65536);
        file.close();
    }
    file.remove();
    // ffmpeg's words for ENOMEM, and its encoders' own for a failed allocation.
    static const char* const kNoMemory[] = {"Cannot allocate memory", "Out of memory", "out of memory",
                                            "malloc of size", "Failed to allocate", "failed to allocate"};
    for (const char* words : kNoMemory) {
        if (said.contains(words))
            return true;
    }
    return false;
}

QString CMovieHandling::FpsToRateString(float fps)
{
    // Single precision on purpose: 29.97f x 100 is 2997 in float, 2996.99...
    // in double.
    const float hundredths = fps * 100.0f;
    if (!(fps >= 0.0f) || !(hundredths < 2147483648.0f))
        return QString();
    return QStringLiteral("%1/100").arg(static_cast<int>(hundredths));
}

qint64 CMovieHandling::WritePipe(const void* data, qint64 count, CToolPipe* pipe)
{
    if (!data || !pipe || !pipe->IsOpen())
        return 0;
    return pipe->Write(data, count);
}

QString CMovieHandling::PassFrameRate(const SJobDesc& job)
{
    if (job.m_DstDesc.m_bSrcFPS)
        return NominalFrameRate(GetSrcPath(job.m_SrcDesc, true));
    return FpsToRateString(job.m_DstDesc.m_fFPS);
}

bool CMovieHandling::PassKeepsSourceFrames(const QString& source, const QString& rate)
{
    return !rate.isEmpty() && rate == GetFrameRate(source, false) && FramesEvenlyTimed(source);
}

std::unique_ptr<CToolPipe> CMovieHandling::OpenReadPipe(const SJobDesc& job, const QString& rate)
{
    std::unique_ptr<CToolPipe> pipe;
    if (!rate.isEmpty() && m_pFFmpeg->BinExists()) {
        const QString source = GetSrcPath(job.m_SrcDesc, true);
        QStringList arguments = {"-threads", videoPassThreadCount(), "-v", "error", "-i", ToolPath(source),
                                 "-f", "image2pipe"};
        // At the source's own rate every frame of an evenly timed source
        // passes once: a fixed output rate would repeat a picture where the
        // video starts off the file's start. The start itself comes back when
        // the sound is added. Unevenly timed frames are placed by their own
        // times, from the file's start on, which the fixed output rate does
        // only to within a few frames. The output rate repeats a varying
        // few last frames beyond the stream's length: the pass ends at its
        // count, which the questions before it named.
        if (PassKeepsSourceFrames(source, rate)) {
            arguments << "-fps_mode" << "passthrough";
        } else if (FramesEvenlyTimed(source)) {
            arguments << "-r" << rate;
            const int frames = PassFrameCount(source, rate);
            if (frames > 0)
                arguments << "-frames:v" << IntToString(frames);
        } else
            arguments << "-vf" << FrameTimesFilter(source, rate);
        arguments << "-vcodec" << "rawvideo" << "-pix_fmt" << "rgb24" << "-";
        pipe = OpenPipe(m_pFFmpeg->GetBinPath(), arguments, "rb", PassToolErrorsPath("Decoder"));
    }
    VideoLog("CMovieHandling::OpenReadPipe(): " + pipeAddress(pipe.get()));
    return pipe;
}

bool CMovieHandling::EncoderTakesYuv420(const SJobDesc& job, const QSize& size)
{
    if (Yuv420FrameBytes(size.width(), size.height()) == 0)
        return false;
    QStringList arguments;
    if (!SetWriteParam(arguments, job))
        return false;
    const qsizetype format = arguments.indexOf(QStringLiteral("-pix_fmt"));
    return format >= 0 && arguments.value(format + 1) == QLatin1String("yuv420p");
}

std::unique_ptr<CToolPipe> CMovieHandling::OpenWritePipe(const SJobDesc& job, const QString& rate, bool yuv420)
{
    std::unique_ptr<CToolPipe> pipe;
    const QSize size = DstFrameSize(job);
    const QString output = GetTmpVideoStreamPath(job);
    if (!rate.isEmpty() && m_pFFmpeg->BinExists() && size.width() > 0 && size.height() > 0 && !output.isEmpty()) {
        QStringList arguments = {"-threads", videoPassThreadCount(), "-v", "error", "-f", "rawvideo", "-pix_fmt",
                                 yuv420 ? "yuv420p" : "rgb24", "-s", SizeToString(size.width(), size.height()),
                                 "-r", rate, "-i", "-"};
        if (SetWriteParam(arguments, job)) {
            arguments << "-an" << "-y" << output;
            pipe = OpenPipe(m_pFFmpeg->GetBinPath(), arguments, "wb", PassToolErrorsPath("Encoder"));
        }
    }
    VideoLog("CMovieHandling::OpenWritePipe(): " + pipeAddress(pipe.get()));
    return pipe;
}

double CMovieHandling::GetStreamDuration(const QString& path, const QString& type, int n)
{
    // The length ffprobe lists beside a Matroska stream's tag is the whole
    // file's, sound included.
    const bool matroska = videoPassMatroska(*this, path);
    bool known = false;
    const double seconds = GetStreamValue(path, type, n, "duration").toDouble(&known);
    if (!matroska && known && seconds > 0.0)
        return seconds;
    // The tag reads "HH:MM:SS.fraction" (its colons escaped in the probe)
    // and gives where the stream ends: a picture that starts late (an
    // encoder's delay) is that much shorter.
    const QStringList parts = GetStreamValue(path, type, n, "DURATION", "tags").split(QLatin1Char(':'));
    if (parts.size() == 3) {
        double tagged = parts.at(0).toDouble() * 3600.0 + parts.at(1).toDouble() * 60.0 + parts.at(2).toDouble();
        bool startKnown = false;
        const double start = GetStreamValue(path, type, n, "start_time").toDouble(&startKnown);
        if (startKnown && start > 0.0 && start < tagged)
            tagged -= start;
        if (tagged > 0.0)
            return tagged;
    }
    return -1.0;
}

double CMovieHandling::GetVideoDuration(const QString& path)
{
    const double seconds = GetStreamDuration(path, "video", MainVideoStream(path));
    if (seconds > 0.0)
        return seconds;
    // The file's length holds its sound too, which may go on long after the
    // last picture (a screen recording).
    const double framed = FramesDuration(path);
    const double whole = GetFormatDuration(path);
    if (!(framed > 0.0))
        return whole;
    // A Matroska file cut off keeps the length its header gave the whole:
    // when no stream reaches it, the picture went on to it.
    if (!videoPassMatroska(*this, path))
        return framed;
    const double videoStart = GetVideoOffset(path);
    const double shortfall = UnnotedShortfall(whole, OwnFrameRate(path));
    double reached = std::max(videoStart + framed, SoundEnd(path));
    // A subtitle (or another stream) may go on after picture and sound: the
    // file is whole when it reaches the end. Read only when they fall short.
    if (whole > 0.0 && whole - reached > shortfall)
        reached = std::max(reached, TracksEnd(path));
    if (whole > 0.0 && whole - reached > shortfall) {
        VideoLog(QString("CMovieHandling::GetVideoDuration() -> The streams end at %1 s, the file claims %2 s.")
                     .arg(reached, 0, 'f', 3)
                     .arg(whole, 0, 'f', 3));
        return whole - videoStart;
    }
    return framed;
}

void CMovieHandling::ReportShortSource(const QString& source, const QString& rate, int expected, int written)
{
    const double fps = RationalToFloat(rate);
    if (!(fps > 0.0) || written < 1 || expected < 1)
        return;
    const QLocale locale = TextLocale();
    // A damaged or cut file ends the decoder early, without an error. At the
    // source's own rate its frame count tells; otherwise the length its
    // video stream claims.
    const double decoded = written / fps;
    const bool ownFrames = PassKeepsSourceFrames(source, rate);
    const double total = ownFrames ? expected / fps : GetVideoDuration(source);
    if (total > 0.0 && total - decoded > UnnotedShortfall(total, fps))
        AddJobNotice(tr("Die Quelle konnte nur zum Teil gelesen werden: %1 von %2 Sekunden (%3 %) wurden verarbeitet.")
                         .arg(locale.toString(decoded, 'f', 2), locale.toString(total, 'f', 2))
                         .arg(ReadPercent(decoded, total)));
    // Frames on one time, or too many of them moved, lose their place on the
    // grid; at a rate lowered below the source's own that is what was asked.
    if (ownFrames || FramesEvenlyTimed(source) || Helper::Round(float(OwnFrameRate(source))) > Helper::Round(float(fps)))
        return;
    const SFramePlan plan = FramePlan(source, rate);
    const int shown = ShownFrameCount(source);
    if (plan.known && plan.unplaced > 0 && shown > 0)
        AddJobNotice(tr("%1 von %2 Bildern der Quelle fehlen im Ergebnis: Ihre Zeitangaben liegen so dicht an denen "
                        "anderer Bilder, dass sie keinen eigenen Platz bekamen.")
                         .arg(locale.toString(plan.unplaced), locale.toString(shown)));
}

int CMovieHandling::PassFrameCount(const QString& source, const QString& rate)
{
    // The stream's own count holds only at its own rate; unevenly timed
    // frames go by their plan; otherwise the picture's length at the rate.
    if (PassKeepsSourceFrames(source, rate)) {
        const int shown = ShownFrameCount(source);
        return shown > 0 ? shown : GetNumFrames(source);
    }
    const double fps = RationalToFloat(rate);
    if (!FramesEvenlyTimed(source)) {
        const SFramePlan plan = FramePlan(source, rate);
        if (plan.known)
            return int(std::min<qint64>(plan.outputFrames, std::numeric_limits<int>::max()));
    }
    const double seconds = GetVideoDuration(source);
    return Helper::Round(float((seconds > 0.0 ? seconds : GetFormatDuration(source)) * fps));
}

int CMovieHandling::PassClaimedFrames(const QString& source, const QString& rate)
{
    const double seconds = GetVideoDuration(source);
    return seconds > 0.0 ? Helper::Round(float(seconds * RationalToFloat(rate))) : 0;
}

bool CMovieHandling::ConfirmQuestion(const QString& text)
{
    IMovieHandlingHost* host = Host();
    return host && host->Confirm(tr("Videobearbeitung"), text, tr("Ja"), tr("Nein"));
}

QLocale CMovieHandling::TextLocale()
{
    // The language the translator gives the job's texts in: the German of
    // the sources, or the language tag each translation puts here.
    return QLocale(tr("de-DE"));
}

bool CMovieHandling::ConfirmPassFrames(const SJobDesc& job, const QString& source, const QString& rate, int expected)
{
    const double fps = RationalToFloat(rate);
    if (!(fps > 0.0) || PassKeepsSourceFrames(source, rate))
        return true;
    const int shown = ShownFrameCount(source);
    const int sourceFrames = shown > 0 ? shown : GetNumFrames(source);
    if (sourceFrames < 1)
        return true;
    QString question;
    // Numbers as the sentence's language writes them; whole rates without
    // decimals, 29.97 with its two.
    const QLocale locale = TextLocale();
    const auto rateText = [&locale](double value) {
        return locale.toString(value, 'f', std::fabs(value - std::round(value)) < 0.005 ? 0 : 2);
    };
    // A source far faster than the pass can write loses most of its frames;
    // the pass's own count says how many it writes.
    const double ownFps = OwnFrameRate(source);
    if (job.m_DstDesc.m_bSrcFPS && Helper::Round(float(ownFps)) > Helper::Round(float(fps))) {
        question = tr("Die Quelle hat %1 Bilder pro Sekunde. Gespeichert wird höchstens mit %2 Bildern pro Sekunde: "
                      "Von %3 Bildern der Quelle werden nur %4 übernommen.")
                       .arg(rateText(ownFps), rateText(fps))
                       .arg(locale.toString(sourceFrames))
                       .arg(locale.toString(std::min(expected, sourceFrames)));
    }
    // Times that jump far ahead fill the gap with repeats, each one enlarged:
    // asked when they make the output far longer than its frames at their
    // own pace, or add more than five minutes to it whatever its length.
    const double mostRepeatSeconds = 300.0;
    const double paced = sourceFrames / (ownFps > 0.0 ? ownFps : fps);
    const double repeatSeconds = expected / fps - paced;
    if ((expected > qint64(4) * sourceFrames && repeatSeconds > 60.0) || repeatSeconds > mostRepeatSeconds) {
        const qint64 seconds = std::llround(expected / fps);
        const QString length = QString("%1:%2:%3")
                                   .arg(seconds / 3600)
                                   .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                                   .arg(seconds % 60, 2, 10, QLatin1Char('0'));
        question = tr("Das Ergebnis würde %1 (Stunden:Minuten:Sekunden) lang und bestünde aus %2 Bildern, obwohl die "
                      "Quelle nur %3 Bilder enthält: Große Lücken in den Zeitangaben der Quelle werden mit "
                      "Wiederholungen gefüllt, und jedes dieser Bilder wird vergrößert.")
                       .arg(length, locale.toString(expected), locale.toString(sourceFrames));
    }
    if (question.isEmpty())
        return true;
    VideoLog("CMovieHandling::ConfirmPassFrames() -> " + question);
    if (m_pProgressThread)
        m_pProgressThread->SetWindowHidden(true);
    const bool go = ConfirmQuestion(question + "\n\n" + tr("Möchten Sie trotzdem fortfahren?"));
    if (m_pProgressThread)
        m_pProgressThread->SetWindowHidden(false);
    return go;
}

int CMovieHandling::ProcessVideo(const SJobDesc& job)
{
    VideoLog("CMovieHandling::ProcessVideo()");
    m_PassCounts = SPassCounts();
    if (!job.m_SrcDesc.IsValid() || !job.m_DstDesc.IsValid())
        return 2;

    if (m_pProgressThread) {
        ProgressSetTitle(tr("MovieHandling Processing Video File (Video)"));
        ProgressSetValue(CATEGORY_VIDEOCOUNT, 0.0f);
        ProgressSetValue(CATEGORY_VIDEOPROCESS, 0.0f);
    }

    const QString source = GetSrcPath(job.m_SrcDesc, true);
    if (job.m_DstDesc.m_bSrcFPS)
        VideoLog("CMovieHandling::ProcessVideo() -> Using source frame rate.");
    else
        VideoLog("CMovieHandling::ProcessVideo() -> Using altered frame rate.");
    const QString rate = PassFrameRate(job);
    if (rate.isEmpty())
        return 2;
    VideoLog(QString("CMovieHandling::ProcessVideo() -> Frame-Rate: %1  = %2 FPS").arg(rate).arg(RationalToFloat(rate)));

    const int expected = PassFrameCount(source, rate);
    if (m_pProgressThread)
        ProgressSetValue(CATEGORY_VIDEOCOUNT, 1.0f);

    const QSize srcSize = GetFrameSize(source);
    const QSize dstSize = DstFrameSize(job);
    if (expected < 1 || srcSize.width() < 1 || srcSize.height() < 1 || dstSize.width() < 1 || dstSize.height() < 1)
        return 2;
    if (!m_FrameStep) {
        VideoLog("CMovieHandling::ProcessVideo() -> No frame step.");
        return 2;
    }
    // Asked before any frame is enlarged; no means the run stops.
    if (!ConfirmPassFrames(job, source, rate, expected)) {
        VideoLog("CMovieHandling::ProcessVideo() -> Declined.");
        m_bAbort = true;
        return 2;
    }

    const qint64 srcBytes = qint64(srcSize.width()) * srcSize.height() * 3;
    const qint64 dstBytes = qint64(dstSize.width()) * dstSize.height() * 3;
    VideoLog(QString("CMovieHandling::ProcessVideo() -> Src frames Resolution: %1x%2   Size: %3 MB.")
                 .arg(srcSize.width())
                 .arg(srcSize.height())
                 .arg(megabytes(srcBytes)));
    VideoLog(QString("CMovieHandling::ProcessVideo() -> Dst frames Resolution: %1x%2   Size: %3 MB.")
                 .arg(dstSize.width())
                 .arg(dstSize.height())
                 .arg(megabytes(dstBytes)));

    // The encoder opens even when the decoder failed, so both fail alike.
    // The encoder's own RGB conversion would cost it more than the whole
    // pass spends elsewhere; the relay's thread does it far more cheaply.
    const bool yuv420 = EncoderTakesYuv420(job, dstSize);
    std::unique_ptr<CToolPipe> decoder = OpenReadPipe(job, rate);
    std::unique_ptr<CToolPipe> encoder = OpenWritePipe(job, rate, yuv420);

    // A pipe as large as the system allows lets each tool move a frame in
    // few calls.
    if (decoder)
        decoder->SetBufferSize(srcBytes);
    const qint64 encoderFrameBytes = yuv420 ? qint64(Yuv420FrameBytes(dstSize.width(), dstSize.height())) : dstBytes;
    if (encoder)
        encoder->SetBufferSize(encoderFrameBytes);

    int written = 0;
    bool outOfMemory = false;
    m_PassWaits = SPassWaits();
    QElapsedTimer waited;
    auto addWait = [&waited](double& total) { total += double(waited.nsecsElapsed()) * 1e-6; };
    if (decoder && encoder) {
        // The decoder runs ahead and the encoder catches up by a few frames
        // while the step works on one.
        CFrameRelay input(*decoder, srcSize, kRelayDepth);
        CFrameRelay output(*encoder, dstSize, kRelayDepth, yuv420 ? CFrameRelay::eYUV420P : CFrameRelay::eRGB24);
        if (!input.Start() || !output.Start()) {
            VideoLog("CMovieHandling::ProcessVideo() -> Frame buffers could not be made.");
            outOfMemory = true;
        } else {
            int stepped = 0;
            QElapsedTimer progressClock;
            progressClock.start();
            bool inputEnded = false;
            bool more = !m_bAbort;
            while (more) {
                waited.start();
                Helper::CRGB24Buffer* src = input.Next();
                addWait(stepped == 0 ? m_PassWaits.firstFrameMs : m_PassWaits.decodeMs);
                if (!src) {
                    inputEnded = true;  // also the normal end of the stream
                    break;
                }
                waited.start();
                Helper::CRGB24Buffer* dst = output.Free();
                addWait(m_PassWaits.encodeMs);
                if (!dst) {
                    input.Release(src);
                    break;
                }
                m_FrameStep(*src, *dst);
                input.Release(src);
                output.Submit(dst);
                ++stepped;
                // The bar moves a few times a second; redrawing it for every
                // frame costs the pass more than the frames' copies.
                if (m_pProgressThread && progressClock.hasExpired(kProgressIntervalMs)) {
                    ProgressSetValue(CATEGORY_VIDEOPROCESS, std::min(1.0f, float(stepped) / float(expected)));
                    progressClock.restart();
                }
                Helper::ProcessPendingEvents();
                if (m_bAbort)
                    more = false;
            }
            // A stop ends both tools now: the decoder would go on filling a
            // gap with repeats, and the encoder finish a file nobody keeps.
            // The relays' calls into the pipes then end at once.
            if (m_bAbort) {
                decoder->KillTool();
                encoder->KillTool();
            }
            input.Stop();
            waited.start();
            output.Stop();
            addWait(m_PassWaits.finishMs);
            written = output.Frames();
            if (inputEnded) {
                VideoLog(QString("CMovieHandling::ProcessVideo() -> Read aborted -> (%1 bytes of %2 bytes)")
                             .arg(input.ShortCount())
                             .arg(srcBytes));
                VideoLog(QString("CMovieHandling::ProcessVideo() -> errno: %1").arg(decoder->LastError()));
            }
            if (written < stepped) {
                VideoLog(QString("CMovieHandling::ProcessVideo() -> write aborted -> (%1 bytes of %2 bytes)")
                             .arg(output.ShortCount())
                             .arg(output.PipeFrameBytes()));
                VideoLog(QString("CMovieHandling::ProcessVideo() -> errno: %1").arg(encoder->LastError()));
            }
        }
        VideoLog(QString("CMovieHandling::ProcessVideo() -> Frames processed: %1").arg(written));
    }

    // Closing the encoder's input lets it finish the file; wait for that.
    if (decoder)
        decoder->Close();
    waited.start();
    const int encoderExit = encoder ? encoder->Close() : -1;
    addWait(m_PassWaits.finishMs);
    // What stopped a tool is in its own words: a full disk is judged by
    // the disk, memory only by the tool that found none.
    const bool decoderNoMemory = ToolFoundNoMemory(PassToolErrorsPath("Decoder"));
    const bool encoderNoMemory = ToolFoundNoMemory(PassToolErrorsPath("Encoder"));
    outOfMemory = outOfMemory || decoderNoMemory || encoderNoMemory;

    int result = 2;
    if (m_bAbort) {
        VideoLog("CMovieHandling::ProcessVideo() -> Aborted.");
    } else {
        // The frames a cut-off file still holds are all the decoder finds, so
        // whether enough was read is judged against the length it claims.
        const int claimed = std::max(expected, PassClaimedFrames(source, rate));
        m_PassCounts = SPassCounts{claimed, written, encoderExit == 0, rate, outOfMemory};
        if (outOfMemory)
            VideoLog("CMovieHandling::ProcessVideo() -> Out of memory.");
        const int needed = std::max(1, Helper::Round(float(claimed) * 0.5f));
        if (encoderExit != 0 && encoder)
            VideoLog(QString("CMovieHandling::ProcessVideo() -> Encoder ended with %1.").arg(encoderExit));
        if (written >= needed && encoderExit == 0 && Helper::FileExists(GetTmpVideoStreamPath(job)))
            result = 0;
        if (result == 0)
            ReportShortSource(source, rate, claimed, written);
    }
    if (m_pProgressThread)
        ProgressSetValue(CATEGORY_VIDEOPROCESS, 1.0f);
    VideoLog(QString("CMovieHandling::ProcessVideo() -> Ret: %1").arg(result));
    return result;
}
