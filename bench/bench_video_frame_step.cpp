// What a user waits for when saving an enlarged video: the main window's
// video save with real super-resolution at 2x (the zoom panel's start values
// otherwise, 8 engine threads) on short clips of 640 x 360, 1280 x 720 and
// 1920 x 1080, beside ffmpeg enlarging the same clip 2x with its lanczos
// scaler and the same encoder settings, the sound copied. Two 2 s clips of
// each size, and a 10 s real-looking 1080p clip, on which the run's fixed
// cost (probes, the encoder's last frames, the sound) weighs as on a user's
// clips rather than a fifth of the frames: a real-looking one, a slow pan and
// zoom over a mosaic of photographs
// (content 0, label "photographs"; the photographs of QUORVEL_BENCH_PHOTOS
// when it names a folder, else made ones), and ffmpeg's test pattern
// (content 1, label "test pattern"), and the real-looking clip (content 2,
// label "real clip", 10 s only): a 2880 x 1620 mosaic of the four real
// colour photographs at their own scale, rows of 270 pixels with every second
// copy mirrored, panned and zoomed between 0.83 and 1.17 of that scale, made
// when the bench starts; skipped, saying so, where the real photographs
// (astronaut, chelsea, coffee, rocket) are not at hand. The output's first
// line names the photographs the run took.
//
// The save is the one a user starts: the window shown (offscreen unless a
// platform is set), its docks as a first start lays them out, the clip handed
// over as a start's command line, the destination width typed into the zoom
// panel and the window's "Video speichern" (`saveVideo`), with no other state
// set.
//
//   BM_Save/<height>/<content>/<seconds>
//                                       the whole save (decode, per-frame
//                                       step, encode, sound, metadata), the
//                                       clip loaded untimed, in the preview
//                                       mode the load leaves;
//   BM_SavePreviewOn/1080/2/10          the same after the user has pressed
//                                       the preview button on (the save
//                                       leaves preview mode for its run and
//                                       comes back to it);
//   BM_FFmpegLanczos/<height>/<content>/<seconds>
//                                       ffmpeg alone,
//                                       scale=iw*2:ih*2:flags=lanczos.
// Both report ms_per_frame. The save also splits its frames' time, per frame:
// "first frame wait" (the decoder starting), "decode wait", "input" (into the
// document and the series), "chain", "enlargement", "resize and conversion",
// "encode wait", "finish wait" (the encoder's last frames and its file), and
// gives "x chain+enlargement", the save's time a frame over the chain's and
// the enlargement's. "enlargement alone" is the enlargement of ten frames of
// the same clip with the same values and patch memory after the save, with
// no decoder or encoder beside it; "x enlargement in save" is "enlargement"
// over it. Decoding and encoding run beside the step: while they
// keep up, decode and encode wait stay near zero. Compare ratios within one
// run: the machine may be shared.
//
// Peak memory: `bench_video_frame_step --peak-memory SECONDS` runs one save
// of a 1080p clip of that length and prints the peak resident size, so that
// runs of different lengths can be compared.

#include "bench/bench_window_start.h"
#include "app/application_state.h"
#include "bench/bench_photographs.h"
#include "enlargement/sr_calc.h"
#include "enlargement/video_frame_step.h"
#include "engine/convert/rgb8_conversion.h"
#include "engine/settings.h"
#include "engine/superresolution/sr_patch_memory.h"
#include "engine/superresolution/sr_state.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/preview/image_preview.h"
#include "gui/mainwindow/main_window.h"
#include "model/exposure_series.h"
#include "video/movie_descriptors.h"
#include "video/movie_handling.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int kEngineThreads = 8;
constexpr int kFramesPerSecond = 25;
constexpr int kSeconds = 2;

std::unique_ptr<QTemporaryDir> g_folder;
HDRMainWindow* g_window = nullptr;

QString folder()
{
    if (!g_folder)
        g_folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/bench-frame-step-XXXXXX");
    return g_folder->path();
}

bool runFFmpeg(const QStringList& arguments)
{
    QProcess process;
    process.start("ffmpeg", QStringList{"-hide_banner", "-nostdin", "-v", "error", "-y"} + arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QSize frameSize(int height)
{
    return QSize(height * 16 / 9, height);
}

enum Content { kPhotographs = 0, kTestPattern = 1, kRealClip = 2 };

// The photographs' mosaic at that size as a 16-bit PPM, made once.
QString mosaicPicture(QSize size)
{
    const QString path = folder() + QString("/mosaic%1x%2.ppm").arg(size.width()).arg(size.height());
    if (QFile::exists(path))
        return path;
    const benchphoto::Image mosaic = benchphoto::photoMosaic(size.width(), size.height());
    QByteArray bytes = QString("P6\n%1 %2\n65535\n").arg(size.width()).arg(size.height()).toLatin1();
    for (uint16_t v : mosaic) {
        bytes.append(char(v >> 8));
        bytes.append(char(v & 0xFF));
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    return path;
}

// One of the photographs by its file name's stem, or null.
const benchphoto::Picture* photograph(const char* stem)
{
    for (const benchphoto::Picture& p : benchphoto::photographs())
        if (p.name == std::string(stem) + ".png")
            return &p;
    return nullptr;
}

// The real-looking clip's picture: six rows of 270 pixels, each the
// photographs side by side from a row offset (every second one mirrored),
// cut at 2880 pixels. Empty where a real photograph is missing.
QString realMosaicPicture()
{
    struct Part {
        const char* stem;
        int offset;
    };
    static const Part kRows[6][6] = {
        {{"astronaut", 40}, {"coffee", 60}, {"rocket", 80}, {"chelsea", 15}, {"astronaut", 200}, {"coffee", 120}},
        {{"rocket", 0}, {"chelsea", 0}, {"coffee", 0}, {"astronaut", 120}, {"rocket", 150}, {"chelsea", 30}},
        {{"coffee", 130}, {"astronaut", 240}, {"chelsea", 20}, {"rocket", 60}, {"coffee", 10}, {"astronaut", 0}},
        {{"chelsea", 10}, {"rocket", 156}, {"astronaut", 90}, {"coffee", 100}, {"chelsea", 25}, {"rocket", 20}},
        {{"astronaut", 160}, {"rocket", 100}, {"coffee", 40}, {"chelsea", 5}, {"astronaut", 60}, {"rocket", 130}},
        {{"coffee", 80}, {"chelsea", 28}, {"rocket", 40}, {"astronaut", 220}, {"coffee", 130}, {"chelsea", 12}},
    };
    constexpr int kWidth = 2880, kRow = 270;
    const QString path = folder() + "/real_mosaic.ppm";
    if (QFile::exists(path))
        return path;
    if (!benchphoto::realPhotographs())
        return QString();
    std::vector<uint16_t> mosaic(size_t(kWidth) * kRow * 6 * 3);
    for (int r = 0; r < 6; ++r) {
        int x0 = 0;
        for (int i = 0; i < 6 && x0 < kWidth; ++i) {
            const benchphoto::Picture* p = photograph(kRows[r][i].stem);
            if (!p || kRows[r][i].offset + kRow > p->height)
                return QString();
            for (int y = 0; y < kRow; ++y)
                for (int x = 0; x < p->width && x0 + x < kWidth; ++x) {
                    const int sx = i % 2 ? p->width - 1 - x : x;
                    const uint16_t* from = &p->pixels[(size_t(kRows[r][i].offset + y) * p->width + sx) * 3];
                    std::copy_n(from, 3, &mosaic[(size_t(r * kRow + y) * kWidth + x0 + x) * 3]);
                }
            x0 += p->width;
        }
        if (x0 < kWidth)
            return QString();
    }
    QByteArray bytes = QString("P6\n%1 %2\n65535\n").arg(kWidth).arg(6 * kRow).toLatin1();
    for (uint16_t v : mosaic) {
        bytes.append(char(v >> 8));
        bytes.append(char(v & 0xFF));
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// The video input of a clip: the test pattern, or the mosaic.
QStringList videoInput(int content, QSize size)
{
    if (content == kTestPattern)
        return {"-f", "lavfi", "-i",
                QString("testsrc2=size=%1x%2:rate=%3").arg(size.width()).arg(size.height()).arg(kFramesPerSecond)};
    return {"-i", mosaicPicture(size)};
}

// The mosaic's frames: a slow zoom into it, to 1.3 times, drifting right and
// down (no filter for the test pattern).
QStringList videoFilter(int content, QSize size, int seconds)
{
    if (content == kTestPattern)
        return {};
    const int frames = seconds * kFramesPerSecond;
    return {"-vf", QString("zoompan=z='1+0.3*on/%1':x='(iw-iw/zoom)*on/%1':y='(ih-ih/zoom)*on/%1':d=%1:s=%2x%3:fps=%4")
                       .arg(frames)
                       .arg(size.width())
                       .arg(size.height())
                       .arg(kFramesPerSecond)};
}

// The real-looking 1080p clip, made once; empty where the real photographs
// are not at hand.
QString realClip(int seconds)
{
    const QString path = folder() + QString("/real_%1s_1080p.mp4").arg(seconds);
    if (QFile::exists(path))
        return path;
    const QString picture = realMosaicPicture();
    if (picture.isEmpty())
        return QString();
    const QString motion = "zoompan=z='1.5+0.25*sin(on/125)':x='(iw-iw/zoom)*(0.5+0.5*sin(on/90))'"
                           ":y='(ih-ih/zoom)*(0.5+0.5*cos(on/110))':d=1:s=1920x1080:fps=25,format=yuv420p";
    if (!runFFmpeg({"-loop", "1", "-framerate", "25", "-i", picture, "-f", "lavfi", "-i",
                    "sine=frequency=440:sample_rate=48000", "-filter_complex", "[0:v]" + motion + "[v]", "-map",
                    "[v]", "-map", "1:a", "-t", QString::number(seconds), "-c:v", "libx264", "-crf", "18", "-preset",
                    "medium", "-c:a", "aac", path}))
        return QString();
    return path;
}

// A 25 fps H.264 clip with AAC sound of that height, content and length,
// made once; empty when it cannot be made.
QString clip(int height, int content, int seconds = kSeconds)
{
    if (content == kRealClip)
        return realClip(seconds);
    const QSize size = frameSize(height);
    const QString path = folder() + QString("/clip%1p%2s-%3.mp4").arg(height).arg(seconds).arg(content);
    if (!QFile::exists(path)
        && !runFFmpeg(videoInput(content, size)
                      + QStringList{"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000"}
                      + videoFilter(content, size, seconds)
                      + QStringList{"-t", QString::number(seconds), "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a",
                                    "aac", path}))
        std::fprintf(stderr, "could not make %s\n", qPrintable(path));
    return path;
}

const char* contentName(int content)
{
    if (content == kRealClip)
        return "real clip";
    return content == kTestPattern ? "test pattern" : benchphoto::contentName(benchphoto::kPhotographs);
}

const char* kNoRealClip =
    "real clip skipped: the real photographs astronaut, chelsea, coffee and rocket are not at hand";

// The encoder arguments the save uses at the dock's start values.
QStringList saveEncoder()
{
    CMovieHandling::SJobDesc job;
    QStringList arguments;
    CMovieHandling::SetWriteParam(arguments, job);
    return arguments;
}

// The width of a video's first stream as ffprobe reads it, 0 when unknown.
int videoWidth(const QString& path)
{
    QProcess process;
    process.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries", "stream=width", "-of",
                              "csv=p=0", path});
    process.waitForFinished(-1);
    return process.readAllStandardOutput().trimmed().toInt();
}

// Loads the clip as a user does: its path handed to the shown window as a
// start's command line (here a later start's message, the same road), then
// the destination width typed into the zoom panel. Nothing else is set: the
// preview mode is what the load leaves, or what the preview button made it
// when `previewOn` is set (the button pressed as a user presses it). The
// question whether the previous clip's work may go is answered beforehand.
bool loadClip(const QString& path, int width, bool previewOn = false)
{
    MP_UI_SetSaveQuery(0);
    g_window->receiveMessage(path);
    QCoreApplication::processEvents();
    if (!g_window->IsVideoLoaded() || g_window->GetVideoFilePath() != path || !g_window->m_pExposureSeries)
        return false;
    QPushButton* previewMode = g_window->m_pImagePreview->GetPreviewModeButton();
    if (previewOn && !previewMode->isChecked())
        previewMode->click();
    if (previewOn && !(previewMode->isVisible() && CApplicationState::Instance()->m_bPreviewMode))
        return false;
    g_window->m_pPostProcessingDockWidget->zoomPanel()->m_pSRDestWidthSpinBox->setValue(2 * width);
    QCoreApplication::processEvents();
    return true;
}

// One save of the loaded clip; true when it wrote the enlarged video.
bool save(int width)
{
    const QString output = folder() + "/saved.mp4";
    QFile::remove(output);
    g_window->saveVideo(folder() + "/saved");
    return videoWidth(output) == 2 * width;
}

// Milliseconds of one frame's enlargement with nothing else running: ten
// frames of the clip, one a second, decoded beforehand, enlarged one after
// another as the save enlarges its frames (the panel's values taken once,
// the patch memory kept, the tables built on the first frame, which is not
// counted). -1 when the frames cannot be had.
double enlargementAloneMs(const QString& source, int width, int height)
{
    constexpr int kFrames = 10;
    const QString raw = folder() + "/alone.rgb24";
    if (!runFFmpeg({"-i", source, "-vf", "fps=1", "-frames:v", QString::number(kFrames), "-f", "rawvideo",
                    "-pix_fmt", "rgb24", raw}))
        return -1.0;
    QFile file(raw);
    if (!file.open(QIODevice::ReadOnly))
        return -1.0;
    const QByteArray frames = file.readAll();
    const qint64 frameBytes = qint64(width) * height * 3;
    const int count = int(frames.size() / frameBytes);
    if (count < 2)
        return -1.0;
    std::vector<uint16_t> frame(static_cast<size_t>(frameBytes));
    MP_UI_SetVideoProcessing(1);
    MP_SR_allocThreadedPatchMemory();
    MP_SR_AllocPatchMemory();
    const SSRVideoJob job = StartSRVideoJob(g_window->m_pPostProcessingDockWidget->GetSRValues(), width);
    double milliseconds = 0.0;
    for (int i = 0; i < count; ++i) {
        MP_MT_ConvertRGB24ToRGB48(width, height, frame.data(),
                                  reinterpret_cast<const uint8_t*>(frames.constData() + i * frameBytes), 0, 0);
        QElapsedTimer timer;
        timer.start();
        SRCalcVideoFrame(job.values, {frame.data(), width, height}, i);
        if (i > 0)
            milliseconds += double(timer.nsecsElapsed()) * 1e-6;
    }
    MP_UI_SetVideoProcessing(0);
    MP_SR_freeImageMemory();
    return milliseconds / double(count - 1);
}

// Milliseconds a frame of the clip, from the time of the timed parts.
void reportPerFrame(benchmark::State& state, double milliseconds, int seconds)
{
    const double frames = double(seconds * kFramesPerSecond) * double(state.iterations());
    state.counters["ms_per_frame"] = milliseconds / frames;
}

void runSave(benchmark::State& state, bool previewOn)
{
    const int height = int(state.range(0));
    const int width = frameSize(height).width();
    const int seconds = int(state.range(2));
    const QString source = clip(height, int(state.range(1)), seconds);
    if (source.isEmpty()) {
        state.SkipWithError(int(state.range(1)) == kRealClip ? kNoRealClip : "the clip could not be made");
        return;
    }
    double milliseconds = 0.0;
    CMovieHandling::SPassWaits waits;
    SVideoStepTimes steps;
    for (auto _ : state) {
        // Loading is not part of saving.
        state.PauseTiming();
        const bool loaded = loadClip(source, width, previewOn);
        VideoStepTimes() = SVideoStepTimes();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        if (!loaded || !save(width))
            state.SkipWithError("the save wrote no video of twice the width");
        milliseconds += double(timer.nsecsElapsed()) * 1e-6;
        const SVideoStepTimes& run = VideoStepTimes();
        steps.frames += run.frames;
        steps.inputMs += run.inputMs;
        steps.chainMs += run.chainMs;
        steps.enlargementMs += run.enlargementMs;
        steps.outputMs += run.outputMs;
        const CMovieHandling::SPassWaits& pass = g_window->m_pMovieHandling->LastPassWaits();
        waits.firstFrameMs += pass.firstFrameMs;
        waits.decodeMs += pass.decodeMs;
        waits.encodeMs += pass.encodeMs;
        waits.finishMs += pass.finishMs;
    }
    reportPerFrame(state, milliseconds, seconds);
    if (steps.frames > 0) {
        const double frames = steps.frames;
        state.counters["first frame wait"] = waits.firstFrameMs / frames;
        state.counters["decode wait"] = waits.decodeMs / frames;
        state.counters["input"] = steps.inputMs / frames;
        state.counters["chain"] = steps.chainMs / frames;
        state.counters["enlargement"] = steps.enlargementMs / frames;
        state.counters["resize and conversion"] = steps.outputMs / frames;
        state.counters["encode wait"] = waits.encodeMs / frames;
        state.counters["finish wait"] = waits.finishMs / frames;
        if (steps.chainMs + steps.enlargementMs > 0.0)
            state.counters["x chain+enlargement"] = milliseconds / (steps.chainMs + steps.enlargementMs);
        const double alone = enlargementAloneMs(source, width, height);
        if (alone > 0.0) {
            state.counters["enlargement alone"] = alone;
            state.counters["x enlargement in save"] = steps.enlargementMs / frames / alone;
        }
    }
    state.SetLabel(contentName(int(state.range(1))));
}

void BM_Save(benchmark::State& state) { runSave(state, false); }
void BM_SavePreviewOn(benchmark::State& state) { runSave(state, true); }

void BM_FFmpegLanczos(benchmark::State& state)
{
    const int seconds = int(state.range(2));
    const QString source = clip(int(state.range(0)), int(state.range(1)), seconds);
    if (source.isEmpty()) {
        state.SkipWithError(int(state.range(1)) == kRealClip ? kNoRealClip : "the clip could not be made");
        return;
    }
    double milliseconds = 0.0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!runFFmpeg(QStringList{"-threads", QString::number(QThread::idealThreadCount()), "-i", source, "-vf",
                                   "scale=iw*2:ih*2:flags=lanczos"}
                       + saveEncoder() + QStringList{"-c:a", "copy", folder() + "/alone.mp4"}))
            state.SkipWithError("ffmpeg failed");
        milliseconds += double(timer.nsecsElapsed()) * 1e-6;
    }
    reportPerFrame(state, milliseconds, seconds);
    state.SetLabel(contentName(int(state.range(1))));
}

constexpr int kLongSeconds = 10;

#define SAVE_BENCHMARK(name)                                                \
    BENCHMARK(name)                                                         \
        ->ArgsProduct({{360, 720, 1080}, {kPhotographs, kTestPattern}, {kSeconds}}) \
        ->Args({1080, kPhotographs, kLongSeconds})                          \
        ->Args({1080, kRealClip, kLongSeconds})                             \
        ->Unit(benchmark::kMillisecond)                                     \
        ->UseRealTime()                                                     \
        ->Iterations(1)

SAVE_BENCHMARK(BM_FFmpegLanczos);
SAVE_BENCHMARK(BM_Save);
BENCHMARK(BM_SavePreviewOn)
    ->Args({1080, kRealClip, kLongSeconds})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// The window's log lines cost nothing while the stream refuses them.
void quietLog() { std::cout.setstate(std::ios::failbit); }

}  // namespace

int main(int argc, char** argv)
{
    CWindowBenchmarkStart start(argc, argv, "frame-step", kEngineThreads);
    benchphoto::photographSource();  // names the photographs on stderr
    quietLog();
    // The application's state as a start sets it up (language, preview mode
    // off), then the window as a start shows it, its docks laid out as on a
    // first start.
    CApplicationState::Instance()->LoadLanguage();
    CApplicationState::Instance()->InstallTranslators();
    auto window = std::make_unique<HDRMainWindow>(0, QString(), "bench");
    g_window = window.get();
    window->show();
    QCoreApplication::processEvents();

    int result = 0;
    if (argc == 3 && std::strcmp(argv[1], "--peak-memory") == 0) {
        const int seconds = std::atoi(argv[2]);
        const bool ok = loadClip(clip(1080, kTestPattern, seconds), 1920) && save(1920);
        rusage self{};
        getrusage(RUSAGE_SELF, &self);
        std::fprintf(stderr, "%d s clip: save %s, peak resident size %ld KB\n", seconds, ok ? "ok" : "FAILED",
                     self.ru_maxrss);
        result = ok ? 0 : 1;
    } else {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
        benchmark::ConsoleReporter reporter;
        reporter.SetOutputStream(&std::cerr);
        reporter.SetErrorStream(&std::cerr);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
    }
    window.reset();
    g_folder.reset();
    return result;
}
