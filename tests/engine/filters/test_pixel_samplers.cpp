/*
 * Checks the pixel samplers against stored pixels, hand-worked values and a small reference blend,
 * so that a change in rounding, scale or edge handling shows as a failure. The fixture fills a
 * 16-bit and an 8-bit random image, and p16 and p8 read both on one 16-bit scale. Point samplers
 * are tested first; the row samplers and the eight-lane form are then held against the point
 * samplers at the same positions. Sampled values are compared exactly, floats included.
 */
#include "engine/engine_init.h"
#include "engine/filters/pixel_samplers.h"
#include "engine/filters/pixel_samplers_avx2.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

// gtest builds a new fixture object per test, so each test has its own MP_Init and MP_Release
// pair. The images are interleaved, three channels per pixel without row padding, and the constant
// seed keeps a failure repeatable.
class PixelSamplers : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_Init("", 2, 1920, 1080);  // fills the linear zoom table
        std::mt19937 rng(4);
        img16.resize((size_t)kW * kH * 3);
        img8.resize(img16.size());
        for (size_t i = 0; i < img16.size(); ++i) {
            img16[i] = (uint16_t)(rng() & 0xFFFF);
            img8[i] = (uint8_t)(rng() & 0xFF);
        }
    }
    void TearDown() override { MP_Release(); }

    static constexpr int kW = 5;
    static constexpr int kH = 4;
    std::vector<uint16_t> img16;
    std::vector<uint8_t> img8;

    int p16(int x, int y, int c) const { return img16[((size_t)y * kW + x) * 3 + c]; }
    // The 8-bit samplers return values on the 16-bit scale by a factor of 256, so 255 stands for
    // 65280 and not 65535.
    int p8(int x, int y, int c) const { return img8[((size_t)y * kW + x) * 3 + c] * 256; }
};

// Expected floats multiply by this reciprocal instead of dividing by 65535, as the two can differ
// in the last bit and EXPECT_EQ allows no tolerance.
constexpr float kInv = 1.0f / 65535.0f;

// The samplers' fixed-point blend: vertical first, truncated, then horizontal.
int blend(int p00, int p01, int p10, int p11, int wx, int wy)
{
    // The first digit of each p is the column and the second the row, so p01 is the pixel below
    // p00. The two weights of a step add up to 16384, which keeps the sum within int: 65535 *
    // 16384 = 1073725440, below 2^31.
    const int left = (p00 * (16384 - wy) + p01 * wy) >> 14;
    const int right = (p10 * (16384 - wy) + p11 * wy) >> 14;
    return (left * (16384 - wx) + right * wx) >> 14;
}

}  // namespace

// At a whole coordinate the fraction is 0 and a blend reduces to (p * 16384) >> 14 = p, so the
// stored pixel must come back without loss. In the last column and row the missing neighbour,
// clamped or wrapped, must not leak into the result.
TEST_F(PixelSamplers, IntegerPositionsReturnThePixelOnTheSixteenBitScale)
{
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const float fx = (float)x, fy = (float)y;
            int r, g, b;
            unsigned short sr, sg, sb;
            // Captures r, g and b by reference, so each sampler's output has to be in these three
            // variables before the call.
            auto expect3 = [&](int er, int eg, int eb, const char* what) {
                EXPECT_EQ(r, er) << what << " " << x << "," << y;
                EXPECT_EQ(g, eg) << what << " " << x << "," << y;
                EXPECT_EQ(b, eb) << what << " " << x << "," << y;
            };
            const int R = p16(x, y, 0), G = p16(x, y, 1), B = p16(x, y, 2);
            const int R8 = p8(x, y, 0), G8 = p8(x, y, 1), B8 = p8(x, y, 2);

            MP_getPixelNearestI(fx, fy, kW, kH, img16.data(), &r, &g, &b);
            expect3(R, G, B, "NearestI");
            MP_getPixelNearest8I(fx, fy, kW, kH, img8.data(), &r, &g, &b);
            expect3(R8, G8, B8, "Nearest8I");
            MP_getPixelNearestViewI(fx, fy, kW, kH, img16.data(), &r, &g, &b);
            expect3(R, G, B, "NearestViewI");
            MP_getPixelBilinearViewI(fx, fy, kW, kH, img16.data(), &r, &g, &b);
            expect3(R, G, B, "BilinearViewI");
            MP_getPixelBilinearI(fx, fy, kW, kH, img16.data(), &r, &g, &b);
            expect3(R, G, B, "BilinearI");
            MP_getPixelBilinearWrapI(fx, fy, kW, kH, img16.data(), &r, &g, &b);
            expect3(R, G, B, "BilinearWrapI");
            // The add form accumulates into its outputs; without clearing them the previous
            // sampler's result would be counted as well.
            r = g = b = 0;
            MP_addPixelBilinearI(fx, fy, kW, kH, img16.data(), &r, &g, &b);
            expect3(R, G, B, "addPixelBilinearI");
            MP_getPixelBilinearS(fx, fy, kW, kH, img16.data(), &sr, &sg, &sb);
            r = sr, g = sg, b = sb;
            expect3(R, G, B, "BilinearS");
            MP_getPixelBilinearZoomS(fx, fy, kW, kH, img16.data(), &sr, &sg, &sb);
            r = sr, g = sg, b = sb;
            expect3(R, G, B, "BilinearZoomS");
            MP_getPixelBilinearRGS(fx, fy, kW, kH, img16.data(), &sr, &sg);
            // Only red and green are sampled; blue gets its expected value so that expect3 can be
            // reused. The green-only samplers below fill in red and blue the same way.
            r = sr, g = sg, b = B;
            expect3(R, G, B, "BilinearRGS");
            r = R, g = MP_getPixelBilinearGI(fx, fy, kW, kH, img16.data()), b = B;
            expect3(R, G, B, "BilinearGI");
            r = R8, g = MP_getPixelBilinear8GI(fx, fy, kW, kH, img8.data()), b = B8;
            expect3(R8, G8, B8, "Bilinear8GI");
            r = R8, g = MP_getPixelBilinear8WrapGI(fx, fy, kW, kH, img8.data()), b = B8;
            expect3(R8, G8, B8, "Bilinear8WrapGI");

            for (const float3 f : {MP_getPixelBilinear(fx, fy, kW, kH, img16.data()),
                                   MP_getPixelBilinearWrapF(fx, fy, kW, kH, img16.data()),
                                   MP_getPixelNearestWrapF(fx, fy, kW, kH, img16.data())}) {
                EXPECT_EQ(f.x, (float)R * kInv);
                EXPECT_EQ(f.y, (float)G * kInv);
                EXPECT_EQ(f.z, (float)B * kInv);
            }
            for (const float3 f : {MP_getPixelBilinear8F(fx, fy, kW, kH, img8.data()),
                                   MP_getPixelBilinear8WrapF(fx, fy, kW, kH, img8.data())}) {
                EXPECT_EQ(f.x, (float)R8 * kInv);
                EXPECT_EQ(f.y, (float)G8 * kInv);
                EXPECT_EQ(f.z, (float)B8 * kInv);
            }
            EXPECT_EQ(MP_getPixelBilinearR(fx, fy, kW, kH, img16.data()), (float)R * kInv);
            EXPECT_EQ(MP_getPixelBilinearG(fx, fy, kW, kH, img16.data()), (float)G * kInv);
            EXPECT_EQ(MP_getPixelBilinearB(fx, fy, kW, kH, img16.data()), (float)B * kInv);
            EXPECT_EQ(MP_getPixelBilinearWrapGF(fx, fy, kW, kH, img16.data()), (float)G * kInv);
            EXPECT_EQ(MP_getPixelBilinear8WrapGF(fx, fy, kW, kH, img8.data()), (float)G8 * kInv);
            float fr, fg;
            MP_getPixelBilinear8RGF(fx, fy, kW, kH, img8.data(), &fr, &fg);
            EXPECT_EQ(fr, (float)R8 * kInv);
            EXPECT_EQ(fg, (float)G8 * kInv);
            int acc[5] = {0, 0, 0, 0, 0};
            // The five sums are red, green and blue of the first image, then red and blue of the
            // second. Green of the second image has no slot.
            MP_addPixelBilinear8WrapPair(fx, fy, kW, kH, img8.data(), img8.data(), acc);
            EXPECT_EQ(acc[0], R8);
            EXPECT_EQ(acc[1], G8);
            EXPECT_EQ(acc[2], B8);
            EXPECT_EQ(acc[3], R8);
            EXPECT_EQ(acc[4], B8);
        }
    }
}

TEST_F(PixelSamplers, EightBitWhiteReadsBelowFullScale)
{
    const std::vector<uint8_t> white(2 * 2 * 3, 255);
    int r, g, b;
    MP_getPixelNearest8I(0.0f, 0.0f, 2, 2, white.data(), &r, &g, &b);
    EXPECT_EQ(r, 65280);
    // Weights that add up to 16384 lose nothing on equal pixels: (255 * 16384) >> 6 = 65280, and
    // the horizontal step keeps it. As a float that is about 0.996.
    EXPECT_EQ(MP_getPixelBilinear8GI(0.6f, 0.3f, 2, 2, white.data()), 65280);
    const float3 f = MP_getPixelBilinear8F(0.5f, 0.5f, 2, 2, white.data());
    EXPECT_EQ(f.x, 65280.0f * kInv);
    EXPECT_LT(f.x, 1.0f);
}

TEST_F(PixelSamplers, BlendTruncatesVerticallyFirst)
{
    // Values where blending horizontally first would give another result.
    const std::vector<uint16_t> img = {1001, 0, 0, 3001, 0, 0, 2003, 0, 0, 65535, 0, 0};
    const float x = 0.3f, y = 0.7f;
    // The weights become 4915 and 11468. Vertically first, left is 1702 and right 46771, which
    // blend to 15222. Horizontally first, top is 1600 and bottom 21061, which blend to 15221. That
    // single step tells the two orders apart.
    const int wx = (int)(x * 16384.0f), wy = (int)(y * 16384.0f);
    const int expect = blend(1001, 2003, 3001, 65535, wx, wy);
    const int top = (1001 * (16384 - wx) + 3001 * wx) >> 14;
    const int bottom = (2003 * (16384 - wx) + 65535 * wx) >> 14;
    // Guards the test data: if changed pixels or fractions made both orders agree, the checks
    // below would no longer prove the order.
    ASSERT_NE(expect, (top * (16384 - wy) + bottom * wy) >> 14);
    int r, g, b;
    MP_getPixelBilinearI(x, y, 2, 2, img.data(), &r, &g, &b);
    EXPECT_EQ(r, expect);
    EXPECT_EQ(MP_getPixelBilinearR(x, y, 2, 2, img.data()), (float)expect * kInv);

    // 8-bit: the vertical step keeps the value x 256.
    const std::vector<uint8_t> img8 = {11, 0, 0, 201, 0, 0, 97, 0, 0, 255, 0, 0};
    // Shifting by 6 instead of 14 keeps 8 more bits: left is 1166472 >> 6 = 18226, about 71.2 *
    // 256. The horizontal step then shifts by the full 14.
    const int left = (11 * (16384 - wy) + 97 * wy) >> 6;
    const int right = (201 * (16384 - wy) + 255 * wy) >> 6;
    EXPECT_EQ(MP_getPixelBilinear8F(x, y, 2, 2, img8.data()).x,
              (float)((left * (16384 - wx) + right * wx) >> 14) * kInv);
}

TEST_F(PixelSamplers, EdgeRules)
{
    const int lastX = kW - 1, lastY = kH - 1;
    int r, g, b;
    // Clamp: at and beyond the last column the edge pixel, whatever the fraction.
    for (const float x : {(float)lastX + 0.5f, (float)kW + 3.7f}) {
        // The positions are 4.5 and 8.7 for a width of 5. Both sides of the blend are column 4,
        // and a whole y keeps the vertical step out of it.
        MP_getPixelBilinearI(x, 1.0f, kW, kH, img16.data(), &r, &g, &b);
        EXPECT_EQ(r, p16(lastX, 1, 0)) << x;
    }
    MP_getPixelBilinearI(2.0f, (float)lastY + 0.9f, kW, kH, img16.data(), &r, &g, &b);
    EXPECT_EQ(b, p16(2, lastY, 2));

    // View: a coordinate truncating below 0 reads the last column.
    MP_getPixelNearestViewI(-1.5f, 1.0f, kW, kH, img16.data(), &r, &g, &b);
    EXPECT_EQ(g, p16(lastX, 1, 1));
    MP_getPixelBilinearViewI(-1.5f, 2.0f, kW, kH, img16.data(), &r, &g, &b);
    EXPECT_EQ(g, p16(lastX, 2, 1));

    // Wrap: x = -0.25 lies between the last column (weight 0.25) and
    // column 0 (weight 0.75); x = width is column 0.
    const int w75 = (int)(0.75f * 16384.0f);
    MP_getPixelBilinearWrapI(-0.25f, 1.0f, kW, kH, img16.data(), &r, &g, &b);
    EXPECT_EQ(r, (p16(lastX, 1, 0) * (16384 - w75) + p16(0, 1, 0) * w75) >> 14);
    MP_getPixelBilinearWrapI((float)kW, (float)kH + 2.0f, kW, kH, img16.data(), &r, &g, &b);
    EXPECT_EQ(r, p16(0, 2, 0));
    // The nearest wrap reduces the truncated coordinate: -0.5 is column 0.
    EXPECT_EQ(MP_getPixelNearestWrapF(-0.5f, -1.5f, kW, kH, img16.data()).x, (float)p16(0, lastY, 0) * kInv);
    // Far coordinates come back by their remainder; the pair sampler adds
    // both images' channels in order.
    int acc[5] = {1, 1, 1, 1, 1};
    // x = 52.5 leaves 2.5 after ten widths of 5. Both are exact as floats, so the fraction
    // survives and the two runs can be compared bit for bit.
    MP_addPixelBilinear8WrapPair(10.0f * kW + 2.5f, 1.25f, kW, kH, img8.data(), img8.data(), acc);
    int near[5] = {1, 1, 1, 1, 1};
    MP_addPixelBilinear8WrapPair(2.5f, 1.25f, kW, kH, img8.data(), img8.data(), near);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(acc[i], near[i]) << i;
    EXPECT_EQ(near[3], near[0]);
    EXPECT_EQ(near[4], near[2]);
    // The sums began at 1 and the sampler adds to them, so that 1 comes off before the comparison.
    EXPECT_EQ(near[1] - 1, MP_getPixelBilinear8WrapGI(2.5f, 1.25f, kW, kH, img8.data()));
}

TEST_F(PixelSamplers, ZoomWeightsComeFromTheZoomTable)
{
    EXPECT_EQ(MP_ZoomTable[254], 16319);
    // A row 0 .. 16384: the sample is the weight itself; a fraction just
    // below 1 reaches entry 254 at most.
    const std::vector<uint16_t> ramp = {0, 0, 0, 16384, 16384, 16384};
    unsigned short r, g, b;
    // 0.9999 * 255 is about 254.97, which truncates to index 254. The left pixel is 0 and the
    // right 16384, so (16384 * weight) >> 14 hands back the weight; 0.5 below gives 127.5 and so
    // index 127.
    MP_getPixelBilinearZoomS(0.9999f, 0.0f, 2, 1, ramp.data(), &r, &g, &b);
    EXPECT_EQ(r, 16319);
    MP_getPixelBilinearZoomS(0.5f, 0.0f, 2, 1, ramp.data(), &r, &g, &b);
    EXPECT_EQ(r, MP_ZoomTable[127]);
}

TEST_F(PixelSamplers, RowTablesMarkOutsideColumnsAndRowSamplersAgreeWithPoints)
{
    const int count = kW;
    // Prefilled with values the builder does not produce here: a field still at -7 was left alone,
    // and a valid flag still at 9 would mean a skipped entry.
    std::vector<MP_RowZoomEntry> table(count, MP_RowZoomEntry{-7, -7, -7, 9});
    // x = -1.5, -0.7, 0.1, 0.9, 1.7: the first truncates to -1 (outside),
    // the second to 0 (inside, negative fraction).
    MP_buildRowZoomTable(-1.5f, 0.8f, count, table.data());
    EXPECT_EQ(table[0].valid, 0);
    EXPECT_EQ(table[0].left, -7);  // the other fields stay
    EXPECT_EQ(table[1].valid, 1);
    // left and right are element offsets within a row, column times 3, not column numbers.
    EXPECT_EQ(table[1].left, 0);
    EXPECT_EQ(table[1].right, 3);
    const float f1 = (-1.5f + 0.8f) - 0.0f;
    // The mask keeps a negative fraction inside the table: -0.7 * 255 is about -178.5, truncated
    // to -178, and -178 & 255 is 78.
    EXPECT_EQ(table[1].weight, MP_ZoomTable[((int)(f1 * 255.0f)) & 255]);
    for (int i = 2; i < count; ++i)
        EXPECT_EQ(table[i].valid, 1) << i;
    std::vector<MP_RowZoomEntry> right(count, MP_RowZoomEntry{-7, -7, -7, 9});
    // The positions are 3, 4, 5, 6 and 7. Column 4 is the last one inside, and its right neighbour
    // clamps to itself at offset 12.
    MP_buildRowZoomTable(3.0f, 1.0f, count, right.data());
    EXPECT_EQ(right[1].valid, 1);
    EXPECT_EQ(right[1].right, (count - 1) * 3);  // clamped to the last column
    EXPECT_EQ(right[2].valid, 0);
    EXPECT_EQ(right[4].valid, 0);
    // -0.2 picks entry 205.
    std::vector<MP_RowZoomEntry> one(1);
    MP_buildRowZoomTable(-0.2f, 0.0f, 1, one.data());
    EXPECT_EQ(one[0].weight, MP_ZoomTable[205]);

    const float y = 1.4f;
    std::vector<uint16_t> rowA((size_t)kW * 3, 1), rowB((size_t)kW * 3, 1), rowC((size_t)kW * 3, 1),
        rowD((size_t)kW * 3, 1);
    // x = 0.3, 1.6, 2.9, 4.2, 5.5: the last one lies outside.
    MP_getRowBilinearZoom(0.3f, 1.3f, y, kW, kH, img16.data(), rowA.data());
    MP_getRowBilinearZoomInside(0.3f, 1.3f, y, kW, kH, img16.data(), rowB.data());
    // Start and step are passed as 0 because the positions come from the table.
    MP_getRowBilinearZoomTableValid(0, 0, y, kW, kH, img16.data(), rowC.data(), table.data());
    float x = 0.3f;
    int outside = 0;
    for (int i = 0; i < kW; ++i, x += 1.3f) {
        unsigned short s[3];
        MP_getPixelBilinearZoomS(x, y, kW, kH, img16.data(), &s[0], &s[1], &s[2]);
        // Testing the right side is enough, as x starts at 0.3 and grows. At x = 5.5 the plain row
        // sampler still writes the clamped edge pixel, while the Inside form leaves the initial 1.
        const bool inside = (int)x < kW;
        outside += inside ? 0 : 1;
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(rowA[(size_t)i * 3 + c], s[c]) << i;
            EXPECT_EQ(rowB[(size_t)i * 3 + c], inside ? s[c] : 1) << i;
        }
    }
    EXPECT_EQ(outside, 1);
    // The table sampler leaves the invalid column 0 as it was and samples the others.
    EXPECT_EQ(rowC[0], 1);
    MP_getRowBilinearZoomTable(0, 0, y, kW, kH, img16.data(), rowD.data(), right.data());
    unsigned short s[3];
    MP_getPixelBilinearZoomS(3.0f, y, kW, kH, img16.data(), &s[0], &s[1], &s[2]);
    EXPECT_EQ(rowD[0], s[0]);
    // The position of entry 2, about 0.1. 0.1 * 255 = 25.5 is far from a whole number, so a
    // rounding difference from the builder's own stepping still picks the same weight.
    x = -1.5f + 0.8f * 2;
    MP_getPixelBilinearZoomS(x, y, kW, kH, img16.data(), &s[0], &s[1], &s[2]);
    EXPECT_EQ(rowC[2 * 3 + 1], s[1]);
}

// A degenerate warp hands over NaN or infinite positions: every sampler
// reads black for them instead of indexing with a wild integer.
TEST_F(PixelSamplers, NonFinitePositionsReadBlack)
{
    // Converting NaN or an infinity to int is undefined in C++, so a position has to be tested
    // before it is truncated.
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float positions[][2] = {{nan, 1.0f}, {1.0f, nan}, {inf, 1.0f}, {1.0f, -inf}, {nan, nan}};
    const uint16_t* s16 = img16.data();
    const uint8_t* s8 = img8.data();
    for (const auto& pos : positions) {
        const float x = pos[0], y = pos[1];
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        int r = 1, g = 1, b = 1;
        // The outputs start at 1 and return to 1 after each check, so a sampler that leaves
        // without writing gives 3 instead of 0 and fails.
        auto expectBlackI = [&](const char* sampler) {
            EXPECT_EQ(r + g + b, 0) << sampler;
            r = g = b = 1;
        };
        MP_getPixelNearestI(x, y, kW, kH, s16, &r, &g, &b);
        expectBlackI("NearestI");
        MP_getPixelNearest8I(x, y, kW, kH, s8, &r, &g, &b);
        expectBlackI("Nearest8I");
        MP_getPixelNearestViewI(x, y, kW, kH, s16, &r, &g, &b);
        expectBlackI("NearestViewI");
        MP_getPixelBilinearViewI(x, y, kW, kH, s16, &r, &g, &b);
        expectBlackI("BilinearViewI");
        MP_getPixelBilinearI(x, y, kW, kH, s16, &r, &g, &b);
        expectBlackI("BilinearI");
        MP_getPixelBilinearWrapI(x, y, kW, kH, s16, &r, &g, &b);
        expectBlackI("BilinearWrapI");
        unsigned short sr = 1, sg = 1, sb = 1;
        MP_getPixelBilinearZoomS(x, y, kW, kH, s16, &sr, &sg, &sb);
        EXPECT_EQ(sr + sg + sb, 0) << "BilinearZoomS";

        auto sum = [](float3 c) { return c.x + c.y + c.z; };
        EXPECT_EQ(sum(MP_getPixelNearestWrapF(x, y, kW, kH, s16)), 0.0f);
        EXPECT_EQ(sum(MP_getPixelBilinear(x, y, kW, kH, s16)), 0.0f);
        EXPECT_EQ(sum(MP_getPixelBilinearWrapF(x, y, kW, kH, s16)), 0.0f);
        EXPECT_EQ(sum(MP_getPixelBilinear8F(x, y, kW, kH, s8)), 0.0f);
        EXPECT_EQ(sum(MP_getPixelBilinear8WrapF(x, y, kW, kH, s8)), 0.0f);
        EXPECT_EQ(MP_getPixelBilinear8WrapGI(x, y, kW, kH, s8), 0);
    }

    // Row samplers: a non-finite row is black, a non-finite column too.
    std::vector<uint16_t> row((size_t)kW * 3, 1);
    MP_getRowBilinearZoom(0.0f, 1.0f, nan, kW, kH, s16, row.data());
    for (uint16_t v : row)
        EXPECT_EQ(v, 0);
    std::vector<MP_RowZoomEntry> table(kW);
    MP_buildRowZoomTable(nan, 1.0f, kW, table.data());
    for (const MP_RowZoomEntry& e : table)
        EXPECT_EQ(e.valid, 0);
}

namespace {

// MP_addPixelBilinearI and the eight-lane sampler at the same positions,
// eight at a time: each position's three channel values from both forms.
MP_AVX2 void bothForms(const std::vector<float>& xs, const std::vector<float>& ys, int width, int height,
                       const uint16_t* image, std::vector<int>& reference, std::vector<int>& fast)
{
    // xs and ys must have the same length, a multiple of 8, because each load reads eight floats
    // from i on. The caller must have checked MP_OperatorVectorPath, since this function runs AVX2
    // instructions.
    for (size_t i = 0; i < xs.size(); i += 8) {
        __m256i sums[3] = {_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
        mp_sampler_avx2::addBilinear8(_mm256_loadu_ps(&xs[i]), _mm256_loadu_ps(&ys[i]), width, height, image,
                                      _mm256_set1_epi32(-1), sums[0], sums[1], sums[2]);
        // _mm256_store_si256 requires a 32-byte aligned target. The loads above use the unaligned
        // form because a vector of float promises no such alignment.
        alignas(32) int lanes[3][8];
        for (int c = 0; c < 3; ++c)
            _mm256_store_si256(reinterpret_cast<__m256i*>(lanes[c]), sums[c]);
        for (int k = 0; k < 8; ++k) {
            int r = 0, g = 0, b = 0;
            MP_addPixelBilinearI(xs[i + k], ys[i + k], width, height, image, &r, &g, &b);
            // Turns the per-channel lanes into r, g, b per position. Element i of either list thus
            // belongs to position i / 3 and channel i % 3, which the failure messages rely on.
            reference.insert(reference.end(), {r, g, b});
            fast.insert(fast.end(), {lanes[0][k], lanes[1][k], lanes[2][k]});
        }
    }
}

}  // namespace

TEST_F(PixelSamplers, EightLaneBilinearGivesTheScalarValuesAtEveryEdge)
{
    if (!MP_OperatorVectorPath())
        GTEST_SKIP() << "no AVX2";
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Before, on and past both edges, fractions either side of zero, far
    // outside, not finite; each x with each y.
    const float axis[] = {-1e9f, -2.5f, -0.75f, -0.25f, 0.0f, 0.5f, 0.99f, 1.0f,
                          1.25f, 1.5f, 2.0f, 3.75f, 1e9f,   nan,  inf,   -inf};
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{2, 1}, Size{2, 3}, Size{kW, kH}}) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        std::vector<uint16_t> image((size_t)size.width * size.height * 3);
        // Values from 32768 up turn negative when read as signed 16-bit, so a wrong widening of
        // the pixels shows.
        static const uint16_t awkward[] = {0, 65535, 1, 32768, 32767, 65534};
        // i * 7 alone has the same remainder as i, so in an image two pixels wide, six elements
        // per row, all rows would be equal and a wrong row would go unnoticed. The i / 5 term
        // shifts the pattern by one every five elements.
        for (size_t i = 0; i < image.size(); ++i)
            image[i] = awkward[(i * 7 + i / 5) % 6];
        // Scale width - 1 moves the axis value 1.0 onto the last column, with 0.99 just before it
        // and 1.25 past it. For a width of 2 both scales are 1.
        for (float scale : {1.0f, (float)size.width - 1.0f}) {
            std::vector<float> xs, ys;
            // 16 x 16 values make 256 positions, 32 full groups. A changed axis length must keep
            // its square divisible by 8 for bothForms.
            for (float x : axis)
                for (float y : axis) {
                    xs.push_back(x * scale);
                    // With a height of 1 the factor is 0: finite values land on row 0 and
                    // infinities become NaN.
                    ys.push_back(y * ((float)size.height - 1.0f));
                }
            std::vector<int> reference, fast;
            bothForms(xs, ys, size.width, size.height, image.data(), reference, fast);
            for (size_t i = 0; i < fast.size(); ++i)
                ASSERT_EQ(fast[i], reference[i]) << "at " << xs[i / 3] << ", " << ys[i / 3] << ", channel " << i % 3;
        }
    }
}

TEST_F(PixelSamplers, EightLaneBilinearGivesTheScalarValuesAtScatteredPositions)
{
    // Groups whose rows all follow each other (one set of offsets for both
    // rows) and groups with a lane before row 0 or on the last row, on full
    // 16-bit values.
    if (!MP_OperatorVectorPath())
        GTEST_SKIP() << "no AVX2";
    const int width = 37, height = 29;
    std::mt19937 random(12345);
    std::vector<uint16_t> image((size_t)width * height * 3);
    for (uint16_t& v : image)
        v = (uint16_t)(random() & 0xFFFF);
    std::uniform_real_distribution<float> inside(0.0f, (float)width + 0.5f), around(-1.5f, (float)height);
    std::vector<float> xs, ys;
    for (int i = 0; i < 4096; ++i) {
        // Puts an x left of the image into lane 5 of every eighth group, mixed with seven lanes at
        // 0 or beyond.
        xs.push_back(i % 64 == 5 ? -0.75f : inside(random));
        // Every tenth group draws all its y values from -1.5 to 29, which can fall before row 0 or
        // on the last row, 28. The others are scaled by 28 / 37 and run from 0 to about 28.4.
        ys.push_back(i % 80 < 8 ? around(random) : inside(random) * (float)(height - 1) / (float)width);
    }
    std::vector<int> reference, fast;
    bothForms(xs, ys, width, height, image.data(), reference, fast);
    for (size_t i = 0; i < fast.size(); ++i)
        ASSERT_EQ(fast[i], reference[i]) << "at " << xs[i / 3] << ", " << ys[i / 3] << ", channel " << i % 3;
}
