// Negative, sepia, per-channel gamma, colour balance and sigmoid colour.

#include "colour_test_support.h"

#include "engine/settings.h"

#include <algorithm>
#include <cmath>

using namespace colourtest;


TEST(TonalColour, NegativeInvertsExactlyAndHalfOpacityGivesMiddleGrey)
{
    const Image source = everyValue();
    auto params = blankParams();
    params->p[0][1] = 100.0f;
    const Image plain = run("MP_calcPixelNegative", 4, *params, source);
    for (size_t i = 0; i < source.size(); ++i)
        ASSERT_EQ(plain[i], 65535 - source[i]) << i;

    params->p[0][1] = 50.0f;
    const Image half = run("MP_calcPixelNegative", 4, *params, source);
    EXPECT_TRUE(std::all_of(half.begin(), half.end(), [](uint16_t v) { return v == 32767; }));
}

TEST(TonalColour, ColorBalanceShiftsTowardsCyan)
{
    auto params = blankParams();
    params->p[0][0] = 0.3f;
    params->p[1][0] = params->p[2][0] = 0.5f;
    params->p[3][1] = 100.0f;
    const Image out = runStrip("MP_calcPixelColorBalance", *params, colourStrip({{32768, 32768, 32768}}));
    EXPECT_NEAR(out[0], 24868, 1);
    EXPECT_NEAR(out[1], 37614, 1);
    EXPECT_NEAR(out[2], 37614, 1);

    // One channel at 1 and the others at 0: that channel's exponent clamps
    // to 0, so it becomes white everywhere, black included.
    params->p[0][0] = 1.0f;
    params->p[1][0] = params->p[2][0] = 0.0f;
    const Image white = runStrip("MP_calcPixelColorBalance", *params, colourStrip({{0, 100, 200}, {40000, 0, 65535}}));
    for (size_t i = 0; i < white.size(); i += 3)
        EXPECT_EQ(white[i], 65535) << i;
}

TEST(TonalColour, GammaColorNeutralKeepsThePictureAndExtremesBend)
{
    const Image source = everyValue();
    auto params = blankParams();
    params->p[0][0] = params->p[1][0] = params->p[2][0] = 0.5f;
    params->p[3][1] = 100.0f;
    const Image same = run("MP_calcPixelGammaColor", 4, *params, source);
    for (size_t i = 0; i < source.size(); ++i)
        ASSERT_EQ(same[i], (uint16_t)(int)((float)source[i] * 0.000015259022f * 65535.0f)) << i;

    // Red darkened (exponent 1.995), blue lifted almost to white (0.005);
    // settings beyond the slider range act as its ends.
    params->p[0][0] = 0.0f;
    params->p[2][0] = 3.0f;
    const Image bent = runStrip("MP_calcPixelGammaColor", *params, colourStrip({{32768, 32768, 32768}, {0, 0, 0}}));
    EXPECT_NEAR(bent[0], 65535.0 * std::pow(32768.0 / 65535.0, 1.995), 2.0);
    EXPECT_EQ(bent[1], 32768);
    EXPECT_NEAR(bent[2], 65535.0 * std::pow(32768.0 / 65535.0, 0.005), 2.0);
    EXPECT_EQ(bent[5], 0);
}

TEST(TonalColour, SigmoidColorKeepsBlackWhiteAndMiddle)
{
    for (float steepness : {0.0f, 0.5f, 1.0f}) {
        auto params = blankParams();
        for (int c = 0; c < 3; ++c) {
            params->p[2 * c][0] = 0.5f;
            params->p[2 * c + 1][0] = steepness;
        }
        params->p[6][1] = 100.0f;
        const Image out = runStrip("MP_calcPixelSigmoidColor", *params,
                                   colourStrip({{0, 65535, 32768}, {16384, 16384, 16384}}));
        EXPECT_EQ(out[0], 0) << steepness;
        EXPECT_EQ(out[1], 65535) << steepness;
        EXPECT_NEAR(out[2], 32768, 1) << steepness;
        // Steeper curves push a quarter grey further down.
        const double k = 3.0 * steepness + 1.0;
        const double s0 = 1.0 / (1.0 + std::exp(k)), s1 = 1.0 / (1.0 + std::exp(-k));
        const double y = 1.0 / (1.0 + std::exp(-(2.0 * 16384.0 / 65535.0 - 1.0) * k));
        EXPECT_NEAR(out[3], 65535.0 * (y - s0) / (s1 - s0), 2.0) << steepness;
    }
}

TEST(TonalColour, SepiaNeutralToneAndZeroCurveKeepTheInput)
{
    const Image source = everyValue();
    auto params = blankParams();
    setFlatCurve(params.get(), 0, 0.0f);
    params->p[1][2] = params->p[1][3] = params->p[1][4] = 0.5f;
    params->p[2][1] = 100.0f;
    EXPECT_EQ(run("MP_calcPixelSepia", 4, *params, source), source);
}

// The plain worker in fixed point and the masked worker in floats agree up to
// their truncations; a bright pixel under a strong tone is held at white.
TEST(TonalColour, SepiaPlainAndMaskedWorkersAgree)
{
    const Image source = everyValue();
    auto params = blankParams();
    setFlatCurve(params.get(), 0, 0.7f);
    params->p[1][2] = 0.9f;
    params->p[1][3] = 0.6f;
    params->p[1][4] = 0.3f;
    params->p[2][1] = 100.0f;
    const Image plain = run("MP_calcPixelSepia", 4, *params, source);
    params->p[2][1] = 99.9999f;
    const Image masked = run("MP_calcPixelSepia", 4, *params, source);
    int worst = 0;
    for (size_t i = 0; i < source.size(); ++i)
        worst = std::max(worst, std::abs((int)plain[i] - (int)masked[i]));
    EXPECT_LE(worst, 16);

    const Image white = runStrip("MP_calcPixelSepia", *params, colourStrip({{65535, 65535, 65535}}));
    EXPECT_EQ(white[0], 65535);
}

// Luminance weights that sum above 1 keep the plain worker's table index in
// the table (this test also runs under AddressSanitizer).
TEST(TonalColour, SepiaWithHeavyLuminanceWeightsStaysInTheTable)
{
    auto params = blankParams();
    params->lumr = params->lumg = params->lumb = 0.5f;
    setFlatCurve(params.get(), 0, 1.0f);
    params->p[1][2] = params->p[1][3] = params->p[1][4] = 0.5f;
    params->p[2][1] = 100.0f;
    const Image out = runStrip("MP_calcPixelSepia", *params, colourStrip({{65535, 65535, 65535}, {60000, 50000, 40000}}));
    // Grey tone at full strength: white stays (nearly) white.
    EXPECT_GE(out[0], 65530);
    for (int c = 0; c < 3; ++c)
        EXPECT_GE(out[3 + c], 65530);
}

// A cancelled run starts no band: a separate destination keeps what it held.
TEST(TonalColour, CancelledRunKeepsTheDestination)
{
    const struct {
        const char* name;
        int blendRow;
    } cases[] = {{"MP_calcPixelNegative", 0},     {"MP_calcPixelSepia", 2},        {"MP_calcPixelGammaColor", 3},
                 {"MP_calcPixelColorBalance", 3}, {"MP_calcPixelSigmoidColor", 6}, {"MP_calcPixelHSL", 4},
                 {"MP_calcPixelAdjustHSL", 5},    {"MP_calcPixelColorPalette", 8}, {"MP_calcPixelColorSpectrum", 8},
                 {"MP_calcPixelColorExchange", 3}};
    for (const auto& c : cases)
        for (float opacity : {100.0f, 50.0f}) {
            auto params = blankParams();
            for (int row = 0; row < c.blendRow; ++row)
                params->p[row][0] = 0.3f;
            params->p[c.blendRow][1] = opacity;
            Image source = everyValue();
            Image destination(source.size(), 7);
            MP_Init("", 4, 1920, 1080);
            MP_UI_SetCancelRequest(1);
            const int result = MP_calcCPUKernel(c.name, W, H, source.data(), destination.data(), 6, 6, params.get(),
                                                -1, 0.0f, 1.0f);
            MP_UI_SetCancelRequest(0);
            MP_Release();
            EXPECT_EQ(result, MP_SUCCESS) << c.name;
            EXPECT_TRUE(std::all_of(destination.begin(), destination.end(), [](uint16_t v) { return v == 7; }))
                << c.name << " " << opacity;
        }
}
