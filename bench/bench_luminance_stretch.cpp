// The 3 x 3 luminance operators on a 3840 x 2160 frame of 48-bit noise at 8
// engine threads: the sharpen at the still-image preview's values (strength
// 0.4, flat curve, no layer method, opacity 100) and the min/max denoise at
// its direct callers' values (strength 0.5, flat curve), each beside OpenCV's
// 3 x 3 GaussianBlur of the same 16-bit frame at 8 threads.
#include "bench_frame.h"

#include "engine/engine_init.h"
#include "engine/operators/denoise/minmax_denoise.h"
#include "engine/operators/sharpen/luminance_stretch_sharpen.h"
#include "engine/params.h"

#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <memory>

namespace {

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

constexpr int kThreads = 8;

// Strength in p[0][0], a flat curve in row 1, opacity 100 in row 2.
std::unique_ptr<MP_Params> flatCurveParams(float strength)
{
    auto p = std::make_unique<MP_Params>();
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = strength;
    for (int k = 0; k < 6; ++k) {
        p->p[1][2 * k] = 0.2f * (float)k;
        p->p[1][2 * k + 1] = 1.0f;
    }
    p->p[2][1] = 100.0f;
    return p;
}

void runFrame(benchmark::State& state, Driver driver, float strength)
{
    MP_Init("", kThreads, 1920, 1080);
    benchframe::Frame& f = benchframe::frame();
    const auto base = flatCurveParams(strength);
    for (auto _ : state) {
        MP_Params p = *base;
        driver(benchframe::kWidth, benchframe::kHeight, f.pixels.data(), f.copy.data(), 6, 6, &p);
        benchmark::ClobberMemory();
    }
    MP_Release();
}

void BM_Sharpen_Preview(benchmark::State& state)
{
    runFrame(state, MP_calcPixelSharpen, 0.4f);
}
BENCHMARK(BM_Sharpen_Preview)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_MinMax_Half(benchmark::State& state)
{
    runFrame(state, MP_calcPixelDeNoiseMinMax, 0.5f);
}
BENCHMARK(BM_MinMax_Half)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

#ifdef QUORVEL_HAVE_OPENCV
void BM_OpenCV_GaussianBlur3x3(benchmark::State& state)
{
    cv::setNumThreads(kThreads);
    benchframe::Frame& f = benchframe::frame();
    const cv::Mat source(benchframe::kHeight, benchframe::kWidth, CV_16UC3, f.pixels.data());
    cv::Mat out(benchframe::kHeight, benchframe::kWidth, CV_16UC3, f.copy.data());
    for (auto _ : state) {
        cv::GaussianBlur(source, out, cv::Size(3, 3), 0.0);
        benchmark::DoNotOptimize(out.data);
    }
}
BENCHMARK(BM_OpenCV_GaussianBlur3x3)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
#endif

}  // namespace

BENCHMARK_MAIN();
