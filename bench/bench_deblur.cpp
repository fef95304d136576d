// The two blur-kernel passes that the super-resolution engine runs on every
// enlarged frame, on a 3840 x 2160 frame at the engine's values for a still
// at one step (sharpen 0.5, one local kernel round, no sub-pixel mode).

#include "engine/engine_init.h"
#include "engine/operators/deblur/deblur_local.h"
#include "engine/operators/deblur/sr_local_kernel_sharpen.h"
#include "engine/params.h"
#include "engine/scratch_buffer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int W = 3840;
constexpr int H = 2160;

// Sine shading that differs per channel, plus a fine texture in steps of 60. The peak is at most
// 32768 + 16000 + 16 * 60 = 49728 and the trough at least 16768, so the cast to 16 bits cannot
// wrap.
std::vector<uint16_t> frame()
{
    std::vector<uint16_t> image((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                image[((size_t)y * W + x) * 3 + c] =
                    (uint16_t)(32768 + 16000 * std::sin(x * 0.05 + c) * std::cos(y * 0.031) + ((x * 7 + y * 13) % 17) * 60);
    return image;
}

std::unique_ptr<MP_Params> baseParams()
{
    auto params = std::make_unique<MP_Params>();
    params->lumr = 0.3333f;
    params->lumg = 0.3334f;
    params->lumb = 0.3333f;
    params->previewscalingfactor = 1.0f;
    return params;
}

// Times one pass at the thread count the hardware reports, so figures from machines with different
// core counts are not directly comparable.
template <class Fill, class Run>
void runPass(benchmark::State& state, Fill fill, Run pass)
{
    MP_Init("", (int)std::thread::hardware_concurrency(), 1920, 1080);
    const std::vector<uint16_t> source = frame();
    std::vector<uint16_t> image;
    for (auto _ : state) {
        // The pass works in place, so each iteration needs a fresh copy of the frame; otherwise it
        // would process its own earlier result. The copy (about 50 MB) and the parameter block
        // stay outside the timing.
        state.PauseTiming();
        image = source;
        auto params = baseParams();
        fill(params.get());
        state.ResumeTiming();
        pass(W, H, image.data(), image.data(), 6, 6, params.get());
    }
    MP_Release();
}

void BM_SR_DeBlurLocal(benchmark::State& state)
{
    runPass(state,
            [](MP_Params* p) {
                const float rows[] = {0.25f, 0.0f, 0.5f, 0.5f, 0.5f, 0.87f, 0.5f};
                for (int k = 0; k < 7; ++k)
                    p->p[k][0] = rows[k];
                p->p[7][0] = 33.0f;
                p->p[7][1] = 100.0f;
            },
            MP_SR_DeBlurLocal);
}

void BM_SR_LocalKernelSharpen(benchmark::State& state)
{
    // The row layout differs from the deblur pass: rows 1 to 4 here hold the values that pass
    // takes in rows 4 to 7.
    runPass(state,
            [](MP_Params* p) {
                p->p[0][0] = 0.0f;
                p->p[1][0] = 0.5f;
                p->p[2][0] = 0.87f;
                p->p[3][0] = 0.5f;
                p->p[4][0] = 33.0f;
                p->p[4][1] = 100.0f;
            },
            MP_SR_LocalKernelSharpen);
}

}  // namespace

// The fixed count replaces the library's own choice of iterations, which keeps the untimed frame
// copies few.
BENCHMARK(BM_SR_DeBlurLocal)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SR_LocalKernelSharpen)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
