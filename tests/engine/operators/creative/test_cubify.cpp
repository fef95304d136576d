// The wall of cubes over a synthetic cube texture in slot 3.

#include "tests/engine/operators/effect_test_support.h"

#include "engine/texture_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// 64 x 512 texels: the value `shade` in every channel; with holes, red is 0
// (outside the cube) on every seventh diagonal.
void installCubes(uint16_t shade, bool holes, int height = 512)
{
    const int w = 64;
    auto* data = (uint16_t*)std::malloc((size_t)w * height * 6);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = data + ((size_t)y * w + x) * 3;
            p[0] = holes && (x + y) % 7 == 0 ? 0 : shade;
            p[1] = (uint16_t)(shade / 2);
            p[2] = shade;
        }
    MP_SetTexture(3, w, height, data, 6);
}

std::unique_ptr<MP_Params> cubeBlock(float curve)
{
    auto params = blankParams();
    for (int k = 0; k < 6; ++k) {
        params->p[3][2 * k] = 0.2f * (float)k;
        params->p[3][2 * k + 1] = curve;
    }
    params->p[4][1] = 100.0f;
    return params;
}

constexpr const char* kCubify = "MP_calcPixelCubify";

class Cubify : public EffectEngineTest {};

}  // namespace

// Without the texture, or with one too small for the style's band, nothing
// is written.
TEST_F(Cubify, MissingOrShortTextureWritesNothing)
{
    const Image source = bufferCodedImage(30, 20);
    auto params = cubeBlock(1.0f);
    params->p[0][0] = 1.0f;  // style 8: texel rows 448 ..
    for (int textureRows : {0, 480}) {
        if (textureRows > 0)
            installCubes(43690, false, textureRows);
        int result = 0;
        EXPECT_EQ(runOperator(kCubify, 30, 20, source, *params, false, &result), Image(source.size(), 0x5A5A))
            << textureRows;
        EXPECT_EQ(result, MP_OUTOFMEMORY);
        EXPECT_EQ(runOperator(kCubify, 30, 20, source, *params, true, &result), source) << textureRows;
        EXPECT_EQ(result, MP_OUTOFMEMORY);
    }
}

TEST_F(Cubify, CurveDecidesHowFarTheCubesReplaceTheSource)
{
    constexpr int W = 47, H = 33;
    const Image source = bufferCodedImage(W, H);
    installCubes(43690, true);
    // A curve of 0 keeps the source (through the float round trip).
    const Image kept = runSucceeding(kCubify, W, H, source, *cubeBlock(0.0f));
    for (size_t i = 0; i < source.size(); ++i)
        ASSERT_LE(std::abs((int)kept[i] - (int)source[i]), 1) << i;

    // Own colours, a curve of 1 and shading factors of 1 (red, blue) and 1/2
    // (green): a cube pixel keeps red and blue and halves green; pixels of
    // no cube are black.
    auto params = cubeBlock(1.0f);
    params->p[1][0] = 1.0f;
    const Image own = runSucceeding(kCubify, W, H, source, *params);
    int black = 0;
    for (size_t i = 0; i < source.size(); i += 3) {
        if (own[i] == 0 && own[i + 1] == 0 && own[i + 2] == 0 && source[i] != 0) {
            ++black;
            continue;
        }
        ASSERT_LE(std::abs((int)own[i] - (int)source[i]), 1) << i;
        ASSERT_LE(std::abs((int)own[i + 1] - (int)source[i + 1] / 2), 2) << i;
        ASSERT_LE(std::abs((int)own[i + 2] - (int)source[i + 2]), 1) << i;
    }
    EXPECT_LT(black, W * H / 4);

    // Mean colours: a flat picture fills every cube pixel with its colour.
    const Image flat(W * H * 3, 30000);
    params->p[1][0] = 0.0f;
    params->p[0][0] = 1.0f;
    params->p[2][0] = 1.0f;
    const Image filled = runSucceeding(kCubify, W, H, flat, *params);
    EXPECT_EQ(filled[((size_t)(H / 2) * W + W / 2) * 3], 30000);
}

TEST_F(Cubify, SameBytesOnOneThreeAndEightThreadsInPlaceOrNot)
{
    constexpr int W = 61, H = 150;
    const Image source = bufferCodedImage(W, H);
    MP_Release();
    for (Blend blend : {Blend::Plain, Blend::Opacity99, Blend::MethodAndSet}) {
        SCOPED_TRACE(::testing::Message() << "mode " << (int)blend);
        auto params = cubeBlock(0.7f);
        params->p[0][0] = 0.4f;
        params->p[1][0] = 0.3f;
        params->p[2][0] = 0.5f;
        setBlend(*params, 4, blend, 5.0f);
        expectSameOnEveryThreadCountInPlaceOrNot(kCubify, W, H, source, *params, [] { installCubes(50000, true); });
    }
    MP_Init("", 3, 1920, 1080);
}
