// Mosaic and poster effects at 8 engine threads: the photo mosaic with its
// largest tile store (p1 = 1: 2,000 tiles) on 1920 x 1080, and posterize
// and pop art on a 3840 x 2160 frame beside a plain copy of that frame.
#include "bench/bench_frame.h"
#include "engine/engine_init.h"
#include "engine/operators/creative/mosaic.h"
#include "engine/operators/creative/poster_operators.h"
#include "engine/params.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace benchframe;

namespace {

constexpr int kThreads = 8;
constexpr int kHDWidth = 1920;
constexpr int kHDHeight = 1080;

std::unique_ptr<MP_Params> block()
{
    auto p = std::make_unique<MP_Params>();
    *p = MP_Params{};
    p->previewscalingfactor = 1.0f;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    return p;
}

void BM_PhotoMosaicAllTiles(benchmark::State& state)
{
    MP_Init("", kThreads, 1920, 1080);
    Frame& f = frame();
    // A smooth picture: noise would let no tile drop early.
    std::vector<uint16_t> in((size_t)kHDWidth * kHDHeight * 3), out(in.size());
    for (int y = 0; y < kHDHeight; ++y)
        for (int x = 0; x < kHDWidth; ++x) {
            uint16_t* p = &in[((size_t)y * kHDWidth + x) * 3];
            p[0] = (uint16_t)(x * 34);
            p[1] = (uint16_t)(y * 60);
            p[2] = (uint16_t)(f.pixels[((size_t)y * kWidth + x) * 3] >> 4) + 20000;
        }
    for (auto _ : state) {
        auto p = block();
        p->p[0][0] = 0.5f;
        p->p[1][0] = 1.0f;
        p->p[2][0] = 0.5f;
        p->p[3][1] = 100.0f;
        MP_calcPixelFotoMosaik(kHDWidth, kHDHeight, in.data(), out.data(), 6, 6, p.get());
    }
    MP_Release();
}

void BM_Posterize4K(benchmark::State& state)
{
    MP_Init("", kThreads, 1920, 1080);
    Frame& f = frame();
    auto settings = [] {
        auto p = block();
        p->p[0][0] = 0.3f;
        p->p[1][1] = 100.0f;
        return p;
    };
    // One run before timing, as the frame copy's buffers are touched before.
    MP_calcPixelPosterize(kWidth, kHeight, f.pixels.data(), f.copy.data(), 6, 6, settings().get());
    for (auto _ : state)
        MP_calcPixelPosterize(kWidth, kHeight, f.pixels.data(), f.copy.data(), 6, 6, settings().get());
    MP_Release();
}

void BM_Popart4K(benchmark::State& state)
{
    MP_Init("", kThreads, 1920, 1080);
    Frame& f = frame();
    auto settings = [] {
        auto p = block();
        p->p[0][0] = 0.12f;
        p->p[1][0] = 0.3f;
        p->p[2][0] = 0.7f;
        p->p[3][0] = 0.4f;
        p->p[4][0] = 0.5f;
        p->p[5][1] = 100.0f;
        return p;
    };
    // One run before timing: the scratch image is then touched, as the frame
    // copy's buffers are.
    MP_calcPixelPopart(kWidth, kHeight, f.pixels.data(), f.copy.data(), 6, 6, settings().get());
    for (auto _ : state)
        MP_calcPixelPopart(kWidth, kHeight, f.pixels.data(), f.copy.data(), 6, 6, settings().get());
    MP_Release();
}

}  // namespace

BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Posterize4K)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Popart4K)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PhotoMosaicAllTiles)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
