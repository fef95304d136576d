// The tonal operators on a 3840 x 2160 frame of 48-bit noise: the black and
// white point beside OpenCV's convertTo with the same scale and offset on the
// same frame (target: no slower), and the manual RGB points, the light and
// shadow curves and the balance for the record. Read them as ratios to
// BM_OpenCVConvertTo and BM_FrameCopy of the same run. The first argument is
// the engine thread count (OpenCV's too): 8 is the case that matters, 1 gives
// the cost per pixel; the second, 0, runs the reference forms (table look-ups,
// scalar curves) in place of the fast forms.
#include "bench/bench_frame.h"
#include "engine/engine_init.h"
#include "engine/operators/colour/balance_shadow_light.h"
#include "engine/operators/colour/bw_point.h"
#include "engine/operators/colour/light_shadow.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/params.h"

#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#endif

#include <cstring>

using namespace benchframe;

namespace {

constexpr float kBlack = 0.1f;
constexpr float kWhite = 0.85f;

MP_Params blankParams()
{
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    params.lumr = 0.299f;
    params.lumg = 0.587f;
    params.lumb = 0.114f;
    return params;
}

typedef int (*Driver)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// A fresh copy of the block a frame, as a chain hands it over.
void runDriver(benchmark::State& state, Driver driver, const MP_Params& base)
{
    MP_Init("", (int)state.range(0), 1920, 1080);
    MP_SetOperatorFastPath(state.range(1) != 0);
    Frame& f = frame();
    for (auto _ : state) {
        MP_Params params = base;
        driver(kWidth, kHeight, f.pixels.data(), f.copy.data(), 6, 6, &params);
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
    MP_SetOperatorFastPath(true);
    MP_Release();
}

void BM_bwpoint(benchmark::State& state)
{
    MP_Params params = blankParams();
    params.lummin = kBlack;
    params.lummax = kWhite;
    runDriver(state, MP_calcPixelbwpoint, params);
}

#ifdef QUORVEL_HAVE_OPENCV
// The same stretch as a scale and offset with saturation, without the table.
void BM_OpenCVConvertTo(benchmark::State& state)
{
    cv::setNumThreads((int)state.range(0));
    Frame& f = frame();
    cv::Mat in(kHeight, kWidth, CV_16UC3, f.pixels.data());
    cv::Mat out(kHeight, kWidth, CV_16UC3, f.copy.data());
    const double scale = 1.0 / (kWhite - kBlack);
    for (auto _ : state) {
        in.convertTo(out, CV_16UC3, scale, -kBlack * 65535.0 * scale);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}
BENCHMARK(BM_OpenCVConvertTo)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

void BM_ManualRGBpoint(benchmark::State& state)
{
    MP_Params params = blankParams();
    const float sliders[6] = {0.2f, 0.8f, 0.1f, 0.9f, 0.3f, 0.7f};
    for (int row = 0; row < 6; ++row)
        params.p[row][0] = sliders[row];
    params.p[6][1] = 100.0f;
    runDriver(state, MP_calcPixelManualRGBpoint, params);
}

void BM_LightShadow(benchmark::State& state)
{
    MP_Params params = blankParams();
    params.p[0][0] = 0.9f;
    params.p[1][0] = 0.1f;
    params.p[2][0] = 0.7f;
    params.p[3][0] = 0.3f;
    params.p[4][1] = 100.0f;
    runDriver(state, MP_calcPixelLightShadow, params);
}

void BM_ColorLightShadow(benchmark::State& state)
{
    MP_Params params = blankParams();
    params.p[0][0] = 0.7f;
    params.p[1][0] = 0.3f;
    params.p[2][1] = 100.0f;
    runDriver(state, MP_calcPixelColorLightShadow, params);
}

void BM_BalanceShadowLight(benchmark::State& state)
{
    MP_Params params = blankParams();
    params.p[0][0] = 0.5f;
    params.p[1][0] = 0.5f;
    params.p[2][1] = 100.0f;
    runDriver(state, MP_calcPixelBalanceShadowLight, params);
}

}  // namespace

BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_bwpoint)->Args({8, 1})->Args({1, 1})->Args({1, 0})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_ManualRGBpoint)->Args({8, 1})->Args({1, 1})->Args({1, 0})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_LightShadow)->Args({8, 1})->Args({1, 1})->Args({1, 0})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_ColorLightShadow)->Args({8, 1})->Args({1, 1})->Args({1, 0})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_BalanceShadowLight)->Args({8, 1})->Args({1, 1})->Args({1, 0})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

BENCHMARK_MAIN();
