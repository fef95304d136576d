/*
 * Checks the aura operator, which darkens a picture, screens it with a box blur of the original
 * and stretches the outcome to the full range. The Iter form takes its work buffers from the
 * caller and leaves the unstretched aura in one of them, which lets the tests check blend and
 * stretch apart. It also rewrites the parameter block for the stretch, so each run gets a copy and
 * the original stays for comparison. On a failure or a cancelled run the destination has to keep
 * its old content.
 */
#include "engine/engine_init.h"
#include "engine/filters/box_blur.h"
#include "engine/operators/blur/box_blur_smoothing.h"
#include "engine/operators/blur/gauss_aura.h"
#include "engine/operators/colour/bw_point.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/statistics/luminance_stats.h"
#include "local_contrast_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

std::unique_ptr<MP_Params> auraBlock(float radius, float strength, float darken, float opacity = 100.0f)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    p->p[2][0] = darken;
    p->p[3][1] = opacity;
    // Row 4 carries marks that must move to row 1; no geometry set is active.
    p->p[4][100] = 0.25f;
    // Index 255 is the end of the row, so a move that copies only part of it shows up in the
    // comparison.
    p->p[4][255] = 7.0f;
    // Rows the aura does not read, which the rewrite clears.
    p->p[6][3] = 9.0f;
    // The last entry of the last row, so that a clear which stops early is noticed.
    p->p[10][255] = 1.0f;
    return p;
}

// Runs the driver on copies of picture and block and returns the written picture. The caller can
// ask for the rewritten block through after. The destination starts at 7 so that unwritten samples
// do not pass for black.
Pixels aura(const Pixels& in, int w, int h, const MP_Params& params, int threads, bool inPlace = false,
           MP_Params* after = nullptr)
{
    MP_Init("", threads, 1920, 1080);
    MP_Params p = params;
    Pixels src = in, dst(in.size(), 7);
    EXPECT_EQ(MP_calcPixelGaussAura(4, w, h, src.data(), inPlace ? src.data() : dst.data(), 6, 6, &p), MP_SUCCESS);
    MP_Release();
    if (after)
        *after = p;
    return inPlace ? src : dst;
}

// White where the distance to (w / 2, h / 2) is strictly below radius: with radius 10 in a 64 px
// picture, column 41 of the middle row is white and column 42 black.
Pixels disc(int w, int h, float radius)
{
    Pixels img((size_t)w * h * 3, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (std::hypot(x - w / 2.0f, y - h / 2.0f) < radius)
                std::fill_n(&img[((size_t)y * w + x) * 3], 3, (uint16_t)65535);
    return img;
}

}  // namespace

TEST(GaussAura, ScreenBlendOfTheDarkenedSourceAndItsBlur)
{
    // The tone-mapping form leaves the unstretched aura in its blur buffer.
    const int w = 36, h = 24;
    const Pixels in = texturedImage(w, h);
    for (float darken : {0.0f, 1.0f}) {
        SCOPED_TRACE(darken);
        const float k = 0.6f;
        MP_Init("", 2, 1920, 1080);
        Pixels blurred(in.size());
        // The expected blur is taken from the untouched source; darkening applies only to the
        // other operand of the blend.
        ASSERT_EQ(MP_MT_BoxBlurRGB48(MP_BoxBlurSmoothingRadius(w, h, 0.5f), 2, w, h, in.data(),
                                     blurred.data(), 6, 6),
                  MP_SUCCESS);
        auto p = auraBlock(0.5f, k, darken);
        Pixels src = in, dst(in.size()), work(in.size()), temporary((size_t)w * h);
        ASSERT_EQ(MP_calcPixelGaussAuraIter(2, w, h, src.data(), dst.data(), 6, 6, p.get(), work.data(),
                                            temporary.data()),
                  MP_SUCCESS);
        MP_Release();
        // Darken 0 gives exponent 1 and keeps the source; darken 1 gives exponent 4.
        const float e = darken * 3.0f + 1.0f;
        for (size_t i = 0; i < in.size(); ++i) {
            const float l = powf((float)in[i] * 0.000015259022f, e);
            const float b = (float)blurred[i] * 0.000015259022f;
            // Screen minus l equals b * (1 - l), so l = 0.25, b = 0.5 and k = 0.6 give 0.475. The
            // long form stays because the comparison is exact and a shortened one could round
            // differently.
            const float v = std::clamp(l + k * ((1.0f - (1.0f - b) * (1.0f - l)) - l), 0.0f, 1.0f);
            ASSERT_EQ(work[i], (uint16_t)(int)(v * 65535.0f)) << i;
        }
    }
    // E = 4 darkens mid grey to 0.0625 before the aura; k = 0 keeps that.
    MP_Init("", 1, 1920, 1080);
    // Sixteen pixels: the pictures hold three samples each, the temporary plane one.
    Pixels grey(3 * 4 * 4, 32768), dst(grey.size()), work(grey.size()), temporary(16);
    auto p = auraBlock(0.0f, 0.0f, 1.0f);
    ASSERT_EQ(MP_calcPixelGaussAuraIter(2, 4, 4, grey.data(), dst.data(), 6, 6, p.get(), work.data(),
                                        temporary.data()),
              MP_SUCCESS);
    MP_Release();
    EXPECT_EQ(work[0], (uint16_t)(int)(powf(32768 * 0.000015259022f, 4.0f) * 65535.0f));
    EXPECT_NEAR(work[0], 0.0625 * 65535, 5);
}

TEST(GaussAura, RewritesTheBlockForTheStretch)
{
    const int w = 40, h = 30;
    const Pixels in = texturedImage(w, h);
    const auto params = auraBlock(0.3f, 0.5f, 0.4f);
    MP_Init("", 2, 1920, 1080);
    MP_Params after = *params;
    Pixels src = in, dst(in.size()), work(in.size()), temporary((size_t)w * h);
    ASSERT_EQ(MP_calcPixelGaussAuraIter(2, w, h, src.data(), dst.data(), 6, 6, &after, work.data(),
                                        temporary.data()),
              MP_SUCCESS);
    float lo = 0, hi = 0;
    // Reads the levels from the work buffer, since the destination has already been stretched.
    MP_GetMinMaxLuminance((float)w, (float)h, work.data(), &lo, &hi);
    // The destination is the aura stretched by the rewritten block.
    MP_Params stretchBlock = after;
    // Repeats the stretch by hand on copies, so that work and the rewritten block stay as the
    // operator left them for the checks below.
    Pixels stretched = work;
    MP_calcPixelautomaticbwpoint(w, h, stretched.data(), stretched.data(), 6, 6, &stretchBlock);
    MP_Release();
    EXPECT_EQ(dst, stretched);
    // Row 0 held the radius 0.3 before the call; now it carries 0 and 100, the values row 3 had.
    EXPECT_EQ(after.p[0][0], 0.0f);
    EXPECT_EQ(after.p[0][1], 100.0f);
    EXPECT_EQ(std::memcmp(after.p[1], params->p[4], sizeof after.p[1]), 0);
    // Rows 2 to 10 must be empty. That covers the darkening, the old opacity, the marks of row 4
    // after their move, and the rows the aura never read.
    for (int row = 2; row < 11; ++row)
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(after.p[row][i], 0.0f) << row << "," << i;
    // Levels of the aura before the stretch, which then spans the full range.
    EXPECT_EQ(after.lummin, lo);
    EXPECT_EQ(after.lummax, hi);
    // Guards the test itself: with equal levels there would be no range to stretch.
    EXPECT_LT(lo, hi);
}

TEST(GaussAura, AWhiteDiscGlowsIntoTheBlack)
{
    const int w = 64, h = 64;
    const Pixels in = disc(w, h, 10.0f);
    // With strength 1 and no darkening, white stays white and a black pixel takes exactly the
    // value of the blur, so the glow falls off as the blur does.
    const Pixels out = aura(in, w, h, *auraBlock(0.4f, 1.0f, 0.0f), 2);
    auto at = [&](int x, int y) { return out[((size_t)y * w + x) * 3 + 1]; };
    EXPECT_EQ(at(32, 32), 65535);
    EXPECT_GT(at(32 + 13, 32), 2000);  // just outside the disc
    EXPECT_GT(at(32 + 13, 32), at(32 + 20, 32));
    EXPECT_EQ(at(0, 0), 0);  // beyond the blur's reach
}

TEST(GaussAura, SameBitsAtAnyThreadCountAndInPlace)
{
    const int w = 50, h = 140;
    const Pixels in = texturedImage(w, h);
    for (float opacity : {100.0f, 60.0f}) {
        SCOPED_TRACE(opacity);
        auto params = auraBlock(0.3f, 0.7f, 0.5f, opacity);
        const Pixels one = aura(in, w, h, *params, 1);
        // Without this check an operator that did nothing would pass the comparisons below.
        EXPECT_NE(one, in);
        EXPECT_EQ(aura(in, w, h, *params, 3), one);
        EXPECT_EQ(aura(in, w, h, *params, 8, true), one);
    }
}

TEST(GaussAura, FailuresLeaveImageAndBlockAlone)
{
    const int w = 30, h = 20;
    const Pixels in = texturedImage(w, h);
    const auto params = auraBlock(1.0f, 0.5f, 0.5f);  // radius 9: passes of 2
    MP_Init("", 2, 1920, 1080);
    Pixels src = in, dst(in.size(), 7), temporary((size_t)w * h);
    MP_Params p = *params;
    // A null work buffer is reported as lack of memory, and the block must not have been rewritten
    // by then.
    EXPECT_EQ(MP_calcPixelGaussAuraIter(2, w, h, src.data(), dst.data(), 6, 6, &p, nullptr, temporary.data()),
              MP_OUTOFMEMORY);
    EXPECT_EQ(std::memcmp(&p, params.get(), sizeof p), 0);
    // The scratch is granted, the box blur's storage refused.
    MP_ClearBufferForced();
    // Grants only requests of 3600 bytes, one 16-bit RGB picture. Kept buffers were dropped just
    // before, so the driver really has to ask.
    MP_SetAllocationHook([](uint64_t size) { return size == 30u * 20u * 6u; });
    EXPECT_EQ(MP_calcPixelGaussAura(4, w, h, src.data(), dst.data(), 6, 6, &p), MP_OUTOFMEMORY);
    MP_SetAllocationHook(nullptr);
    EXPECT_EQ(std::memcmp(&p, params.get(), sizeof p), 0);
    EXPECT_EQ(dst, Pixels(in.size(), 7));
    EXPECT_EQ(src, in);
    // A cancelled run leaves the destination as it was.
    MP_UI_SetCancelRequest(1);
    // Cancelling still returns MP_SUCCESS, so the return code alone does not tell whether a
    // picture was written.
    EXPECT_EQ(MP_calcPixelGaussAura(4, w, h, src.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
    MP_UI_SetCancelRequest(0);
    EXPECT_EQ(dst, Pixels(in.size(), 7));
    MP_Release();
}
