#include "engine/render/histogram.h"
#include "engine/render/line_drawing.h"
#include "engine/result_codes.h"
#include "render_fixtures.h"

#include <limits>

using namespace renderfx;

namespace {

const uint32_t kHistogramBackground = 0xFF202020u;
const uint32_t kGridDot = 0xFF606060u;

}  // namespace

// Half the image at 0x2000, half at 0xA000: two luminance spikes (bins 12
// and 62 of 100), each smoothed over three bins, which set the scale and so
// reach the top row with the grey ramp under them.
TEST_F(RenderTest, HistogramOfATwoValueImage)
{
    const int sw = 64, sh = 64, W = 100, H = 50;
    Image img = constantImage(sw, sh, 0x2000, 0x2000, 0x2000);
    for (int y = 0; y < sh; ++y)
        for (int x = sw / 2; x < sw; ++x)
            setPixel(img, sw, x, y, 0xA000, 0xA000, 0xA000);
    Picture dst(W * H);
    ASSERT_EQ(MP_RenderHistogram(img.data(), dst.data(), W, sw, sh, W, H, 1, 0, 0, 0, 0, 0), MP_SUCCESS);
    auto at = [&](int x, int y) { return dst[y * W + x]; };
    for (int column : {11, 12, 61, 62})
        for (int y : {2, 25, 48})
            EXPECT_EQ(at(column, y), grey((int)((float)column / W * 255.0f))) << column << "," << y;
    EXPECT_EQ(at(30, 25), kHistogramBackground);  // no tones there
    EXPECT_EQ(at(87, 25), kHistogramBackground);
    // The white outline runs along the top of each spike and down its flanks.
    EXPECT_EQ(at(12, 1), 0xFFFFFFFFu);
    EXPECT_EQ(at(13, 25), 0xFFFFFFFFu);
    EXPECT_EQ(at(10, 25), 0xFFFFFFFFu);
    // Grid mode 0: only the outer lines, dotted.
    EXPECT_EQ(at(0, 24), kGridDot);
    EXPECT_EQ(at(0, 25), kHistogramBackground);
    EXPECT_EQ(at(30, 49), kGridDot);
    EXPECT_EQ(at(20, 20), kHistogramBackground);

    // With a red histogram as well the colour area lies only above the luminance top:
    // for a grey image both tops coincide, so no colour shows.
    ASSERT_EQ(MP_RenderHistogram(img.data(), dst.data(), W, sw, sh, W, H, 1, 1, 0, 0, 0, 1), MP_SUCCESS);
    EXPECT_EQ(at(62, 25), grey(158));
    EXPECT_EQ(at(20, 20), kGridDot);  // grid mode 1 draws the inner lines
}

TEST_F(RenderTest, HistogramEdgeCases)
{
    const Image img = constantImage(8, 8, 0x8000, 0x8000, 0x8000);
    // Tiny diagrams still finish (the grid step never drops below 1).
    Picture tiny(3 * 3);
    EXPECT_EQ(MP_RenderHistogram(img.data(), tiny.data(), 3, 8, 8, 3, 3, 1, 1, 1, 1, 1, 1), MP_SUCCESS);
    // Without a source: background and grid, then -2.
    Picture dst(20 * 10, 0);
    EXPECT_EQ(MP_RenderHistogram(nullptr, dst.data(), 20, 8, 8, 20, 10, 1, 1, 1, 1, 0, 0), MP_ZEROPOINTER);
    EXPECT_EQ(dst[5 * 20 + 7], kHistogramBackground);
    EXPECT_EQ(MP_RenderHistogram(img.data(), nullptr, 20, 8, 8, 20, 10, 1, 1, 1, 1, 0, 0), MP_ZEROPOINTER);

    // Cumulative: the luminance area grows from its spike to the right edge.
    Picture cum(100 * 40);
    ASSERT_EQ(MP_RenderHistogram(img.data(), cum.data(), 100, 8, 8, 100, 40, 1, 0, 0, 0, 1, 0), MP_SUCCESS);
    EXPECT_EQ(cum[20 * 100 + 30], kHistogramBackground);
    EXPECT_EQ(cum[20 * 100 + 80], grey(204));
}

TEST_F(RenderTest, LineDrawingPointsAndGuards)
{
    const int W = 8, H = 6;
    Picture argbPicture(W * H, 0);
    // Identical end points draw exactly (x0, y0).
    EXPECT_EQ(MP_DrawLineARGB(argbPicture.data(), W, W, H, 2.7f, 3.2f, 2.7f, 3.2f, 1, 2, 3), MP_SUCCESS);
    int drawn = 0;
    for (uint32_t p : argbPicture)
        drawn += p != 0;
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(argbPicture[3 * W + 2], argb(1, 2, 3));

    std::vector<uint16_t> rgb(W * H * 3, 100);
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(MP_DrawLineRGB48(rgb.data(), W, H, 0, 0, inf, 3, 9, 9, 9), MP_SUCCESS);
    EXPECT_EQ(rgb, std::vector<uint16_t>(W * H * 3, 100));  // not finite: nothing drawn

    // A thick line covers the 3 x 3 pixels around its points.
    MP_DrawThickLineRGB48(rgb.data(), W, H, 4.5f, 2.5f, 4.5f, 2.5f, 7, 8, 9);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool inside = x >= 3 && x <= 5 && y >= 1 && y <= 3;
            EXPECT_EQ(rgb[(y * W + x) * 3], inside ? 7 : 100) << x << "," << y;
        }
    // Blended: channel (1 - opacity) + colour x opacity.
    MP_DrawLineRGB48Blend(rgb.data(), W, H, 0.0f, 0.0f, 0.0f, 0.0f, 1100, 1100, 1100, 0.25f);
    EXPECT_EQ(rgb[0], 350);

    EXPECT_EQ(MP_DrawLineARGB(nullptr, W, W, H, 0, 0, 1, 1, 0, 0, 0), MP_ZEROPOINTER);
    EXPECT_EQ(MP_DrawThickLineRGB48(nullptr, W, H, 0, 0, 1, 1, 0, 0, 0), MP_ZEROPOINTER);
}
