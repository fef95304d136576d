// Hatching: the same strokes on every run and at 4 and 8 threads; a separate
// destination leaves the source alone; in place without the scratch copy the
// run is refused before any stroke is drawn.

#include "tests/engine/operators/painting/painting_fixture.h"

#include "engine/scratch_buffer.h"

namespace {

using namespace paintingtest;

std::unique_ptr<MP_Params> hatchBlock(float opacity)
{
    auto p = block(1);
    p->p[0][0] = 0.2f;
    p->p[1][0] = 0.6f;
    p->p[2][0] = 0.8f;
    p->p[3][0] = 1.0f;
    p->p[4][1] = opacity;
    return p;
}

TEST(Hatching, RepeatableAndIndependentOfThreadsAboveFour)
{
    const Image src = textured(120, 90);
    for (float opacity : {100.0f, 60.0f}) {
        const auto params = hatchBlock(opacity);
        const Image first = run("MP_calcPixelHatching", 8, *params, src);
        EXPECT_GT(largestDifference(first, src), 1000) << "strokes are drawn";
        EXPECT_TRUE(sameImage(first, run("MP_calcPixelHatching", 8, *params, src))) << "a second run";
        EXPECT_TRUE(sameImage(first, run("MP_calcPixelHatching", 4, *params, src))) << "4 threads";
    }
}

TEST(Hatching, SeparateDestinationLeavesTheSourceAlone)
{
    const Image src = textured(64, 64);
    MP_Init("", 4, 1920, 1080);
    Image image = src;
    Image out = flat(64, 64, 0, 0, 0);
    auto params = hatchBlock(100.0f);
    EXPECT_EQ(MP_calcCPUKernel("MP_calcPixelHatching", 64, 64, image.data.data(), out.data.data(), 6, 6,
                               params.get(), -1, 0.0f, 1.0f),
              MP_SUCCESS);
    MP_Release();
    EXPECT_TRUE(sameImage(src, image));
    EXPECT_TRUE(sameImage(run("MP_calcPixelHatching", 4, *hatchBlock(100.0f), src, true), out))
        << "the same picture as in place";
}

TEST(Hatching, InPlaceWithoutScratchIsRefusedBeforeDrawing)
{
    const Image src = textured(64, 48);
    MP_Init("", 4, 1920, 1080);
    MP_ClearBufferForced();
    // Only the scratch copy of the picture is refused.
    MP_SetAllocationHook([](uint64_t size) { return size != 64u * 48u * 6u; });
    Image image = src;
    auto params = hatchBlock(100.0f);
    const int result = MP_calcCPUKernel("MP_calcPixelHatching", 64, 48, image.data.data(), image.data.data(), 6, 6,
                                        params.get(), -1, 0.0f, 1.0f);
    MP_SetAllocationHook(nullptr);
    MP_Release();
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_TRUE(sameImage(src, image));
}

TEST(Hatching, NoStrokesOnTinyDensityLeaveThePicture)
{
    // 1 x 1: n = trunc(2 x 250 x 0.01) = 5 strokes of a single chunk, 4 records;
    // none fits the one row that strokes never reach (the last one).
    const Image src = flat(1, 1, 100, 200, 300);
    auto params = hatchBlock(100.0f);
    params->p[0][0] = 0.0f;
    EXPECT_TRUE(sameImage(src, run("MP_calcPixelHatching", 4, *params, src)));
}

}  // namespace
