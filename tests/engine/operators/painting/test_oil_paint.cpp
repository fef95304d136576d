// Oil paint: a flat picture keeps its colour, a lone bright pixel takes the
// neighbourhood's mean, and a radius beyond the kernel table is clamped to it.

#include "tests/engine/operators/painting/painting_fixture.h"

#include "engine/operators/frame/fast_path.h"

namespace {

using namespace paintingtest;

std::unique_ptr<MP_Params> oilBlock(float p0, int shapeRadius)
{
    auto p = block(shapeRadius);
    p->p[0][0] = p0;
    p->p[1][1] = 100.0f;
    return p;
}

TEST(Oilpaint, FlatPictureWithinOneUnit)
{
    const Image src = flat(50, 40, 1234, 33333, 65535);
    for (bool blended : {false, true}) {
        auto params = oilBlock(0.02f, 10);
        if (blended)
            params->p[1][1] = 99.999f;
        EXPECT_LE(largestDifference(src, run("MP_calcPixelOilpaint", 3, *params, src)), 1)
            << (blended ? "blended" : "direct");
    }
}

TEST(Oilpaint, BrightPixelTakesTheMean)
{
    Image src = flat(21, 21, 10000, 10000, 10000);
    for (int c = 0; c < 3; ++c)
        src.at(10, 10, c) = 60000;
    const Image out = run("MP_calcPixelOilpaint", 1, *oilBlock(0.004f, 2), src);  // radius 2, step 1
    // 19 samples of the window of radius 2 (widths 3, 3, 7, 3, 3): 18 at 10,000 and the centre.
    EXPECT_EQ(out.at(10, 10, 0), (uint16_t)(int)((float)(18 * 10000 + 60000) * (1.0f / 19.0f)));
    EXPECT_EQ(out.at(0, 0, 0), 10000);
}

TEST(Oilpaint, RadiusBeyondTheKernelTableIsClamped)
{
    // p[0][0] = 2 asks for 1,000 rows; lx covers 500. The run must read only
    // inside lx (the AddressSanitizer build of this test checks that) and give
    // the result of the largest radius the table holds. The picture is taller
    // than the asked radius, so the rows past lx are inside it.
    const Image src = textured(12, 1100);
    const Image clamped = run("MP_calcPixelOilpaint", 3, *oilBlock(2.0f, 500), src);
    const Image largest = run("MP_calcPixelOilpaint", 3, *oilBlock(1.0f, 500), src);
    EXPECT_TRUE(sameImage(largest, clamped));
}

TEST(Oilpaint, FastFormGivesTheReferenceBits)
{
    // Radius 50 at step 3 (eight-pixel spans beside the edge columns), and
    // radius 10 at step 1; direct and blended, panorama off and on.
    const Image src = textured(150, 70);
    for (float p0 : {0.1f, 0.02f})
        for (bool blended : {false, true})
            for (int panorama : {0, 1}) {
                auto params = oilBlock(p0, p0 > 0.05f ? 50 : 10);
                if (blended) {
                    params->p[1][0] = 9.0f;
                    params->p[1][1] = 70.0f;
                }
                MP_SetOperatorFastPath(false);
                const Image reference = run("MP_calcPixelOilpaint", 3, *params, src, false, nullptr, panorama);
                MP_SetOperatorFastPath(true);
                EXPECT_TRUE(sameImage(reference, run("MP_calcPixelOilpaint", 3, *params, src, false, nullptr, panorama)))
                    << "p[0][0] " << p0 << (blended ? " blended" : "") << (panorama ? " panorama" : "");
            }
}

}  // namespace
