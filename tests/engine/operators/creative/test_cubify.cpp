// The wall of cubes over a synthetic cube texture in slot 3.

#include "engine/compute/cpu_dispatcher.h"
#include "engine/engine_init.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/texture_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using Image = std::vector<uint16_t>;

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
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->previewscalingfactor = 1.0f;
    params->lumr = 0.299f;
    params->lumg = 0.587f;
    params->lumb = 0.114f;
    for (int k = 0; k < 6; ++k) {
        params->p[3][2 * k] = 0.2f * (float)k;
        params->p[3][2 * k + 1] = curve;
    }
    params->p[4][1] = 100.0f;
    return params;
}

Image coded(int width, int height)
{
    Image image((size_t)width * height * 3);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = (uint16_t)((i * 7919u + i / 3 * 104729u) & 0xFFFF);
    return image;
}

Image run(int width, int height, const Image& source, const MP_Params& block, bool inPlace = false,
          int* result = nullptr)
{
    MP_Params params = block;
    Image src = source;
    Image dst(source.size(), 0x5A5A);
    const int r = MP_calcCPUKernel("MP_calcPixelCubify", width, height, src.data(), inPlace ? src.data() : dst.data(),
                                   6, 6, &params, -1, 0.0f, 1.0f);
    if (result)
        *result = r;
    else
        EXPECT_EQ(r, MP_SUCCESS);
    return inPlace ? src : dst;
}

class Cubify : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 3, 1920, 1080); }
    void TearDown() override { MP_Release(); }
};

}  // namespace

// Without the texture, or with one too small for the style's band, nothing
// is written.
TEST_F(Cubify, MissingOrShortTextureWritesNothing)
{
    const Image source = coded(30, 20);
    auto params = cubeBlock(1.0f);
    params->p[0][0] = 1.0f;  // style 8: texel rows 448 ..
    for (int textureRows : {0, 480}) {
        if (textureRows > 0)
            installCubes(43690, false, textureRows);
        int result = 0;
        EXPECT_EQ(run(30, 20, source, *params, false, &result), Image(source.size(), 0x5A5A)) << textureRows;
        EXPECT_EQ(result, MP_OUTOFMEMORY);
        EXPECT_EQ(run(30, 20, source, *params, true, &result), source) << textureRows;
        EXPECT_EQ(result, MP_OUTOFMEMORY);
    }
}

TEST_F(Cubify, CurveDecidesHowFarTheCubesReplaceTheSource)
{
    constexpr int W = 47, H = 33;
    const Image source = coded(W, H);
    installCubes(43690, true);
    // A curve of 0 keeps the source (through the float round trip).
    const Image kept = run(W, H, source, *cubeBlock(0.0f));
    for (size_t i = 0; i < source.size(); ++i)
        ASSERT_LE(std::abs((int)kept[i] - (int)source[i]), 1) << i;

    // Own colours, a curve of 1 and shading factors of 1 (red, blue) and 1/2
    // (green): a cube pixel keeps red and blue and halves green; pixels of
    // no cube are black.
    auto params = cubeBlock(1.0f);
    params->p[1][0] = 1.0f;
    const Image own = run(W, H, source, *params);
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
    const Image filled = run(W, H, flat, *params);
    EXPECT_EQ(filled[((size_t)(H / 2) * W + W / 2) * 3], 30000);
}

TEST_F(Cubify, SameBytesOnOneThreeAndEightThreadsInPlaceOrNot)
{
    constexpr int W = 61, H = 150;
    const Image source = coded(W, H);
    MP_Release();
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(::testing::Message() << "mode " << mode);
        auto params = cubeBlock(0.7f);
        params->p[0][0] = 0.4f;
        params->p[1][0] = 0.3f;
        params->p[2][0] = 0.5f;
        if (mode == 1)
            params->p[4][1] = 99.0f;
        if (mode == 2) {
            params->p[4][0] = 5.0f;
            float* set = params->p[5];
            set[0] = 1.0f;
            set[1] = set[2] = 0.3f;
            set[3] = 0.5f;
            set[5] = 1.0f;
            set[6] = 0.4f;
            set[7] = 0.6f;
        }
        MP_Init("", 1, 1920, 1080);
        installCubes(50000, true);
        const Image reference = run(W, H, source, *params);
        EXPECT_NE(reference, source);
        MP_Release();
        for (int threads : {1, 3, 8}) {
            MP_Init("", threads, 1920, 1080);
            installCubes(50000, true);
            EXPECT_EQ(run(W, H, source, *params, true), reference) << threads << " in place";
            EXPECT_EQ(run(W, H, source, *params), reference) << threads;
            MP_Release();
        }
    }
    MP_Init("", 3, 1920, 1080);
}
