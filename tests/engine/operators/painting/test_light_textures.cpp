// Light texture and double exposure: the black and white point stage and
// the block it leaves, the double exposure's mix, its first choice (the
// picture itself) and empty slots.

#include "tests/engine/operators/painting/overlay_fixture.h"

#include "engine/filters/geometry_sets.h"
#include "engine/settings.h"

namespace {

using namespace overlaytest;

std::unique_ptr<MP_Params> lightTextureWindowBlock()
{
    auto p = block(1);
    p->p[0][0] = 0.0f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.5f;
    p->p[4][0] = 0.5f;
    p->p[4][1] = 0.5f;
    flatCurve(p.get(), 5, 1.0f);
    p->p[6][1] = 100.0f;
    return p;
}

// Grey from 0.2 to 0.8 of the range across the picture.
Image greyRamp(int width, int height)
{
    Image image = flat(width, height, 0, 0, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint16_t v = (uint16_t)(13107 + (int64_t)x * (52428 - 13107) / (width - 1));
            for (int c = 0; c < 3; ++c)
                image.at(x, y, c) = v;
        }
    return image;
}

TEST(LightTexture, WithoutLightTheRangeIsStretched)
{
    const Image src = greyRamp(64, 20);
    auto params = lightTextureWindowBlock();
    params->p[1][0] = 0.0f;
    params->p[7][0] = 0.0f;
    const Image out = runOverlay("MP_calcPixelStructureLight", 3, *params, src);
    int low = 65535, high = 0;
    for (uint16_t v : out.data) {
        low = std::min(low, (int)v);
        high = std::max(high, (int)v);
    }
    EXPECT_LE(low, 2);
    EXPECT_GE(high, 65533);
}

TEST(LightTexture, LeavesTheBlackAndWhitePointSetUpInTheBlock)
{
    const Image src = greyRamp(64, 20);
    MP_Init("", 3, 1920, 1080);
    installOverlayTextures();
    auto params = lightTextureWindowBlock();
    params->p[6][0] = 9.0f;
    params->p[6][1] = 70.0f;
    ellipse(params.get(), 7);
    float geometry[MP_MAX_PARAMETERSETS];
    std::memcpy(geometry, params->p[7], sizeof geometry);
    Image image = src;
    EXPECT_EQ(MP_calcCPUKernel("MP_calcPixelStructureLight", src.width, src.height, image.data.data(),
                               image.data.data(), 6, 6, params.get(), -1, 0.0f, 1.0f),
              MP_SUCCESS);
    // Row 1 holds the caller's geometry sets of row 7, as the black and
    // white point's own preparation left them.
    MP_Params prepared = *params;
    std::memcpy(prepared.p[1], geometry, sizeof geometry);
    EXPECT_EQ(MP_MT_PrepareGeometrySets(src.width, src.height, 1, &prepared), MP_SUCCESS);
    MP_Release();
    EXPECT_EQ(params->p[0][0], 9.0f);
    EXPECT_FLOAT_EQ(params->p[0][1], 70.0f);
    EXPECT_EQ(0, std::memcmp(params->p[1], prepared.p[1], sizeof geometry));
    for (int row = 2; row < MP_MAX_PARAMETER; ++row)
        for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i)
            ASSERT_EQ(params->p[row][i], 0.0f) << row << ", " << i;
    EXPECT_LT(params->lummin, params->lummax);
}

TEST(LightTexture, BlackTextureAddsNothingBeforeTheStretch)
{
    // Black light and a flat picture: nothing to add and nothing to stretch.
    const Image src = flat(30, 20, 20000, 30000, 40000);
    auto params = lightTextureWindowBlock();
    params->p[1][0] = 1.0f;
    const Image out = runOverlay("MP_calcPixelStructureLight", 3, *params, src, false, nullptr, [] {
        installOverlayTextures();
        auto* data = static_cast<uint16_t*>(std::calloc(16 * 16 * 3, 2));
        MP_SetTexture(110, 16, 16, data, 6);
    });
    EXPECT_LE(largestDifference(src, out), 1);
}

TEST(DoubleExposure, GreyTextureMixesAQuarterOfThePicture)
{
    // Grey 128 of 8 bits is 0.50001; with no contrast the texture is 0.5,
    // mixed in at 0.75: 0.25 x + 0.375 everywhere under curve 1.
    const Image src = textured(50, 40);
    auto params = lightTextureWindowBlock();
    params->p[0][0] = 1.0f / 11.0f;
    params->p[1][0] = 1.0f;
    params->p[2][0] = 0.0f;
    const Image out = runOverlay("MP_calcPixelStructureDouble", 3, *params, src);
    for (size_t i = 0; i < src.data.size(); ++i) {
        const double expected = (0.25 * src.data[i] / 65535.0 + 0.375) * 65535.0;
        ASSERT_NEAR(out.data[i], expected, 1.0) << "value " << i;
    }
}

TEST(DoubleExposure, FirstChoiceIsThePictureItself)
{
    // The picture reduced into the first slot, which keeps it afterwards;
    // with the contrast at 1 and a flat picture of a grey, it mixes with
    // itself unchanged.
    const Image src = flat(90, 60, 40000, 40000, 40000);
    MP_Init("", 3, 1920, 1080);
    installOverlayTextures();
    setFlat8(280, 24, 24, 0, 0, 0);
    auto params = lightTextureWindowBlock();
    params->p[1][0] = 1.0f;
    Image out = flat(src.width, src.height, 0, 0, 0);
    Image image = src;
    EXPECT_EQ(MP_calcCPUKernel("MP_calcPixelStructureDouble", src.width, src.height, image.data.data(),
                               out.data.data(), 6, 6, params.get(), -1, 0.0f, 1.0f),
              MP_SUCCESS);
    const auto* slot = static_cast<const uint8_t*>(MP_GetTextureData(280));
    for (int i = 0; i < 24 * 24 * 3; ++i)
        ASSERT_EQ(slot[i], 40000 >> 8) << i;
    MP_Release();
    // The slot holds 156 x 256 = 39936, mixed in at 0.75 (red, the HSV
    // value; the least saturation lowers green and blue a little).
    for (size_t i = 0; i < out.data.size(); i += 3) {
        ASSERT_NEAR(out.data[i], 0.25 * 40000 + 0.75 * 39936, 2.0);
        ASSERT_NEAR(out.data[i + 1], 0.25 * 40000 + 0.75 * 39936, 60.0);
    }
}

TEST(DoubleExposure, CancelledRunLeavesTheFirstSlotAsItWas)
{
    const Image src = flat(90, 60, 40000, 40000, 40000);
    MP_Init("", 3, 1920, 1080);
    installOverlayTextures();
    setFlat8(280, 24, 24, 7, 8, 9);
    auto params = lightTextureWindowBlock();
    Image image = src;
    MP_UI_SetCancelRequest(1);
    MP_calcCPUKernel("MP_calcPixelStructureDouble", src.width, src.height, image.data.data(), image.data.data(), 6,
                     6, params.get(), -1, 0.0f, 1.0f);
    MP_UI_SetCancelRequest(0);
    const auto* slot = static_cast<const uint8_t*>(MP_GetTextureData(280));
    for (int i = 0; i < 24 * 24 * 3; ++i)
        ASSERT_EQ(slot[i], 7 + i % 3) << i;
    MP_Release();
    EXPECT_TRUE(sameImage(src, image));
}

TEST(LightTextures, ChoiceOutsideTheFamilyIsAnEmptySlot)
{
    for (const char* name : {"MP_calcPixelStructureLight", "MP_calcPixelStructureDouble"}) {
        for (float choice : {-0.3f, 1.5f, 0.5f}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(choice));
            auto params = lightTextureWindowBlock();
            params->p[0][0] = choice;
            expectOverlayRefused(name, *params, textured(40, 30));
        }
    }
}

}  // namespace
