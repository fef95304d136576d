// Box blur of a 3840 x 2160 16-bit RGB image: one pass (rows then columns)
// at radius 1, 10 and 100 on 1 and 8 engine threads. The running sums make
// the cost independent of the radius. OpenCV's blur of the same image with
// the same window and replicated edges is the reference in the same run.
#include "engine/engine_init.h"
#include "engine/filters/box_blur.h"

#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;

std::vector<uint16_t>& sourceImage()
{
    static std::vector<uint16_t> image = [] {
        std::vector<uint16_t> v((size_t)kWidth * kHeight * 3);
        uint32_t x = 12345;
        for (uint16_t& e : v) {
            x = x * 1664525u + 1013904223u;
            e = (uint16_t)(x >> 16);
        }
        return v;
    }();
    return image;
}

void BM_BoxBlurRGB48(benchmark::State& state)
{
    const int radius = (int)state.range(0);
    MP_Init("", (int)state.range(1), 1920, 1080);
    const std::vector<uint16_t>& src = sourceImage();
    std::vector<uint16_t> dst(src.size());
    for (auto _ : state) {
        MP_MT_BoxBlurRGB48(radius, 1, kWidth, kHeight, src.data(), dst.data(), 6, 6);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
    MP_Release();
}

#ifdef QUORVEL_HAVE_OPENCV
void BM_OpenCVBlur(benchmark::State& state)
{
    const int radius = (int)state.range(0);
    cv::setNumThreads((int)state.range(1));
    std::vector<uint16_t>& src = sourceImage();
    cv::Mat in(kHeight, kWidth, CV_16UC3, src.data());
    // Touched before timing, as the engine's destination is: first-touch
    // page faults are not part of a blur.
    cv::Mat out(kHeight, kWidth, CV_16UC3, cv::Scalar::all(0));
    const cv::Size window(2 * radius + 1, 2 * radius + 1);
    for (auto _ : state) {
        cv::blur(in, out, window, cv::Point(-1, -1), cv::BORDER_REPLICATE);
        benchmark::DoNotOptimize(out.data);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}
#endif

void radiiAndThreads(benchmark::internal::Benchmark* b)
{
    for (int threads : {1, 8})
        for (int radius : {1, 10, 100})
            b->Args({radius, threads});
    b->ArgNames({"radius", "threads"})->UseRealTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_BoxBlurRGB48)->Apply(radiiAndThreads);
#ifdef QUORVEL_HAVE_OPENCV
BENCHMARK(BM_OpenCVBlur)->Apply(radiiAndThreads);
#endif

BENCHMARK_MAIN();
