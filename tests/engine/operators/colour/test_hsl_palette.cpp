// Hue, saturation and value operators, colour families and channel exchange.

#include "colour_test_support.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace colourtest;

namespace {

// Returns the largest distance between values at the same index, or 0 for empty images. The loop
// is bounded by a alone, so b must hold at least as many values.
int maxDifference(const Image& a, const Image& b)
{
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::abs((int)a[i] - (int)b[i]));
    return worst;
}

// Maps 0 .. 1 to the 16-bit scale by rounding: 0.6 becomes 39321 and 0.4 becomes 26214. The
// argument must stay within 0 .. 1, or the result no longer fits the cast.
uint16_t unit(double v)
{
    return (uint16_t)std::lround(v * 65535.0);
}

// Saturation of a pixel, max - min over max.
double saturationOf(const uint16_t* p)
{
    // The maximum is the divisor, so the pixel must not be black. For (39321, 26214, 26214) the
    // result is 13107 / 39321, one third.
    const double mx = std::max({p[0], p[1], p[2]}), mn = std::min({p[0], p[1], p[2]});
    return (mx - mn) / mx;
}

}  // namespace

// Turns of -180 and +180 degrees are the same turn.
TEST(HslOperators, HalfTurnEitherWayGivesTheSamePicture)
{
    const Image source = everyValue();
    auto params = blankParams();
    params->p[1][0] = 0.6f;
    params->p[2][0] = 0.45f;
    setFlatCurve(params.get(), 3, 1.0f);
    params->p[4][1] = 100.0f;
    params->p[0][0] = 0.0f;
    const Image back = run("MP_calcPixelHSL", 4, *params, source);
    params->p[0][0] = 1.0f;
    const Image forward = run("MP_calcPixelHSL", 4, *params, source);
    EXPECT_LE(maxDifference(back, forward), 1);
    // Two runs that both left the picture alone would also agree, so the turn must be shown to
    // change something.
    EXPECT_NE(back, source);
}

TEST(HslOperators, AdjustHslChangesTheReferenceColourAndSparesItsOpposite)
{
    for (float selectivity : {0.0f, 0.5f, 1.0f, 2.0f}) {
        auto params = blankParams();
        params->p[0][0] = 0.5f;
        params->p[1][0] = 0.5f;
        params->p[2][0] = 1.0f;
        params->p[3][0] = selectivity;  // 2 acts as 1
        params->p[4][2] = 0.8f;
        params->p[4][3] = 0.2f;
        params->p[4][4] = 0.2f;
        params->p[5][1] = 100.0f;
        // The first pixel is 0.8, 0.2, 0.2 of full scale, which is the reference colour set in row
        // 4. The second exchanges its high and low channels and so has the opposite hue.
        const Image source = colourStrip({{52428, 13107, 13107}, {13107, 52428, 52428}});
        const Image out = runStrip("MP_calcPixelAdjustHSL", *params, source);
        // Brightness rises by a factor of 1.25 with the ratios kept: 52428 becomes 65535 and 13107
        // becomes 16383. The pixel equals the reference colour, so the selectivity must not alter
        // this result.
        EXPECT_NEAR(out[0], 65535, 1) << selectivity;
        EXPECT_NEAR(out[1], 16383, 1) << selectivity;
        EXPECT_NEAR(out[2], 16383, 1) << selectivity;
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out[3 + c], source[3 + c], 1) << selectivity;
    }
}

TEST(ColourPalette, RedStrengthSaturatesDullRedMoreThanDullBlue)
{
    auto params = blankParams();
    for (int k = 0; k < 8; ++k)
        params->p[k][0] = 0.5f;
    params->p[0][0] = 1.0f;
    params->p[8][1] = 100.0f;
    // Both colours start at a saturation of one third and differ only in hue, which makes the two
    // gains comparable.
    const Image source = colourStrip({{unit(0.6), unit(0.4), unit(0.4)}, {unit(0.4), unit(0.4), unit(0.6)}});
    const Image out = runStrip("MP_calcPixelColorPalette", *params, source);
    const double redGain = saturationOf(&out[0]) - saturationOf(&source[0]);
    const double blueGain = saturationOf(&out[3]) - saturationOf(&source[3]);
    // The next check needs this one: if blue lost saturation, a red gain of zero would still
    // exceed twice the blue gain.
    EXPECT_GT(redGain, 0.0);
    EXPECT_GT(redGain, 2.0 * blueGain);
    // The hue stays: red remains the largest channel, green and blue equal.
    EXPECT_GT(out[0], out[1]);
    EXPECT_NEAR(out[1], out[2], 1);
}

TEST(ColourPalette, SpectrumDarkensTheColoursItSaturates)
{
    const Image source = colourStrip({{unit(0.3), unit(0.35), unit(0.7)}});
    // Blue is the largest channel, at about 45,874. Strength 1 must bring the maximum more than
    // 1,000 below that, and strength 0 more than 1,000 above it, so both directions of the slider
    // are covered.
    for (const auto& [strength, darker] : {std::pair{1.0f, true}, std::pair{0.0f, false}}) {
        auto params = blankParams();
        for (int k = 0; k < 8; ++k)
            params->p[k][0] = 0.5f;
        params->p[5][0] = strength;
        params->p[8][1] = 100.0f;
        const Image out = runStrip("MP_calcPixelColorSpectrum", *params, source);
        const uint16_t before = *std::max_element(source.begin(), source.begin() + 3);
        const uint16_t after = *std::max_element(out.begin(), out.begin() + 3);
        if (darker)
            EXPECT_LT(after, before - 1000);
        else
            EXPECT_GT(after, before + 1000);
    }
}

TEST(ColourExchange, MixesAndSwapsChannelPairs)
{
    // An amount of 0.5 averages a pair, (1000 + 2000) / 2 = 1500, and 1 swaps it. Three full
    // exchanges together leave the outer channels swapped and the middle one at its old value.
    const struct {
        float a, b, c;
        std::array<uint16_t, 3> expected;
    } cases[] = {
        {0.5f, 0.0f, 0.0f, {1500, 1500, 3000}},
        {1.0f, 0.0f, 0.0f, {2000, 1000, 3000}},
        {1.0f, 1.0f, 1.0f, {3000, 2000, 1000}},
        {0.0f, 0.0f, 0.0f, {1000, 2000, 3000}},
        // Amounts beyond 0 .. 1 act as the ends of the range.
        {3.0f, -1.0f, 0.0f, {2000, 1000, 3000}},
    };
    // An opacity of 99.9999 is just low enough to take the masked path, yet the share of the
    // source it leaves is far below one step, so the same expected values serve both runs.
    for (const auto& c : cases)
        for (float opacity : {100.0f, 99.9999f}) {
            auto params = blankParams();
            params->p[0][0] = c.a;
            params->p[1][0] = c.b;
            params->p[2][0] = c.c;
            params->p[3][1] = opacity;
            const Image out = runStrip("MP_calcPixelColorExchange", *params, colourStrip({{1000, 2000, 3000}}));
            for (int k = 0; k < 3; ++k) {
                // The plain worker is exact; the masked one through the float convention.
                if (opacity == 100.0f)
                    EXPECT_EQ(out[k], c.expected[k]) << c.a << " " << c.b << " " << c.c;
                else
                    EXPECT_NEAR(out[k], c.expected[k], 1) << c.a << " " << c.b << " " << c.c;
            }
        }
}
