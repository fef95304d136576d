// The luminance gradation curve on a 3840 x 2160 frame, in place as the
// super-resolution entry runs it on every frame (target below 5 ms on 8
// threads). It is one table read per pixel and bound by memory, so read it
// as a ratio to BM_FrameCopy, a plain copy of the same 48-bit frame in the
// same process. The argument is the engine thread count.
#include "bench/bench_frame.h"
#include "engine/engine_init.h"
#include "engine/operators/gradation/gradation_curves.h"
#include "engine/params.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

using namespace benchframe;

namespace {

// The block the super-resolution entry builds: a gentle brightening through
// x = 0, 0.2, ..., 1 with the ends at 0 and 1, no layer method, full opacity.
void brightnessCurve(MP_Params* params)
{
    std::memset(params, 0, sizeof(MP_Params));
    params->lumr = 0.299f;
    params->lumg = 0.587f;
    params->lumb = 0.114f;
    const float y[6] = {0.0f, 0.24f, 0.45f, 0.64f, 0.82f, 1.0f};
    for (int k = 0; k < 6; ++k) {
        params->p[0][2 * k] = 0.2f * (float)k;
        params->p[0][2 * k + 1] = y[k];
    }
    params->p[1][1] = 100.0f;
}

void BM_GradationLagrange(benchmark::State& state)
{
    MP_Init("", (int)state.range(0), 1920, 1080);
    Frame& f = frame();
    MP_Params params;
    for (auto _ : state) {
        brightnessCurve(&params);
        MP_calcPixelGradationLagrange(kWidth, kHeight, f.copy.data(), f.copy.data(), 6, 6, &params);
    }
    MP_Release();
}

}  // namespace

BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_GradationLagrange)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

BENCHMARK_MAIN();
