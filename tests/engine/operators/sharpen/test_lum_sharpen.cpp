/*
 * Tests the luminance sharpen against a simple model: a pixel moves away from the mean that the
 * denoise driver gives for the same strength and quality. Both drivers take blocks from
 * lumSharpenParams, so the mean can be measured first and the expected value worked out from it.
 */
#include "engine/operators/denoise/lum_denoise.h"
#include "engine/operators/sharpen/lum_sharpen.h"
#include "tests/engine/operators/denoise/noisy_step.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace noisystep;

// lumPatchParams takes the row before the curve value, so the last two arguments change places.
// The masked driver's test puts the curve in row 7 instead of row 2.
std::unique_ptr<MP_Params> lumSharpenParams(float strength, float quality, float curve, int curveRow = 2)
{
    return lumPatchParams(strength, quality, curveRow, curve);
}

// The sharpen pushes each pixel 1.2 times its distance from the mean that the
// luminance denoise (curve 1) stores, scaled by the curve.
TEST(LumSharpen, MovesAwayFromTheDenoisedMean)
{
    const NoisyStep fixture;
    const noisystep::Image part = fixture.crop(96, 40, 64, 64);
    for (float curve : {1.0f, 0.5f}) {
        const noisystep::Image mean = run(MP_calcPixelDeNoiseLumHD, 2, *lumSharpenParams(0.5f, 0.3f, 1.0f), part);
        const noisystep::Image sharp = run(MP_calcPixelHDLumSharpen, 2, *lumSharpenParams(0.5f, 0.3f, curve), part);
        int clamped = 0;
        for (size_t i = 0; i < part.data.size(); ++i) {
            const double c = part.data[i];
            // For c = 30000, a mean of 29000 and a curve of 0.5 this gives 30600.
            const double want = c + 1.2 * curve * (c - mean.data[i]);
            if (want >= 65535.0 || want <= 0.0) {
                ++clamped;
                ASSERT_EQ(sharp.data[i], want > 0.0 ? 65535 : 0) << i;
            } else {
                ASSERT_NEAR(sharp.data[i], want, 2.5) << i;
            }
        }
        // At most 121 of the 12288 values may clamp, so nearly all are checked against the
        // formula.
        EXPECT_LT(clamped, (int)part.data.size() / 100);
    }
}

TEST(LumSharpen, ClampsWhatLeavesTheRangeAndKeepsFlatAreas)
{
    noisystep::Image image{24, 24, std::vector<uint16_t>(24 * 24 * 3, 40000)};
    for (int c = 0; c < 3; ++c) {
        // By the formula above, 65000 passes 65535 once its mean is below about 64554, and 300
        // reaches 0 once its mean is 550 or more.
        image.at(12, 12, c) = 65000;
        image.at(5, 5, c) = 300;
    }
    const noisystep::Image out = run(MP_calcPixelHDLumSharpen, 2, *lumSharpenParams(1.0f, 0.5f, 1.0f), image);
    EXPECT_EQ(out.at(12, 12, 0), 65535);
    EXPECT_EQ(out.at(5, 5, 1), 0);
    // A flat area keeps its value up to the rounding of the mean.
    EXPECT_NEAR(out.at(20, 20, 2), 40000, 1);
}

TEST(LumSharpen, MaskedFormWithAZeroCurveStaysAtTheSource)
{
    const NoisyStep fixture;
    const noisystep::Image part = fixture.crop(100, 30, 50, 50);
    // A curve of 0 scales the push to nothing even at full strength, which leaves just one unit of
    // rounding.
    auto params = lumSharpenParams(1.0f, 0.3f, 0.0f, 7);
    const noisystep::Image out = run(MP_calcPixelMaskHDLumSharpen, 3, *params, part);
    for (size_t i = 0; i < part.data.size(); ++i)
        ASSERT_LE(std::abs((int)out.data[i] - (int)part.data[i]), 1) << i;
}

}  // namespace
