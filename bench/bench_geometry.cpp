// The geometry operators on a 3840 x 2160 frame: the rotation beside OpenCV's
// affine warp (bilinear, 16UC3), the lens correction and the wave distortion
// beside OpenCV's remap with precomputed float maps. Arguments: thread count,
// then 0 plain or 1 masked (opacity 99 %).
#include "bench_frame.h"

#include "engine/engine_init.h"
#include "engine/operators/geometry/geometry_operators.h"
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

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// The block is value-initialised first, so whatever is not set here reaches the driver as zero.
// The masked variant differs from the plain one in a single value, 99 instead of 100, so the two
// timings can be set against each other directly.
std::unique_ptr<MP_Params> rotateParams(bool masked)
{
    auto p = std::make_unique<MP_Params>();
    *p = MP_Params{};
    p->previewscalingfactor = 1.0f;
    // BM_OpenCVWarpAffine turns by 18.0 degrees as well; change both together or the comparison no
    // longer holds.
    p->p[0][0] = 0.55f;  // 18 degrees
    p->p[1][0] = 0.5f;   // no twist
    p->p[2][0] = 0.0f;
    p->p[3][0] = p->p[3][1] = 0.5f;
    p->p[4][1] = masked ? 99.0f : 100.0f;
    return p;
}

std::unique_ptr<MP_Params> lensParams(bool masked)
{
    auto p = std::make_unique<MP_Params>();
    *p = MP_Params{};
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = 0.3f;
    p->p[1][0] = p->p[1][1] = 0.5f;
    // The percentage sits in row 2 here, but in row 4 for the rotation and row 6 for the wave
    // distortion, so the index cannot be carried over from another builder.
    p->p[2][1] = masked ? 99.0f : 100.0f;
    return p;
}

void runDriver(benchmark::State& state, Driver driver, std::unique_ptr<MP_Params> params)
{
    MP_Init("", (int)state.range(0), 1920, 1080);
    // The first call fills the noise frame, about 25 million samples; fetching it here keeps that
    // out of the timed loop.
    benchframe::Frame& f = benchframe::frame();
    for (auto _ : state) {
        driver(kWidth, kHeight, f.pixels.data(), f.copy.data(), 6, 6, params.get());
        benchmark::DoNotOptimize(f.copy.data());
    }
    // One item is one pixel, 8,294,400 per iteration, so the reported rate is pixels per second.
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
    MP_Release();
}

void BM_Rotate(benchmark::State& state)
{
    runDriver(state, MP_calcPixelRotate, rotateParams(state.range(1) != 0));
}
// Masked runs are registered for 8 threads, not for 1. Real time is used because the work is
// spread over threads, which the CPU time of the calling thread would not show.
BENCHMARK(BM_Rotate)->Args({8, 0})->Args({8, 1})->Args({1, 0})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LensCorrection(benchmark::State& state)
{
    runDriver(state, MP_calcPixelLensCorrection, lensParams(state.range(1) != 0));
}
BENCHMARK(BM_LensCorrection)->Args({8, 0})->Args({8, 1})->Args({1, 0})->Unit(benchmark::kMillisecond)->UseRealTime();

// The catalogue defaults, with a reflection curve flat at one half.
std::unique_ptr<MP_Params> waveParams(bool masked)
{
    auto p = std::make_unique<MP_Params>();
    *p = MP_Params{};
    p->previewscalingfactor = 1.0f;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->p[0][0] = p->p[1][0] = p->p[2][0] = p->p[3][0] = 0.3f;
    // Six x, y pairs lie one after the other in the row: k = 3 writes x = 0.6 to index 6 and y =
    // 0.5 to index 7.
    for (int k = 0; k < 6; ++k) {
        p->p[5][2 * k] = 0.2f * (float)k;
        p->p[5][2 * k + 1] = 0.5f;
    }
    p->p[6][1] = masked ? 99.0f : 100.0f;
    return p;
}

void BM_WaveDistort(benchmark::State& state)
{
    runDriver(state, MP_calcPixelWaveDistort, waveParams(state.range(1) != 0));
}
BENCHMARK(BM_WaveDistort)->Args({8, 0})->Args({8, 1})->Args({1, 0})->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef QUORVEL_HAVE_OPENCV
void BM_OpenCVWarpAffine(benchmark::State& state)
{
    // OpenCV's thread count holds for the whole process, so it is put back after the loop for the
    // benchmarks that follow.
    const int saved = cv::getNumThreads();
    cv::setNumThreads((int)state.range(0));
    benchframe::Frame& f = benchframe::frame();
    const cv::Mat source(kHeight, kWidth, CV_16UC3, f.pixels.data());
    // Both matrices wrap the frame's buffers without copying. The target already has the size and
    // type of the result, so OpenCV writes into it and no allocation is timed.
    cv::Mat target(kHeight, kWidth, CV_16UC3, f.copy.data());
    const cv::Mat turn = cv::getRotationMatrix2D(cv::Point2f(kWidth * 0.5f, kHeight * 0.5f), 18.0, 1.0);
    for (auto _ : state) {
        cv::warpAffine(source, target, turn, target.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT);
        benchmark::DoNotOptimize(target.data);
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
    cv::setNumThreads(saved);
}
BENCHMARK(BM_OpenCVWarpAffine)->Args({8, 0})->Args({1, 0})->Unit(benchmark::kMillisecond)->UseRealTime();

// Barrel maps of the same strength, computed once outside the timing.
void BM_OpenCVRemap(benchmark::State& state)
{
    const int saved = cv::getNumThreads();
    cv::setNumThreads((int)state.range(0));
    benchframe::Frame& f = benchframe::frame();
    const cv::Mat source(kHeight, kWidth, CV_16UC3, f.pixels.data());
    cv::Mat target(kHeight, kWidth, CV_16UC3, f.copy.data());
    cv::Mat mapX(kHeight, kWidth, CV_32FC1), mapY(kHeight, kWidth, CV_32FC1);
    const float shorter = (float)kHeight;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Offsets from the centre are divided by the shorter side, which keeps the distortion
            // circular on a wide frame.
            const float tx = ((float)x - kWidth * 0.5f) / shorter, ty = ((float)y - kHeight * 0.5f) / shorter;
            // The factor is 0.9 at the centre and grows outwards. For x = 0, y = 0 it is
            // sqrt(0.790 + 0.25 + 1) * 0.9 = 1.285, which maps to about (-548, -308): outside the
            // source, so the constant border is used there.
            const float m = std::sqrt(tx * tx + ty * ty + 1.0f) * 0.9f;
            mapX.at<float>(y, x) = ((float)x - kWidth * 0.5f) * m + kWidth * 0.5f;
            mapY.at<float>(y, x) = ((float)y - kHeight * 0.5f) * m + kHeight * 0.5f;
        }
    for (auto _ : state) {
        cv::remap(source, target, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_CONSTANT);
        benchmark::DoNotOptimize(target.data);
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
    cv::setNumThreads(saved);
}
BENCHMARK(BM_OpenCVRemap)->Args({8, 0})->Args({1, 0})->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace

BENCHMARK_MAIN();
