#include "engine/compute/kernel_shape.h"
#include "engine/operators/gradation/relief_lighting.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "tests/engine/operators/effect_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

Image reliefNoiseImage(int width, int height, unsigned seed = 11)
{
    std::mt19937 random(seed);
    Image image((size_t)width * height * 3);
    for (uint16_t& v : image)
        v = (uint16_t)(random() & 0xFFFF);
    return image;
}

// A grey ramp along x, rising or falling, between 0.2 and 0.8.
Image rampImage(int width, int height, bool rising)
{
    Image image((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int t = rising ? x : width - 1 - x;
            const uint16_t v = (uint16_t)(13107 + t * 39321 / (width - 1));
            for (int c = 0; c < 3; ++c)
                image[((size_t)y * width + x) * 3 + c] = v;
        }
    return image;
}

double meanValue(const Image& image)
{
    double sum = 0;
    for (uint16_t v : image)
        sum += v;
    return sum / (double)image.size();
}

// The block these operators get from the dispatch: kernel multiplier 1 and
// the rows of a round kernel of `radius`.
std::unique_ptr<MP_Params> reliefParams(int radius)
{
    auto params = ::blankParams();
    params->unit_kernel_multiplier = 1.0f;
    params->kernel_exponent = 2.0f;
    MP_CalcKernelShapeTable(radius, params.get());
    return params;
}

void lightTunerSettings(MP_Params& p, float size, float lightX, float lightY)
{
    p.p[0][0] = size;
    p.p[1][0] = 0.5f;
    p.p[2][0] = lightX;
    p.p[2][1] = lightY;
    p.p[3][1] = 100.0f;
}

void softReliefSettings(MP_Params& p, float tint)
{
    p.p[0][0] = 0.1f;
    p.p[1][0] = 0.6f;
    p.p[2][0] = 0.2f;
    p.p[3][0] = tint;
    p.p[4][0] = 0.8f;
    p.p[4][1] = 0.3f;
    p.p[5][2] = 0.9f;
    p.p[5][3] = 0.2f;
    p.p[5][4] = 0.1f;
    p.p[6][1] = 100.0f;
}

void reflectorSettings(MP_Params& p)
{
    p.p[0][0] = 0.9f;
    p.p[0][1] = 0.2f;
    p.p[1][2] = 1.0f;
    p.p[1][3] = 0.8f;
    p.p[1][4] = 0.3f;
    p.p[2][1] = 100.0f;
}

using ReliefLighting = EffectEngineTest;

TEST_F(ReliefLighting, LightFromTheRightBrightensTheFaceTurnedToIt)
{
    auto params = reliefParams(5);
    lightTunerSettings(*params, 0.1f, 1.0f, 0.5f);
    const int W = 64, H = 16;
    const Image falling = rampImage(W, H, false), rising = rampImage(W, H, true);
    const double gainFalling = meanValue(runSucceeding("MP_calcPixelLightTuner", W, H, falling, *params)) /
                               meanValue(falling);
    const double gainRising =
        meanValue(runSucceeding("MP_calcPixelLightTuner", W, H, rising, *params)) / meanValue(rising);
    EXPECT_GT(gainFalling, gainRising * 1.02);
}

TEST_F(ReliefLighting, FlatGreyUnderTheLightFromAboveTakesTheFullGain)
{
    auto params = reliefParams(5);
    lightTunerSettings(*params, 0.1f, 0.5f, 0.5f);
    const Image out = runSucceeding("MP_calcPixelLightTuner", 30, 20, flatImage(30, 20, 32768), *params);
    const float e = 0.5f * 2.0f + 0.001f;
    const int expected = (int)std::min(65535.0f, 32768.0f * (1.0f + e / 2.0f));
    for (uint16_t v : out)
        ASSERT_NEAR(v, expected, 1);
}

TEST_F(ReliefLighting, ReflectorLeavesBlackAndAddsLightToGrey)
{
    auto params = reliefParams(25);
    reflectorSettings(*params);
    const Image black = flatImage(20, 12, 0);
    EXPECT_EQ(runSucceeding("MP_calcPixelAddReflector", 20, 12, black, *params), black);
    const Image grey = flatImage(20, 12, 20000);
    const Image lit = runSucceeding("MP_calcPixelAddReflector", 20, 12, grey, *params);
    EXPECT_GT(pixelAt(lit, 20, 10, 6)[0], 20000);
    // Red is the reflector's largest channel and takes the most light.
    EXPECT_GT(pixelAt(lit, 20, 10, 6)[0], pixelAt(lit, 20, 10, 6)[2]);
}

TEST_F(ReliefLighting, SoftReliefWithoutTintGivesTheLitColour)
{
    auto params = reliefParams(5);
    softReliefSettings(*params, 0.0f);
    const int W = 40, H = 30;
    const Image grey = flatImage(W, H, 18000);
    const Image out = runSucceeding("MP_calcPixelSoftRelief", W, H, grey, *params);
    // Inside, every window is whole and level: the cosine is the light's own.
    const float lx = (0.8f - 0.5f) * 0.95f, ly = (0.3f - 0.5f) * 0.95f;
    const float cosine = 0.1f / std::sqrt(lx * lx + ly * ly + 0.01f);
    const float e = 0.6f * 1.5f + 0.001f;
    const float gain = std::pow(cosine, e) * (e * 0.5f + 1.0f);
    const int radius = (int)(0.1f * 50.0f);
    for (int y = radius; y < H - radius; ++y)
        for (int x = radius; x < W - radius; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(pixelAt(out, W, x, y)[c], 18000.0f * gain, 2.0f) << x << ", " << y;
    // The tint colour plays no part at strength 0.
    params->p[5][2] = 0.0f;
    params->p[5][4] = 1.0f;
    EXPECT_EQ(runSucceeding("MP_calcPixelSoftRelief", W, H, reliefNoiseImage(W, H), *params),
              [&] {
                  softReliefSettings(*params, 0.0f);
                  return runSucceeding("MP_calcPixelSoftRelief", W, H, reliefNoiseImage(W, H), *params);
              }());
}

TEST_F(ReliefLighting, SoftReliefTintPullsTowardsTheTintColour)
{
    auto params = reliefParams(5);
    softReliefSettings(*params, 0.8f);
    const Image out = runSucceeding("MP_calcPixelSoftRelief", 30, 20, flatImage(30, 20, 30000), *params);
    const uint16_t* p = pixelAt(out, 30, 15, 10);
    EXPECT_GT(p[0], p[1]);
    EXPECT_GT(p[1], p[2]);
}

// A radius of 20 x 50 from a preset is held at 500: the same picture as
// exactly 500, another than 499, with the kernel rows the dispatcher fills
// for radii above 500 (one column a row).
TEST_F(ReliefLighting, RadiusFromAPresetIsHeldAt500)
{
    const int W = 3, H = 1100;
    const Image source = reliefNoiseImage(W, H);
    auto run = [&](float size) {
        auto params = reliefParams(1000);
        lightTunerSettings(*params, size, 0.3f, 0.9f);
        Image src = source, dst(source.size());
        EXPECT_EQ(MP_calcPixelLightTuner(W, H, src.data(), dst.data(), 6, 6, params.get()), MP_SUCCESS);
        return dst;
    };
    const Image at20 = run(20.0f);
    EXPECT_EQ(at20, run(10.0f));
    EXPECT_NE(at20, run(9.98f));
    auto params = reliefParams(1000);
    lightTunerSettings(*params, 20.0f, 0.3f, 0.9f);
    EXPECT_NE(runSucceeding("MP_calcPixelLightTuner", W, H, source, *params), source);
}

int g_shortPlaneRequests = 0;
uint64_t g_shortPlaneBytes = 0;

// Grants the soft relief's own 16-bit plane, refuses the blur's plane of the same size.
bool refuseTheBlursPlane(uint64_t size)
{
    return size != g_shortPlaneBytes || ++g_shortPlaneRequests < 2;
}

TEST_F(ReliefLighting, RefusedBlurBufferLeavesTheDestination)
{
    auto params = reliefParams(5);
    softReliefSettings(*params, 0.5f);
    params->p[2][0] = 1.0f;  // a blur radius of 1 on this size
    const int W = 64, H = 40;
    g_shortPlaneBytes = (uint64_t)W * H * 2;
    g_shortPlaneRequests = 0;
    MP_SetAllocationHook(refuseTheBlursPlane);
    int result = 0;
    const Image out = runOperator("MP_calcPixelSoftRelief", W, H, reliefNoiseImage(W, H), *params, false, &result);
    MP_SetAllocationHook(nullptr);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(g_shortPlaneRequests, 2);
    EXPECT_EQ(out, Image(out.size(), 0x5A5A));

    // Without a blur to run, nothing more is asked for.
    params->p[2][0] = 0.0f;
    g_shortPlaneRequests = 0;
    MP_SetAllocationHook(refuseTheBlursPlane);
    runOperator("MP_calcPixelSoftRelief", W, H, reliefNoiseImage(W, H), *params, false, &result);
    MP_SetAllocationHook(nullptr);
    EXPECT_EQ(result, MP_SUCCESS);
    EXPECT_EQ(g_shortPlaneRequests, 1);
}

TEST_F(ReliefLighting, NoScratchBlockNoWrite)
{
    MP_ClearBufferForced();
    MP_SetAllocationHook([](uint64_t) { return false; });
    for (const char* name : {"MP_calcPixelLightTuner", "MP_calcPixelSoftRelief", "MP_calcPixelAddReflector"}) {
        auto params = reliefParams(5);
        lightTunerSettings(*params, 0.1f, 0.2f, 0.2f);
        int result = 0;
        const Image out = runOperator(name, 9, 7, reliefNoiseImage(9, 7), *params, false, &result);
        EXPECT_EQ(result, MP_OUTOFMEMORY) << name;
        EXPECT_EQ(out, Image(out.size(), 0x5A5A)) << name;
    }
    MP_SetAllocationHook(nullptr);
}

struct ReliefCase {
    const char* name;
    int blendRow;
    int radius;
    void (*settings)(MP_Params&);
};

const ReliefCase kReliefCases[] = {
    {"MP_calcPixelLightTuner", 3, 6, [](MP_Params& p) { lightTunerSettings(p, 0.12f, 0.9f, 0.2f); }},
    {"MP_calcPixelSoftRelief", 6, 5, [](MP_Params& p) { softReliefSettings(p, 0.4f); }},
    {"MP_calcPixelAddReflector", 2, 25, reflectorSettings},
};

// Plain and masked, with and without panorama wrap, on a picture narrower
// than some windows and taller than one round.
TEST(ReliefLightingBits, SameOnEveryThreadCountAndInPlace)
{
    const int W = 23, H = 420;
    const Image source = reliefNoiseImage(W, H, 5);
    for (const ReliefCase& test : kReliefCases)
        for (Blend blend : {Blend::Plain, Blend::MethodAndSet})
            for (int panorama : {0, 1}) {
                SCOPED_TRACE(std::string(test.name) + (panorama ? " panorama" : "") +
                             (blend == Blend::Plain ? "" : " masked"));
                auto params = reliefParams(test.radius);
                test.settings(*params);
                setBlend(*params, test.blendRow, blend, 3.0f);
                expectSameOnEveryThreadCountInPlaceOrNot(test.name, W, H, source, *params,
                                                         [&] { MP_UI_SetPanoramaMode(panorama); });
            }
}

}  // namespace
