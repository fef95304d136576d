// The per-pixel colour operators on a 3840 x 2160 frame of 48-bit noise:
// colour mix and colour temperature beside OpenCV's transform with a 3 x 3
// matrix on the same 16-bit frame (target: no slower), greyscale beside
// cvtColor to grey, and the others for the record. Read them as ratios to the
// OpenCV peers and BM_FrameCopy of the same run. The first argument is the
// engine thread count (OpenCV's too); the second, 0, runs the scalar
// reference forms in place of the vector forms.
#include "bench/bench_frame.h"
#include "engine/engine_init.h"
#include "engine/operators/colour/colour_mix.h"
#include "engine/operators/colour/colour_temperature.h"
#include "engine/operators/colour/greyscale_filter.h"
#include "engine/operators/colour/rgb_transform.h"
#include "engine/operators/colour/tint_red_eyes.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/params.h"

#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <cstring>

using namespace benchframe;

namespace {

typedef int (*Driver)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// A zeroed block with the blend row at full opacity.
MP_Params opaqueParams(int blendRow)
{
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    params.lumr = 0.299f;
    params.lumg = 0.587f;
    params.lumb = 0.114f;
    params.p[blendRow][1] = 100.0f;
    return params;
}

void setCurve(MP_Params* params, int row, const float (&y)[6])
{
    for (int k = 0; k < 6; ++k) {
        params->p[row][2 * k] = 0.2f * (float)k;
        params->p[row][2 * k + 1] = y[k];
    }
}

const float kRamp[6] = {0.2f, 0.5f, 0.9f, 1.0f, 0.7f, 0.4f};

// A fresh copy of the block a frame, as a chain hands it over; the blend
// with the unprocessed picture changes the copy in place.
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

void BM_ColorMix(benchmark::State& state)
{
    MP_Params params = opaqueParams(2);
    params.p[0][0] = 0.7f;
    params.p[1][2] = 0.9f;
    params.p[1][3] = 0.5f;
    params.p[1][4] = 0.1f;
    runDriver(state, MP_calcPixelColorMix, params);
}

void BM_ColorTemperature(benchmark::State& state)
{
    MP_Params params = opaqueParams(2);
    params.p[0][0] = 0.8f;
    setCurve(&params, 1, kRamp);
    runDriver(state, MP_calcPixelColorTemperature, params);
}

void BM_Greyscale(benchmark::State& state)
{
    MP_Params params = opaqueParams(6);
    for (int k = 0; k < 6; ++k)
        params.p[k][0] = 0.15f * (float)(k + 1);
    runDriver(state, MP_calcPixelGreyscale, params);
}

void BM_ColorFilter(benchmark::State& state)
{
    MP_Params params = opaqueParams(3);
    params.p[0][0] = 0.4f;
    params.p[1][0] = 0.3f;
    params.p[2][0] = 0.6f;
    runDriver(state, MP_calcPixelColorFilter, params);
}

void BM_OriginalBlend(benchmark::State& state)
{
    MP_Params params = opaqueParams(2);
    params.p[0][0] = 0.7f;
    setCurve(&params, 1, kRamp);
    runDriver(state, MP_calcPixelOriginalBlend, params);
}

void BM_RGBTransform(benchmark::State& state)
{
    MP_Params params = opaqueParams(9);
    for (int c = 0; c < 3; ++c) {
        params.p[3 * c][0] = 0.1f * (float)c;
        params.p[3 * c + 1][0] = 0.3f + 0.2f * (float)c;
        params.p[3 * c + 2][0] = 0.9f - 0.1f * (float)c;
    }
    runDriver(state, MP_calcPixelRGBTransform, params);
}

void BM_AutoRGBTransform(benchmark::State& state)
{
    MP_Params params = opaqueParams(2);
    params.p[0][0] = 0.4f;
    params.p[1][0] = 0.5f;
    runDriver(state, MP_calcPixelAutoRGBTransform, params);
}

void BM_ColorTint(benchmark::State& state)
{
    MP_Params params = opaqueParams(2);
    params.p[0][0] = 0.6f;
    setCurve(&params, 1, kRamp);
    runDriver(state, MP_calcPixelColorTint, params);
}

void BM_RedEyes(benchmark::State& state)
{
    MP_Params params = opaqueParams(1);
    params.p[0][0] = 0.7f;
    runDriver(state, MP_calcPixelRedEyes, params);
}

#ifdef QUORVEL_HAVE_OPENCV
// A 3 x 3 colour matrix over the 16-bit frame, as the mix and the
// temperature are per-pixel colour maps of about that cost.
void BM_OpenCVTransform(benchmark::State& state)
{
    cv::setNumThreads((int)state.range(0));
    Frame& f = frame();
    cv::Mat in(kHeight, kWidth, CV_16UC3, f.pixels.data());
    cv::Mat out(kHeight, kWidth, CV_16UC3, f.copy.data());
    const cv::Matx33f m(0.6f, 0.3f, 0.1f, 0.2f, 0.7f, 0.1f, 0.1f, 0.2f, 0.7f);
    for (auto _ : state) {
        cv::transform(in, out, m);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}
BENCHMARK(BM_OpenCVTransform)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCVGrey(benchmark::State& state)
{
    cv::setNumThreads((int)state.range(0));
    Frame& f = frame();
    cv::Mat in(kHeight, kWidth, CV_16UC3, f.pixels.data());
    cv::Mat out(kHeight, kWidth, CV_16UC1, f.copy.data());
    for (auto _ : state) {
        cv::cvtColor(in, out, cv::COLOR_RGB2GRAY);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}
BENCHMARK(BM_OpenCVGrey)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace

#define QUORVEL_COLOUR_BENCH(name)                                                                          \
    BENCHMARK(name)->Args({8, 1})->Args({1, 1})->Args({1, 0})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()

BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
QUORVEL_COLOUR_BENCH(BM_ColorMix);
QUORVEL_COLOUR_BENCH(BM_ColorTemperature);
QUORVEL_COLOUR_BENCH(BM_Greyscale);
QUORVEL_COLOUR_BENCH(BM_ColorFilter);
QUORVEL_COLOUR_BENCH(BM_OriginalBlend);
QUORVEL_COLOUR_BENCH(BM_RGBTransform);
QUORVEL_COLOUR_BENCH(BM_AutoRGBTransform);
QUORVEL_COLOUR_BENCH(BM_ColorTint);
QUORVEL_COLOUR_BENCH(BM_RedEyes);

BENCHMARK_MAIN();
