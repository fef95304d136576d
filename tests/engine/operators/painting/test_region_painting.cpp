// Region painting and the oil picture: regions, their mean colours, panorama
// continuation across the side edges, oversized preset values, and the oil
// picture's wax stage.

#include "tests/engine/operators/painting/painting_fixture.h"

#include "engine/operators/creative/relief_operators.h"

namespace {

using namespace paintingtest;

std::unique_ptr<MP_Params> regionBlock(float size, float tolerance)
{
    auto p = block(1);
    p->p[0][0] = size;
    p->p[1][0] = tolerance;
    p->p[2][1] = 100.0f;
    return p;
}

TEST(RegionPainting, SizeZeroKeepsEveryPixel)
{
    const Image src = textured(37, 23);
    EXPECT_TRUE(sameImage(src, run("MP_calcPixelPainting", 3, *regionBlock(0.0f, 0.8f), src)));
}

TEST(RegionPainting, ToleranceZeroKeepsTwoColours)
{
    // Two colours in irregular patches: every region is of one colour, so
    // its mean is that colour up to the float sums' rounding.
    Image src = flat(61, 47, 1000, 30000, 65535);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            if ((x * 7 + y * 3) % 11 < 5 || (x / 9 + y / 6) % 2 == 0) {
                src.at(x, y, 0) = 50001;
                src.at(x, y, 1) = 7;
                src.at(x, y, 2) = 12345;
            }
    const Image out = run("MP_calcPixelPainting", 3, *regionBlock(1.0f, 0.0f), src);
    EXPECT_LE(largestDifference(src, out), 1);
}

TEST(RegionPainting, LargeSizeFromAPresetIsClamped)
{
    // A size of 1,000 from a preset paints as 1: the depth limit stays at
    // 1,001 and the fill's stack on the heap. (Regions this large drift by a
    // few units through the float sums.)
    const Image src = flat(2000, 2000, 20000, 40000, 60000);
    const Image one = run("MP_calcPixelPainting", 8, *regionBlock(1.0f, 0.5f), src);
    EXPECT_LE(largestDifference(src, one), 100);
    EXPECT_TRUE(sameImage(one, run("MP_calcPixelPainting", 8, *regionBlock(1000.0f, 0.5f), src)));
}

TEST(RegionPainting, RegionsMeetAcrossTheSidesInPanoramaMode)
{
    // Two side stripes of nearly the same colour, a different colour between
    // them: in panorama mode they are one region of the mean colour.
    Image src = flat(20, 10, 60000, 60000, 60000);
    for (int y = 0; y < src.height; ++y)
        for (int c = 0; c < 3; ++c) {
            for (int x : {0, 1, 2})
                src.at(x, y, c) = 10000;
            for (int x : {17, 18, 19})
                src.at(x, y, c) = 10010;
        }
    const auto params = regionBlock(1.0f, 0.01f);  // tolerance 393
    const Image apart = run("MP_calcPixelPainting", 1, *params, src, false, nullptr, 0);
    EXPECT_TRUE(sameImage(src, apart));
    const Image joined = run("MP_calcPixelPainting", 1, *params, src, false, nullptr, 1);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const bool side = x < 3 || x > 16;
            EXPECT_EQ(joined.at(x, y, 1), side ? 10005 : 60000) << x << ", " << y;
        }
}

TEST(RegionPainting, RegionsOfAStepTakeTheirMeans)
{
    // Left half around 10,000, right half around 50,000, with small noise:
    // with a wide tolerance each half is filled with its mean. The left half
    // of a 16 x 8 picture holds columns 0..7.
    Image src = flat(16, 8, 0, 0, 0);
    int64_t sums[2] = {0, 0};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            const int v = (x < 8 ? 10000 : 50000) + ((x * 31 + y * 17) % 7) * 100;
            sums[x >= 8] += v;
            for (int c = 0; c < 3; ++c)
                src.at(x, y, c) = (uint16_t)v;
        }
    const Image out = run("MP_calcPixelPainting", 3, *regionBlock(1.0f, 0.1f), src);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(out.at(x, y, 0), (uint16_t)(sums[x >= 8] / 64)) << x << ", " << y;
}

TEST(OilPicture, ToleranceZeroIsTheWaxStageAlone)
{
    const Image src = textured(45, 33);
    auto params = block(5);
    params->p[0][0] = 0.1f;
    params->p[1][0] = 0.6f;
    params->p[2][0] = 0.0f;
    params->p[3][0] = 0.4f;
    params->p[3][1] = 0.8f;
    params->p[4][0] = 0.0f;
    params->p[4][1] = 100.0f;
    // The wax block: the caller's block with the oil picture's rows moved in.
    MP_Params wax = *params;
    wax.p[1][0] = 0.5f;
    wax.p[2][0] = 0.4f * 0.3f + 0.35f;
    wax.p[2][1] = 0.8f * 0.3f + 0.35f;
    wax.p[3][0] = 0.0f;
    wax.p[3][1] = 100.0f;
    std::memcpy(wax.p[4], params->p[5], sizeof wax.p[4]);
    // Single-pixel regions hand the wax stage the source itself.
    const Image expected = run("MP_calcPixelWaxPaint", 3, wax, src);
    EXPECT_GT(largestDifference(expected, src), 0);
    EXPECT_TRUE(sameImage(expected, run("MP_calcPixelOelbild", 3, *params, src)));
}

}  // namespace
