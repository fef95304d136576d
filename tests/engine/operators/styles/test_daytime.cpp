#include "style_fixture.h"

#include "engine/operators/frame/float_convention.h"
#include "engine/statistics/luminance_stats.h"

#include <cmath>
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

// The tables are kept from run to run: each of hour, mask curve, picture
// (its mean tones the picture) and luminance weights must rebuild what it
// changes, in whatever order the runs come.
TEST_F(DaytimeTest, KeptTablesFollowEverySettingFromRunToRun)
{
    const int w = 24, h = 16;
    const Image pictures[2] = {styleTestImage(w, h), flatImage(w, h, 52000)};
    auto hour = [](float hours, float maskTop, float lumr) {
        auto params = daytimeParams(hours);
        params->p[1][11] = maskTop;
        params->lumr = lumr;
        return params;
    };
    const std::unique_ptr<MP_Params> settings[] = {hour(7.5f, 1.0f, 0.299f), hour(19.0f, 1.0f, 0.299f),
                                                   hour(7.5f, 0.2f, 0.299f), hour(7.5f, 0.2f, 2.0f)};
    std::vector<Image> first;
    for (const Image& picture : pictures)
        for (const auto& params : settings)
            first.push_back(runSucceeding("MP_calcPixelDaytime", w, h, picture, *params));
    EXPECT_NE(first[1], first[0]);
    EXPECT_NE(first[2], first[0]);
    EXPECT_NE(first[3], first[2]);  // the weights pick the mask entry
    EXPECT_NE(first[4], first[0]);
    for (int k = 7; k >= 0; --k)
        EXPECT_EQ(runSucceeding("MP_calcPixelDaytime", w, h, pictures[k / 4], *settings[k % 4]), first[(size_t)k])
            << k;
}

// With the mask at 0 a pixel keeps its toned value, 32,767 / 32,768 of
// (v / 65535)^e x 65535 with e from the picture's mean: flat pictures of two
// means, and a run with the mask at 1 between them, must each get their own
// tone and mask tables.
TEST_F(DaytimeTest, ToneAndMaskTablesAreBuiltForEachRun)
{
    const int w = 16, h = 12;
    auto masked = [](float maskLevel) {
        auto params = daytimeParams(9.0f);
        for (int j = 0; j < 6; ++j)
            params->p[1][2 * j + 1] = maskLevel;
        return params;
    };
    for (uint16_t value : {20000, 52000, 20000}) {
        const Image picture = flatImage(w, h, value);
        const Image relit = runSucceeding("MP_calcPixelDaytime", w, h, picture, *masked(1.0f));
        const float mean = MP_UI_GetAverageLuminance((float)w, (float)h, picture.data());
        const float exponent = (mean - 0.5f) * 1.7f + 1.0f;
        const int toned = (int)(std::pow((float)value * MP_FLOAT_PIXEL_UNIT, exponent) * 65535.0f);
        const Image kept = runSucceeding("MP_calcPixelDaytime", w, h, picture, *masked(0.0f));
        EXPECT_EQ(kept, flatImage(w, h, (uint16_t)((32767 * toned) >> 15))) << value;
        EXPECT_NE(relit, kept) << value;
    }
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
