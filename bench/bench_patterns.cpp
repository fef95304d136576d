// The creative pattern effects: the kaleidoscope at its defaults (six
// sectors) on a 3840 x 2160 frame beside six OpenCV remaps with a
// precomputed turn map, each followed by a per-channel maximum; the
// Mandelbrot picture at 1920 x 1080 with 1 and 10 samples a side. Arguments:
// thread count (then samples a side for the Mandelbrot).
#include "bench_frame.h"

#include "engine/engine_init.h"
#include "engine/operators/creative/kaleidoskop.h"
#include "engine/operators/creative/mandelbrot.h"
#include "engine/params.h"

#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <cmath>
#include <memory>
#include <vector>

namespace {

using benchframe::kHeight;
using benchframe::kWidth;

// Every field not set here is zero or its default, so each benchmark writes just the rows it wants
// to differ.
std::unique_ptr<MP_Params> block()
{
    auto p = std::make_unique<MP_Params>();
    *p = MP_Params{};
    p->previewscalingfactor = 1.0f;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    return p;
}

void BM_Kaleidoskop(benchmark::State& state)
{
    MP_Init("", (int)state.range(0), 1920, 1080);
    // The shared frame holds both buffers: pixels is the input, and copy receives the output here
    // and in the OpenCV run.
    benchframe::Frame& f = benchframe::frame();
    auto params = block();
    params->p[0][0] = 0.25f;
    params->p[1][0] = 0.5f;
    params->p[3][0] = 0.5f;
    params->p[4][0] = params->p[4][1] = 0.5f;
    params->p[5][1] = 100.0f;
    for (auto _ : state) {
        MP_calcPixelKaleidoskop(kWidth, kHeight, f.pixels.data(), f.copy.data(), 6, 6, params.get());
        benchmark::DoNotOptimize(f.copy.data());
    }
    // Counts pixels, 8,294,400 an iteration, so the library reports pixels per second.
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
    MP_Release();
}
BENCHMARK(BM_Kaleidoskop)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Mandelbrot(benchmark::State& state)
{
    constexpr int W = 1920, H = 1080;
    MP_Init("", (int)state.range(0), 1920, 1080);
    std::vector<uint16_t> picture((size_t)W * H * 3);
    auto params = block();
    params->p[0][0] = 0.0241f;  // 256 iterations
    params->p[2][0] = params->p[3][0] = 0.25f;
    params->p[4][0] = 0.5f;
    // Maps the samples a side from 1 to 10 onto 0 to 1: 1 gives 0 and 10 gives 1.0.
    params->p[5][0] = (float)(state.range(1) - 1) / 9.0f;
    params->p[6][0] = params->p[6][1] = 0.5f;
    params->p[7][2] = 0.5f;
    params->p[7][3] = params->p[7][4] = 0.7f;
    params->p[8][1] = 100.0f;
    for (auto _ : state) {
        // Input and output are the same buffer, so from the second iteration on the input is the
        // previous result.
        MP_calcPixelMandelbrot(W, H, picture.data(), picture.data(), 6, 6, params.get());
        benchmark::DoNotOptimize(picture.data());
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)W * H);
    MP_Release();
}
// Ten samples a side means 100 a pixel. The item count stays in pixels, so the two rates are not
// per sample.
BENCHMARK(BM_Mandelbrot)->Args({8, 1})->Args({8, 10})->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef QUORVEL_HAVE_OPENCV
// One sector's turn about the centre, computed once outside the timing.
void BM_OpenCVSixRemapsAndMax(benchmark::State& state)
{
    // The thread count is process-wide, so it is saved here and restored at the end.
    const int saved = cv::getNumThreads();
    cv::setNumThreads((int)state.range(0));
    benchframe::Frame& f = benchframe::frame();
    const cv::Mat source(kHeight, kWidth, CV_16UC3, f.pixels.data());
    cv::Mat result(kHeight, kWidth, CV_16UC3, f.copy.data());
    cv::Mat turned(kHeight, kWidth, CV_16UC3);
    cv::Mat mapX(kHeight, kWidth, CV_32FC1), mapY(kHeight, kWidth, CV_32FC1);
    // A sixth of a turn, -60 degrees. It is negative because the map gives the source position for
    // each output pixel.
    const float turn = -2.0f * 3.1415927f / 6.0f;
    const float c = std::cos(turn), s = std::sin(turn);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const float dx = (float)x - kWidth * 0.5f, dy = (float)y - kHeight * 0.5f;
            // A point 100 pixels right of the centre reads from 50 right and 86.6 up. Output pixel
            // (0, 0) reads row 2202.8, below the picture, which BORDER_WRAP turns into row 42.8.
            mapX.at<float>(y, x) = dx * c - dy * s + kWidth * 0.5f;
            mapY.at<float>(y, x) = dx * s + dy * c + kHeight * 0.5f;
        }
    for (auto _ : state) {
        // Resets the result, which otherwise would carry over maxima from the last iteration.
        source.copyTo(result);
        for (int k = 0; k < 6; ++k) {
            // Each pass turns the result so far, not the source, so after k passes it holds the
            // maximum over turns of 0 to k sixths, apart from interpolation and wrapped edges. A
            // separate target is needed because remap cannot work in place.
            cv::remap(result, turned, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_WRAP);
            cv::max(result, turned, result);
        }
        benchmark::DoNotOptimize(result.data);
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
    cv::setNumThreads(saved);
}
BENCHMARK(BM_OpenCVSixRemapsAndMax)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace

BENCHMARK_MAIN();
