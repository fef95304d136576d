#include "engine/engine_init.h"
#include "engine/filters/box_blur.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

using SignedPlane = std::vector<int16_t>;

std::unique_ptr<MP_Params> blurBlock(float radius, float passes)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->p[0][0] = radius;
    p->p[1][0] = passes;
    return p;
}

// One pass written out from the rule: clamped windows, 32-bit sums, the low
// 8 bits dropped and arithmetic shifts.
SignedPlane referenceSignedPass(const SignedPlane& in, int w, int h, int n)
{
    n = std::min(n, w - 1);
    const int32_t k = 65536 / (2 * n + 1);
    SignedPlane across(in.size()), out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int32_t s = 0;
            for (int i = -n; i <= n; ++i)
                s += in[(size_t)y * w + std::clamp(x + i, 0, w - 1)];
            across[(size_t)y * w + x] = (int16_t)((k * (s >> 8)) >> 8);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int32_t s = 0;
            for (int i = -n; i <= n; ++i)
                s += across[(size_t)std::clamp(y + i, 0, h - 1) * w + x];
            out[(size_t)y * w + x] = (int16_t)((k * (s >> 8)) >> 8);
        }
    return out;
}

SignedPlane randomSignedPlane(int w, int h, uint32_t seed)
{
    std::mt19937 random(seed);
    SignedPlane p((size_t)w * h);
    for (int16_t& v : p)
        v = (int16_t)(int)(random() % 65536u - 32768u);
    return p;
}

class SignedPlaneBlur : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 2, 1920, 1080); }
    void TearDown() override
    {
        MP_SetAllocationHook(nullptr);
        MP_Release();
    }
};

}  // namespace

TEST_F(SignedPlaneBlur, InPlacePassesFollowTheRuleToTheBit)
{
    struct Case {
        int w, h;
        float radius, passes;
    };
    // Narrow planes clamp the radius to width - 1; the height never does.
    const Case cases[] = {{31, 17, 6.0f, 2.0f}, {40, 9, 35.0f, 1.0f}, {2, 12, 10.0f, 1.0f},
                          {1, 5, 4.0f, 2.0f},   {13, 1, 7.5f, 3.0f},  {64, 48, 9.0f, 3.0f}};
    uint32_t seed = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " r " << c.radius << " / " << c.passes);
        SignedPlane plane = randomSignedPlane(c.w, c.h, seed++);
        SignedPlane expected = plane;
        const int n = (int)(c.radius / c.passes);
        for (int i = 0; i < (int)c.passes; ++i)
            expected = n > 0 ? referenceSignedPass(expected, c.w, c.h, n) : expected;
        ASSERT_EQ(MP_BoxBlurSigned16(c.w, c.h, plane.data(), plane.data(), 2, 2, blurBlock(c.radius, c.passes).get()),
                  MP_SUCCESS);
        EXPECT_EQ(plane, expected);
    }
}

TEST_F(SignedPlaneBlur, SingleSamplesAndSignedNeighbours)
{
    const int w = 7, h = 6;
    // One pass of radius 1: a lone -1 floors to -86 over its 3 x 3 block, a lone +1 vanishes.
    SignedPlane minus((size_t)w * h, 0);
    minus[3 * w + 3] = -1;
    ASSERT_EQ(MP_BoxBlurSigned16(w, h, minus.data(), minus.data(), 2, 2, blurBlock(1.0f, 1.0f).get()), MP_SUCCESS);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            EXPECT_EQ(minus[(size_t)y * w + x], std::abs(x - 3) <= 1 && std::abs(y - 3) <= 1 ? -86 : 0) << x << "," << y;
    SignedPlane plus((size_t)w * h, 0);
    plus[3 * w + 3] = 1;
    ASSERT_EQ(MP_BoxBlurSigned16(w, h, plus.data(), plus.data(), 2, 2, blurBlock(1.0f, 1.0f).get()), MP_SUCCESS);
    EXPECT_EQ(plus, SignedPlane((size_t)w * h, 0));

    // 65535 read as -1 beside 0 blurs to small negative values and 0 where no
    // -1 reaches, never to values near 32767. The dropped low bits floor each
    // half: a window holding any -1 gives -k/256 = -52 across (k = 13107), a
    // column of -52s gives -103 down.
    SignedPlane half((size_t)w * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 3; ++x)
            half[(size_t)y * w + x] = (int16_t)0xFFFF;
    ASSERT_EQ(MP_BoxBlurSigned16(w, h, half.data(), half.data(), 2, 2, blurBlock(2.0f, 1.0f).get()), MP_SUCCESS);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            EXPECT_EQ(half[(size_t)y * w + x], x < 5 ? -103 : 0) << x << "," << y;
}

TEST_F(SignedPlaneBlur, NoPassLeavesThePlaneAndEachPassReadsTheSource)
{
    const int w = 20, h = 11;
    const SignedPlane original = randomSignedPlane(w, h, 9);
    // A pass radius or count of 0 or less, or not a number.
    for (auto [radius, passes] : {std::pair{1.0f, 2.0f}, {5.0f, 0.0f}, {-4.0f, 1.0f}, {3.0f, -1.0f},
                                  {std::nanf(""), 1.0f}}) {
        SignedPlane plane = original;
        EXPECT_EQ(MP_BoxBlurSigned16(w, h, plane.data(), plane.data(), 2, 2, blurBlock(radius, passes).get()),
                  MP_SUCCESS);
        EXPECT_EQ(plane, original) << radius << " / " << passes;
    }
    // Into a separate destination every pass starts again from the source.
    SignedPlane source = original, destination((size_t)w * h, 0);
    ASSERT_EQ(MP_BoxBlurSigned16(w, h, source.data(), destination.data(), 2, 2, blurBlock(9.0f, 3.0f).get()),
              MP_SUCCESS);
    EXPECT_EQ(source, original);
    EXPECT_EQ(destination, referenceSignedPass(original, w, h, 3));
}

TEST_F(SignedPlaneBlur, RefusedMemoryWritesNothing)
{
    const int w = 16, h = 10;
    const SignedPlane original = randomSignedPlane(w, h, 5);
    SignedPlane plane = original;
    MP_SetAllocationHook([](uint64_t) { return false; });
    EXPECT_EQ(MP_BoxBlurSigned16(w, h, plane.data(), plane.data(), 2, 2, blurBlock(6.0f, 2.0f).get()),
              MP_OUTOFMEMORY);
    EXPECT_EQ(plane, original);
}
