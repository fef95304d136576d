/*
 * Compares the colour mix and the blend with the unprocessed picture against formulas worked out
 * in double precision. The mix goes through run by name, while the blend is called through
 * callDriver because its destination already holds the processed picture and is an input as well
 * as the output. The helpers mix and blend fill rows 0 and 1 of a block whose blend row is 2.
 */
#include "tests/engine/operators/colour/colour_pixel_support.h"

#include "engine/operators/colour/colour_mix.h"

using namespace colourpix;
using colourtest::everyValue;
using colourtest::flatImage;
using colourtest::H;
using colourtest::W;

namespace {

const char* const kMix = "MP_calcPixelColorMix";

std::unique_ptr<MP_Params> mix(float amount, float r, float g, float b)
{
    auto params = opaqueParams(2);
    // The weights add up to 1 and are used again in the expected luminance below, so the two
    // places have to change together.
    params->lumr = 0.3333f;
    params->lumg = 0.3334f;
    params->lumb = 0.3333f;
    params->p[0][0] = amount;
    params->p[1][2] = r;
    params->p[1][3] = g;
    params->p[1][4] = b;
    return params;
}

std::unique_ptr<MP_Params> blend(float amount, float mask)
{
    auto params = opaqueParams(2);
    params->p[0][0] = amount;
    colourtest::setFlatCurve(params.get(), 1, mask);
    return params;
}

// The processed picture: every value of the unprocessed one, turned over.
Image turned(const Image& source)
{
    // The cast keeps the low 16 bits: 10000 gives 82345 - 65536 = 16809. Since 7 is odd, different
    // source values still give different results.
    Image image(source.size());
    for (size_t i = 0; i < source.size(); ++i)
        image[i] = (uint16_t)(source[i] * 7 + 12345);
    return image;
}

}  // namespace

TEST(ColorMix, FullAmountTintsAtTheSameLuminance)
{
    // Red carries only 0.3333 of the luminance, so grey at 0.5 would need red at about 1.5; it is
    // clipped to 65535 and the other two channels are 0.
    EXPECT_EQ(colourtest::run(kMix, 2, *mix(1.0f, 1.0f, 0.0f, 0.0f), flatImage(1, 32768, 32768, 32768), false, 1, 1),
              flatImage(1, 65535, 0, 0));
    // The all-zero colour is the neutral grey: each pixel becomes grey at its
    // own luminance, a little lower for the 0.001 in the scale.
    const Image source = everyValue();
    const Image neutral = colourtest::run(kMix, 3, *mix(1.0f, 0.0f, 0.0f, 0.0f), source);
    EXPECT_EQ(neutral, colourtest::run(kMix, 3, *mix(1.0f, 0.57734996f, 0.57734996f, 0.57734996f), source));
    // Every 997th pixel is enough for the formula. With Y = 40000 the divisor 1.00173 gives about
    // 39931.
    for (size_t p = 0; p < source.size(); p += 3 * 997) {
        const double Y = 0.3333 * source[p] + 0.3334 * source[p + 1] + 0.3333 * source[p + 2];
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(neutral[p + c], Y / (1 + 0.001 / 0.57734996), 1.5) << p;
    }
}

TEST(ColorMix, NoAmountKeepsThePicture)
{
    const Image source = everyValue();
    EXPECT_EQ(colourtest::run(kMix, 3, *mix(0.0f, 0.2f, 0.9f, 0.4f), source), roundTrip(source));
}

TEST(OriginalBlend, AmountMovesTowardOrAwayFromTheOriginal)
{
    Image original = everyValue();
    const Image current = turned(original);
    const struct {
        float amount, mask;
    } cases[] = {{1.0f, 1.0f}, {0.0f, 1.0f}, {0.5f, 1.0f}, {0.9f, 0.0f}, {0.75f, 1.0f}};
    for (const auto& c : cases) {
        Image destination = current;
        ASSERT_EQ(callDriver(MP_calcPixelOriginalBlend, 3, *blend(c.amount, c.mask), &original, &destination),
                  MP_SUCCESS);
        // The signed share of the original: amount 1 gives 1, 0.5 gives 0 and 0 gives -1, which
        // moves away from it. Current 20000 and original 30000 at -1 give 10000; results outside
        // the range are clipped.
        const double d = (2.0 * c.amount - 1.0) * c.mask;
        for (size_t i = 0; i < original.size(); ++i) {
            const double expected = std::clamp(current[i] + d * ((double)original[i] - current[i]), 0.0, 65535.0);
            // With a share of -1, 0 or 1 the result is a whole number and must match exactly. Only
            // 0.5 can fall between two steps, where rounding may go either way.
            ASSERT_NEAR(destination[i], expected, d == 0.5 ? 1.0 : 0.0)
                << "amount " << c.amount << ", mask " << c.mask << " at " << i;
        }
    }
}

TEST(OriginalBlend, OneBufferForBothChangesNothing)
{
    const Image source = turned(everyValue());
    for (float amount : {0.0f, 0.3f, 1.0f}) {
        Image image = source;
        // Original and current are the same value, so the difference is 0 and no amount can move
        // it.
        ASSERT_EQ(callDriver(MP_calcPixelOriginalBlend, 3, *blend(amount, 1.0f), &image, &image), MP_SUCCESS);
        EXPECT_EQ(image, source) << amount;
    }
}

TEST(OriginalBlend, MaskCurveFollowsTheProcessedLuminance)
{
    // A ramp mask over a dark and a light processed pixel: the light one
    // takes more of the original.
    Image original = flatImage(2, 30000, 30000, 30000);
    // 6553 and 58981 are 0.1 and 0.9 of full scale, so the ramp gives those two values as masks.
    Image destination = {6553, 6553, 6553, 58981, 58981, 58981};
    auto params = blend(1.0f, 0.0f);
    setCurve(params.get(), 1, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f});
    ASSERT_EQ(callDriver(MP_calcPixelOriginalBlend, 2, *params, &original, &destination, 2, 1), MP_SUCCESS);
    // The engine's spline through the six points is close to the line.
    EXPECT_NEAR(destination[0], 6553 + 0.1 * (30000 - 6553), 200);
    // The light pixel moves by 0.9 of the way to 30000 and ends near 32898, the dark one by 0.1
    // and ends near 8898.
    EXPECT_NEAR(destination[3], 58981 + 0.9 * (30000 - 58981), 200);
}
