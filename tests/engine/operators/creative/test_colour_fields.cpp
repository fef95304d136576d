// The colour-field looks: under water and the eight-bit palette.

#include "tests/engine/operators/effect_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<MP_Params> blockWith(int blendRow)
{
    auto params = blankParams();
    params->p[blendRow][1] = 100.0f;
    return params;
}

class ColourFields : public EffectEngineTest {};

}  // namespace

TEST_F(ColourFields, UnderWaterAbsorbsRedFirstAndMoreBelow)
{
    constexpr int W = 9, H = 40;
    const Image white(W * H * 3, 65535);
    auto params = blockWith(1);
    params->p[0][0] = 1.0f;
    const Image deep = runSucceeding("MP_calcPixelUnderWater", W, H, white, *params);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            ASSERT_EQ(pixelAt(deep, W, x, y)[0], 0) << x << ", " << y;
            ASSERT_EQ(pixelAt(deep, W, x, y)[1], 0) << x << ", " << y;
        }
    EXPECT_EQ(pixelAt(deep, W, 4, 0)[2], 16383);
    EXPECT_LT(pixelAt(deep, W, 4, H - 1)[2], 16383);

    params->p[0][0] = 0.0f;
    const Image source = bufferCodedImage(W, H);
    const Image shallow = runSucceeding("MP_calcPixelUnderWater", W, H, source, *params);
    for (size_t i = 0; i < source.size(); i += 3) {
        ASSERT_EQ(shallow[i + 1], source[i + 1]) << i;
        ASSERT_EQ(shallow[i + 2], source[i + 2]) << i;
        if (i < W * 3) {
            ASSERT_EQ(shallow[i], source[i]) << i;
        }
    }
    EXPECT_LT(pixelAt(shallow, W, 3, H - 1)[0], pixelAt(source, W, 3, H - 1)[0]);
}

// Blocks are 2e x e; a block already holding a palette colour keeps it, white
// becomes 65280, a mean halfway between two palette greys takes the first,
// and the narrow last block of a row averages its own pixels only.
TEST_F(ColourFields, EightBitPaletteFillsBlocksWithTheNearestColour)
{
    constexpr int W = 5, H = 4;
    Image source(W * H * 3);
    auto paint = [&](int x, int y, uint16_t r, uint16_t g, uint16_t b) {
        uint16_t* p = &source[((size_t)y * W + x) * 3];
        p[0] = r;
        p[1] = g;
        p[2] = b;
    };
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            paint(x, y, 184 * 256, 199 * 256, 111 * 256);  // palette colour 7
            paint(x, y + 2, 65535, 65535, 65535);
        }
    // The last column: two rows of the halfway grey 88, two that average to
    // the palette's dark green (88, 141, 67).
    paint(4, 0, 88 * 256, 88 * 256, 88 * 256);
    paint(4, 1, 88 * 256, 88 * 256, 88 * 256);
    paint(4, 2, 80 * 256, 140 * 256, 60 * 256);
    paint(4, 3, 96 * 256, 142 * 256, 74 * 256);
    auto params = blockWith(1);
    params->p[0][0] = 1.0f / 9.0f;  // e = 2: blocks of 4 x 2
    for (bool inPlace : {false, true}) {
        const Image out = runSucceeding("MP_calcPixelC64", W, H, source, *params, inPlace);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) {
                EXPECT_EQ(std::vector<uint16_t>(pixelAt(out, W, x, y), pixelAt(out, W, x, y) + 3),
                          (std::vector<uint16_t>{184 * 256, 199 * 256, 111 * 256}));
                EXPECT_EQ(std::vector<uint16_t>(pixelAt(out, W, x, y + 2), pixelAt(out, W, x, y + 2) + 3),
                          (std::vector<uint16_t>{65280, 65280, 65280}));
            }
        EXPECT_EQ(pixelAt(out, W, 4, 1)[0], 68 * 256);
        EXPECT_EQ(std::vector<uint16_t>(pixelAt(out, W, 4, 3), pixelAt(out, W, 4, 3) + 3),
                  (std::vector<uint16_t>{88 * 256, 141 * 256, 67 * 256}));
    }
}

// A block size from a broken preset (below the range, not a number) gives the
// smallest blocks instead of never advancing; one far above it gives a
// single block.
TEST_F(ColourFields, EightBitPaletteBlockSizesOutsideTheRange)
{
    constexpr int W = 12, H = 7;
    const Image source = bufferCodedImage(W, H);
    auto params = blockWith(1);
    params->p[0][0] = 0.0f;
    const Image smallest = runSucceeding("MP_calcPixelC64", W, H, source, *params);
    for (float setting : {-4.0f, std::nanf("")}) {
        params->p[0][0] = setting;
        EXPECT_EQ(runSucceeding("MP_calcPixelC64", W, H, source, *params), smallest) << setting;
    }
    params->p[0][0] = 1e9f;
    const Image one = runSucceeding("MP_calcPixelC64", W, H, source, *params);
    for (int i = 3; i < W * H * 3; i += 3)
        ASSERT_EQ(std::memcmp(&one[i], &one[0], 6), 0) << i;
}

TEST_F(ColourFields, SameBytesOnOneThreeAndEightThreadsInPlaceOrNot)
{
    constexpr int W = 61, H = 150;
    const Image source = bufferCodedImage(W, H);
    MP_Release();
    for (const char* name : {"MP_calcPixelUnderWater", "MP_calcPixelC64"})
        for (Blend blend : {Blend::Plain, Blend::Opacity99, Blend::MethodAndSet}) {
            SCOPED_TRACE(::testing::Message() << name << " mode " << (int)blend);
            auto params = blockWith(1);
            params->p[0][0] = 0.3f;
            setBlend(*params, 1, blend, 5.0f);
            expectSameOnEveryThreadCountInPlaceOrNot(name, W, H, source, *params);
        }
    MP_Init("", 3, 1920, 1080);
}
