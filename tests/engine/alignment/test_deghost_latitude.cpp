// The power curve and latitude search, the disc stamp, the deghost bitmaps
// and the block comparison of an exposure with its reference.

#include "engine/alignment/deghosting.h"
#include "engine/alignment/latitude_optimisation.h"
#include "engine/engine_init.h"
#include "engine/params.h"
#include "engine/settings.h"
#include "engine/statistics/luminance_stats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

class DeghostLatitude : public ::testing::Test
{
protected:
    void SetUp() override { MP_Init("", 2, 1920, 1080); }
};

std::vector<uint16_t> rampImage(int width, int height, int scale)
{
    std::vector<uint16_t> image(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                image[(size_t(y) * width + x) * 3 + c] = uint16_t(std::min(65535, (x + y * 3) * scale));
    return image;
}

}  // namespace

TEST_F(DeghostLatitude, PowerCurveKeepsEndsAndBrightensAboveTheReference)
{
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    params.p[0][0] = 0.5f;
    params.p[1][0] = 1.0f;
    uint16_t samples[6] = {0, 16384, 65535, 0, 16384, 65535};
    ASSERT_EQ(MP_ApplyGammaCurve(2, 1, samples, samples, 6, 6, &params), 0);
    EXPECT_EQ(samples[0], 0);
    EXPECT_EQ(samples[2], 65535);
    EXPECT_NEAR(samples[1], 37320, 40);
}

TEST_F(DeghostLatitude, LatitudeSearchMovesTheLuminanceTowardsTheTarget)
{
    const int w = 40, h = 32, pw = 20, ph = 16;
    std::vector<uint16_t> image = rampImage(w, h, 300), preview = rampImage(pw, ph, 600);
    const float before = MP_CalcAverageLuminance(float(pw), float(ph), preview.data());
    const float target = std::min(0.9f, before + 0.2f);
    ASSERT_EQ(MP_OptimizeLatitudeGamma(w, h, pw, ph, before, target, image.data(), preview.data()), 0);
    const float after = MP_CalcAverageLuminance(float(pw), float(ph), preview.data());
    EXPECT_GT(after, before + 0.1f);
    EXPECT_NEAR(after, target, 0.05f);

    // Already at the target: nothing changes.
    const std::vector<uint16_t> kept = preview;
    ASSERT_EQ(MP_OptimizeLatitudeGamma(w, h, pw, ph, after, after, image.data(), preview.data()), 0);
    EXPECT_EQ(preview, kept);
}

TEST_F(DeghostLatitude, DiscStampFallsOffToTheRimAndSaturates)
{
    std::vector<int16_t> map(21 * 21, 0);
    MP_BrushAddDisc(21, 21, 10.0f, 10.0f, map.data(), 5.0f, -1.0f);
    EXPECT_EQ(map[10 * 21 + 10], int16_t(int(25.0f * (-1.0f / 25.0f * 32767.0f))));
    EXPECT_EQ(map[10 * 21 + 15], 0) << "the rim gets nothing";
    EXPECT_LT(map[10 * 21 + 12], 0);
    EXPECT_EQ(map[0], 0);
    MP_BrushAddDisc(21, 21, 10.0f, 10.0f, map.data(), 5.0f, -1.0f);
    EXPECT_EQ(map[10 * 21 + 10], -32767);
    MP_BrushAddDisc(21, 21, 10.0f, 10.0f, nullptr, 5.0f, -1.0f);  // no map: nothing
}

TEST_F(DeghostLatitude, GlobalBitmapOfAFlatImageHasNoUsableThresholds)
{
    const int w = 16, h = 12;
    std::vector<uint16_t> black(size_t(w) * h * 3, 0);
    std::vector<uint8_t> bitmap(size_t(w) * h, 9);
    float t45 = -1.0f, t55 = -1.0f;
    MP_CreateDeGhostMTB(black.data(), bitmap.data(), w, h, &t45, &t55);
    EXPECT_EQ(t45, 0.0f);
    EXPECT_EQ(t55, 1.0f);
    for (uint8_t c : bitmap)
        ASSERT_EQ(c, 2);
    std::vector<int16_t> previewMap(size_t(w) * h, 0), fullMap(size_t(w) * h, 0);
    EXPECT_EQ(MP_DeGhostExposure(w, h, w, h, black.data(), bitmap.data(), previewMap.data(), fullMap.data(), 1.0f), 0);
}

TEST_F(DeghostLatitude, AMovedObjectIsMarkedAndAnIdenticalExposureIsNot)
{
    const int w = 48, h = 32;
    MP_UI_SetDeGhostLocal(0);
    auto scene = [&](int objectX) {
        std::vector<uint16_t> image(size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool object = x >= objectX && x < objectX + 16 && y >= 8 && y < 24;
                const uint16_t v = object ? 60000 : uint16_t(8000 + (x * 7 + y * 13) % 23 * 1500);
                for (int c = 0; c < 3; ++c)
                    image[(size_t(y) * w + x) * 3 + c] = v;
            }
        return image;
    };
    const std::vector<uint16_t> reference = scene(4), moved = scene(28);
    std::vector<uint8_t> referenceBitmap(size_t(w) * h);
    MP_CreateDeGhostMTB(reference.data(), referenceBitmap.data(), w, h, nullptr, nullptr);

    std::vector<int16_t> previewMap(size_t(w) * h, 0), fullMap(size_t(w) * h, 0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(MP_DeGhostExposure(w, h, w, h, reference.data(), referenceBitmap.data(), previewMap.data(),
                                 fullMap.data(), 1.0f),
              0);
    EXPECT_EQ(previewMap, std::vector<int16_t>(size_t(w) * h, 0));
    const float scaling = MP_UI_GetScalingFactor();
    EXPECT_EQ(MP_DeGhostExposure(w, h, int(w / scaling), int(h / scaling), moved.data(), referenceBitmap.data(),
                                 previewMap.data(), nullptr, 1.0f),
              1);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("DeGhost MinError: "), std::string::npos);
    EXPECT_LT(previewMap[size_t(16) * w + 36], 0) << "where the object is now";
    MP_UI_SetDeGhostLocal(1);
}
