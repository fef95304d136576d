// The local tone-mapping members and the local pass: the radius rule, the
// tables they leave, the cached tables, borders and panorama mode, what a
// user sees on a high-contrast picture, and results that depend neither on
// the thread count nor on in-place use.

#include "tone_mapping_fixture.h"

#include "engine/compute/cpu_dispatcher.h"
#include "engine/filters/curve_tables_64k.h"
#include "engine/filters/spline_curve.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/tonemapping/tone_mapping_driver.h"
#include "engine/progress_values.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

using namespace tmtest;

namespace {

class ToneMapping : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 3, 1920, 1080); }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_Release();
    }
};

TEST_F(ToneMapping, RadiusRuleStepsAndCutsTheKernel)
{
    struct Case {
        float slider;
        int radius, step;
    };
    // 0.5: kernelsize 125, step 1 + 125 / 10 = 13, r = 125 - 8; 0: r = 1;
    // 3 from a preset runs as kernelsize 500 (step 51, r = 459).
    for (const Case c : {Case{0.5f, 117, 13}, Case{0.0f, 1, 1}, Case{3.0f, 459, 51}, Case{0.02f, 5, 1}}) {
        auto p = params("MP_calcPixelTMmeandiff", c.slider, 0.5f);
        int r = 0, s = 0;
        MP_TMRadius(p.get(), &r, &s);
        EXPECT_EQ(r, c.radius) << c.slider;
        EXPECT_EQ(s, c.step) << c.slider;
    }
}

// At r = 1 the 3 x 3 worker runs; an opacity of 99 takes the masked worker,
// which walks the 3 x 3 kernel shape and blends 1 % of the source back. (At
// the border the 3 x 3 worker repeats the edge where the walk stops, and a
// saturated channel is clamped after the blend, not before: those are left
// out of the comparison. Fattal's masked worker weighs the pixel's own
// channels for its luminance where the 3 x 3 worker reads the plane.)
TEST_F(ToneMapping, OpacityBelowHundredTakesTheMaskedWorker)
{
    const int w = 23, h = 17;
    const Image in = noise(w, h, 5);
    for (const Member& m : kMembers) {
        auto p = params(m.name, 0.0f, 0.7f);
        const Image plain = run(m, in, w, h, *p);
        p->p[6][1] = 99.0f;
        const Image masked = run(m, in, w, h, *p);
        const float tolerance = m.driver == MP_calcPixelTMfattal ? 80.0f : 3.0f;
        int differ = 0;
        for (int y = 1; y < h - 1; ++y)
            for (int x = 1; x < w - 1; ++x)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = ((size_t)y * w + x) * 3 + c;
                    if (plain[i] == 0 || plain[i] == 65535)
                        continue;
                    const float expected = 0.99f * (float)plain[i] + 0.01f * (float)in[i];
                    EXPECT_NEAR((float)masked[i], expected, tolerance) << m.name << " at " << x << ", " << y;
                    differ += masked[i] != plain[i];
                }
        EXPECT_GT(differ, 0) << m.name;
    }
}

TEST_F(ToneMapping, MeanLogTableRatioIsOneAtTheStrengthAndLargeAtBlack)
{
    const Image in = noise(8, 8, 1);
    const auto p = params("MP_calcPixelTMmeanlog", 0.02f, 0.5f);
    run(kMembers[1], in, 8, 8, *p);
    EXPECT_EQ(MP_SharedFloatTable1[32800], 1.0f);
    EXPECT_NEAR(MP_SharedFloatTable1[0], 24.27f, 0.01f);
}

TEST_F(ToneMapping, LumMeanGradSignedPowerIsZeroAtZero)
{
    const Image in = noise(8, 8, 2);
    for (float strength : {0.0f, 0.25f, 0.5f, 0.999f}) {
        const auto p = params("MP_calcPixelTMlummeangrad", 0.02f, strength);
        run(kMembers[9], in, 8, 8, *p);
        EXPECT_EQ(MP_SharedFloatTable1[0], 0.0f) << strength;
        EXPECT_NEAR(MP_SharedFloatTable1[65535], 1.0f, 1e-6f) << strength;
    }
}

TEST_F(ToneMapping, LocalPassFactorTableAtFullStrength)
{
    const Image in = noise(8, 8, 3);
    const auto p = params("MP_calcPixelTMmeandiff", 0.02f, 1.0f);
    runLocal(in, 8, 8, *p);
    EXPECT_EQ(MP_SharedFloatTable1[0], 0.0f);
    for (int j : {1, 2, 100, 32767, 65535}) {
        const float l = (float)j / 65535.0f;
        EXPECT_FLOAT_EQ(MP_SharedFloatTable1[j], powf(l, 0.0625f) / l) << j;
    }
}

TEST_F(ToneMapping, EdgeProtectionRebuildsOnlyItsOwnTable)
{
    const int w = 16, h = 16;
    const Image in = noise(w, h, 4);
    auto p = params("MP_calcPixelTMfattal", 0.02f, 0.6f);
    p->tmedgeprotectmul = 0.3f;
    run(kMembers[4], in, w, h, *p);
    const int tone = MP_TonePowerBuildCount();
    const int edge = MP_EdgeProtectBuildCount();
    p->tmedgeprotectmul = 0.6f;
    const Image stronger = run(kMembers[4], in, w, h, *p);
    EXPECT_EQ(MP_TonePowerBuildCount(), tone);
    EXPECT_EQ(MP_EdgeProtectBuildCount(), edge + 1);

    // Below 0.001 the protection is off: the table stays, the result is that of 0.
    p->tmedgeprotectmul = 0.0005f;
    const Image tiny = run(kMembers[4], in, w, h, *p);
    EXPECT_EQ(MP_EdgeProtectBuildCount(), edge + 1);
    p->tmedgeprotectmul = 0.0f;
    EXPECT_EQ(tiny, run(kMembers[4], in, w, h, *p));
    EXPECT_NE(tiny, stronger);
}

// Dark grey with a bright last column: in panorama mode column 0 sees it
// across the seam; without it column 0 is computed as on plain grey.
TEST_F(ToneMapping, PanoramaWrapsColumnsButNotRows)
{
    const int w = 40, h = 64;
    Image seam = flat(w, h, 8000);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
            seam[((size_t)y * w + w - 1) * 3 + c] = 60000;
    Image top = flat(w, h, 8000);
    for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c)
            top[(size_t)x * 3 + c] = 60000;
    const Image grey = flat(w, h, 8000);
    for (const Member& m : kMembers) {
        for (float slider : {0.0f, 0.02f}) {  // the 3 x 3 worker and r = 5
            auto p = params(m.name, slider, 0.8f);
            p->tmedgeprotectmul = 0.8f;  // so that intense, whose factor needs no neighbour, sees them too
            auto column0 = [&](const Image& image) {
                std::vector<uint16_t> c;
                for (int y = 0; y < h; ++y)
                    c.insert(c.end(), at(image, w, 0, y), at(image, w, 0, y) + 3);
                return c;
            };
            MP_UI_SetPanoramaMode(0);
            const std::vector<uint16_t> plainGrey = column0(run(m, grey, w, h, *p));
            EXPECT_EQ(column0(run(m, seam, w, h, *p)), plainGrey) << m.name << " " << slider;
            MP_UI_SetPanoramaMode(1);
            EXPECT_NE(column0(run(m, seam, w, h, *p)), column0(run(m, grey, w, h, *p))) << m.name << " " << slider;
            const Image withTop = run(m, top, w, h, *p);
            const Image without = run(m, grey, w, h, *p);
            EXPECT_TRUE(std::equal(at(withTop, w, 0, h - 1), at(withTop, w, 0, h - 1) + 3 * w,
                                   at(without, w, 0, h - 1)))
                << m.name << " " << slider;
        }
    }
}

TEST_F(ToneMapping, LocalPassRefusesMissingBuffersAndTouchesNothing)
{
    const int w = 12, h = 9;
    Image in = noise(w, h, 6);
    Image out = flat(w, h, 777);
    std::vector<uint16_t> plane((size_t)w * h), copy((size_t)w * h * 3);
    const auto p = params("MP_calcPixelTMmeandiff", 0.02f, 0.5f);
    static int reports;
    reports = 0;
    MP_SetProgressEngineReporter([](int, float) { ++reports; });
    g_iProgressStageId = 0;
    MP_Params q = *p;
    EXPECT_EQ(MP_calcPixelTMlocalCore(w, h, in.data(), out.data(), 6, 6, &q, nullptr, copy.data()), -1);
    EXPECT_EQ(MP_calcPixelTMlocalCore(w, h, in.data(), out.data(), 6, 6, &q, plane.data(), nullptr), -1);
    EXPECT_EQ(out, flat(w, h, 777));
    // A full pass reports nothing either.
    EXPECT_EQ(MP_calcPixelTMlocalCore(w, h, in.data(), out.data(), 6, 6, &q, plane.data(), copy.data()), 0);
    EXPECT_NE(out, flat(w, h, 777));
    EXPECT_EQ(reports, 0);
    g_iProgressStageId = -1;
    MP_SetProgressEngineReporter(nullptr);
}

// In the 3 x 3 worker a neighbour d brighter and one d darker weigh alike,
// whichever side each is on, with and without edge protection.
TEST_F(ToneMapping, LocalPassUnitWorkerWeighsPlusAndMinusAlike)
{
    const int w = 3, h = 3;
    for (float protect : {0.0f, 0.5f}) {
        auto p = params("MP_calcPixelTMmeandiff", 0.0f, 0.7f);
        p->tmedgeprotectmul = protect;
        Image a = flat(w, h, 30000);
        auto set = [](Image& image, int x, int y, uint16_t v) {
            for (int c = 0; c < 3; ++c)
                image[((size_t)y * 3 + x) * 3 + c] = v;
        };
        set(a, 0, 1, 30000 + 9000);
        set(a, 2, 1, 30000 - 9000);
        set(a, 1, 0, 30000 + 2500);
        set(a, 1, 2, 30000 - 2500);
        Image b = a;
        set(b, 0, 1, 30000 - 9000);
        set(b, 2, 1, 30000 + 9000);
        set(b, 1, 0, 30000 - 2500);
        set(b, 1, 2, 30000 + 2500);
        const Image ra = runLocal(a, w, h, *p);
        const Image rb = runLocal(b, w, h, *p);
        EXPECT_TRUE(std::equal(at(ra, w, 1, 1), at(ra, w, 1, 1) + 3, at(rb, w, 1, 1))) << protect;
    }
}

// What a user expects: halves flat at 2,000 and 60,000 end far closer.
TEST_F(ToneMapping, EveryMemberCompressesAHighContrastPicture)
{
    const int w = 256, h = 64;
    Image in(w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                in[((size_t)y * w + x) * 3 + c] = x < w / 2 ? 2000 : 60000;
    auto ratio = [&](const Image& image) {
        double dark = 0, bright = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w / 2 - 16; ++x)
                for (int c = 0; c < 3; ++c) {
                    dark += at(image, w, x, y)[c];
                    bright += at(image, w, w - 1 - x, y)[c];
                }
        return bright / dark;
    };
    const double before = ratio(in);
    auto check = [&](const char* name, const Image& out) {
        EXPECT_LT(ratio(out), before / 2) << name;
    };
    for (const Member& m : kMembers) {
        const auto p = params(m.name, 0.02f, 1.0f);
        check(m.name, run(m, in, w, h, *p));
    }
    check("local pass", runLocal(in, w, h, *params("MP_calcPixelTMmeandiff", 0.02f, 1.0f)));
}

// Every worker (3 x 3, wide, masked) of every member and of the local pass
// gives the same bytes at 1, 3 and 8 threads and in place.
TEST_F(ToneMapping, SameBytesForAnyThreadCountAndInPlace)
{
    const int w = 61, h = 203;  // several rounds at one thread, bands that do not divide the height
    const Image in = noise(w, h, 9);
    struct Setting {
        float slider;
        float opacity;
    };
    const Setting settings[] = {{0.0f, 100.0f}, {0.1f, 100.0f}, {0.1f, 60.0f}};
    auto runAt = [&](int threads, auto&& body) {
        MP_Release();
        MP_Init("", threads, 1920, 1080);
        return body();
    };
    for (const Setting& s : settings) {
        for (const Member& m : kMembers) {
            auto p = params(m.name, s.slider, 0.6f);
            p->p[6][1] = s.opacity;
            p->tmedgeprotectmul = 0.4f;
            const Image one = runAt(1, [&] { return run(m, in, w, h, *p); });
            EXPECT_EQ(one, runAt(3, [&] { return run(m, in, w, h, *p); })) << m.name << " " << s.slider;
            EXPECT_EQ(one, runAt(8, [&] { return run(m, in, w, h, *p); })) << m.name << " " << s.slider;
            Image inPlace = in;
            MP_Params q = *p;
            ASSERT_EQ(m.driver(w, h, inPlace.data(), inPlace.data(), 6, 6, &q), MP_SUCCESS);
            EXPECT_EQ(one, inPlace) << m.name << " " << s.slider;
            EXPECT_NE(one, in) << m.name << " " << s.slider;
        }
        auto p = params("MP_calcPixelTMmeandiff", s.slider, 0.6f);
        p->p[6][1] = s.opacity;
        for (float protect : {0.0f, 0.4f}) {
            p->tmedgeprotectmul = protect;
            const Image one = runAt(1, [&] { return runLocal(in, w, h, *p); });
            EXPECT_EQ(one, runAt(3, [&] { return runLocal(in, w, h, *p); })) << "local " << s.slider;
            EXPECT_EQ(one, runAt(8, [&] { return runLocal(in, w, h, *p); })) << "local " << s.slider;
            Image inPlace = in;
            std::vector<uint16_t> plane((size_t)w * h), copy((size_t)w * h * 3);
            MP_Params q = *p;
            ASSERT_EQ(MP_calcPixelTMlocalCore(w, h, inPlace.data(), inPlace.data(), 6, 6, &q, plane.data(),
                                              copy.data()),
                      0);
            EXPECT_EQ(one, inPlace) << "local " << s.slider;
        }
    }
}

// The eight-pixel forms (the wide walk, the 3 x 3 worker of meandiff and of
// the local pass) give the one-pixel forms' bits, with and without panorama
// wrap and edge protection, on awkward values; the image is wide enough for
// interior groups and ragged ends.
TEST_F(ToneMapping, VectorFormsMatchTheReference)
{
    const int w = 157, h = 40;
    Image in = noise(w, h, 13);
    const uint16_t awkward[] = {0, 1, 257, 32767, 32768, 65534, 65535};
    for (size_t i = 0; i < in.size(); i += 5)
        in[i] = awkward[(i / 5) % 7];
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        for (float slider : {0.0f, 0.1f}) {
            for (float protect : {0.0f, 0.4f}) {
                auto compare = [&](const char* name, auto&& runOnce) {
                    MP_SetOperatorFastPath(false);
                    const Image reference = runOnce();
                    MP_SetOperatorFastPath(true);
                    EXPECT_EQ(runOnce(), reference)
                        << name << " panorama " << panorama << " slider " << slider << " protect " << protect;
                };
                for (const Member& m : kMembers) {
                    auto p = params(m.name, slider, 0.6f);
                    p->tmedgeprotectmul = protect;
                    p->p[2][0] = 0.9f;  // highlight compression from lum0 = 0.1 on
                    compare(m.name, [&] { return run(m, in, w, h, *p); });
                }
                auto p = params("MP_calcPixelTMmeandiff", slider, 0.6f);
                p->tmedgeprotectmul = protect;
                p->p[2][0] = 0.9f;
                compare("local pass", [&] { return runLocal(in, w, h, *p); });
            }
        }
    }
}

// The 3 x 3 worker's vector path computes the range weights instead of
// reading MP_RangeWeightLUT: for every 16-bit difference it must give the
// table's entry as the one-pixel worker reads it.
TEST_F(ToneMapping, ComputedRangeWeightsMatchTheTable)
{
    if (!MP_OperatorVectorPath())
        GTEST_SKIP() << "no AVX2";
    const int w = 16, h = 4;
    auto p = params("MP_calcPixelTMmeandiff", 0.0f, 0.6f);
    run(kMembers[0], noise(w, h, 5), w, h, *p);  // fills the table
    std::vector<float> differences(65536), zero(65536, 0.0f), weight(65536), dist(65536);
    for (int i = 0; i < 65536; ++i)
        differences[i] = (float)i;
    const float spatial = 0.999985f;
    MP_TMWeighEdges(differences.data(), zero.data(), 65536, spatial, weight.data(), dist.data());
    int wrong = 0;
    for (int i = 0; i < 65536; ++i)
        wrong += weight[i] != spatial * MP_RangeWeightLUT[i] || dist[i] != (float)i * weight[i];
    EXPECT_EQ(wrong, 0);
}

MP_AVX2 void curveLanes8(const MP_TMJob& job, const float* L, float* out, int n)
{
    using W = MP_TMWidth<8>;
    for (int i = 0; i < n; i += 8)
        W::store(out + i, MP_TMCurveLanes<W>(job, W::trunc(W::load(L + i))));
}

MP_AVX512 void curveLanes16(const MP_TMJob& job, const float* L, float* out, int n)
{
    using W = MP_TMWidth<16>;
    for (int i = 0; i < n; i += 16)
        W::store(out + i, MP_TMCurveLanes<W>(job, W::trunc(W::load(L + i))));
}

// The 3 x 3 worker's lanes evaluate the intensity curve's spline instead of
// reading MP_CurveLUT: at every L0 they must give the table's entry, for
// curves that overshoot both ends, knots out of order and coincident knots.
TEST_F(ToneMapping, CurveLanesMatchTheCurveTable)
{
    if (!MP_OperatorVectorPath())
        GTEST_SKIP() << "no AVX2";
    struct Curve {
        float x[6], y[6];
    };
    const Curve curves[] = {
        {{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {0.0f, 0.3f, 0.9f, 1.0f, 0.6f, 0.2f}},
        {{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {0.0f, 1.4f, -0.5f, 1.2f, 0.1f, 0.9f}},
        {{0.0f, 0.7f, 0.3f, 0.5f, 0.2f, 1.0f}, {1.0f, 0.2f, 0.8f, 0.0f, 0.5f, 0.1f}},
        {{0.0f, 0.4f, 0.4f, 0.4f, 0.8f, 1.0f}, {0.1f, 0.5f, 0.6f, 0.7f, 0.2f, 1.0f}},
        {{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}},
    };
    std::vector<float> L(65536), table(65536), lanes(65536);
    for (int i = 0; i < 65536; ++i)
        L[i] = (float)i;
    for (const Curve& c : curves) {
        auto p = std::make_unique<MP_Params>();
        for (int k = 0; k < 6; ++k) {
            p->p[5][2 * k] = c.x[k];
            p->p[5][2 * k + 1] = c.y[k];
        }
        MP_splineToFloatLUT(0, 65536, table.data(), c.x[0], c.x[1], c.x[2], c.x[3], c.x[4], c.x[5], c.y[0], c.y[1],
                            c.y[2], c.y[3], c.y[4], c.y[5]);
        MP_TMJob job;
        MP_TMSetCurveSpline(&job, p.get());
        auto wrong = [&] {
            int n = 0;
            for (int i = 0; i < 65536; ++i)
                n += std::memcmp(&lanes[i], &table[i], sizeof(float)) != 0;
            return n;
        };
        curveLanes8(job, L.data(), lanes.data(), 65536);
        EXPECT_EQ(wrong(), 0) << "eight lanes, curve y1 " << c.y[1];
        if (MP_OperatorWideLanes()) {
            curveLanes16(job, L.data(), lanes.data(), 65536);
            EXPECT_EQ(wrong(), 0) << "sixteen lanes, curve y1 " << c.y[1];
        }
    }
}

// A cancel during meandiff's main pass (from its first progress report, as
// the progress window's Escape does) leaves the destination as it was: the
// scratch image is never copied over it.
TEST_F(ToneMapping, CancelledMeanDiffKeepsTheDestination)
{
    MP_Release();
    MP_Init("", 1, 1920, 1080);
    const int w = 32, h = 200;  // three rounds at one thread
    Image in = noise(w, h, 14);
    Image out = flat(w, h, 4242);
    static int reports;
    reports = 0;
    MP_SetProgressEngineReporter([](int, float) {
        if (++reports == 1)
            MP_UI_SetCancelRequest(1);
    });
    g_iProgressStageId = 0;
    auto p = params("MP_calcPixelTMmeandiff", 0.1f, 0.5f);
    EXPECT_EQ(MP_calcPixelTMmeandiff(w, h, in.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    MP_UI_SetCancelRequest(0);
    g_iProgressStageId = -1;
    MP_SetProgressEngineReporter(nullptr);
    EXPECT_GE(reports, 1);
    EXPECT_EQ(out, flat(w, h, 4242));
}

// Black stays black in every member; a neighbourhood that is black gives no
// division by zero.
TEST_F(ToneMapping, BlackStaysBlack)
{
    const Image in = flat(20, 12, 0);
    for (const Member& m : kMembers)
        for (float slider : {0.0f, 0.1f})
            EXPECT_EQ(run(m, in, 20, 12, *params(m.name, slider, 0.5f)), in) << m.name;
}

// Detail and micro detail take no part.
TEST_F(ToneMapping, DetailRowsHaveNoEffect)
{
    const Image in = noise(30, 20, 11);
    for (const Member& m : kMembers) {
        auto p = params(m.name, 0.1f, 0.5f);
        const Image plain = run(m, in, 30, 20, *p);
        p->p[3][0] = 0.9f;
        p->p[4][0] = 0.3f;
        EXPECT_EQ(run(m, in, 30, 20, *p), plain) << m.name;
    }
}

TEST_F(ToneMapping, RegisteredUnderTheirNames)
{
    for (const Member& m : kMembers) {
        auto p = params(m.name, 0.02f, 0.5f);
        Image in = noise(10, 10, 12);
        Image viaDispatch(in.size());
        MP_Params q = *p;
        ASSERT_EQ(MP_calcCPUKernel(m.name, 10, 10, in.data(), viaDispatch.data(), 6, 6, &q, -1, 0.0f, 1.0f),
                  MP_SUCCESS)
            << m.name;
        EXPECT_EQ(viaDispatch, run(m, in, 10, 10, *p)) << m.name;
    }
}

}  // namespace
