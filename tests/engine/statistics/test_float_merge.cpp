#include "tests/engine/statistics/statistics_fixtures.h"

#include "engine/convert/float_merge.h"
#include "engine/filters/curve_tables_64k.h"
#include "engine/result_codes.h"

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <unistd.h>

using namespace stats_test;

namespace {

struct BitmapDeleter {
    void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

Bitmap floatBitmap(int w, int h, float fill)
{
    Bitmap bitmap(FreeImage_AllocateT(FIT_RGBF, w, h));
    for (int y = 0; y < h; ++y) {
        FIRGBF* line = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(bitmap.get(), y));
        for (int x = 0; x < w; ++x)
            line[x] = FIRGBF{fill, fill, fill};
    }
    return bitmap;
}

// Pixel (x, y) of the merged image; row 0 is the bitmap's last scan line.
FIRGBF merged(FIBITMAP* bitmap, int x, int y)
{
    const int h = (int)FreeImage_GetHeight(bitmap);
    return reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(bitmap, h - 1 - y))[x];
}

class FloatMerge : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        MP_MT_CalcSignedContrastLUT(0.5f);
    }

    // A one-exposure record with uniform weights over `image`.
    MP_FloatMergeRecord record(int w, int h, const std::vector<uint16_t>& image, FIBITMAP* bitmap)
    {
        weightMap.assign((size_t)w * h, 40000);
        ghostMap.assign((size_t)w * h, 0);
        MP_FloatMergeRecord r{};
        r.width = w;
        r.height = h;
        r.exposure = {image.data(), weightMap.data(), ghostMap.data()};
        r.bitmap = bitmap;
        return r;
    }

    std::vector<uint16_t> weightMap;
    std::vector<int16_t> ghostMap;
};

TEST_F(FloatMerge, BlackToWhiteComesBackAsItsOwnValuesRaisedToTheGamma)
{
    const int w = 4, h = 3;
    std::vector<uint16_t> image = flatImage(w, h, 32768, 32768, 32768);
    pixel(image, w, 0, 0)[0] = pixel(image, w, 0, 0)[1] = pixel(image, w, 0, 0)[2] = 0;
    pixel(image, w, 3, 2)[0] = pixel(image, w, 3, 2)[1] = pixel(image, w, 3, 2)[2] = 65535;
    pixel(image, w, 1, 0)[0] = 1000;  // red 1000 over a grey 32768
    Bitmap bitmap = floatBitmap(w, h, -1.0f);
    MP_FloatMergeRecord r = record(w, h, image, bitmap.get());

    MP_UI_SetFloatGamma(1.0f);
    ASSERT_EQ(MP_MergeSeriesToFloatImage(&r, 0, h, 4), MP_SUCCESS);
    EXPECT_NEAR(merged(bitmap.get(), 1, 0).red, 1000.0f / 65535.0f, 1e-6f);
    EXPECT_NEAR(merged(bitmap.get(), 1, 0).green, 32768.0f / 65535.0f, 1e-6f);
    EXPECT_EQ(merged(bitmap.get(), 0, 0).red, 0.0f);
    EXPECT_NEAR(merged(bitmap.get(), 3, 2).blue, 1.0f, 1e-6f);

    MP_UI_SetFloatGamma(2.2f);
    ASSERT_EQ(MP_MergeSeriesToFloatImage(&r, 0, h, 4), MP_SUCCESS);
    EXPECT_NEAR(merged(bitmap.get(), 2, 1).green, 0.218f, 0.0005f);
    EXPECT_NEAR(merged(bitmap.get(), 2, 1).green, std::pow(32768.0f / 65535.0f, 2.2f), 1e-5f);
}

TEST_F(FloatMerge, RowsLandBottomUp)
{
    const int w = 2, h = 3;
    std::vector<uint16_t> image = flatImage(w, h, 0, 0, 0);
    std::fill(image.begin(), image.begin() + w * 3, 65535);  // row 0 white
    Bitmap bitmap = floatBitmap(w, h, -1.0f);
    MP_FloatMergeRecord r = record(w, h, image, bitmap.get());
    MP_UI_SetFloatGamma(1.0f);
    ASSERT_EQ(MP_MergeSeriesToFloatImage(&r, 0, h, 4), MP_SUCCESS);
    const FIRGBF* lastScanLine = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(bitmap.get(), h - 1));
    const FIRGBF* firstScanLine = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(bitmap.get(), 0));
    EXPECT_NEAR(lastScanLine[1].red, 1.0f, 1e-6f);
    EXPECT_EQ(firstScanLine[1].red, 0.0f);
}

TEST_F(FloatMerge, AChannelCanExceedTheBrightestMean)
{
    // One red pixel and one black: the red pixel's mean 1/3 is the brightest.
    std::vector<uint16_t> image = {65535, 0, 0, 0, 0, 0};
    Bitmap bitmap = floatBitmap(2, 1, -1.0f);
    MP_FloatMergeRecord r = record(2, 1, image, bitmap.get());
    MP_UI_SetFloatGamma(1.0f);
    ASSERT_EQ(MP_MergeSeriesToFloatImage(&r, 0, 1, 4), MP_SUCCESS);
    EXPECT_NEAR(merged(bitmap.get(), 0, 0).red, 3.0f, 1e-5f);
    EXPECT_EQ(merged(bitmap.get(), 0, 0).green, 0.0f);
}

TEST_F(FloatMerge, OneExposureIgnoresItsWeightAndGhostMaps)
{
    const int w = 16, h = 8;
    std::vector<uint16_t> image = numberedImage(w, h);
    Bitmap plain = floatBitmap(w, h, 0.0f), weighted = floatBitmap(w, h, 0.0f);
    MP_FloatMergeRecord r = record(w, h, image, plain.get());
    ASSERT_EQ(MP_MergeSeriesToFloatImage(&r, 0, h, 4), MP_SUCCESS);
    for (size_t i = 0; i < weightMap.size(); ++i) {
        weightMap[i] = (uint16_t)(i * 4099);
        ghostMap[i] = (int16_t)(i * 977 - 30000);
    }
    r.bitmap = weighted.get();
    ASSERT_EQ(MP_MergeSeriesToFloatImage(&r, 0, h, 4), MP_SUCCESS);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_NEAR(merged(weighted.get(), x, y).green, merged(plain.get(), x, y).green, 1e-5f);
}

TEST_F(FloatMerge, FlatImagesAndMissingExposuresGiveFiniteValues)
{
    const int w = 3, h = 2;
    std::vector<uint16_t> image = flatImage(w, h, 30000, 30000, 30000);
    Bitmap bitmap = floatBitmap(w, h, -1.0f);
    MP_FloatMergeRecord r = record(w, h, image, bitmap.get());
    MP_UI_SetFloatGamma(2.2f);
    ASSERT_EQ(MP_MergeSeriesToFloatImage(&r, 0, h, 4), MP_SUCCESS);
    EXPECT_NEAR(merged(bitmap.get(), 1, 1).red, std::pow(30000.0f / 65535.0f, 2.2f), 1e-5f);

    r.exposure.ghostMap = nullptr;  // incomplete: no exposure at all
    ASSERT_EQ(MP_MergeSeriesToFloatImage(&r, 0, h, 4), MP_SUCCESS);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(merged(bitmap.get(), x, y).blue, 0.0f);
}

TEST_F(FloatMerge, RefusesATargetItCannotWrite)
{
    std::vector<uint16_t> image = flatImage(2, 2, 1, 2, 3);
    MP_FloatMergeRecord r = record(2, 2, image, nullptr);
    EXPECT_EQ(MP_MergeSeriesToFloatImage(&r, 0, 2, 4), MP_ZEROPOINTER);
    Bitmap rgb16(FreeImage_AllocateT(FIT_RGB16, 2, 2));
    r.bitmap = rgb16.get();
    EXPECT_EQ(MP_MergeSeriesToFloatImage(&r, 0, 2, 4), MP_ZEROPOINTER);

    // A record larger than its bitmap merges only what the bitmap holds.
    std::vector<uint16_t> big = flatImage(5, 4, 65535, 0, 0);
    Bitmap small = floatBitmap(3, 2, -1.0f);
    r = record(5, 4, big, small.get());
    pixel(big, 5, 0, 0)[0] = 0;
    EXPECT_EQ(MP_MergeSeriesToFloatImage(&r, 0, 4, 4), MP_SUCCESS);
    EXPECT_EQ(merged(small.get(), 0, 0).red, 0.0f);
    EXPECT_NEAR(merged(small.get(), 2, 1).red, std::pow(3.0f, MP_UI_GetFloatGamma()), 1e-3f);
}

size_t addressSpaceBytes()
{
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    statm >> pages;
    return pages * (size_t)sysconf(_SC_PAGESIZE);
}

// Runs in a child process whose address space is capped just above what it
// uses: the bitmap exists, the work rows (five floats a pixel) cannot be had.
// Exit code 0 when the merge reported it and left the bitmap as it was.
int mergeUnderMemoryCap()
{
    const int w = 2000000;
    std::vector<uint16_t> image((size_t)w * 3, 1000);
    std::vector<uint16_t> weights(w, 1);
    std::vector<int16_t> ghosts(w, 0);
    Bitmap bitmap = floatBitmap(w, 1, 7.0f);
    MP_FloatMergeRecord r{};
    r.width = w;
    r.height = 1;
    r.exposure = {image.data(), weights.data(), ghosts.data()};
    r.bitmap = bitmap.get();
    // The table the weights read is built beforehand, on this thread alone:
    // a pool thread that ends or starts under the cap would move what the
    // cap leaves, and memory the pool's threads freed could serve the rows.
    MP_InitSettings(1, 1920, 1080);
    MP_EnsureSignedContrastLUT();
    const rlim_t cap = addressSpaceBytes() + 8 * 1024 * 1024;
    rlimit limit{cap, cap};
    setrlimit(RLIMIT_AS, &limit);
    const int result = MP_MergeSeriesToFloatImage(&r, 0, 1, -1);
    bool untouched = true;
    for (int x = 0; x < w; x += 999)
        untouched = untouched && merged(bitmap.get(), x, 0).red == 7.0f;
    return result == MP_OUTOFMEMORY && untouched ? 0 : 1;
}

// Runs in a fresh child process, where no series calculation has built the
// signed contrast table: the merge of a painted ghost map there must equal the
// merge after the table was built as a series calculation builds it. Exit
// code 0 when every value is the same, bit for bit.
int mergeBeforeAndAfterASeriesCalculation()
{
    const int w = 257, h = 64;
    std::vector<uint16_t> image((size_t)w * h * 3);
    std::vector<uint16_t> weights((size_t)w * h);
    std::vector<int16_t> ghosts((size_t)w * h);
    for (size_t i = 0; i < weights.size(); ++i) {
        image[i * 3] = (uint16_t)(i * 37);
        image[i * 3 + 1] = (uint16_t)(i * 101 + 5);
        image[i * 3 + 2] = (uint16_t)(65535 - i * 13);
        weights[i] = (uint16_t)(i * 977 % 30000);
        ghosts[i] = (int16_t)((int)(i * 2903 % 65536) - 32768);
    }
    Bitmap fresh = floatBitmap(w, h, 0.0f), calculated = floatBitmap(w, h, 0.0f);
    MP_FloatMergeRecord r{};
    r.width = w;
    r.height = h;
    r.exposure = {image.data(), weights.data(), ghosts.data()};
    r.bitmap = fresh.get();
    if (MP_MergeSeriesToFloatImage(&r, 0, h, -1) != MP_SUCCESS)
        return 2;
    MP_MT_CalcSignedContrastLUT(MP_SIGNED_CONTRAST_DEFAULT_X);
    r.bitmap = calculated.get();
    if (MP_MergeSeriesToFloatImage(&r, 0, h, -1) != MP_SUCCESS)
        return 2;
    for (int y = 0; y < h; ++y)
        if (std::memcmp(FreeImage_GetScanLine(fresh.get(), y), FreeImage_GetScanLine(calculated.get(), y),
                        sizeof(FIRGBF) * w) != 0)
            return 1;
    return 0;
}

TEST(FloatMergeFreshProcess, EqualsTheMergeAfterASeriesCalculation)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(mergeBeforeAndAfterASeriesCalculation()), ::testing::ExitedWithCode(0), "");
}

TEST(FloatMergeMemory, OutOfMemoryLeavesTheBitmapUntouched)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(mergeUnderMemoryCap()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
