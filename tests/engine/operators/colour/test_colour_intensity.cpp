/*
 * Runs the three per-pixel colour strength operators, intensity, vibrance and smart vibrance, on
 * small synthetic pictures. A test builds a parameter block with colourParams, changes single rows
 * where it needs to, sends the picture through run by operator name and compares the 16-bit result
 * with a value worked out here. The operators raise dark values a little even where they have no
 * colour effect, so an unchanged pixel is expected at lifted(v) and not at v. Only a setting that
 * is not finite must bring the source back bit for bit.
 */
#include "tests/engine/operators/colour/colour_test_support.h"

#include "engine/compute/operator_registry.h"
#include "engine/operators/colour/colour_intensity.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace colourtest;

namespace {

const char* const kIntensity = "MP_calcPixelColorIntensity";
const char* const kVibrance = "MP_calcPixelColorVibrance";
const char* const kSmart = "MP_calcPixelSmartColorVibrance";
const char* const kAll[] = {kIntensity, kVibrance, kSmart};

// Row 0 holds the strength, row 1 the mask curve and row 2 the blend settings. The flat curve
// gives each pixel the same mask, so the strength alone decides the result unless a test replaces
// the curve.
std::unique_ptr<MP_Params> colourParams(float strength, float mask = 1.0f)
{
    auto params = blankParams();
    params->p[0][0] = strength;
    setFlatCurve(params.get(), 1, mask);
    // 100 is the full blend; the masked cases below lower it to 60 or 70 to leave the plain pass.
    params->p[2][1] = 100.0f;
    return params;
}

// The value a channel v has after the lift, as the operators write it.
uint16_t lifted(uint16_t v)
{
    // The cast truncates, it does not round: 0 gives 65.535 and so 65, and 20000 gives 19980 +
    // 65.535 = 20045.5 and so 20045.
    return (uint16_t)(int)(((float)v * 0.000015259022f * 0.999f + 0.001f) * 65535.0f);
}

// Spread of the channels relative to the largest one: (20000, 30000, 40000) gives 20000 / 40000 =
// 0.5. Black would divide by zero and counts as 0.
float saturation(const uint16_t* p)
{
    const float mx = std::max({p[0], p[1], p[2]});
    const float mn = std::min({p[0], p[1], p[2]});
    return mx > 0.0f ? (mx - mn) / mx : 0.0f;
}

}  // namespace

TEST(ColourIntensity, StrengthGivesTheCurveExponent)
{
    // The exponent follows two straight lines that meet at 0.5. Up to there it is 2.5 x strength
    // (0.25 gives 0.625), above it 1.25 + 10 x (strength - 0.5), so 0.5625 gives 1.25 + 0.625 =
    // 1.875 and 1.0 gives 6.25.
    const struct {
        float strength, exponent;
    } cases[] = {{0.5f, 1.25f}, {0.499f, 1.2475f}, {0.0f, 0.0f}, {0.25f, 0.625f}, {0.5625f, 1.875f}, {1.0f, 6.25f}};
    for (const auto& c : cases)
        EXPECT_NEAR(MP_ColourCurveExponent(c.strength), c.exponent, 1e-6f) << c.strength;
}

TEST(ColourIntensity, DriversAreReachedByName)
{
    // Compares function addresses, so a name registered with the wrong one of the three drivers
    // fails here and not in a picture test.
    EXPECT_EQ(MP_GetOperatorDriver(kIntensity).driver, &MP_calcPixelColorIntensity);
    EXPECT_EQ(MP_GetOperatorDriver(kVibrance).driver, &MP_calcPixelColorVibrance);
    EXPECT_EQ(MP_GetOperatorDriver(kSmart).driver, &MP_calcPixelSmartColorVibrance);
}

// Equal channels stay equal; only the lift to 0.001 of full scale remains.
TEST(ColourIntensity, GreyStaysGreyAtItsLiftedValue)
{
    Image grey;
    // Both ends of the range and their neighbours are included, where the lift or a rounding step
    // could overflow or split the channels.
    for (int v : {0, 1, 257, 20000, 32768, 50000, 65534, 65535})
        for (int i = 0; i < 3; ++i)
            grey.push_back((uint16_t)v);
    const int pixels = (int)grey.size() / 3;
    for (const char* name : kAll)
        for (float strength : {0.1f, 0.49f, 0.5f, 0.8f, 1.0f}) {
            const Image out = run(name, 2, *colourParams(strength), grey, false, pixels, 1);
            for (int i = 0; i < pixels; ++i) {
                const uint16_t* p = &out[3 * i];
                EXPECT_EQ(p[0], p[1]) << name << " " << strength << " pixel " << i;
                EXPECT_EQ(p[1], p[2]) << name << " " << strength << " pixel " << i;
                // One step of slack for the operator's own float rounding; the equality of the
                // three channels above has none.
                EXPECT_NEAR(p[0], lifted(grey[3 * i]), 1) << name << " " << strength << " pixel " << i;
            }
        }
}

// Black leaves as 65 everywhere, through the plain pass and through the
// masked pass inside and outside the geometry set.
TEST(ColourIntensity, BlackBecomesTheLiftInPlainAndMaskedPass)
{
    const Image black(W * H * 3, 0);
    for (const char* name : kAll) {
        // One block serves both passes, so the plain pass has to come first: the masked one
        // changes the blend row and adds the geometry set for good.
        auto params = colourParams(0.8f);
        for (bool masked : {false, true}) {
            if (masked) {
                params->p[2][1] = 60.0f;
                addGeometrySet(params.get(), 3);
            }
            const Image out = run(name, 4, *params, black);
            // 0.001 x 65535 = 65.535 is truncated to 65. Source and effect are both 65 here, so
            // neither the 60 in the blend row nor the geometry mask can move the result.
            EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 65; }))
                << name << (masked ? " masked" : " plain");
        }
    }
}

TEST(ColourIntensity, MaskCurveSelectsBetweenLiftedSourceAndFullEffect)
{
    const Image source = everyValue();
    // A mask of 0 removes the colour effect but not the lift, hence the exact comparison with
    // lifted and not with the source.
    const Image none = run(kIntensity, 4, *colourParams(0.9f, 0.0f), source);
    for (size_t i = 0; i < source.size(); ++i)
        ASSERT_EQ(none[i], lifted(source[i])) << i;

    const Image full = run(kIntensity, 4, *colourParams(0.9f, 1.0f), source);
    // Counts channel values that moved by more than 100 steps. Greyish or clipped pixels may
    // hardly move, so more than half is asked for and not all.
    int changed = 0;
    for (size_t i = 0; i < source.size(); ++i)
        changed += std::abs((int)full[i] - (int)lifted(source[i])) > 100;
    EXPECT_GT(changed, (int)source.size() / 2);
}

// More colour or less, the channel sum stays where no channel reaches white.
TEST(ColourIntensity, IntensityKeepsTheChannelSum)
{
    const uint16_t colours[][3] = {{20000, 30000, 40000}, {5000, 9000, 3000}, {30000, 12000, 25000}};
    for (float strength : {0.2f, 0.7f}) {
        for (const auto& c : colours) {
            const Image in = flatImage(1, c[0], c[1], c[2]);
            const Image out = run(kIntensity, 1, *colourParams(strength), in, false, 1, 1);
            // The sum is taken after the lift: (20000, 30000, 40000) becomes 20045 + 30035 + 40025
            // = 90105. The tolerance of 3 allows one step of truncation per channel.
            const int sumIn = lifted(c[0]) + lifted(c[1]) + lifted(c[2]);
            EXPECT_NEAR(out[0] + out[1] + out[2], sumIn, 3) << strength;
            const float before = saturation(in.data());
            const float after = saturation(out.data());
            // A strength of 0.5 is the turning point: 0.7 must raise the saturation and 0.2 must
            // lower it, by a clear 0.05 each.
            if (strength > 0.5f)
                EXPECT_GT(after, before + 0.05f);
            else
                EXPECT_LT(after, before - 0.05f);
        }
    }
}

TEST(ColourIntensity, VibranceFavoursDullColours)
{
    // Two blues (far from the spared orange), one dull, one strongly saturated.
    const Image dull = flatImage(1, 30000, 32000, 38000);
    // The saturations are 8000 / 38000 = 0.21 for the dull blue and 44000 / 52000 = 0.85 for the
    // vivid one.
    const Image vivid = flatImage(1, 8000, 14000, 52000);
    for (const char* name : {kVibrance, kSmart}) {
        const Image dullOut = run(name, 1, *colourParams(0.9f), dull, false, 1, 1);
        const Image vividOut = run(name, 1, *colourParams(0.9f), vivid, false, 1, 1);
        // Gains are ratios, which makes the two blues comparable. Saturation cannot pass 1, so the
        // vivid blue can gain at most 1 / 0.846 = 1.18.
        const float dullGain = saturation(dullOut.data()) / saturation(dull.data());
        const float vividGain = saturation(vividOut.data()) / saturation(vivid.data());
        EXPECT_GT(dullGain, 1.2f) << name;
        EXPECT_GT(dullGain, vividGain + 0.1f) << name;
    }
    // Intensity alone does not spare the saturated colour as much.
    const Image vividIntensity = run(kIntensity, 1, *colourParams(0.9f), vivid, false, 1, 1);
    // That ceiling alone would hold the vivid gain down, so the same blue is also compared with
    // the intensity operator at equal strength.
    const Image vividVibrance = run(kVibrance, 1, *colourParams(0.9f), vivid, false, 1, 1);
    EXPECT_GT(saturation(vividIntensity.data()), saturation(vividVibrance.data()));
}

TEST(ColourIntensity, VibranceSparesSaturatedOrange)
{
    // Strongly saturated orange: the keep factor is near 0.
    const Image orange = flatImage(1, 60000, 30000, 600);
    // Strength 1.0 is the hardest case, with the largest exponent of the table above, yet each
    // channel must stay within 300 steps of its lifted value.
    for (const char* name : {kVibrance, kSmart}) {
        const Image out = run(name, 1, *colourParams(1.0f), orange, false, 1, 1);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out[c], lifted(orange[c]), 300) << name << " channel " << c;
    }
}

TEST(ColourIntensity, SameResultAtAnyThreadCountAndInPlace)
{
    const Image source = everyValue();
    for (const char* name : kAll) {
        for (bool masked : {false, true}) {
            auto params = colourParams(0.73f);
            // Six points as x, y pairs with x in steps of 0.2. The heights rise and fall, so
            // pixels of different brightness get different masks and a wrongly assigned row would
            // show.
            const float curve[12] = {0.0f, 0.2f, 0.2f, 0.9f, 0.4f, 1.0f, 0.6f, 0.7f, 0.8f, 0.4f, 1.0f, 0.1f};
            std::copy(curve, curve + 12, params->p[1]);
            if (masked) {
                params->p[2][0] = 5.0f;
                params->p[2][1] = 70.0f;
                addGeometrySet(params.get(), 3);
            }
            const Image reference = run(name, 1, *params, source);
            // Guards the comparisons below, which would also hold if the operator did nothing.
            EXPECT_NE(reference, source);
            EXPECT_EQ(run(name, 3, *params, source), reference) << name << masked;
            EXPECT_EQ(run(name, 8, *params, source), reference) << name << masked;
            EXPECT_EQ(run(name, 8, *params, source, true), reference) << name << masked;
        }
    }
}

TEST(ColourIntensity, NonFiniteStrengthOrCurveHasNoEffect)
{
    const Image source = everyValue();
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
    for (const char* name : kAll)
        for (float value : bad) {
            auto params = colourParams(value);
            // The source itself is expected, not lifted(source), so even the 0.001 lift has to be
            // absent.
            EXPECT_EQ(run(name, 4, *params, source), source) << name;
            params = colourParams(0.8f);
            // Index 5 is the height of the third curve point. The strength is valid again here, so
            // the curve alone has to stop the operator.
            params->p[1][5] = value;
            EXPECT_EQ(run(name, 4, *params, source), source) << name;
        }
}
