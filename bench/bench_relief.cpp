// Relief effects at 8 engine threads: radial streaks at the longest ray on a
// 3840 x 2160 frame (up to 5,010 samples a pixel); wax paint and plastic
// surface at radius 25 (p0 = 0.5) there, beside OpenCV's boxFilter of the
// same 51 x 51 window on a float plane (a lower bound: one sum a pixel,
// where the relief weighs every sample twice); the low-poly mosaic at the
// densest grid on 1920 x 1080, with and without the colour merge, whose
// difference is the merge's share.
#include "bench/bench_frame.h"
#include "bench/bench_window_block.h"
#include "engine/compute/kernel_shape.h"
#include "engine/engine_init.h"
#include "engine/operators/creative/relief_operators.h"
#include "engine/params.h"

#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <memory>
#include <vector>

using namespace benchframe;

namespace {

constexpr int kThreads = 8;
constexpr int kHDWidth = 1920;
constexpr int kHDHeight = 1080;

void BM_WarpLongestRay4K(benchmark::State& state)
{
    MP_Init("", kThreads, 1920, 1080);
    Frame& f = frame();
    for (auto _ : state) {
        auto p = windowBlock();
        p->p[0][0] = 1.0f;
        p->p[1][0] = 0.5f;
        p->p[2][0] = p->p[2][1] = 0.5f;
        fillFlatCurve(p.get(), 3);
        p->p[4][1] = 100.0f;
        MP_calcPixelWarp(kWidth, kHeight, f.pixels.data(), f.copy.data(), 6, 6, p.get());
    }
    MP_Release();
}

template <int (*Driver)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*)>
void BM_Relief4K(benchmark::State& state)
{
    MP_Init("", kThreads, 1920, 1080);
    Frame& f = frame();
    for (auto _ : state) {
        auto p = windowBlock();
        p->kernel_exponent = 2.0f;
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.3f;
        p->p[2][1] = 0.7f;
        p->p[3][1] = 100.0f;
        MP_CalcKernelShapeTable(25, p.get());
        Driver(kWidth, kHeight, f.pixels.data(), f.copy.data(), 6, 6, p.get());
    }
    MP_Release();
}

void BM_Polygonize(benchmark::State& state)
{
    MP_Init("", kThreads, 1920, 1080);
    Frame& f = frame();
    std::vector<uint16_t> in(f.pixels.begin(), f.pixels.begin() + (size_t)kHDWidth * kHDHeight * 3), out(in.size());
    for (auto _ : state) {
        auto p = windowBlock();
        p->kernel_exponent = 2.0f;
        p->p[0][0] = 0.1f;
        p->p[1][0] = 1.0f;
        p->p[6][0] = (float)state.range(0);
        p->p[8][1] = 100.0f;
        MP_CalcKernelShapeTable(5, p.get());
        MP_calcPixelPolygonize(kHDWidth, kHDHeight, in.data(), out.data(), 6, 6, p.get());
    }
    MP_Release();
}

#ifdef QUORVEL_HAVE_OPENCV
void BM_OpenCVBoxFilterFloat4K(benchmark::State& state)
{
    cv::setNumThreads(kThreads);
    cv::Mat plane(kHeight, kWidth, CV_32F), out;
    cv::randu(plane, 0.0f, 1.0f);
    for (auto _ : state)
        cv::boxFilter(plane, out, CV_32F, cv::Size(51, 51));
}
BENCHMARK(BM_OpenCVBoxFilterFloat4K)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace

BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WarpLongestRay4K)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Relief4K<MP_calcPixelWaxPaint>)->Name("BM_WaxPaint4K")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Relief4K<MP_calcPixelPlastics>)->Name("BM_Plastics4K")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Polygonize)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
