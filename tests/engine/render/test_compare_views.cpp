#include "engine/filters/curve_tables_64k.h"
#include "engine/render/compare_split.h"
#include "engine/render/compare_view.h"
#include "engine/render/sequence_blend.h"
#include "engine/result_codes.h"
#include "render_fixtures.h"

using namespace renderfx;

namespace {

const uint32_t kRed = 0xFFFF0000u;
const uint32_t kBlue = 0xFF0000FFu;

class CompareSplit : public RenderTest {
protected:
    // image1 red, image2 blue, 20 x 20 into a 20 x 20 view.
    Picture render(float x1, float y1, float x2, float y2, int swap = 0, int colour = 1)
    {
        Picture dst(20 * 20, 0);
        EXPECT_EQ(MP_MT_RenderCompareSplit(20, 20, dst.data(), 20, 20, red.data(), blue.data(), 0, 0, x1, y1, x2, y2,
                                           swap, 0.0f, 1.0f, 0, colour),
                  1);
        return dst;
    }
    // Column of the first right-image pixel in row y, or 20.
    int splitOf(const Picture& dst, int y)
    {
        for (int x = 0; x < 20; ++x)
            if (dst[y * 20 + x] == kBlue)
                return x;
        return 20;
    }

    Image red = constantImage(20, 20, 0xFF00, 0, 0);
    Image blue = constantImage(20, 20, 0, 0, 0xFF00);
};

}  // namespace

TEST_F(CompareSplit, LinesSplitTheRows)
{
    // A horizontal line at the top: the right image everywhere.
    Picture dst = render(0.0f, 0.0f, 1.0f, 0.0f);
    EXPECT_EQ(splitOf(dst, 0), 0);
    EXPECT_EQ(splitOf(dst, 19), 0);

    // At the bottom: the left image above the last row except its last column.
    dst = render(0.3f, 1.0f, 0.7f, 1.005f);
    EXPECT_EQ(splitOf(dst, 0), 19);
    EXPECT_EQ(splitOf(dst, 18), 19);
    EXPECT_EQ(splitOf(dst, 19), 0);

    // A vertical line at the right edge splits at the last column.
    dst = render(1.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(splitOf(dst, 7), 19);

    // The diagonal moves the split one column a row; the swap flag exchanges the images.
    dst = render(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(splitOf(dst, 0), 0);
    EXPECT_EQ(splitOf(dst, 10), 10);
    dst = render(0.0f, 0.0f, 1.0f, 1.0f, 1);
    EXPECT_EQ(dst[10 * 20 + 5], kBlue);
    EXPECT_EQ(dst[10 * 20 + 15], kRed);

    // Without the colour flag the pixels are grey.
    dst = render(1.0f, 0.0f, 1.0f, 1.0f, 0, 0);
    EXPECT_EQ(dst[0], grey(255 / 3));
}

TEST_F(CompareSplit, MarkModesHatchTheChosenTones)
{
    const Image mid = constantImage(20, 20, 0x8000, 0x8000, 0x8000);
    Picture dst(20 * 20);
    auto marked = [&](float low, float high, int mode) {
        MP_MT_RenderCompareSplit(20, 20, dst.data(), 20, 20, mid.data(), mid.data(), 0, 0, 1, 0, 1, 1, 0, low, high,
                                 mode, 1);
        int inverted = 0;
        for (uint32_t p : dst)
            inverted += p == grey(255 - 0x80);
        return inverted;
    };
    // The hatch takes the pixels with (x - y) & 3 = 0 or (x + y) & 3 = 2: 3/8 of them.
    EXPECT_EQ(marked(0.4f, 0.6f, 2), 150);
    EXPECT_EQ(dst[0], grey(0x7F));
    EXPECT_EQ(dst[1], grey(0x80));
    EXPECT_EQ(marked(0.6f, 0.4f, 2), 0);    // low above high marks nothing
    EXPECT_EQ(marked(0.6f, 0.4f, 3), 150);  // and everything in mode 3
    EXPECT_EQ(marked(0.5f, 0.9f, 1), 150);  // near low
    EXPECT_EQ(marked(0.6f, 0.9f, 1), 0);
    EXPECT_EQ(marked(0.6f, 0.9f, 7), 0);    // another mode keeps the table
    EXPECT_EQ(marked(0.5f, 0.9f, 7), 0);
    MP_MT_RenderCompareSplit(20, 20, dst.data(), 20, 20, mid.data(), mid.data(), 0, 0, 1, 0, 1, 1, 0, 0.5f, 0.9f, 1, 1);
    EXPECT_EQ(marked(0.6f, 0.9f, 7), 150);
}

TEST_F(RenderTest, LuminanceScaleRampTicksAndHatch)
{
    const int W = 256, H = 12;
    Picture dst(W * H);
    ASSERT_EQ(MP_RenderLuminanceScale(W, H, dst.data(), 0.3f, 0.6f, 0, 2), 1);
    EXPECT_EQ(dst[0], grey(63));        // dimmed ramp 63 .. 126, no hatch
    EXPECT_EQ(dst[W - 1], grey(126));
    const int tick = (int)(256.0f / 11.0f);  // 23
    const int c = tick * 255 / W;
    EXPECT_EQ(dst[5 * W + tick], grey((303 - c) >> 1));  // a tick column is dashed
    int tickPlain = 0;
    for (int j = 0; j < H; ++j)
        tickPlain += dst[j * W + tick] == grey((303 - c) >> 1);
    EXPECT_LT(tickPlain, H);

    // Mode 2 hatches the marked levels with period 6.
    ASSERT_EQ(MP_RenderLuminanceScale(W, H, dst.data(), 0.3f, 0.6f, 2, 2), 1);
    const int i = 81;  // level 80, marked; the hatch grey is (176 x 80 + 80 x 175) >> 8
    int hatch = 0;
    for (int j = 0; j < H; ++j)
        hatch += dst[j * W + i] == grey((176 * 80 + 80 * 175) >> 8);
    EXPECT_EQ(hatch, 4);
    for (int j = 0; j < H; ++j)
        EXPECT_EQ(dst[j * W + 10], grey(9));  // unmarked plain column stays uniform

    EXPECT_EQ(MP_RenderLuminanceScale(0, H, dst.data(), 0.3f, 0.6f, 2, 2), 0);
    EXPECT_EQ(MP_RenderLuminanceScale(W, H, nullptr, 0.3f, 0.6f, 2, 2), 0);
}

TEST_F(RenderTest, CompareViewLayouts)
{
    const Image processed = constantImage(4, 4, 0, 0, 0xFF00);
    const Image original = constantImage(2, 2, 0xFF00, 0, 0);
    Picture dst(8 * 4);
    MP_CompareViewJob job{original.data(), 2, 2, processed.data(), 4, 4, dst.data(), 8, 4, 4,
                          0.0f, 0.0f, 1.0f, 1.0f, 0, 0};
    for (int interpolation : {0, 1}) {
        job.interpolation = interpolation;
        job.layout = 0;
        ASSERT_EQ(MP_MT_RenderCompareView(&job), MP_SUCCESS);
        EXPECT_EQ(dst[1 * 8 + 3], kBlue);
        EXPECT_EQ(dst[1 * 8 + 4], kRed);
        job.layout = 1;
        MP_MT_RenderCompareView(&job);
        EXPECT_EQ(dst[1 * 8 + 3], kRed);
        EXPECT_EQ(dst[1 * 8 + 4], kBlue);
    }
    // Side by side (the window doubles the fractions): beyond the image is transparent.
    job.layout = 2;
    job.right = 4.0f;
    MP_MT_RenderCompareView(&job);
    EXPECT_EQ(dst[0], kBlue);
    EXPECT_EQ(dst[1], kBlue);
    EXPECT_EQ(dst[3], 0u);  // fx = 1.5
    EXPECT_EQ(dst[4], kRed);
    EXPECT_EQ(dst[7], 0u);
    job.layout = 3;
    MP_MT_RenderCompareView(&job);
    EXPECT_EQ(dst[0], kRed);
    EXPECT_EQ(dst[4], kBlue);
    // In a split layout the far edge is clamped instead.
    job.layout = 0;
    MP_MT_RenderCompareView(&job);
    EXPECT_EQ(dst[7], kRed);

    job.original = nullptr;
    EXPECT_EQ(MP_MT_RenderCompareView(&job), MP_ZEROPOINTER);
}

TEST_F(RenderTest, SequenceBlendSnapsAndWeighs)
{
    MP_MT_CalcSignedContrastLUT(0.5f);
    const int n = 16 * 16;
    const Image a = constantImage(16, 16, 0xFFFF, 0, 0);
    const Image b = constantImage(16, 16, 0, 0xFFFF, 0);
    std::vector<uint16_t> full(n, 65535), none(n, 0);
    std::vector<int16_t> flat(n, 0), strong(n, 32767);
    Picture dst(n);
    auto blend = [&](const std::vector<uint16_t>& base, const std::vector<int16_t>& detail, float mix, float strength,
                     int view, int smooth) {
        return MP_MT_RenderSequenceBlend(16, 16, a.data(), base.data(), detail.data(), b.data(), base.data(),
                                         detail.data(), 16, 16, dst.data(), mix, strength, view, smooth);
    };

    // Without smoothing the blend snaps to one frame.
    ASSERT_EQ(blend(full, flat, 0.49f, 0.0f, 1, 0), 0);
    EXPECT_EQ(dst[0], argb(255, 0, 0));
    blend(full, flat, 0.5f, 0.0f, 1, 0);
    EXPECT_EQ(dst[0], argb(0, 255, 0));
    blend(full, flat, 0.5f, 0.0f, 1, 1);
    EXPECT_EQ(dst[0], argb(127, 127, 0));

    // Zero weights at full strength: black in the colour view, the background
    // checkerboard (with 1/256 of the frame) in the weight view.
    blend(none, flat, 0.0f, 1.0f, 1, 0);
    EXPECT_EQ(dst[0], argb(0, 0, 0));
    blend(none, flat, 0.0f, 1.0f, 0, 0);
    EXPECT_EQ(dst[0], argb((255 * 0x2E00 + 65535) >> 16, (255 * 0x2E00) >> 16, (255 * 0x2E00) >> 16));
    EXPECT_EQ(dst[8], argb((255 * 0x1700 + 65535) >> 16, (255 * 0x1700) >> 16, (255 * 0x1700) >> 16));
    EXPECT_EQ(dst[8 * 16 + 8], dst[0]);

    // Weights above 65,535 keep every channel inside its byte.
    blend(full, strong, 0.0f, 1.0f, 0, 0);
    EXPECT_EQ(dst[0], argb(255, 0, 0));

    // Mode 2: weights left of the middle, colours right of it.
    blend(none, flat, 0.0f, 1.0f, 2, 0);
    EXPECT_NE(dst[0], argb(0, 0, 0));
    EXPECT_EQ(dst[15], argb(0, 0, 0));

    EXPECT_EQ(MP_MT_RenderSequenceBlend(16, 16, a.data(), full.data(), flat.data(), b.data(), nullptr, flat.data(), 16,
                                        16, dst.data(), 0, 0, 0, 0),
              MP_ZEROPOINTER);
}
