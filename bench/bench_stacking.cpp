// Adding one 6000 x 4000 16-bit RGB light frame to the stacking sum on 1 and
// 8 engine threads. OpenCV's accumulate of the same frame into a 32-bit float
// sum is the reference in the same run.
#include "engine/convert/image_accumulation.h"
#include "engine/engine_init.h"

#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <cstdint>
#include <vector>

namespace {

// Both benchmarks add the same noise frame to a running sum again and again, and take their thread
// count from the benchmark argument. The sum is cleared only before the loop and keeps growing
// through it.
constexpr int kStackWidth = 6000;
constexpr int kStackHeight = 4000;

const std::vector<uint16_t>& stackFrame()
{
    // The lambda runs once, on the first call, and the 144 MB frame is then shared by both
    // benchmarks.
    static const std::vector<uint16_t> frame = [] {
        std::vector<uint16_t> v(size_t(kStackWidth) * kStackHeight * 3);
        uint32_t seed = 99;
        for (uint16_t& e : v) {
            seed = seed * 1664525u + 1013904223u;
            e = uint16_t(seed >> 16);
        }
        return v;
    }();
    return frame;
}

void BM_AccumulateRGB48(benchmark::State& state)
{
    MP_Init("", int(state.range(0)), 1920, 1080);
    const std::vector<uint16_t>& frame = stackFrame();
    // One 32-bit total per sample, 288 MB in all. Plain addition of the largest sample, 65535,
    // fits for 32768 passes.
    std::vector<int32_t> sum(frame.size(), 0);
    for (auto _ : state) {
        MP_MT_AccumulateRGB48(kStackWidth, kStackHeight, sum.data(), frame.data());
        benchmark::DoNotOptimize(sum.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kStackWidth) * kStackHeight);
    MP_Release();
}
BENCHMARK(BM_AccumulateRGB48)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef QUORVEL_HAVE_OPENCV
void BM_OpenCVAccumulate(benchmark::State& state)
{
    cv::setNumThreads(int(state.range(0)));
    const std::vector<uint16_t>& frame = stackFrame();
    // The Mat constructor takes a non-const pointer; accumulate only reads its source, so the
    // shared frame stays unchanged.
    const cv::Mat source(kStackHeight, kStackWidth, CV_16UC3, const_cast<uint16_t*>(frame.data()));
    // accumulate adds to what is already there, so the sum needs its size, its type and zeros
    // beforehand.
    cv::Mat sum = cv::Mat::zeros(kStackHeight, kStackWidth, CV_32FC3);
    for (auto _ : state) {
        cv::accumulate(source, sum);
        benchmark::DoNotOptimize(sum.data);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kStackWidth) * kStackHeight);
}
BENCHMARK(BM_OpenCVAccumulate)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace

BENCHMARK_MAIN();
