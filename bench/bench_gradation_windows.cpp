// The window operators of the gradation family on a 3840 x 2160 frame at 8
// engine threads: one erode pass beside OpenCV's 3 x 3 erode (16UC3); Doppler
// at r = 10 beside OpenCV's bilateral filter with d = 21 on a float copy;
// the light tuner at p0 = 0.5 (r = 25); artefact removal at reach 0.5
// (squares up to radius 31) and its sequential error-diffusion pass alone.
#include "bench/bench_frame.h"
#include "bench/bench_window_block.h"
#include "engine/compute/kernel_shape.h"
#include "engine/engine_init.h"
#include "engine/filters/masked_worker.h"
#include "engine/operators/gradation/error_diffusion.h"
#include "engine/operators/gradation/relief_lighting.h"
#include "engine/operators/gradation/window_operators.h"
#include "engine/params.h"

#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <vector>

using namespace benchframe;

namespace {

// The engine benchmarks start the engine, time repeated runs of one operator and release the
// engine, which keeps start-up out of the figures. The operators read the shared frame's pixels
// and write to its copy, so the input is the same for each iteration. The four window operators
// build their parameter block inside the loop, so filling it is timed; the diffusion pass prepares
// its block and tail once. The OpenCV references wrap the same pixels without starting the engine.
constexpr int kThreads = 8;

void BM_ErodeOnePass4K(benchmark::State& state)
{
    MP_Init("", kThreads, 1920, 1080);
    Frame& f = frame();
    for (auto _ : state) {
        auto p = windowBlock();
        p->p[0][0] = 0.05f;  // one pass of half strength
        p->p[1][0] = 0.5f;
        fillFlatCurve(p.get(), 2);
        p->p[3][1] = 100.0f;
        MP_calcPixelErode(kWidth, kHeight, f.pixels.data(), f.copy.data(), 6, 6, p.get());
    }
    MP_Release();
}

void BM_Doppler4K(benchmark::State& state)
{
    MP_Init("", kThreads, 1920, 1080);
    Frame& f = frame();
    for (auto _ : state) {
        auto p = windowBlock();
        p->p[0][0] = 1.0f;  // r = 10
        p->p[1][0] = 0.5f;
        fillFlatCurve(p.get(), 2);
        p->p[3][1] = 100.0f;
        MP_calcPixelDoppler(kWidth, kHeight, f.pixels.data(), f.copy.data(), 6, 6, p.get());
    }
    MP_Release();
}

void BM_LightTuner4K(benchmark::State& state)
{
    MP_Init("", kThreads, 1920, 1080);
    Frame& f = frame();
    for (auto _ : state) {
        auto p = windowBlock();
        p->kernel_exponent = 2.0f;
        p->p[0][0] = 0.5f;  // r = 25
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.8f;
        p->p[2][1] = 0.3f;
        p->p[3][1] = 100.0f;
        // Stays after the kernel_exponent line, since it is handed the block, and takes the 25
        // that p[0][0] = 0.5 gives; change the two together. Inside the loop it is timed with the
        // operator.
        MP_CalcKernelShapeTable(25, p.get());
        MP_calcPixelLightTuner(kWidth, kHeight, f.pixels.data(), f.copy.data(), 6, 6, p.get());
    }
    MP_Release();
}

void BM_RemoveArtifacts4K(benchmark::State& state)
{
    MP_Init("", kThreads, 1920, 1080);
    Frame& f = frame();
    for (auto _ : state) {
        auto p = windowBlock();
        p->p[0][0] = 0.3f;
        p->p[1][0] = 0.5f;  // n = 5
        p->p[2][0] = 0.5f;
        p->p[3][1] = 100.0f;
        MP_calcPixelRemoveArtifacts(kWidth, kHeight, f.pixels.data(), f.copy.data(), 6, 6, p.get());
    }
    MP_Release();
}

// The sequential part of artefact removal alone: the diffusion at 14 levels
// over the frame, the flatness plane all flat.
void BM_ErrorDiffusion4K(benchmark::State& state)
{
    MP_Init("", kThreads, 1920, 1080);
    Frame& f = frame();
    std::vector<uint16_t> working(f.pixels.size());
    std::vector<uint16_t> flatness((size_t)kWidth * kHeight, 65535);
    auto p = windowBlock();
    p->p[3][1] = 100.0f;
    MP_MaskedTail tail;
    // Reads row 3, so it has to follow the write to p[3][1]; one reading serves each iteration
    // because the settings do not change.
    MP_ReadMaskedTail(&tail, p.get(), 3);
    for (auto _ : state) {
        // Each pass must start from the frame and not from what the last one left in the working
        // buffer. The refill moves 3840 x 2160 x 3 x 2 = 49,766,400 bytes, so it is kept out of
        // the time; the sizes match, so the vector keeps its memory.
        state.PauseTiming();
        working = f.pixels;
        state.ResumeTiming();
        MP_DiffusionPass pass;
        pass.width = kWidth;
        pass.height = kHeight;
        pass.unprocessed = f.pixels.data();
        pass.working = working.data();
        pass.destination = f.copy.data();
        pass.flatness = flatness.data();
        pass.levels = 14.0f;
        pass.errorScale = 128;
        pass.tail = &tail;
        MP_RunErrorDiffusion(pass);
    }
    MP_Release();
}

#ifdef QUORVEL_HAVE_OPENCV
void BM_OpenCVErode16UC3_4K(benchmark::State& state)
{
    cv::setNumThreads(kThreads);
    Frame& f = frame();
    // A header over the frame's own memory, with no copy; out is allocated by the first erode and
    // reused after that.
    cv::Mat in(kHeight, kWidth, CV_16UC3, f.pixels.data()), out;
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    for (auto _ : state)
        cv::erode(in, out, kernel);
}

void BM_OpenCVBilateralFloat4K(benchmark::State& state)
{
    cv::setNumThreads(kThreads);
    Frame& f = frame();
    cv::Mat in(kHeight, kWidth, CV_16UC3, f.pixels.data()), floats, out;
    // bilateralFilter accepts 8-bit or float pixels, not 16-bit ones. On the 0 to 1 scale its
    // colour sigma of 0.1 equals 6,553.5 steps of 16 bits; its diameter 21 is 2 x 10 + 1,
    // Doppler's window.
    in.convertTo(floats, CV_32FC3, 1.0 / 65535.0);
    for (auto _ : state)
        cv::bilateralFilter(floats, out, 21, 0.1, 5.0);
}
BENCHMARK(BM_OpenCVErode16UC3_4K)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCVBilateralFloat4K)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace

BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMillisecond);
// UseRealTime matters for threaded work: the default figure is the calling thread's CPU time,
// which omits what worker threads do.
BENCHMARK(BM_ErodeOnePass4K)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Doppler4K)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LightTuner4K)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RemoveArtifacts4K)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ErrorDiffusion4K)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
