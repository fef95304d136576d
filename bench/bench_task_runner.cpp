// Task runner: scaling of a compute-bound per-pixel operation over the engine
// thread count, and the bare cost of one launch.
#include "engine/engine_init.h"
#include "engine/settings.h"
#include "engine/task_runner.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;

// The pointers are borrowed, and width counts pixels, so a row holds width * 3 samples with no
// padding.
struct PixelJob {
    const uint16_t* src;
    uint16_t* dst;
    int width;
};

// A gamma curve per channel: enough arithmetic per pixel to be compute-bound.
void gammaWorker(TaskFuncParams t)
{
    const PixelJob* job = static_cast<const PixelJob*>(t.job);
    for (int y = t.rowBegin; y < t.rowEnd; ++y) {
        // Rows are found from the job's base pointers, so bands with separate row ranges write
        // separate parts of dst; row 2 at width 3840 starts at sample 23040.
        const uint16_t* s = job->src + (size_t)y * job->width * 3;
        uint16_t* d = job->dst + (size_t)y * job->width * 3;
        for (int i = 0; i < job->width * 3; ++i) {
            const float v = s[i] * (1.0f / 65535.0f);
            d[i] = (uint16_t)(std::pow(v, 0.4545f) * 65535.0f);
        }
    }
}

void emptyWorker(TaskFuncParams) {}

void BM_PerPixelGamma(benchmark::State& state)
{
    MP_Init("", (int)state.range(0), 1920, 1080);
    std::vector<uint16_t> src((size_t)kWidth * kHeight * 3), dst(src.size());
    // Fills the source with repeatable, scattered values by keeping bits 16 to 31 of the product:
    // i = 1 gives 40503, i = 2 gives 15470.
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = (uint16_t)(i * 2654435761u >> 16);
    PixelJob job{src.data(), dst.data(), kWidth};
    TaskFuncParams templ{};
    templ.job = &job;
    for (auto _ : state) {
        MP_RunBands(gammaWorker, &templ, kHeight, MP_UI_GetIdealThreadCount());
        benchmark::DoNotOptimize(dst.data());
    }
    // Items are pixels, not samples: 8,294,400 per iteration.
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
    MP_Release();
}
// Wall time is needed to show scaling, since the main thread's CPU time would miss work done on
// other threads.
BENCHMARK(BM_PerPixelGamma)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LaunchOf64EmptyBands(benchmark::State& state)
{
    MP_Init("", 8, 1920, 1080);
    TaskFuncParams templ{};
    // With no work in the bands, the time left is that of handing out 64 one-row bands.
    for (auto _ : state)
        MP_RunBands(emptyWorker, &templ, 64, 64);
    MP_Release();
}
BENCHMARK(BM_LaunchOf64EmptyBands)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
