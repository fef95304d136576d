// The kaleidoscope: sector passes, their symmetry and the caller's block.

#include "tests/engine/operators/effect_test_support.h"

#include "engine/progress_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<MP_Params> kaleidoskopBlock()
{
    auto params = blankParams();
    params->p[0][0] = 0.25f;
    params->p[1][0] = 0.5f;
    params->p[3][0] = 0.5f;
    params->p[4][0] = params->p[4][1] = 0.5f;
    params->p[5][1] = 100.0f;
    return params;
}

// Smooth: red a ramp, green a wave, blue a slope the other way.
Image smooth(int width, int height)
{
    Image image((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint16_t* p = &image[((size_t)y * width + x) * 3];
            p[0] = (uint16_t)(x * 60000 / width);
            p[1] = (uint16_t)(30000 + 20000 * std::sin(y * 0.09));
            p[2] = (uint16_t)((width - x + height - y) * 30000 / (width + height));
        }
    return image;
}

constexpr const char* kKaleidoskop = "MP_calcPixelKaleidoskop";

class Kaleidoskop : public EffectEngineTest {};

}  // namespace

// p0 = 0 gives 3 sectors and p0 = 1 16: a report of 0.8 k / v after pass k.
TEST_F(Kaleidoskop, OnePassASector)
{
    const Image source = smooth(40, 30);
    MP_SetProgressEngineReporter(recordProgress);
    for (const auto& [setting, sectors] : {std::pair{0.0f, 3}, std::pair{1.0f, 16}}) {
        auto params = kaleidoskopBlock();
        params->p[0][0] = setting;
        g_progress.clear();
        runSucceeding(kKaleidoskop, 40, 30, source, *params, false, 0);
        int passes = 0;
        for (int k = 1; k <= sectors; ++k)
            for (float r : g_progress)
                if (std::fabs(r - 0.8f * (float)k / (float)sectors) < 1e-6f) {
                    ++passes;
                    break;
                }
        EXPECT_EQ(passes, sectors) << setting;
        EXPECT_EQ(g_progress.back(), 1.0f);
    }
}

// Four sectors without twist or zoom about the middle of a smooth picture:
// the result turned a quarter about the centre matches itself. The caller's
// rows 0 to 5 are left as they were.
TEST_F(Kaleidoskop, FourSectorsRepeatAfterAQuarterTurn)
{
    constexpr int S = 100;
    const Image source = smooth(S, S);
    auto params = kaleidoskopBlock();
    params->p[0][0] = 0.077f;
    const MP_Params before = *params;
    int result = -9;
    const Image out = runOperatorOnBlock(kKaleidoskop, S, S, source, params.get(), false, 0, &result);
    EXPECT_EQ(result, MP_SUCCESS);
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(std::memcmp(params->p[row], before.p[row], sizeof before.p[row]), 0) << row;
    int compared = 0;
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const int dx = x - S / 2, dy = y - S / 2;
            if (dx * dx + dy * dy >= 40 * 40)
                continue;
            const int tx = S / 2 - dy, ty = S / 2 + dx;
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(out[((size_t)y * S + x) * 3 + c], out[((size_t)ty * S + tx) * 3 + c], 655)
                    << x << ", " << y;
            ++compared;
        }
    EXPECT_GT(compared, 4000);
}

TEST_F(Kaleidoskop, SameBytesOnOneThreeAndEightThreadsInPlaceOrNot)
{
    constexpr int W = 61, H = 150;
    const Image source = smooth(W, H);
    MP_Release();
    for (Blend blend : {Blend::Plain, Blend::Opacity99, Blend::MethodAndSet}) {
        SCOPED_TRACE(::testing::Message() << "mode " << (int)blend);
        auto params = kaleidoskopBlock();
        params->p[1][0] = 0.2f;
        params->p[2][0] = 0.4f;
        params->p[4][0] = 0.1f;
        setBlend(*params, 5, blend, 5.0f);
        expectSameOnEveryThreadCountInPlaceOrNot(kKaleidoskop, W, H, source, *params, {}, 0);
    }
    MP_Init("", 3, 1920, 1080);
}
