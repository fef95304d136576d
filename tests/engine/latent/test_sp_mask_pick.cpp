/*
 * These tests select mask areas by resemblance to a picked position through MP_UI_CreateMaskAtPos,
 * and check the area average helper. Pictures are two flat colour halves, so single mask pixels on
 * either side, or at the boundary, are enough to judge a selection. The failure test depends on
 * the order in which the scratch block and the create-mask buffer are obtained, released and
 * refused, and it requires the mask to stay unchanged throughout.
 */
#include "engine/engine_init.h"
#include "engine/latent/create_mask_buffer.h"
#include "engine/latent/sp_mask_pick.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Plane = std::vector<uint16_t>;

class SPMaskPick : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_Init("", 3, 1920, 1080);
        MP_UI_SetDebugOutput(0);
    }
    void TearDown() override
    {
        // The hook and the debug switch are reset here because a failed ASSERT can leave a test
        // before its own end.
        MP_SetAllocationHook(nullptr);
        MP_UI_SetDebugOutput(0);
        MP_Release();
    }
};

// Left half one colour, right half another.
Plane twoColours(int w, int h)
{
    Plane p((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* px = &p[((size_t)y * w + x) * 3];
            // For w = 32, columns 0 to 15 are left and 16 to 31 right, so the checks at columns 4
            // and 28 fall well inside a half.
            const bool left = x < w / 2;
            px[0] = left ? 50000 : 5000;
            px[1] = left ? 8000 : 30000;
            px[2] = left ? 12000 : 52000;
        }
    return p;
}

bool spRefuseAll(uint64_t) { return false; }

}  // namespace

TEST_F(SPMaskPick, PicksByColourLuminanceAndDetail)
{
    const int w = 32, h = 16;
    const Plane picture = twoColours(w, h);
    for (int type : {1, 2}) {
        // The start value 1234 tells the two modes apart: a plain pick must overwrite it with 0
        // outside the tolerance, while a combining pick leaves it there.
        Plane mask(w * h, 1234);
        ASSERT_EQ(MP_UI_CreateMaskAtPos(type, 0, 4, 8, w, h, mask.data(), picture.data(), 0.0f), MP_SUCCESS);
        for (int y = 0; y < h; ++y) {
            EXPECT_EQ(mask[y * w + 4], 65535) << type;
            EXPECT_EQ(mask[y * w + 28], 0) << type;
        }
        // Combining keeps what lies outside the tolerance.
        Plane combined(w * h, 1234);
        ASSERT_EQ(MP_UI_CreateMaskAtPos(type, 1, 4, 8, w, h, combined.data(), picture.data(), 0.0f), MP_SUCCESS);
        EXPECT_EQ(combined[8 * w + 4], 65535);
        EXPECT_EQ(combined[8 * w + 28], 1234);
    }

    // Detail: flat areas resemble each other, the boundary does not.
    Plane detail(w * h, 0);
    ASSERT_EQ(MP_UI_CreateMaskAtPos(3, 0, 2, 2, w, h, detail.data(), picture.data(), 0.0f), MP_SUCCESS);
    // Column 28 has the other colour but is just as flat as the picked pixel, so it is fully
    // selected. Column 16 is the first of the right half and touches the colour edge, so it is
    // rejected.
    EXPECT_EQ(detail[8 * w + 28], 65535);
    EXPECT_EQ(detail[8 * w + 16], 0);
    // A position outside the picture is clamped.
    Plane outside(w * h, 0);
    // (-40, 900) is clamped to (0, 15), a corner in the flat left half, so the mask must equal the
    // one picked at (2, 2).
    ASSERT_EQ(MP_UI_CreateMaskAtPos(3, 0, -40, 900, w, h, outside.data(), picture.data(), 0.0f), MP_SUCCESS);
    EXPECT_EQ(outside, detail);

    // A wide tolerance selects the other colour partly.
    Plane wide(w * h, 0);
    ASSERT_EQ(MP_UI_CreateMaskAtPos(2, 0, 4, 8, w, h, wide.data(), picture.data(), 1.0f), MP_SUCCESS);
    EXPECT_EQ(wide[8 * w + 4], 65535);
    EXPECT_GT(wide[8 * w + 28], 0);
    EXPECT_LT(wide[8 * w + 28], 65535);
}

TEST_F(SPMaskPick, FailuresLeaveTheMask)
{
    const int w = 12, h = 10;
    const Plane picture = twoColours(w, h);
    const Plane kept(w * h, 777);
    Plane mask = kept;
    EXPECT_EQ(MP_UI_CreateMaskAtPos(4, 0, 1, 1, w, h, mask.data(), picture.data(), 0.5f), -99);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(1, 0, 1, 1, w, h, nullptr, picture.data(), 0.5f), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(2, 0, 1, 1, w, h, mask.data(), nullptr, 0.5f), MP_ZEROPOINTER);
    EXPECT_EQ(mask, kept);

    // The scratch test passes (the block is already large enough), the
    // create-mask buffer finds no memory: -1 and the mask untouched.
    ASSERT_NE(MP_GetBuffer((uint64_t)w * h * 6), nullptr);
    MP_UI_ReleaseCreateMaskBuffer();
    MP_SetAllocationHook(spRefuseAll);
    for (int type : {1, 2, 3})
        EXPECT_EQ(MP_UI_CreateMaskAtPos(type, 1, 1, 1, w, h, mask.data(), picture.data(), 0.5f), MP_OUTOFMEMORY);
    EXPECT_EQ(mask, kept);
    // Without the scratch block the memory test fails first.
    MP_ClearBufferForced();
    EXPECT_EQ(MP_UI_CreateMaskAtPos(1, 0, 1, 1, w, h, mask.data(), picture.data(), 0.5f), MP_OUTOFMEMORY);
    EXPECT_EQ(mask, kept);
}

TEST_F(SPMaskPick, AreaAverageAndLogLine)
{
    const Plane square = {0, 0, 0, 49, 49, 49, 98, 98, 98, 147, 147, 147};
    int a = -1, b = -1, c = -1;
    MP_GetAreaAverageRGB48(0, 0, 2, 2, square.data(), 3, &a, &b, &c);
    EXPECT_EQ(a, 63);
    EXPECT_EQ(b, 63);
    EXPECT_EQ(c, 63);
    // A null picture sets the outputs to 0 instead of leaving the 63 from the call before, and a
    // null output pointer is accepted.
    MP_GetAreaAverageRGB48(0, 0, 2, 2, nullptr, 3, &a, nullptr, &c);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(c, 0);

    const Plane picture = twoColours(8, 6);
    Plane mask(48, 0);
    MP_UI_SetDebugOutput(1);
    testing::internal::CaptureStdout();
    ASSERT_EQ(MP_UI_CreateMaskAtPos(2, 0, 1, 1, 8, 6, mask.data(), picture.data(), 0.3f), MP_SUCCESS);
    const std::string log = testing::internal::GetCapturedStdout();
    // The text between the name and the unit varies with the measured time, so the two parts are
    // searched for separately.
    EXPECT_NE(log.find("MP_UI_CreateMaskAtPosFromLuminance "), std::string::npos) << log;
    EXPECT_NE(log.find(" ms \r\n"), std::string::npos) << log;
}
