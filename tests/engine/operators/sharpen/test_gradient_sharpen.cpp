/*
 * Tests the gradient sharpen driver on small synthetic images, starting from a gradientBlock with
 * the limiters off. runGradientSharpen starts and releases the engine around one call. Some checks
 * expect exact values, since with nothing to sharpen only the conversion to float and back
 * remains; others expect a steeper edge, or equal bits across thread counts, buffers and lane
 * widths. The refusal and lane tests start the engine themselves, as they set a hook or global
 * switches around the calls.
 */
#include "engine/engine_init.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/sharpen/gradient_sharpen.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

namespace {

using GradientImage = std::vector<uint16_t>;
constexpr int kGradientSharpenW = 64;
constexpr int kGradientSharpenH = 40;

// Limiters off (no change limit, no contrast adaptivity), colour kept as is.
MP_Params gradientBlock(float radius, float amount)
{
    MP_Params p;
    // Rows not set below stay 0. Tests fill in row 3 for the change limit, row 4 for the contrast
    // adaptivity and row 5 for luminance only, and lower the opacity in row 6.
    std::memset(&p, 0, sizeof p);
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    p.p[0][0] = radius;
    p.p[1][0] = amount;
    p.p[2][0] = 0.05f;
    p.p[6][1] = 100.0f;
    return p;
}

// A soft step of 20,000 units over 8 pixels around x = 32.
GradientImage softStep()
{
    GradientImage img((size_t)kGradientSharpenW * kGradientSharpenH * 3);
    for (int y = 0; y < kGradientSharpenH; ++y)
        for (int x = 0; x < kGradientSharpenW; ++x) {
            // x = 28 gives 20000, x = 29 gives 22500, x = 32 gives 30000, and from x = 36 on the
            // value stays at 40000.
            const int t = std::clamp(x - 28, 0, 8);
            for (int c = 0; c < 3; ++c)
                img[((size_t)y * kGradientSharpenW + x) * 3 + c] = (uint16_t)(20000 + t * 2500);
        }
    return img;
}

// params comes by value, so the driver gets a private block and the caller can use the same one
// for the next run.
GradientImage runGradientSharpen(const GradientImage& in, MP_Params params, int threads, bool inPlace = false)
{
    MP_Init("", threads, 1920, 1080);
    GradientImage src = in;
    GradientImage dst(in.size(), 0);
    EXPECT_EQ(MP_calcPixelGradientSharpen(kGradientSharpenW, kGradientSharpenH, src.data(), inPlace ? src.data() : dst.data(), 6, 6, &params),
              MP_SUCCESS);
    MP_Release();
    return inPlace ? src : dst;
}

// Largest rise between neighbours in channel 0 along the middle row. best starts at 0, so falling
// steps are ignored; softStep gives 2500.
int steepest(const GradientImage& img)
{
    int best = 0;
    for (int x = 1; x < kGradientSharpenW; ++x)
        best = std::max(best, (int)img[((size_t)(kGradientSharpenH / 2) * kGradientSharpenW + x) * 3] - (int)img[((size_t)(kGradientSharpenH / 2) * kGradientSharpenW + x - 1) * 3]);
    return best;
}

}  // namespace

TEST(GradientSharpen, FlatAndZeroAmountPassOnlyTheRoundTrip)
{
    const GradientImage flat((size_t)kGradientSharpenW * kGradientSharpenH * 3, 30001);
    // The factor is about 1 / 65535 and the cast to int cuts off the fraction, so a value can come
    // back one lower. The float arithmetic is repeated here because the output must match exactly.
    const GradientImage roundTrip((size_t)kGradientSharpenW * kGradientSharpenH * 3, (uint16_t)(int)(30001.0f * 0.000015259022f * 65535.0f));
    EXPECT_EQ(runGradientSharpen(flat, gradientBlock(0.5f, 0.25f), 2), roundTrip);
    const GradientImage step = softStep();
    GradientImage expected = step;
    for (uint16_t& v : expected)
        v = (uint16_t)(int)((float)v * 0.000015259022f * 65535.0f);
    EXPECT_EQ(runGradientSharpen(step, gradientBlock(0.5f, 0.0f), 2), expected);
    // Luminance only keeps black black.
    MP_Params lumaOnly = gradientBlock(0.5f, 0.25f);
    lumaOnly.p[5][0] = 1.0f;
    GradientImage black = step;
    // The first four rows, 768 values, become black. Row 3 borders a row of 20000 and more, so
    // black right next to a strong edge is covered too.
    std::fill(black.begin(), black.begin() + kGradientSharpenW * 3 * 4, 0);
    const GradientImage out = runGradientSharpen(black, lumaOnly, 2);
    EXPECT_TRUE(std::all_of(out.begin(), out.begin() + kGradientSharpenW * 3 * 4, [](uint16_t v) { return v == 0; }));
}

TEST(GradientSharpen, SteepensASoftStepAndKeepsFarFlatAreas)
{
    const GradientImage step = softStep();
    const GradientImage out = runGradientSharpen(step, gradientBlock(0.5f, 0.25f), 3);
    // The source rises by at most 2500 a pixel, so the output has to reach 3750.
    EXPECT_GE(steepest(out), steepest(step) * 3 / 2);
    // Columns 2 and 61 lie at least 25 pixels away from the ramp between 28 and 36. The allowed
    // difference of 1 is for the float conversion.
    for (int y = 0; y < kGradientSharpenH; ++y)
        for (int x : {2, kGradientSharpenW - 3})
            for (int c = 0; c < 3; ++c) {
                const size_t i = ((size_t)y * kGradientSharpenW + x) * 3 + c;
                ASSERT_LE(std::abs((int)out[i] - (int)step[i]), 1) << x << "," << y;
            }
    // Nothing wraps: the dark side stays below the bright side everywhere.
    for (int y = 0; y < kGradientSharpenH; ++y)
        ASSERT_LT(out[((size_t)y * kGradientSharpenW + 20) * 3], out[((size_t)y * kGradientSharpenW + 44) * 3]);
}

TEST(GradientSharpen, SameAtAnyThreadCountAndInPlace)
{
    const GradientImage step = softStep();
    for (float opacity : {100.0f, 60.0f}) {
        // Limit and adaptivity are both set to 0.5 here, so these steps are compared across
        // threads as well, at full and at partial opacity.
        MP_Params p = gradientBlock(0.3f, 0.6f);
        p.p[3][0] = 0.5f;
        p.p[4][0] = 0.5f;
        p.p[6][1] = opacity;
        const GradientImage one = runGradientSharpen(step, p, 1);
        EXPECT_EQ(runGradientSharpen(step, p, 3), one);
        EXPECT_EQ(runGradientSharpen(step, p, 8, true), one);
    }
}

TEST(GradientSharpen, RefusedBlurPlaneWritesNothing)
{
    MP_Init("", 2, 1920, 1080);
    // The order matters: scratch memory is emptied, the block of 64 * 40 * 10 = 25600 is taken,
    // and then the hook goes in. With the hook installed earlier this request could be refused
    // too, and the blur would not be reached.
    MP_ClearBufferForced();
    GradientImage in = softStep();
    GradientImage out(in.size(), 7);
    MP_Params p = gradientBlock(0.5f, 0.25f);
    // The scratch block is had; the blur's own plane is refused.
    ASSERT_NE(MP_GetBuffer((uint64_t)kGradientSharpenW * kGradientSharpenH * 10), nullptr);
    MP_SetAllocationHook([](uint64_t) { return false; });
    EXPECT_EQ(MP_calcPixelGradientSharpen(kGradientSharpenW, kGradientSharpenH, in.data(), out.data(), 6, 6, &p), MP_OUTOFMEMORY);
    MP_SetAllocationHook(nullptr);
    MP_Release();
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 7; }));
}

// The crosses sampled sixteen lanes at a time (where the processor has
// AVX-512), eight at a time and by the scalar reference give the same bits.
// Steep blocks of the nasty values make long crosses that leave the image
// and clamp to its edges and corners; bands of gentle ramps (slopes of a
// few units a pixel) give groups whose crosses all take one, two or three
// steps.
TEST(GradientSharpen, SixteenAndEightLaneCrossesGiveTheReferenceBits)
{
    const int w = 150, h = 100;
    // Both ends of the 16-bit range and the two values where a signed 16-bit number would change
    // sign.
    static const uint16_t nasty[] = {0, 1, 32767, 32768, 65535};
    static const int slopes[] = {0, 1, 2, 3, 4, 6, 9, 14, 437};
    std::mt19937 random(140);
    GradientImage in((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                // Left of x = 60 the image is cut into tiles of 9 by 7 pixels. Adding c shifts the
                // pattern, so in each tile exactly one channel takes random nasty values and the
                // other two keep the ramp.
                const bool block = x < 60 && ((x / 9) + (y / 7) + c) % 3 == 0;
                // Bands of 11 rows take the slopes in turn. At 437 the first channel reaches 65535
                // from x = 105 on, where the clamp holds it flat.
                const int slope = slopes[(y / 11) % 9];
                in[((size_t)y * w + x) * 3 + c] =
                    block ? nasty[random() % 5] : (uint16_t)std::clamp(20000 + x * slope + y * 31 * c, 0, 65535);
            }
    struct Setting {
        float radius, amount, limit, contrast, lumaOnly, opacity;
    };
    // The first setting leaves the limiters off, the second mixes partial values with an opacity
    // of 60, and the third turns limit, contrast and luminance only up to 1.
    const Setting settings[] = {{0.5f, 1.0f, 0.0f, 0.0f, 0.0f, 100.0f},
                                {0.3f, 0.7f, 0.5f, 0.4f, 0.3f, 60.0f},
                                {0.55f, 1.0f, 1.0f, 1.0f, 1.0f, 100.0f}};
    MP_Init("", 3, 1920, 1080);
    for (const Setting& s : settings) {
        MP_Params p = gradientBlock(s.radius, s.amount);
        p.p[2][0] = 0.01f;
        p.p[3][0] = s.limit;
        p.p[4][0] = s.contrast;
        p.p[5][0] = s.lumaOnly;
        p.p[6][1] = s.opacity;
        GradientImage out[3];
        // Form 0 turns both switches off for the scalar reference, form 1 allows the fast path
        // without wide lanes, and form 2 allows both.
        for (int form = 0; form < 3; ++form) {
            MP_SetOperatorFastPath(form > 0);
            MP_SetOperatorWideLanes(form == 2);
            out[form].assign(in.size(), 7);
            GradientImage src = in;
            MP_Params params = p;
            EXPECT_EQ(MP_calcPixelGradientSharpen(w, h, src.data(), out[form].data(), 6, 6, &params), MP_SUCCESS);
        }
        EXPECT_EQ(out[1], out[0]) << "eight lanes, radius " << s.radius;
        EXPECT_EQ(out[2], out[0]) << "sixteen lanes, radius " << s.radius;
        // Equal forms would prove little if the operator had changed nothing.
        EXPECT_NE(out[0], in);
    }
    // The switches keep their state between calls, so both are turned back on for the tests that
    // follow.
    MP_SetOperatorFastPath(true);
    MP_SetOperatorWideLanes(true);
    MP_Release();
}
