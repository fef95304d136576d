// Colour harmonics on a 3840 x 2160 frame of 48-bit noise after a 50 x 50
// texture of oranges:
//   BM_ColorHarmonic       the whole operator, plain, through its driver;
//   BM_HarmonicTable       the table built from the texture alone;
//   BM_HarmonicGrading     the grading of the 17-point table alone;
//   BM_HarmonicMapping     the graded table applied to the frame alone
//                          (the 3D table pass, in place);
//   BM_FrameCopy           a plain copy of the frame, the memory floor.
// The argument is the engine thread count.
#include "bench/bench_frame.h"
#include "engine/engine_init.h"
#include "engine/operators/colour/colour_harmonic.h"
#include "engine/operators/colour/colour_lut3d.h"
#include "engine/params.h"
#include "engine/texture_store.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace benchframe;

namespace {

// Times a colour operator as a whole and also stage by stage. The path is texture, 17-point table,
// graded table, frame; each stage benchmark prepares the earlier stages before its loop and times
// just its own. harmonicBlock feeds both the whole operator and the settings for the separate
// grading, which keeps the two comparable. The whole operator gets its texture through the
// engine's texture store, while the stages pass the same pixels directly.
constexpr int kSide = 50;
constexpr int kGrid = 17;

std::vector<uint16_t> orangeTexture()
{
    std::vector<uint16_t> texture((size_t)kSide * kSide * 3);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            uint16_t* p = &texture[((size_t)y * kSide + x) * 3];
            // Red and blue rise along x and green along y. The largest values are 64500, 32700 and
            // 3960, so nothing wraps; with kSide above 52, red would pass 65535.
            p[0] = (uint16_t)(40000 + x * 500);
            p[1] = (uint16_t)(18000 + y * 300);
            p[2] = (uint16_t)(2000 + x * 40);
        }
    return texture;
}

// Starts the engine and loads the texture into it. The caller has to end with MP_Release.
void startEngine(int threads)
{
    MP_Init("", threads, 1920, 1080);
    const std::vector<uint16_t> texture = orangeTexture();
    // The order matters: the texture is requested, then given its storage, then filled, under the
    // same number 950 throughout.
    MP_SetTextureRequested(950, 1);
    MP_AllocTexture(950, kSide, kSide, 6, 1);
    // Copies 50 * 50 * 3 = 7500 values, 15000 bytes, straight into the store's memory, so the
    // allocation above has to match kSide.
    std::memcpy(MP_GetTextureData(950), texture.data(), texture.size() * sizeof(uint16_t));
}

MP_Params harmonicBlock()
{
    MP_Params params;
    // Clears the whole block first, so parameters not named below are zero and not leftover stack
    // contents.
    std::memset(&params, 0, sizeof params);
    params.lumr = 0.299f;
    params.lumg = 0.587f;
    params.lumb = 0.114f;
    params.p[1][0] = 0.8f;
    params.p[2][0] = 0.5f;
    params.p[3][0] = 0.55f;
    params.p[4][0] = 0.6f;
    params.p[5][0] = 0.5f;
    params.p[6][0] = 0.5f;
    params.p[7][1] = 100.0f;
    return params;
}

// The settings the operator hands the grading for harmonicBlock().
void gradingSettings(float* settings)
{
    const MP_Params block = harmonicBlock();
    const float s = block.p[1][0];
    const float t = (float)MP_LUT3D_TEMPERATURE_NEUTRAL;
    // A larger s lowers the exponents, which lifts values below 1. With s = 0.8 they are 0.6 and
    // 0.8, so 0.55 becomes about 0.70 and 0.6 about 0.66; with s = 0 both would pass unchanged.
    // The neutral temperature sits at indices 12, 17 and 22.
    const float head[25] = {s, block.p[2][0], powf(block.p[3][0], 1.0f - 0.5f * s),
                            powf(block.p[4][0], 1.0f - 0.25f * s), 0.0f, 1.0f, 0.0f, 0.5f, 0.5f,
                            0.5f, 0.5f, 0.5f, t, 0.5f, 0.5f, 0.5f, 0.5f, t, 0.5f, 0.5f, 0.5f, 0.5f, t, 0.5f, 1.0f};
    std::memcpy(settings, head, sizeof head);
    // Fills the rest after the 25 head values: 0.5 for indices 25 to 48, zero from 49 on.
    for (int i = 25; i < MP_LUT3D_SETTINGS; ++i)
        settings[i] = i < 49 ? 0.5f : 0.0f;
    // These two must follow the loop, which has just set them to zero. The order is crossed: index
    // 53 takes row 6 and index 54 takes row 5, each as one minus the value.
    settings[53] = 1.0f - block.p[6][0];
    settings[54] = 1.0f - block.p[5][0];
}

void BM_ColorHarmonic(benchmark::State& state)
{
    startEngine((int)state.range(0));
    Frame& f = frame();
    MP_Params block = harmonicBlock();
    for (auto _ : state)
        MP_calcPixelColorHarmonic(kWidth, kHeight, f.pixels.data(), f.copy.data(), 6, 6, &block);
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
    MP_Release();
}

// Runs without MP_Init and takes no thread argument. The table holds 17 * 17 * 17 * 3 = 14739
// floats.
void BM_HarmonicTable(benchmark::State& state)
{
    const std::vector<uint16_t> texture = orangeTexture();
    std::vector<float> table((size_t)kGrid * kGrid * kGrid * 3);
    for (auto _ : state)
        MP_calcColorLUTFromTexture(texture.data(), kSide, kSide, table.data(), kGrid, 2);
}

void BM_HarmonicGrading(benchmark::State& state)
{
    MP_Init("", (int)state.range(0), 1920, 1080);
    const std::vector<uint16_t> texture = orangeTexture();
    std::vector<float> table((size_t)kGrid * kGrid * kGrid * 3), graded(table.size());
    // Built once before the timing. The grading writes to a separate buffer, so each iteration
    // starts from the same table.
    MP_calcColorLUTFromTexture(texture.data(), kSide, kSide, table.data(), kGrid, 2);
    float settings[MP_LUT3D_SETTINGS];
    gradingSettings(settings);
    for (auto _ : state)
        MP_GradeLUT3D(kGrid, table.data(), graded.data(), settings);
    MP_Release();
}

void BM_HarmonicMapping(benchmark::State& state)
{
    MP_Init("", (int)state.range(0), 1920, 1080);
    const std::vector<uint16_t> texture = orangeTexture();
    std::vector<float> table((size_t)kGrid * kGrid * kGrid * 3), graded(table.size());
    MP_calcColorLUTFromTexture(texture.data(), kSide, kSide, table.data(), kGrid, 2);
    float settings[MP_LUT3D_SETTINGS];
    gradingSettings(settings);
    MP_GradeLUT3D(kGrid, table.data(), graded.data(), settings);
    Frame& f = frame();
    for (auto _ : state) {
        state.PauseTiming();
        // The mapping works in place, so the frame is restored before each pass; otherwise the
        // second iteration would map colours that were already mapped. The timer is stopped
        // because this copy is not part of the mapping.
        std::memcpy(f.copy.data(), f.pixels.data(), f.pixels.size() * sizeof(uint16_t));
        state.ResumeTiming();
        MP_calcLUTtoImage(kWidth, kHeight, kGrid, graded.data(), 0, f.copy.data());
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
    MP_Release();
}

}  // namespace

BENCHMARK(BM_ColorHarmonic)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
// Plain CPU time is enough here, as the benchmark starts no engine threads.
BENCHMARK(BM_HarmonicTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HarmonicGrading)->Arg(8)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_HarmonicMapping)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
