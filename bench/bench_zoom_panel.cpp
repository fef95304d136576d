// One move of the zoom panel's slider to 3,000 % on a 1920 x 1080 image,
// with the central preview's callbacks, as the user's drag would run it.
// The reference is the same call at 200 %, where the limit loops do not run.

#include "bench/bench_gui_main.h"
#include "engine/engine_init.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/mainwindow/display/current_image.h"
#include "gui/preview/image_preview.h"
#include "gui/widgets/hdr_slider.h"

#include <QApplication>

#include <cstdio>
#include <vector>

namespace {

void runSliderMove(benchmark::State& state, float position)
{
    MP_Init("", 2, 1920, 1080);
    HDRImagePreview preview(nullptr, nullptr, false);
    std::fflush(stdout);
    auto* dock = new HDRPostProcessingDockWidget("Expertenmodus", nullptr, Qt::WindowFlags());
    dock->SetImagePreview(&preview);
    std::vector<uint16_t> pixels(static_cast<size_t>(1920) * 1080 * 3);
    SetCurrentImage(pixels.data(), 1920, 1080);
    for (auto _ : state) {
        state.PauseTiming();
        dock->SRZoomDefaultButtonClicked();
        state.ResumeTiming();
        dock->zoomPanel()->m_pSRZoomSlider->setRelativeValue(position);
        dock->SRZoomSliderChanged();
    }
    SetCurrentImage(nullptr, 0, 0);
    delete dock;
}

void BM_ZoomSliderTo3000Percent(benchmark::State& state) { runSliderMove(state, 1.0f); }
void BM_ZoomSliderTo200Percent(benchmark::State& state) { runSliderMove(state, (2.0f - 0.01f) / 29.99f); }

BENCHMARK(BM_ZoomSliderTo3000Percent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomSliderTo200Percent)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksInApplication<QApplication>(argc, argv); }
