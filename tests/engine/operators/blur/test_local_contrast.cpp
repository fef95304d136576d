/*
 * These tests drive the local contrast operator over a small textured picture and check what it
 * does to contrast, which results must match exactly, and what it leaves behind. The engine keeps
 * its thread count, panorama mode, progress and scratch memory in process-wide state, so each run
 * sits between MP_Init and MP_Release. Most tests go through one helper that does this bracketing;
 * those that need to look at engine state, refuse allocations or call the Iter form set up the
 * engine themselves. Anything read from engine memory has to be read before MP_Release.
 */
#include "engine/engine_init.h"
#include "engine/operators/blur/local_contrast.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "local_contrast_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kContrastW = 90;
constexpr int kContrastH = 70;

// Takes the parameters by value, because the engine wants a non-const pointer and callers reuse
// their block for several runs. Panorama mode is set after MP_Init and before the call that
// depends on it.
Pixels runLocalContrast(const Pixels& in, MP_Params params, int threads, bool inPlace = false, int panorama = 0)
{
    MP_Init("", threads, 1920, 1080);
    MP_UI_SetPanoramaMode(panorama);
    Pixels out = in;
    Pixels dst(in.size(), 0);
    // In place, source and destination are the same buffer, so the result comes back in out and
    // dst stays zero.
    const int r = MP_calcPixelLocalContrast(kContrastW, kContrastH, out.data(), inPlace ? out.data() : dst.data(), 6, 6, &params);
    EXPECT_EQ(r, MP_SUCCESS);
    MP_Release();
    return inPlace ? out : dst;
}

// Windows are half-open, x0 to x1 - 1 and y0 to y1 - 1, and must not be empty, since n would then
// be 0.
double meanAbsDiff(const Pixels& a, const Pixels& b, int x0, int x1, int y0, int y1)
{
    double sum = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int c = 0; c < 3; ++c, ++n) {
                // Rows are kContrastW pixels of three channels: x = 2, y = 1, c = 0 gives (90 + 2)
                // * 3 = 276. Pictures of another width would be misread.
                const size_t i = ((size_t)y * kContrastW + x) * 3 + c;
                sum += std::abs((int)a[i] - (int)b[i]);
            }
    return sum / n;
}

// Spread of luminance values (channel 0) in a window: contrast.
double stddev(const Pixels& img, int x0, int x1, int y0, int y1)
{
    double s = 0, s2 = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n) {
            const double v = img[((size_t)y * kContrastW + x) * 3];
            s += v;
            s2 += v * v;
        }
    // Mean of the squares minus the square of the mean: samples 1 and 3 give 10 / 2 - 2 * 2 = 1,
    // so a spread of 1.
    return std::sqrt(s2 / n - (s / n) * (s / n));
}

}  // namespace

TEST(LocalContrast, RaisesTextureKeepsFlatAreasAndLowStrengthReverses)
{
    const Pixels in = texturedImage(kContrastW, kContrastH);
    const Pixels up = runLocalContrast(in, *localContrastBlock(0.02f, 0.6f), 3);
    const Pixels down = runLocalContrast(in, *localContrastBlock(0.02f, 0.0f), 3);
    // The textured right half gains contrast.
    EXPECT_GT(stddev(up, 50, 85, 5, 20), 1.1 * stddev(in, 50, 85, 5, 20));
    // Flat areas (left of the square, no noise) barely move at a high strength...
    EXPECT_LT(meanAbsDiff(up, in, 2, 25, 2, 20), 0.02 * 30000);
    // ...and strength 0 pulls them toward their local mean while the texture keeps its spread.
    EXPECT_GT(stddev(down, 50, 85, 5, 20), 0.8 * stddev(in, 50, 85, 5, 20));
}

TEST(LocalContrast, ZeroStrengthOnlyDarkensDarkDetailSlightly)
{
    // s = 0: a masked pixel is scaled by (1 - Y) + Y G / (G + 65.536), never up.
    const Pixels in = texturedImage(kContrastW, kContrastH);
    // The strength that goes with s = 0 here is 0.25, not 0, which the test above uses to pull
    // pixels toward their mean.
    const Pixels out = runLocalContrast(in, *localContrastBlock(0.02f, 0.25f), 2);
    for (size_t i = 0; i < in.size(); ++i) {
        ASSERT_LE(out[i], in[i]) << i;
        // The allowed drop is one percent, truncated, plus one level for rounding: 20050 may fall
        // to 20050 - 200 - 1 = 19849, and 50 only to 49.
        ASSERT_GE((int)out[i], (int)in[i] - (int)(in[i] * 0.01) - 1) << i;
    }
}

TEST(LocalContrast, SameAtAnyThreadCountInPlaceAndWithPanorama)
{
    const Pixels in = texturedImage(kContrastW, kContrastH);
    for (int panorama : {0, 1}) {
        for (float opacity : {100.0f, 60.0f}) {
            SCOPED_TRACE(testing::Message() << "panorama " << panorama << " opacity " << opacity);
            auto block = localContrastBlock(0.03f, 0.7f);
            block->p[3][1] = opacity;
            // The single-thread run is the reference. The others must equal it exactly, so a
            // result that depended on how rows are split, or on reading pixels already overwritten
            // in place, would fail.
            const Pixels one = runLocalContrast(in, *block, 1, false, panorama);
            EXPECT_EQ(runLocalContrast(in, *block, 3, false, panorama), one);
            EXPECT_EQ(runLocalContrast(in, *block, 8, false, panorama), one);
            EXPECT_EQ(runLocalContrast(in, *block, 3, true, panorama), one);
        }
    }
}

TEST(LocalContrast, PanoramaWrapsTheWindowAcrossTheSides)
{
    // A bright band at the right edge and texture at the left: with wrap the
    // band's light reaches the left edge's window, without wrap it does not.
    Pixels in = texturedImage(kContrastW, kContrastH);
    // Columns 86 to 89 become the bright band and columns 0 to 7 a one-pixel checkerboard, which
    // gives the left edge detail for the operator to act on.
    for (int y = 0; y < kContrastH; ++y)
        for (int c = 0; c < 3; ++c) {
            for (int x = kContrastW - 4; x < kContrastW; ++x)
                in[((size_t)y * kContrastW + x) * 3 + c] = 65000;
            for (int x = 0; x < 8; ++x)
                in[((size_t)y * kContrastW + x) * 3 + c] = (x + y) % 2 ? 12000 : 6000;
        }
    auto block = localContrastBlock(0.02f, 0.9f);
    const Pixels plain = runLocalContrast(in, *block, 2);
    // Only the panorama flag differs from the run before, so a difference in the first six columns
    // comes from the wrap.
    const Pixels wrapped = runLocalContrast(in, *block, 2, false, 1);
    EXPECT_GT(meanAbsDiff(plain, wrapped, 0, 6, 0, kContrastH), 1.0);
}

TEST(LocalContrast, LeavesWhatCompositeCallersReadAndSmallRadiiWork)
{
    const Pixels in = texturedImage(kContrastW, kContrastH);
    MP_Init("", 2, 1920, 1080);
    // Set after MP_Init and away from trivial values, so that the narrowing can be followed
    // through the three calls below.
    g_fProgressOffset = 0.2f;
    g_fProgressScale = 0.6f;
    for (float radius : {0.0f, 0.0001f, 2.0f}) {  // below 1 and above the tables' 500
        Pixels out(in.size());
        auto block = localContrastBlock(radius, 0.5f);
        EXPECT_EQ(MP_calcPixelLocalContrast(kContrastW, kContrastH, const_cast<uint16_t*>(in.data()), out.data(), 6, 6, block.get()),
                  MP_SUCCESS);
    }
    // Progress narrowed to the second half, each time.
    EXPECT_FLOAT_EQ(g_fProgressScale, 0.6f / 8.0f);
    // Each call adds half the current scale to the offset and then halves the scale: 0.2, 0.5,
    // 0.65, 0.725 while the scale goes 0.6, 0.3, 0.15, 0.075. Offset plus scale stays 0.8.
    EXPECT_FLOAT_EQ(g_fProgressOffset, 0.2f + 0.3f + 0.15f + 0.075f);
    // The scratch block holds the smoothed copy: close to the source, not equal.
    const auto* smoothed = static_cast<const uint16_t*>(MP_GetBuffer((uint64_t)kContrastW * kContrastH * 6));
    int moved = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        ASSERT_LE(std::abs((int)smoothed[i] - (int)in[i]), 8000) << i;
        moved += smoothed[i] != in[i];
    }
    EXPECT_GT(moved, 100);
    // The inverse-difference table is symmetric around 0.
    EXPECT_FLOAT_EQ(MP_DiffReciprocalLUT[65536], 100.0f);
    // Index 65536 stands for a difference of 0, so differences of 300 and -300 are read at 65836
    // and 65236.
    EXPECT_EQ(MP_DiffReciprocalLUT[65536 + 300], MP_DiffReciprocalLUT[65536 - 300]);
    MP_Release();
}

namespace {
bool refuseAll(uint64_t) { return false; }
int g_allowed = 0;
// The test is made before the decrement: with g_allowed at 1 the first request passes and the
// second fails. The counter then goes negative, so later requests fail too until it is set again.
bool refuseAfter(uint64_t)
{
    return g_allowed-- > 0;
}
}  // namespace

TEST(LocalContrast, RefusedBuffersWriteNothing)
{
    const Pixels in = texturedImage(kContrastW, kContrastH);
    MP_Init("", 2, 1920, 1080);
    auto block = localContrastBlock(0.02f, 0.6f);
    // Each allocation refused in turn: mask, scratch, smoothing plane, luminance plane.
    for (int allowed = 0; allowed < 4; ++allowed) {
        SCOPED_TRACE(allowed);
        // Buffers kept from the previous pass would not be requested again, which would shift the
        // allocation being refused.
        MP_ClearBufferForced();
        g_allowed = allowed;
        MP_SetAllocationHook(refuseAfter);
        // The filler 7 shows up any write to the output.
        Pixels out(in.size(), 7);
        EXPECT_EQ(MP_calcPixelLocalContrast(kContrastW, kContrastH, const_cast<uint16_t*>(in.data()), out.data(), 6, 6, block.get()),
                  MP_OUTOFMEMORY);
        MP_SetAllocationHook(nullptr);
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 7; }));
    }
    // The Iter form refuses null buffers at once.
    Pixels out(in.size(), 7);
    Pixels mask((size_t)kContrastW * kContrastH);
    MP_SetAllocationHook(refuseAll);
    // The test below also passes null for the first of these two pointers and succeeds, so that
    // one alone is no error; here the last buffer is null as well.
    EXPECT_EQ(MP_calcPixelLocalContrastIter(kContrastW, kContrastH, const_cast<uint16_t*>(in.data()), out.data(), 6, 6, block.get(),
                                            mask.data(), nullptr, nullptr),
              MP_OUTOFMEMORY);
    MP_SetAllocationHook(nullptr);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 7; }));
    MP_Release();
}

TEST(LocalContrast, IterFormGivesTheDriversResult)
{
    const Pixels in = texturedImage(kContrastW, kContrastH);
    auto block = localContrastBlock(0.02f, 0.6f);
    const Pixels expected = runLocalContrast(in, *block, 3);
    MP_Init("", 3, 1920, 1080);
    // The caller supplies the buffers here: the mask holds one value per pixel, the smoothed copy
    // three.
    Pixels out(in.size()), mask((size_t)kContrastW * kContrastH), smoothed(in.size());
    EXPECT_EQ(MP_calcPixelLocalContrastIter(kContrastW, kContrastH, const_cast<uint16_t*>(in.data()), out.data(), 6, 6, block.get(),
                                            mask.data(), nullptr, smoothed.data()),
              MP_SUCCESS);
    MP_Release();
    EXPECT_EQ(out, expected);
}
