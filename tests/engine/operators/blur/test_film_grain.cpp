#include "engine/compute/operator_catalogue.h"
#include "engine/engine_init.h"
#include "engine/operators/blur/film_grain.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "local_contrast_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kFilmW = 120;
constexpr int kFilmH = 90;

// Catalogue defaults (strength 0.5, smoothing 0.1) with a constant curve `y`.
MP_Params grainBlock(float strength, float curveY, float opacity = 100.0f)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.p[0][0] = strength;
    p.p[1][0] = 0.1f;
    for (int k = 0; k < 6; ++k) {
        p.p[2][2 * k] = 0.2f * (float)k;
        p.p[2][2 * k + 1] = curveY;
    }
    p.p[3][1] = opacity;
    return p;
}

Pixels grain(const Pixels& in, MP_Params params, int threads, int frame, bool inPlace = false)
{
    MP_Init("", threads, 1920, 1080);
    MP_UI_SetVideoFPS(25.0f);
    MP_SetFrameNumber(frame);
    Pixels src = in;
    Pixels dst(in.size(), 0);
    EXPECT_EQ(MP_calcPixelAddGrain(kFilmW, kFilmH, src.data(), inPlace ? src.data() : dst.data(), 6, 6, &params), MP_SUCCESS);
    MP_Release();
    return inPlace ? src : dst;
}

Pixels grey(uint16_t v)
{
    return Pixels((size_t)kFilmW * kFilmH * 3, v);
}

}  // namespace

TEST(FilmGrain, EachFrameItsOwnGrainTheSameAtAnyThreadCount)
{
    const Pixels in = texturedImage(kFilmW, kFilmH, 0);
    for (float opacity : {100.0f, 99.0f}) {  // the plain and the masked path
        SCOPED_TRACE(opacity);
        const MP_Params block = grainBlock(0.5f, 1.0f, opacity);
        for (int frame : {0, 7}) {
            const Pixels one = grain(in, block, 1, frame);
            EXPECT_NE(one, in);
            EXPECT_EQ(grain(in, block, 3, frame), one);
            EXPECT_EQ(grain(in, block, 8, frame, true), one);
            EXPECT_NE(grain(in, block, 3, frame + 1), one);
        }
    }
}

TEST(FilmGrain, CurveAndStrengthDecideHowMuchArrives)
{
    const Pixels in = grey(30000);
    // A curve of 0 leaves the image as it is on the plain path.
    EXPECT_EQ(grain(in, grainBlock(0.5f, 0.0f), 2, 0), in);
    // Strength 0 still has amplitude 1: grain values -1 and 0, which the
    // signed blur's downward rounding turns into a faint darkening.
    const Pixels faint = grain(in, grainBlock(0.0f, 1.0f), 2, 0);
    EXPECT_TRUE(std::all_of(faint.begin(), faint.end(), [](uint16_t v) { return v >= 29700 && v <= 30000; }));
    // Full strength (amplitude 983 here) on black and white clamps; nothing wraps.
    for (uint16_t level : {(uint16_t)0, (uint16_t)65535}) {
        SCOPED_TRACE(level);
        const Pixels edge = grain(grey(level), grainBlock(1.0f, 1.0f), 2, 3);
        EXPECT_GT(std::count_if(edge.begin(), edge.end(), [&](uint16_t v) { return v != level; }), 1000);
        for (uint16_t v : edge)
            ASSERT_LE(std::abs((int)v - (int)level), 1000);
    }
    // Grain is the same in the three channels of a grey pixel.
    const Pixels out = grain(in, grainBlock(0.5f, 1.0f), 2, 0);
    for (size_t i = 0; i < out.size(); i += 3)
        ASSERT_TRUE(out[i] == out[i + 1] && out[i] == out[i + 2]) << i;
}

TEST(FilmGrain, StrengthZeroIsNoEffectByName)
{
    MP_Params block = grainBlock(0.0f, 1.0f);
    EXPECT_EQ(MP_isKernelActive("MP_calcPixelAddGrain", &block), 0);
    block.p[0][0] = 0.01f;
    EXPECT_EQ(MP_isKernelActive("MP_calcPixelAddGrain", &block), 1);
}

namespace {
bool refuseAllFilmGrain(uint64_t) { return false; }
}  // namespace

TEST(FilmGrain, RefusedPlaneWritesNothing)
{
    MP_Init("", 2, 1920, 1080);
    MP_SetAllocationHook(refuseAllFilmGrain);
    Pixels in = grey(30000);
    Pixels out(in.size(), 7);
    MP_Params block = grainBlock(0.5f, 1.0f);
    EXPECT_EQ(MP_calcPixelAddGrain(kFilmW, kFilmH, in.data(), out.data(), 6, 6, &block), MP_OUTOFMEMORY);
    MP_SetAllocationHook(nullptr);
    MP_Release();
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 7; }));
}
