/*
 * Tests two highlight drivers, recover and protect, that share a signature and a run helper.
 * runHighlight starts the engine, calls the driver on a copy of the image, in place or into a
 * second buffer, and releases the engine. A grey ramp gives checks at known positions, while
 * random colours feed the comparisons between thread counts and buffers. For protect the choice of
 * buffer changes the result, because in place its passes build on each other, so a run must be
 * compared with one of the same kind.
 */
#include "engine/engine_init.h"
#include "engine/operators/sharpen/highlight_operators.h"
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

using HighlightImage = std::vector<uint16_t>;
using HighlightDriver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

constexpr int kHighlightW = 128;
constexpr int kHighlightH = 48;

// The arguments become the first values of rows 0 to 2. The 100 in row 3 is the opacity, which a
// test can lower afterwards; what is not set stays 0.
MP_Params block(float p0, float p1, float p2)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.p[0][0] = p0;
    p.p[1][0] = p1;
    p.p[2][0] = p2;
    p.p[3][1] = 100.0f;
    return p;
}

// A grey ramp from black to white along x.
HighlightImage greyRamp()
{
    HighlightImage img((size_t)kHighlightW * kHighlightH * 3);
    // x = 1 gives 65535 / 127 = 516 and x = 127 gives 65535, so both ends of the range are reached
    // exactly.
    for (int y = 0; y < kHighlightH; ++y)
        for (int x = 0; x < kHighlightW; ++x)
            for (int c = 0; c < 3; ++c)
                img[((size_t)y * kHighlightW + x) * 3 + c] = (uint16_t)(x * 65535 / (kHighlightW - 1));
    return img;
}

// Colours of every kind, fixed seed.
HighlightImage colourful()
{
    HighlightImage img((size_t)kHighlightW * kHighlightH * 3);
    // Seeding inside the function makes each call return the same image.
    std::mt19937 rng(5);
    for (uint16_t& v : img)
        v = (uint16_t)(rng() & 0xFFFF);
    return img;
}

HighlightImage runHighlight(HighlightDriver driver, const HighlightImage& in, MP_Params params, int threads, bool inPlace)
{
    MP_Init("", threads, 1920, 1080);
    HighlightImage src = in;
    HighlightImage dst(in.size(), 0);
    EXPECT_EQ(driver(kHighlightW, kHighlightH, src.data(), inPlace ? src.data() : dst.data(), 6, 6, &params), MP_SUCCESS);
    MP_Release();
    return inPlace ? src : dst;
}

// Reads channel c from the middle row. The ramp does not change with y, so one row stands for the
// image.
uint16_t at(const HighlightImage& img, int x, int c = 0)
{
    return img[((size_t)(kHighlightH / 2) * kHighlightW + x) * 3 + c];
}

}  // namespace

TEST(HighlightRecover, PullsHighlightsKeepsShadowsBlackAndGrey)
{
    const HighlightImage ramp = greyRamp();
    // Strength 0 moves nothing by more than a unit.
    const HighlightImage still = runHighlight(MP_calcPixelHighlightRecover, ramp, block(0.0f, 0.5f, 1.0f), 2, true);
    for (size_t i = 0; i < ramp.size(); ++i)
        ASSERT_LE(std::abs((int)still[i] - (int)ramp[i]), 1) << i;

    const HighlightImage out = runHighlight(MP_calcPixelHighlightRecover, ramp, block(0.5f, 0.5f, 1.0f), 2, true);
    // Column 95 holds 49022 and must fall to 39217 or less; column 15 holds 7740 and must stay at
    // 7586 or more.
    const int threeQuarters = (kHighlightW - 1) * 3 / 4, eighth = (kHighlightW - 1) / 8;
    EXPECT_LE(at(out, threeQuarters), at(ramp, threeQuarters) * 0.8);
    EXPECT_GE(at(out, eighth), at(ramp, eighth) * 0.98);
    EXPECT_EQ(at(out, 0), 0);
    // Grey has to stay grey to the bit, so the three channels are compared with no tolerance.
    for (size_t i = 0; i < out.size(); i += 3)
        ASSERT_TRUE(out[i] == out[i + 1] && out[i] == out[i + 2]) << i;
}

TEST(HighlightRecover, TwoBuffersGiveTheSourcesResultAtAnyThreadCount)
{
    const HighlightImage in = colourful();
    for (float opacity : {100.0f, 50.0f}) {
        SCOPED_TRACE(opacity);
        MP_Params p = block(0.7f, 0.3f, 1.0f);
        p.p[3][1] = opacity;
        // One thread in place is the reference. Unlike protect below, recover must give the same
        // result with a second buffer.
        const HighlightImage one = runHighlight(MP_calcPixelHighlightRecover, in, p, 1, true);
        EXPECT_NE(one, in);
        EXPECT_EQ(runHighlight(MP_calcPixelHighlightRecover, in, p, 3, false), one);
        EXPECT_EQ(runHighlight(MP_calcPixelHighlightRecover, in, p, 8, true), one);
    }
}

TEST(HighlightRecover, RefusedWorkingImageWritesNothing)
{
    MP_Init("", 2, 1920, 1080);
    // Kept scratch memory is cleared before the hook goes in; otherwise a block from an earlier
    // test could meet the request without an allocation.
    MP_ClearBufferForced();
    MP_SetAllocationHook([](uint64_t) { return false; });
    HighlightImage in = colourful();
    HighlightImage out(in.size(), 7);
    MP_Params p = block(0.5f, 0.5f, 1.0f);
    EXPECT_EQ(MP_calcPixelHighlightRecover(kHighlightW, kHighlightH, in.data(), out.data(), 6, 6, &p), MP_OUTOFMEMORY);
    MP_SetAllocationHook(nullptr);
    MP_Release();
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 7; }));
}

TEST(HighlightProtect, KeepsEndsAndGreyNarrowsBrightColours)
{
    // Two buffers: every one of the passes computes the same single pass.
    const HighlightImage ramp = greyRamp();
    const HighlightImage out = runHighlight(MP_calcPixelHighlightProtect, ramp, block(0.5f, 0.5f, 0.5f), 2, false);
    EXPECT_EQ(at(out, 0), 0);
    EXPECT_EQ(at(out, kHighlightW - 1), 65535);
    // Grey has no spread between its channels to narrow, so the ramp may move by one unit at most.
    for (size_t i = 0; i < out.size(); i += 3) {
        ASSERT_TRUE(out[i] == out[i + 1] && out[i] == out[i + 2]) << i;
        ASSERT_LE(std::abs((int)out[i] - (int)ramp[i]), 1) << i;
    }

    // A bright saturated pixel: its spread narrows, its sum stays within three units.
    HighlightImage pixel(3 * kHighlightW * kHighlightH);
    // The spread of 35000 must shrink, while the sum of 147000 may drift by 3, one unit for each
    // channel. All pixels are equal, so the checks read just the first.
    for (size_t i = 0; i < pixel.size(); i += 3) {
        pixel[i] = 65000;
        pixel[i + 1] = 52000;
        pixel[i + 2] = 30000;
    }
    const HighlightImage bright = runHighlight(MP_calcPixelHighlightProtect, pixel, block(0.0f, 0.0f, 0.5f), 2, false);
    EXPECT_LT(bright[0] - bright[2], 65000 - 30000);
    EXPECT_LE(std::abs((bright[0] + bright[1] + bright[2]) - (65000 + 52000 + 30000)), 3);

    // Weights summing below 1 let white past the luminance test: it stays white.
    HighlightImage white(3 * kHighlightW * kHighlightH, 65535);
    MP_Params low = block(0.5f, 0.5f, 0.5f);
    // Three weights of 0.33 give white a luminance of 0.99, about 64880 on the 16-bit scale
    // instead of 65535.
    low.lumr = low.lumg = low.lumb = 0.33f;
    EXPECT_EQ(runHighlight(MP_calcPixelHighlightProtect, white, low, 2, false), white);
}

TEST(HighlightProtect, SameAtAnyThreadCountAndPassesCompoundInPlace)
{
    const HighlightImage in = colourful();
    const MP_Params p = block(0.3f, 0.5f, 0.8f);
    // The runs on three and eight threads must match this one even though each pass in place works
    // on the output of the pass before.
    const HighlightImage one = runHighlight(MP_calcPixelHighlightProtect, in, p, 1, true);
    EXPECT_EQ(runHighlight(MP_calcPixelHighlightProtect, in, p, 3, true), one);
    EXPECT_EQ(runHighlight(MP_calcPixelHighlightProtect, in, p, 8, true), one);
    // In place the three passes compound; two buffers repeat one pass.
    EXPECT_NE(runHighlight(MP_calcPixelHighlightProtect, in, p, 3, false), one);
}

// The log-power curve is kept between calls: a call with other curve
// settings must not see the last call's curve.
TEST(HighlightProtect, CurveFollowsTheSettingsFromCallToCall)
{
    const HighlightImage in = colourful();
    // The two blocks differ in row 2 alone, 0.2 against 0.9, so a difference in the output comes
    // from that setting.
    const MP_Params soft = block(0.3f, 0.5f, 0.2f), hard = block(0.3f, 0.5f, 0.9f);
    // The calls alternate hard, soft, hard, soft, so each one after the first follows a call with
    // the other setting. A curve left over from the call before would make soft equal to hard or
    // break one of the repeats.
    const HighlightImage hardFirst = runHighlight(MP_calcPixelHighlightProtect, in, hard, 2, false);
    const HighlightImage softAfterHard = runHighlight(MP_calcPixelHighlightProtect, in, soft, 2, false);
    EXPECT_NE(softAfterHard, hardFirst);
    EXPECT_EQ(runHighlight(MP_calcPixelHighlightProtect, in, hard, 2, false), hardFirst);
    EXPECT_EQ(runHighlight(MP_calcPixelHighlightProtect, in, soft, 2, false), softAfterHard);
}
