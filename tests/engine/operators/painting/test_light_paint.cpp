// Light paint: without edges there is no light, and the picture keeps the
// share p[4][0] of itself, at full size and at preview scale 0 alike.

#include "tests/engine/operators/painting/painting_fixture.h"

namespace {

using namespace paintingtest;

TEST(LightPaint, FlatPictureKeepsItsShare)
{
    const Image src = flat(70, 50, 20000, 40001, 65535);
    const Image half = flat(70, 50, 10000, 20000, 32767);
    for (float scale : {1.0f, 0.0f}) {
        auto params = block(1);
        params->previewscalingfactor = scale;
        params->p[0][0] = 0.7f;
        params->p[3][0] = 1.0f;  // ten glow steps, nine blurs
        params->p[4][0] = 0.5f;
        params->p[5][1] = 100.0f;
        EXPECT_LE(largestDifference(half, run("MP_calcPixelLightPaint", 3, *params, src)), 1)
            << "previewscalingfactor " << scale;
    }
}

TEST(LightPaint, EdgesGlow)
{
    // A bright square on black: its border lights up, far corners stay black.
    Image src = flat(60, 60, 0, 0, 0);
    for (int y = 20; y < 40; ++y)
        for (int x = 20; x < 40; ++x)
            for (int c = 0; c < 3; ++c)
                src.at(x, y, c) = 50000;
    auto params = block(1);
    params->previewscalingfactor = 0.2f;
    params->p[0][0] = 1.0f;
    params->p[3][0] = 0.12f;  // two glow steps, one blur of reach 6
    params->p[4][0] = 0.0f;
    params->p[5][1] = 100.0f;
    const Image out = run("MP_calcPixelLightPaint", 3, *params, src);
    EXPECT_GT(out.at(20, 30, 0), 20000) << "on the edge";
    EXPECT_GT(out.at(18, 30, 0), 0) << "the glow spreads outwards";
    EXPECT_EQ(out.at(0, 0, 0), 0);
    EXPECT_EQ(out.at(30, 30, 0), 0) << "no edge inside the square, and p[4][0] = 0";
}

}  // namespace
