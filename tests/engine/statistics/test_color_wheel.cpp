#include "engine/render/color_wheel.h"

#include <gtest/gtest.h>

namespace {

struct Rgb {
    float r, g, b;
};

Rgb wheel(float x, float y)
{
    Rgb c{-1, -1, -1};
    MP_ColorWheelToRGB(x, y, &c.r, &c.g, &c.b);
    return c;
}

TEST(ColorWheel, ColoursAroundTheWheel)
{
    struct Case {
        float x, y;
        Rgb expected;
    } cases[] = {
        {0.5f, 0.5f, {1.0f, 1.0f, 1.0f}},     // centre: white
        {0.5f, 0.0f, {0.0f, 0.0f, 0.0f}},     // on the rim: black
        {0.0f, 0.0f, {0.0f, 0.0f, 0.0f}},     // outside the disc
        {0.5f, 0.25f, {0.5f, 0.25f, 0.25f}},  // red at the top
        {0.75f, 0.5f, {0.375f, 0.5f, 0.25f}}, // a quarter turn clockwise: 90 degrees
        {0.5f, 0.75f, {0.25f, 0.5f, 0.5f}},   // bottom: cyan
        {0.25f, 0.5f, {0.375f, 0.25f, 0.5f}}, // left: 270 degrees
    };
    for (const Case& c : cases) {
        const Rgb got = wheel(c.x, c.y);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.x << ", " << c.y;
        EXPECT_NEAR(got.g, c.expected.g, 1e-5f) << c.x << ", " << c.y;
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << c.x << ", " << c.y;
    }
}

TEST(ColorWheel, FindsAColourOnTheWheel)
{
    float x = -1, y = -1;
    MP_RGBToColorWheel(1.0f, 1.0f, 1.0f, &x, &y);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.5f);

    MP_RGBToColorWheel(0.0f, 0.0f, 0.0f, &x, &y);  // the first black found lies outside
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);

    MP_RGBToColorWheel(0.5f, 0.25f, 0.25f, &x, &y);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.25f);

    // An off-grid pick is found again within the refinement's reach.
    const Rgb picked = wheel(0.613f, 0.371f);
    MP_RGBToColorWheel(picked.r, picked.g, picked.b, &x, &y);
    EXPECT_NEAR(x, 0.613f, 1.0f / 256);
    EXPECT_NEAR(y, 0.371f, 1.0f / 256);
    EXPECT_EQ(x * 256.0f, (float)(int)(x * 256.0f));
}

}  // namespace
