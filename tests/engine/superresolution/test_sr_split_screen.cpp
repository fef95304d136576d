/*
 * Checks the comparison views that draw the unenlarged source into SRimage beside the result. The
 * fixture lends a small base image to the engine and allocates a result of twice its size; each
 * test then draws one view and reads back single red values. Views overwrite SRimage in place, so
 * each test needs the fresh one from SetUp.
 */
#include "sr_test_support.h"

#include "engine/superresolution/split_screen.h"
#include "engine/superresolution/sr_state.h"

#include <vector>

using namespace srtest;

namespace {

constexpr uint16_t kLight = 32767;  // a black pixel brightened

// SRimage 8 x 4 of black, base image 4 x 2 with distinct pixel values.
struct SrSplitScreen : EngineThreads {
    Image source = {100, 100, 100, 200, 200, 200, 300, 300, 300, 400, 400, 400,
                    500, 500, 500, 600, 600, 600, 700, 700, 700, 800, 800, 800};

    void SetUp() override
    {
        initEngine(3);
        ASSERT_EQ(MP_SR_AllocImageMemory(4, 2, 1), 1);
        // The engine keeps a pointer into this fixture's vector, so TearDown has to clear it
        // before the vector dies.
        MP_SR_base.SRbaseImage = source.data();
        MP_SR_base.SRbaseWidth = 4;
        MP_SR_base.SRbaseHeight = 2;
    }
    void TearDown() override
    {
        MP_SR_base = MP_SR_BaseImage{};
        MP_SR_freeImageMemory();
        EngineThreads::TearDown();
    }
    static uint16_t red(int x, int y) { return MP_SR_SRimage.data[(y * 8 + x) * 3]; }
};

TEST_F(SrSplitScreen, HalfShowsTheStretchedSourceLeftOfALightDivider)
{
    MP_SR_MT_SplitScreenHalf(1);
    EXPECT_EQ(red(0, 0), 100);
    EXPECT_EQ(red(1, 0), 100);
    // Divider pixels keep half their value plus kLight. Column 2 of the result shows source column
    // 1, so 200 becomes 100 + 32767 = 32867.
    EXPECT_EQ(red(2, 1), (uint16_t)(200 / 2 + kLight));
    EXPECT_EQ(red(3, 3), (uint16_t)(600 / 2 + kLight));
    EXPECT_EQ(red(4, 0), 0);
    EXPECT_EQ(red(7, 3), 0);
}

TEST_F(SrSplitScreen, MovingSplitStartsInTheMiddleOnFrameZero)
{
    MP_SetFrameNumber(0);
    MP_SR_MT_SplitScreenHalf(1 | 16);
    EXPECT_EQ(red(3, 0), (uint16_t)(200 / 2 + kLight));
    EXPECT_EQ(red(4, 0), 0);
}

TEST_F(SrSplitScreen, SideBySideShowsTheCentralHalves)
{
    for (int x = 0; x < 8; ++x)
        MP_SR_SRimage.data[x * 3] = (uint16_t)(1000 + x);  // result row 0
    MP_SR_MT_SplitScreenSideBySide(2);
    // Left: source columns 1..2 (result columns 2..5 sampled); right: result columns 2..5.
    const std::vector<uint16_t> expected = {200, 200, 300, 300, 1002, 1003, 1004, 1005};
    for (int x = 0; x < 8; ++x) {
        const uint16_t want = x == 4 ? (uint16_t)(expected[x] / 2 + kLight) : expected[x];
        EXPECT_EQ(red(x, 0), want) << "column " << x;
    }
}

TEST_F(SrSplitScreen, InsetSitsLowerLeftWithLightTopAndRightEdges)
{
    MP_SR_MT_SplitScreenInset(4);
    EXPECT_EQ(red(0, 2), (uint16_t)(100 / 2 + kLight));
    // This pixel lies on both edges but is lightened once: 400 / 2 + 32767 = 32967.
    EXPECT_EQ(red(3, 2), (uint16_t)(400 / 2 + kLight));
    EXPECT_EQ(red(0, 3), 500);
    EXPECT_EQ(red(3, 3), (uint16_t)(800 / 2 + kLight));
    EXPECT_EQ(red(4, 3), 0);
    EXPECT_EQ(red(0, 1), 0);
}

TEST_F(SrSplitScreen, BilinearSampleRepeatsTheLastColumnAndRow)
{
    const float3 corner = MP_getPixelBilinearRGBF(3.5f, 1.5f, 4, 2, source.data());
    // Both neighbours beyond the border fall back to the last pixel, so all four samples are 800.
    EXPECT_FLOAT_EQ(corner.x, 800.0f / 65535.0f);
    const float3 between = MP_getPixelBilinearRGBF(0.5f, 0.0f, 4, 2, source.data());
    EXPECT_FLOAT_EQ(between.x, 150.0f / 65535.0f);
}

}  // namespace
