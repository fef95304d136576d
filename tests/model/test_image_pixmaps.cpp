/*
 * Checks how an exposure's 16-bit planes become pixmaps: the size chosen for a requested box, the
 * plane a picture is read from, and the empty result when there is no plane. Tests set the sizes
 * first, then allocate, then fill the planes, because AllocateMemory takes no sizes as arguments.
 * The display buffer and g_BorderColour are shared globals, so the tests read them right after the
 * call that matters.
 */
#include "model/image_pixmaps.h"

#include "engine/filters/curve_tables_64k.h"
#include "model/display_buffer.h"
#include "model/exposure.h"
#include "tests/support/model_test_support.h"

#include <QImage>

#include <cstdlib>

using namespace modeltest;

namespace {

class ImagePixmaps : public ModelTest {};

// Stores three interleaved values per pixel, so plane must hold pixels * 3 values: 400 x 300
// pixels need 360000.
void fillPlane(uint16_t* plane, int64_t pixels, uint16_t r, uint16_t g, uint16_t b)
{
    for (int64_t i = 0; i < pixels; ++i) {
        plane[i * 3] = r;
        plane[i * 3 + 1] = g;
        plane[i * 3 + 2] = b;
    }
}

void describe(IExposure& image, int width, int height, int previewWidth, int previewHeight)
{
    image.m_iWidth = width;
    image.m_iHeight = height;
    image.m_iPreviewWidth = previewWidth;
    image.m_iPreviewHeight = previewHeight;
}

// Writes the pixmap where a person can look at it (not part of the checks).
void keep(const QPixmap& pixmap, const char* name)
{
    // Without the variable nothing is written. The folder must exist already, since QPixmap::save
    // does not create it and its result is ignored here.
    if (const char* folder = std::getenv("QUORVEL_MODEL_PICTURES"))
        pixmap.save(QString(folder) + "/" + name + ".png");
}

}  // namespace

TEST_F(ImagePixmaps, FitSizeKeepAspectFitsOnlyUsableBoxes)
{
    // The picture is 400 x 200. A 100 x 100 box is limited by its width to 100 x 50, while the 500
    // x 100 box gives the picture's own size. Among these cases only 0 x 0 reports false.
    const struct {
        int width, height, expectedWidth, expectedHeight;
        bool given;
    } cases[] = {
        {100, 100, 100, 50, true}, {500, 100, 400, 200, true}, {40, 200, 40, 20, true},
        {0, 0, 400, 200, false},   {-5, 50, 400, 200, true},   {400, 200, 400, 200, true},
    };
    for (const auto& c : cases) {
        int width = c.width;
        int height = c.height;
        EXPECT_EQ(FitSizeKeepAspect(&width, &height, 400, 200), c.given);
        EXPECT_EQ(width, c.expectedWidth) << c.width << " x " << c.height;
        EXPECT_EQ(height, c.expectedHeight) << c.width << " x " << c.height;
    }
}

TEST_F(ImagePixmaps, TinyPicturesComeFromThePreview)
{
    CDocumentState::Instance().m_bPreviewMode = false;
    CExposure exposure;
    describe(exposure, 4000, 3000, 400, 300);
    ASSERT_TRUE(exposure.AllocateMemory());
    fillPlane(exposure.m_pRGB, 4000 * 3000, 65535, 0, 0);
    fillPlane(exposure.m_pPreviewRGB, 400 * 300, 0, 0, 65535);

    // Full plane red, preview plane blue: the colour of the result tells which one was read.
    const QImage tiny = exposure.GetPixmap(20, 20).toImage();
    EXPECT_EQ(tiny.size(), QSize(20, 15));
    EXPECT_EQ(tiny.pixel(10, 7), qRgb(0, 0, 255));
    const QImage large = exposure.GetPixmap(400, 400).toImage();
    EXPECT_EQ(large.size(), QSize(400, 300));
    EXPECT_EQ(large.pixel(10, 7), qRgb(255, 0, 0));
}

TEST_F(ImagePixmaps, ALargerPictureGrowsTheDisplayBuffer)
{
    CExposure small;
    describe(small, 40, 30, 40, 30);
    ASSERT_TRUE(small.AllocateMemory());
    // Exactly 1200 pixels, not at least: a buffer already larger here would let the growth check
    // below pass without any growth.
    ASSERT_EQ(GetDisplayBufferPixels(), 40 * 30);

    CExposure large;
    describe(large, 400, 300, 400, 300);
    ASSERT_TRUE(large.AllocateMemory());
    fillPlane(large.m_pPreviewRGB, 400 * 300, 0, 32768, 0);
    const QImage picture = large.GetPixmap(0, 0).toImage();
    EXPECT_EQ(picture.size(), QSize(400, 300));
    // 32768 becomes 128 in 8 bits. The last pixel is read because a copy that stopped after the
    // old 1200 pixels would miss it.
    EXPECT_EQ(picture.pixel(399, 299), qRgb(0, 128, 0));
    EXPECT_GE(GetDisplayBufferPixels(), 400 * 300);
    // Asked without a box, the picture also gives the border colour.
    EXPECT_EQ(g_BorderColour[0], 0);
    EXPECT_EQ(g_BorderColour[1], 128);
}

TEST_F(ImagePixmaps, PicturesOfAnExposure)
{
    // A gradient with a painted stroke: the views a person looks at.
    CExposure exposure;
    describe(exposure, 320, 200, 320, 200);
    ASSERT_TRUE(exposure.AllocateMemory());
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            uint16_t* p = exposure.m_pPreviewRGB + (y * 320 + x) * 3;
            // Dividing by the last index, 319, lets the ramp reach exactly 65535 at the right
            // edge.
            p[0] = uint16_t(x * 65535 / 319);
            p[1] = uint16_t(y * 65535 / 199);
            p[2] = uint16_t(65535 - x * 65535 / 319);
            exposure.m_pWeightMapPreview[y * 320 + x] = uint16_t(x * 100);
            if (y > 90 && y < 110)
                exposure.m_pPaintedWeightMapPreview[y * 320 + x] = 30000;
        }

    const QPixmap picture = exposure.GetPixmap(160, 160);
    EXPECT_EQ(picture.size(), QSize(160, 100));
    const QImage image = picture.toImage();
    EXPECT_EQ(qRed(image.pixel(159, 0)), 255);
    EXPECT_EQ(qBlue(image.pixel(0, 0)), 255);
    // Row 99 at half size comes from about row 198: 198 * 65535 / 199 = 65205, which is 254 in 8
    // bits, hence a bound instead of 255.
    EXPECT_GT(qGreen(image.pixel(0, 99)), 250);

    MP_MT_CalcSignedContrastLUT(0.5f);  // the paint tools' table at strength 1: painted weights as they are
    const QImage weights = exposure.GetWeightMapPixmap(-1, -1).toImage();
    EXPECT_EQ(weights.size(), QSize(320, 200));
    EXPECT_GT(qGray(weights.pixel(10, 100)), qGray(weights.pixel(10, 50)));  // the painted stroke is brighter
    EXPECT_EQ(qGray(weights.pixel(0, 0)), 0);

    const QPixmap histogram = exposure.GetHistogramPixmap(-1, -1, true, true, true, true, false);
    EXPECT_EQ(histogram.size(), QSize(320, 200));
    EXPECT_EQ(g_BorderColour[0], 46);
    // The histogram fills its box: keeping 320 x 200 in proportion would give 32 x 20.
    EXPECT_EQ(exposure.GetHistogramPixmap(32, 28, true, true, true, true, false).size(), QSize(32, 28));
    EXPECT_EQ(exposure.GetHistogramPixmap(1000, 1000, true, false, false, false, false).size(), QSize(320, 200));

    keep(picture, "exposure");
    keep(exposure.GetWeightMapPixmap(-1, -1), "weightmap");
    keep(histogram, "histogram");
}

TEST_F(ImagePixmaps, PicturesOfAMissingPlaneAreEmpty)
{
    // Never allocated, so the exposure has no plane to draw from.
    CExposure exposure;
    EXPECT_TRUE(exposure.GetPixmap(100, 100).isNull());
    EXPECT_TRUE(exposure.GetWeightMapPixmap(100, 100).isNull());
    EXPECT_TRUE(CreatePixmapFromRGB48(nullptr, 10, 10, 10, 10).isNull());
}
