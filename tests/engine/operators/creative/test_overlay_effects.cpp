// Halftone dots and the flag and motif pictures over synthetic 8-bit slots.

#include "tests/engine/operators/effect_test_support.h"

#include "engine/compute/operator_registry.h"
#include "engine/scratch_buffer.h"
#include "engine/texture_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

constexpr const char* kHalftone = "MP_calcPixelHalftone";
constexpr const char* kFlags = "MP_calcPixelFlags";
constexpr const char* kMotiv = "MP_calcPixelMotiv";
constexpr const char* kHWMotiv = "MP_calcPixelHWMotiv";

// An 8-bit picture in `slot`, each texel from texel(x, y, rgb).
void installPicture(int slot, int width, int height, const std::function<void(int, int, uint8_t*)>& texel)
{
    auto* data = (uint8_t*)std::malloc((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texel(x, y, data + ((size_t)y * width + x) * 3);
    MP_SetTexture(slot, width, height, data, 3);
}

void installColour(int slot, int width, int height, uint8_t r, uint8_t g, uint8_t b)
{
    installPicture(slot, width, height, [=](int, int, uint8_t* t) {
        t[0] = r;
        t[1] = g;
        t[2] = b;
    });
}

std::unique_ptr<MP_Params> halftoneBlock(float size, float strength, float response)
{
    auto params = blankParams();
    params->p[0][0] = size;
    params->p[1][0] = strength;
    params->p[2][0] = response;
    params->p[3][1] = 100.0f;
    return params;
}

std::unique_ptr<MP_Params> pictureBlock(float picture, float strength)
{
    auto params = blankParams();
    params->p[0][0] = picture;
    params->p[1][0] = strength;
    params->p[2][1] = 100.0f;
    return params;
}

void expectOverlayNear(const Image& a, const Image& b, int tolerance)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        ASSERT_LE(std::abs((int)a[i] - (int)b[i]), tolerance) << "value " << i << ": " << a[i] << " " << b[i];
}

bool refuseAllOverlayEffects(uint64_t)
{
    return false;
}

class OverlayEffects : public EffectEngineTest {
protected:
    void TearDown() override
    {
        MP_SetAllocationHook(nullptr);
        EffectEngineTest::TearDown();
    }
};

}  // namespace

TEST_F(OverlayEffects, RegisteredByName)
{
    for (const char* name : {kHalftone, kFlags, kMotiv, kHWMotiv})
        EXPECT_NE(MP_GetOperatorDriver(name).driver, nullptr) << name;
}

// White has no dots (radius 0) and a strength of 0 makes every dot factor 1:
// both leave the picture as it was, in place or not.
TEST_F(OverlayEffects, HalftoneWithoutDotsOrStrengthKeepsThePicture)
{
    constexpr int W = 61, H = 37;
    const Image white = flatImage(W, H, 65535);
    const Image coded = codedImage(W, H);
    for (bool inPlace : {false, true}) {
        EXPECT_EQ(runSucceeding(kHalftone, W, H, white, *halftoneBlock(0.3f, 1.0f, 0.5f), inPlace), white);
        EXPECT_EQ(runSucceeding(kHalftone, W, H, coded, *halftoneBlock(0.3f, 0.0f, 0.5f), inPlace), coded);
    }
}

// s = 0.25 x 48 + 2 = 14: dots on every 28th column of the rows 0, 28, ...,
// shifted by 14 on the rows between. At full strength a dot centre turns
// black, and a pixel between the dots of a light picture stays.
TEST_F(OverlayEffects, HalftoneDotsSitOnTheStaggeredGrid)
{
    constexpr int W = 120, H = 90;
    const Image grey = flatImage(W, H, 30000);
    const Image out = runSucceeding(kHalftone, W, H, grey, *halftoneBlock(0.25f, 1.0f, 0.0f));
    for (auto [x, y] : {std::pair{0, 0}, {28, 0}, {14, 28}, {42, 28}, {56, 56}, {98, 84}})
        EXPECT_EQ(pixelAt(out, W, x, y)[1], 0) << x << " " << y;
    // Radius (1 - 30000 / 65535) x 14 x 1.414 = 10.7: the pixel 13 to the
    // right of a centre is outside its dot.
    EXPECT_EQ(pixelAt(out, W, 13, 0)[1], 30000);
    EXPECT_LT(pixelAt(out, W, 5, 0)[1], 30000);
    EXPECT_GT(pixelAt(out, W, 5, 0)[1], 0);
}

// Dots on a dark picture overlap. With two buffers every dot reads the
// source and the later one wins; in place the overlap is darkened twice.
TEST_F(OverlayEffects, HalftoneOverlapsDarkenTwiceInPlace)
{
    constexpr int W = 80, H = 60;
    const Image dark = flatImage(W, H, 12000);
    auto params = halftoneBlock(0.2f, 0.6f, 0.0f);
    const Image apart = runSucceeding(kHalftone, W, H, dark, *params);
    const Image inPlace = runSucceeding(kHalftone, W, H, dark, *params, true);
    int twice = 0;
    for (size_t i = 0; i < apart.size(); ++i) {
        ASSERT_LE(inPlace[i], apart[i]) << i;
        twice += inPlace[i] < apart[i];
    }
    EXPECT_GT(twice, 0);
    // The darkest a dot makes a pixel is 1 - k of it, at its centre.
    EXPECT_EQ(*std::min_element(apart.begin(), apart.end()), 12000 * 6553 >> 14);

    // With a blend the dots go into a working copy: in place as with two buffers.
    params->p[3][1] = 60.0f;
    EXPECT_EQ(runSucceeding(kHalftone, W, H, dark, *params, true), runSucceeding(kHalftone, W, H, dark, *params));
}

// Preset values past the sliders: a strength above 1 blackens dot centres
// instead of wrapping round, a negative one brightens up to white; cells
// below one pixel or larger than the picture still give one defined screen.
TEST_F(OverlayEffects, HalftoneSettingsBeyondTheSliders)
{
    constexpr int W = 45, H = 31;
    const Image grey = flatImage(W, H, 30000);
    const Image strong = runSucceeding(kHalftone, W, H, grey, *halftoneBlock(0.25f, 3.0f, 0.0f));
    EXPECT_EQ(pixelAt(strong, W, 0, 0)[0], 0);
    EXPECT_LE(*std::max_element(strong.begin(), strong.end()), 30000);
    const Image bright = runSucceeding(kHalftone, W, H, grey, *halftoneBlock(0.25f, -3.0f, 0.0f));
    EXPECT_EQ(pixelAt(bright, W, 0, 0)[0], 65535);
    EXPECT_GE(*std::min_element(bright.begin(), bright.end()), 30000);
    for (float size : {-5.0f, 40.0f, 1e12f})
        EXPECT_EQ(runSucceeding(kHalftone, W, H, grey, *halftoneBlock(size, 0.5f, 0.5f)),
                  runSucceeding(kHalftone, W, H, grey, *halftoneBlock(size, 0.5f, 0.5f)))
            << size;
}

TEST_F(OverlayEffects, HalftoneWithoutScratchWritesNothing)
{
    const Image source = codedImage(20, 10);
    MP_ClearBufferForced();
    MP_SetAllocationHook(refuseAllOverlayEffects);
    int result = 0;
    EXPECT_EQ(runOperator(kHalftone, 20, 10, source, *halftoneBlock(0.3f, 1.0f, 0.5f), false, &result),
              Image(source.size(), 0x5A5A));
    EXPECT_EQ(result, MP_OUTOFMEMORY);
}

// p0 = 0 and 1 pick the first and last flag; at c = 1 a one-colour flag of
// (200, 100, 50) covers the picture with its 8-bit values x 256.
TEST_F(OverlayEffects, FlagsPickTheirSlotAndCoverThePicture)
{
    constexpr int W = 50, H = 30;
    const Image source = codedImage(W, H);
    int result = 0;
    EXPECT_EQ(runOperator(kFlags, W, H, source, *pictureBlock(1.0f, 1.0f), false, &result),
              Image(source.size(), 0x5A5A));
    EXPECT_EQ(result, MP_OUTOFMEMORY);

    installColour(391, 64, 48, 200, 100, 50);
    installColour(360, 64, 48, 10, 20, 30);
    const Image last = runSucceeding(kFlags, W, H, source, *pictureBlock(1.0f, 1.0f));
    Image expected((size_t)W * H * 3);
    for (size_t i = 0; i < expected.size(); i += 3) {
        expected[i] = 51200;
        expected[i + 1] = 25600;
        expected[i + 2] = 12800;
    }
    expectOverlayNear(last, expected, 1);
    EXPECT_NEAR(pixelAt(runSucceeding(kFlags, W, H, source, *pictureBlock(0.0f, 1.0f)), W, 7, 7)[2], 30 * 256, 1);

    // Half strength: the mean of picture and flag.
    const Image half = runSucceeding(kFlags, W, H, source, *pictureBlock(1.0f, 0.5f));
    for (size_t i = 0; i < half.size(); ++i)
        ASSERT_LE(std::abs((int)half[i] - ((int)source[i] + (int)expected[i]) / 2), 1) << i;

    // A 16-bit picture in a flag slot is not one of the flags.
    MP_SetTexture(391, 4, 4, std::calloc(16, 6), 6);
    EXPECT_EQ(runOperator(kFlags, W, H, source, *pictureBlock(1.0f, 1.0f), true, &result), source);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
}

// A 1024 x 768 motif on 2000 x 1000: its full width spans the picture and
// its middle two thirds of the height (rows 128 to 640). On a white picture
// at c = 1 the result is the motif itself.
TEST_F(OverlayEffects, MotivCoversThePictureWithItsProportions)
{
    constexpr int W = 2000, H = 1000;
    installPicture(429, 1024, 768, [](int x, int y, uint8_t* t) {
        t[0] = (uint8_t)(x / 4);
        t[1] = (uint8_t)(y / 3);
        t[2] = 255;
    });
    const Image out = runSucceeding(kMotiv, W, H, flatImage(W, H, 65535), *pictureBlock(1.0f, 1.0f));
    auto level = [&](int x, int y, int c) { return pixelAt(out, W, x, y)[c] / 256.0; };
    EXPECT_NEAR(level(0, 500, 0), 0.0, 0.5);
    EXPECT_NEAR(level(1500, 500, 0), 192.0, 1.0);
    EXPECT_NEAR(level(1990, 500, 0), 254.0, 1.0);
    EXPECT_NEAR(level(1000, 0, 1), 42.0, 1.0);
    EXPECT_NEAR(level(1000, H - 1, 1), 213.0, 1.0);
    // The motif's white: 255 x 256 / 65535 of the picture.
    EXPECT_NEAR(pixelAt(out, W, 1000, 500)[2], 65280, 1);

    // HWMotiv reads the last of its slots at p0 = 1, with a square picture.
    installColour(497, 32, 32, 128, 128, 128);
    const Image grey = runSucceeding(kHWMotiv, 40, 20, flatImage(40, 20, 40000), *pictureBlock(1.0f, 1.0f));
    expectOverlayNear(grey, flatImage(40, 20, (uint16_t)(40000.0 * 128 * 256 / 65535)), 1);
}

TEST(OverlayEffectsThreads, SameBytesOnOneThreeAndEightThreads)
{
    constexpr int W = 67, H = 150;
    const Image source = codedImage(W, H);
    auto pictures = [] {
        installPicture(365, 40, 30, [](int x, int y, uint8_t* t) {
            t[0] = (uint8_t)(x * 6);
            t[1] = (uint8_t)(y * 8);
            t[2] = (uint8_t)((x ^ y) * 5);
        });
        installPicture(423, 50, 20, [](int x, int y, uint8_t* t) {
            t[0] = (uint8_t)(255 - x * 5);
            t[1] = (uint8_t)(y * 12);
            t[2] = 200;
        });
    };
    const struct {
        const char* name;
        int blendRow;
        float p0;
    } operators[] = {{kFlags, 2, 5.0f / 31.0f}, {kMotiv, 2, 3.0f / 9.0f}, {kHalftone, 3, 0.2f}};
    for (const auto& op : operators)
        for (Blend blend : {Blend::Plain, Blend::MethodAndSet}) {
            // Halftone draws in place into the picture itself unless it blends.
            if (op.name == kHalftone && blend == Blend::Plain)
                continue;
            SCOPED_TRACE(::testing::Message() << op.name << " blend " << (int)blend);
            auto params = blankParams();
            params->p[0][0] = op.p0;
            params->p[1][0] = 0.7f;
            setBlend(*params, op.blendRow, blend, 3.0f);
            expectSameOnEveryThreadCountInPlaceOrNot(op.name, W, H, source, *params, pictures);
        }
}
