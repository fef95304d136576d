/*
 * Turns and crops a series and checks that its own sizes, those of its exposures and the pixels
 * still agree afterwards. The exposures are built by hand with marked planes, so a moved pixel or
 * a cleared map can be recognised by its value. Two tests make large allocations fail through a
 * hook that reads a global flag: the flag is set and the hook installed just before the call, and
 * both are undone right after it. The two operations differ on such a failure: a rotation keeps
 * the old sizes, while a resize takes the new ones and drops the series buffers.
 */
#include "model/exposure_series.h"

#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/statistics/megapixel_fit.h"
#include "model/display_buffer.h"
#include "tests/support/model_test_support.h"

#include <cstdlib>
#include <vector>

using namespace modeltest;

namespace {

class SeriesGeometry : public ModelTest {};

// A batch exposure with all four planes, each value its own index.
CExposureBatch* planedExposure(int width, int height, int previewWidth, int previewHeight, bool numbered = true)
{
    auto* e = new CExposureBatch;
    e->m_iWidth = width;
    e->m_iHeight = height;
    e->m_iPreviewWidth = previewWidth;
    e->m_iPreviewHeight = previewHeight;
    // The preview image stays uninitialised, so a test may read only the preview pixels it has
    // written itself.
    const size_t full = size_t(width) * height, preview = size_t(previewWidth) * previewHeight;
    e->m_pRGB = static_cast<uint16_t*>(std::malloc(full * 6));
    e->m_pPaintedWeightMap = static_cast<int16_t*>(std::calloc(full, 2));
    e->m_pPreviewRGB = static_cast<uint16_t*>(std::malloc(preview * 6));
    e->m_pPaintedWeightMapPreview = static_cast<int16_t*>(std::malloc(preview * 2));
    // The numbers wrap after 65535, but the 1800 values of a 30 x 20 image are all different.
    // Without numbering the full image is uninitialised too, which saves filling 36 million values
    // at 4000 x 3000.
    for (size_t i = 0; numbered && i < full * 3; ++i)
        e->m_pRGB[i] = uint16_t(i);
    // 5 marks the preview map as old, so a test can see that a resize has zeroed it.
    for (size_t i = 0; i < preview; ++i)
        e->m_pPaintedWeightMapPreview[i] = 5;
    return e;
}

bool g_refuseLargeBlocks = false;
// True lets an allocation through. While the flag is set, requests of 1000 bytes or more are
// refused; a 30 x 20 image needs 3600.
bool refuseLarge(uint64_t size) { return !g_refuseLargeBlocks || size < 1000; }

}  // namespace

TEST_F(SeriesGeometry, RotationsTurnEveryExposureAndTheSizes)
{
    CExposureSeries series;
    series.AddBatchExposure(planedExposure(30, 20, 15, 10));
    series.AddBatchExposure(planedExposure(30, 20, 15, 10));
    // The second exposure is the one compared, so a turn that stopped after the first would be
    // noticed.
    const std::vector<uint16_t> before(series.GetExposure(1)->m_pRGB, series.GetExposure(1)->m_pRGB + 30 * 20 * 3);

    EXPECT_EQ(series.RotateLeft(), 0);
    EXPECT_EQ(series.m_iWidth, 20);
    EXPECT_EQ(series.m_iHeight, 30);
    EXPECT_EQ(series.m_iPreviewWidth, 10);
    EXPECT_EQ(series.m_iPreviewHeight, 15);
    for (const CExposure* e : series.GetExposures())
        EXPECT_EQ(e->m_iWidth, 20);
    // The old top-right pixel is the new top-left one.
    EXPECT_EQ(series.GetExposure(1)->m_pRGB[0], before[29 * 3]);

    EXPECT_EQ(series.RotateRight(), 0);
    EXPECT_EQ(series.m_iWidth, 30);
    // A right turn has to undo the left turn exactly, in each channel of each pixel.
    EXPECT_EQ(std::vector<uint16_t>(series.GetExposure(1)->m_pRGB, series.GetExposure(1)->m_pRGB + 30 * 20 * 3),
              before);

    // Without exposures the series still swaps its own sizes.
    CExposureSeries empty;
    empty.m_iWidth = 4;
    empty.m_iHeight = 3;
    empty.RotateLeft();
    EXPECT_EQ(empty.m_iWidth, 3);
    EXPECT_EQ(empty.m_iHeight, 4);
}

TEST_F(SeriesGeometry, AnExposureLeftUnturnedIsReportedAndTheSizesStayWithIt)
{
    RecordedMessages messages;
    CExposureSeries series;
    series.AddBatchExposure(planedExposure(30, 20, 15, 10));
    g_refuseLargeBlocks = true;
    MP_SetAllocationHook(&refuseLarge);
    // EXPECT does not leave the test when it fails, so the two lines that undo the refusal run in
    // either case.
    EXPECT_EQ(series.RotateLeft(), 1);
    MP_SetAllocationHook(nullptr);
    g_refuseLargeBlocks = false;
    EXPECT_EQ(series.GetExposure(0)->m_iWidth, 30);
    EXPECT_EQ(series.m_iWidth, 30);
    EXPECT_EQ(series.m_iHeight, 20);
    EXPECT_EQ(messages.atLevel(2).size(), 1u);
}

TEST_F(SeriesGeometry, ResizeCropsEveryExposureAndRenewsTheSeriesBuffers)
{
    CExposureSeries series;
    // Not numbered: only the pixel that becomes the new top-left one is set.
    series.AddBatchExposure(planedExposure(4000, 3000, 400, 300, false));
    // Column 100 of row 50 is the corner of the crop below.
    series.GetExposure(0)->m_pRGB[(50 * 4000 + 100) * 3] = 4321;
    series.m_pRGB = static_cast<uint16_t*>(std::malloc(4000 * 3000 * 6));
    series.m_pPreviewRGB = static_cast<uint16_t*>(std::malloc(400 * 300 * 6));
    const uint16_t previewPixel = series.GetExposure(0)->m_pPreviewRGB[0] = 1234;

    // The rectangle is left, top, right, bottom with the far edges outside: 3100 - 100 = 3000 and
    // 2050 - 50 = 2000.
    EXPECT_EQ(series.Resize(100, 50, 3100, 2050, false), 0);
    EXPECT_EQ(series.m_iWidth, 3000);
    EXPECT_EQ(series.m_iHeight, 2000);
    EXPECT_EQ(GetDisplayBufferPixels(), 3000 * 2000);
    float fittedWidth = 0.0f, fittedHeight = 0.0f;
    // The expected preview size comes from the same fitting function and the current setting, cut
    // to whole pixels, so the test holds for any configured preview size.
    MP_FitSizeToMegapixels(3000.0f, 2000.0f, MP_UI_GetPreviewMegapixels(), &fittedWidth, &fittedHeight, nullptr);
    EXPECT_EQ(series.m_iPreviewWidth, int(fittedWidth));
    EXPECT_EQ(series.m_iPreviewHeight, int(fittedHeight));
    EXPECT_NE(series.m_pRGB, nullptr);
    EXPECT_NE(series.m_pPreviewRGB, nullptr);

    const CExposure* e = series.GetExposure(0);
    EXPECT_EQ(e->m_iWidth, 3000);
    EXPECT_EQ(e->m_iPreviewWidth, int(fittedWidth));
    EXPECT_EQ(e->m_pRGB[0], 4321);
    for (int i = 0; i < e->m_iPreviewWidth * e->m_iPreviewHeight; ++i)
        ASSERT_EQ(e->m_pPaintedWeightMapPreview[i], 0);
    // The old preview pixel is expected only where the new preview needs no more than the old
    // 120,000 pixels.
    if (e->m_iPreviewWidth * e->m_iPreviewHeight <= 400 * 300)
        EXPECT_EQ(e->m_pPreviewRGB[0], previewPixel);  // kept until the next rebuild
}

TEST_F(SeriesGeometry, ResizeWithoutMemoryLeavesNoHalfAllocatedPair)
{
    RecordedMessages messages;
    CExposureSeries series;
    series.AddBatchExposure(planedExposure(60, 40, 30, 20));
    series.m_pRGB = static_cast<uint16_t*>(std::malloc(60 * 40 * 6));
    series.m_pPreviewRGB = static_cast<uint16_t*>(std::malloc(30 * 20 * 6));
    g_refuseLargeBlocks = true;
    MP_SetAllocationHook(&refuseLarge);
    // The new 50 x 40 image would take 12,000 bytes and is refused. Both series pointers must then
    // be null, so that no caller finds one buffer without the other.
    series.Resize(0, 0, 50, 40, false);
    MP_SetAllocationHook(nullptr);
    g_refuseLargeBlocks = false;
    EXPECT_EQ(series.m_pRGB, nullptr);
    EXPECT_EQ(series.m_pPreviewRGB, nullptr);
    EXPECT_EQ(series.m_iWidth, 50);
    EXPECT_EQ(messages.atLevel(2).size(), 1u);
}
