// The packing of a project image: each stage undone by its inverse, the
// lossy stages at the precision they give up, and the grouped layout.

#include "engine/alignment/project_packing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Gives the same interleaved three-channel image on each call with the same size, because the seed
// is fixed. The ramp climbs by 37 a sample, the noise is the top 12 bits of the state (0 to 4095),
// and the mask wraps the sum at 65536.
std::vector<uint16_t> TestImage(int width, int height)
{
    std::vector<uint16_t> image(size_t(width) * height * 3);
    uint32_t state = 12345;
    for (size_t i = 0; i < image.size(); ++i) {
        state = state * 1103515245u + 12345u;
        // A smooth ramp with some noise, as photos are.
        image[i] = uint16_t((i * 37 + (state >> 20)) & 0xFFFF);
    }
    return image;
}

}  // namespace

TEST(ProjectPacking, LosslessModesRestoreExactly)
{
    // None of these sizes holds a full 8x8 block. For mode 8 this matters: the grouped layout test
    // gets blocks back only within a tolerance and the remainder exactly, so a size of 8x8 or more
    // could not be compared for equality here.
    for (const auto& [mode, width, height] : {std::tuple{0, 13, 5}, {1, 13, 5}, {8, 7, 7}, {4, 7, 7}, {9, 5, 9}}) {
        const std::vector<uint16_t> original = TestImage(width, height);
        std::vector<uint16_t> image = original;
        ASSERT_EQ(MP_PackExposureData(image.data(), width, height, mode), 0);
        // Without this, a mode whose packing and unpacking both did nothing would pass the
        // comparison below.
        if (mode != 0)
            EXPECT_NE(image, original) << mode;
        ASSERT_EQ(MP_UnpackExposureData(image.data(), width, height, mode), 0);
        EXPECT_EQ(image, original) << "mode " << mode << " " << width << "x" << height;
    }
}

TEST(ProjectPacking, DeltaStageKeepsTheFirstSampleAndItsLowBit)
{
    const int width = 6;
    // Channel 0 runs 1001, 4000, 65535, 100, 7, 10. Its steps of +61535 and -65435 do not fit a
    // signed 16-bit difference, so the stage has to cope with wrapping.
    std::vector<uint16_t> image = {1001, 2, 3,    4000, 5001, 6000, 65535, 0,     7,
                                   100,  101, 102, 7,    8,    9,    10,    11,    12};
    const std::vector<uint16_t> original = image;
    MP_PackExposureData(image.data(), width, 1, 3);
    MP_UnpackExposureData(image.data(), width, 1, 3);
    for (int x = 0; x < width; ++x) {
        for (int c = 0; c < 3; ++c) {
            const uint16_t firstLowBit = original[c] & 1;
            // Later samples lose their own low bit and take that of the first sample in their
            // channel. Channel 0 starts with 1001 (odd), so 4000 comes back as 4001; channel 1
            // starts with 2 (even), so 5001 comes back as 5000.
            const uint16_t expected = x == 0 ? original[c] : uint16_t((original[x * 3 + c] & ~1) | firstLowBit);
            EXPECT_EQ(image[x * 3 + c], expected) << x << "," << c;
        }
    }
}

TEST(ProjectPacking, ConstantWhiteBlockHasOnlyItsDcCoefficient)
{
    std::vector<uint16_t> plane(64, 65535);
    std::vector<uint16_t> coefficients(64, 0);
    MP_ForwardDCT8x8(plane.data(), coefficients.data(), 8, 8);
    // A constant block has no AC part, so 32767 is how a zero coefficient is stored. The DC lies
    // 8192 above it: 8 x 65535 / 64 is 8191.9, rounded up.
    EXPECT_EQ(coefficients[0], 40959);
    for (int i = 1; i < 64; ++i)
        EXPECT_EQ(coefficients[i], 32767) << i;
    std::vector<uint16_t> back(64, 0);
    MP_InverseDCT8x8(coefficients.data(), back.data(), 8, 8);
    // A uint16_t cannot exceed 65535, so only the lower side is checked. An overshoot that wrapped
    // round to a small value would fail here too.
    for (uint16_t value : back)
        EXPECT_GE(value, 65535 - 4);

    // Fewer than 8 rows: no block, nothing written.
    std::vector<uint16_t> untouched(8 * 7, 7);
    MP_ForwardDCT8x8(plane.data(), untouched.data(), 8, 7);
    EXPECT_EQ(untouched, std::vector<uint16_t>(8 * 7, 7));
}

TEST(ProjectPacking, GroupedLayoutPutsTheRemainderAfterTheBlocks)
{
    const int width = 10;
    const int height = 9;
    std::vector<uint16_t> image = TestImage(width, height);
    const std::vector<uint16_t> original = image;
    MP_PackExposureData(image.data(), width, height, 8);
    const size_t pixels = size_t(width) * height;
    for (int c = 0; c < 3; ++c) {
        // The packed image is no longer interleaved: each channel has its own run of 90 samples,
        // starting at 0, 90 and 180.
        const uint16_t* plane = image.data() + c * pixels;
        // 64 coefficients of the one block, then columns 8-9 of rows 0-7,
        // then row 8 whole, all raw.
        int at = 64;
        for (int y = 0; y < 8; ++y)
            for (int x = 8; x < 10; ++x)
                EXPECT_EQ(plane[at++], original[(size_t(y) * width + x) * 3 + c]) << c << " " << y << "," << x;
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(plane[at++], original[(size_t(8) * width + x) * 3 + c]) << c << " row 8," << x;
        // 64 + 8 x 2 + 10 = 90 = 10 x 9, so a channel's run is filled exactly and does not reach
        // into the next one.
        EXPECT_EQ(at, 90);
    }

    // Unpacking gives the block back within its quantisation (whole DCT
    // coefficients are steps of 64 in the transform), the remainder exactly.
    MP_UnpackExposureData(image.data(), width, height, 8);
    for (int c = 0; c < 3; ++c)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const size_t i = (size_t(y) * width + x) * 3 + c;
                if (x >= 8 || y >= 8)
                    EXPECT_EQ(image[i], original[i]) << c << " " << y << "," << x;
                else
                    EXPECT_NEAR(image[i], original[i], 96) << c << " " << y << "," << x;
            }
}
