/*
 * Tests the operations on single-channel 16-bit mask planes: stretching, blurring, inverting,
 * combining, painting and blending, and the planes derived from luminance, local detail or a block
 * grid. Expected levels are worked out with the same integer shifts and float truncations as the
 * engine, because most checks demand exact equality. Some state outlives a call: the normalisation
 * table, the detail table, panorama mode and the fast-path switch. Tests therefore set what they
 * depend on, and the fixture turns panorama mode off again before it releases the engine.
 */
#include "engine/engine_init.h"
#include "engine/filters/box_blur.h"
#include "engine/filters/mask_plane_toolkit.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/params.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

using Plane = std::vector<uint16_t>;

class MaskPlaneToolkit : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_Init("", 4, 1920, 1080);
        // Clearing the whole block first gives every field not set below a known value of zero;
        // the three weights together make 1.
        std::memset(&params, 0, sizeof params);
        params.lumr = 0.3333f;
        params.lumg = 0.3334f;
        params.lumb = 0.3333f;
        params.previewscalingfactor = 1.0f;
    }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_Release();
    }
    MP_Params params;
};

Plane randomPlane(int w, int h, uint32_t seed)
{
    std::mt19937 rng(seed);
    Plane p((size_t)w * h);
    for (uint16_t& v : p)
        v = (uint16_t)(rng() & 0xFFFF);
    return p;
}

// The detail table entry for index i at strength s.
uint32_t detailEntry(uint32_t i, float s)
{
    // The exponent falls from 0.8 at strength 0 to about 0.005 at strength 1, so a higher strength
    // lifts small indices much more.
    const float k = 0.8f - sqrtf(0.99f * s) * 0.799f;
    // The index is scaled by 2^19, so entry 524288 would be full white; the cast truncates and
    // does not round.
    return (uint32_t)(powf((float)i / 524288.0f, k) * 65535.0f);
}

}  // namespace

TEST_F(MaskPlaneToolkit, NormalisingStretchesToTheFullRange)
{
    Plane p = {1000, 2000, 1500, 1000};
    MP_MT_NormalizeMaskPlane(p.data(), 2, 2, &params);
    // The stretch works in 14 bits and multiplies by 4, so the brightest pixel ends at 16383 x 4 =
    // 65532, not at 65535.
    EXPECT_EQ(p, (Plane{0, 65532, 32764, 0}));
    EXPECT_EQ(MP_maskNormalizeTable[0], 0);          // below the range
    EXPECT_EQ(MP_maskNormalizeTable[1500], 32764);   // (500 x 16383 / 1000) x 4
    EXPECT_EQ(MP_maskNormalizeTable[3000], 65535);   // above: clamped

    Plane flat(12, 4242);
    // A flat plane has no range to stretch, so its pixels must stay as they are.
    MP_MT_NormalizeMaskPlane(flat.data(), 4, 3, &params);
    EXPECT_EQ(flat, Plane(12, 4242));
    // The flat call still rewrites the table: after the first call, entry 123 lay below the range
    // and held 0.
    EXPECT_EQ(MP_maskNormalizeTable[123], 65535);
}

TEST_F(MaskPlaneToolkit, BlurChoosesPassesAndMemberByRadius)
{
    const int w = 31, h = 17;
    const Plane in = randomPlane(w, h, 2);

    Plane p = in;
    // A radius below 1 means no blur at all, not even the loss of low bits that a plane blur with
    // n = 1 would bring.
    MP_BlurMaskPlane(p.data(), w, h, 0.9f);
    EXPECT_EQ(p, in);

    // 5.5: two passes. The plain blur splits 5 into 3 and 2; the one with a
    // temporary divides, 2 and 2; in panorama mode the wrapping blur splits.
    Plane expectSplit = in, expectEven = in, expectWrap = in, temp(in.size());
    MP_MT_BoxBlurGrey16(5, 2, w, h, expectSplit.data(), expectSplit.data(), 2, 2);
    MP_MT_BoxBlurGrey16Temp(5, 2, w, h, expectEven.data(), expectEven.data(), 2, 2, temp.data());
    // Guards the test itself: if both radius rules gave the same pixels, the checks below could
    // not tell which member ran.
    ASSERT_NE(expectSplit, expectEven);
    p = in;
    MP_BlurMaskPlane(p.data(), w, h, 5.5f);
    EXPECT_EQ(p, expectSplit);
    p = in;
    MP_BlurMaskPlaneWithTemp(p.data(), w, h, 5.5f, temp.data());
    EXPECT_EQ(p, expectEven);

    MP_Params wrap;
    std::memset(&wrap, 0, sizeof wrap);
    // The radius is passed on untruncated; the wrapping member cuts 5.5 to 5 itself and splits it
    // into 3 and 2.
    wrap.p[0][0] = 5.5f;
    wrap.p[1][0] = 2.0f;
    MP_BoxBlurGrey16Wrap(w, h, expectWrap.data(), expectWrap.data(), 2, 2, &wrap);
    MP_UI_SetPanoramaMode(1);
    p = in;
    // In panorama mode the wrapping blur replaces the one with a temporary, so the result follows
    // the split rule although a temporary is supplied.
    MP_BlurMaskPlaneWithTemp(p.data(), w, h, 5.5f, temp.data());
    EXPECT_EQ(p, expectWrap);

    // Radius 1: one pass.
    MP_UI_SetPanoramaMode(0);
    Plane one = in;
    MP_MT_BoxBlurGrey16(1, 1, w, h, one.data(), one.data(), 2, 2);
    p = in;
    MP_BlurMaskPlane(p.data(), w, h, 1.0f);
    EXPECT_EQ(p, one);
}

TEST_F(MaskPlaneToolkit, InvertMinimumPaintAndBlend)
{
    Plane p = {0, 1, 40000, 65535};
    // The flag before the parameter block switches the inversion: 0 leaves the plane alone, 1
    // replaces each level v by 65535 - v.
    MP_MT_InvertMaskPlane(p.data(), 2, 2, 0, &params);
    EXPECT_EQ(p, (Plane{0, 1, 40000, 65535}));
    MP_MT_InvertMaskPlane(p.data(), 2, 2, 1, &params);
    EXPECT_EQ(p, (Plane{65535, 65534, 25535, 0}));

    Plane target = {5, 500, 50000, 7};
    const Plane other = {6, 400, 60000, 7};
    // The minimum goes into the first plane; the second is only read.
    MP_MT_MinMaskPlanes(target.data(), other.data(), 2, 2, &params);
    EXPECT_EQ(target, (Plane{5, 400, 50000, 7}));

    // Painting: nothing below strength 3; at full strength the plane value,
    // taken back through float (which loses one level for some values,
    // 257 among them); in between the 14-bit mix.
    const Plane mask = {1000, 257, 65535, 0};
    const Plane image0 = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
    Plane image = image0;
    MP_MT_PaintMaskOverImage(image.data(), mask.data(), 2, 2, 2, &params);
    EXPECT_EQ(image, image0);
    // Strength 16384 is 1.0 in 14 bits. Each mask pixel covers all three channels, so 257 shows up
    // as three times 256.
    MP_MT_PaintMaskOverImage(image.data(), mask.data(), 2, 2, 16384, &params);
    EXPECT_EQ(image, (Plane{1000, 1000, 1000, 256, 256, 256, 65535, 65535, 65535, 0, 0, 0}));
    image = image0;
    MP_MT_PaintMaskOverImage(image.data(), mask.data(), 2, 2, 8192, &params);
    // Repeats the trip through float step by step; merging the two factors into one would remove
    // the very rounding that is checked.
    auto throughFloat = [](int v) { return (uint16_t)(int)((float)v * (1.0f / 65535.0f) * 65535.0f); };
    EXPECT_EQ(image[0], throughFloat((10 * 8192 + 8192 * 1000) >> 14));
    EXPECT_EQ(image[0], 504);  // 505 before the float step
    // Element 7 is the middle channel of the third pixel, whose mask level is 65535.
    EXPECT_EQ(image[7], throughFloat((80 * 8192 + 8192 * 65535) >> 14));

    // Blending through the accumulated mask: 0 restores the saved image;
    // 65535 keeps the current one but for a weight of 1/16384 on the saved.
    const Plane saved = {60000, 60000, 60000, 60000, 60000, 60000};
    Plane current = {100, 200, 300, 100, 200, 300};
    const Plane blendMask = {0, 65535};
    MP_MT_BlendByMaskPlane(2, 1, saved.data(), current.data(), blendMask.data());
    // The 16-bit mask is cut to 14 bits, so 65535 becomes a weight of 16383 and not 16384. For the
    // first channel, (16383 x 100 + 60000) >> 14 = 103.
    EXPECT_EQ(current, (Plane{60000, 60000, 60000, (16383 * 100 + 60000) >> 14, (16383 * 200 + 60000) >> 14,
                              (16383 * 300 + 60000) >> 14}));
    const Plane before = current;
    // Without a saved image or without a mask there is nothing to blend, and the current image
    // must stay as it is.
    MP_MT_BlendByMaskPlane(2, 1, nullptr, current.data(), blendMask.data());
    MP_MT_BlendByMaskPlane(2, 1, saved.data(), current.data(), nullptr);
    EXPECT_EQ(current, before);
}

TEST_F(MaskPlaneToolkit, LuminancePlaneUsesFourteenBitWeights)
{
    params.lumr = 0.2125f;
    params.lumg = 0.7154f;
    params.lumb = 0.0721f;
    const Plane rgb = {65535, 65535, 65535, 1000, 20000, 300, 65535, 0, 0};
    Plane lum(3, 1);
    MP_MT_CalcLuminancePlane(rgb.data(), nullptr, lum.data(), 3, 1, &params);
    // The weights truncate to 3481, 11721 and 1181, one short of 16384 in total, so white comes
    // out as 65531 and not 65535.
    const int wr = (int)(0.2125f * 16384), wg = (int)(0.7154f * 16384), wb = (int)(0.0721f * 16384);
    EXPECT_EQ(lum[0], (wr * 65535 + wg * 65535 + wb * 65535) >> 14);
    EXPECT_EQ(lum[1], (wr * 1000 + wg * 20000 + wb * 300) >> 14);
    EXPECT_EQ(lum[2], (wr * 65535) >> 14);
}

TEST_F(MaskPlaneToolkit, DetailOfAFlatPlaneIsTheTableAtTheOffset)
{
    const float s = 0.5f;
    // On a flat plane the differences between neighbours vanish and only this offset is left. At s
    // = 0.5 it is 0.0000505, which scales to table index 26 and a level of about 6,200.
    const float q = ((1.0f - s) * 0.99f + 0.01f) * 0.0001f;
    const uint16_t expect = (uint16_t)detailEntry((uint32_t)(q * 524288.0f), s);
    // Widths 1 and 2 have no column with a neighbour on both sides, so the edge handling alone
    // must cover them, with and without wrap.
    for (const int w : {1, 2, 9}) {
        for (const int panorama : {0, 1}) {
            MP_UI_SetPanoramaMode(panorama);
            const Plane lum((size_t)w * 5, 30000);
            Plane out(lum.size(), 1);
            MP_MT_CalcDetailPlane(s, 0.0f, 1.0f, 1, 4, w, 5, lum.data(), out.data(), &params);
            EXPECT_EQ(out, Plane(lum.size(), expect)) << "width " << w << " panorama " << panorama;
        }
    }
    // Coupling adds the luminance term; a negative sign value complements.
    const Plane bright(16, 60000);
    Plane out(16);
    MP_MT_CalcDetailPlane(s, 0.25f, 1.0f, 1, 4, 4, 4, bright.data(), out.data(), &params);
    // The coupling term is (60000 - 32768) x 2 x 0.25 = 13616, added to the table level and capped
    // at 65535.
    const uint32_t coupled = std::min<uint32_t>(expect + (uint32_t)((60000 - 32768) * 2.0f * 0.25f), 65535);
    EXPECT_EQ(out[5], coupled);
    MP_MT_CalcDetailPlane(s, 0.25f, -1.0f, 1, 4, 4, 4, bright.data(), out.data(), &params);
    EXPECT_EQ(out[5], 65535 - coupled);
    // Null planes: nothing happens.
    MP_MT_CalcDetailPlane(s, 0.0f, 1.0f, 1, 4, 4, 4, nullptr, out.data(), &params);
    MP_MT_CalcBlockGridPlane(s, 0.0f, 1.0f, 4, 4, 4, bright.data(), nullptr, &params);
    EXPECT_EQ(out[5], 65535 - coupled);
}

// Eight interior columns at a time give the bits of one at a time, on widths
// around the eight-column groups, with and without coupling and wrap.
TEST_F(MaskPlaneToolkit, DetailOfEightColumnsAtATimeIsThatOfOneAtATime)
{
    std::mt19937 rng(7);
    // Without one border column on each side these widths leave 7, 8, 15 and 39 columns: less than
    // a group, exactly one, and groups with a remainder of 7.
    for (const int w : {9, 10, 17, 41}) {
        Plane lum((size_t)w * 6);
        for (uint16_t& v : lum)
            v = (uint16_t)(rng() & 0xFFFF);
        for (const float coupling : {0.0f, 0.3f})
            for (const int panorama : {0, 1}) {
                MP_UI_SetPanoramaMode(panorama);
                Plane one(lum.size()), eight(lum.size());
                MP_SetOperatorFastPath(false);
                MP_MT_CalcDetailPlane(0.6f, coupling, 1.0f, 1, 3, w, 6, lum.data(), one.data(), &params);
                // The fast path is switched back on in every round, so the test also ends with it
                // enabled.
                MP_SetOperatorFastPath(true);
                MP_MT_CalcDetailPlane(0.6f, coupling, 1.0f, 1, 3, w, 6, lum.data(), eight.data(), &params);
                EXPECT_EQ(eight, one) << "width " << w << " coupling " << coupling << " panorama " << panorama;
            }
    }
    MP_UI_SetPanoramaMode(0);
}

TEST_F(MaskPlaneToolkit, DetailFollowsStructureAndKeepsItsTableUntilAskedToRebuild)
{
    // Left half noise, right half flat.
    const int w = 16, h = 8;
    Plane lum((size_t)w * h, 20000);
    std::mt19937 rng(1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x)
            lum[(size_t)y * w + x] = (uint16_t)(rng() & 0xFFFF);
    Plane out(lum.size());
    MP_MT_CalcDetailPlane(0.5f, 0.0f, 1.0f, 1, 4, w, h, lum.data(), out.data(), &params);
    // Both samples lie in row 3, well inside their halves, so neither is affected by the border
    // between noise and flat.
    EXPECT_GT(out[3 * w + 3], out[3 * w + 12]);

    // A new strength without the rebuild flag still reads the old table.
    Plane again(lum.size());
    const Plane flat(lum.size(), 20000);
    MP_MT_CalcDetailPlane(0.9f, 0.0f, 1.0f, 0, 4, w, h, flat.data(), again.data(), &params);
    const float q = ((1.0f - 0.9f) * 0.99f + 0.01f) * 0.0001f;
    // The index already follows the new strength, 5 at 0.9, but the level is still read from the
    // table built for 0.5. Whoever changes the strength must therefore ask for a rebuild.
    EXPECT_EQ(again[0], detailEntry((uint32_t)(q * 524288.0f), 0.5f));
    MP_MT_CalcDetailPlane(0.9f, 0.0f, 1.0f, 1, 4, w, h, flat.data(), again.data(), &params);
    EXPECT_EQ(again[0], detailEntry((uint32_t)(q * 524288.0f), 0.9f));

    // The local variant builds the normalisation table for its own range
    // and leaves the plane as computed.
    Plane local(lum.size());
    MP_MT_CalcDetailPlaneLocal(0.5f, 0.0f, 1.0f, 1, 4, w, h, lum.data(), local.data(), &params);
    EXPECT_EQ(local, out);
    const uint16_t lo = *std::min_element(local.begin(), local.end());
    const uint16_t hi = *std::max_element(local.begin(), local.end());
    EXPECT_EQ(MP_maskNormalizeTable[lo], 0);
    // The brightest level maps to 16383 x 4 = 65532, as in the normalising test, although no pixel
    // of the plane was changed.
    EXPECT_EQ(MP_maskNormalizeTable[hi], 65532);
}

TEST_F(MaskPlaneToolkit, BlockGridIsDarkInsideEachBlockAndWhiteAtItsCorners)
{
    // Neither side is a multiple of the period of 8, so the last blocks are cut off and must still
    // follow the pattern.
    const int w = 20, h = 12;
    const Plane lum((size_t)w * h, 0);
    Plane grid(lum.size());
    MP_MT_CalcBlockGridPlane(0.5f, 0.0f, 1.0f, 4, w, h, lum.data(), grid.data(), &params);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t v = grid[(size_t)y * w + x];
            EXPECT_EQ(v, grid[(size_t)(y % 8) * w + (x % 8)]) << x << "," << y;  // period 8
            if ((x % 8 == 0 || x % 8 == 7) && (y % 8 == 0 || y % 8 == 7)) {
                // The corners have distance 1 and should be white; one level is allowed for the
                // float power.
                EXPECT_GE(v, 65534) << x << "," << y;
            }
        }
    // At column 4, row 3 the distance is 1/7 of that to a corner, and (1/7)^4.5 x 65535 is about
    // 10.
    EXPECT_LT(grid[3 * w + 4], 100);
    // d^p with p = (1 - s) x 7 + 1 = 4.5 at (1, 2): d = sqrt(2.5^2 + 1.5^2) / (3.5 sqrt 2).
    const float d = sqrtf(2.5f * 2.5f + 1.5f * 1.5f) / (3.5f * sqrtf(2.0f));
    // Column 1, row 2 lies 2.5 and 1.5 from the block centre at 3.5, so d is about 0.589 and the
    // level about 6,054.
    EXPECT_NEAR(grid[2 * w + 1], powf(d, 4.5f) * 65535.0f, 1.0f);
}
