/*
 * Checks the life of an exposure and of its batch variant: fresh values, the description taken
 * from a bitmap, the choice of a preview size, and the memory behind it. AllocateMemory needs the
 * picture and preview sizes beforehand; Load sets them, or a test writes them directly. Painted
 * maps outlive a second allocation of the same size. A global count of living objects decides when
 * the shared display buffer is freed, so tests that look at the buffer first require a count of
 * zero.
 */
#include "model/exposure.h"

#include "model/display_buffer.h"
#include "tests/support/model_test_support.h"

#include <cstring>
#include <thread>

using namespace modeltest;

namespace {

class Exposure : public ModelTest {};

// A described and allocated exposure of the given size.
void allocate(CExposure& exposure, int width, int height, int previewWidth, int previewHeight)
{
    exposure.m_iWidth = width;
    exposure.m_iHeight = height;
    exposure.m_iPreviewWidth = previewWidth;
    exposure.m_iPreviewHeight = previewHeight;
    // A failed assertion leaves just this helper; the calling test goes on.
    ASSERT_TRUE(exposure.AllocateMemory());
}

}  // namespace

TEST_F(Exposure, StartsWithTheDocumentedDefaults)
{
    // Compared with the count before, so the test does not depend on other living objects.
    const int before = g_iExposureCount;
    CExposure exposure;
    EXPECT_EQ(g_iExposureCount, before + 1);
    EXPECT_EQ(exposure.m_iWidth, -1);
    EXPECT_EQ(exposure.m_iHeight, -1);
    EXPECT_EQ(exposure.m_iPreviewWidth, -1);
    EXPECT_EQ(exposure.m_iPreviewHeight, -1);
    EXPECT_EQ(exposure.m_pRGB, nullptr);
    EXPECT_EQ(exposure.m_fGlobalWeight, 0.5f);
    EXPECT_EQ(exposure.m_fExposureValue, 0.5f);
    EXPECT_EQ(exposure.m_fAvgLuminance, 0.0f);
    EXPECT_TRUE(exposure.m_bActive);
    // Joined with "or", so a single flag that starts as true fails the check.
    EXPECT_FALSE(exposure.m_bMaster || exposure.m_bDark || exposure.m_bFlat || exposure.m_bSynthetic ||
                 exposure.m_bPaintedMapsCleared || exposure.m_bExifRead || exposure.m_bSyntheticPreviewMode);
    EXPECT_EQ(exposure.m_iISO, -1);
    EXPECT_EQ(exposure.m_iCaptureTime, -1);
}

TEST_F(Exposure, FileNameIsThePartAfterTheLastSeparator)
{
    // Both kinds of slash separate, whichever comes last, on each platform. A path that ends in
    // one has an empty name.
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"C:\\photos/2024\\img.jpg", "img.jpg"}, {"/home/a\\b/c.tif", "c.tif"}, {"plain.png", "plain.png"},
        {"dir/", ""},                            {"dir\\", ""},                 {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetFileNameFromPath(c.path), QString(c.name)) << c.path;
}

TEST_F(Exposure, LoadDescribesTheFileAndChoosesThePreviewSize)
{
    Bitmap bitmap = makeRgb8(4000, 3000, 1, 2, 3);
    CExposure exposure;
    ASSERT_TRUE(exposure.Load("/photos/raw\\IMG_1.CR2", bitmap.get()));
    EXPECT_EQ(exposure.GetFilePath(), "/photos/raw\\IMG_1.CR2");
    EXPECT_EQ(exposure.GetFileName(), "IMG_1.CR2");
    EXPECT_EQ(exposure.m_iWidth, 4000);
    EXPECT_EQ(exposure.m_iHeight, 3000);
    // The product is taken in 64 bits, so that a wrong, very large size cannot overflow and slip
    // under the limit.
    EXPECT_LE(int64_t(exposure.m_iPreviewWidth) * exposure.m_iPreviewHeight, 1000000);
    // At 4:3 a million pixels allow about 1154 x 866, so this bound shows that the preview is not
    // much smaller than it may be.
    EXPECT_GT(exposure.m_iPreviewWidth, 1100);
    EXPECT_FALSE(exposure.Load("/photos/missing.png", nullptr));
}

TEST_F(Exposure, BatchLoadMakesAThumbnailOfTheSameAspect)
{
    // An ordinary picture, a very wide one, and one of 1089 pixels that is just over the limit of
    // 1024.
    for (auto [width, height] : {std::pair{4000, 3000}, std::pair{1000, 50}, std::pair{33, 33}}) {
        Bitmap bitmap = makeRgb8(width, height, 0, 0, 0);
        CExposureBatch batch;
        ASSERT_TRUE(batch.Load("a/b.png", bitmap.get()));
        EXPECT_LE(batch.m_iPreviewWidth * batch.m_iPreviewHeight, 1024) << width << " x " << height;
        // The sides are whole pixels, so the aspect can be met only roughly: 1000 x 50 leaves a
        // height of about 7, where one pixel more or less matters. Hence a tenth of the aspect as
        // tolerance.
        EXPECT_NEAR(float(batch.m_iPreviewWidth) / float(batch.m_iPreviewHeight), float(width) / float(height),
                    float(width) / float(height) * 0.1f);
    }
    CExposureBatch batch;
    EXPECT_FALSE(batch.Load("a/b.png", nullptr));
}

TEST_F(Exposure, PaintedMapsAreClearedOnceAndSurviveAReallocation)
{
    CExposure exposure;
    allocate(exposure, 64, 48, 32, 24);
    for (int i = 0; i < 64 * 48; ++i)
        EXPECT_EQ(exposure.m_pPaintedWeightMap[i], 0);
    // The last element shows that the map is cleared to its end.
    EXPECT_EQ(exposure.m_pWeightMap[64 * 48 - 1], 0);
    exposure.m_pPaintedWeightMap[5] = 1234;
    exposure.m_pPaintedWeightMapPreview[7] = -99;
    // The same size again, as for a second processing run; the strokes written above must not be
    // cleared.
    ASSERT_TRUE(exposure.AllocateMemory());
    EXPECT_EQ(exposure.m_pPaintedWeightMap[5], 1234);
    EXPECT_EQ(exposure.m_pPaintedWeightMapPreview[7], -99);

    // A reload of another size gets maps of its own size.
    allocate(exposure, 128, 96, 64, 48);
    // Index 12287 lies far outside the old map of 3072 values, so a map that was kept would not do
    // here.
    EXPECT_EQ(exposure.m_pPaintedWeightMap[128 * 96 - 1], 0);
}

TEST_F(Exposure, PaintedMapsSurviveASecondProcess)
{
    Bitmap bitmap = makeRgb8(64, 48, 100, 100, 100);
    SRawImportSettings settings;
    settings.bCameraDisplayMatch = false;
    SettingsScope scope(settings);
    CExposure exposure;
    ASSERT_TRUE(exposure.Load("x.png", bitmap.get()));
    ASSERT_TRUE(exposure.Prepare(FreeImage_Clone(bitmap.get()), -1.0f));
    exposure.m_pPaintedWeightMap[10] = 500;
    exposure.m_pPaintedWeightMapPreview[0] = -500;
    // Process sets the pointer it is given to null, as checked below, so it gets a clone and
    // bitmap keeps its own pixels.
    FIBITMAP* again = FreeImage_Clone(bitmap.get());
    ASSERT_TRUE(exposure.Process(again, -1.0f));
    EXPECT_EQ(again, nullptr);
    EXPECT_EQ(exposure.m_pPaintedWeightMap[10], 500);
    EXPECT_EQ(exposure.m_pPaintedWeightMapPreview[0], -500);
}

TEST_F(Exposure, AnImpossibleSizeIsReportedNotFatal)
{
    CExposure exposure;
    // 4,000,000,000,000 pixels do not fit into 32 bits; a product taken in int would overflow
    // instead of asking for the real amount.
    exposure.m_iWidth = 2000000;
    exposure.m_iHeight = 2000000;  // 24 TB of RGB
    exposure.m_iPreviewWidth = 10;
    exposure.m_iPreviewHeight = 10;
    // The failure must come back as false and not end the program with an exception.
    EXPECT_FALSE(exposure.AllocateMemory());
    CExposureBatch batch;
    batch.m_iWidth = batch.m_iHeight = 2000000;
    batch.m_iPreviewWidth = batch.m_iPreviewHeight = 10;
    CDocumentState::Instance().m_bPreviewMode = false;
    EXPECT_FALSE(batch.AllocateMemory());
}

TEST_F(Exposure, TheLastObjectFreesTheDisplayBufferAndTheNextMakesItAtItsSize)
{
    // With another object alive the buffer could already exist in a different size and would not
    // be freed below.
    ASSERT_EQ(g_iExposureCount, 0);
    {
        CExposure first;
        allocate(first, 40, 30, 20, 15);
        EXPECT_EQ(GetDisplayBufferPixels(), 40 * 30);
        CExposure second;
        allocate(second, 80, 60, 20, 15);
        EXPECT_EQ(GetDisplayBufferPixels(), 40 * 30);  // kept; pictures grow it when they need more
    }
    // Both objects are gone at the end of the block, and the last one took the buffer with it.
    EXPECT_EQ(GetDisplayBufferPixels(), 0);
    CExposure third;
    allocate(third, 50, 50, 10, 10);
    // The new buffer has the 2500 pixels of this picture, not the size of the one freed before.
    EXPECT_EQ(GetDisplayBufferPixels(), 50 * 50);
}

TEST_F(Exposure, ObjectsMadeInTwoThreadsLeaveTheCountAtZero)
{
    ASSERT_EQ(g_iExposureCount, 0);
    // Each loop makes and destroys one object at a time, so the count keeps going to zero and
    // back, and the buffer is freed and made again while the other thread does the same.
    const auto churn = [] {
        for (int i = 0; i < 300; ++i) {
            CExposureBatch batch;
            batch.m_iWidth = batch.m_iHeight = 8;
            batch.m_iPreviewWidth = batch.m_iPreviewHeight = 4;
            // The result does not matter here; the test looks at the count and the buffer at the
            // end.
            batch.AllocateMemory();
        }
    };
    std::thread worker(churn);
    churn();
    // The worker must have finished before the count is read, or one of its objects could still be
    // alive.
    worker.join();
    EXPECT_EQ(g_iExposureCount, 0);
    EXPECT_EQ(GetDisplayBufferPixels(), 0);
}
