/*
 * Tests MP_calcPixelSmoke for the direction of the smoke, for repeatable output and for clean
 * failure when memory is refused. The tests share one parameter block that yields visible smoke.
 * The suite on EffectEngineTest uses the engine of its fixture, while the last test starts and
 * releases its own engine for each thread count.
 */
#include "light_fixture.h"

namespace {

std::unique_ptr<MP_Params> smokeParams()
{
    auto params = glowParams();
    params->p[0][0] = 0.2f;
    params->p[2][0] = 0.6f;
    params->p[3][0] = 0.6f;
    params->p[4][0] = 0.5f;
    params->p[5][0] = 0.7f;
    params->p[6][0] = 0.3f;
    params->p[7][2] = params->p[7][3] = params->p[7][4] = 0.9f;
    // Row 8 holds the blend settings; the masked run further down overwrites this row through
    // setBlend.
    params->p[8][1] = 100.0f;
    return params;
}

using SmokeTest = EffectEngineTest;

TEST_F(SmokeTest, SmokeRisesFromABrightSquare)
{
    const int side = 80, x0 = 30, y0 = 55, size = 12;
    const Image square = squareImage(side, side, x0, y0, size, 50000);
    const Image out = runSucceeding("MP_calcPixelSmoke", side, side, square, *smokeParams());
    int64_t above = 0, below = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int v = pixelAt(out, side, x, y)[1];
            // The square covers rows 55 to 66. A margin of four rows on both sides keeps its own
            // light out of the sums, so rows 0 to 50 count as above and rows 71 to 79 as below.
            if (y < y0 - 4)
                above += v;
            else if (y >= y0 + size + 4)
                below += v;
        }
    EXPECT_GT(above, 0);
    EXPECT_GT(above, 4 * below);
}

TEST_F(SmokeTest, SameBytesEveryRunAndWithoutTheNoiseTable)
{
    const int w = 64, h = 48;
    const Image picture = glowTestImage(w, h);
    auto params = smokeParams();
    const Image first = runSucceeding("MP_calcPixelSmoke", w, h, picture, *params);
    EXPECT_NE(first, picture);
    EXPECT_EQ(runSucceeding("MP_calcPixelSmoke", w, h, picture, *params), first);
    // Refuses the noise table, (64 + 48) x 6 floats = 2688 bytes. The operator must then reach the
    // same bytes without it.
    AllocationRefusal refusal((uint64_t)(w + h) * 6 * sizeof(float));
    EXPECT_EQ(runSucceeding("MP_calcPixelSmoke", w, h, picture, *params), first);
    // Shows that the table was really asked for and refused; otherwise the equality above would
    // prove nothing.
    EXPECT_EQ(g_refusals, 1);
}

TEST_F(SmokeTest, RefusedContrastImageLeavesSourceAndDestination)
{
    const int w = 37, h = 23;
    const Image picture = glowTestImage(w, h);
    // Refuses the first, second and third request of picture size in turn, so a failure is also
    // tried after earlier buffers were obtained.
    for (int nth : {1, 2, 3}) {
        AllocationRefusal refusal((uint64_t)w * h * 6, nth);
        int result = 0;
        Image sourceAfter;
        const Image out = runOperator("MP_calcPixelSmoke", w, h, picture, *smokeParams(), false, &result, &sourceAfter);
        // A run that makes fewer such requests is not disturbed, so the checks for a failed run do
        // not apply to it.
        if (g_refusals == 0)
            continue;
        EXPECT_EQ(result, MP_OUTOFMEMORY) << nth;
        EXPECT_EQ(sourceAfter, picture) << nth;
        EXPECT_EQ(out, Image(picture.size(), 0x5A5A)) << nth;
    }
}

// The start columns follow the rounds, which follow the thread count: each
// count is compared with itself, in place and with two buffers.
TEST(SmokeRuns, InPlaceEqualsTwoBuffersOnEachThreadCount)
{
    const int w = 90, h = 64;
    const Image picture = glowTestImage(w, h);
    auto params = smokeParams();
    auto masked = smokeParams();
    setBlend(*masked, 8, Blend::MethodAndSet, 9.0f);
    for (int threads : {1, 3, 8}) {
        // The thread count is fixed at start, so the engine is started anew for each count and
        // released at the end of the round.
        MP_Init("", threads, 1920, 1080);
        for (const MP_Params* block : {params.get(), masked.get()}) {
            int result = -9;
            Image sourceAfter;
            const Image apart = runOperator("MP_calcPixelSmoke", w, h, picture, *block, false, &result, &sourceAfter);
            EXPECT_EQ(result, MP_SUCCESS);
            EXPECT_EQ(sourceAfter, picture) << threads;
            // An effect that left the picture alone would pass the comparison below without having
            // been tested.
            EXPECT_NE(apart, picture) << threads;
            EXPECT_EQ(runSucceeding("MP_calcPixelSmoke", w, h, picture, *block, true), apart) << threads;
        }
        MP_Release();
    }
}

}  // namespace
