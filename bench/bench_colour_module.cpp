// The colour module on a 3840 x 2160 picture at 8 threads: one layer and ten
// layers, beside OpenCV's conversion of a float copy to HSV and back (the
// work a layer does at the least); and the shading of one colour wheel, which
// runs at every drag move on the wheel.
#include "engine/engine_init.h"
#include "engine/latent/colour_module.h"
#include "gui/colour/colour_controls.h"
#include "gui/colour/colour_image.h"
#include "gui/colour/colour_layer.h"
#include "gui/colour/colour_module.h"

#include "bench_gui_main.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <cmath>
#include <vector>

namespace {

// Times two jobs of the colour module, each between MP_Init and MP_Release: rendering a whole
// frame with one or ten active layers, and redrawing a single wheel. colourPicture supplies the
// 16-bit source and colourLayers ties it and an output buffer to a parameter block, so both
// vectors must stay alive while that block is in use. With OpenCV built in, the same source goes
// through an HSV round trip at the same thread count. The wheel belongs to the GUI classes, so
// main passes QApplication to the helper that runs the benchmarks.
constexpr int kColourWidth = 3840;
constexpr int kColourHeight = 2160;
constexpr int kColourThreads = 8;

// Smooth hue, saturation and value fields, as a photograph has them.
std::vector<uint16_t> colourPicture()
{
    std::vector<uint16_t> image(size_t(kColourWidth) * kColourHeight * 3);
    for (int y = 0; y < kColourHeight; ++y) {
        for (int x = 0; x < kColourWidth; ++x) {
            const float t = float(x) / kColourWidth;
            const float u = float(y) / kColourHeight;
            uint16_t* p = image.data() + (size_t(y) * kColourWidth + x) * 3;
            // Mapping sine from -1..1 to 0..1 keeps the product within 0..65535, so the cast
            // cannot overflow. At x = y = 0 the red sample is 65535 * 0.5 = 32767.5, cut to 32767.
            p[0] = uint16_t(65535.0f * (0.5f + 0.5f * std::sin(6.0f * t + 2.0f * u)));
            p[1] = uint16_t(65535.0f * (0.5f + 0.5f * std::sin(4.0f * u + 1.0f)));
            p[2] = uint16_t(65535.0f * (0.5f + 0.5f * std::cos(5.0f * t * u + 3.0f * t)));
        }
    }
    return image;
}

// Only the pointers are stored, so the caller keeps ownership of both buffers. count indexes the
// per-layer arrays unchecked; the largest value used here is 10.
MP_CMParams colourLayers(int count, uint16_t* source, uint16_t* destination)
{
    MP_CMParams params;
    params.mode = eRESULT;
    // Sizes, pointers and layers are written after this call, so it cannot overwrite them.
    MP_CM_ClearParams(&params);
    params.width = kColourWidth;
    params.height = kColourHeight;
    params.source = source;
    params.destination = destination;
    for (int i = 0; i < count; ++i) {
        params.active[i] = 1;
        // Hue windows are 0.15 wide but start 0.1 apart, so neighbours overlap by 0.05 and some
        // pixels fall into two layers. Layer 9 runs from 0.9 to 1.05, past the end of the hue
        // circle.
        params.m_fSrcHueMin[i] = 0.1f * i;
        params.m_fSrcHueMax[i] = 0.1f * i + 0.15f;
        params.m_fSrcSatMin[i] = 0.2f;
        params.m_fSrcSatMax[i] = 0.8f;
        params.m_fSrcVal[i] = 0.3f;
        params.m_fSrcSoftness[i] = 0.5f;
        // The target lies half a turn from the window's lower edge, wrapped below 1: layer 7 gives
        // 0.7 + 0.5 = 1.2, hence 0.2.
        params.m_fDstHue[i] = std::fmod(0.1f * i + 0.5f, 1.0f);
        params.m_fDstSat[i] = 0.6f;
        params.m_fDstVal[i] = 0.4f;
        params.m_fDstSatContrast[i] = 0.6f;
        params.m_fDstValContrast[i] = 0.4f;
    }
    return params;
}

void BM_ColourModuleLayers(benchmark::State& state)
{
    MP_Init("", kColourThreads, 1920, 1080);
    std::vector<uint16_t> source = colourPicture();
    std::vector<uint16_t> destination(source.size());
    MP_CMParams params = colourLayers(int(state.range(0)), source.data(), destination.data());
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_UI_CalcCMEffects(&params));
    MP_Release();
}
// The argument is the layer count. Wall time is used because the calling thread's CPU time would
// leave out work done on other threads.
BENCHMARK(BM_ColourModuleLayers)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef QUORVEL_HAVE_OPENCV
void BM_OpenCVHSVRoundTrip(benchmark::State& state)
{
    cv::setNumThreads(kColourThreads);
    std::vector<uint16_t> source = colourPicture();
    // The Mat wraps the vector without copying. The conversion below stays outside the loop and
    // scales samples to 0..1, the range OpenCV's float HSV conversion expects.
    cv::Mat picture(kColourHeight, kColourWidth, CV_16UC3, source.data());
    cv::Mat floats, hsv, back;
    picture.convertTo(floats, CV_32FC3, 1.0 / 65535.0);
    for (auto _ : state) {
        cv::cvtColor(floats, hsv, cv::COLOR_RGB2HSV);
        cv::cvtColor(hsv, back, cv::COLOR_HSV2RGB);
        benchmark::DoNotOptimize(back.data);
    }
}
BENCHMARK(BM_OpenCVHSVRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

// One drag move's shading of the open layer's wheel at the panel's size for
// a 1920-pixel screen.
void BM_ColourWheelShading(benchmark::State& state)
{
    MP_Init("", kColourThreads, 1920, 1080);
    {
        // The inner scope destroys the module before MP_Release runs.
        ColorModule::CColorModule module(nullptr);
        module.GetColorControls()->AddLayer();
        ColorModule::CColorLayer* layer = module.GetColorControls()->GetLayers().first();
        layer->GetSettings().m_bActive = true;
        ColorModule::CColorImage* wheel = layer->GetColorImage();
        // One untimed shading keeps any first-call work out of the measurement.
        wheel->RegenerateShading();
        for (auto _ : state)
            benchmark::DoNotOptimize(wheel->RegenerateShading());
        state.counters["side"] = wheel->Side();
    }
    MP_Release();
}
BENCHMARK(BM_ColourWheelShading)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksInApplication<QApplication>(argc, argv); }
