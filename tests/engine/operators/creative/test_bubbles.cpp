// Bubble cells and the air and soap bubble swarms over synthetic 16-bit
// bubble textures in slots 40 to 45.

#include "tests/engine/operators/effect_test_support.h"

#include "engine/compute/operator_registry.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/texture_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <tuple>

namespace {

constexpr const char* kBubble = "MP_calcPixelBubble";
constexpr const char* kAir = "MP_calcPixelAirBubbles";
constexpr const char* kSoap = "MP_calcPixelSoapBubbles";

// Six 32 x 32 textures; texel(i, x, y, rgb) fills texture i.
void installBubbles(const std::function<void(int, int, int, uint16_t*)>& texel)
{
    constexpr int S = 32;
    for (int i = 0; i < 6; ++i) {
        auto* data = (uint16_t*)std::malloc((size_t)S * S * 6);
        for (int y = 0; y < S; ++y)
            for (int x = 0; x < S; ++x)
                texel(i, x, y, data + ((size_t)y * S + x) * 3);
        MP_SetTexture(40 + i, S, S, data, 6);
    }
}

// A bright disc on black, a little different in each texture.
void installDiscs()
{
    installBubbles([](int i, int x, int y, uint16_t* t) {
        const bool inside = (x - 16) * (x - 16) + (y - 16) * (y - 16) < 14 * 14;
        t[0] = t[1] = t[2] = inside ? (uint16_t)(20000 + i * 1000) : 0;
    });
}

std::unique_ptr<MP_Params> bubbleBlock(float size, float mix)
{
    auto params = blankParams();
    params->p[0][0] = size;
    params->p[1][0] = mix;
    params->p[2][0] = params->p[2][1] = 0.5f;
    params->p[3][1] = 100.0f;
    return params;
}

std::unique_ptr<MP_Params> swarmBlock(float count, float gain)
{
    auto params = blankParams();
    params->p[0][0] = count;
    params->p[1][0] = 0.5f;
    params->p[2][0] = gain;
    params->p[3][0] = 0.8f;
    params->p[4][0] = 0.5f;
    params->p[4][1] = 0.6f;
    params->p[5][1] = 100.0f;
    return params;
}

uint64_t g_refusedSize = 0;

bool refuseOneSize(uint64_t size)
{
    return size != g_refusedSize;
}

class Bubbles : public EffectEngineTest {
protected:
    void TearDown() override
    {
        MP_SetAllocationHook(nullptr);
        MP_UI_SetPanoramaMode(0);
        EffectEngineTest::TearDown();
    }
};

}  // namespace

TEST_F(Bubbles, RegisteredByName)
{
    for (const char* name : {kBubble, kAir, kSoap})
        EXPECT_NE(MP_GetOperatorDriver(name).driver, nullptr) << name;
}

// 200 x 200 at p0 = 1: cells of s = 13 pixels. A flat picture of 6000 gives
// every sphere the radius (3 x 6000 / 65535 + 0.5) x 0.3333 x 13 = 3.36
// around the cell centre x0 + 6. Outside the spheres the picture is black,
// or at half opacity half the source; the lit centre (z = 1, c = 1) is
// twice the mean.
TEST_F(Bubbles, BubbleCellsAreSpheresOnBlack)
{
    constexpr int W = 200, H = 200;
    const Image flat = flatImage(W, H, 6000);
    const Image out = runSucceeding(kBubble, W, H, flat, *bubbleBlock(1.0f, 0.0f));
    auto params = bubbleBlock(1.0f, 0.0f);
    params->p[3][1] = 50.0f;
    const Image half = runSucceeding(kBubble, W, H, flat, *params);
    const float r = (3.0f * 6000.0f * 0.000015259022f + 0.5f) * 0.3333f * 13.0f;
    int inside = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int dx = x % 13 - 6, dy = y % 13 - 6;
            const bool sphere = (float)(dx * dx + dy * dy) < r * r;
            const uint16_t* o = pixelAt(out, W, x, y);
            const uint16_t* h = pixelAt(half, W, x, y);
            if (x >= 190 || y >= 190)
                continue;  // the clipped last cells have their own centres
            if (sphere) {
                ++inside;
                ASSERT_GT(o[0], 0) << x << " " << y;
            } else {
                ASSERT_EQ(o[0] + o[1] + o[2], 0) << x << " " << y;
                ASSERT_NEAR(h[0], 3000, 1) << x << " " << y;
            }
        }
    EXPECT_GT(inside, 15 * 15 * 20);
    EXPECT_NEAR(pixelAt(out, W, 6, 6)[1], 12000, 2);
    EXPECT_NEAR(pixelAt(out, W, 19, 32)[2], 12000, 2);
}

// With m = 1 a sphere shows the pixels it covers (shaded), with m = 0 one
// colour: two pixels at the same place in two cells of different detail.
TEST_F(Bubbles, BubbleMixTakesThePixelOrTheCellMean)
{
    constexpr int W = 52, H = 26;
    const Image source = codedImage(W, H);
    auto flatShade = runSucceeding(kBubble, W, H, source, *bubbleBlock(0.0f, 0.0f));
    auto ownShade = runSucceeding(kBubble, W, H, source, *bubbleBlock(0.0f, 1.0f));
    // s = 26 x 0 + 3: cells of 3 pixels whose centre pixel is lit by S = 2.
    const uint16_t* own = pixelAt(ownShade, W, 4, 4);
    EXPECT_NEAR(own[1], std::min(65535.0, 2.0 * pixelAt(source, W, 4, 4)[1]), 2);
    int64_t mean = 0;
    for (int y = 3; y < 6; ++y)
        for (int x = 3; x < 6; ++x)
            mean += pixelAt(source, W, x, y)[1];
    EXPECT_NEAR(pixelAt(flatShade, W, 4, 4)[1], std::min(65535.0, 2.0 * (double)mean / 9.0), 3);
}

TEST_F(Bubbles, BubbleWithoutItsBuffersWritesNothing)
{
    constexpr int W = 30, H = 20;
    const Image source = codedImage(W, H);
    MP_SetAllocationHook(refuseOneSize);
    for (uint64_t refused : {(uint64_t)W * H * 6, (uint64_t)W * H * 4}) {
        MP_ClearBufferForced();
        g_refusedSize = refused;
        int result = 0;
        EXPECT_EQ(runOperator(kBubble, W, H, source, *bubbleBlock(0.5f, 0.5f), false, &result),
                  Image(source.size(), 0x5A5A))
            << refused;
        EXPECT_EQ(result, MP_OUTOFMEMORY);
    }
}

// The seed is fixed: two calls give one swarm. With two buffers the result
// is in the destination and the source is only read.
TEST_F(Bubbles, SwarmsAreTheSameOnEveryCall)
{
    constexpr int W = 90, H = 70;
    const Image source = codedImage(W, H);
    installDiscs();
    for (const char* name : {kAir, kSoap}) {
        auto params = swarmBlock(0.1f, 0.3f);
        Image sourceAfter;
        int result = -9;
        const Image first = runOperator(name, W, H, source, *params, false, &result, &sourceAfter);
        EXPECT_EQ(result, MP_SUCCESS);
        EXPECT_NE(first, source) << name;
        EXPECT_EQ(sourceAfter, source) << name;
        EXPECT_EQ(runOperator(name, W, H, source, *params), first) << name;
        EXPECT_EQ(runOperator(name, W, H, source, *params, true), first) << name;
    }
}

// Air bubbles add the grey (l x g) >> 14 where the texel's luminance is above
// 128, soap bubbles their texel's colour x g >> 14: on a dark picture each
// pixel rises by a whole number of sprites' worth, the same on all channels.
TEST_F(Bubbles, SpritesAddTheirTextureByTheGain)
{
    constexpr int W = 80, H = 60;
    const Image source = flatImage(W, H, 1000);
    installBubbles([](int, int, int, uint16_t* t) {
        t[0] = 2000;
        t[1] = 4000;
        t[2] = 6000;
    });
    auto params = swarmBlock(0.0f, 0.5f);  // ten sprites, g = 8191
    const int airStep = (4000 * 8191) >> 14, soapStep[3] = {(2000 * 8191) >> 14, (4000 * 8191) >> 14,
                                                             (6000 * 8191) >> 14};
    const Image air = runSucceeding(kAir, W, H, source, *params);
    const Image soap = runSucceeding(kSoap, W, H, source, *params);
    int airCovered = 0, soapCovered = 0;
    for (size_t i = 0; i < air.size(); i += 3) {
        const int n = (air[i] - 1000) / airStep;
        ASSERT_EQ(air[i] - 1000, n * airStep) << i;
        ASSERT_EQ(air[i + 1], air[i]);
        ASSERT_EQ(air[i + 2], air[i]);
        airCovered += n > 0;
        const int m = (soap[i] - 1000) / soapStep[0];
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(soap[i + c] - 1000, m * soapStep[c]) << i;
        soapCovered += m > 0;
    }
    EXPECT_GT(airCovered, 50);
    EXPECT_GT(soapCovered, 50);

    // A texture of luminance 128 is not brighter than the threshold.
    installBubbles([](int, int, int, uint16_t* t) { t[0] = t[1] = t[2] = 128; });
    EXPECT_EQ(runSucceeding(kAir, W, H, source, *params), source);
}

// Any one texture missing: no sprite; without a blend the picture stays, with
// one it is blended with itself.
TEST_F(Bubbles, AMissingTextureDrawsNoSprite)
{
    constexpr int W = 40, H = 30;
    const Image source = codedImage(W, H);
    for (int missing : {40, 43, 45}) {
        installDiscs();
        MP_FreeTexture(missing);
        for (const char* name : {kAir, kSoap}) {
            auto params = swarmBlock(0.3f, 1.0f);
            EXPECT_EQ(runSucceeding(name, W, H, source, *params), source) << name << " " << missing;
            EXPECT_EQ(runSucceeding(name, W, H, source, *params, true), source) << name << " " << missing;
            params->p[5][0] = 2.0f;  // minimum of a picture with itself
            EXPECT_EQ(runSucceeding(name, W, H, source, *params), runSucceeding(name, W, H, source, *params, true));
        }
    }
}

// The kept original is taken before anything is drawn: refused, both
// buffers stay as they were.
TEST_F(Bubbles, SwarmWithoutItsKeptCopyWritesNothing)
{
    constexpr int W = 40, H = 30;
    const Image source = codedImage(W, H);
    installDiscs();
    MP_ClearBufferForced();
    g_refusedSize = (uint64_t)W * H * 6;
    MP_SetAllocationHook(refuseOneSize);
    for (const char* name : {kAir, kSoap}) {
        int result = 0;
        Image sourceAfter;
        EXPECT_EQ(runOperator(name, W, H, source, *swarmBlock(0.5f, 1.0f), false, &result, &sourceAfter),
                  Image(source.size(), 0x5A5A))
            << name;
        EXPECT_EQ(sourceAfter, source) << name;
        EXPECT_EQ(result, MP_OUTOFMEMORY) << name;
    }
}

// A swarm at the left border reappears at the right one in panorama mode.
TEST_F(Bubbles, PanoramaWrapsSpritesAcrossTheSides)
{
    constexpr int W = 120, H = 60;
    const Image source = flatImage(W, H, 3000);
    installDiscs();
    auto params = swarmBlock(0.1f, 0.5f);
    params->p[3][0] = 0.0f;
    params->p[4][0] = 0.0f;
    params->p[4][1] = 0.9f;
    auto rightEdgeChanged = [&](const Image& out) {
        int changed = 0;
        for (int y = 0; y < H; ++y)
            changed += pixelAt(out, W, W - 1, y)[0] != 3000;
        return changed;
    };
    for (const char* name : {kAir, kSoap}) {
        EXPECT_EQ(rightEdgeChanged(runSucceeding(name, W, H, source, *params)), 0) << name;
        MP_UI_SetPanoramaMode(1);
        EXPECT_GT(rightEdgeChanged(runSucceeding(name, W, H, source, *params)), 0) << name;
        MP_UI_SetPanoramaMode(0);
    }
}

// Progress stays inside the operator's share of the stage.
TEST_F(Bubbles, SwarmProgressIsScaledIntoItsStage)
{
    constexpr int W = 40, H = 30;
    Image image = codedImage(W, H);
    installDiscs();
    MP_SetProgressEngineReporter(recordProgress);
    for (const char* name : {kAir, kSoap}) {
        auto params = swarmBlock(1.0f, 0.5f);
        g_progress.clear();
        EXPECT_EQ(MP_calcCPUKernel(name, W, H, image.data(), image.data(), 6, 6, params.get(), 0, 0.5f, 0.25f),
                  MP_SUCCESS);
        ASSERT_GE(g_progress.size(), 4u) << name;
        for (float f : g_progress) {
            EXPECT_GE(f, 0.5f) << name;
            EXPECT_LE(f, 0.75f) << name;
        }
    }
}

// Presets may hold values far past the sliders: sprites larger than the
// picture, swarms centred outside it, a negative gain, cells of any size.
// Every run stays inside the picture and the textures (the sanitizer build
// of this test checks that) and gives a defined result.
TEST_F(Bubbles, SettingsBeyondTheSlidersStayInside)
{
    constexpr int W = 23, H = 17;
    const Image source = codedImage(W, H);
    installDiscs();
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        for (const auto& [size, spread, centre, gain] : {std::tuple{40.0f, 5.0f, -2.0f, -1.0f},
                                                        {3.0f, 0.0f, 1.0f, 2.0f},
                                                        {-1.0f, 2.0f, 0.5f, 1.0f}}) {
            auto params = swarmBlock(0.3f, gain);
            params->p[1][0] = size;
            params->p[3][0] = spread;
            params->p[4][0] = centre;
            params->p[4][1] = 1.0f - centre;
            for (const char* name : {kAir, kSoap})
                EXPECT_EQ(runSucceeding(name, W, H, source, *params), runSucceeding(name, W, H, source, *params, true))
                    << name << " " << size;
        }
    }
    for (float size : {-3.0f, 30.0f, 1e9f}) {
        auto params = bubbleBlock(size, 2.0f);
        EXPECT_EQ(runSucceeding(kBubble, W, H, source, *params), runSucceeding(kBubble, W, H, source, *params, true))
            << size;
    }
}

TEST(BubblesThreads, SameBytesOnOneThreeAndEightThreadsInPlaceOrNot)
{
    constexpr int W = 67, H = 150;
    const Image source = codedImage(W, H);
    const struct {
        const char* name;
        int blendRow;
    } operators[] = {{kBubble, 3}, {kAir, 5}, {kSoap, 5}};
    for (const auto& op : operators)
        for (Blend blend : {Blend::Plain, Blend::MethodAndSet}) {
            SCOPED_TRACE(::testing::Message() << op.name << " blend " << (int)blend);
            auto params = op.blendRow == 3 ? bubbleBlock(0.3f, 0.4f) : swarmBlock(0.2f, 0.6f);
            setBlend(*params, op.blendRow, blend, 4.0f);
            expectSameOnEveryThreadCountInPlaceOrNot(op.name, W, H, source, *params, installDiscs);
        }
}
