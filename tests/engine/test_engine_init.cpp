#include "engine/alignment/align_settings.h"
#include "engine/alignment/stencil_settings.h"
#include "engine/engine_init.h"
#include "engine/latent/create_mask_buffer.h"
#include "engine/lookup_tables.h"
#include "engine/render/color_wheel.h"
#include "engine/render/paint_stamp.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

TEST(EngineInit, LookupTablesHoldTheirEdgeValues)
{
    MP_Init("", 2, 1920, 1080);
    EXPECT_EQ(MP_LogLUT[0], 0.001f);
    EXPECT_EQ(MP_LogLUT[65535], 1.0f);
    EXPECT_EQ(MP_ExpFalloffLUT[0], 1.0f);
    EXPECT_EQ(MP_ExpFalloffLUT[65535], (float)std::exp(-1.0));
    EXPECT_EQ(MP_SqrtLUT[65535], 1.0f);
    EXPECT_EQ(MP_FourthRootLUT[65535], 1.0f);
    EXPECT_FLOAT_EQ(MP_FourthRootLUT[4096], std::sqrt(std::sqrt(4096.0f / 65535.0f)));
    EXPECT_EQ(MP_InvLengthLUT[0], 1e8f);
    EXPECT_FLOAT_EQ(MP_InvLengthLUT[65536], 1.0f / std::sqrt(3.0f * 65536.0f / 196607.0f));
    EXPECT_EQ(MP_DetailGainTable[0], 0.0f);
    EXPECT_EQ(MP_DetailGainTable[262143], 65535.0f);  // 2 x 1 limited to 1

    EXPECT_EQ(MP_ClampS16LUT[0], -32767);
    EXPECT_EQ(MP_ClampS16LUT[65536], 0);
    EXPECT_EQ(MP_ClampS16LUT[65536 + 1234], 1234);
    EXPECT_EQ(MP_ClampS16LUT[131071], 32767);

    EXPECT_EQ(MP_colorDirectionTable[0], 0);
    EXPECT_EQ(MP_colorDirectionTable[31 * 32 * 32], 254 << 16);  // (31, 0, 0): red only
    const int grey = MP_colorDirectionTable[(16 * 32 + 16) * 32 + 16];
    EXPECT_EQ(grey >> 16, (grey >> 8) & 255);
    EXPECT_EQ(grey & 255, (grey >> 8) & 255);

    // HSV table: pure red, pure green, and a grey without saturation.
    const uint16_t* red = MP_CM_HSVTable + (size_t)(127 * 128 * 128) * 3;
    EXPECT_EQ(red[0], 0);
    EXPECT_EQ(red[1], 65535);
    EXPECT_EQ(red[2], 65535);
    const uint16_t* green = MP_CM_HSVTable + (size_t)(127 * 128) * 3;
    EXPECT_EQ(green[0], (uint16_t)(int)((1.0f / 3.0f) * 65535.0f));
    const uint16_t* mid = MP_CM_HSVTable + (size_t)((64 * 128 + 64) * 128 + 64) * 3;
    EXPECT_EQ(mid[1], 0);

    // The wheel picture: white centre, black corners.
    const uint16_t* centre = MP_colorWheelTable + (40 * MP_COLOR_WHEEL_SIZE + 40) * 3;
    EXPECT_EQ(centre[0], 65535);
    EXPECT_EQ(centre[2], 65535);
    EXPECT_EQ(MP_colorWheelTable[0], 0);
    MP_Release();
}

TEST(EngineInit, StartValuesOfOtherAreas)
{
    MP_Init("", 2, 1920, 1080);
    MP_SetStencilQuality(4);
    MP_SetAlignQuality(3);
    MP_Init("", 2, 1920, 1080);
    EXPECT_EQ(MP_KernelEstimationSizes[0], 50);
    EXPECT_EQ(MP_KernelEstimationSizes[1], 93);
    EXPECT_EQ(MP_StampShape, 0);
    EXPECT_EQ(MP_stencil_ring_count, 5);
    EXPECT_FLOAT_EQ(MP_stencil_spoke_density, 0.25f);
    EXPECT_FLOAT_EQ(MP_stencil_outer_ring_factor, 1.0f);
    EXPECT_FLOAT_EQ(MP_stencil_inner_ring_factor, 0.75f);
    EXPECT_FLOAT_EQ(MP_align_scroll_radius, 0.1f);
    EXPECT_EQ(MP_align_zoom_steps, 20);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
    EXPECT_EQ(MP_UI_GetDeGhostLocal(), 1);
    MP_Release();
}

// The fractal picture: the view centre (-0.65, 0) lies in the set (black),
// the corners escape at once and carry the palette colour; every start draws
// the same picture whatever the thread count.
TEST(EngineInit, FractalPictureIsTheSameOnEveryStart)
{
    MP_Init("", 1, 1920, 1080);
    const std::vector<uint16_t> first(MP_fractalPicture, MP_fractalPicture + sizeof MP_fractalPicture / 2);
    const uint16_t* centre = MP_fractalPicture + (125 * MP_FRACTAL_PICTURE_SIZE + 125) * 3;
    EXPECT_EQ(centre[0] + centre[1] + centre[2], 0);
    const uint16_t* corner = MP_fractalPicture;
    EXPECT_GT(corner[1], 0);
    EXPECT_EQ(corner[1], corner[2]);  // green and blue of the palette colour (0.7, 0.7)
    EXPECT_LT(corner[0], corner[1]);  // red weaker (0.5)
    MP_Release();

    MP_Init("", 7, 1920, 1080);
    EXPECT_EQ(std::memcmp(first.data(), MP_fractalPicture, sizeof MP_fractalPicture), 0);
    MP_Release();
}

TEST(EngineInit, ProbeBufferCount)
{
    MP_Init("", 2, 1920, 1080);
    EXPECT_EQ(MP_ProbeBufferCount(16, 16, 6), 64);
    EXPECT_EQ(MP_ProbeBufferCount(1 << 20, 1 << 20, 6), 1);  // 6 TB never fits
    MP_Release();
}

// Release frees the stamp and the create-mask buffer; a second start and
// release in the same process work the same way.
TEST(EngineInit, StartAndReleaseTwice)
{
    const std::vector<uint16_t> picture(8 * 8 * 3, 1000);
    for (int round = 0; round < 2; ++round) {
        MP_Init("", 2, 1920, 1080);
        MP_RenderPaintStamp(33, 33, 255, 0, 0, 1.0f);
        ASSERT_NE(MP_GetPaintStamp(), nullptr);
        ASSERT_NE(MP_UI_AllocCreateMaskBuffer(8, 8, picture.data(), 0), nullptr);
        MP_Release();
        EXPECT_EQ(MP_GetPaintStamp(), nullptr);
        EXPECT_EQ(MP_createMaskBufferSize, 0);
        EXPECT_EQ(MP_createMaskBufferKind, -1);
    }
}
