#include "engine/compute/cpu_dispatcher.h"
#include "engine/engine_init.h"
#include "engine/params.h"
#include "engine/result_codes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

class Mandelbrot : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_Init("", 3, 1920, 1080);
        std::memset(params.get(), 0, sizeof(MP_Params));
        // 16 iterations, magnification 1, offset 0, spread 64, twirl 1, one
        // sample, centre (-0.65, 0), grey palette (all colour values 0).
        params->p[4][0] = 0.5f;
        params->p[6][0] = 0.5f;
        params->p[6][1] = 0.5f;
        params->p[8][1] = 100.0f;
    }
    void TearDown() override { MP_Release(); }

    int run(std::vector<uint16_t>& src, std::vector<uint16_t>& dst)
    {
        return MP_calcCPUKernel("MP_calcPixelMandelbrot", S, S, src.data(), dst.data(), 6, 6, params.get(), -1, 0.0f,
                                1.0f);
    }

    static constexpr int S = 10;
    std::unique_ptr<MP_Params> params = std::make_unique<MP_Params>();
};

}  // namespace

// Pixel (0, 0) is C = (-2.3, -1.65): |C| > 2 leaves after one iteration and is
// coloured 1 - fmod(1 / 64, 2) in every channel; the centre pixel C = (-0.65, 0)
// never leaves and is black.
TEST_F(Mandelbrot, EscapeColoursAndTheInside)
{
    std::vector<uint16_t> src(S * S * 3, 0x4000), dst(S * S * 3, 1);
    ASSERT_EQ(run(src, dst), MP_SUCCESS);
    const uint16_t escaped = (uint16_t)(int)((1.0f - 1.0f / 64.0f) * 65535.0f);
    EXPECT_EQ(dst[0], escaped);
    EXPECT_EQ(dst[1], escaped);
    EXPECT_EQ(dst[2], escaped);
    const size_t centre = (5 * S + 5) * 3;
    EXPECT_EQ(dst[centre], 0);
    EXPECT_EQ(dst[centre + 2], 0);

    // In place gives the same picture.
    std::vector<uint16_t> same(src);
    ASSERT_EQ(run(same, same), MP_SUCCESS);
    EXPECT_EQ(same, dst);
}

TEST_F(Mandelbrot, OpacityBlendsOverTheSource)
{
    std::vector<uint16_t> src(S * S * 3, 0x8000), plain(S * S * 3), half(S * S * 3);
    ASSERT_EQ(run(src, plain), MP_SUCCESS);
    params->p[8][1] = 50.0f;
    ASSERT_EQ(run(src, half), MP_SUCCESS);
    const size_t centre = (5 * S + 5) * 3;
    EXPECT_NEAR(half[centre], 0x4000, 1);  // black fractal, half the source
    EXPECT_NEAR(half[0], (plain[0] + 0x8000) / 2, 2);

    // Supersampling averages 100 samples a pixel and stays within the palette.
    params->p[8][1] = 100.0f;
    params->p[5][0] = 1.0f;
    std::vector<uint16_t> smooth(S * S * 3);
    ASSERT_EQ(run(src, smooth), MP_SUCCESS);
    EXPECT_EQ(smooth[centre], 0);
    EXPECT_LE(smooth[0], plain[0]);
}
