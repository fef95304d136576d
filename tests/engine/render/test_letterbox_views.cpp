#include "engine/filters/curve_tables_64k.h"
#include "engine/render/crop_view.h"
#include "engine/render/geometry_view.h"
#include "engine/render/image_views.h"
#include "engine/render/letterbox.h"
#include "engine/render/texture_thumbnail.h"
#include "engine/texture_store.h"
#include "render_fixtures.h"

#include <cstring>

using namespace renderfx;

namespace {

struct LetterboxCase {
    int W, H, sw, sh;
    float left, top, right, bottom;
};

class Letterbox : public RenderTest, public ::testing::WithParamInterface<LetterboxCase> {};

}  // namespace

TEST_P(Letterbox, IntegerRectangleAsFractions)
{
    const LetterboxCase c = GetParam();
    float l = -1, t = -1, r = -1, b = -1;
    EXPECT_EQ(MP_CalcLetterbox(c.W, c.H, c.sw, c.sh, &l, &t, &r, &b), 1);
    EXPECT_FLOAT_EQ(l, c.left);
    EXPECT_FLOAT_EQ(t, c.top);
    EXPECT_FLOAT_EQ(r, c.right);
    EXPECT_FLOAT_EQ(b, c.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    WideTallAndExact, Letterbox,
    ::testing::Values(LetterboxCase{100, 100, 200, 100, 0.0f, 0.25f, 1.0f, 0.75f},   // wide: letterbox
                      LetterboxCase{100, 100, 100, 200, 0.25f, 0.0f, 0.75f, 1.0f},   // tall: pillarbox
                      LetterboxCase{100, 50, 200, 100, 0.0f, 0.0f, 1.0f, 1.0f},      // exact fit: pillarbox branch
                      LetterboxCase{101, 100, 200, 100, 0.0f, 0.25f, 1.0f, 0.75f},   // fitH = 50, top = 25
                      LetterboxCase{100, 100, 0, 100, 0.0f, 0.0f, 1.0f, 1.0f}));     // no source: whole output

TEST_F(RenderTest, FloatLetterboxKeepsFractionalEdges)
{
    float l, t, r, b;
    MP_CalcLetterboxF(100, 100, 3, 2, &l, &t, &r, &b);
    EXPECT_FLOAT_EQ(l, 0.0f);
    EXPECT_NEAR(t, (100.0f - 200.0f / 3.0f) * 0.5f / 100.0f, 1e-6f);
    EXPECT_FLOAT_EQ(r, 1.0f);
    EXPECT_NEAR(b, t + 2.0f / 3.0f, 1e-6f);
    // Outputs may be left out.
    EXPECT_EQ(MP_CalcLetterboxF(100, 100, 3, 2, nullptr, &t, nullptr, nullptr), 1);
}

// A wide and a tall picture drawn into a square view: the picture fills the
// letterbox, the background fill the rest.
TEST_F(RenderTest, ViewsLetterboxWideAndTallPictures)
{
    struct Case {
        int sw, sh;
        MP_LetterboxRect inside;
    } cases[] = {{200, 100, {0, 25, 100, 75}}, {100, 200, {25, 0, 75, 100}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sw);
        const Image img = constantImage(c.sw, c.sh, 0x8000, 0x4000, 0xC000);
        Picture dst(100 * 100, 0);
        ASSERT_EQ(MP_MT_RenderGeometryView(100, 100, dst.data(), c.sw, c.sh, img.data(), nullptr, 0, 0.0f), 1);
        int wrong = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                const bool in = x >= c.inside.left && x < c.inside.right && y >= c.inside.top && y < c.inside.bottom;
                wrong += dst[y * 100 + x] != (in ? argb(0x80, 0x40, 0xC0) : kBackground);
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(RenderTest, PreviewSamplesTheRegionAndClampsIt)
{
    // Source 4 x 2: pixel (x, y) carries x in red and y in green (high bytes).
    Image img(4 * 2 * 3);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            setPixel(img, 4, x, y, (uint16_t)(x << 8), (uint16_t)(y << 8), 0);
    Picture dst(4, 0);
    MP_RenderPreviewImage(2, 2, 2, 4, 0, 0, 4, 2, img.data(), dst.data(), 0);
    EXPECT_EQ(dst[0], argb(0, 0, 0));
    EXPECT_EQ(dst[1], argb(2, 0, 0));
    EXPECT_EQ(dst[2], argb(0, 1, 0));
    EXPECT_EQ(dst[3], argb(2, 1, 0));

    // A region reaching past the right edge is cut at the edge, not read beyond it.
    MP_RenderPreviewImage(4, 1, 4, 4, 0, 0, 8, 1, img.data(), dst.data(), 0);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(dst[x], argb(x, 0, 0));

    // Null buffers and empty outputs draw nothing.
    dst.assign(4, 7u);
    MP_RenderPreviewImage(4, 1, 4, 4, 0, 0, 4, 1, nullptr, dst.data(), 0);
    MP_RenderPreviewImage(0, 1, 4, 4, 0, 0, 4, 1, img.data(), dst.data(), 0);
    EXPECT_EQ(dst, Picture(4, 7u));
}

TEST_F(RenderTest, PreviewShowsLimitsBeforeGamma)
{
    Image img(4 * 3);
    setPixel(img, 4, 0, 0, 8191, 8191, 8191);
    setPixel(img, 4, 1, 0, 57344, 57344, 57344);
    setPixel(img, 4, 2, 0, 30000, 30000, 30000);
    setPixel(img, 4, 3, 0, 16384, 16384, 16384);
    Picture dst(4);

    MP_UI_SetFloatGamma(0.5f);
    MP_UI_SetShowLimits(1);
    MP_RenderPreviewImage(4, 1, 4, 4, 0, 0, 4, 1, img.data(), dst.data(), 1);
    EXPECT_EQ(dst[0], argb(255, 0, 255));
    EXPECT_EQ(dst[1], argb(255, 255, 0));
    EXPECT_EQ(dst[2], grey(30000 >> 8));
    MP_UI_SetShowLimits(0);

    MP_RenderPreviewImage(4, 1, 4, 4, 0, 0, 4, 1, img.data(), dst.data(), 1);
    EXPECT_EQ(dst[3], grey(127));  // (16384 / 65535)^0.5 x 65535 = 32767.7, truncated
    MP_RenderPreviewImage(4, 1, 4, 4, 0, 0, 4, 1, img.data(), dst.data(), 0);
    EXPECT_EQ(dst[3], grey(64));
}

TEST_F(RenderTest, WeightMapClampsToBlackAndWhite)
{
    MP_MT_CalcSignedContrastLUT(0.5f);  // strength 1: T(d) is d x 32767 / 32768
    const uint16_t base[3] = {100, 65000, 0x4000};
    const int16_t detail[3] = {-1000, 1000, 0};
    Picture dst(3);
    MP_RenderWeightMap(3, 1, 3, 3, 1, 0, 0, 3, 1, base, detail, dst.data());
    EXPECT_EQ(dst[0], grey(0));
    EXPECT_EQ(dst[1], grey(255));
    EXPECT_EQ(dst[2], grey(0x40));
}

TEST_F(RenderTest, GreyAreaShrinkAveragesItsWindow)
{
    const int16_t src[16] = {-4, -4, 8, 8, -4, -4, 8, 8, 100, 100, 0, 0, 100, 100, 0, 0};
    int16_t dst[4] = {};
    // A step of 2: each output averages rows and columns c - 1 .. c + 1 around
    // its sample c, clipped to the plane.
    MP_ResampleGrey16Area(2, 2, 2, 4, 4, 0, 0, 4, 4, src, dst);
    EXPECT_EQ(dst[0], -4);
    EXPECT_EQ(dst[1], (2 * (-4 + 8 + 8)) / 6);
    EXPECT_EQ(dst[2], (-4 - 4 + 4 * 100) / 6);
    EXPECT_EQ(dst[3], (-4 + 8 + 8 + 100 + 100) / 9);
}

TEST_F(RenderTest, CropViewDimsOutsideTheCropAndReportsTheLetterbox)
{
    const Image img = constantImage(20, 10, 0x8000, 0x4000, 0xC000);
    Picture dst(40 * 40, 0);
    ASSERT_EQ(MP_MT_RenderCropView(40, 40, dst.data(), 20, 10, img.data(), 0, 0, 1, 1, nullptr, nullptr, nullptr,
                                   nullptr),
              1);
    const uint32_t colour = argb(0x80, 0x40, 0xC0);
    const uint32_t dim = grey((((0x80 + 2 * 0x40 + 0xC0) >> 2) + 32) >> 1);
    EXPECT_EQ(dst[5 * 40 + 20], kBackground);   // above the letterbox (rows 10..29)
    EXPECT_EQ(dst[20 * 40 + 20], colour);       // inside the crop
    EXPECT_EQ(dst[20 * 40 + 0], dim);           // the crop's own border is grey
    EXPECT_EQ(dst[20 * 40 + 39], dim);
    EXPECT_EQ(dst[10 * 40 + 20], dim);
    EXPECT_EQ(dst[29 * 40 + 20], dim);
    EXPECT_EQ(dst[11 * 40 + 1], colour);

    // With all four outputs the call only measures.
    Picture untouched(40 * 40, 7u);
    float l, t, r, b;
    EXPECT_EQ(MP_MT_RenderCropView(40, 40, untouched.data(), 20, 10, img.data(), 0, 0, 1, 1, &l, &t, &r, &b), 1);
    EXPECT_EQ(untouched, Picture(40 * 40, 7u));
    EXPECT_FLOAT_EQ(l, 0.0f);
    EXPECT_FLOAT_EQ(t, 0.25f);
    EXPECT_FLOAT_EQ(r, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.75f);

    EXPECT_EQ(MP_MT_RenderCropView(40, 40, dst.data(), 20, 10, nullptr, 0, 0, 1, 1, &l, &t, &r, &b), 0);
    EXPECT_FLOAT_EQ(l, -1.0f);
    EXPECT_FLOAT_EQ(b, -1.0f);
}

TEST_F(RenderTest, GeometryViewVeilsTheDrawnSets)
{
    const Image img = constantImage(64, 64, 0x8000, 0x8000, 0x8000);
    Picture dst(64 * 64, 0);

    // While a calculation runs the view keeps its picture.
    MP_UI_SetCalcRunning(1);
    EXPECT_EQ(MP_MT_RenderGeometryView(64, 64, dst.data(), 64, 64, img.data(), nullptr, 0, 0.0f), 0);
    MP_UI_SetCalcRunning(0);
    EXPECT_EQ(dst[0], 0u);

    // A row without sets: half brightness dimmed by the opacity.
    float row[256] = {};
    ASSERT_EQ(MP_MT_RenderGeometryView(64, 64, dst.data(), 64, 64, img.data(), row, 256, 0.5f), 1);
    EXPECT_EQ(dst[32 * 64 + 32], grey((128 * 0x8000) >> 17));

    // One centred additive set at full strength: white veil inside, nothing outside.
    const float set[8] = {1.0f, 0.25f, 0.25f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f};
    std::memcpy(row, set, sizeof set);
    ASSERT_EQ(MP_MT_RenderGeometryView(64, 64, dst.data(), 64, 64, img.data(), row, 1000, 2.0f), 1);
    EXPECT_EQ(dst[32 * 64 + 32], grey((256 * 65535) >> 17));
    EXPECT_EQ(dst[1 * 64 + 1], grey(0));
}

TEST_F(RenderTest, TextureThumbnailKeysMagentaToAnOutputCheckerboard)
{
    const int slot = 17;
    MP_AllocTexture(slot, 8, 8, 6, 1);  // kind 1: colour with the transparency key
    uint16_t* data = (uint16_t*)MP_GetTextureData(slot);
    ASSERT_NE(data, nullptr);
    for (int i = 0; i < 64; ++i) {
        data[i * 3] = 0xFFFF;
        data[i * 3 + 1] = 0;
        data[i * 3 + 2] = 0xFFFF;
    }
    Picture dst(32 * 32, 0);
    ASSERT_EQ(MP_RenderTextureThumbnail(32, 32, dst.data(), slot), 1);
    EXPECT_EQ(dst[0 * 32 + 0], grey(0x2F));
    EXPECT_EQ(dst[0 * 32 + 8], grey(0x4F));
    EXPECT_EQ(dst[8 * 32 + 8], grey(0x2F));
    EXPECT_EQ(dst[15 * 32 + 7], grey(0x4F));
    EXPECT_EQ(dst[15 * 32 + 15], grey(0x2F));

    EXPECT_EQ(MP_RenderTextureThumbnail(32, 32, dst.data(), 1280), 0);
    EXPECT_EQ(MP_RenderTextureThumbnail(32, 32, dst.data(), -1), 0);
    EXPECT_EQ(MP_RenderTextureThumbnail(32, 32, dst.data(), 18), 0);  // empty slot
}
