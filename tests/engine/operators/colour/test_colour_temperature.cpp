#include "tests/engine/operators/colour/colour_pixel_support.h"

#include "engine/operators/colour/channel_power_luts.h"
#include "engine/operators/colour/colour_temperature.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/shared_tables.h"

#include <algorithm>
#include <cmath>

using namespace colourpix;
using colourtest::everyValue;
using colourtest::H;
using colourtest::W;

namespace {

const char* const kTemperature = "MP_calcPixelColorTemperature";
const float kNeutral = 0.353851852f;

std::unique_ptr<MP_Params> temperature(float t, float mask = 1.0f)
{
    auto params = opaqueParams(2);
    params->p[0][0] = t;
    colourtest::setFlatCurve(params.get(), 1, mask);
    return params;
}

// The exponent a power table was filled with, read back at index i.
double exponentOf(const float* table, int i)
{
    return std::log((double)table[i]) / std::log(i * (double)MP_FLOAT_PIXEL_UNIT);
}

// A grey ramp, dark to light along the rows.
Image greyRamp()
{
    Image image((size_t)W * H * 3);
    for (int i = 0; i < W * H; ++i)
        image[3 * i] = image[3 * i + 1] = image[3 * i + 2] = (uint16_t)(i * 65535 / (W * H - 1));
    return image;
}

}  // namespace

TEST(ColorTemperature, PowerTablesHoldTheBalancedExponents)
{
    const struct {
        float t;
        double r, g, b;
    } cases[] = {{1.0f, 0.54, 0.83, 1.31}, {0.0f, 1.525, 1.0, 0.525}, {kNeutral, 1.0, 1.0, 1.0}};
    const Image source = everyValue();
    for (const auto& c : cases) {
        MP_Init("", 3, 1920, 1080);
        MP_Params params = *temperature(c.t);
        Image out(source.size());
        Image in = source;
        ASSERT_EQ(MP_calcPixelColorTemperature(W, H, in.data(), out.data(), 6, 6, &params), MP_SUCCESS);
        for (int i : {1000, 32768, 60000}) {
            EXPECT_NEAR(exponentOf(MP_RedPowerLUT, i), c.r, 1e-4) << c.t << " at " << i;
            EXPECT_NEAR(exponentOf(MP_GreenPowerLUT, i), c.g, 1e-4) << c.t << " at " << i;
            EXPECT_NEAR(exponentOf(MP_BluePowerLUT, i), c.b, 1e-4) << c.t << " at " << i;
        }
        MP_Release();
    }
    // Far outside the slider's range the exponents stay within 0 .. 4.
    float e[3];
    MP_ColorTemperatureExponents(-20.0f, e);
    for (float v : e)
        EXPECT_TRUE(v >= 0.0f && v <= 4.0f) << v;
}

TEST(ColorTemperature, ZeroExponentTableIsOneEverywhere)
{
    MP_Init("", 2, 1920, 1080);
    MP_ChannelPowerJob job;
    job.channelExponent[0] = 0.0f;
    job.channelExponent[1] = 2.0f;
    job.channelExponent[2] = 1.0f;
    MP_Params params = *colourtest::blankParams();
    MP_RunTablePass(MP_MT_CalcChannelPowerLUTs, &job, &params, 3);
    MP_Release();
    for (int i : {0, 1, 40000, 65535})
        EXPECT_EQ(MP_RedPowerLUT[i], 1.0f) << i;
    EXPECT_EQ(MP_GreenPowerLUT[0], 0.0f);
    EXPECT_FLOAT_EQ(MP_GreenPowerLUT[32768], std::pow(32768 * MP_FLOAT_PIXEL_UNIT, 2.0f));
    EXPECT_EQ(MP_BluePowerLUT[65535], 65535 * MP_FLOAT_PIXEL_UNIT);
}

TEST(ColorTemperature, WarmAboveTheNeutralPointCoolBelow)
{
    const Image ramp = greyRamp();
    const Image warm = colourtest::run(kTemperature, 3, *temperature(0.9f), ramp);
    const Image cool = colourtest::run(kTemperature, 3, *temperature(0.1f), ramp);
    for (int i = W * H / 5; i < W * H * 4 / 5; i += 97) {
        const uint16_t* w = &warm[3 * (size_t)i];
        const uint16_t* c = &cool[3 * (size_t)i];
        EXPECT_TRUE(w[0] > w[1] && w[1] > w[2]) << "warm at " << ramp[3 * i];
        EXPECT_TRUE(c[2] > c[1] && c[1] > c[0]) << "cool at " << ramp[3 * i];
    }
}

TEST(ColorTemperature, NeutralPointOrZeroMaskKeepsThePicture)
{
    const Image source = everyValue();
    EXPECT_EQ(colourtest::run(kTemperature, 3, *temperature(kNeutral), source), roundTrip(source));
    EXPECT_EQ(colourtest::run(kTemperature, 3, *temperature(0.95f, 0.0f), source), roundTrip(source));
}

// Settings met before take their tables from where they were kept: the bytes
// and the shared power tables must be those of a fresh build, also after
// another operator wrote over the shared tables, and a change of the
// temperature or of the mask curve alone must build anew.
TEST(ColorTemperature, KeptTablesGiveTheBytesOfAFreshBuild)
{
    const Image source = everyValue();
    auto curved = temperature(0.8f);
    setCurve(curved.get(), 1, {0.2f, 0.5f, 0.9f, 1.0f, 0.7f, 0.4f});
    const Image flat = colourtest::run(kTemperature, 3, *temperature(0.8f), source);
    const Image first = colourtest::run(kTemperature, 3, *curved, source);
    const std::vector<float> red(MP_RedPowerLUT, MP_RedPowerLUT + 65536);
    EXPECT_NE(first, flat);

    for (float* table : {MP_SharedFloatTable1, MP_SharedFloatTable2, MP_SharedFloatTable3, MP_SharedFloatTable4})
        std::fill(table, table + MP_SHARED_FLOAT_TABLE_SIZE, -1.0f);
    EXPECT_EQ(colourtest::run(kTemperature, 3, *curved, source), first);
    EXPECT_TRUE(std::equal(red.begin(), red.end(), MP_RedPowerLUT));

    auto cooler = temperature(0.2f);
    setCurve(cooler.get(), 1, {0.2f, 0.5f, 0.9f, 1.0f, 0.7f, 0.4f});
    EXPECT_NE(colourtest::run(kTemperature, 3, *cooler, source), first);
    EXPECT_EQ(colourtest::run(kTemperature, 3, *temperature(0.8f), source), flat);
    EXPECT_EQ(colourtest::run(kTemperature, 3, *curved, source), first);
}

// The vector forms (the sixteen-lane one evaluates the mask curve in the
// lanes where its pieces give the table, and reads the table where they do
// not) against the reference form: every 16-bit value, a width that leaves a
// ragged end, into another buffer and in place, over curves that clamp
// above 1 and below 0, a flat one and one with coincident knots.
TEST(ColorTemperature, VectorFormsGiveTheReferenceBits)
{
    const struct {
        float t;
        float y[6];
        float x2;  // second knot (0.2 unless it coincides with the third)
    } cases[] = {
        {0.8f, {0.2f, 0.5f, 0.9f, 1.0f, 0.7f, 0.4f}, 0.2f},
        {0.0f, {-0.5f, 1.8f, -0.3f, 1.4f, 0.0f, 1.2f}, 0.2f},
        {1.0f, {0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f}, 0.2f},
        {0.3f, {0.1f, 0.9f, 0.4f, 0.8f, 0.2f, 1.0f}, 0.4f},
        {kNeutral, {1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f}, 0.2f},
    };
    const Image source = everyValue();
    const int width = 241, height = 271;
    for (const auto& c : cases) {
        auto params = temperature(c.t);
        setCurve(params.get(), 1, c.y);
        params->p[1][2] = c.x2;
        for (bool inPlace : {false, true}) {
            MP_SetOperatorFastPath(false);
            const Image reference = colourtest::run(kTemperature, 3, *params, source, inPlace, width, height);
            MP_SetOperatorFastPath(true);
            const Image fast = colourtest::run(kTemperature, 3, *params, source, inPlace, width, height);
            EXPECT_EQ(fast, reference) << "t " << c.t << " second knot " << c.x2 << (inPlace ? " in place" : "");
        }
    }
}
