/*
 * These tests run the masked form of local contrast on a small textured picture, starting from the
 * plain operator's parameter block with its later rows rearranged. One single-thread result serves
 * as the reference, and each setting is then changed in the same block to see whether the output
 * moves. The last test checks that a failed allocation leaves the output alone.
 */
#include "engine/engine_init.h"
#include "engine/operators/blur/mask_local_contrast.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "local_contrast_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kMaskContrastW = 80;
constexpr int kMaskContrastH = 60;

// Shape 0.5, no blur, bias 0.5 (none), no inversion, no display, flat curve in row 7.
std::unique_ptr<MP_Params> maskedBlock(float strength)
{
    auto p = localContrastBlock(0.02f, strength);
    // Plain local contrast reads its opacity from p[3][1], so both rows are cleared before this
    // layout is written; the 0.5 below must come after the clearing.
    std::memset(p->p[2], 0, sizeof p->p[2]);
    std::memset(p->p[3], 0, sizeof p->p[3]);
    p->p[2][0] = 0.5f;
    p->p[4][0] = 0.5f;
    // Six x, y pairs, with x from 0 to 1 in steps of 0.2 and y at 1 throughout.
    const float curve[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    std::memcpy(p->p[7], curve, sizeof curve);
    p->p[8][1] = 100.0f;
    return p;
}

Pixels runMaskContrast(const Pixels& in, const MP_Params& params, int threads, bool inPlace = false)
{
    MP_Init("", threads, 1920, 1080);
    Pixels src = in;
    Pixels dst(in.size(), 0);
    MP_Params block = params;
    EXPECT_EQ(MP_calcPixelMaskLocalContrast(kMaskContrastW, kMaskContrastH, src.data(), inPlace ? src.data() : dst.data(), 6, 6, &block),
              MP_SUCCESS);
    MP_Release();
    return inPlace ? src : dst;
}

}  // namespace

TEST(MaskLocalContrast, InversionDisplayAndThreadCounts)
{
    const Pixels in = texturedImage(kMaskContrastW, kMaskContrastH);
    auto block = maskedBlock(0.6f);
    const Pixels plain = runMaskContrast(in, *block, 1);
    // Without this, an operator that did nothing would pass the equality checks.
    EXPECT_NE(plain, in);
    EXPECT_EQ(runMaskContrast(in, *block, 3), plain);
    EXPECT_EQ(runMaskContrast(in, *block, 8, true), plain);

    // Inversion from 0.6 on.
    block->p[5][0] = 0.59f;
    EXPECT_EQ(runMaskContrast(in, *block, 2), plain);
    block->p[5][0] = 0.6f;
    EXPECT_NE(runMaskContrast(in, *block, 2), plain);
    // Inversion goes back off so that the display checks can compare with plain again.
    block->p[5][0] = 0.0f;

    // A display weight below 3/16384 shows nothing; 1 shows only the grey mask.
    block->p[6][0] = 2.5f / 16384.0f;
    EXPECT_EQ(runMaskContrast(in, *block, 2), plain);
    block->p[6][0] = 1.0f;
    const Pixels shown = runMaskContrast(in, *block, 2);
    // Steps one pixel at a time and compares its three channels.
    for (size_t i = 0; i < shown.size(); i += 3)
        ASSERT_TRUE(shown[i] == shown[i + 1] && shown[i] == shown[i + 2]) << i;
    // An all-black picture would also count as grey, so something bright has to be present.
    EXPECT_GT(*std::max_element(shown.begin(), shown.end()), 30000);
}

TEST(MaskLocalContrast, RefusedBuffersWriteNothing)
{
    const Pixels in = texturedImage(kMaskContrastW, kMaskContrastH);
    auto block = maskedBlock(0.6f);
    MP_Init("", 2, 1920, 1080);
    // Installed after MP_Init, so the refusal is met by the operator call.
    MP_SetAllocationHook([](uint64_t) { return false; });
    Pixels src = in;
    Pixels out(in.size(), 7);
    EXPECT_EQ(MP_calcPixelMaskLocalContrast(kMaskContrastW, kMaskContrastH, src.data(), out.data(), 6, 6, block.get()), MP_OUTOFMEMORY);
    MP_SetAllocationHook(nullptr);
    MP_Release();
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 7; }));
}
