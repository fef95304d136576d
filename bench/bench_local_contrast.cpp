// Local contrast and film grain, the two window and grain passes the video
// chain runs on every frame, on 1920 x 1080 and 3840 x 2160 frames of 48-bit
// noise at 8 engine threads. Local contrast runs at radius factor 0.1 (50 px
// at full size) with the loop step the dispatcher gives it (multiplier 8.75:
// step 7, radius 49); beside it OpenCV's GaussianBlur of the same frame with
// sigma 49 and a 99-pixel kernel, the reference for its blur part. The grain
// runs at the catalogue defaults (strength 0.5, smoothing 0.1). Arguments:
// frame width (the height follows 16:9).
#include "bench/bench_window_block.h"
#include "engine/compute/kernel_shape.h"
#include "engine/engine_init.h"
#include "engine/operators/blur/film_grain.h"
#include "engine/operators/blur/local_contrast.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/settings.h"

#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

using namespace benchframe;

namespace {

constexpr int kThreads = 8;

std::vector<uint16_t> noiseFrame(int width, int height)
{
    std::vector<uint16_t> pixels((size_t)width * height * 3);
    uint32_t seed = 7;
    for (uint16_t& v : pixels) {
        seed = seed * 1664525u + 1013904223u;
        v = (uint16_t)(20000 + (seed >> 20));
    }
    return pixels;
}

void BM_LocalContrast(benchmark::State& state)
{
    const int w = (int)state.range(0), h = w * 9 / 16;
    MP_Init("", kThreads, 1920, 1080);
    const std::vector<uint16_t> in = noiseFrame(w, h);
    std::vector<uint16_t> out(in.size());
    for (auto _ : state) {
        auto p = windowBlock();
        p->p[0][0] = 0.1f;
        p->p[1][0] = 0.5f;
        fillFlatCurve(p.get(), 2);
        p->p[3][1] = 100.0f;
        MP_CalcKernelShapeTable(50, p.get());
        MP_calcPixelLocalContrast(w, h, const_cast<uint16_t*>(in.data()), out.data(), 6, 6, p.get());
    }
    MP_Release();
}

void BM_FilmGrain(benchmark::State& state)
{
    const int w = (int)state.range(0), h = w * 9 / 16;
    MP_Init("", kThreads, 1920, 1080);
    MP_UI_SetVideoFPS(25.0f);
    std::vector<uint16_t> frame = noiseFrame(w, h);
    int n = 100;
    for (auto _ : state) {
        MP_SetFrameNumber(n++);  // a new frame each time, as in a video
        auto p = windowBlock();
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.1f;
        fillFlatCurve(p.get(), 2);
        p->p[3][1] = 100.0f;
        MP_calcPixelAddGrain(w, h, frame.data(), frame.data(), 6, 6, p.get());
    }
    MP_Release();
}

#ifdef QUORVEL_HAVE_OPENCV
void BM_OpenCVGaussianBlur(benchmark::State& state)
{
    const int w = (int)state.range(0), h = w * 9 / 16;
    cv::setNumThreads(kThreads);
    std::vector<uint16_t> in = noiseFrame(w, h);
    const cv::Mat src(h, w, CV_16UC3, in.data());
    cv::Mat dst;
    for (auto _ : state)
        cv::GaussianBlur(src, dst, cv::Size(99, 99), 49.0);
}
BENCHMARK(BM_OpenCVGaussianBlur)->Arg(1920)->Arg(3840)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace

BENCHMARK(BM_LocalContrast)->Arg(1920)->Arg(3840)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FilmGrain)->Arg(1920)->Arg(3840)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
