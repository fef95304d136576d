/*
 * Holds the region resamplers to plain reference loops and hand-worked values, mostly by exact
 * equality, so a changed rounding step shows up. Most tests build a seeded noise source, run a
 * single-threaded and a threaded entry point on the same region through one adapter, and compare
 * both outputs with the reference. The parameterised fixture starts the engine before each test
 * and releases it afterwards, once for each thread count. A second fixture with four threads
 * covers the pixel count at which another resampler takes over, and allocation failure under a
 * capped address space.
 */
#include "engine/engine_init.h"
#include "engine/resample/image_copy.h"
#include "engine/resample/region_resample.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using Image = std::vector<uint16_t>;

// The standard fixes the output of mt19937 for a given seed, so a failing comparison repeats with
// the same pixels on every run.
Image noiseImage(int width, int height, int channels, unsigned seed)
{
    std::mt19937 random(seed);
    Image image((size_t)width * height * channels);
    for (uint16_t& v : image)
        v = (uint16_t)(random() & 0xFFFF);
    return image;
}

// Edges in source pixels, with right and bottom exclusive: {0, 0, 2, 2} covers a whole 2 x 2
// image. Fractions crop inside a pixel.
struct Area {
    float left, top, right, bottom;
};

// The bilinear sampler written out as four samples a pixel, vertical first,
// each stage truncating.
Image referenceBilinear(const Image& src, int sw, int sh, int dw, int dh, Area a, int channels)
{
    Image dst((size_t)dw * dh * channels);
    // Source pixels per destination pixel. Positions start at the region's edge with no half-pixel
    // shift, so 2 pixels enlarged to 4 are sampled at 0, 0.5, 1 and 1.5.
    const float sx = (a.right - a.left) / (float)dw;
    const float sy = (a.bottom - a.top) / (float)dh;
    for (int i = 0; i < dh; ++i) {
        const float y = (float)i * sy + a.top;
        const int yi = (int)y;
        const int T = std::min(std::max(0, yi), sh - 1);
        // B follows from the clamped T, so below the last row both name the same row. With sh = 2
        // and y = 1.5, T and B are both 1 and the edge repeats.
        const int B = std::min(std::max(0, T + 1), sh - 1);
        // The fraction becomes a 14-bit weight: 0.5 turns into 8192, and the two weights of a pair
        // add up to 16384.
        const int fy = (int)((y - (float)yi) * 16384.0f);
        for (int j = 0; j < dw; ++j) {
            const float x = (float)j * sx + a.left;
            const int xi = (int)x;
            const int L = std::min(std::max(0, xi), sw - 1);
            const int R = std::min(std::max(0, L + 1), sw - 1);
            const int fx = (int)((x - (float)xi) * 16384.0f);
            for (int c = 0; c < channels; ++c) {
                auto at = [&](int row, int col) { return (int)src[((size_t)row * sw + col) * channels + c]; };
                // The largest sum is 65535 * 16384 = 1,073,725,440, which fits a 32-bit int. The
                // shift drops the remainder at each stage, so swapping the vertical and horizontal
                // stages could change a result.
                const int left = (at(T, L) * (16384 - fy) + at(B, L) * fy) >> 14;
                const int right = (at(T, R) * (16384 - fy) + at(B, R) * fy) >> 14;
                dst[((size_t)i * dw + j) * channels + c] = (uint16_t)((left * (16384 - fx) + right * fx) >> 14);
            }
        }
    }
    return dst;
}

// The area average with fractional edge weights, as a plain box loop.
Image referenceArea(const Image& src, int sw, int sh, int dw, int dh, Area a)
{
    Image dst((size_t)dw * dh * 3);
    const float sx = (a.right - a.left) / (float)dw;
    const float sy = (a.bottom - a.top) / (float)dh;
    for (int i = 0; i < dh; ++i) {
        // The box of row i runs from ys to ye in source rows; its end is the start of the next
        // box.
        const float ys = (float)i * sy + a.top, ye = (float)(i + 1) * sy + a.top;
        // Both ends are inclusive. When ye is a whole number, lr names the row after the box
        // unless the clamp to sh - 1 stops it.
        const int fr = std::max(0, (int)ys), lr = std::min((int)ye, sh - 1);
        for (int j = 0; j < dw; ++j) {
            const float xs = (float)j * sx + a.left, xe = (float)(j + 1) * sx + a.left;
            const int fc = std::max(0, (int)xs), lc = std::min((int)xe, sw - 1);
            float weight = 0.0f, acc[3] = {0.0f, 0.0f, 0.0f};
            for (int k = fr; k <= lr; ++k) {
                // The edge rows weigh by the part the box covers. A box from 3.75 to 14.71 gives
                // row 3 a weight of 4 - 3.75 = 0.25 and row 14 about 0.71. At the bottom of a
                // 6-row source, ye = 6 and lr = 5, which gives the full weight of 1.
                const float wr = k == fr ? (float)(k + 1) - ys : (k == lr ? ye - (float)k : 1.0f);
                for (int c = fc; c <= lc; ++c) {
                    const float wc = c == fc ? (float)(c + 1) - xs : (c == lc ? xe - (float)c : 1.0f);
                    const float w = wc * wr;
                    // Float sums depend on their order and the tests compare exactly, so the
                    // row-then-column accumulation is part of the expected result.
                    weight += w;
                    for (int ch = 0; ch < 3; ++ch)
                        acc[ch] += w * (float)src[((size_t)k * sw + c) * 3 + ch];
                }
            }
            // Multiplies by the reciprocal instead of dividing, which can round differently, then
            // truncates to an integer.
            for (int ch = 0; ch < 3; ++ch)
                dst[((size_t)i * dw + j) * 3 + ch] = (uint16_t)(int)(acc[ch] * (1.0f / weight));
        }
    }
    return dst;
}

using Resampler = int (*)(float, float, float, float, float, float, float, float, float, const uint16_t*,
                          uint16_t*);

int resample(Resampler f, const Image& src, int sw, int sh, Image& dst, int dw, int dh, Area a)
{
    // The third argument is the destination's row stride in pixels. Passing dw again means rows
    // without padding.
    return f((float)dw, (float)dh, (float)dw, (float)sw, (float)sh, a.left, a.top, a.right, a.bottom, src.data(),
             dst.data());
}

// The parameter is the engine's thread count, so each TEST_P runs once for every value listed in
// the instantiation.
class RegionResample : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { MP_Init("", GetParam(), 1920, 1080); }
    void TearDown() override
    {
        MP_UI_SetDebugOutput(0);
        MP_Release();
    }
};

// Sixteen threads outnumber the rows of the smallest destinations, so some threads can be left
// without a row.
INSTANTIATE_TEST_SUITE_P(Threads, RegionResample, ::testing::Values(1, 3, 16));

TEST_P(RegionResample, BilinearMatchesTheFourSampleFormula)
{
    struct Case {
        int sw, sh, dw, dh;
        Area area;
    };
    // The crop case steps by (60.75 - 3.25) / 40 = 1.4375 across and (47 - 1.5) / 30 = 1.517 down,
    // so its sample positions carry fractions on both axes.
    const Case cases[] = {
        {2, 2, 4, 4, {0, 0, 2, 2}},                // enlargement: edges repeat
        {37, 23, 100, 61, {0, 0, 37, 23}},         // odd factors
        {64, 48, 40, 30, {3.25f, 1.5f, 60.75f, 47.0f}},  // fractional crop, reduction below 2
        {50, 50, 20, 26, {0, 0, 50, 50}},          // 2.5 across, 1.92 down
        {40, 30, 3, 3, {0, 0, 5, 4}},              // a 3-row destination
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh);
        const Image src = noiseImage(c.sw, c.sh, 3, 7);
        const Image expected = referenceBilinear(src, c.sw, c.sh, c.dw, c.dh, c.area, 3);
        // The fill value makes a pixel that was never written stand out against the reference.
        Image single(expected.size(), 0xBEEF), threaded(expected.size(), 0xBEEF);
        EXPECT_EQ(resample(MP_ResampleImageBilinear, src, c.sw, c.sh, single, c.dw, c.dh, c.area), MP_SUCCESS);
        EXPECT_EQ(resample(MP_MT_ResampleImageBilinear, src, c.sw, c.sh, threaded, c.dw, c.dh, c.area), MP_SUCCESS);
        EXPECT_EQ(single, expected);
        EXPECT_EQ(threaded, expected);

        // The grey entry point has one value per pixel, so the reference runs with one channel and
        // the output needs no factor of 3.
        const Image grey = noiseImage(c.sw, c.sh, 1, 11);
        Image greyOut((size_t)c.dw * c.dh, 0xBEEF);
        EXPECT_EQ(resample(MP_MT_ResampleGrey16Bilinear, grey, c.sw, c.sh, greyOut, c.dw, c.dh, c.area),
                  MP_SUCCESS);
        EXPECT_EQ(greyOut, referenceBilinear(grey, c.sw, c.sh, c.dw, c.dh, c.area, 1));
    }
}

TEST_P(RegionResample, AreaMatchesTheBoxAverage)
{
    struct Case {
        int sw, sh, dw, dh;
        Area area;
    };
    const Case cases[] = {
        {4, 4, 2, 2, {0, 0, 4, 4}},
        {6, 6, 2, 2, {0, 0, 6, 6}},  // box edges on integers: the next row and column weigh 0
        {101, 77, 13, 9, {0, 0, 101, 77}},
        {90, 90, 11, 7, {2.5f, 3.75f, 88.25f, 80.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh);
        const Image src = noiseImage(c.sw, c.sh, 3, 5);
        const Image expected = referenceArea(src, c.sw, c.sh, c.dw, c.dh, c.area);
        Image single(expected.size(), 0xBEEF), threaded(expected.size(), 0xBEEF);
        EXPECT_EQ(resample(MP_ResampleImageArea, src, c.sw, c.sh, single, c.dw, c.dh, c.area), MP_SUCCESS);
        EXPECT_EQ(resample(MP_MT_ResampleImageArea, src, c.sw, c.sh, threaded, c.dw, c.dh, c.area), MP_SUCCESS);
        EXPECT_EQ(single, expected);
        EXPECT_EQ(threaded, expected);
    }
}

TEST_P(RegionResample, FrontEndsChooseCopyBilinearOrArea)
{
    struct Case {
        int sw, sh, dw, dh;
        Area area;
        Resampler method;
    };
    // The comments give source pixels per destination pixel. Area averaging is expected when both
    // axes reach 2.0; at 19.9 / 10 = 1.99 on one axis the bilinear sampler is. The last region is
    // 10 - 3 = 7 by 10 - 4 = 6, equal to its destination, so it is copied.
    const Case cases[] = {
        {20, 20, 10, 10, {0, 0, 20, 20}, MP_ResampleImageArea},            // 2.0 both ways
        {20, 20, 10, 10, {0, 0, 20, 19.9f}, MP_ResampleImageBilinear},     // 2.0 and 1.99
        {8, 8, 13, 5, {0, 0, 8, 8}, MP_ResampleImageBilinear},             // enlarging one axis
        {20, 20, 7, 6, {3, 4, 10, 10}, MP_ResampleImageCopy},              // same size, offset region
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dw << "x" << c.dh << " from " << c.area.right - c.area.left << "x"
                                        << c.area.bottom - c.area.top);
        const Image src = noiseImage(c.sw, c.sh, 3, 3);
        const size_t size = (size_t)c.dw * c.dh * 3;
        Image expected(size), single(size), threaded(size);
        // The expected image comes from calling the chosen method directly. This test therefore
        // checks only the choice; the methods' own results are checked in the tests above.
        resample(c.method, src, c.sw, c.sh, expected, c.dw, c.dh, c.area);
        EXPECT_EQ(resample(MP_ResampleImage, src, c.sw, c.sh, single, c.dw, c.dh, c.area), MP_SUCCESS);
        EXPECT_EQ(resample(MP_MT_ResampleImage, src, c.sw, c.sh, threaded, c.dw, c.dh, c.area), MP_SUCCESS);
        EXPECT_EQ(single, expected);
        EXPECT_EQ(threaded, expected);
    }
}

TEST_P(RegionResample, KnownValues)
{
    // 2 x 2 enlarged to 4 x 4: half steps, and the last row and column repeat the edge.
    const Image src = {1001, 0, 0, 3000, 0, 0, 5000, 0, 0, 9001, 0, 0};
    Image dst(4 * 4 * 3);
    MP_MT_ResampleImage(4, 4, 4, 2, 2, 0, 0, 2, 2, src.data(), dst.data());
    // Pixel 5 samples at (0.5, 0.5): the left column gives (1001 + 5000) / 2 = 3000, the right one
    // (3000 + 9001) / 2 = 6000, and their middle is 4500. Pixel 1 is 2000.5 cut to 2000.
    const uint16_t red[16] = {1001, 2000, 3000, 3000,  //
                              3000, 4500, 6000, 6000,  //
                              5000, 7000, 9001, 9001,  //
                              5000, 7000, 9001, 9001};
    for (int p = 0; p < 16; ++p)
        EXPECT_EQ(dst[p * 3], red[p]) << "pixel " << p;

    // White stays white through both truncating stages.
    const Image white(7 * 5 * 3, 65535);
    // The two weights add up to 16384, so 65535 * 16384 shifted right by 14 gives exactly 65535
    // again.
    Image large(19 * 11 * 3);
    MP_MT_ResampleImage(19, 11, 19, 7, 5, 0, 0, 7, 5, white.data(), large.data());
    EXPECT_EQ(large, Image(large.size(), 65535));

    // 4 x 4 to 2 x 2: the truncated mean of each block.
    Image four(4 * 4 * 3);
    // Red holds the pixel's number from 0 to 15; green and blue stay 0.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            four[(y * 4 + x) * 3] = (uint16_t)(y * 4 + x);
    Image two(2 * 2 * 3);
    MP_MT_ResampleImage(2, 2, 2, 4, 4, 0, 0, 4, 4, four.data(), two.data());
    // (0+1+4+5)/4 = 2.5, (2+3+6+7)/4 = 4.5, (8+9+12+13)/4 = 10.5, (10+11+14+15)/4 = 12.5
    EXPECT_EQ(two[0], 2);
    // Three values make a pixel, so index 3 is the red of the second one.
    EXPECT_EQ(two[3], 4);
    EXPECT_EQ(two[6], 10);
    EXPECT_EQ(two[9], 12);

    // A white box of 354 x 354 pixels with fractional edges sums to 65,536 in
    // single precision; it stays white instead of wrapping to black.
    const Image bigWhite(360 * 360 * 3, 65535);
    // Each axis touches pixels 0 to 353: the first weighs 0.25, the last 0.75 and the 352 between
    // weigh 1, 353 in total.
    Image one(3, 0);
    MP_MT_ResampleImage(1, 1, 1, 360, 360, 0.75f, 0.75f, 353.75f, 353.75f, bigWhite.data(), one.data());
    EXPECT_EQ(one, Image(3, 65535));
}

TEST_P(RegionResample, StridedDestinationKeepsItsPadding)
{
    const int sw = 9, sh = 7;
    const Image src = noiseImage(sw, sh, 3, 1);
    // A 4 x 3 region at (2, 3) copied into a destination of stride 6.
    Image dst(6 * 3 * 3, 0xBEEF);
    // The region measures 6 - 2 = 4 by 6 - 3 = 3, the destination's own size, so nothing is
    // scaled. Stride 6 leaves two pixels of padding in each row.
    EXPECT_EQ(MP_MT_ResampleImage(4, 3, 6, sw, sh, 2, 3, 6, 6, src.data(), dst.data()), MP_SUCCESS);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 6; ++j)
            for (int c = 0; c < 3; ++c) {
                // Destination pixel (j, i) comes from source column 2 + j and row 3 + i. For i = 1
                // and j = 2 the red value is at (4 * 9 + 4) * 3 = 120.
                const uint16_t expected = j < 4 ? src[((3 + i) * sw + 2 + j) * 3 + c] : 0xBEEF;
                EXPECT_EQ(dst[(i * 6 + j) * 3 + c], expected) << i << "," << j;
            }

    // The whole source enlarged to 17 x 10 in rows of 18 pixels.
    const Image expected = referenceBilinear(src, sw, sh, 17, 10, {0, 0, (float)sw, (float)sh}, 3);
    Image wide(18 * 10 * 3, 0xBEEF);
    EXPECT_EQ(MP_MT_ResampleImage(17, 10, 18, sw, sh, 0, 0, sw, sh, src.data(), wide.data()), MP_SUCCESS);
    for (int i = 0; i < 10; ++i) {
        // The reference has rows of 17 pixels and the output rows of 18, so they are compared row
        // by row without the last pixel.
        const Image row(wide.begin() + i * 18 * 3, wide.begin() + (i * 18 + 17) * 3);
        EXPECT_EQ(row, Image(expected.begin() + i * 17 * 3, expected.begin() + (i + 1) * 17 * 3)) << "row " << i;
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(wide[(i * 18 + 17) * 3 + c], 0xBEEF) << "row " << i;
    }
}

TEST_P(RegionResample, RegionsOutsideTheSourceNeverReadPastIt)
{
    // The source sits between guard rows of a value no source pixel has.
    const int sw = 16, sh = 12, guard = 4 * sw * 3;
    // Four guard rows, 4 * 16 * 3 = 192 values, lie before the source and as many after it.
    Image block((size_t)guard * 2 + sw * sh * 3, 65535);
    const Image inner = noiseImage(sw, sh, 3, 9);
    // Source values stay below 60000 while the guards hold 65535. A weighted mean of source values
    // also stays below 60000, so a larger result reveals a value from outside.
    for (size_t v = 0; v < inner.size(); ++v)
        block[guard + v] = inner[v] % 60000;
    const uint16_t* src = block.data() + guard;

    // {12, 9, 20, 15} would be an 8 x 6 row copy reaching past the right and bottom edges.
    const Area areas[] = {{-6, -5, 30, 20}, {-3, 8, 10, 19}, {12, -9, 40, 3},
                          {20, 15, 30, 25}, {5, 5, 2, 1},   {12, 9, 20, 15}};
    struct Size {
        int w, h;
    };
    // 36 x 25 equals the size of the first region and 8 x 6 that of the last, which makes those
    // pairs unscaled. 5 x 4 reduces the first region by 7.2 and 6.25.
    const Size sizes[] = {{36, 25}, {5, 4}, {8, 6}};
    for (const Area& a : areas)
        for (const Size& s : sizes) {
            SCOPED_TRACE(testing::Message() << a.left << "," << a.top << "," << a.right << "," << a.bottom << " -> "
                                            << s.w << "x" << s.h);
            Image dst((size_t)s.w * s.h * 3, 0);
            Image single(dst.size(), 0);
            EXPECT_EQ(MP_MT_ResampleImage(s.w, s.h, s.w, sw, sh, a.left, a.top, a.right, a.bottom, src,
                                          dst.data()),
                      MP_SUCCESS);
            MP_ResampleImage(s.w, s.h, s.w, sw, sh, a.left, a.top, a.right, a.bottom, src, single.data());
            // ASSERT ends the test at the first bad value instead of reporting thousands of them.
            for (uint16_t v : dst)
                ASSERT_LT(v, 60000);
            EXPECT_EQ(dst, single);
        }
}

TEST_P(RegionResample, BadArgumentsWriteNothing)
{
    const Image src = noiseImage(8, 8, 3, 2);
    Image dst(8 * 8 * 3, 0xBEEF);
    const Image untouched = dst;
    const Resampler all[] = {MP_ResampleImage, MP_MT_ResampleImage, MP_ResampleImageCopy,
                             MP_ResampleImageBilinear, MP_MT_ResampleImageBilinear, MP_ResampleImageArea,
                             MP_MT_ResampleImageArea};
    // Null pointers and sizes of zero or less count as nothing to do, so the expected code is
    // MP_SUCCESS. One comparison after the five calls covers them all.
    for (Resampler f : all) {
        EXPECT_EQ(f(4, 4, 4, 8, 8, 0, 0, 8, 8, nullptr, dst.data()), MP_SUCCESS);
        EXPECT_EQ(f(4, 4, 4, 8, 8, 0, 0, 8, 8, src.data(), nullptr), MP_SUCCESS);
        EXPECT_EQ(f(0, 4, 4, 8, 8, 0, 0, 8, 8, src.data(), dst.data()), MP_SUCCESS);
        EXPECT_EQ(f(4, -2, 4, 8, 8, 0, 0, 8, 8, src.data(), dst.data()), MP_SUCCESS);
        EXPECT_EQ(f(4, 4, 4, 0, 8, 0, 0, 8, 8, src.data(), dst.data()), MP_SUCCESS);
        EXPECT_EQ(dst, untouched);
    }
}

TEST_P(RegionResample, CopyImageCopiesEveryRow)
{
    struct Size {
        int w, h;
    };
    // The small sizes have fewer rows or columns than the largest thread count, and every pixel
    // must still be copied.
    for (const Size s : {Size{500, 400}, Size{3, 2}, Size{1, 37}}) {
        const Image src = noiseImage(s.w, s.h, 3, 4);
        Image dst(src.size(), 0);
        MP_MT_CopyImage(src.data(), dst.data(), s.w, s.h);
        EXPECT_EQ(dst, src);
    }
}

// Reads what the engine printed to standard output meanwhile.
std::string captured(void (*action)())
{
    // GoogleTest allows one capture of standard output at a time, so calls to this helper cannot
    // be nested.
    testing::internal::CaptureStdout();
    action();
    // Text still in the stdio buffer must reach the capture before it is read back.
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

class LargeImages : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 4, 1920, 1080); }
    void TearDown() override
    {
        // TearDown also runs when a test stops early, so debug output does not stay on for the
        // next one.
        MP_UI_SetDebugOutput(0);
        MP_Release();
    }
};

TEST_F(LargeImages, AboveTheOffsetLimitTheSuperResolutionResamplerTakesOver)
{
    // The debug output names the resampler that ran, which is how the test sees the path taken.
    MP_UI_SetDebugOutput(1);
    // 14,322 x 49,981 = 715,827,882 pixels exactly: the region resamplers keep it.
    const std::string atLimit = captured([] {
        // With three values a pixel this makes 2,147,483,646 values, one below the largest 32-bit
        // int. Null images suffice because only the printed text is checked, so no buffer of that
        // size is needed.
        MP_MT_ResampleImage(14322, 49981, 14322, 100, 100, 0, 0, 100, 100, nullptr, nullptr);
    });
    EXPECT_EQ(atLimit.find("MP_SR_MT_zoomDownscaledPicture"), std::string::npos);
    const std::string above = captured([] {
        // 900,000,000 pixels make 2.7 billion values, beyond the range of a 32-bit int.
        MP_MT_ResampleImage(30000, 30000, 30000, 100, 100, 0, 0, 100, 100, nullptr, nullptr);
    });
    EXPECT_NE(above.find("MP_SR_MT_zoomDownscaledPicture - MP_SR_MT_zoomPreviewPictureInterpolate: "),
              std::string::npos)
        << above;
}

// Caps the address space for the life of the object, so large tables fail to allocate.
class AddressSpaceCap {
public:
    explicit AddressSpaceCap(rlim_t extraBytes)
    {
        // The old limits must be saved before the change, because the destructor puts them back.
        getrlimit(RLIMIT_AS, &m_saved);
        FILE* status = fopen("/proc/self/statm", "r");
        unsigned long pages = 0;
        if (status) {
            // The first number in statm is the process's total virtual size in pages. If it cannot
            // be read, the cap is extraBytes alone.
            if (fscanf(status, "%lu", &pages) != 1)
                pages = 0;
            fclose(status);
        }
        rlimit capped = m_saved;
        // The cap is the current use plus an allowance: 50,000 pages and 1 GiB give 204,800,000 +
        // 1,073,741,824 bytes. Only the soft limit changes, since an unprivileged process could
        // not raise a lowered hard limit again.
        capped.rlim_cur = (rlim_t)pages * 4096 + extraBytes;
        setrlimit(RLIMIT_AS, &capped);
    }
    ~AddressSpaceCap() { setrlimit(RLIMIT_AS, &m_saved); }

private:
    rlimit m_saved;
};

TEST_F(LargeImages, TablesThatCannotBeAllocatedAreReportedAndNothingIsWritten)
{
    // A one-row source two billion pixels wide sampled into 10 x 2 pixels: the
    // interpolated row alone needs 12 GB. The source is never read.
    const Image src(3 * 16, 100);
    Image dst(10 * 2 * 3, 0xBEEF);
    const Image untouched = dst;
    // Two billion is exact in single precision and still fits a 32-bit int, so the size itself is
    // valid and only the allocation can fail.
    const float sw = 2.0e9f;
    {
        // The inner block ends the cap before the final comparison. One extra GiB is far less than
        // the 12 GB the row needs.
        AddressSpaceCap cap(1ull << 30);
        EXPECT_EQ(MP_ResampleImageBilinear(10, 2, 10, sw, 2, 0, 0, sw, 2, src.data(), dst.data()), MP_OUTOFMEMORY);
        EXPECT_EQ(MP_MT_ResampleImageBilinear(10, 2, 10, sw, 2, 0, 0, sw, 2, src.data(), dst.data()),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(MP_MT_ResampleGrey16Bilinear(10, 2, 10, sw, 2, 0, 0, sw, 2, src.data(), dst.data()),
                  MP_OUTOFMEMORY);
        // Through the hand-over for large images too.
        EXPECT_EQ(MP_MT_ResampleImage(10, 2, 10, sw, 2, 0, 0, sw, 2, src.data(), dst.data()), MP_OUTOFMEMORY);
        EXPECT_EQ(MP_ResampleImage(10, 2, 10, sw, 2, 0, 0, sw, 2, src.data(), dst.data()), MP_OUTOFMEMORY);
    }
    // One comparison after the five calls shows that none of them wrote to the destination.
    EXPECT_EQ(dst, untouched);
}

}  // namespace
