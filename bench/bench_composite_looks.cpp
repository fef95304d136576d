// The composite looks on a 3840 x 2160 frame at 8 engine threads, each beside
// the sum of its inner operators run alone on the same frame with the same
// settings, so the ratio shows what the composite adds (its work image, its
// own passes and the final blend). Preview scale 0.1, so the local contrast
// of the fog reduction works at radius 25 and the polarising filter's at 50.
#include "bench/bench_frame.h"
#include "bench/bench_window_block.h"
#include "engine/compute/kernel_shape.h"
#include "engine/engine_init.h"
#include "engine/operators/blur/local_contrast.h"
#include "engine/operators/colour/bw_point.h"
#include "engine/operators/colour/colour_intensity.h"
#include "engine/operators/colour/flatten_luminance.h"
#include "engine/operators/colour/light_shadow.h"
#include "engine/operators/colour/polfilter_pastell.h"
#include "engine/operators/colour/reduce_fog.h"
#include "engine/operators/colour/tone_curve_looks.h"
#include "engine/operators/colour/weighed_bw_point.h"
#include "engine/operators/gradation/gradation_curves.h"
#include "engine/operators/gradation/soft_contrast.h"
#include "engine/params.h"
#include "engine/statistics/luminance_stats.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace benchframe;

namespace {

// Runs each composite operator and, as a separate benchmark, a hand-written chain of single
// operators on the same synthetic frame. runOnFrame starts the engine, copies the shared picture
// and calls a body once per iteration; the bodies build their parameter blocks themselves, so that
// small cost is timed too. Rows of p mean different things to different operators, which is why
// the chains mostly take a fresh block for each step. The row given 100 in column 1 is the blend
// at full opacity, and its index varies by operator.
constexpr int kThreads = 8;

// A hazy picture: soft gradients with mild noise.
const std::vector<uint16_t>& picture()
{
    // Built once on first use and shared by the benchmarks; the fixed seed gives the same picture
    // in every run.
    static std::vector<uint16_t> pixels = [] {
        std::vector<uint16_t> p((size_t)kWidth * kHeight * 3);
        uint32_t seed = 11;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                for (int c = 0; c < 3; ++c) {
                    // The generator relies on unsigned wraparound modulo 2^32. Its top ten bits
                    // serve as noise from 0 to 1023, since the low bits of such a generator are
                    // far less random.
                    seed = seed * 1664525u + 1013904223u;
                    // The sum stays within 16 bits: the last pixel's third channel is at most
                    // 30000 + 19994 + 7996 + 6000 + 1023 = 65013, so the cast never wraps.
                    p[((size_t)y * kWidth + x) * 3 + c] =
                        (uint16_t)(30000 + 20000 * x / kWidth + 8000 * y / kHeight + 3000 * c + (seed >> 22));
                }
        return p;
    }();
    return pixels;
}

// The scale is written before the kernel table call, which receives the block. Callers pass radius
// 25 or 50 for the looks with local contrast and 0 for the others.
std::unique_ptr<MP_Params> block(int radius)
{
    auto p = windowBlock();
    p->previewscalingfactor = 0.1f;
    MP_CalcKernelShapeTable(radius, p.get());
    return p;
}

void setCurve(MP_Params* p, int row, const float y[6])
{
    for (int k = 0; k < 6; ++k) {
        p->p[row][2 * k] = 0.2f * (float)k;
        p->p[row][2 * k + 1] = y[k];
    }
}

const float kIdentity[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
const float kMidtone[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
const float kFogMask[6] = {0.0f, 0.5f, 0.8f, 0.8f, 0.5f, 0.0f};

// The body gets a private copy of the picture, so the shared one stays intact for later
// benchmarks. ClobberMemory makes the compiler treat the output as observed, so writes to it are
// not dropped.
template <class Body>
void runOnFrame(benchmark::State& state, Body body)
{
    MP_Init("", kThreads, 1920, 1080);
    std::vector<uint16_t> in = picture();
    std::vector<uint16_t> out(in.size());
    for (auto _ : state) {
        body(in.data(), out.data());
        benchmark::ClobberMemory();
    }
    MP_Release();
}

void BM_ReduceFog(benchmark::State& state)
{
    runOnFrame(state, [](uint16_t* in, uint16_t* out) {
        auto p = block(25);
        p->p[0][0] = 0.7f;
        p->p[1][1] = 100.0f;
        MP_calcPixelReduceFog(kWidth, kHeight, in, out, 6, 6, p.get());
    });
}

void BM_ReduceFogInner(benchmark::State& state)
{
    runOnFrame(state, [](uint16_t* in, uint16_t* out) {
        auto p = block(25);
        p->p[0][0] = 0.175f;
        p->p[1][1] = 83.7f;
        // All three steps of this chain read the untouched input, so out ends up holding only the
        // last operator's result. The other chains feed out back in as the source of their later
        // steps.
        MP_calcPixelWeighedBW(kWidth, kHeight, in, out, 6, 6, p.get());
        // A new block is needed because the previous operator had its blend in row 1; a reused one
        // would still hold 83.7 there.
        p = block(25);
        p->p[0][0] = 1.0f;
        p->p[2][0] = 0.15f;
        p->p[3][0] = 0.5f;
        p->p[4][1] = 100.0f;
        MP_calcPixelLightShadow(kWidth, kHeight, in, out, 6, 6, p.get());
        p = block(25);
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.6f;
        setCurve(p.get(), 2, kFogMask);
        p->p[3][1] = 100.0f;
        MP_calcPixelLocalContrast(kWidth, kHeight, in, out, 6, 6, p.get());
    });
}

std::unique_ptr<MP_Params> flattenBlock()
{
    auto p = block(0);
    p->p[0][0] = 0.8f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.3f;
    p->p[3][2] = p->p[3][3] = p->p[3][4] = 0.6f;
    p->p[4][1] = 100.0f;
    return p;
}

void BM_FlattenLuminance(benchmark::State& state)
{
    runOnFrame(state, [](uint16_t* in, uint16_t* out) {
        // The temporary block lives until the end of the full expression, so the raw pointer stays
        // valid throughout the call.
        MP_calcPixelFlattenLuminance(kWidth, kHeight, in, out, 6, 6, flattenBlock().get());
    });
}

void BM_FlattenLuminanceInner(benchmark::State& state)
{
    runOnFrame(state, [](uint16_t* in, uint16_t* out) {
        auto p = block(0);
        p->p[0][0] = 0.05f;
        fillFlatCurve(p.get(), 1);
        p->p[2][1] = 100.0f;
        MP_calcPixelColorIntensity(kWidth, kHeight, in, out, 6, 6, p.get());
        p = block(0);
        p->p[0][0] = 0.5f;
        fillFlatCurve(p.get(), 2);
        p->p[3][1] = 100.0f;
        // Source and destination are the same buffer, so this pass works on the result of the
        // colour intensity step.
        MP_calcPixelSoftDetail(kWidth, kHeight, out, out, 6, 6, p.get());
    });
}

void BM_Polfilter(benchmark::State& state)
{
    runOnFrame(state, [](uint16_t* in, uint16_t* out) {
        auto p = block(50);
        p->p[0][0] = 0.6f;
        p->p[1][0] = 0.6f;
        p->p[2][0] = 0.4f;
        p->p[3][1] = 100.0f;
        MP_calcPixelPolfilter(kWidth, kHeight, in, out, 6, 6, p.get());
    });
}

void BM_PolfilterInner(benchmark::State& state)
{
    runOnFrame(state, [](uint16_t* in, uint16_t* out) {
        auto p = block(50);
        p->p[0][0] = 1.0f;
        p->p[1][0] = 0.7f;
        setCurve(p.get(), 2, kMidtone);
        p->p[3][1] = 100.0f;
        MP_calcPixelLocalContrast(kWidth, kHeight, in, out, 6, 6, p.get());
        // The block is kept on purpose: soft contrast takes the same curve in row 2 and blend in
        // row 3, and only this value drops from 0.7 to 0.41.
        p->p[1][0] = 0.41f;
        MP_calcPixelSoftContrast(kWidth, kHeight, out, out, 6, 6, p.get());
        p = block(50);
        p->p[0][0] = 1.0f;
        p->p[2][0] = 0.6f;
        p->p[3][0] = 0.5f;
        p->p[4][1] = 100.0f;
        MP_calcPixelLightShadow(kWidth, kHeight, out, out, 6, 6, p.get());
        p = block(50);
        p->p[0][0] = 0.4f;
        p->p[1][0] = 0.5f;
        p->p[2][1] = 100.0f;
        MP_calcPixelColorLightShadow(kWidth, kHeight, out, out, 6, 6, p.get());
        p = block(50);
        // The first five points follow y = 0.76 x, for example 0.8 to 0.608, and the last returns
        // to 1, so upper tones darken while white stays put.
        const float g[6] = {0.0f, 0.152f, 0.304f, 0.456f, 0.608f, 1.0f};
        setCurve(p.get(), 0, g);
        p->p[1][1] = 100.0f;
        MP_calcPixelGradationLagrange(kWidth, kHeight, out, out, 6, 6, p.get());
        p = block(50);
        p->p[0][1] = 100.0f;
        // Has to follow the gradation pass and the creation of this block: it measures out as it
        // now stands and stores the limits in the block handed to the next operator.
        MP_MT_GetMinMaxLuminance((float)kWidth, (float)kHeight, out, &p->lummin, &p->lummax);
        MP_calcPixelautomaticbwpoint(kWidth, kHeight, out, out, 6, 6, p.get());
    });
}

void BM_ToneCalibrate(benchmark::State& state)
{
    runOnFrame(state, [](uint16_t* in, uint16_t* out) {
        auto p = block(0);
        const float v[5] = {0.7f, 0.3f, 0.6f, 0.8f, 0.5f};
        // The five values go to column 0 of rows 0 to 4.
        for (int k = 0; k < 5; ++k)
            p->p[k][0] = v[k];
        p->p[6][2] = 0.4f;
        p->p[6][3] = 0.5f;
        p->p[6][4] = 0.6f;
        p->p[7][1] = 100.0f;
        MP_calcPixelToneCalibrate(kWidth, kHeight, in, out, 6, 6, p.get());
    });
}

void BM_ToneCalibrateInner(benchmark::State& state)
{
    runOnFrame(state, [](uint16_t* in, uint16_t* out) {
        auto p = block(0);
        float x[6], y[6];
        const float t[3] = {0.4f, 0.5f, 0.6f};
        // These match the first three values of BM_ToneCalibrate mapped from 0..1 to -1..1 by 2v -
        // 1: 0.7 gives 0.4, 0.3 gives -0.4 and 0.6 gives 0.2. The thresholds in t equal columns 2
        // to 4 of its row 6.
        const float c[3] = {0.4f, -0.4f, 0.2f};
        for (int row = 0; row < 3; ++row) {
            // The call supplies x as well as y, so the points are copied pair by pair; setCurve
            // would force evenly spaced x values.
            MP_CalibrationCurve(t[row], c[row], 0.15f, x, y);
            for (int k = 0; k < 6; ++k) {
                p->p[row][2 * k] = x[k];
                p->p[row][2 * k + 1] = y[k];
            }
        }
        p->p[3][1] = 100.0f;
        MP_calcPixelColorGradation(kWidth, kHeight, in, out, 6, 6, p.get());
        p = block(0);
        // The 0.6 comes from the fourth value in the same way, 2 * 0.8 - 1. This curve goes to a
        // single row and is applied in place after the three separate ones.
        MP_CalibrationCurve(0.5f, 0.6f, 0.15f, x, y);
        for (int k = 0; k < 6; ++k) {
            p->p[0][2 * k] = x[k];
            p->p[0][2 * k + 1] = y[k];
        }
        p->p[1][1] = 100.0f;
        MP_calcPixelGradationLagrange(kWidth, kHeight, out, out, 6, 6, p.get());
    });
}

}  // namespace

// The plain frame copy gives a memory-bandwidth baseline from the same run. Each look is followed
// by its inner chain, so the two times to compare stand next to each other.
BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReduceFog)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReduceFogInner)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FlattenLuminance)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FlattenLuminanceInner)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Polfilter)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PolfilterInner)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ToneCalibrate)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ToneCalibrateInner)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
