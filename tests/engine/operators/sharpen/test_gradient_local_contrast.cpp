/*
 * Tests the gradient sharpen and soften drivers, which share one signature and so run through the
 * same helper and loops. mixBlock builds a parameter block with its kernel shape table, scene
 * builds the image, and runGradientContrast wraps one call in MP_Init and MP_Release. The checks
 * cover strength 0, the caller's block, flat areas, equal results across thread counts and
 * buffers, and a refused allocation.
 */
#include "engine/compute/kernel_shape.h"
#include "engine/engine_init.h"
#include "engine/operators/blur/local_contrast.h"
#include "engine/operators/sharpen/gradient_local_contrast.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "../blur/local_contrast_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

using GradientContrastDriver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);
constexpr int kGradientContrastW = 72;
constexpr int kGradientContrastH = 54;

const float kFlatCurve[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};

// The table is computed last, for a size of radius * 50 cut to an integer: 0.1 gives 5 and 30
// gives 1500. std::max keeps a tiny radius from asking for size 0.
std::unique_ptr<MP_Params> mixBlock(float radius, float curve, float strength)
{
    auto p = windowBlock();
    p->p[0][0] = radius;
    p->p[1][0] = curve;
    p->p[2][0] = strength;
    std::memcpy(p->p[4], kFlatCurve, sizeof kFlatCurve);
    p->p[5][1] = 100.0f;
    MP_CalcKernelShapeTable(std::max(1, (int)(radius * 50.0f)), p.get());
    return p;
}

// Flat on the left, an edge and texture on the right.
Pixels scene()
{
    Pixels img((size_t)kGradientContrastW * kGradientContrastH * 3);
    // The fixed seed gives the same texture on each call, so separate runs can be compared.
    std::mt19937 rng(3);
    for (int y = 0; y < kGradientContrastH; ++y)
        for (int x = 0; x < kGradientContrastW; ++x)
            for (int c = 0; c < 3; ++c) {
                // Up to x = 36 the channels hold 20000, 23000 and 26000. Beyond that they gain 0
                // to 3999 of noise, and from x = 55 another 20000, so the largest possible value
                // is 49999 and the cast does not wrap.
                int v = 20000 + c * 3000;
                if (x > kGradientContrastW / 2)
                    v += (x > 3 * kGradientContrastW / 4 ? 20000 : 0) + (int)(rng() % 4000);
                img[((size_t)y * kGradientContrastW + x) * 3 + c] = (uint16_t)v;
            }
    return img;
}

// Hands the caller's block straight to the driver without copying it, which lets a test check that
// the driver left it unchanged. The image is copied, so an in-place run does not alter in.
Pixels runGradientContrast(GradientContrastDriver driver, const Pixels& in, MP_Params* params, int threads, bool inPlace = false)
{
    MP_Init("", threads, 1920, 1080);
    Pixels src = in;
    Pixels dst(in.size(), 0);
    EXPECT_EQ(driver(kGradientContrastW, kGradientContrastH, src.data(), inPlace ? src.data() : dst.data(), 6, 6, params), MP_SUCCESS);
    MP_Release();
    return inPlace ? src : dst;
}

// True for x from 0 to 23. The texture starts at x = 37, and the gap keeps pixels whose
// surroundings reach into it out of the flat-area checks.
bool flatPixel(int x) { return x < kGradientContrastW / 2 - 12; }

}  // namespace

TEST(GradientLocalContrast, StrengthZeroFlatAreasAndTheCallersBlock)
{
    const Pixels in = scene();
    for (GradientContrastDriver driver : {MP_calcPixelGradientHDSharpen, MP_calcPixelGradientSoften}) {
        EXPECT_EQ(runGradientContrast(driver, in, mixBlock(0.1f, 0.5f, 0.0f).get(), 2), in);
        auto block = mixBlock(0.1f, 0.5f, 1.0f);
        const MP_Params before = *block;
        runGradientContrast(driver, in, block.get(), 2);
        EXPECT_EQ(std::memcmp(block->p, before.p, sizeof before.p), 0);
        EXPECT_EQ(std::memcmp(block->lx, before.lx, sizeof before.lx), 0);
        EXPECT_EQ(block->previewscalingfactor, before.previewscalingfactor);
    }
    // The sharpen keeps flat areas bit for bit...
    const Pixels sharp = runGradientContrast(MP_calcPixelGradientHDSharpen, in, mixBlock(0.1f, 0.5f, 1.0f).get(), 2);
    EXPECT_NE(sharp, in);
    // ...the soften gives them the reversing local contrast's result.
    const Pixels soft = runGradientContrast(MP_calcPixelGradientSoften, in, mixBlock(0.1f, 0.5f, 1.0f).get(), 2);
    // Turns a mix block into one for the plain local contrast: the flat curve goes to row 2, row 4
    // is cleared and the 100 goes to row 3. The table is then computed again for size 50, after
    // mixBlock had used 5.
    auto lcBlock = mixBlock(0.1f, 0.0f, 0.0f);
    lcBlock->p[0][0] = 0.1f;
    std::memcpy(lcBlock->p[2], kFlatCurve, sizeof kFlatCurve);
    std::memset(lcBlock->p[4], 0, sizeof lcBlock->p[4]);
    lcBlock->p[3][1] = 100.0f;
    MP_CalcKernelShapeTable(50, lcBlock.get());
    const Pixels lc = runGradientContrast(MP_calcPixelLocalContrast, in, lcBlock.get(), 2);
    for (int y = 0; y < kGradientContrastH; ++y)
        for (int x = 0; x < kGradientContrastW; ++x)
            if (flatPixel(x))
                for (int c = 0; c < 3; ++c) {
                    const size_t i = ((size_t)y * kGradientContrastW + x) * 3 + c;
                    ASSERT_EQ(sharp[i], in[i]) << x << "," << y;
                    ASSERT_LE(std::abs((int)soft[i] - (int)lc[i]), 3) << x << "," << y;
                }
}

TEST(GradientLocalContrast, SameAtAnyThreadCountAndInPlaceAlsoAtAPresetRadius)
{
    const Pixels in = scene();
    for (GradientContrastDriver driver : {MP_calcPixelGradientHDSharpen, MP_calcPixelGradientSoften})
        for (float radius : {0.1f, 30.0f}) {  // 30 is a preset value far beyond the slider
            SCOPED_TRACE(radius);
            // Each run gets a fresh block; the temporary lives until the end of the full
            // expression, which is long enough for the call.
            const Pixels one = runGradientContrast(driver, in, mixBlock(radius, 0.3f, 0.8f).get(), 1);
            EXPECT_EQ(runGradientContrast(driver, in, mixBlock(radius, 0.3f, 0.8f).get(), 3), one);
            EXPECT_EQ(runGradientContrast(driver, in, mixBlock(radius, 0.3f, 0.8f).get(), 8, true), one);
        }
}

namespace {
// Number of allocations still to be granted. It sits at namespace scope because the hook is a
// lambda without captures.
int g_allowed = 0;
}  // namespace

TEST(GradientLocalContrast, RefusedLocalContrastWritesNothing)
{
    const Pixels in = scene();
    MP_Init("", 2, 1920, 1080);
    // Scratch memory is dropped first, so that the driver has to ask the hook for its planes.
    MP_ClearBufferForced();
    g_allowed = 3;  // the driver's three planes; the local contrast's own are refused
    // The count is read before it is lowered: 3, 2 and 1 are granted, 0 and the negative values
    // after it are refused.
    MP_SetAllocationHook([](uint64_t) { return g_allowed-- > 0; });
    Pixels src = in;
    Pixels out(in.size(), 7);
    auto block = mixBlock(0.1f, 0.5f, 1.0f);
    EXPECT_EQ(MP_calcPixelGradientHDSharpen(kGradientContrastW, kGradientContrastH, src.data(), out.data(), 6, 6, block.get()), MP_OUTOFMEMORY);
    MP_SetAllocationHook(nullptr);
    MP_Release();
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 7; }));
}
