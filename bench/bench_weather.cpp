// The sky and weather effects on a 3840 x 2160 frame at 8 engine threads,
// beside a plain copy of the frame: lens flare, rain, snow (a synthetic
// 576 x 640 flake texture in slot 32) and reflection at mid settings, and the
// lightning at its mid settings. Each runs once more at 1 thread, which shows
// how much of it is the single-threaded drawing (rain's streak table, snow's
// flake table, the lightning's streaks). With --weather_stages the lightning
// also prints its five stage lines once.
#include "bench/bench_frame.h"

#include "engine/engine_init.h"
#include "engine/operators/light/sky_operators.h"
#include "engine/params.h"
#include "engine/settings.h"
#include "engine/texture_store.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The signature shared by the five effects, which lets one timing loop run them all.
typedef int (*Driver)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// Starts from an all-zero block and sets only the preview scale and the luminance weights, which
// add up to 1. A benchmark therefore lists just its own settings, and what it leaves out stays
// zero.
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

// Fills the texture with 9 x 10 cells of 64 x 64 pixels, each holding one round flake that fades
// linearly from its centre, in the green channel only.
void setSnowTexture()
{
    const int w = 576, h = 640;
    auto* data = static_cast<uint16_t*>(std::malloc((size_t)w * h * 6));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The centre 31.5 lies between pixels 31 and 32, so the flake is symmetric. Pixel (31,
            // 31) has d = 0.022 and gets about 64,086; a corner has d = 1.39 and gets 0.
            const float cx = (float)(x % 64) - 31.5f, cy = (float)(y % 64) - 31.5f;
            const float d = std::sqrt(cx * cx + cy * cy) / 32.0f;
            uint16_t* p = data + ((size_t)y * w + x) * 3;
            p[0] = p[2] = 0;
            // The clamp matters outside the circle: converting a negative float to uint16_t is
            // undefined.
            p[1] = (uint16_t)(std::fmax(0.0f, 1.0f - d) * 65535.0f);
        }
    MP_SetTexture(32, w, h, data, 6);
}

// Starts and releases the engine around each run so that the thread count of that run applies. The
// texture is set after MP_Init and for every effect, which keeps the setup the same; all of it
// stays outside the timing.
void runDriver(benchmark::State& state, Driver driver, const MP_Params& params)
{
    const int threads = (int)state.range(0);
    MP_Init("", threads, 1920, 1080);
    setSnowTexture();
    benchframe::Frame& f = benchframe::frame();
    for (auto _ : state) {
        // The driver takes a non-const block, so each pass gets a fresh copy and nothing written
        // to it can reach the next one. The copy is part of the measured time.
        auto p = std::make_unique<MP_Params>(params);
        driver(benchframe::kWidth, benchframe::kHeight, f.pixels.data(), f.copy.data(), 6, 6, p.get());
        benchmark::ClobberMemory();
    }
    MP_Release();
}

void BM_LensFlare(benchmark::State& state)
{
    auto p = block();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.3f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.3f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 0.3f;
    p->p[5][1] = 0.3f;
    p->p[6][0] = p->p[6][1] = p->p[6][2] = 1.0f;
    p->p[7][1] = 100.0f;
    runDriver(state, MP_calcPixelLensFlare, *p);
}

void BM_Rain(benchmark::State& state)
{
    auto p = block();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.6f;
    p->p[3][0] = 0.2f;
    p->p[4][1] = 100.0f;
    runDriver(state, MP_calcPixelRain, *p);
}

void BM_Snow(benchmark::State& state)
{
    auto p = block();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.5f;
    p->p[3][1] = 100.0f;
    runDriver(state, MP_calcPixelSnow, *p);
}

void BM_Reflection(benchmark::State& state)
{
    auto p = block();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.25f;
    p->p[2][0] = 0.25f;
    p->p[3][1] = 0.5f;
    p->p[4][1] = 100.0f;
    runDriver(state, MP_calcPixelReflection, *p);
}

// Shared by the benchmark and the stage printout, so the printed stages belong to the same
// settings as the measured time.
std::unique_ptr<MP_Params> flashBlock()
{
    auto p = block();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.7071f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.5f;
    p->p[4][0] = 0.5f;
    p->p[6][0] = 0.3f;
    p->p[6][1] = 0.1f;
    p->p[6][2] = 0.6f;
    p->p[6][3] = 0.9f;
    p->p[7][2] = p->p[7][3] = p->p[7][4] = 1.0f;
    p->p[8][1] = 100.0f;
    return p;
}

void BM_Flash(benchmark::State& state)
{
    // The temporary block lives until the end of this full expression, so the reference stays
    // valid throughout runDriver.
    runDriver(state, MP_calcPixelFlash, *flashBlock());
}

}  // namespace

BENCHMARK(benchframe::BM_FrameCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
// Real time is used because the CPU time measured by default is that of the main thread and would
// miss work done on engine threads.
BENCHMARK(BM_LensFlare)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Rain)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Snow)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Reflection)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Flash)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    bool stages = false;
    // The option is looked for before the benchmark library sees the arguments, and may stand at
    // any position.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--weather_stages") == 0)
            stages = true;
    // This path draws the lightning once and returns, so no registered benchmark runs. Debug
    // output is on only around that one call.
    if (stages) {
        MP_Init("", 8, 1920, 1080);
        MP_UI_SetDebugOutput(1);
        benchframe::Frame& f = benchframe::frame();
        auto p = flashBlock();
        MP_calcPixelFlash(benchframe::kWidth, benchframe::kHeight, f.pixels.data(), f.copy.data(), 6, 6, p.get());
        MP_UI_SetDebugOutput(0);
        MP_Release();
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
