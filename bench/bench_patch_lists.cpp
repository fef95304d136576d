// The patch lists and patch classes of one 1920 x 1080 video frame, as every
// frame of a video rebuilds them: the zoom panel's video settings (patch type
// 21: six symmetric variants, two blend steps; SRavg 20, SReq 1126, SRpstp
// 0.25, one tone curve, 20-bit keys), zoom step 0, no reflections, no extra
// scales, material mask 0. One engine thread runs the single-list build, more
// run the threaded build with one thread list per thread, as the
// reconstruction driver picks them. Both end with FinalizePatches. The
// counter "patches" is the solid patch count. Argument: engine threads.
#include "engine/engine_init.h"
#include "engine/settings.h"
#include "engine/superresolution/patch_lists.h"
#include "engine/superresolution/sr_patch_memory.h"
#include "engine/superresolution/sr_state.h"
#include "engine/superresolution/sr_tables.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr int kW = 1920;
constexpr int kH = 1080;

// Smooth shading, hard-edged blocks, a fine ripple and grain: detail in most blocks.
std::vector<uint16_t> makeFrame()
{
    std::vector<uint16_t> frame((size_t)kW * kH * 3);
    std::mt19937 rng(2024);
    std::normal_distribution<float> noise(0.0f, 1500.0f);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c) {
                float v = 12000.0f + 20000.0f * x / kW + 9000.0f * y / kH + 2500.0f * c;
                if (((x / 160) + (y / 120)) % 3 == 0)
                    v += 12000.0f;
                v += 6000.0f * std::sin(x * 0.71f) * std::sin(y * 0.53f) + noise(rng);
                frame[((size_t)y * kW + x) * 3 + c] = (uint16_t)std::fmin(65535.0f, std::fmax(0.0f, v));
            }
    return frame;
}

void BM_PatchListsOfAFrame(benchmark::State& state)
{
    const int threads = (int)state.range(0);
    MP_Init("", threads, 1920, 1080);
    MP_UI_SetDebugOutput(getenv("SR_DEBUG") ? 1 : 0);
    MP_SR_ResetSettings();
    MP_SR_CreateIdentity(MP_SR_toneCurves[0]);
    MP_SR_CreateIdentity(MP_SR_bucketMaps[0]);
    MP_SR_values.bucketMap = MP_SR_bucketMaps[0];
    MP_SR_settings.SRavg = 20;
    MP_SR_settings.SReq = 1126;
    MP_SR_settings.SRpstp = 0.25f;
    MP_SR_settings.SRpm = 1;
    MP_SR_values.patchtype = 21;
    const std::vector<uint16_t> frame = makeFrame();
    MP_SR_base = MP_SR_BaseImage{frame.data(), kW, kH, kW, kH, 2 * kW, 2 * kH};
    if (!MP_SR_AllocPatchMemory() || !MP_SR_AllocImageMemory(kW, kH, 0)) {
        state.SkipWithError("no memory for the patch lists");
        return;
    }
    const bool threaded = MP_SR_allocThreadedPatchMemory() && MP_SR_patchThreads > 1;
    auto build = [&] {
        if (threaded)
            MP_SR_MT_BuildThreadedPatchlists(0, 6, 0, 2, kW, kH, 0, frame.data(), -1, 0.0f, 1.0f);
        else
            MP_SR_MT_BuildPatchlist(0, 6, 0, 2, kW, kH, 0, frame.data(), -1, 0.0f, 1.0f);
    };
    build();  // the first frame of a video touches the fresh patch memory
    for (auto _ : state)
        build();
    state.counters["patches"] = MP_SR_solidPatchCount;
    MP_SR_freeImageMemory();
    MP_SR_base = MP_SR_BaseImage{};
    MP_Release();
}

}  // namespace

BENCHMARK(BM_PatchListsOfAFrame)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

BENCHMARK_MAIN();
