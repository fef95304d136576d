/*
 * Checks that turning, mirroring, flipping and cropping an exposure keep its four planes and its
 * sizes in step. fillExposure gives a CExposure full-size and preview planes with known contents,
 * planesOf copies them out as a value, and the tests compare the state after an operation with
 * what was there before. Such a copy has to be taken first, because the operations change the
 * exposure in place.
 */
#include "model/exposure.h"

#include "engine/settings.h"
#include "tests/support/model_test_support.h"

#include <cstdlib>
#include <cstring>
#include <vector>

using namespace modeltest;

namespace {

class ExposureGeometry : public ModelTest {};

// The step of 7 is odd, so values repeat only after 32768 entries; the largest plane here has 70 *
// 67 * 3 = 14070. The mask keeps them within int16_t. The malloc block passes to the exposure, and
// no test frees it.
template <typename T>
T* filledPlane(int64_t values, int seed)
{
    T* plane = static_cast<T*>(std::malloc(size_t(values) * sizeof(T)));
    for (int64_t i = 0; i < values; ++i)
        plane[i] = T((i * 7 + seed) & 0x7fff);
    return plane;
}

// An exposure with all four planes filled with distinct values.
void fillExposure(CExposure& e, int width, int height, int previewWidth, int previewHeight)
{
    e.m_iWidth = width;
    e.m_iHeight = height;
    e.m_iPreviewWidth = previewWidth;
    e.m_iPreviewHeight = previewHeight;
    e.m_pRGB = filledPlane<uint16_t>(int64_t(width) * height * 3, 1);
    e.m_pPaintedWeightMap = filledPlane<int16_t>(int64_t(width) * height, 2);
    e.m_pPreviewRGB = filledPlane<uint16_t>(int64_t(previewWidth) * previewHeight * 3, 3);
    e.m_pPaintedWeightMapPreview = filledPlane<int16_t>(int64_t(previewWidth) * previewHeight, 4);
}

struct Planes {
    int sizes[4];
    std::vector<uint16_t> rgb, previewRgb;
    std::vector<int16_t> painted, paintedPreview;
    bool operator==(const Planes& o) const
    {
        return std::memcmp(sizes, o.sizes, sizeof sizes) == 0 && rgb == o.rgb && previewRgb == o.previewRgb &&
               painted == o.painted && paintedPreview == o.paintedPreview;
    }
};

Planes planesOf(const CExposure& e)
{
    // Widened before multiplying, so the product is not computed in int.
    const size_t full = size_t(e.m_iWidth) * e.m_iHeight, preview = size_t(e.m_iPreviewWidth) * e.m_iPreviewHeight;
    return {{e.m_iWidth, e.m_iHeight, e.m_iPreviewWidth, e.m_iPreviewHeight},
            std::vector<uint16_t>(e.m_pRGB, e.m_pRGB + full * 3),
            std::vector<uint16_t>(e.m_pPreviewRGB, e.m_pPreviewRGB + preview * 3),
            std::vector<int16_t>(e.m_pPaintedWeightMap, e.m_pPaintedWeightMap + full),
            std::vector<int16_t>(e.m_pPaintedWeightMapPreview, e.m_pPaintedWeightMapPreview + preview)};
}

}  // namespace

TEST_F(ExposureGeometry, RotateLeftPutsTheRightColumnOnTop)
{
    CExposure e;
    fillExposure(e, 3, 2, 3, 2);
    // Pixel value (red) = 10 * row + column.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            e.m_pRGB[(y * 3 + x) * 3] = uint16_t(10 * y + x);
    ASSERT_TRUE(e.RotateLeft());
    EXPECT_EQ(e.m_iWidth, 2);
    EXPECT_EQ(e.m_iHeight, 3);
    // Target (x, y) comes from source row x, column 2 - y: x = 1, y = 0 reads row 1, column 2,
    // which holds 12.
    const uint16_t expected[3][2] = {{2, 12}, {1, 11}, {0, 10}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(e.m_pRGB[(y * 2 + x) * 3], expected[y][x]) << x << "," << y;
}

TEST_F(ExposureGeometry, OppositeTurnsRestoreEveryPlaneAndSize)
{
    // Tiles of the quarter turn end inside the plane at 70 x 67.
    CExposure e;
    fillExposure(e, 70, 67, 35, 33);
    const Planes before = planesOf(e);
    const struct {
        bool (CExposure::*first)();
        bool (CExposure::*second)();
    } pairs[] = {{&CExposure::RotateLeft, &CExposure::RotateRight},
                 {&CExposure::Mirror, &CExposure::Mirror},
                 {&CExposure::Flip, &CExposure::Flip}};
    for (const auto& pair : pairs) {
        ASSERT_TRUE((e.*pair.first)());
        // Without this check, operations that do nothing would pass the round trip as well.
        EXPECT_FALSE(planesOf(e) == before);
        ASSERT_TRUE((e.*pair.second)());
        EXPECT_TRUE(planesOf(e) == before);
    }
    // Four left turns are a full turn too.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(e.RotateLeft());
    EXPECT_TRUE(planesOf(e) == before);
}

TEST_F(ExposureGeometry, ResizeMovesOverlappingRowsLikeACopy)
{
    CExposure e;
    fillExposure(e, 40, 30, 20, 15);
    const Planes before = planesOf(e);
    // Crops to columns 0 to 36 and rows 2 to 28. The last painted row moves from index 28 * 40 =
    // 1120 to 26 * 37 = 962, so a move within one block must read a source row before overwriting
    // it.
    e.Resize(0, 2, 37, 29, false);
    ASSERT_EQ(e.m_iWidth, 37);
    ASSERT_EQ(e.m_iHeight, 27);
    for (int y = 0; y < 27; ++y)
        for (int x = 0; x < 37; ++x) {
            ASSERT_EQ(e.m_pPaintedWeightMap[y * 37 + x], before.painted[(y + 2) * 40 + x]);
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(e.m_pRGB[(y * 37 + x) * 3 + c], before.rgb[((y + 2) * 40 + x) * 3 + c]);
        }
    // The fill left no zero in this plane, so zeros here mean it was reset.
    for (int i = 0; i < e.m_iPreviewWidth * e.m_iPreviewHeight; ++i)
        ASSERT_EQ(e.m_pPaintedWeightMapPreview[i], 0);
}

TEST_F(ExposureGeometry, ResizeToTheWholeImageKeepsItAndRebuildsThePreview)
{
    CExposure e;
    fillExposure(e, 48, 32, 48, 32);
    std::fill(e.m_pPreviewRGB, e.m_pPreviewRGB + 48 * 32 * 3, uint16_t(0));
    const Planes before = planesOf(e);
    e.Resize(0, 0, 48, 32, true);
    const Planes after = planesOf(e);
    EXPECT_EQ(after.rgb, before.rgb);
    EXPECT_EQ(after.painted, before.painted);
    EXPECT_EQ(e.m_iPreviewWidth, 48);
    EXPECT_EQ(e.m_iPreviewHeight, 32);
    // The preview is a resample of the full plane again (here the same size).
    EXPECT_EQ(after.previewRgb, before.rgb);
    // The fill used seed 4 for this plane and seed 2 for the full one, so equality proves a
    // rebuild.
    EXPECT_EQ(after.paintedPreview, before.painted);
}
