/*
 * Checks that choosing a quality loads its presets into the global search settings, and what a
 * number outside the tables does. The two setters treat such numbers differently.
 */
#include "engine/alignment/align_settings.h"
#include "engine/alignment/stencil_settings.h"
#include "engine/engine_init.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

class SearchSettings : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 2, 1920, 1080); }
    void TearDown() override { MP_Release(); }
};

}  // namespace

TEST_F(SearchSettings, AlignQualityPresets)
{
    MP_SetAlignQuality(4);
    EXPECT_FLOAT_EQ(MP_align_scroll_radius, 0.3f);
    EXPECT_EQ(MP_align_zoom_steps, 360);
    EXPECT_EQ(MP_align_rotate_anglesteps, 325);
    EXPECT_EQ(MP_align_zoom_abtastrate, 200);
    EXPECT_EQ(MP_align_rotate_center_abtastrate, 200);
    EXPECT_EQ(MP_align_detail_patience, 120);
    EXPECT_EQ(MP_align_max_passes, 7);
    EXPECT_EQ(MP_align_scroll_x_patience, INT_MAX);

    MP_SetAlignQuality(0);
    EXPECT_FLOAT_EQ(MP_align_scroll_radius, 0.06f);
    EXPECT_EQ(MP_align_rotate_centersteps, 1);
    EXPECT_EQ(MP_align_scroll_patience, 20);

    // Qualities outside 0..4 count as 1.
    for (int quality : {7, -1}) {
        // Quality 4 is loaded before each bad number, so the quality-1 values seen afterwards must
        // come from that call and not from the round before.
        MP_SetAlignQuality(4);
        MP_SetAlignQuality(quality);
        EXPECT_FLOAT_EQ(MP_align_scroll_radius, 0.1f) << quality;
        EXPECT_EQ(MP_align_zoom_steps, 20) << quality;
        EXPECT_FLOAT_EQ(MP_align_rotate_maxangle, 5.0f) << quality;
    }
}

TEST_F(SearchSettings, StencilQualityRows)
{
    // The calls build on each other: 9 rings have to be in place from row 3 so that the unknown
    // number 50 can be seen to change nothing.
    MP_SetStencilQuality(3);
    EXPECT_EQ(MP_stencil_ring_count, 9);
    EXPECT_FLOAT_EQ(MP_stencil_outer_ring_factor, 1.1f);
    MP_SetStencilQuality(50);  // not a row: unchanged
    EXPECT_EQ(MP_stencil_ring_count, 9);
    MP_SetStencilQuality(-3);  // below 0: the quality-0 row
    EXPECT_EQ(MP_stencil_ring_count, 3);
    EXPECT_FLOAT_EQ(MP_stencil_spoke_density, 0.2f);
    // 99 and 100 are rows although 50 is not, so the valid numbers have gaps and a plain range
    // check would not do.
    MP_SetStencilQuality(99);
    EXPECT_EQ(MP_stencil_ring_count, 2);
    EXPECT_FLOAT_EQ(MP_stencil_spoke_density, 0.1f);
    MP_SetStencilQuality(100);
    EXPECT_EQ(MP_stencil_ring_count, 3);
    EXPECT_FLOAT_EQ(MP_stencil_inner_ring_factor, 0.75f);
}
