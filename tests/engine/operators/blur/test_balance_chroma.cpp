// Balance chroma: each pixel's channels evened out at constant luminance.

#include "engine/compute/cpu_dispatcher.h"
#include "engine/engine_init.h"
#include "engine/operators/blur/balance_chroma.h"
#include "engine/result_codes.h"
#include "local_contrast_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Strength p[0][0], iterations p[1][0], the curve flat at `curve`.
std::unique_ptr<MP_Params> balanceChromaBlock(float strength, float iterations, float curve = 1.0f)
{
    // Row 3 takes the opacity in percent in its second cell. Row 4 keeps what windowBlock put
    // there until the masked test fills it.
    auto p = windowBlock();
    p->p[0][0] = strength;
    p->p[1][0] = iterations;
    const float points[12] = {0, curve, 0.2f, curve, 0.4f, curve, 0.6f, curve, 0.8f, curve, 1, curve};
    std::memcpy(p->p[2], points, sizeof points);
    p->p[3][1] = 100.0f;
    return p;
}

// Returns the buffer the driver wrote: the copied source for an in-place run, otherwise a
// destination that starts at zero. The engine is started and released inside, so callers must not
// hold a session of their own around it.
Pixels runBalanceChroma(int w, int h, const Pixels& in, MP_Params params, int threads = 2, bool inPlace = false)
{
    MP_Init("", threads, 1920, 1080);
    Pixels src = in;
    Pixels dst(in.size(), 0);
    EXPECT_EQ(MP_calcPixelBalanceChroma(w, h, src.data(), inPlace ? src.data() : dst.data(), 6, 6, &params),
              MP_SUCCESS);
    MP_Release();
    return inPlace ? src : dst;
}

// Uses the weights of the block under test, so the measured luminance matches the one the operator
// is told to keep. The result lies on a 0 to 1 scale.
double balanceLuminance(const MP_Params& p, const uint16_t* px)
{
    return (p.lumr * px[0] + p.lumg * px[1] + p.lumb * px[2]) / 65535.0;
}

// A warm cast, R : G : B = 1.2 : 1 : 0.8, with luminance from 0.2 to 0.6 across.
Pixels warmGradient(const MP_Params& p, int w, int h)
{
    Pixels img((size_t)w * h * 3);
    // Luminance of the cast when green is 1, so Y / unit is the green that gives luminance Y. With
    // weights adding up to 1, unit is at least 0.8 and red reaches at most 1.2 x 0.6 / 0.8 = 0.9,
    // which fits 16 bits.
    const double unit = 1.2 * p.lumr + p.lumg + 0.8 * p.lumb;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Needs w of at least 2, as the divisor is w - 1.
            const double Y = 0.2 + 0.4 * x / (w - 1);
            const double g = Y / unit;
            uint16_t* px = &img[((size_t)y * w + x) * 3];
            px[0] = (uint16_t)std::lround(1.2 * g * 65535);
            px[1] = (uint16_t)std::lround(g * 65535);
            px[2] = (uint16_t)std::lround(0.8 * g * 65535);
        }
    return img;
}

}  // namespace

TEST(BalanceChroma, GreyStaysGreyAndCurveZeroKeepsTheSource)
{
    constexpr int W = 16, H = 4;
    Pixels greys((size_t)W * H * 3);
    // Neighbouring pixels lie 3 x 1031 = 3093 apart and wrap at 65536, which spreads the 64 greys
    // over the range.
    for (size_t i = 0; i < greys.size(); i += 3)
        greys[i] = greys[i + 1] = greys[i + 2] = (uint16_t)(i * 1031 % 65536);
    for (float s : {0.0f, 0.5f, 1.0f})
        for (float n : {0.0f, 1.0f}) {
            const Pixels out = runBalanceChroma(W, H, greys, *balanceChromaBlock(s, n));
            // Grey is compared exactly between channels, but not with the input: the test asks for
            // neutral output and leaves the level open.
            for (size_t i = 0; i < out.size(); i += 3) {
                ASSERT_EQ(out[i], out[i + 1]) << s << " " << n << " " << i;
                ASSERT_EQ(out[i], out[i + 2]) << s << " " << n << " " << i;
            }
        }

    const Pixels in = texturedImage(30, 20);
    const Pixels kept = runBalanceChroma(30, 20, in, *balanceChromaBlock(1.0f, 1.0f, 0.0f));
    for (size_t i = 0; i < in.size(); ++i)
        ASSERT_LE(std::abs((int)kept[i] - (int)in[i]), 1) << i;
}

TEST(BalanceChroma, WarmCastNarrowsAtConstantLuminance)
{
    constexpr int W = 64, H = 3;
    auto p = balanceChromaBlock(1.0f, 1.0f);
    const Pixels in = warmGradient(*p, W, H);
    const Pixels out = runBalanceChroma(W, H, in, *p);
    // The strict comparison needs a spread above zero in each input pixel. The gradient provides
    // it, since red is 1.5 times blue and the luminance starts at 0.2. The luminance tolerance is
    // relative, 1 % of the pixel's own value.
    for (size_t i = 0; i < in.size(); i += 3) {
        const int before = std::max({in[i], in[i + 1], in[i + 2]}) - std::min({in[i], in[i + 1], in[i + 2]});
        const int after = std::max({out[i], out[i + 1], out[i + 2]}) - std::min({out[i], out[i + 1], out[i + 2]});
        ASSERT_LT(after, before) << i;
        ASSERT_NEAR(balanceLuminance(*p, &out[i]), balanceLuminance(*p, &in[i]), 0.01 * balanceLuminance(*p, &in[i])) << i;
        // Still warm: the order of the channels stays.
        ASSERT_GE(out[i], out[i + 1]);
        ASSERT_GE(out[i + 1], out[i + 2]);
    }
    // A preset beyond the sliders runs as their ends.
    auto beyond = balanceChromaBlock(400.0f, 7.0f);
    // Strength 400 and iterations 7 must give the same bytes as 1 and 1.
    EXPECT_EQ(runBalanceChroma(W, H, in, *beyond), out);
    // Twenty iterations shave more than one.
    const Pixels once = runBalanceChroma(W, H, in, *balanceChromaBlock(1.0f, 0.0f));
    // Red minus blue is the full spread here, because the order of the channels was asserted
    // above. The subtraction runs in int and cannot wrap. More than half of the 192 pixels must be
    // narrower, so ties from rounding are tolerated.
    int narrower = 0;
    for (size_t i = 0; i < in.size(); i += 3)
        narrower += out[i] - out[i + 2] < once[i] - once[i + 2];
    EXPECT_GT(narrower, W * H / 2);
}

TEST(BalanceChroma, SameBytesAtAnyThreadCountInPlaceAndMasked)
{
    constexpr int W = 29, H = 160;
    Pixels in((size_t)W * H * 3);
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (auto& v : in)
        v = (uint16_t)(rng() & 0xffff);
    for (bool masked : {false, true}) {
        auto p = balanceChromaBlock(0.7f, 0.4f);
        if (masked) {
            p->p[3][0] = 3.0f;
            p->p[3][1] = 70.0f;
            float* set = p->p[4];
            set[0] = 1.0f;
            set[1] = set[2] = 0.25f;
            set[3] = set[5] = 1.0f;
            set[6] = set[7] = 0.5f;
        }
        // The single-thread result is the reference; the other thread counts and the in-place run
        // must match it byte for byte.
        const Pixels one = runBalanceChroma(W, H, in, *p, 1);
        EXPECT_NE(one, in);
        EXPECT_EQ(runBalanceChroma(W, H, in, *p, 3), one);
        EXPECT_EQ(runBalanceChroma(W, H, in, *p, 8), one);
        EXPECT_EQ(runBalanceChroma(W, H, in, *p, 3, true), one);
        if (masked)
            continue;
        // In the unmasked case `one` was made at opacity 100, so opacity 50 should land midway:
        // 10000 in and 12000 out give 11000, within 2. The masked case is skipped because its
        // `one` is already blended at 70.
        p->p[3][1] = 50.0f;
        const Pixels half = runBalanceChroma(W, H, in, *p);
        for (size_t i = 0; i < in.size(); ++i)
            ASSERT_NEAR(half[i], (in[i] + one[i]) / 2.0, 2.0) << i;
    }

    // Through the dispatcher by name.
    auto p = balanceChromaBlock(0.7f, 0.4f);
    // Computed before MP_Init below, since the helper opens and releases its own session.
    const Pixels direct = runBalanceChroma(W, H, in, *p);
    MP_Init("", 2, 1920, 1080);
    Pixels src = in, dst(in.size(), 0);
    EXPECT_EQ(MP_calcCPUKernel("MP_calcPixelBalanceChroma", W, H, src.data(), dst.data(), 6, 6, p.get(), 0, 0.0f,
                               1.0f),
              MP_SUCCESS);
    MP_Release();
    EXPECT_EQ(dst, direct);
}
