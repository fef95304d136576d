/*
 * Tests the two flow operators MP_calcPixelSoftKirlian and MP_calcPixelFluidKirlian, mostly with
 * the same checks run over both names. The checks cover paths of a single step, the upward drift
 * that the fluid form alone has, geometry sets, refused memory and equal bytes on several thread
 * counts. Parameter row 3 holds the blend settings and row 4 the geometry set.
 */
#include "light_fixture.h"

#include "engine/filters/geometry_sets.h"

namespace {

std::unique_ptr<MP_Params> flowParams(float softening, float length, float flow)
{
    auto params = glowParams();
    params->p[0][0] = softening;
    params->p[1][0] = length;
    params->p[2][0] = flow;
    params->p[3][1] = 100.0f;
    return params;
}

const char* const kFlowOperators[] = {"MP_calcPixelSoftKirlian", "MP_calcPixelFluidKirlian"};

using FlowKirlianTest = EffectEngineTest;

// With length 0 a path has one step, its own pixel, so strong flow and softening still give back
// the source within one unit.
TEST_F(FlowKirlianTest, OneStepPathsGiveTheSource)
{
    const Image picture = glowTestImage(50, 37);
    auto params = flowParams(0.3f, 0.0f, 0.9f);
    for (const char* name : kFlowOperators)
        EXPECT_LE(maxChannelDistance(runSucceeding(name, 50, 37, picture, *params), picture), 1) << name;
}

// Without slopes only the fluid form's rise moves a path: the rows under a
// bright band take its light, the rows over it stay dark.
TEST_F(FlowKirlianTest, FluidPathsRiseSoftPathsStay)
{
    const int w = 30, h = 40;
    Image band((size_t)w * h * 3, 0);
    // The band fills rows 10 to 14 and the rest is black. Rows 20 and 5 therefore lie in flat
    // areas below and above it, where no slope bends a path.
    std::fill(band.begin() + (size_t)10 * w * 3, band.begin() + (size_t)15 * w * 3, 60000);
    auto params = flowParams(0.0f, 0.2f, 0.5f);
    const Image fluid = runSucceeding("MP_calcPixelFluidKirlian", w, h, band, *params);
    const Image soft = runSucceeding("MP_calcPixelSoftKirlian", w, h, band, *params);
    for (int x : {0, 7, 15, 29}) {
        // A path that starts at row 20 rises into the band and collects its light, while one from
        // row 5 rises away from it.
        EXPECT_GT(pixelAt(fluid, w, x, 20)[0], 1000) << x;
        EXPECT_EQ(pixelAt(fluid, w, x, 5)[0], 0) << x;
        EXPECT_EQ(pixelAt(soft, w, x, 20)[0], 0) << x;
        EXPECT_EQ(pixelAt(soft, w, x, 5)[0], 0) << x;
    }
}

TEST_F(FlowKirlianTest, FluidKeepsThePixelsOutsideAnAdditiveSet)
{
    const int w = 64, h = 48;
    const Image picture = glowTestImage(w, h);
    auto params = flowParams(0.2f, 0.4f, 0.8f);
    float* set = params->p[4];
    set[0] = 1.0f;
    set[1] = set[2] = 0.2f;
    set[3] = 0.5f;
    set[4] = 1.0f;
    set[5] = 1.0f;
    set[6] = set[7] = 0.5f;
    const Image out = runSucceeding("MP_calcPixelFluidKirlian", w, h, picture, *params);
    // The opacity query below needs sets prepared for this picture size. That happens on a copy,
    // so the block given to the operator stays as it was.
    auto prepared = std::make_unique<MP_Params>(*params);
    ASSERT_EQ(MP_MT_PrepareGeometrySets(w, h, 4, prepared.get()), MP_SUCCESS);
    int outside = 0, changedInside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* a = pixelAt(out, w, x, y);
            const uint16_t* b = pixelAt(picture, w, x, y);
            // The largest difference of the three channels, so a change in a single channel is
            // noticed too.
            const int d = std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
            // Opacity 0 means that the set does not reach the pixel, and there the operator may
            // differ from the source by rounding only.
            if (MP_calcGeometryMethodOpacity(x, y, w, h, 4, prepared.get()) <= 0.0f) {
                ++outside;
                EXPECT_LE(d, 1) << x << "," << y;
            } else if (d > 1) {
                ++changedInside;
            }
        }
    // Both counts must be above zero, or one half of the comparison would have had no pixels to
    // check.
    EXPECT_GT(outside, 0);
    EXPECT_GT(changedInside, 0);
}

TEST_F(FlowKirlianTest, RefusedColourBufferLeavesSourceAndDestination)
{
    const int w = 41, h = 29;
    const Image picture = glowTestImage(w, h);
    auto params = flowParams(0.3f, 0.5f, 0.9f);
    for (const char* name : kFlowOperators) {
        // Twelve bytes per pixel, which is room for three floats: 41 x 29 x 12 = 14268.
        AllocationRefusal refusal((uint64_t)w * h * 12);
        int result = 0;
        Image sourceAfter;
        const Image out = runOperator(name, w, h, picture, *params, false, &result, &sourceAfter);
        EXPECT_EQ(result, MP_OUTOFMEMORY) << name;
        // Confirms that the operator asked for this size, so the error code comes from the
        // refusal.
        EXPECT_GT(g_refusals, 0) << name;
        EXPECT_EQ(sourceAfter, picture) << name;
        EXPECT_EQ(out, Image(picture.size(), 0x5A5A)) << name;
    }
}

TEST(FlowKirlianRuns, SameBytesOnEveryThreadCountInPlaceOrNot)
{
    auto params = flowParams(0.2f, 0.6f, 0.85f);
    for (const char* name : kFlowOperators) {
        expectSameOnEveryThreadCountInPlaceOrNot(name, 70, 52, glowTestImage(70, 52), *params);
        // The copy keeps the plain block unchanged for the second operator in the loop.
        auto masked = std::make_unique<MP_Params>(*params);
        setBlend(*masked, 3, Blend::MethodAndSet, 5.0f);
        expectSameOnEveryThreadCountInPlaceOrNot(name, 70, 52, glowTestImage(70, 52), *masked);
    }
}

}  // namespace
