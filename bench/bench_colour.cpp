// Vibrance and re-exposure on a 3840 x 2160 frame on 8 threads: both run on
// every video frame (target below 10 ms each). Both are table passes and bound
// by memory, so the reference is a plain copy of the same frame in the same
// process; read the operators as a ratio to BM_FrameCopy. The argument is the
// engine thread count: 8 is the case that matters, 1 gives the cost per pixel.
#include "bench/bench_frame.h"
#include "engine/engine_init.h"
#include "engine/operators/colour/colour_intensity.h"
#include "engine/operators/colour/exposure_operators.h"
#include "engine/params.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

using namespace benchframe;

namespace {

std::unique_ptr<MP_Params> vibranceParams()
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->lumr = 0.299f;
    params->lumg = 0.587f;
    params->lumb = 0.114f;
    params->p[0][0] = 0.7f;
    for (int k = 0; k < 6; ++k) {
        params->p[1][2 * k] = 0.2f * (float)k;
        params->p[1][2 * k + 1] = 1.0f;
    }
    params->p[2][1] = 100.0f;
    return params;
}

void BM_ColorVibrance(benchmark::State& state)
{
    MP_Init("", (int)state.range(0), 1920, 1080);
    Frame& f = frame();
    for (auto _ : state) {
        // A fresh block a frame, as the per-frame step builds it.
        auto params = vibranceParams();
        MP_calcPixelColorVibrance(kWidth, kHeight, f.pixels.data(), f.copy.data(), 6, 6, params.get());
    }
    MP_Release();
}

void BM_ReExposePicture(benchmark::State& state)
{
    MP_Init("", (int)state.range(0), 1920, 1080);
    Frame& f = frame();
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    params.p[0][0] = 0.5f;
    params.p[1][0] = 0.62f;
    for (auto _ : state)
        MP_calcPixelReExposePicture(kWidth, kHeight, f.pixels.data(), f.copy.data(), 6, 6, &params);
    MP_Release();
}

}  // namespace

// The CPU column is the whole process's: CPU over real time shows how many
// threads were actually working (on a loaded machine, fewer than asked for).
BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ColorVibrance)->Arg(8)->Arg(4)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_ReExposePicture)->Arg(8)->Arg(4)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

BENCHMARK_MAIN();
