// The adding and the smoothing disc stamp on signed maps.

#include "engine/alignment/brush_stamps.h"
#include "engine/engine_init.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

class BrushStamps : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_Init("", 2, 1920, 1080);
        MP_UI_SetDeGhostPanorama(0);
    }
    void TearDown() override { MP_UI_SetDeGhostPanorama(0); }
};

std::vector<int16_t> stampNoiseMap(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> value(-32768, 32767);
    std::vector<int16_t> map(size_t(width) * height);
    for (int16_t& v : map)
        v = int16_t(value(random));
    return map;
}

}  // namespace

TEST_F(BrushStamps, AddingStampFallsOffSaturatesAndClampsItsStrength)
{
    const int w = 21;
    std::vector<int16_t> map(size_t(w) * w, 0);
    MP_BrushAddDisc(w, w, 10.0f, 10.0f, map.data(), 10.0f, 1.0f);
    EXPECT_EQ(map[10 * w + 10], 32766);
    EXPECT_EQ(map[14 * w + 13], 24575) << "offset (3, 4)";
    EXPECT_EQ(map[10 * w + 20], 0) << "on the rim";
    EXPECT_EQ(map[16 * w + 18], 0) << "dx^2 + dy^2 = 100";

    // Strength beyond 1 acts as 1 (and below -1 as -1).
    for (float strength : {5.0f, -7.0f}) {
        std::vector<int16_t> clamped(size_t(w) * w, 0), unit(size_t(w) * w, 0);
        MP_BrushAddDisc(w, w, 10.0f, 10.0f, clamped.data(), 6.0f, strength);
        MP_BrushAddDisc(w, w, 10.0f, 10.0f, unit.data(), 6.0f, strength > 0 ? 1.0f : -1.0f);
        EXPECT_EQ(clamped, unit) << strength;
    }

    std::vector<int16_t> low(size_t(w) * w, 0);
    MP_BrushAddDisc(w, w, 10.0f, 10.0f, low.data(), 10.0f, -1.0f);
    MP_BrushAddDisc(w, w, 10.0f, 10.0f, low.data(), 10.0f, -1.0f);
    EXPECT_EQ(low[10 * w + 10], -32767) << "never -32768";
}

TEST_F(BrushStamps, RadiusBelowOneChangesNothing)
{
    const std::vector<int16_t> before = stampNoiseMap(9, 9, 3);
    for (float radius : {0.0f, 0.5f, 0.99f}) {
        std::vector<int16_t> map = before;
        MP_BrushAddDisc(9, 9, 4.0f, 4.0f, map.data(), radius, 1.0f);
        MP_BrushSmoothDisc(9, 9, 4.0f, 4.0f, map.data(), radius);
        EXPECT_EQ(map, before) << radius;
    }
}

TEST_F(BrushStamps, InnerDiscMatchesTheBorderPathValueForValue)
{
    // The same disc once wholly inside a map (the mirrored fast path) and
    // once touching the right border of a narrower copy (the plain path).
    const int w = 40, narrow = 30, h = 40;
    const std::vector<int16_t> noise = stampNoiseMap(w, h, 11);
    std::vector<int16_t> inside = noise, border(size_t(narrow) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < narrow; ++x)
            border[size_t(y) * narrow + x] = noise[size_t(y) * w + x];
    for (float strength : {0.7f, -1.0f}) {
        MP_BrushAddDisc(w, h, 20.4f, 19.8f, inside.data(), 10.3f, strength);
        MP_BrushAddDisc(narrow, h, 20.4f, 19.8f, border.data(), 10.3f, strength);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < narrow; ++x)
            ASSERT_EQ(inside[size_t(y) * w + x], border[size_t(y) * narrow + x]) << x << "," << y;
}

TEST_F(BrushStamps, BothStampsReachTheBottomRightPixel)
{
    const int w = 12, h = 9;
    std::vector<int16_t> map(size_t(w) * h, 0);
    MP_BrushAddDisc(w, h, float(w - 1), float(h - 1), map.data(), 3.0f, -1.0f);
    EXPECT_EQ(map.back(), int16_t(int(9.0f * (-1.0f / 9.0f * 32767.0f))));

    // A bright corner pixel beside zeros is smoothed toward its neighbourhood.
    std::vector<int16_t> smooth(size_t(w) * h, 0);
    smooth.back() = 20000;
    MP_BrushSmoothDisc(w, h, float(w - 1), float(h - 1), smooth.data(), 3.0f);
    EXPECT_LT(smooth.back(), 20000);
    EXPECT_GE(smooth.back(), 0);
}

TEST_F(BrushStamps, SmoothingNearABorderPullsTowardTheBorderValues)
{
    // Left columns hold 10000, the rest 0. Without the panorama flag the
    // window repeats the border column outward, so the blurred values left
    // of the stamp stay near 10000 and the disc near the border keeps them;
    // with the flag the window wraps to the zeros of the right end.
    const int w = 200, h = 60;
    std::vector<int16_t> plane(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 10; ++x)
            plane[size_t(y) * w + x] = 10000;
    std::vector<int16_t> clamped = plane, wrapped = plane;
    MP_BrushSmoothDisc(w, h, 2.0f, 30.0f, clamped.data(), 8.0f);
    MP_UI_SetDeGhostPanorama(1);
    MP_BrushSmoothDisc(w, h, 2.0f, 30.0f, wrapped.data(), 8.0f);
    const size_t centre = size_t(30) * w + 2;
    EXPECT_GT(clamped[centre], 5000) << "pulled toward the repeated border";
    EXPECT_LT(clamped[centre], 10000);
    EXPECT_LT(wrapped[centre], clamped[centre]) << "the wrapped zeros pull it lower";
    // Outside the disc nothing changes.
    EXPECT_EQ(clamped[size_t(30) * w + 100], 0);
    EXPECT_EQ(clamped[size_t(5) * w + 2], 10000);
}
