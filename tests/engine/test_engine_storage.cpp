/*
 * Drives the engine's scratch buffer, mask planes and texture slots through allocation, reuse,
 * failure and release. The fixture starts the engine before a test and releases it afterwards,
 * since the blocks and their recorded sizes are state shared between calls, not objects a test
 * holds. The last test starts and releases the engine itself, because it checks how those two
 * steps treat the thread count and the scratch block.
 */
#include "engine/engine_init.h"
#include "engine/mask_planes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/texture_store.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class EngineStorage : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 2, 1920, 1080); }
    void TearDown() override
    {
        // The flag must be 0 before the release: while it is 1, MP_Release keeps the scratch
        // block, and a test that set it would pass its block on to the next one.
        MP_UI_SetVideoProcessing(0);
        MP_Release();
    }
};

}  // namespace

TEST_F(EngineStorage, ScratchBufferGrowsOnlyAndRetriesAfterFailure)
{
    EXPECT_EQ(MP_GetBuffer(0), nullptr);
    EXPECT_EQ(MP_buffer_size, 0u);

    void* block = MP_GetBuffer(1000);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(MP_GetBuffer(10), block);
    EXPECT_EQ(MP_buffer_size, 1000u);

    // An impossible size fails, records 0, and the next smaller request allocates again.
    EXPECT_EQ(MP_GetBuffer(UINT64_MAX / 2), nullptr);
    EXPECT_EQ(MP_buffer_size, 0u);
    EXPECT_NE(MP_GetBuffer(64), nullptr);
    EXPECT_EQ(MP_buffer_size, 64u);
}

TEST_F(EngineStorage, VideoProcessingKeepsTheScratchBlockUnlessForced)
{
    ASSERT_NE(MP_GetBuffer(256), nullptr);
    MP_UI_SetVideoProcessing(1);
    MP_ClearBuffer();
    EXPECT_EQ(MP_buffer_size, 256u);
    MP_ClearBufferForced();
    EXPECT_EQ(MP_buffer_size, 0u);
}

TEST_F(EngineStorage, MaskPlanesAreFilledAndKeepTheirSize)
{
    MP_AllocMaskPlanes(100, 50);
    ASSERT_NE(MP_GetMaskPlane(), nullptr);
    ASSERT_NE(MP_GetMaskImagePlane(), nullptr);
    ASSERT_NE(MP_GetMaskWorkPlane(), nullptr);
    EXPECT_EQ(MP_GetMaskPlane()[0], 65535);
    EXPECT_EQ(MP_GetMaskPlane()[100 * 50 - 1], 65535);

    // A smaller request while planes exist changes nothing; the size stays 100 x 50 until
    // MP_FreeMaskPlanes.
    MP_AllocMaskPlanes(20, 20);
    EXPECT_EQ(MP_GetMaskPlaneWidth(), 100);
    EXPECT_EQ(MP_GetMaskPlaneHeight(), 50);

    MP_FreeMaskPlanes();
    EXPECT_EQ(MP_GetMaskPlane(), nullptr);
    EXPECT_EQ(MP_GetMaskPlaneWidth(), 0);

    // A failed allocation leaves no plane at all.
    MP_AllocMaskPlanes(1 << 30, 1 << 30);
    EXPECT_EQ(MP_GetMaskImagePlane(), nullptr);
    EXPECT_EQ(MP_GetMaskPlane(), nullptr);
    EXPECT_EQ(MP_GetMaskPlaneWidth(), 0);
}

TEST_F(EngineStorage, TextureSlotsOutsideTheStoreAreIgnoredEverywhere)
{
    // The next test uses slot 1279 as a valid one, so 1280 is the first index past the end.
    for (int slot : {1280, -1, 1 << 30}) {
        MP_AllocTexture(slot, 4, 4, 3, 0);
        MP_SetTextureRequested(slot, 1);
        MP_FreeTexture(slot);
        EXPECT_EQ(MP_GetTextureData(slot), nullptr) << slot;
        EXPECT_EQ(MP_GetTextureWidth(slot), -1) << slot;
        EXPECT_EQ(MP_GetTextureHeight(slot), -1) << slot;
        EXPECT_EQ(MP_GetTextureRequested(slot), 0) << slot;
    }
}

TEST_F(EngineStorage, TextureSlotsHoldAllocateInstallAndFree)
{
    MP_AllocTexture(7, 1024, 1024, 6, 2);
    ASSERT_NE(MP_GetTextureData(7), nullptr);
    EXPECT_EQ(MP_GetTextureKind(7), 2);
    // 1024 x 1024 pixels at 6 bytes each come to 6,291,456 bytes; the 2 x 3 texture below adds 18.
    EXPECT_EQ(MP_GetTextureMemory(), 6291456.0);

    void* pixels = std::malloc(2 * 3 * 3);
    MP_SetTexture(1279, 2, 3, pixels, 3);
    // The slot hands back the very pointer it was given, so installing a texture does not copy the
    // pixels.
    EXPECT_EQ(MP_GetTextureData(1279), pixels);
    EXPECT_EQ(MP_GetTextureHeight(1279), 3);
    EXPECT_EQ(MP_GetTextureMemory(), 6291456.0 + 18.0);

    MP_FreeTexture(7);
    EXPECT_EQ(MP_GetTextureData(7), nullptr);
    EXPECT_EQ(MP_GetTextureWidth(7), -1);
    EXPECT_EQ(MP_GetTextureKind(7), -1);
    MP_FreeTexture(7);  // an empty slot stays as it is
    EXPECT_EQ(MP_GetTextureBytesPerPixel(7), 0);
}

TEST(EngineInit, ThreadCountIsClampedAndReleaseKeepsTheVideoScratchBlock)
{
    MP_Init("", 0, 800, 600);
    EXPECT_EQ(MP_UI_GetIdealThreadCount(), 1);
    MP_Init("", 100, 800, 600);
    EXPECT_EQ(MP_UI_GetIdealThreadCount(), 64);
    EXPECT_EQ(MP_UI_GetScreenWidth(), 800);

    ASSERT_NE(MP_GetBuffer(128), nullptr);
    MP_UI_SetVideoProcessing(1);
    // With the flag at 1 this release leaves the 128 bytes in place; the second one, after the
    // flag is cleared, drops them.
    MP_Release();
    EXPECT_EQ(MP_buffer_size, 128u);
    MP_UI_SetVideoProcessing(0);
    MP_Release();
    EXPECT_EQ(MP_buffer_size, 0u);
}
