// The selective painter's engine on a 3840 x 2160 picture, 8 engine threads:
// each effect stage over the whole picture at a full mask, the sixteen
// textures at 21 samples, a brush-square call with every effect on, and the
// brush footprint at size 1 in both modes (one per mouse move). OpenCV's box
// blur of the same picture at the Blur stage's pass radius is the reference
// for the Blur stage, which makes two such passes.
#include "engine/engine_init.h"
#include "engine/latent/sp_brush.h"
#include "engine/latent/sp_effects.h"
#include "engine/latent/sp_params.h"
#include "engine/settings.h"
#include "engine/texture_store.h"

#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// The benchmarks share one lazily built scene of noise pictures and a full mask, and point a fresh
// MP_SPParams into it. Each whole-picture run switches on the effect or textures it measures and
// leaves the timing to runCalls. The brush runs have loops of their own: one sets a brush position
// in the parameters, the other calls the footprint function directly. Every engine run is enclosed
// by MP_Init and MP_Release, but the scene outlives them all.
constexpr int kWidth = 3840;
constexpr int kHeight = 2160;
constexpr int kThreads = 8;

std::vector<uint16_t> noise(size_t count, uint32_t seed)
{
    std::vector<uint16_t> v(count);
    uint32_t x = seed;
    for (uint16_t& e : v) {
        x = x * 1664525u + 1013904223u;
        // The upper half of the state gives values over the full 16-bit range. The same seed
        // always yields the same picture.
        e = (uint16_t)(x >> 16);
    }
    return v;
}

// One set of pictures and one full mask, shared by every benchmark.
struct PaintScene {
    std::vector<uint16_t> base = noise((size_t)kWidth * kHeight * 3, 1);
    std::vector<uint16_t> source = noise((size_t)kWidth * kHeight * 3, 2);
    // Takes its size from source, so it must stay declared after it: members are initialised in
    // order of declaration.
    std::vector<uint16_t> result = std::vector<uint16_t>(source.size());
    std::vector<uint16_t> mask = std::vector<uint16_t>((size_t)kWidth * kHeight, 65535);

    // Starts from an all-zero struct, so no effect or texture is active until a benchmark sets it.
    // The pointers refer to this object's vectors, which must keep their size while the parameters
    // are in use.
    MP_SPParams params()
    {
        MP_SPParams p{};
        // The whole-picture runs keep -1 for the position; BM_SPBrushSquareAllEffects replaces it
        // with the picture centre.
        p.iBrushPosX = -1;
        p.iBrushPosY = -1;
        p.uiWidth = kWidth;
        p.uiHeight = kHeight;
        p.pBaseImage = base.data();
        p.pSource = source.data();
        p.pResult = result.data();
        p.iMaskWidth = kWidth;
        p.iMaskHeight = kHeight;
        return p;
    }
};

// The scene is built on the first call and kept until exit, so pointers taken from it stay valid
// across benchmarks. The result picture also carries over from one benchmark to the next.
PaintScene& scene()
{
    static PaintScene s;
    return s;
}

// The slot number goes into the seed, so each texture has its own noise. The malloc block is not
// released here after the hand-over to MP_SetTexture.
void installTexture(int slot)
{
    const int side = 1024;
    auto* data = (unsigned char*)std::malloc((size_t)side * side * 3);
    uint32_t x = 99u + (uint32_t)slot;
    for (size_t i = 0; i < (size_t)side * side * 3; ++i) {
        x = x * 1664525u + 1013904223u;
        data[i] = (unsigned char)(x >> 24);
    }
    MP_SetTexture(slot, side, side, data, 3);
}

// Reuses one parameter struct for all iterations. The item count assumes that a call covers the
// whole picture, so it would overstate the rate of a brush-square call.
void runCalls(benchmark::State& state, MP_SPParams& p, unsigned flags)
{
    for (auto _ : state) {
        MP_UI_CalcSPEffects(&p, flags);
        // Exposing the pointer and then clobbering memory makes the compiler treat the picture
        // behind it as read, so the writes cannot be dropped.
        benchmark::DoNotOptimize(p.pResult);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}

// The argument picks the single effect that is switched on, so each stage is timed by itself.
void BM_SPEffectStage(benchmark::State& state)
{
    MP_Init("", kThreads, 1920, 1080);
    MP_UI_SetDebugOutput(0);
    MP_SPParams p = scene().params();
    const int effect = (int)state.range(0);
    p.pEffectMask[effect] = scene().mask.data();
    p.iEffectActive[effect] = 1;
    p.fEffectStrength[effect] = 0.7f;
    runCalls(state, p, MP_SP_CALC_EFFECTS);
    MP_Release();
}

// No calculation flag and nothing active: the base cost against which to read the other
// whole-picture runs.
void BM_SPCopyOnly(benchmark::State& state)
{
    MP_Init("", kThreads, 1920, 1080);
    MP_UI_SetDebugOutput(0);
    MP_SPParams p = scene().params();
    runCalls(state, p, 0);
    MP_Release();
}

void BM_SPSixteenTextures(benchmark::State& state)
{
    MP_Init("", kThreads, 1920, 1080);
    MP_UI_SetDebugOutput(0);
    MP_SPParams p = scene().params();
    for (int i = 0; i < MP_SP_TEXTURES; ++i) {
        installTexture(100 + i);
        p.pTextureMask[i] = scene().mask.data();
        p.iTextureActive[i] = 1;
        p.fTextureOpacity[i] = 0.5f;
        // Must name the slot filled by installTexture above. All textures share the one full mask,
        // so each of them applies to the whole picture.
        p.iTextureIndex[i] = 100 + i;
        p.iTextureSampling[i] = 4;
        p.fTextureScale[i] = 1.0f;
        p.fTextureLuminance[i] = 1.0f;
        p.fTextureGammaR[i] = p.fTextureGammaG[i] = p.fTextureGammaB[i] = 0.5f;
        p.fTextureColorSource[i] = 0.5f;
        p.fTextureSpecularity[i] = 30.0f;
        p.fTextureImageStructure[i] = 0.5f;
        p.fTextureDistortH[i] = p.fTextureDistortV[i] = 0.1f;
    }
    runCalls(state, p, MP_SP_CALC_TEXTURES);
    MP_Release();
}

void BM_SPBrushSquareAllEffects(benchmark::State& state)
{
    MP_Init("", kThreads, 1920, 1080);
    MP_UI_SetDebugOutput(0);
    MP_SPParams p = scene().params();
    for (int i = 0; i < MP_SP_EFFECTS; ++i) {
        p.pEffectMask[i] = scene().mask.data();
        p.iEffectActive[i] = 1;
        p.fEffectStrength[i] = 0.5f;
    }
    // Setting a position and a relative size is what turns this into a brush-square call.
    p.iBrushPosX = kWidth / 2;
    p.iBrushPosY = kHeight / 2;
    p.fBrushSizeRel = 0.1f;  // a 141-pixel square
    for (auto _ : state) {
        MP_UI_CalcSPEffects(&p, MP_SP_CALC_EFFECTS);
        benchmark::ClobberMemory();
    }
    MP_Release();
}

void BM_SPBrushFootprint(benchmark::State& state)
{
    MP_Init("", kThreads, 1920, 1080);
    MP_UI_SetDebugOutput(0);
    const int mode = (int)state.range(0);
    for (auto _ : state) {
        MP_UI_CalcSPBrush(mode, kWidth / 2, kHeight / 2, kWidth, kHeight, scene().source.data(), 1.0f, 1.0f, 0.3f,
                          0.5f);
        benchmark::DoNotOptimize(MP_UI_GetSPBrush());
        benchmark::ClobberMemory();
    }
    MP_Release();
}

#ifdef QUORVEL_HAVE_OPENCV
void BM_OpenCVBlurAtBlurStagePass(benchmark::State& state)
{
    cv::setNumThreads(kThreads);
    cv::Mat in(kHeight, kWidth, CV_16UC3, scene().source.data());
    cv::Mat out(kHeight, kWidth, CV_16UC3, cv::Scalar::all(0));
    // 3840 / 10 / 2 gives a radius of 192 and so a window of 385 x 385. The odd side gives the
    // window a true centre, which the anchor (-1, -1) selects.
    const int passRadius = (kWidth / 10) / 2;
    const cv::Size window(2 * passRadius + 1, 2 * passRadius + 1);
    for (auto _ : state) {
        cv::blur(in, out, window, cv::Point(-1, -1), cv::BORDER_REPLICATE);
        benchmark::DoNotOptimize(out.data);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}
BENCHMARK(BM_OpenCVBlurAtBlurStagePass)->UseRealTime()->Unit(benchmark::kMillisecond);
#endif

BENCHMARK(BM_SPCopyOnly)->UseRealTime()->Unit(benchmark::kMillisecond);
// DenseRange includes its upper end, hence the - 1: the argument indexes the effect arrays
// directly.
BENCHMARK(BM_SPEffectStage)->DenseRange(0, MP_SP_EFFECTS - 1)->ArgName("effect")->UseRealTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_SPSixteenTextures)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SPBrushSquareAllEffects)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SPBrushFootprint)->Arg(1)->Arg(2)->ArgName("mode")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
