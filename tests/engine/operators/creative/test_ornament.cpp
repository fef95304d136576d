// The mirrored ornament of soft discs.

#include "tests/engine/operators/effect_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::unique_ptr<MP_Params> ornamentBlock()
{
    auto params = blankParams();
    params->p[0][0] = 0.05f;
    params->p[1][0] = 0.05f;
    params->p[2][0] = 0.6f;
    params->p[3][0] = 0.1f;
    params->p[4][0] = 0.4f;
    params->p[5][0] = 0.5f;
    params->p[6][0] = 0.3f;
    params->p[7][2] = 1.0f;
    params->p[7][3] = 0.8f;
    params->p[7][4] = 0.1f;
    params->p[8][1] = 100.0f;
    return params;
}

constexpr const char* kOrnament = "MP_calcPixelOrnament";

class Ornament : public EffectEngineTest {};

}  // namespace

TEST_F(Ornament, NoDensityKeepsTheSource)
{
    const Image source = bufferCodedImage(40, 30);
    auto params = ornamentBlock();
    params->p[0][0] = 0.0f;
    EXPECT_EQ(runSucceeding(kOrnament, 40, 30, source, *params), source);
}

// On a flat picture the ornament is symmetric about both centre lines; the
// same settings draw the same ornament, another variation another one.
TEST_F(Ornament, MirroredAndRepeatable)
{
    constexpr int W = 90, H = 64;
    const Image flat(W * H * 3, 20000);
    auto params = ornamentBlock();
    const Image out = runSucceeding(kOrnament, W, H, flat, *params);
    EXPECT_NE(out, flat);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                const uint16_t v = out[((size_t)y * W + x) * 3 + c];
                ASSERT_EQ(v, out[((size_t)y * W + (W - 1 - x)) * 3 + c]) << x << ", " << y;
                ASSERT_EQ(v, out[((size_t)(H - 1 - y) * W + x) * 3 + c]) << x << ", " << y;
            }
    EXPECT_EQ(runSucceeding(kOrnament, W, H, flat, *params), out);
    params->p[6][0] += 0.0001f;
    EXPECT_NE(runSucceeding(kOrnament, W, H, flat, *params), out);
}

// Density and size above the slider range ask for more elements than the
// range allows; the tables follow the count.
TEST_F(Ornament, SettingsAboveTheRangeRun)
{
    const Image source = bufferCodedImage(50, 40);
    auto params = ornamentBlock();
    params->p[0][0] = 1.5f;
    params->p[2][0] = 1.5f;
    params->p[3][0] = 0.0f;
    EXPECT_NE(runSucceeding(kOrnament, 50, 40, source, *params), source);
}

TEST_F(Ornament, SameBytesOnOneThreeAndEightThreadsInPlaceOrNot)
{
    constexpr int W = 61, H = 150;
    const Image source = bufferCodedImage(W, H);
    MP_Release();
    for (Blend blend : {Blend::Plain, Blend::Opacity99, Blend::MethodAndSet}) {
        SCOPED_TRACE(::testing::Message() << "mode " << (int)blend);
        auto params = ornamentBlock();
        setBlend(*params, 8, blend, 5.0f);
        expectSameOnEveryThreadCountInPlaceOrNot(kOrnament, W, H, source, *params);
    }
    MP_Init("", 3, 1920, 1080);
}
