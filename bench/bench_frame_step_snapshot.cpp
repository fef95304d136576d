// The per-frame video step of a 1080p frame enlarged x2 at the video values,
// in the two ways a run can take the zoom panel's values:
//
//   BM_FrameStepReadingThePanel  every frame reads the panel through the dock
//                                from the worker thread that runs the step:
//                                a blocking queued call to the GUI thread,
//                                which reads some 50 controls;
//   BM_FrameStepSnapshot         the values are taken once when the run
//                                starts (CVideoFrameStep as a run uses it);
//   BM_PanelReadFromWorker       one such read alone;
//   BM_PanelReadOnGuiThread      the panel read directly, for comparison.
//
// The steps run on a worker thread while the GUI thread serves its events,
// as in a run. Super-resolution is replaced by the plain resampler, so that
// the figures show the step's own work and what reading the panel adds to it.
// Compare ratios within one run: the machine may be shared.

#include "bench/bench_gui_main.h"
#include "engine/engine_init.h"
#include "engine/resample/region_resample.h"
#include "engine/settings.h"
#include "engine/superresolution/sr_patch_memory.h"
#include "engine/superresolution/sr_state.h"
#include "enlargement/sr_calc.h"
#include "enlargement/video_frame_step.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/mainwindow/display/current_image.h"
#include "model/document_state.h"
#include "model/exposure_series.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QSpinBox>

#include <FreeImage.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <tuple>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kEngineThreads = 8;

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

// The document, the dock with its panel at 2x, and one decoded frame.
struct SFixture {
    std::unique_ptr<CExposureSeries> document;
    std::unique_ptr<HDRPostProcessingDockWidget> dock;
    std::vector<uint16_t> shown = std::vector<uint16_t>(size_t(kWidth) * kHeight * 3, 0);
    std::vector<uint8_t> frame = std::vector<uint8_t>(size_t(kWidth) * kHeight * 3);
    std::vector<uint8_t> destination = std::vector<uint8_t>(size_t(4) * kWidth * kHeight * 3);

    SFixture()
    {
        MP_Init("", kEngineThreads, 1920, 1080);
        SetSRCalcEntry(plainResizeEntry(&MP_SR_CalcSuperResolution));
        document = std::make_unique<CExposureSeries>();
        FIBITMAP* bitmap = FreeImage_Allocate(kWidth, kHeight, 24);
        SExp entry{"/clips/frame.bmp", bitmap, -1.0f};
        document->AddImage(entry);
        if (entry.m_pBitmap)
            FreeImage_Unload(entry.m_pBitmap);
        document->UpdateMaster();
        CDocumentState::Instance().m_bPreviewMode = false;
        for (size_t i = 0; i < frame.size(); ++i)
            frame[i] = uint8_t((i * 7) ^ (i >> 11));

        std::fflush(stdout);
        dock = std::make_unique<HDRPostProcessingDockWidget>("Expertenmodus", nullptr, Qt::WindowFlags());
        SetCurrentImage(shown.data(), kWidth, kHeight);
        dock->zoomPanel()->m_pSRZoomSizeUHDButton->click();
        MP_UI_SetVideoProcessing(1);
        MP_UI_SetVideoFPS(25.0f);
        MP_SR_allocThreadedPatchMemory();
        MP_SR_AllocPatchMemory();
    }
    ~SFixture()
    {
        MP_UI_SetVideoProcessing(0);
        MP_SR_freeImageMemory();
        SetCurrentImage(nullptr, 0, 0);
        SetSRCalcEntry(nullptr);
    }
};

// Runs `work` on a worker thread while the GUI thread serves its events.
void onWorker(const std::function<void()>& work)
{
    std::atomic<bool> done{false};
    std::thread worker([&] {
        work();
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    worker.join();
}

void runFrames(benchmark::State& state, bool readPanelEveryFrame)
{
    SFixture f;
    const SSRVideoJob job = StartSRVideoJob(f.dock->GetSRValues(), kWidth);
    if (job.fZoom != 2.0f) {
        state.SkipWithError("the panel is not at 2x");
        return;
    }
    SVideoFrameSettings settings;
    settings.sr = job.values;
    settings.bPreviewMode = false;
    CVideoFrameStep step(f.document.get(), nullptr, settings);
    int frameIndex = 0;
    for (auto _ : state) {
        onWorker([&] {
            if (readPanelEveryFrame) {
                // As a run that asked the panel for every frame did.
                SVideoFrameSettings perFrame = settings;
                perFrame.sr = f.dock->GetSRValues();
                CVideoFrameStep(f.document.get(), nullptr, perFrame)
                    .Process(frameIndex, f.frame.data(), kWidth, kHeight, f.destination.data(), 2 * kWidth,
                             2 * kHeight);
            } else {
                step.Process(frameIndex, f.frame.data(), kWidth, kHeight, f.destination.data(), 2 * kWidth,
                             2 * kHeight);
            }
        });
        ++frameIndex;
    }
}

void BM_FrameStepReadingThePanel(benchmark::State& state) { runFrames(state, true); }
void BM_FrameStepSnapshot(benchmark::State& state) { runFrames(state, false); }

void BM_PanelReadFromWorker(benchmark::State& state)
{
    SFixture f;
    for (auto _ : state)
        onWorker([&] { benchmark::DoNotOptimize(f.dock->GetSRValues()); });
}

void BM_PanelReadOnGuiThread(benchmark::State& state)
{
    SFixture f;
    for (auto _ : state)
        benchmark::DoNotOptimize(f.dock->GetSRValues());
}

void BM_EmptyWorker(benchmark::State& state)
{
    for (auto _ : state)
        onWorker([] {});
}

BENCHMARK(BM_FrameStepReadingThePanel)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FrameStepSnapshot)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PanelReadFromWorker)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_PanelReadOnGuiThread)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_EmptyWorker)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksInApplication<QApplication>(argc, argv); }
