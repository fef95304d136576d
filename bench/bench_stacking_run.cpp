// A whole stacking run as the command makes it: twenty 6000 x 4000 16-bit
// TIFF light frames (one scene, shifted a few pixels and with its own noise
// each) loaded, matched, checked for a half turn, aligned to the first and
// summed on 8 engine threads. The run prints its timing summary to standard
// output; the frames are written once, before the timing.
#include "bench/bench_window_start.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/toolwindows/stacking_pipeline.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr int kRunWidth = 6000;
constexpr int kRunHeight = 4000;
constexpr int kRunFrames = 20;
constexpr int kRunThreads = 8;

HDRMainWindow* g_runWindow = nullptr;
QStringList g_runFrames;

// A smooth scene with edges, shifted by (dx, dy), plus noise of its own.
bool writeRunFrame(const QString& path, int dx, int dy, uint32_t seed)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, kRunWidth, kRunHeight);
    if (!bitmap)
        return false;
    for (int y = 0; y < kRunHeight; ++y) {
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, kRunHeight - 1 - y));
        for (int x = 0; x < kRunWidth; ++x) {
            const int sx = x - dx;
            const int sy = y - dy;
            const bool block = ((sx / 150) + (sy / 150)) % 2 == 0;
            const float base = 12000.0f + 8000.0f * std::sin(sx * 0.002f) * std::cos(sy * 0.003f) +
                               (block ? 9000.0f : 0.0f);
            seed = seed * 1664525u + 1013904223u;
            const float noise = float(int(seed >> 20) - 2048);
            const auto value = uint16_t(std::clamp(base + noise, 0.0f, 65535.0f));
            row[x] = FIRGB16{value, uint16_t(value * 0.9f), uint16_t(value * 0.8f)};
        }
    }
    const bool saved = FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE) != 0;
    FreeImage_Unload(bitmap);
    return saved;
}

void BM_StackTwentyLightFrames(benchmark::State& state)
{
    for (auto _ : state) {
        SStackingPipelineInput input;
        input.frames = g_runFrames;
        input.mode = 4;
        input.threads = kRunThreads;
        input.workFolder = QDir::tempPath() + "/bench-stacking-work";
        const SStackingPipelineResult result = RunStackingPipeline(*g_runWindow, input);
        if (result.count != kRunFrames)
            state.SkipWithError("not every frame was stacked");
        benchmark::DoNotOptimize(result.sum.get());
    }
}
BENCHMARK(BM_StackTwentyLightFrames)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    CWindowBenchmarkStart start(argc, argv, "stacking", kRunThreads);
    auto window = std::make_unique<HDRMainWindow>(0, QString(), "bench");
    g_runWindow = window.get();

    QTemporaryDir frames(QDir::tempPath() + "/bench-stacking-frames-XXXXXX");
    for (int i = 0; i < kRunFrames; ++i) {
        const QString path = frames.path() + QString::asprintf("/light_%02d.tif", i);
        if (!writeRunFrame(path, (i * 7) % 11 - 5, (i * 5) % 9 - 4, 17u + uint32_t(i))) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            return 1;
        }
        g_runFrames << path;
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window.reset();
    return 0;
}
