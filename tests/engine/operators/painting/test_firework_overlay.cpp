// Firework: no light at intensity 0, light only around the stamp, the fixed
// jitter of the same parameters and another one of another jitter, a stamp
// wholly outside, empty slots. Thread counts, in-place runs, blends and
// cancels are in the overlay invariance table.

#include "tests/engine/operators/painting/overlay_fixture.h"

namespace {

using namespace overlaytest;

std::unique_ptr<MP_Params> fireworkBlock()
{
    auto p = block(1);
    p->p[1][0] = 0.6f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.8f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 0.5f;
    p->p[6][0] = 0.3f;
    p->p[7][0] = 0.5f;
    p->p[7][1] = 0.5f;
    p->p[8][1] = 100.0f;
    return p;
}

TEST(FireworkOverlay, NoIntensityAddsNoLight)
{
    const Image src = textured(80, 60);
    auto params = fireworkBlock();
    params->p[3][0] = 0.0f;
    const Image out = runOverlay("MP_calcPixelStructureFirework", 3, *params, src);
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_LE(out.data[i], src.data[i]) << "value " << i;
    EXPECT_LE(largestDifference(src, out), 1);
}

TEST(FireworkOverlay, LightLandsAroundTheStamp)
{
    // Stamp 0.244 x 120 = 29 pixels wide about (30, 45); the glow reaches
    // 0.02 + 0.06 of 90 rows further, not the far right.
    const Image src = flat(120, 90, 10000, 10000, 10000);
    auto params = fireworkBlock();
    params->p[7][0] = 0.25f;
    const Image out = runOverlay("MP_calcPixelStructureFirework", 3, *params, src);
    EXPECT_GT(out.at(30, 45, 0), 20000);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            for (int c = 0; c < 3; ++c) {
                ASSERT_GE(out.at(x, y, c) + 1, src.at(x, y, c)) << x << ", " << y;
                if (x >= 80) {
                    ASSERT_LE(out.at(x, y, c), src.at(x, y, c)) << x << ", " << y;
                }
            }
}

TEST(FireworkOverlay, JitterIsFixedByItsParameter)
{
    const Image src = textured(80, 60);
    auto params = fireworkBlock();
    params->p[6][0] = 1.0f;
    const Image first = runOverlay("MP_calcPixelStructureFirework", 3, *params, src);
    EXPECT_TRUE(sameImage(first, runOverlay("MP_calcPixelStructureFirework", 3, *params, src)));
    params->p[6][0] = 0.7f;
    EXPECT_FALSE(sameImage(first, runOverlay("MP_calcPixelStructureFirework", 3, *params, src)));
}

TEST(FireworkOverlay, StampWhollyOutsideAddsNoLight)
{
    const Image src = textured(61, 47);
    for (const auto& [x, y] : {std::pair{3.0f, 0.5f}, std::pair{-2.0f, -2.0f}, std::pair{std::nanf(""), 1e30f}}) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        auto params = fireworkBlock();
        params->p[7][0] = x;
        params->p[7][1] = y;
        const Image out = runOverlay("MP_calcPixelStructureFirework", 3, *params, src);
        for (size_t i = 0; i < src.data.size(); ++i)
            ASSERT_LE(out.data[i], src.data[i]) << "value " << i;
    }
}

TEST(FireworkOverlay, ChoiceOutsideTheFamilyIsAnEmptySlot)
{
    const Image src = textured(30, 20);
    for (float choice : {-0.3f, 1.5f, std::nanf(""), 0.5f}) {
        SCOPED_TRACE(choice);
        auto params = fireworkBlock();
        params->p[0][0] = choice;
        expectOverlayRefused("MP_calcPixelStructureFirework", *params, src);
    }
}

}  // namespace
