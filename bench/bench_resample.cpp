// Hot paths of every video frame on one 1920 x 1080 16-bit frame: the RGB24
// round trip through the working image, and the bilinear enlargement to
// 3840 x 2160 beside OpenCV's linear resize of the same frame. Arguments are
// engine (or OpenCV) thread counts.
#include "engine/convert/rgb8_conversion.h"
#include "engine/engine_init.h"
#include "engine/resample/region_resample.h"

#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <cstdint>
#include <vector>

namespace {

// Times the two frame conversions and the enlargement on synthetic input made before the timed
// loops. The engine benchmarks start the engine with the thread count from the benchmark argument
// and release it at the end, while the OpenCV one sets and then restores OpenCV's own count.
// Throughput is given in pixels, and both enlargements count destination pixels, so their rates
// compare directly.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kWideWidth = 3840;
constexpr int kWideHeight = 2160;

// A smooth gradient with a fixed-seed ripple, so no path sees a constant frame.
std::vector<uint16_t> testFrame()
{
    std::vector<uint16_t> frame((size_t)kWidth * kHeight * 3);
    uint32_t seed = 12345;
    for (size_t i = 0; i < frame.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        // The ramp rises by 7 per sample and restarts after about 8571 samples: i = 8572 gives
        // 60004 % 60000 = 4. With a ripple of at most 15 the peak is 60014, which fits 16 bits
        // without a clamp.
        frame[i] = (uint16_t)((i * 7 % 60000) + (seed >> 28));
    }
    return frame;
}

void BM_RGB24RoundTrip(benchmark::State& state)
{
    MP_Init("", (int)state.range(0), 1920, 1080);
    const std::vector<uint16_t> frame = testFrame();
    std::vector<uint8_t> rgb24((size_t)kWidth * kHeight * 3);
    // Fills the RGB24 buffer once, untimed. Without it the first pass would convert a buffer of
    // zeros.
    MP_MT_ConvertRGB48ToRGB24(kWidth, kHeight, kWidth, kHeight, frame.data(), rgb24.data());
    std::vector<uint16_t> working(frame.size());
    for (auto _ : state) {
        // The two calls form a loop: the RGB24 output of one iteration is the input of the next.
        MP_MT_ConvertRGB24ToRGB48(kWidth, kHeight, working.data(), rgb24.data(), 0, 0);
        MP_MT_ConvertRGB48ToRGB24(kWidth, kHeight, kWidth, kHeight, working.data(), rgb24.data());
        benchmark::DoNotOptimize(rgb24.data());
    }
    // Counts each pixel once per iteration, although it is converted in both directions.
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
    MP_Release();
}
BENCHMARK(BM_RGB24RoundTrip)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BilinearEnlarge(benchmark::State& state)
{
    MP_Init("", (int)state.range(0), 1920, 1080);
    const std::vector<uint16_t> frame = testFrame();
    std::vector<uint16_t> wide((size_t)kWideWidth * kWideHeight * 3);
    for (auto _ : state) {
        // The whole source is mapped onto the target, which doubles both width and height.
        MP_MT_ResampleImage(kWideWidth, kWideHeight, kWideWidth, kWidth, kHeight, 0, 0, kWidth, kHeight,
                            frame.data(), wide.data());
        benchmark::DoNotOptimize(wide.data());
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWideWidth * kWideHeight);
    MP_Release();
}
BENCHMARK(BM_BilinearEnlarge)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef QUORVEL_HAVE_OPENCV
void BM_OpenCVResizeLinear(benchmark::State& state)
{
    const int threads = (int)state.range(0);
    // OpenCV's thread count is global to the process, so it is put back after the loop.
    const int saved = cv::getNumThreads();
    cv::setNumThreads(threads);
    std::vector<uint16_t> frame = testFrame();
    const cv::Mat source(kHeight, kWidth, CV_16UC3, frame.data());
    cv::Mat wide(kWideHeight, kWideWidth, CV_16UC3);
    for (auto _ : state) {
        // The target already has the requested size and type, so resize writes into it without
        // allocating. The zero scale factors make OpenCV derive them from the two sizes.
        cv::resize(source, wide, wide.size(), 0, 0, cv::INTER_LINEAR);
        benchmark::DoNotOptimize(wide.data);
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWideWidth * kWideHeight);
    cv::setNumThreads(saved);
}
BENCHMARK(BM_OpenCVResizeLinear)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace

BENCHMARK_MAIN();
