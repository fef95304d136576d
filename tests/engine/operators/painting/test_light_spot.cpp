// Light spot: a white spot saturates where it lands and leaves every other
// pixel bit for bit; no tint or intensity adds nothing; oversize textures
// and empty slots are refused before anything is written.

#include "tests/engine/operators/painting/overlay_fixture.h"

namespace {

using namespace overlaytest;

std::unique_ptr<MP_Params> spotBlock()
{
    auto p = block(1);
    p->p[0][0] = 0.0f;
    p->p[1][0] = 0.99f / 2.99f;  // the stamp square spans the picture's width
    p->p[2][0] = 0.625f;         // upright
    p->p[3][0] = 1.0f;
    p->p[4][0] = 0.0f;
    p->p[5][0] = 0.5f;
    p->p[5][1] = 0.5f;
    p->p[6][2] = p->p[6][3] = p->p[6][4] = 1.0f;
    p->p[7][1] = 100.0f;
    return p;
}

void whiteSpot()
{
    installOverlayTextures();
    setFlat8(740, 1000, 1000, 255, 255, 255);
}

TEST(LightSpot, WhiteSpotSaturatesWhereItLands)
{
    // The 1,000-pixel texture fills canvas rows and columns 99 .. 1098 of
    // 1,174, so on the 200-pixel square it covers about 17 .. 187.
    const Image src = flat(200, 200, 32768, 32768, 32768);
    const Image out = runOverlay("MP_calcPixelStructureSpot", 3, *spotBlock(), src, false, nullptr, whiteSpot);
    int saturated = 0, rim = 0;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const bool same = out.at(x, y, 0) == 32768 && out.at(x, y, 1) == 32768 && out.at(x, y, 2) == 32768;
            const bool full = out.at(x, y, 0) == 65535 && out.at(x, y, 1) == 65535 && out.at(x, y, 2) == 65535;
            saturated += full;
            rim += !same && !full;
            if (x >= 25 && x < 180 && y >= 25 && y < 180) {
                ASSERT_TRUE(full) << x << ", " << y;
            }
            if (x < 10 || x >= 195 || y < 10 || y >= 195) {
                ASSERT_TRUE(same) << x << ", " << y;
            }
        }
    EXPECT_GT(saturated, 155 * 155);
    EXPECT_LT(rim, 4 * 200) << "only the spot's edge is partly lit";
}

TEST(LightSpot, NoTintOrNoIntensityAddsNothing)
{
    const Image src = textured(70, 50);
    auto dark = spotBlock();
    dark->p[6][2] = dark->p[6][3] = dark->p[6][4] = 0.0f;
    auto off = spotBlock();
    off->p[3][0] = 0.0f;
    EXPECT_TRUE(sameImage(src, runOverlay("MP_calcPixelStructureSpot", 3, *dark, src)));
    EXPECT_TRUE(sameImage(src, runOverlay("MP_calcPixelStructureSpot", 3, *off, src)));
}

TEST(LightSpot, CentreOutsideLightsOnlyTheOverlap)
{
    const Image src = textured(70, 50);
    auto params = spotBlock();
    params->p[5][0] = -0.3f;
    params->p[5][1] = 1.2f;
    const Image out = runOverlay("MP_calcPixelStructureSpot", 3, *params, src, false, nullptr, whiteSpot);
    EXPECT_GT(largestDifference(src, out), 0);
    for (int y = 0; y < 20; ++y)
        for (int x = 40; x < 70; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out.at(x, y, c), src.at(x, y, c)) << x << ", " << y;
}

TEST(LightSpot, TextureLargerThanTheCanvasIsRefused)
{
    expectOverlayRefused("MP_calcPixelStructureSpot", *spotBlock(), textured(40, 30),
                         [] { setFlat8(740, 1200, 1200, 255, 255, 255); });
    expectOverlayRefused("MP_calcPixelStructureSpot", *spotBlock(), textured(40, 30),
                         [] { setFlat8(740, 600, 1100, 255, 255, 255); });
    // 1,099 still fits.
    int status = -9;
    runOverlay("MP_calcPixelStructureSpot", 3, *spotBlock(), textured(40, 30), false, &status,
               [] { setFlat8(740, 1099, 1099, 255, 255, 255); });
    EXPECT_EQ(status, MP_SUCCESS);
}

TEST(LightSpot, ChoiceOutsideTheFamilyIsAnEmptySlot)
{
    for (float choice : {-0.3f, 1.5f}) {
        auto params = spotBlock();
        params->p[0][0] = choice;
        expectOverlayRefused("MP_calcPixelStructureSpot", *params, textured(40, 30));
    }
}

}  // namespace
