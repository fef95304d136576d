// Local contour, colour contrast, hue shift, hue expose and balance chroma on
// a 3840 x 2160 frame of 48-bit noise at 8 engine threads. The two window
// operators run at radius factor 0.02 beside OpenCV's bilateralFilter on a
// float copy with about as many samples a pixel (counters "samples" and
// "cv_samples"); hue shift and hue expose beside cvtColor to HSV and back on
// a float copy; balance chroma (20 iterations) for the record.
#include "bench_bilateral_window.h"
#include "bench_frame.h"

#include "engine/compute/kernel_shape.h"
#include "engine/compute/operator_catalogue.h"
#include "engine/engine_init.h"
#include "engine/float_to_int.h"
#include "engine/operators/blur/balance_chroma.h"
#include "engine/operators/blur/color_contrast.h"
#include "engine/operators/blur/hue_operators.h"
#include "engine/operators/blur/local_contour.h"
#include "engine/operators/blur/local_contrast_job.h"
#include "engine/operators/denoise/kernel_window.h"
#include "engine/params.h"
#include "engine/settings.h"

#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// QUORVEL_BENCH_THREADS=1 gives single-thread figures beside the peers',
// for timings on a busy machine.
const int kThreads =
    std::getenv("QUORVEL_BENCH_THREADS") ? std::max(1, std::atoi(std::getenv("QUORVEL_BENCH_THREADS"))) : 8;
constexpr float kUnitKernel = 0.5f;

std::unique_ptr<MP_Params> block(const char* name, float p00, float p10)
{
    auto p = std::make_unique<MP_Params>();
    p->loopstep = 1;
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->unit_kernel_multiplier = kUnitKernel;
    p->cpu_loopstep_mulitplier = 11.375f;
    p->p[0][0] = p00;
    p->p[1][0] = p10;
    for (int k = 0; k < 6; ++k) {
        p->p[2][2 * k] = 0.2f * (float)k;
        p->p[2][2 * k + 1] = 1.0f;
    }
    p->p[3][1] = 100.0f;
    MP_CalcKernelShapeTable(std::max(1, MP_TruncToInt((float)MP_getKernelRadius(name, p.get()) * kUnitKernel)),
                            p.get());
    return p;
}

std::unique_ptr<MP_Params> hueBlock()
{
    auto p = std::make_unique<MP_Params>();
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    const float sliders[6] = {0.6f, 0.45f, 0.55f, 0.4f, 0.7f, 0.35f};
    for (int i = 0; i < 6; ++i)
        p->p[i][0] = sliders[i];
    p->p[6][1] = 100.0f;
    return p;
}

// Samples of an interior pixel's window at radius factor 0.02.
int windowSamples()
{
    auto p = block("MP_calcPixelLocalContour", 0.02f, 0.8f);
    const MP_LocalContrastSize size = MP_LocalContrastSizeOf(p.get());
    MP_KernelWindow window;
    MP_SetKernelWindow(&window, 4 * MP_KERNEL_TABLE_REACH, 4 * MP_KERNEL_TABLE_REACH, size.radius, size.step, p.get());
    int n = 0;
    MP_ForKernelWindow<true>(window, 2 * MP_KERNEL_TABLE_REACH, 2 * MP_KERNEL_TABLE_REACH,
                             [&](int, int, int64_t) { ++n; });
    return n;
}

void runOperator(benchmark::State& state, Driver driver, const MP_Params& base)
{
    MP_Init("", kThreads, 1920, 1080);
    benchframe::Frame& f = benchframe::frame();
    // One run before timing: scratch planes and tables are then touched, as
    // the OpenCV peers' outputs are by their own warm-up run.
    MP_Params warm = base;
    driver(benchframe::kWidth, benchframe::kHeight, f.pixels.data(), f.copy.data(), 6, 6, &warm);
    for (auto _ : state) {
        MP_Params p = base;
        driver(benchframe::kWidth, benchframe::kHeight, f.pixels.data(), f.copy.data(), 6, 6, &p);
        benchmark::ClobberMemory();
    }
    MP_Release();
}

void BM_LocalContour(benchmark::State& state)
{
    MP_Init("", kThreads, 1920, 1080);
    const auto p = block("MP_calcPixelLocalContour", 0.02f, 0.8f);
    state.counters["samples"] = windowSamples();
    runOperator(state, MP_calcPixelLocalContour, *p);
}
BENCHMARK(BM_LocalContour)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ColorContrast(benchmark::State& state)
{
    MP_Init("", kThreads, 1920, 1080);
    const auto p = block("MP_calcPixelColorContrast", 0.02f, 0.5f);
    state.counters["samples"] = windowSamples();
    runOperator(state, MP_calcPixelColorContrast, *p);
}
BENCHMARK(BM_ColorContrast)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HueShift(benchmark::State& state)
{
    runOperator(state, MP_calcPixelHueShift, *hueBlock());
}
BENCHMARK(BM_HueShift)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HueExpose(benchmark::State& state)
{
    runOperator(state, MP_calcPixelHueExpose, *hueBlock());
}
BENCHMARK(BM_HueExpose)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BalanceChroma(benchmark::State& state)
{
    MP_Init("", kThreads, 1920, 1080);
    const auto p = block("MP_calcPixelBalanceChroma", 0.5f, 1.0f);
    runOperator(state, MP_calcPixelBalanceChroma, *p);
}
BENCHMARK(BM_BalanceChroma)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef QUORVEL_HAVE_OPENCV
void BM_OpenCV_Bilateral_LikeContour(benchmark::State& state)
{
    MP_Init("", kThreads, 1920, 1080);
    const int samples = windowSamples();
    MP_Release();
    benchframe::runOpenCVBilateral(state, benchframe::frame().pixels.data(), benchframe::kWidth, benchframe::kHeight,
                                   samples, kThreads);
}
BENCHMARK(BM_OpenCV_Bilateral_LikeContour)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCV_HsvRoundTrip(benchmark::State& state)
{
    cv::setNumThreads(kThreads);
    benchframe::Frame& f = benchframe::frame();
    cv::Mat in16(benchframe::kHeight, benchframe::kWidth, CV_16UC3, f.pixels.data());
    cv::Mat in, hsv, out;
    in16.convertTo(in, CV_32FC3, 1.0 / 65535.0);
    cv::cvtColor(in, hsv, cv::COLOR_RGB2HSV);
    cv::cvtColor(hsv, out, cv::COLOR_HSV2RGB);
    for (auto _ : state) {
        cv::cvtColor(in, hsv, cv::COLOR_RGB2HSV);
        cv::cvtColor(hsv, out, cv::COLOR_HSV2RGB);
        benchmark::DoNotOptimize(out.data);
    }
}
BENCHMARK(BM_OpenCV_HsvRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace

BENCHMARK_MAIN();
