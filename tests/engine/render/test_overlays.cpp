#include "engine/render/magnifier.h"
#include "engine/render/mask_overlay.h"
#include "engine/render/paint_stamp.h"
#include "engine/render/panorama_view.h"
#include "engine/render/text_shadows.h"
#include "render_fixtures.h"

#include <cmath>

using namespace renderfx;

// Any view size is drawn completely, blocks clipped at the picture's edge;
// the view centre looks at a quarter of the panorama's width.
TEST_F(RenderTest, PanoramaViewDrawsEveryPixelOfAnySize)
{
    Image pano = constantImage(64, 32, 0, 0, 0xFF00);
    for (int y = 0; y < 32; ++y)
        for (int x = 12; x <= 20; ++x)
            setPixel(pano, 64, x, y, 0xFF00, 0, 0);
    for (float pitch : {0.0f, 1.5707964f}) {
        SCOPED_TRACE(pitch);
        const int W = 50, H = 40;
        Picture dst(W * H, 0);
        MP_MT_RenderPanoramaView(0.0f, pitch, 1.0f, W, H, W, 64, 32, pano.data(), dst.data());
        int undrawn = 0;
        for (uint32_t p : dst)
            undrawn += (p >> 24) != 0xFF;
        EXPECT_EQ(undrawn, 0);
        if (pitch == 0.0f) {
            EXPECT_EQ(dst[20 * W + 25], 0xFFFF0000u);
        }
    }
    Picture dst(4, 7u);
    MP_MT_RenderPanoramaView(0.0f, 0.0f, 0.0f, 2, 2, 2, 64, 32, pano.data(), dst.data());
    EXPECT_EQ(dst, Picture(4, 7u));  // no zoom: nothing to draw
}

TEST_F(RenderTest, MagnifierCellsAndFrames)
{
    Picture src(49);
    for (int i = 0; i < 49; ++i)
        src[i] = (uint32_t)i * 0x010203u;
    Picture dst(105 * 105, 0);
    MP_RenderMagnifier(105, 105, 7, 7, src.data(), dst.data());
    auto at = [&](int x, int y) { return dst[y * 105 + x]; };
    EXPECT_EQ(at(50, 50), 0xFF000000u | src[3 * 7 + 3]);
    EXPECT_EQ(at(20, 50), 0xFF000000u | src[3 * 7 + 1]);
    for (int border : {14, 15, 29, 30})
        EXPECT_EQ(at(border, 20), 0xFF2E2E2Eu) << border;
    EXPECT_EQ(at(45, 50), 0xFFFFFFFFu);  // the centre cell's border
    EXPECT_EQ(at(59, 50), 0xFFFFFFFFu);
    EXPECT_EQ(at(50, 45), 0xFFFFFFFFu);
    EXPECT_EQ(at(0, 20), 0xFFFFFFFFu);  // the outer frame
    EXPECT_EQ(at(104, 20), 0xFFFFFFFFu);
    EXPECT_EQ(at(20, 104), 0xFFFFFFFFu);
}

TEST_F(RenderTest, PaintStampAlphaAndCache)
{
    MP_RenderPaintStamp(129, 129, 10, 20, 30, 10.0f);
    const uint32_t* stamp = MP_GetPaintStamp();
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(stamp[64 * 129 + 64], 0xFF0A141Eu);  // centre: 31 x 10 limited to 255
    EXPECT_EQ(stamp[64 * 129 + 1] >> 24, 10u);    // near the rim: the least step times the strength
    EXPECT_EQ(stamp[0], 0u);                      // outside the disc
    MP_RenderPaintStamp(129, 129, 10, 20, 30, 10.0f);
    EXPECT_EQ(MP_GetPaintStamp(), stamp);  // identical arguments keep the buffer

    MP_RenderPaintStamp(129, 129, 10, 20, 30, 0.0f);
    EXPECT_EQ(MP_GetPaintStamp()[64 * 129 + 64], 0x000A141Eu);
}

TEST_F(RenderTest, TextShadowsDarkenAroundTextOnly)
{
    // A 20 x 20 mask full of text except (10, 10).
    const int S = 20;
    Image image = constantImage(S, S, 65535, 65535, 65535);
    Image mask = constantImage(S, S, 1, 0, 0);
    setPixel(mask, S, 10, 10, 0, 0, 0);
    MP_MT_PaintTextShadows(image.data(), mask.data(), S, S, S, 0, S, 0, S, 0, S, 0, S);
    EXPECT_EQ(image[(10 * S + 10) * 3], (65535 * 2) >> 8);  // 1 of 121 window pixels is free
    EXPECT_EQ(image[(10 * S + 9) * 3], 65535);                // text is never darkened

    // A small block of text: neighbours within 5 pixels darken, far pixels stay.
    const int B = 40;
    Image big = constantImage(B, B, 65535, 65535, 65535);
    Image blockMask = constantImage(B, B, 0, 0, 0);
    for (int y = 5; y < 9; ++y)
        for (int x = 5; x < 9; ++x)
            setPixel(blockMask, B, x, y, 9, 0, 0);
    MP_MT_PaintTextShadows(big.data(), blockMask.data(), B, B, B, 5, 9, 5, 9, 0, B, 0, B);
    EXPECT_EQ(big[(7 * B + 10) * 3], (65535 * (int)(105.0f / 121.0f * 256.0f)) >> 8);
    EXPECT_EQ(big[(30 * B + 30) * 3], 65535);
    EXPECT_EQ(big[(7 * B + 14) * 3], 65535);  // the row range ends 5 past the box

    // A mask placed partly outside the image width leaves those columns alone.
    Image narrow = constantImage(4, 4, 65535, 65535, 65535);
    Image wideMask = constantImage(8, 4, 0, 0, 0);
    setPixel(wideMask, 8, 1, 1, 1, 0, 0);
    MP_MT_PaintTextShadows(narrow.data(), wideMask.data(), 4, 8, 4, 1, 2, 1, 2, 0, 8, 0, 4);
    EXPECT_LT(narrow[0], 65535);
}

TEST_F(RenderTest, MaskOverlayGammaAlphaTintAndRegion)
{
    const uint16_t mask[8] = {255, 256, 65535, 0, 65535, 65535, 65535, 65535};
    Picture dst(2 + 2, 0x12345678u);  // a 2 x 1 view and a guard after it
    MP_MT_RenderMaskOverlay(4, 2, 0, 0, 4, 2, 2, 1, mask, dst.data(), 1, 0.0f, 256, 256, 256);
    EXPECT_EQ(dst[0], 0u);  // below 256: fully transparent
    const uint32_t v = (uint32_t)(int)(std::pow(1.0f / 255.0f, 0.001f) * 255.0f);
    EXPECT_EQ(dst[1], v * 0x01010101u);
    EXPECT_EQ(dst[2], 0x12345678u);  // the region is cut to the view
    EXPECT_EQ(dst[3], 0x12345678u);

    MP_MT_RenderMaskOverlay(4, 2, 2, 0, 4, 1, 2, 1, mask, dst.data(), 0, 1.0f, 128, 256, 0);
    EXPECT_EQ(dst[0], 0xFF7FFF00u);
    EXPECT_EQ(dst[1], 0xFF000000u);
}
