// The still-image road: a 24-megapixel JPEG through the series' load to its
// working image, against FreeImage's decode of the same file alone; and the
// per-frame working-image calculation of a 3840 x 2160 video frame (full
// size only). Argument: engine thread count.
#include "model/document_state.h"
#include "bench/bench_gui_main.h"
#include "engine/engine_init.h"
#include "engine/settings.h"
#include "model/exposure_series.h"

#include <FreeImage.h>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// A synthetic scene feeds both roads: saved as a JPEG for the two loading benchmarks, or handed
// over as a bitmap for the video frame. The decode benchmark needs no engine; the other two start
// it with the thread count from their argument and turn preview mode off. Loading builds a new
// series in each iteration, while the video benchmark prepares one series and times only CalcHDR.
constexpr int kJpegWidth = 6000;
constexpr int kJpegHeight = 4000;

// Gradients in red and green, 64-pixel checks in blue, and noise of 0 to 15 from the top four bits
// of the generator. The fixed seed gives the same picture in each run. The caller gets ownership
// of the bitmap.
FIBITMAP* makeScene(int width, int height)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    uint32_t seed = 11;
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int noise = int(seed >> 28);
            line[3 * x + FI_RGBA_RED] = BYTE(x * 255 / width + noise);
            line[3 * x + FI_RGBA_GREEN] = BYTE(y * 255 / height + noise);
            line[3 * x + FI_RGBA_BLUE] = BYTE(((x / 64 + y / 64) % 2) * 160 + noise);
        }
    }
    return bitmap;
}

// Written once per run.
const QString& jpegPath()
{
    // The first caller pays for drawing and encoding; both callers ask for the path before their
    // loop, so this is not timed.
    static const QString path = [] {
        const QString file = QDir::tempPath() + "/bench_image_loading_24mp.jpg";
        FIBITMAP* scene = makeScene(kJpegWidth, kJpegHeight);
        FreeImage_Save(FIF_JPEG, scene, QFile::encodeName(file).constData(), 90);
        FreeImage_Unload(scene);
        return file;
    }();
    return path;
}

void BM_FreeImageDecode(benchmark::State& state)
{
    const QByteArray path = QFile::encodeName(jpegPath());
    for (auto _ : state) {
        FIBITMAP* bitmap = FreeImage_Load(FIF_JPEG, path.constData(), JPEG_ACCURATE | JPEG_EXIFROTATE);
        benchmark::DoNotOptimize(bitmap);
        FreeImage_Unload(bitmap);
    }
}

void BM_LoadImagesToWorkingImage(benchmark::State& state)
{
    MP_Init("", int(state.range(0)), 1920, 1080);
    MP_UI_SetDebugOutput(0);
    CDocumentState::Instance().m_bPreviewMode = false;
    const QString path = jpegPath();
    for (auto _ : state) {
        CExposureSeries series;
        VecSExp entries{SExp{path, nullptr, -1.0f}};
        series.LoadImages(entries);
        // Without this check a failed load would show up as a very fast one.
        if (series.GetExposureCount() != 1)
            state.SkipWithError("not loaded");
    }
}

void BM_CalcHDRVideoFrame(benchmark::State& state)
{
    MP_Init("", int(state.range(0)), 1920, 1080);
    MP_UI_SetDebugOutput(0);
    CDocumentState::Instance().m_bPreviewMode = false;
    CExposureSeries series;
    SExp entry{"frame.png", makeScene(3840, 2160), -1.0f};
    series.AddImage(entry);
    series.UpdateMaster();
    // AllocateMemory runs only if the image was accepted. Leaving here is before video processing
    // is switched on, so there is nothing to reset.
    if (series.GetExposureCount() != 1 || !series.AllocateMemory()) {
        state.SkipWithError("no series");
        return;
    }
    MP_UI_SetVideoProcessing(1);
    series.CalcHDR(true, true);  // the first run maps the working image's pages
    for (auto _ : state)
        benchmark::DoNotOptimize(series.CalcHDR(true, true));
    // The setting lives outside the series, so it is put back for whatever runs next.
    MP_UI_SetVideoProcessing(0);
}

}  // namespace

BENCHMARK(BM_FreeImageDecode)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadImagesToWorkingImage)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CalcHDRVideoFrame)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) { return RunBenchmarksInApplication(argc, argv); }
