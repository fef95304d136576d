#include "tests/engine/operators/colour/colour_pixel_support.h"

#include "engine/operators/colour/greyscale_filter.h"

#include <algorithm>
#include <cmath>

using namespace colourpix;
using colourtest::everyValue;
using colourtest::flatImage;

namespace {

const char* const kGreyscale = "MP_calcPixelGreyscale";
const char* const kFilter = "MP_calcPixelColorFilter";

// Greyscale weights as sliders (the weight is twice the slider).
std::unique_ptr<MP_Params> greyWeights(const float (&sliders)[6])
{
    auto params = opaqueParams(6);
    for (int k = 0; k < 6; ++k)
        params->p[k][0] = sliders[k];
    return params;
}

uint16_t greyOfPixel(const MP_Params& params, uint16_t r, uint16_t g, uint16_t b)
{
    const Image out = colourtest::run(kGreyscale, 2, params, flatImage(1, r, g, b), false, 1, 1);
    EXPECT_EQ(out[0], out[1]);
    EXPECT_EQ(out[0], out[2]);
    return out[0];
}

std::unique_ptr<MP_Params> filter(float h, float strength, float mono)
{
    auto params = opaqueParams(3);
    params->p[0][0] = h;
    params->p[1][0] = strength;
    params->p[2][0] = mono;
    return params;
}

}  // namespace

TEST(Greyscale, GreyStaysGreyWhateverTheWeights)
{
    const float weightSets[][6] = {
        {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 1.0f, 0.2f, 0.9f, 0.4f, 0.7f},
    };
    for (uint16_t v : {(uint16_t)0, (uint16_t)1, (uint16_t)1000, (uint16_t)32768, (uint16_t)65535}) {
        // The mean takes 0.3333 a channel: 0.9999 v at any weight.
        const uint16_t expected = (uint16_t)((float)v * 3.0f * 0.3333f);
        for (const auto& weights : weightSets)
            EXPECT_NEAR(greyOfPixel(*greyWeights(weights), v, v, v), expected, 1) << v;
    }
    EXPECT_EQ(greyOfPixel(*greyWeights({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}), 65535, 65535, 65535), 65528);
}

TEST(Greyscale, HueWeightsScaleSaturatedColours)
{
    // Pure red: weight 0 turns it black, weight 2 doubles its mean.
    EXPECT_EQ(greyOfPixel(*greyWeights({0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}), 65535, 0, 0), 0);
    EXPECT_EQ(greyOfPixel(*greyWeights({1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}), 65535, 0, 0), 43685);

    // Pure blue at weight 1.5 is 1.5 times as light as at weight 1.
    const uint16_t one = greyOfPixel(*greyWeights({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}), 0, 0, 50000);
    const uint16_t more = greyOfPixel(*greyWeights({0.5f, 0.5f, 0.5f, 0.5f, 0.75f, 0.5f}), 0, 0, 50000);
    EXPECT_NEAR(more, 1.5 * one, 1.0);

    // Orange (hue 30) takes the mean of the red and yellow weights; a hue
    // just below red (359.x) lies between magenta and red.
    const struct {
        uint16_t r, g, b;
        double weight;
    } cases[] = {{60000, 30000, 0, (0.4 + 1.6) / 2}, {60000, 0, 1, 0.4}};
    for (const auto& c : cases) {
        const double mean = (c.r + c.g + c.b) * 0.3333;
        const double S = (std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b})) / (double)c.r;
        EXPECT_NEAR(greyOfPixel(*greyWeights({0.2f, 0.8f, 0.5f, 0.5f, 0.5f, 0.2f}), c.r, c.g, c.b),
                    (c.weight * S + 1 - S) * mean, 1.5)
            << c.r << ", " << c.g << ", " << c.b;
    }
}

TEST(ColorFilter, NoStrengthLeavesThePictureAsItIs)
{
    const Image source = everyValue();
    EXPECT_EQ(colourtest::run(kFilter, 3, *filter(0.3f, 0.0f, 0.0f), source), source);
}

TEST(ColorFilter, HuePositionsWrapIntoOneTurn)
{
    const Image source = everyValue();
    const struct {
        float a, b;
    } same[] = {{1.0f, 0.0f}, {-0.5f, 0.5f}, {2.25f, 0.25f}, {-1e-9f, 0.0f}};
    for (const auto& s : same)
        EXPECT_EQ(colourtest::run(kFilter, 3, *filter(s.a, 0.6f, 0.3f), source),
                  colourtest::run(kFilter, 3, *filter(s.b, 0.6f, 0.3f), source))
            << s.a << " against " << s.b;
    float weights[3];
    MP_ColorFilterWeights(-1e30f, 1.0f, weights);  // far outside: still a wheel colour
    EXPECT_FLOAT_EQ(weights[0], 1.0f);
}

TEST(ColorFilter, RedFilterAtFullMonochromeDarkensBlue)
{
    const auto red = filter(0.0f, 0.25f, 1.0f);
    const Image out = colourtest::run(kFilter, 2, *red, flatImage(1, 0, 0, 65535), false, 1, 1);
    EXPECT_EQ(out, flatImage(1, 5461, 5461, 5461));
    // Red through a red filter keeps 1 / 1.2 of full scale.
    EXPECT_EQ(colourtest::run(kFilter, 2, *red, flatImage(1, 65535, 0, 0), false, 1, 1)[0], 54612);
}
