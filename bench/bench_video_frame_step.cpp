// The main window's per-frame video step on 1080p frames, enlarged x2, with
// super-resolution replaced by the plain resampler, so that what is measured
// is the step's own work: the frame into the document, the series, the
// result into the destination frame.
//
//   BM_FrameStep    one 1080p frame through the step, per frame;
//   BM_Run          a whole run of a 10 s 1080p clip to 3840 x 2160 through
//                   the main window (decode, step, encode, sound);
//   BM_FFmpegAlone  ffmpeg decoding the same clip, scaling it to 3840 x 2160
//                   and encoding it the same way, sound copied.
// Compare ratios within one run: the machine may be shared.
//
// Peak memory: `bench_video_frame_step --peak-memory SECONDS` runs one whole
// run on a 1080p clip of that length and prints the peak resident size, so
// that runs of different lengths can be compared.

#include "engine/engine_init.h"
#include "engine/resample/region_resample.h"
#include "engine/settings.h"
#include "engine/superresolution/sr_state.h"
#include "gui/docks/post_processing_dock.h"
#include "gui/docks/zoom/sr_engine_values.h"
#include "gui/mainwindow/main_window.h"
#include "model/exposure_series.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <sys/resource.h>
#include <tuple>
#include <vector>

namespace {

constexpr int kSeconds = 10;
constexpr int kDestWidth = 3840;
constexpr int kDestHeight = 2160;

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

// A 25 fps 1080p H.264 clip with AAC sound of that length, made once.
QString clip(int seconds)
{
    const QString path = folder() + QString("/clip1080p%1s.mp4").arg(seconds);
    if (!QFile::exists(path) &&
        !runFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25", "-f", "lavfi", "-i",
                    "sine=frequency=440:sample_rate=48000", "-t", QString::number(seconds), "-c:v", "libx264",
                    "-pix_fmt", "yuv420p", "-c:a", "aac", path}))
        std::fprintf(stderr, "could not make %s\n", qPrintable(path));
    return path;
}

// Super-resolution replaced by a plain resize of the image by the zoom.
template <typename... A>
SRCalcEntry plainResizeEntry(void (*)(A...))
{
    return +[](A... arguments) {
        const auto all = std::forward_as_tuple(arguments...);
        const float zoom = std::get<0>(all);
        const uint16_t* image = std::get<52>(all);
        const int width = std::get<53>(all);
        const int height = std::get<54>(all);
        const int zoomedWidth = int(float(width) * zoom + 0.5f);
        const int zoomedHeight = int(float(height) * zoom + 0.5f);
        if (!MP_SR_AllocImageMemory((zoomedWidth + 1) / 2, (zoomedHeight + 1) / 2, 0))
            return;
        MP_SR_SRimage.width = zoomedWidth;
        MP_SR_SRimage.height = zoomedHeight;
        MP_MT_ResampleImage(float(zoomedWidth), float(zoomedHeight), float(zoomedWidth), float(width),
                            float(height), 0.0f, 0.0f, float(width), float(height), image, MP_SR_SRimage.data);
    };
}

void setDestinationWidth(int width)
{
    QSpinBox* box = g_window->m_pPostProcessingDockWidget->m_pSRDestWidthSpinBox;
    const QSignalBlocker blocker(box);
    box->setValue(width);
}

bool loadClip(const QString& path)
{
    g_window->loadVideo(path);
    return g_window->m_pExposureSeries != nullptr;
}

void BM_FrameStep(benchmark::State& state)
{
    if (!loadClip(clip(1))) {
        state.SkipWithError("the clip did not load");
        return;
    }
    setDestinationWidth(kDestWidth);
    std::vector<uint8_t> source(size_t(1920) * 1080 * 3);
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = uint8_t((i * 7) % 253);
    std::vector<uint8_t> destination(size_t(kDestWidth) * kDestHeight * 3);
    MP_UI_SetVideoProcessing(1);
    g_window->m_iVideoFrameCounter = 0;
    // As a run: the panel's values are taken once, before the frames.
    g_window->StartVideoFrameStep(g_window->m_pPostProcessingDockWidget->GetSRValues());
    for (auto _ : state)
        g_window->ProcessVideoFrame(source.data(), 1920, 1080, destination.data(), kDestWidth, kDestHeight);
    g_window->EndVideoFrameStep();
    MP_UI_SetVideoProcessing(0);
    state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// One read of the zoom panel's values, which the step did for every frame.
void BM_PanelValues(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(g_window->m_pPostProcessingDockWidget->GetSRValues());
}

bool runWindow(const QString& source)
{
    if (!loadClip(source))
        return false;
    setDestinationWidth(kDestWidth);
    g_window->ProcessVideo(folder() + "/run");
    return QFile::exists(folder() + "/run.mp4");
}

void BM_Run(benchmark::State& state)
{
    const QString source = clip(kSeconds);
    for (auto _ : state) {
        QFile::remove(folder() + "/run.mp4");
        if (!runWindow(source))
            state.SkipWithError("the run wrote nothing");
    }
}

void BM_FFmpegAlone(benchmark::State& state)
{
    const QString source = clip(kSeconds);
    for (auto _ : state) {
        if (!runFFmpeg({"-threads", QString::number(QThread::idealThreadCount()), "-i", source, "-vf",
                        QString("scale=%1:%2").arg(kDestWidth).arg(kDestHeight), "-c:v", "libx264", "-pix_fmt",
                        "yuv420p", "-crf", "23", "-c:a", "copy", folder() + "/alone.mp4"}))
            state.SkipWithError("ffmpeg failed");
    }
}

BENCHMARK(BM_FrameStep)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PanelValues)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Run)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_FFmpegAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The window's log lines cost nothing while the stream refuses them.
void quietLog() { std::cout.setstate(std::ios::failbit); }

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home(QDir::tempPath() + "/bench-frame-step-home-XXXXXX");
    qputenv("HOME", QFile::encodeName(home.path()));
    QDir().mkpath(home.path() + "/Quorvel 1");
    QApplication app(argc, argv);
    MP_Init("", QThread::idealThreadCount(), 1920, 1080);
    SetSRCalcEntry(plainResizeEntry(&MP_SR_CalcSuperResolution));
    quietLog();
    auto window = std::make_unique<HDRMainWindow>(0, QString(), "bench");
    g_window = window.get();

    int result = 0;
    if (argc == 3 && std::strcmp(argv[1], "--peak-memory") == 0) {
        const int seconds = std::atoi(argv[2]);
        const bool ok = runWindow(clip(seconds));
        rusage self{};
        getrusage(RUSAGE_SELF, &self);
        std::fprintf(stderr, "%d s clip: run %s, peak resident size %ld KB\n", seconds, ok ? "ok" : "FAILED",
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
