/*
 * Runs MP_calcPixelRegenbogen and MP_calcPixelPolarLight on small pictures and compares the output
 * with the input pixel by pixel. The tests start from a ready parameter block, overwrite the few
 * entries that matter and then check which pixels changed and in which direction. A difference of
 * one unit is accepted in the rainbow tests, while the polar light tests compare exact values.
 * Both suites share the picture size below, and their names are aliases of one fixture.
 */
#include "sky_fixture.h"

#include <cmath>
#include <cstring>

namespace {

using RainbowTest = SkyTest;

const int kRainbowPolarW = 64, kRainbowPolarH = 48;

// Pixels are split at row 24: from there down red may differ by at most one unit, and above it the
// larger differences are counted. The final count keeps an operator that draws nothing from
// passing.
TEST_F(RainbowTest, TheBowLiesAboveItsCentreOnly)
{
    const Image picture = skyImage(kRainbowPolarW, kRainbowPolarH);
    auto params = rainbowParams();
    params->p[5][1] = 0.2f;  // centre row 0.5 x 48 = 24
    const Image out = runSucceeding("MP_calcPixelRegenbogen", kRainbowPolarW, kRainbowPolarH, picture, *params);
    int above = 0;
    for (int y = 0; y < kRainbowPolarH; ++y)
        for (int x = 0; x < kRainbowPolarW; ++x) {
            const int d = std::abs(pixelAt(out, kRainbowPolarW, x, y)[0] - pixelAt(picture, kRainbowPolarW, x, y)[0]);
            if (y >= 24)
                ASSERT_LE(d, 1) << x << ", " << y;
            else
                above += d > 1;
        }
    EXPECT_GT(above, 50);
}

TEST_F(RainbowTest, NoBrightnessKeepsThePicture)
{
    const Image picture = skyImage(kRainbowPolarW, kRainbowPolarH);
    auto params = rainbowParams();
    params->p[0][0] = 0.0f;
    // The limit is one unit and not equality, so a rounding step on the way through the operator
    // is accepted.
    EXPECT_LE(maxChannelDistance(runSucceeding("MP_calcPixelRegenbogen", kRainbowPolarW, kRainbowPolarH, picture, *params), picture), 1);
}

// Pixels exactly on the inner or outer edge lie outside the bow: with the
// centre on a pixel and radii of whole pixels, the edge pixels straight
// above the centre keep their colour, their inner neighbours do not.
TEST_F(RainbowTest, ExactEdgesStayOutside)
{
    const int w = 200, h = 200;
    const Image picture = flatImage(w, h, 20000);
    auto params = rainbowParams();
    // The radius is a fraction of the side, 0.25 x 200 = 50. The edges are 50 x 0.9 = 45 and 50 x
    // 1.1 = 55.
    params->p[1][0] = 0.25f;  // middle radius 50
    params->p[2][0] = 0.375f; // h = 0.9: radii 45 and 55
    params->p[5][0] = 0.5f;
    params->p[5][1] = 0.2f;  // centre (100, 100)
    const Image out = runSucceeding("MP_calcPixelRegenbogen", w, h, picture, *params);
    // Row 45 is 55 pixels above the centre and so on the outer edge; row 55 is 45 above it, on the
    // inner edge. Each pair of pointers copies one pixel's three channels.
    EXPECT_LE(maxChannelDistance(Image(pixelAt(out, w, 100, 45), pixelAt(out, w, 100, 45) + 3), Image(3, 20000)), 1);
    EXPECT_LE(maxChannelDistance(Image(pixelAt(out, w, 100, 55), pixelAt(out, w, 100, 55) + 3), Image(3, 20000)), 1);
    // Row 50 is on the middle radius, where red and green together must gain more than 1000.
    EXPECT_GT(pixelAt(out, w, 100, 50)[0] + pixelAt(out, w, 100, 50)[1], 2 * 20000 + 1000);
}

// Centres whose row falls on a pixel row put pixels of the arc's ends exactly
// on the centre row; nothing there may turn into noise.
TEST_F(RainbowTest, CentreRowStaysWithinOneUnit)
{
    const Image picture = skyImage(kRainbowPolarW, kRainbowPolarH);
    for (float row : {0.2f, 0.45f}) {
        auto params = rainbowParams();
        params->p[5][1] = row;
        const Image out = runSucceeding("MP_calcPixelRegenbogen", kRainbowPolarW, kRainbowPolarH, picture, *params);
        // The same 0.3 shift turns the parameter into a picture row: 0.2 gives 24 and 0.45 gives
        // 36.
        const int cy = (int)((float)kRainbowPolarH * (row + 0.3f));
        for (int x = 0; x < kRainbowPolarW; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(pixelAt(out, kRainbowPolarW, x, cy)[c], pixelAt(picture, kRainbowPolarW, x, cy)[c], 1) << x;
    }
}

using PolarLightTest = SkyTest;

TEST_F(PolarLightTest, RefusedScratchReturnsMinusOne)
{
    const Image picture = skyImage(kRainbowPolarW, kRainbowPolarH);
    // The refused size is that of one picture with three 16-bit channels, 64 x 48 x 6 = 18432
    // bytes.
    AllocationRefusal refusal((uint64_t)kRainbowPolarW * kRainbowPolarH * 6);
    for (bool inPlace : {false, true}) {
        int result = 0;
        const Image out = runOperator("MP_calcPixelPolarLight", kRainbowPolarW, kRainbowPolarH, picture, *polarLightParams(), inPlace, &result);
        EXPECT_EQ(result, MP_OUTOFMEMORY);
        // In place the picture must survive the failure; with two buffers the destination must
        // still hold its 0x5A5A fill.
        EXPECT_EQ(out, inPlace ? picture : Image(picture.size(), 0x5A5A));
    }
}

TEST_F(PolarLightTest, VerticalBaselineChangesTwoColumnsOnly)
{
    const Image picture = skyImage(kRainbowPolarW, kRainbowPolarH);
    auto params = polarLightParams();
    params->p[4][0] = params->p[4][2] = 0.3f;  // column 19.2
    params->p[4][1] = 0.8f;
    params->p[4][3] = 0.4f;
    const Image out = runSucceeding("MP_calcPixelPolarLight", kRainbowPolarW, kRainbowPolarH, picture, *params);
    // Collects the columns with at least one changed pixel; the break keeps a column from being
    // listed twice. The baseline at 19.2 lies between columns 19 and 20, so just these two may
    // appear.
    std::vector<int> columns;
    for (int x = 0; x < kRainbowPolarW; ++x)
        for (int y = 0; y < kRainbowPolarH; ++y)
            if (std::memcmp(pixelAt(out, kRainbowPolarW, x, y), pixelAt(picture, kRainbowPolarW, x, y), 6) != 0) {
                columns.push_back(x);
                break;
            }
    EXPECT_EQ(columns, (std::vector<int>{19, 20}));
}

TEST_F(PolarLightTest, LightOnlyAddsAndFollowsTheVariant)
{
    const Image picture = skyImage(kRainbowPolarW, kRainbowPolarH);
    auto params = polarLightParams();
    const Image out = runSucceeding("MP_calcPixelPolarLight", kRainbowPolarW, kRainbowPolarH, picture, *params);
    EXPECT_GT(changedPixels(out, picture), 100);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_GE(out[i], picture[i]);
    // Nothing else differs from the first run, so a different image can come from this entry
    // alone.
    params->p[3][0] = 0.2f;
    EXPECT_NE(runSucceeding("MP_calcPixelPolarLight", kRainbowPolarW, kRainbowPolarH, picture, *params), out);
}

}  // namespace
