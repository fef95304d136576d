#include "engine/engine_init.h"
#include "engine/latent/create_mask_buffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CreateMaskBuffer : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 2, 1920, 1080); }
    void TearDown() override { MP_Release(); }
};

std::vector<uint16_t> constantPicture(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    std::vector<uint16_t> p((size_t)w * h * 3);
    for (size_t i = 0; i < p.size(); i += 3) {
        p[i] = r;
        p[i + 1] = g;
        p[i + 2] = b;
    }
    return p;
}

}  // namespace

TEST_F(CreateMaskBuffer, KindsAndKeyedReuse)
{
    const int w = 16, h = 12;
    const auto red = constantPicture(w, h, 65535, 0, 0);
    // Kind 0: a (blurred) copy; a constant picture stays constant.
    uint16_t* copy = MP_UI_AllocCreateMaskBuffer(w, h, red.data(), 0);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy[(5 * w + 7) * 3], 65535);
    EXPECT_EQ(MP_createMaskBufferSize, w * h);
    EXPECT_EQ(MP_createMaskBufferKind, 0);

    // The same key returns the same buffer without reading the picture.
    const auto other = constantPicture(w, h, 0, 0, 0);
    EXPECT_EQ(MP_UI_AllocCreateMaskBuffer(w, h, other.data(), 0), copy);
    EXPECT_EQ(copy[0], 65535);

    // Kind 1: normalised colour, (c^2 + 0.001) over the length of those.
    uint16_t* colour = MP_UI_AllocCreateMaskBuffer(w, h, red.data(), 1);
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(MP_createMaskBufferKind, 1);
    EXPECT_NEAR(colour[(6 * w + 8) * 3], 65535, 1);
    EXPECT_NEAR(colour[(6 * w + 8) * 3 + 1], 65, 1);

    // Kind 2: detail, 0 on a flat picture and high at an edge.
    auto edge = constantPicture(w, h, 0, 0, 0);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            edge[(y * w + x) * 3] = 65535;
    uint16_t* detail = MP_UI_AllocCreateMaskBuffer(w, h, edge.data(), 2);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail[(6 * w + 1) * 3], 0);
    EXPECT_GT(detail[(6 * w + w / 2) * 3], 10000);

    MP_UI_ReleaseCreateMaskBuffer();
    EXPECT_EQ(MP_createMaskBufferSize, 0);
    EXPECT_EQ(MP_createMaskBufferKind, -1);
    EXPECT_EQ(MP_UI_AllocCreateMaskBuffer(w, h, nullptr, 0), nullptr);
    EXPECT_EQ(MP_createMaskBufferKind, -1);
}
