/*
 * Calculates brush footprints around a point of a picture, applies them to 16-bit masks and
 * compares the outcome with formulas and bounds. MP_UI_CalcSPBrush fills a footprint the engine
 * holds, kB by kB weights with the brush's middle at kC. The stroke calls use the latest footprint
 * at a mask position of their own, so it has to be calculated before them. The last test combines
 * two masks directly and needs no footprint.
 */
#include "engine/engine_init.h"
#include "engine/latent/sp_brush.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using Plane = std::vector<uint16_t>;
constexpr int kB = MP_SP_BRUSH_SIZE;
constexpr int kC = MP_SP_BRUSH_CENTRE;

class SPBrush : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_Init("", 3, 1920, 1080);
        MP_UI_SetDebugOutput(0);
    }
    void TearDown() override { MP_Release(); }
};

Plane flatPicture(int w, int h, uint16_t v) { return Plane((size_t)w * h * 3, v); }

// Black left of column `edge`, white from it on.
Plane stepPicture(int w, int h, int edge)
{
    // The size in the cast keeps the product out of int, and the zero fill is the black side; only
    // the columns from the edge on are written.
    Plane p((size_t)w * h * 3, 0);
    for (int y = 0; y < h; ++y)
        for (int x = edge; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                p[((size_t)y * w + x) * 3 + c] = 60000;
    return p;
}

// MP_UI_GetSPBrush hands out the engine's own buffer, which the next calculation overwrites, so a
// footprint kept for comparison must be a copy.
Plane brushCopy()
{
    const uint16_t* b = MP_UI_GetSPBrush();
    return Plane(b, b + (size_t)kB * kB);
}

}  // namespace

TEST_F(SPBrush, RegionGrowingFillsTheDiscAndStopsAtAnEdge)
{
    const Plane flat = flatPicture(64, 48, 30000);
    MP_UI_CalcSPBrush(2, 30, 20, 64, 48, flat.data(), 0.01f, 1.0f, 0.0f, 0.0f);
    const uint16_t* b = MP_UI_GetSPBrush();
    // The weight falls with the squared distance, in whole numbers: 65535 at the centre, 24 *
    // 65535 / 49 = 32098 at distance 5, and 0 at distance 7.
    const int o = 7 * 7;  // r = trunc(0.01 x 705)
    for (int i = 0; i < kB; ++i)
        for (int j = 0; j < kB; ++j) {
            const int d = (i - kC) * (i - kC) + (j - kC) * (j - kC);
            const int expected = d <= o ? (o - d) * 65535 / o : 0;
            ASSERT_EQ(b[(size_t)i * kB + j], expected) << i << "," << j;
        }
    // The buffer stays the same one, so b can be read again after each later calculation.
    EXPECT_EQ(MP_UI_GetSPBrush(), b);

    // A step 20 px right of the centre stops the growing at full edge detection.
    const Plane step = stepPicture(200, 160, 120);
    // The radius is trunc(0.05 x 705) = 35, so the disc would reach 15 pixels past the step.
    // Picture column 120 lies at footprint column kC + 20.
    MP_UI_CalcSPBrush(2, 100, 80, 200, 160, step.data(), 0.05f, 1.0f, 1.0f, 0.0f);
    int inside = 0;
    for (int i = 0; i < kB; ++i)
        for (int j = 0; j < kB; ++j) {
            const uint16_t v = b[(size_t)i * kB + j];
            if (j >= kC + 20) {
                ASSERT_EQ(v, 0) << i << "," << j;
            }
            inside += v > 0;
        }
    // More than 3000 pixels of the disc lie left of the step; the bound shows that the region grew
    // and did not stop at its start.
    EXPECT_GT(inside, 1000);
    // Without edge detection the same disc crosses the step.
    MP_UI_CalcSPBrush(2, 100, 80, 200, 160, step.data(), 0.05f, 1.0f, 0.0f, 0.0f);
    EXPECT_GT(b[(size_t)kC * kB + kC + 30], 0);
}

TEST_F(SPBrush, RaysFallOffAndTheFootprintIsIndependentOfThreads)
{
    const Plane flat = flatPicture(64, 64, 20000);
    MP_UI_CalcSPBrush(1, 32, 32, 64, 64, flat.data(), 0.02f, 1.0f, 0.0f, 0.0f);  // r = 14
    const uint16_t* b = MP_UI_GetSPBrush();
    EXPECT_EQ(b[(size_t)kC * kB + kC], 65535);
    // Distance 7 is half of the radius 14, where the weight should be near half of 65535; distance
    // 17 lies outside.
    EXPECT_GT(b[(size_t)kC * kB + kC + 7], 25000);
    EXPECT_LT(b[(size_t)kC * kB + kC + 7], 40000);
    EXPECT_EQ(b[(size_t)kC * kB + kC + 17], 0);

    // An unknown mode keeps the last footprint.
    const Plane before = brushCopy();
    MP_UI_CalcSPBrush(3, 10, 10, 64, 64, flat.data(), 0.5f, 1.0f, 0.0f, 0.0f);
    EXPECT_EQ(brushCopy(), before);

    std::mt19937 rng(4);
    Plane noisy = stepPicture(180, 150, 100);
    // The noise adds at most 1023 to 60000, so no value overflows 16 bits.
    for (auto& v : noisy)
        v = (uint16_t)(v + (rng() & 0x3FF));
    for (int mode : {1, 2}) {
        Plane reference;
        // The engine is started anew for each count. The first run of a mode finds the reference
        // empty and fills it, and the others must match it bit for bit.
        for (int threads : {1, 3, 8}) {
            MP_Release();
            MP_Init("", threads, 1920, 1080);
            MP_UI_CalcSPBrush(mode, 90, 70, 180, 150, noisy.data(), 0.06f, 0.8f, 0.4f, 0.6f);
            if (reference.empty())
                reference = brushCopy();
            else
                ASSERT_EQ(brushCopy(), reference) << "mode " << mode << ", " << threads << " threads";
        }
    }
}

TEST_F(SPBrush, StrokesMoveTowardsTheirLevel)
{
    const Plane flat = flatPicture(40, 30, 30000);
    MP_UI_CalcSPBrush(2, 20, 15, 40, 30, flat.data(), 0.01f, 1.0f, 0.0f, 0.0f);
    Plane mask(40 * 30, 0);
    MP_UI_SPBrushFillGrey16(20, 15, 40, 30, mask.data());
    // Each application covers about half of what is left to 65535: 0, then 32763, then 49146.
    EXPECT_EQ(mask[15 * 40 + 20], 49146);  // 32763 after the first of two applications
    EXPECT_EQ(mask[0], 0);

    Plane levels(40 * 30);
    // The width is even, so the levels alternate by column: pixel (20, 15) holds 10000 and its
    // right neighbour 40000.
    for (size_t i = 0; i < levels.size(); ++i)
        levels[i] = i % 2 ? 40000 : 10000;
    Plane raised = levels;
    MP_UI_SPBrushRaiseGrey16(20, 15, 40, 30, raised.data(), 30000);
    Plane erased = levels;
    MP_UI_SPBrushEraseGrey16(20, 15, 40, 30, erased.data());
    Plane lowered = levels;
    MP_UI_SPBrushLowerGrey16(20, 15, 40, 30, lowered.data(), 20000);
    // A stroke must not overshoot: raising to 30000 leaves 40000 alone and lifts 10000 to 30000 at
    // most, and lowering to 20000 leaves 10000 alone. Erasing may only reduce.
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] >= 30000) {
            ASSERT_EQ(raised[i], levels[i]);
        }
        ASSERT_GE(raised[i], levels[i]);
        ASSERT_LE(raised[i], std::max<uint16_t>(levels[i], 30000));
        ASSERT_LE(erased[i], levels[i]);
        ASSERT_LE(lowered[i], levels[i]);
        ASSERT_GE(lowered[i], std::min<uint16_t>(levels[i], 20000));
    }
    EXPECT_GT(raised[15 * 40 + 20], 10000);
    EXPECT_LT(erased[15 * 40 + 21], 40000);

    // A brush at a corner touches only the mask; a null mask does nothing.
    Plane corner(40 * 30, 0);
    // Most of the footprint lies outside the mask here, yet the corner gets the same value as a
    // stroke in the middle. The stroke at (5000, -900) misses the mask altogether.
    MP_UI_SPBrushFillGrey16(0, 0, 40, 30, corner.data());
    EXPECT_EQ(corner[0], 49146);
    MP_UI_SPBrushFillGrey16(39, 29, 40, 30, corner.data());
    EXPECT_EQ(corner[29 * 40 + 39], 49146);
    MP_UI_SPBrushFillGrey16(5000, -900, 40, 30, corner.data());
    MP_UI_SPBrushFillGrey16(20, 15, 40, 30, nullptr);

    // Blur under the brush softens a step and leaves the rest.
    Plane step(40 * 30, 0);
    for (int y = 0; y < 30; ++y)
        for (int x = 20; x < 40; ++x)
            step[y * 40 + x] = 65535;
    MP_UI_CalcSPBrush(2, 20, 15, 40, 30, flat.data(), 0.006f, 1.0f, 0.0f, 0.0f);  // r = 4
    Plane blurred = step;
    MP_UI_SPBrushBlurGrey16(20, 15, 40, 30, blurred.data());
    // Pixels 19 and 20 of row 15 lie on either side of the step and under the brush. Row 2 is 13
    // rows away and column 5 is 15 columns away, both beyond the radius of 4.
    EXPECT_GT(blurred[15 * 40 + 19], 0);
    EXPECT_LT(blurred[15 * 40 + 20], 65535);
    EXPECT_EQ(blurred[2 * 40 + 19], 0);
    EXPECT_EQ(blurred[15 * 40 + 5], 0);
}

TEST_F(SPBrush, PasteBoolean)
{
    // The second mask is also the destination. The modes give in turn the source, the larger
    // value, the smaller value, the absolute difference and the unchanged destination; for 7 and 9
    // that is 7, 9, 7, 2 and 9.
    const Plane a = {0, 100, 65535, 500, 7, 8};
    const Plane b = {10, 50, 0, 500, 9, 1};
    struct Case {
        int mode;
        Plane expected;
    } cases[] = {
        {0, a},
        {1, {10, 100, 65535, 500, 9, 8}},
        {2, {0, 50, 0, 500, 7, 1}},
        {3, {10, 50, 65535, 0, 2, 7}},
        {4, b},
    };
    for (const Case& k : cases) {
        Plane d = b;
        EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(k.mode, 3, 2, a.data(), d.data()), MP_SUCCESS);
        EXPECT_EQ(d, k.expected) << "mode " << k.mode;
    }
    // Source and destination may be the same buffer; the difference of a mask with itself is 0
    // throughout.
    Plane self = a;
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(3, 3, 2, self.data(), self.data()), MP_SUCCESS);
    EXPECT_EQ(self, Plane(6, 0));
    Plane d = b;
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 3, 2, nullptr, d.data()), MP_ZEROPOINTER);
    // With both a null source and a width of 0 the pointer is reported, so that check comes before
    // the one on the size.
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 0, 2, nullptr, d.data()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 0, 2, a.data(), d.data()), MP_NORESOLUTION);
    EXPECT_EQ(d, b);
}
