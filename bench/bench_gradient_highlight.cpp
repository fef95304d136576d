// Gradient and highlight operators at 8 engine threads, each beside the
// reference it is read against: highlight recover on a 3840 x 2160 frame
// beside OpenCV's blur (box filter) at its map radius (smoothing 0.5: 2 x
// (int)(3840 x 0.0385 x 0.5) = 146, two passes of 73); one highlight-protect
// pass beside a plain copy of the frame; gradient sharpen on a 1920 x 1080
// frame beside an OpenCV unsharp mask (GaussianBlur sigma 2, addWeighted);
// gradient HD sharpen, whose own passes are its total minus its local
// contrast, beside that local contrast alone (radius factor 0.1).
#include "bench/bench_frame.h"
#include "bench/bench_window_block.h"
#include "engine/compute/kernel_shape.h"
#include "engine/engine_init.h"
#include "engine/operators/blur/local_contrast.h"
#include "engine/operators/sharpen/gradient_local_contrast.h"
#include "engine/operators/sharpen/gradient_sharpen.h"
#include "engine/operators/sharpen/highlight_operators.h"
#include "engine/params.h"
#include "engine/pixel_math.h"

#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using namespace benchframe;

namespace {

// QUORVEL_BENCH_THREADS=1 gives single-thread figures (callgrind, a busy machine).
const int kThreads = [] {
    const char* v = std::getenv("QUORVEL_BENCH_THREADS");
    return v && std::atoi(v) > 0 ? std::atoi(v) : 8;
}();
constexpr int kHDWidth = 1920;
constexpr int kHDHeight = 1080;

std::vector<uint16_t> hdFrame()
{
    Frame& f = frame();
    return std::vector<uint16_t>(f.pixels.begin(), f.pixels.begin() + (size_t)kHDWidth * kHDHeight * 3);
}

void BM_HighlightRecover4K(benchmark::State& state)
{
    MP_Init("", kThreads, 1920, 1080);
    Frame& f = frame();
    for (auto _ : state) {
        // The operator works in place: the frame is restored outside the
        // timing, which the blurs beside it do not pay either.
        state.PauseTiming();
        std::memcpy(f.copy.data(), f.pixels.data(), f.pixels.size() * 2);
        state.ResumeTiming();
        auto p = windowBlock();
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.5f;
        p->p[2][0] = 1.0f;
        p->p[3][1] = 100.0f;
        MP_calcPixelHighlightRecover(kWidth, kHeight, f.copy.data(), f.copy.data(), 6, 6, p.get());
    }
    MP_Release();
}

void BM_HighlightProtectPass4K(benchmark::State& state)
{
    MP_Init("", kThreads, 1920, 1080);
    Frame& f = frame();
    for (auto _ : state) {
        auto p = windowBlock();
        p->p[0][0] = 0.0f;  // one pass
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.5f;
        p->p[3][1] = 100.0f;
        MP_calcPixelHighlightProtect(kWidth, kHeight, f.pixels.data(), f.copy.data(), 6, 6, p.get());
    }
    MP_Release();
}

void BM_GradientSharpenHD(benchmark::State& state)
{
    MP_Init("", kThreads, 1920, 1080);
    std::vector<uint16_t> in = hdFrame(), out(in.size());
    for (auto _ : state) {
        auto p = windowBlock();
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.25f;
        p->p[2][0] = 0.05f;
        p->p[6][1] = 100.0f;
        MP_calcPixelGradientSharpen(kHDWidth, kHDHeight, in.data(), out.data(), 6, 6, p.get());
    }
    MP_Release();
}

void BM_GradientHDSharpenHD(benchmark::State& state)
{
    MP_Init("", kThreads, 1920, 1080);
    std::vector<uint16_t> in = hdFrame(), out(in.size());
    for (auto _ : state) {
        auto p = windowBlock();
        p->p[0][0] = 0.1f;
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.8f;
        fillFlatCurve(p.get(), 4);
        p->p[5][1] = 100.0f;
        MP_CalcKernelShapeTable(5, p.get());
        MP_calcPixelGradientHDSharpen(kHDWidth, kHDHeight, in.data(), out.data(), 6, 6, p.get());
    }
    MP_Release();
}

void BM_LocalContrastOfGradientHDSharpen(benchmark::State& state)
{
    MP_Init("", kThreads, 1920, 1080);
    std::vector<uint16_t> in = hdFrame(), out(in.size());
    for (auto _ : state) {
        auto p = windowBlock();
        p->p[0][0] = 0.1f;
        p->p[1][0] = 1.0f;
        fillFlatCurve(p.get(), 2);
        p->p[3][1] = 100.0f;
        MP_CalcKernelShapeTable(50, p.get());
        MP_calcPixelLocalContrast(kHDWidth, kHDHeight, in.data(), out.data(), 6, 6, p.get());
    }
    MP_Release();
}

#ifdef QUORVEL_HAVE_OPENCV
void BM_OpenCVBlurAtMapRadius4K(benchmark::State& state)
{
    cv::setNumThreads(kThreads);
    std::vector<uint16_t> plane((size_t)kWidth * kHeight, 30000);
    const cv::Mat src(kHeight, kWidth, CV_16UC1, plane.data());
    cv::Mat a, b;
    for (auto _ : state) {
        cv::blur(src, a, cv::Size(147, 147));
        cv::blur(a, b, cv::Size(147, 147));
    }
}

void BM_OpenCVUnsharpHD(benchmark::State& state)
{
    cv::setNumThreads(kThreads);
    std::vector<uint16_t> in = hdFrame();
    const cv::Mat src(kHDHeight, kHDWidth, CV_16UC3, in.data());
    cv::Mat blurred, out;
    for (auto _ : state) {
        cv::GaussianBlur(src, blurred, cv::Size(0, 0), 2.0);
        cv::addWeighted(src, 1.5, blurred, -0.5, 0, out);
    }
}
BENCHMARK(BM_OpenCVBlurAtMapRadius4K)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_OpenCVUnsharpHD)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
#endif

}  // namespace

BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_HighlightRecover4K)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_HighlightProtectPass4K)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_GradientSharpenHD)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_GradientHDSharpenHD)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_LocalContrastOfGradientHDSharpen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

BENCHMARK_MAIN();
