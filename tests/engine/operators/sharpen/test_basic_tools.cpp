/*
 * Checks the basic tools operator on 16-bit three-channel images and on its failure paths.
 * runBasicTool starts the engine with a given thread count, runs the operator on copies and shuts
 * the engine down, so tests can compare whole runs by value. Parameter blocks start from
 * neutralParams, and a test then changes the sliders in rows 0 to 2, the curve in row 3 or the
 * opacity in row 4. The cancel, allocation and dispatcher tests start the engine themselves,
 * because they need their own steps between MP_Init and MP_Release.
 */
#include "engine/compute/cpu_dispatcher.h"
#include "engine/engine_init.h"
#include "engine/filters/geometry_sets.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/sharpen/basic_tools.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <limits>
#include <vector>

namespace {

constexpr int kBasicW = 256;
constexpr int kBasicH = 256;

// Every 16-bit value once in each channel, in three different orders.
std::vector<uint16_t> everyValue()
{
    std::vector<uint16_t> image(kBasicW * kBasicH * 3);
    for (int i = 0; i < kBasicW * kBasicH; ++i) {
        image[3 * i] = (uint16_t)i;
        image[3 * i + 1] = (uint16_t)(i * 40503);
        image[3 * i + 2] = (uint16_t)(65535 - i);
    }
    return image;
}

// Fills row 3 with six x, y pairs at x = 0, 0.2 and so on up to 1, all at the same height. A y of
// 1 lets the sliders act in full, a y of 0 cancels them.
void setCurve(MP_Params* params, float y)
{
    for (int k = 0; k < 6; ++k) {
        params->p[3][2 * k] = 0.2f * (float)k;
        params->p[3][2 * k + 1] = y;
    }
}

// The three sliders sit at their middle of 0.5, the curve is 1 throughout and the opacity is full.
// The luminance weights add up to 1 (0.3333 + 0.3334 + 0.3333).
std::unique_ptr<MP_Params> neutralParams()
{
    auto params = std::make_unique<MP_Params>();
    params->lumr = 0.3333f;
    params->lumg = 0.3334f;
    params->lumb = 0.3333f;
    params->p[0][0] = 0.5f;
    params->p[1][0] = 0.5f;
    params->p[2][0] = 0.5f;
    setCurve(params.get(), 1.0f);
    params->p[4][0] = 0.0f;
    params->p[4][1] = 100.0f;
    return params;
}

// One additive geometry set in row 5 around the image centre.
void addBasicGeometrySet(MP_Params* params)
{
    float* set = params->p[5];
    set[0] = 1.0f;
    set[1] = set[2] = 0.25f;
    set[3] = 1.0f;
    set[5] = 1.0f;
    set[6] = set[7] = 0.5f;
}

// Works on copies of base and src, so one block and one image can serve several runs. src must
// hold kBasicW * height * 3 values, because the buffers take their size from it and not from
// height.
std::vector<uint16_t> runBasicTool(int threads, const MP_Params& base, const std::vector<uint16_t>& src, bool inPlace,
                          int height = kBasicH)
{
    MP_Init("", threads, 1920, 1080);
    MP_Params params = base;
    std::vector<uint16_t> image = src;
    std::vector<uint16_t> out(src.size(), 0);
    uint16_t* dst = inPlace ? image.data() : out.data();
    // EXPECT records a failure and goes on, so MP_Release still runs; ASSERT cannot be used in a
    // function that returns a value.
    EXPECT_EQ(MP_calcPixelBasicTools(kBasicW, height, image.data(), dst, 6, 6, &params), MP_SUCCESS);
    MP_Release();
    return inPlace ? image : out;
}

TEST(BasicTools, NeutralSlidersKeepEveryValueWithinTwoSteps)
{
    const auto src = everyValue();
    const auto out = runBasicTool(4, *neutralParams(), src, false);
    for (size_t i = 0; i < src.size(); ++i) {
        ASSERT_LE(out[i], src[i]) << i;
        // The lower bound is computed in int, so for a source value of 1 it is -1 and does not
        // wrap.
        ASSERT_GE((int)out[i], (int)src[i] - 2) << i;
    }
}

TEST(BasicTools, FullBrightnessGivesWhite)
{
    auto params = neutralParams();
    params->p[0][0] = 1.0f;
    const auto out = runBasicTool(4, *params, everyValue(), false);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_EQ(out[i], 65535) << i;
}

TEST(BasicTools, ZeroCurveReturnsTheInputThroughTheFloatRoundTrip)
{
    auto params = neutralParams();
    params->p[0][0] = 0.9f;
    params->p[1][0] = 0.1f;
    params->p[2][0] = 0.2f;
    setCurve(params.get(), 0.0f);
    const auto src = everyValue();
    const auto out = runBasicTool(4, *params, src, false);
    int lowered = 0;
    // Channel 0 holds each value from 0 to 65535 once, so a stride of three counts how many
    // distinct values the float round trip lowers.
    for (size_t i = 0; i < src.size(); i += 3) {
        ASSERT_EQ(out[i], MP_FloatToChannel(MP_ChannelToFloat(src[i]))) << i;
        lowered += out[i] != src[i];
    }
    EXPECT_EQ(lowered, 512);
    // Pixel 257 holds 257 in channel 0 and is one of the lowered values.
    EXPECT_EQ(out[3 * 257], 256);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(out[i], MP_FloatToChannel(MP_ChannelToFloat(src[i]))) << i;
}

TEST(BasicTools, SameResultAtAnyThreadCountAndInPlace)
{
    auto params = neutralParams();
    params->p[0][0] = 0.62f;
    params->p[1][0] = 0.71f;
    params->p[2][0] = 0.35f;
    // The curve rises from 0 to 1 and falls back to 0, so the sliders act with different weight
    // along it.
    const float mid[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};
    std::copy(mid, mid + 12, params->p[3]);
    const auto src = everyValue();
    const auto reference = runBasicTool(1, *params, src, false);
    // Without this, an operator that did nothing would pass the comparisons below.
    EXPECT_NE(reference, src);
    EXPECT_EQ(runBasicTool(3, *params, src, false), reference);
    EXPECT_EQ(runBasicTool(8, *params, src, false), reference);
    EXPECT_EQ(runBasicTool(8, *params, src, true), reference);

    // The masked worker (an opacity below 100 %) is banded and in-place safe too.
    params->p[4][1] = 60.0f;
    const auto masked = runBasicTool(1, *params, src, false);
    EXPECT_EQ(runBasicTool(8, *params, src, true), masked);
}

TEST(BasicTools, FewerRowsThanThreadsWritesEveryRow)
{
    auto params = neutralParams();
    params->p[0][0] = 1.0f;
    // Five rows cannot occupy eight threads. A row left out would keep the 0 that runBasicTool put
    // in the output.
    const std::vector<uint16_t> src(kBasicW * 5 * 3, 1000);
    const auto out = runBasicTool(8, *params, src, false, 5);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_EQ(out[i], 65535) << "row " << i / (kBasicW * 3);
}

TEST(BasicTools, OpacityAndGeometryLimitTheEffect)
{
    const std::vector<uint16_t> src(kBasicW * kBasicH * 3, 20000);
    auto params = neutralParams();
    params->p[0][0] = 1.0f;  // white wherever the effect is whole

    // Half opacity: halfway between the source and white.
    params->p[4][1] = 50.0f;
    auto out = runBasicTool(2, *params, src, false);
    // The integer division gives 42767, and the tolerance of 1 covers the lost half and the
    // rounding.
    for (uint16_t v : out)
        ASSERT_NEAR(v, (20000 + 65535) / 2, 1);

    // A geometry set: white at its centre, the source untouched far outside it.
    params->p[4][1] = 100.0f;
    addBasicGeometrySet(params.get());
    out = runBasicTool(2, *params, src, false);
    // The centre pixel is (128, 128); the two checks after it read opposite corners of the image.
    EXPECT_EQ(out[(kBasicH / 2 * kBasicW + kBasicW / 2) * 3], 65535);
    EXPECT_EQ(out[0], 20000);
    EXPECT_EQ(out[(kBasicH * kBasicW - 1) * 3], 20000);
}

TEST(BasicTools, CancelLeavesTheDestinationAsItWas)
{
    const auto src = everyValue();
    auto params = neutralParams();
    params->p[0][0] = 0.8f;
    MP_Init("", 4, 1920, 1080);
    MP_UI_SetCancelRequest(1);
    std::vector<uint16_t> image = src;
    std::vector<uint16_t> dst(src.size(), 4321);
    // A cancelled call still reports MP_SUCCESS, so the surviving fill of 4321 is what shows that
    // nothing was written.
    EXPECT_EQ(MP_calcPixelBasicTools(kBasicW, kBasicH, image.data(), dst.data(), 6, 6, params.get()), MP_SUCCESS);
    EXPECT_EQ(dst, std::vector<uint16_t>(src.size(), 4321));
    EXPECT_EQ(MP_calcPixelBasicTools(kBasicW, kBasicH, image.data(), image.data(), 6, 6, params.get()), MP_SUCCESS);
    EXPECT_EQ(image, src);
    // Cleared here so that the request does not stay set for later tests.
    MP_UI_SetCancelRequest(0);
    MP_Release();
}

bool refuseAll(uint64_t)
{
    return false;
}

TEST(BasicTools, AllocationFailureWritesNothing)
{
    const auto src = everyValue();
    auto params = neutralParams();
    params->p[0][0] = 0.8f;
    addBasicGeometrySet(params.get());
    MP_Init("", 4, 1920, 1080);
    // Geometry rows kept from earlier calls could spare the operator an allocation, so they are
    // dropped before the hook starts to refuse.
    MP_FreeGeometrySetRows();
    MP_SetAllocationHook(refuseAll);
    std::vector<uint16_t> image = src;
    std::vector<uint16_t> dst(src.size(), 4321);
    EXPECT_EQ(MP_calcPixelBasicTools(kBasicW, kBasicH, image.data(), dst.data(), 6, 6, params.get()), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_calcPixelBasicTools(kBasicW, kBasicH, image.data(), image.data(), 6, 6, params.get()), MP_OUTOFMEMORY);
    MP_SetAllocationHook(nullptr);
    EXPECT_EQ(dst, std::vector<uint16_t>(src.size(), 4321));
    EXPECT_EQ(image, src);
    MP_Release();
}

TEST(BasicTools, ReachedByNameThroughTheDispatcher)
{
    auto params = neutralParams();
    params->p[0][0] = 0.7f;
    const auto src = everyValue();
    // This helper has its own MP_Init and MP_Release, so it must finish before the engine is
    // started below.
    const auto direct = runBasicTool(2, *params, src, false);
    MP_Init("", 2, 1920, 1080);
    std::vector<uint16_t> image = src;
    MP_Params copy = *params;
    // Runs in place, while direct came from two buffers, so the comparison covers that difference
    // as well.
    EXPECT_EQ(MP_calcCPUKernel("MP_calcPixelBasicTools", kBasicW, kBasicH, image.data(), image.data(), 6, 6, &copy, -1, 0.0f,
                               1.0f),
              MP_SUCCESS);
    EXPECT_EQ(image, direct);
    MP_Release();
}

}  // namespace

TEST(BasicTools, NonFiniteSlidersKeepTheImage)
{
    const auto src = everyValue();
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        auto params = neutralParams();
        params->p[row][0] = std::numeric_limits<float>::quiet_NaN();
        // Equality with src is stricter than the round trip, which lowers 512 of the 65536 values:
        // with a NaN slider the pixels must come back bit for bit.
        EXPECT_EQ(runBasicTool(3, *params, src, false), src);
        EXPECT_EQ(runBasicTool(3, *params, src, true), src);
    }
}
