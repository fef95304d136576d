// The merge record's row jobs: merge rows, the luminance map and the
// signed-plane fill.

#include "engine/alignment/merge_record.h"
#include "engine/engine_init.h"
#include "engine/filters/curve_tables_64k.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Starts the engine, builds the signed contrast table and hands each test a zeroed merge record.
// With all its pointers null, an exposure or result counts as absent until the test sets it.
class MergeRecord : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_Init("", 2, 1920, 1080);
        MP_MT_CalcSignedContrastLUT(0.5f);
        record = std::make_unique<SHDRMergeData>();
        std::memset(record.get(), 0, sizeof(SHDRMergeData));
    }
    std::unique_ptr<SHDRMergeData> record;
};

// Fills the picture with scattered but repeatable values by multiplying the index by a large odd
// constant and keeping bits 16 to 31. The first pixel is then set to 0, 65535 and 1, so that both
// ends of the range are always present.
std::vector<uint16_t> mergeTestImage(int width, int height)
{
    std::vector<uint16_t> image(size_t(width) * height * 3);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = uint16_t((i * 2654435761u) >> 16);
    image[0] = 0;
    image[1] = 65535;
    image[2] = 1;
    return image;
}

}  // namespace

TEST_F(MergeRecord, SingleExposureComesBackUpToTruncation)
{
    const int w = 17, h = 5;
    std::vector<uint16_t> image = mergeTestImage(w, h), result(image.size(), 7);
    std::vector<uint16_t> weights(size_t(w) * h, 0);
    std::vector<int16_t> ghosts(size_t(w) * h, 0);
    record->iWidth = w;
    record->iHeight = h;
    record->pExposureImage = image.data();
    record->pExposureWeightMap = weights.data();
    record->pExposureGhostMap = ghosts.data();
    record->pResultImage = result.data();
    // Weight and ghost 0: the weight is raised to 32; within one unit.
    record->MergeRows(0, h);
    // Dividing the weighted sum by the weight may only round down: a result can be one unit below
    // the source but not above it.
    for (size_t i = 0; i < image.size(); ++i) {
        ASSERT_LE(result[i], image[i]) << i;
        ASSERT_GE(int(result[i]), int(image[i]) - 1) << i;
    }
    // The largest weights lose a few units to the truncated reciprocal.
    for (size_t i = 0; i < weights.size(); ++i) {
        // The product wraps at 16 bits, so the weights spread over the range: index 7 gives 63000,
        // index 8 gives 72000 - 65536 = 6464.
        weights[i] = uint16_t(i * 9000);
        // Cycles through the lowest, the highest and the zero ghost value, so each extreme meets
        // many different weights.
        ghosts[i] = int16_t(i % 3 == 0 ? -32768 : (i % 3 == 1 ? 32767 : 0));
    }
    record->MergeRows(0, h);
    for (size_t i = 0; i < image.size(); ++i) {
        ASSERT_LE(result[i], image[i]) << i;
        ASSERT_GE(int(result[i]), int(image[i]) - 5) << i;
    }
}

TEST_F(MergeRecord, MergeWithoutAPresentExposureOrResultLeavesEverythingAlone)
{
    const int w = 4, h = 3;
    std::vector<uint16_t> image = mergeTestImage(w, h), result(image.size(), 1234);
    std::vector<uint16_t> weights(size_t(w) * h, 100);
    record->iWidth = w;
    record->iHeight = h;
    record->pExposureImage = image.data();
    // Image and weights alone do not make an exposure; without the ghost map it is skipped and the
    // result keeps its 1234.
    record->pExposureWeightMap = weights.data();  // no ghost map: not present
    record->pResultImage = result.data();
    record->MergeRows(0, h);
    record->MergeRowsIfResult(0, h);
    EXPECT_EQ(result, std::vector<uint16_t>(image.size(), 1234));

    std::vector<int16_t> ghosts(size_t(w) * h, 0);
    record->pExposureGhostMap = ghosts.data();
    // Now the exposure is complete but the target is missing, so both calls must return without
    // writing.
    record->pResultImage = nullptr;
    record->MergeRowsIfResult(0, h);  // nothing to write into
    record->MergeRows(0, h);
}

TEST_F(MergeRecord, LuminanceMapRunsFromMagentaToRedAndSixtyFourBandsCoverEveryRowOnce)
{
    const int w = 3, h = 10;
    std::vector<uint16_t> image(size_t(w) * h * 3, 0), result(image.size(), 4321);
    for (int c = 0; c < 3; ++c)
        image[3 + c] = 65535;  // pixel (1, 0) white
    record->iWidth = w;
    record->iHeight = h;
    record->pResultImage = result.data();

    // No exposure: index 0 everywhere.
    record->WriteLuminanceMap(0, 1);
    // Index 0 is magenta, full red and blue without green, and is also what a pixel gets when no
    // exposure is set.
    EXPECT_EQ(result[0], 65535);
    EXPECT_EQ(result[1], 0);
    EXPECT_EQ(result[2], 65535);

    record->pExposureImage = image.data();
    std::vector<int> written(h, 0);
    // With 64 bands for 10 rows many are empty: bands 0 to 5 start and end at row 0, and band 6 is
    // the first to hold it. An empty range must write nothing.
    for (int k = 0; k < 64; ++k) {
        const int begin = std::min(h, k * h / 64), end = std::min(h, (k + 1) * h / 64);
        for (int y = begin; y < end; ++y)
            ++written[size_t(y)];
        record->WriteLuminanceMap(begin, end);
    }
    EXPECT_EQ(written, std::vector<int>(h, 1));
    // The white pixel lands at the red end of the scale, with a small green part left.
    EXPECT_EQ(result[3], 65535);
    EXPECT_EQ(result[4], 1279);
    EXPECT_EQ(result[5], 0);
    // From pixel 2 on the exposure is black, which maps to index 0 and so to magenta again.
    for (size_t i = 6; i < result.size(); i += 3) {
        ASSERT_EQ(result[i], 65535) << i;
        ASSERT_EQ(result[i + 1], 0) << i;
        ASSERT_EQ(result[i + 2], 65535) << i;
    }
}

TEST_F(MergeRecord, SignedPlaneRowsTakeTheFlagsValue)
{
    const int w = 5, h = 4;
    std::vector<int16_t> plane(size_t(w) * h, 9);
    record->iWidth = w;
    record->iHeight = h;
    record->pSignedPlane = plane.data();
    // The end row is exclusive: rows 1 and 2 are filled, and a flag of 1 is stored as -1.
    record->FillSignedPlaneRows(1, 3, 1);
    // An end beyond the picture is cut to the height, so only row 3 is written, with 0. Row 0
    // belongs to neither call and keeps its 9.
    record->FillSignedPlaneRows(3, 99, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            EXPECT_EQ(plane[size_t(y) * w + x], y == 0 ? 9 : (y < 3 ? -1 : 0)) << x << "," << y;
}
