/*
 * Runs MP_calcPixelFire on small synthetic pictures and checks the direction of its flames, its
 * handling of tiny and flat input, a refused allocation, and equal bytes across thread counts. The
 * tests take their parameter block from fireParams, whose argument sets the drift in p[4][0]. The
 * direction test boils the light a run adds down to one column number, so it needs no stored
 * reference picture.
 */
#include "light_fixture.h"

namespace {

std::unique_ptr<MP_Params> fireParams(float drift)
{
    auto params = glowParams();
    params->p[0][0] = 0.2f;
    params->p[1][0] = 0.5f;
    params->p[2][0] = 0.5f;
    params->p[3][0] = 0.5f;
    params->p[4][0] = drift;
    params->p[5][0] = 0.5f;
    params->p[7][2] = 1.0f;
    params->p[7][3] = 0.5f;
    params->p[7][4] = 0.1f;
    params->p[8][1] = 100.0f;
    return params;
}

// x of the centre of the light the run added to the picture.
double addedLightCentroid(const Image& before, const Image& after, int width)
{
    double sum = 0.0, weighted = 0.0;
    for (size_t i = 0; i < before.size(); ++i) {
        // A darkened value counts as zero, so it cannot cancel light added elsewhere.
        const double added = std::max(0, (int)after[i] - (int)before[i]);
        sum += added;
        // Three values make a pixel: with width 120, i = 363 is pixel 121, which is column 1 of
        // row 1.
        weighted += added * (double)(i / 3 % width);
    }
    return sum > 0.0 ? weighted / sum : -1.0;
}

using FireTest = EffectEngineTest;

TEST_F(FireTest, DriftPushesTheFlamesSideways)
{
    const int side = 120, x0 = 50, size = 20;
    const Image square = squareImage(side, side, x0, 70, size, 60000);
    const double centre = x0 + (size - 1) / 2.0;
    auto centroidAt = [&](float drift) {
        return addedLightCentroid(square, runSucceeding("MP_calcPixelFire", side, side, square, *fireParams(drift)),
                                  side);
    };
    const double right = centroidAt(1.0f);
    const double left = centroidAt(0.0f);
    EXPECT_GT(right, centre);
    // A run that adds no light yields -1, which would pass the check below, so it is ruled out
    // first.
    EXPECT_GE(left, 0.0);
    EXPECT_LT(left, centre);
}

TEST_F(FireTest, TinyAndFlatPicturesKeepTheirColours)
{
    struct Case {
        int width, height;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{40, 30}}) {
        const Image flat = flatImage(c.width, c.height, 21000);
        const Image out = runSucceeding("MP_calcPixelFire", c.width, c.height, flat, *fireParams(0.5f));
        EXPECT_LE(maxChannelDistance(out, flat), 1) << c.width << "x" << c.height;
    }
    Image dot = flatImage(2, 2, 0);
    dot[0] = dot[1] = dot[2] = 65535;
    runSucceeding("MP_calcPixelFire", 2, 2, dot, *fireParams(0.5f));
}

TEST_F(FireTest, RefusedContrastImageLeavesSourceAndDestination)
{
    const int w = 37, h = 23;
    const Image picture = glowTestImage(w, h);
    for (int nth : {1, 2, 3}) {
        // 37 * 23 * 6 = 5106 bytes, the size of one picture with three 16-bit channels.
        AllocationRefusal refusal((uint64_t)w * h * 6, nth);
        int result = 0;
        Image sourceAfter;
        const Image out =
            runOperator("MP_calcPixelFire", w, h, picture, *fireParams(0.7f), false, &result, &sourceAfter);
        // With no allocation refused in this pass there is no failure to check.
        if (g_refusals == 0)
            continue;
        EXPECT_EQ(result, MP_OUTOFMEMORY) << nth;
        EXPECT_EQ(sourceAfter, picture) << nth;
        EXPECT_EQ(out, Image(picture.size(), 0x5A5A)) << nth;
    }
}

TEST(FireRuns, SameBytesOnEveryThreadCountInPlaceOrNot)
{
    auto params = fireParams(0.7f);
    expectSameOnEveryThreadCountInPlaceOrNot("MP_calcPixelFire", 90, 64, glowTestImage(90, 64), *params);
    setBlend(*params, 8, Blend::MethodAndSet, 7.0f);
    expectSameOnEveryThreadCountInPlaceOrNot("MP_calcPixelFire", 90, 64, glowTestImage(90, 64), *params);
}

}  // namespace
