// Weight maps of exposure merging and focus stacking on one 3840 x 2160
// frame of 48-bit noise, on 8 engine threads:
// - the seven per-pixel members, read against a plain copy of the frame;
// - the linear and luminance-entropy members at radius factor 0.2 (k0 = 10,
//   loop step 4, k = 8) beside OpenCV's bilateral filter on a float copy of
//   the frame with a disc of as many samples as the members' window holds
//   (counter "samples");
// - the focus-stack mse member and its pyramid at the same radius (R = 8)
//   beside OpenCV's Laplacian followed by a box blur of 2R + 1, and the
//   luminance gradient power at the same radius factor (Rp = 10, step 2);
// - the detail member at that radius (k = 8, every window pixel a sample).
#include "bench/bench_frame.h"
#include "engine/alignment/hdr_weight_operators.h"
#include "engine/compute/kernel_shape.h"
#include "engine/engine_init.h"
#include "engine/params.h"

#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using benchframe::kHeight;
using benchframe::kWidth;

constexpr int kThreads = 8;
constexpr float kRadiusFactor = 0.2f;

typedef int (*Driver)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

struct Engine {
    Engine() { MP_Init("", kThreads, 1920, 1080); }
};

std::unique_ptr<MP_Params> benchParams(float radiusFactor)
{
    auto params = std::make_unique<MP_Params>();
    *params = MP_Params{};
    params->previewscalingfactor = 1.0f;
    params->unit_kernel_multiplier = 1.0f;
    params->kernel_exponent = 2.0f;
    params->cpu_loopstep_mulitplier = 3.0f;
    params->loopstep = 1;
    params->lumr = 0.299f;
    params->lumg = 0.587f;
    params->lumb = 0.114f;
    params->p[0][0] = radiusFactor;
    params->p[1][0] = 0.5f;
    params->p[2][0] = 0.6f;
    params->p[3][0] = 0.5f;
    params->p[5][0] = 0.8f;
    MP_CalcKernelShapeTable(std::max(1, (int)(radiusFactor * 50.0f)), params.get());
    return params;
}

// Window samples of an inner pixel: rows -k..k and columns -lx..lx on the step grid.
int windowSamples(const MP_Params& params, int k, int step)
{
    int samples = 0;
    for (int dy = -k; dy <= k; dy += step)
        samples += 2 * params.lx[500 + dy] / step + 1;
    return samples;
}

void runDriver(benchmark::State& state, Driver driver, float radiusFactor)
{
    static Engine engine;
    benchframe::Frame& f = benchframe::frame();
    std::vector<uint16_t> map((size_t)kWidth * kHeight);
    auto params = benchParams(radiusFactor);
    for (auto _ : state) {
        driver(kWidth, kHeight, f.pixels.data(), map.data(), 6, 2, params.get());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}

#define WEIGHT_BENCH(Op, radius)                                                                    \
    void BM_##Op(benchmark::State& state) { runDriver(state, MP_calcPixel##Op, radius); }        \
    BENCHMARK(BM_##Op)->Unit(benchmark::kMillisecond)->UseRealTime()

}  // namespace

BENCHMARK(benchframe::BM_FrameCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

WEIGHT_BENCH(HDRaverage, 0.0f);
WEIGHT_BENCH(FastHDRentropy, 0.0f);
WEIGHT_BENCH(FastHDRmaxentropy, 0.0f);
WEIGHT_BENCH(FastHDRabsdist, 0.0f);
WEIGHT_BENCH(FastHDRrgbabsdist, 0.0f);
WEIGHT_BENCH(FastHDRdistance, 0.0f);
WEIGHT_BENCH(FastHDRrgrbgb, 0.0f);
WEIGHT_BENCH(HDRlinear, kRadiusFactor);
WEIGHT_BENCH(HDRlumentropy, kRadiusFactor);
WEIGHT_BENCH(HDRfocusstackmse, kRadiusFactor);
WEIGHT_BENCH(HDRfocusstackpyramidmse, kRadiusFactor);
WEIGHT_BENCH(HDRfocusstackpsflum, kRadiusFactor);
WEIGHT_BENCH(HDRdetail, kRadiusFactor);

#ifdef QUORVEL_HAVE_OPENCV
namespace {

void BM_OpenCV_BilateralFloat(benchmark::State& state)
{
    cv::setNumThreads(kThreads);
    benchframe::Frame& f = benchframe::frame();
    const cv::Mat source(kHeight, kWidth, CV_16UC3, f.pixels.data());
    cv::Mat floats;
    source.convertTo(floats, CV_32FC3, 1.0 / 65535.0);
    // The members' window: k0 = 10, s = 1 + 10 / 3 = 4, k = 8.
    const auto params = benchParams(kRadiusFactor);
    const int samples = windowSamples(*params, 8, 4);
    const int diameter = std::max(3, (int)std::lround(std::sqrt(4.0 * samples / 3.14159265)));
    cv::Mat out;
    for (auto _ : state) {
        cv::bilateralFilter(floats, out, diameter, 0.1, 8.0);
        benchmark::DoNotOptimize(out.data);
    }
    state.counters["cv_threads"] = cv::getNumThreads();
    state.counters["samples"] = samples;
    state.counters["diameter"] = diameter;
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}
BENCHMARK(BM_OpenCV_BilateralFloat)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCV_LaplacianBlur(benchmark::State& state)
{
    cv::setNumThreads(kThreads);
    benchframe::Frame& f = benchframe::frame();
    const cv::Mat source(kHeight, kWidth, CV_16UC3, f.pixels.data());
    cv::Mat edges, out;
    const int r = 8;
    for (auto _ : state) {
        cv::Laplacian(source, edges, CV_32F);
        cv::blur(edges, out, cv::Size(2 * r + 1, 2 * r + 1));
        benchmark::DoNotOptimize(out.data);
    }
    state.counters["cv_threads"] = cv::getNumThreads();
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}
BENCHMARK(BM_OpenCV_LaplacianBlur)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
#endif

BENCHMARK_MAIN();
