// What a user waits for when saving an enlarged video: the main window's
// video save with real super-resolution at 2x (the zoom panel's start values
// otherwise, 8 engine threads) on short clips of 640 x 360, 1280 x 720 and
// 1920 x 1080, beside ffmpeg enlarging the same clip 2x with its lanczos
// scaler and the same encoder settings, the sound copied. Two 2 s clips of
// each size, and a 10 s real-looking 1080p clip, on which the run's fixed
// cost (probes, the encoder's last frames, the sound) weighs as on a user's
// clips rather than a fifth of the frames: a real-looking one, a slow pan and zoom over a mosaic of photographs
// (content 0, label "photographs"; the photographs of QUORVEL_BENCH_PHOTOS
// when it names a folder, else made ones), and ffmpeg's test pattern
// (content 1, label "test pattern").
//
//   BM_Save/<height>/<content>/<seconds>
//                                       the whole save (decode, per-frame
//                                       step, encode, sound, metadata), the
//                                       clip loaded untimed;
//   BM_FFmpegLanczos/<height>/<content>/<seconds>
//                                       ffmpeg alone,
//                                       scale=iw*2:ih*2:flags=lanczos.
// Both report ms_per_frame. The save also splits its frames' time, per frame:
// "first frame wait" (the decoder starting), "decode wait", "input" (into the
// document and the series), "chain", "enlargement", "resize and conversion",
// "encode wait", "finish wait" (the encoder's last frames and its file), and
// gives "x chain+enlargement", the save's time a frame over the chain's and
// the enlargement's. Decoding and encoding run beside the step: while they
// keep up, decode and encode wait stay near zero. Compare ratios within one
// run: the machine may be shared.
//
// Peak memory: `bench_video_frame_step --peak-memory SECONDS` runs one save
// of a 1080p clip of that length and prints the peak resident size, so that
// runs of different lengths can be compared.

#include "bench/bench_window_start.h"
#include "app/application_state.h"
#include "bench/bench_photographs.h"
#include "enlargement/video_frame_step.h"
#include "engine/settings.h"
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

enum Content { kPhotographs = 0, kTestPattern = 1 };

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

// A 25 fps H.264 clip with AAC sound of that height, content and length,
// made once.
QString clip(int height, int content, int seconds = kSeconds)
{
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
    return content == kTestPattern ? "test pattern" : "photographs";
}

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

// Loads the clip as a user would, without the question whether the current
// work may go, and sets the zoom to 2x by typing the destination width. Out
// of preview mode the width typed is relative to the full frame.
bool loadClip(const QString& path, int width)
{
    MP_UI_SetSaveQuery(0);
    g_window->loadVideo(path);
    if (!g_window->IsVideoLoaded() || !g_window->m_pExposureSeries)
        return false;
    QPushButton* previewMode = g_window->m_pImagePreview->GetPreviewModeButton();
    // A second video can come in preview mode with the button up: pressing
    // it twice brings button and mode together.
    if (!previewMode->isChecked() && CApplicationState::Instance()->m_bPreviewMode)
        previewMode->toggle();
    if (previewMode->isChecked())
        previewMode->toggle();
    g_window->m_pPostProcessingDockWidget->zoomPanel()->m_pSRDestWidthSpinBox->setValue(2 * width);
    return !CApplicationState::Instance()->m_bPreviewMode;
}

// One save of the loaded clip; true when it wrote the enlarged video.
bool save(int width)
{
    const QString output = folder() + "/saved.mp4";
    QFile::remove(output);
    g_window->saveVideo(folder() + "/saved");
    return videoWidth(output) == 2 * width;
}

// Milliseconds a frame of the clip, from the time of the timed parts.
void reportPerFrame(benchmark::State& state, double milliseconds, int seconds)
{
    const double frames = double(seconds * kFramesPerSecond) * double(state.iterations());
    state.counters["ms_per_frame"] = milliseconds / frames;
}

void BM_Save(benchmark::State& state)
{
    const int height = int(state.range(0));
    const int width = frameSize(height).width();
    const int seconds = int(state.range(2));
    const QString source = clip(height, int(state.range(1)), seconds);
    double milliseconds = 0.0;
    CMovieHandling::SPassWaits waits;
    SVideoStepTimes steps;
    for (auto _ : state) {
        // Loading is not part of saving.
        state.PauseTiming();
        const bool loaded = loadClip(source, width);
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
    }
    state.SetLabel(contentName(int(state.range(1))));
}

void BM_FFmpegLanczos(benchmark::State& state)
{
    const int seconds = int(state.range(2));
    const QString source = clip(int(state.range(0)), int(state.range(1)), seconds);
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
        ->Unit(benchmark::kMillisecond)                                     \
        ->UseRealTime()                                                     \
        ->Iterations(1)

SAVE_BENCHMARK(BM_FFmpegLanczos);
SAVE_BENCHMARK(BM_Save);

// The window's log lines cost nothing while the stream refuses them.
void quietLog() { std::cout.setstate(std::ios::failbit); }

}  // namespace

int main(int argc, char** argv)
{
    CWindowBenchmarkStart start(argc, argv, "frame-step", kEngineThreads);
    quietLog();
    auto window = std::make_unique<HDRMainWindow>(0, QString(), "bench");
    g_window = window.get();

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
