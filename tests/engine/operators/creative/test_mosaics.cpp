// Photo and theme mosaics; the themes are synthetic 16-bit textures in
// slots 540 to 542.

#include "tests/engine/operators/effect_test_support.h"

#include "engine/compute/operator_registry.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/scratch_buffer.h"
#include "engine/texture_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr const char* kPhoto = "MP_calcPixelFotoMosaik";
constexpr const char* kTheme = "MP_calcPixelThemeMosaik";

// A 36 x 36 theme of 6 x 6 pictures of 6 x 6 texels: each picture one colour,
// `colour` times a brightness that differs from picture to picture.
void installTheme(int slot, const uint16_t colour[3])
{
    constexpr int S = 36;
    auto* data = (uint16_t*)std::malloc((size_t)S * S * 6);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const int picture = (y / 6) * 6 + x / 6;
            for (int c = 0; c < 3; ++c)
                data[((size_t)y * S + x) * 3 + c] = (uint16_t)(colour[c] * (36 - picture / 2) / 36);
        }
    MP_SetTexture(slot, S, S, data, 6);
}

std::unique_ptr<MP_Params> mosaicBlock(float p0, float p1, float b)
{
    auto params = blankParams();
    params->p[0][0] = p0;
    params->p[1][0] = p1;
    params->p[2][0] = b;
    params->p[3][1] = 100.0f;
    return params;
}

// Grey steps and ramps: R = G = B everywhere.
Image greyPicture(int width, int height)
{
    Image image((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint16_t v = (uint16_t)((x * 997 + y * 1543 + (x / 9) * 7000) % 60000 + 2000);
            uint16_t* p = &image[((size_t)y * width + x) * 3];
            p[0] = p[1] = p[2] = v;
        }
    return image;
}

bool isGrey(const Image& image)
{
    for (size_t i = 0; i < image.size(); i += 3)
        if (image[i] != image[i + 1] || image[i] != image[i + 2])
            return false;
    return true;
}

bool refuseAllMosaics(uint64_t)
{
    return false;
}

class Mosaics : public EffectEngineTest {
protected:
    void TearDown() override
    {
        MP_SetAllocationHook(nullptr);
        EffectEngineTest::TearDown();
    }
};

}  // namespace

TEST_F(Mosaics, RegisteredByName)
{
    for (const char* name : {kPhoto, kTheme})
        EXPECT_NE(MP_GetOperatorDriver(name).driver, nullptr) << name;
}

// A flat picture is matched by its own plain tile, so without tinting it
// comes back flat (the tone curve's float round trip may take one unit),
// also where the last cells are narrower than a tile. With b = 1 a grey
// picture stays grey in every pixel: the tiles are grey and the cells' colour
// ratios are 1.
TEST_F(Mosaics, PhotoMosaicKeepsFlatAndGreyPictures)
{
    for (auto [w, h] : {std::pair{100, 60}, {103, 61}}) {
        for (uint16_t v : {0, 257, 30000, 65535}) {
            const Image out = runSucceeding(kPhoto, w, h, flatImage(w, h, v), *mosaicBlock(1.0f, 0.3f, 0.0f));
            for (uint16_t o : out)
                ASSERT_LE(std::abs((int)o - (int)v), 1) << w << " " << v;
        }
    }
    for (float regions : {0.0f, 1.0f}) {
        const Image grey = greyPicture(160, 90);
        const Image out = runSucceeding(kPhoto, 160, 90, grey, *mosaicBlock(0.5f, regions, 1.0f));
        EXPECT_TRUE(isGrey(out)) << regions;
        EXPECT_NE(out, grey);
    }
}

// Four flat quadrants, two regions a side, cells of 5 x 5 that never cross
// a quadrant's edge: every cell finds the plain tile of its own quadrant.
TEST_F(Mosaics, PhotoMosaicCellsFindTheirRegionsTile)
{
    constexpr int W = 100, H = 60;
    const uint16_t colours[4][3] = {
        {60000, 1000, 1000}, {1000, 50000, 2000}, {3000, 3000, 40000}, {20000, 20000, 20000}};
    Image source((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            std::copy(colours[(y >= H / 2) * 2 + (x >= W / 2)], colours[(y >= H / 2) * 2 + (x >= W / 2)] + 3,
                      &source[((size_t)y * W + x) * 3]);
    const Image out = runSucceeding(kPhoto, W, H, source, *mosaicBlock(1.0f, 1.0f / 9.0f, 0.0f));
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_LE(std::abs((int)out[i] - (int)source[i]), 1) << i;
}

// The theme follows p0 to slots 540, 541 and 542, each of its own colour;
// an empty slot writes nothing.
TEST_F(Mosaics, ThemeMosaicReadsTheSlotOfItsTheme)
{
    constexpr int W = 80, H = 50;
    const Image grey = greyPicture(W, H);
    const uint16_t red[3] = {60000, 0, 0}, green[3] = {0, 60000, 0}, blue[3] = {0, 0, 60000};
    installTheme(540, red);
    installTheme(541, green);
    const struct {
        float p0;
        int channel;
    } themes[] = {{0.0f, 0}, {0.5f, 1}, {1.0f, 2}};
    int result = 0;
    EXPECT_EQ(runOperator(kTheme, W, H, grey, *mosaicBlock(1.0f, 0.5f, 0.0f), false, &result),
              Image(grey.size(), 0x5A5A));
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    installTheme(542, blue);
    for (const auto& theme : themes) {
        const Image out = runSucceeding(kTheme, W, H, grey, *mosaicBlock(theme.p0, 0.5f, 0.0f));
        int64_t sum[3] = {0, 0, 0};
        for (size_t i = 0; i < out.size(); ++i)
            sum[i % 3] += out[i];
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(sum[c] > 0, c == theme.channel) << theme.p0 << " channel " << c;
    }
    // Tinted fully, a grey picture stays grey whatever the theme's colour.
    EXPECT_TRUE(isGrey(runSucceeding(kTheme, W, H, grey, *mosaicBlock(0.5f, 0.5f, 1.0f))));
}

TEST_F(Mosaics, WithoutWorkingMemoryNothingIsWritten)
{
    const uint16_t red[3] = {60000, 0, 0};
    installTheme(540, red);
    const Image source = codedImage(40, 30);
    MP_SetAllocationHook(refuseAllMosaics);
    for (const char* name : {kPhoto, kTheme}) {
        int result = 0;
        EXPECT_EQ(runOperator(name, 40, 30, source, *mosaicBlock(0.0f, 0.5f, 0.5f), false, &result),
                  Image(source.size(), 0x5A5A))
            << name;
        EXPECT_EQ(result, MP_OUTOFMEMORY) << name;
    }
}

// Pictures smaller than a tile still get 5-pixel tiles; the one cell is
// clipped to the picture.
TEST_F(Mosaics, PicturesSmallerThanATile)
{
    const uint16_t red[3] = {60000, 0, 0};
    installTheme(540, red);
    for (auto [w, h] : {std::pair{1, 1}, {3, 7}, {7, 2}})
        for (const char* name : {kPhoto, kTheme}) {
            // The theme mosaic reads p0 as its theme: slot 540.
            const float p0 = name == kTheme ? 0.0f : 0.5f;
            const Image out = runSucceeding(name, w, h, codedImage(w, h), *mosaicBlock(p0, 1.0f, 0.5f));
            EXPECT_NE(out, Image(out.size(), 0x5A5A)) << name << " " << w << " x " << h;
        }
}

// The matching sums sixteen values at a time where the processor can; the
// winners are the same as with the plain sums, at tile widths that leave
// ragged ends and with the full value range.
TEST_F(Mosaics, VectorMatchingGivesTheReferenceBits)
{
    constexpr int W = 331, H = 120;
    Image source = bufferCodedImage(W, H);
    for (size_t i = 0; i < source.size(); i += 7)
        source[i] = i % 2 ? 65535 : 0;
    for (float p0 : {1.0f, 0.6f, 0.2f, 0.0f}) {
        auto params = mosaicBlock(p0, 0.4f, 0.3f);
        MP_SetOperatorFastPath(false);
        const Image reference = runSucceeding(kPhoto, W, H, source, *params);
        MP_SetOperatorFastPath(true);
        EXPECT_EQ(runSucceeding(kPhoto, W, H, source, *params), reference) << p0;
    }
}

TEST(MosaicsThreads, SameBytesOnOneThreeAndEightThreadsInPlaceOrNot)
{
    constexpr int W = 97, H = 140;
    const Image source = codedImage(W, H);
    auto theme = [] {
        const uint16_t colour[3] = {50000, 30000, 9000};
        installTheme(541, colour);
    };
    for (const char* name : {kPhoto, kTheme})
        for (Blend blend : {Blend::Plain, Blend::MethodAndSet}) {
            SCOPED_TRACE(::testing::Message() << name << " blend " << (int)blend);
            auto params = mosaicBlock(0.5f, 0.6f, 0.4f);
            setBlend(*params, 3, blend, 5.0f);
            expectSameOnEveryThreadCountInPlaceOrNot(name, W, H, source, *params, theme);
        }
}
