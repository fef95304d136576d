#include "style_fixture.h"

#include <cstdlib>

namespace {

std::unique_ptr<MP_Params> daytimeParams(float hour)
{
    auto params = blankParams();
    params->p[0][0] = hour / 24.0f;
    const float x[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int j = 0; j < 6; ++j) {
        params->p[1][2 * j] = x[j];
        params->p[1][2 * j + 1] = 1.0f;  // the relit colour everywhere
    }
    params->p[2][1] = 100.0f;
    return params;
}

using DaytimeTest = EffectEngineTest;

TEST_F(DaytimeTest, NoonKeepsGreyAndEarlyMorningDarkensWarm)
{
    const int w = 16, h = 12;
    const Image grey = flatImage(w, h, 32768);
    const Image noon = runSucceeding("MP_calcPixelDaytime", w, h, grey, *daytimeParams(12.0f));
    for (size_t i = 0; i < noon.size(); ++i)
        ASSERT_LT(std::abs((int)noon[i] - 32768), 328) << i;

    const Image early = runSucceeding("MP_calcPixelDaytime", w, h, grey, *daytimeParams(5.0f));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* p = pixelAt(early, w, x, y);
            ASSERT_LT(p[0], 32768 * 0.8);
            ASSERT_LT(p[1], 32768 * 0.8);
            ASSERT_LT(p[2], 32768 * 0.8);
            ASSERT_GT(p[0], p[2]);
        }
}

// Luminance weights that sum above 1 are held to the mask table's end:
// white then takes the mask of full luminance, as with weights summing to 1.
TEST_F(DaytimeTest, HeavyLuminanceWeightsStayInTheMaskTable)
{
    const int w = 8, h = 6;
    auto params = daytimeParams(5.0f);
    params->p[1][9] = 0.3f;  // a mask that levels out at the top
    params->p[1][11] = 0.3f;
    params->lumr = 0.5f;
    params->lumg = params->lumb = 0.25f;
    const Image white = flatImage(w, h, 65535);
    const Image expected = runSucceeding("MP_calcPixelDaytime", w, h, white, *params);
    params->lumr = params->lumg = params->lumb = 1.0f;
    EXPECT_EQ(runSucceeding("MP_calcPixelDaytime", w, h, white, *params), expected);
}

TEST(DaytimeThreads, SameBytesOnEveryThreadCount)
{
    const int w = 40, h = 150;
    const Image source = styleTestImage(w, h);
    auto params = daytimeParams(7.5f);
    expectSameOnEveryThreadCountInPlaceOrNot("MP_calcPixelDaytime", w, h, source, *params);
    setBlend(*params, 2, Blend::MethodAndSet, 2.0f);
    expectSameOnEveryThreadCountInPlaceOrNot("MP_calcPixelDaytime", w, h, source, *params);
}

}  // namespace
