// Hue shift and hue expose: six hue sectors, each under its own slider.

#include "engine/compute/cpu_dispatcher.h"
#include "engine/engine_init.h"
#include "engine/operators/blur/hue_operators.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/result_codes.h"
#include "local_contrast_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using HueDriver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);
using HuePixel = std::array<uint16_t, 3>;

// Neutral sliders, full opacity.
std::unique_ptr<MP_Params> hueBlock()
{
    auto p = windowBlock();
    for (int i = 0; i < 6; ++i)
        p->p[i][0] = 0.5f;
    p->p[6][1] = 100.0f;
    return p;
}

Pixels runHue(HueDriver driver, int w, int h, const Pixels& in, MP_Params params, int threads = 2, bool inPlace = false)
{
    MP_Init("", threads, 1920, 1080);
    Pixels src = in;
    Pixels dst(in.size(), 0);
    EXPECT_EQ(driver(w, h, src.data(), inPlace ? src.data() : dst.data(), 6, 6, &params), MP_SUCCESS);
    MP_Release();
    return inPlace ? src : dst;
}

HuePixel runPixel(HueDriver driver, const HuePixel& px, const MP_Params& params)
{
    const Pixels out = runHue(driver, 1, 1, Pixels(px.begin(), px.end()), params, 1);
    return {out[0], out[1], out[2]};
}

// Hue (degrees) and saturation of the squared channels, in double precision.
void hueOfSquares(double r2, double g2, double b2, double* h, double* s, double* v)
{
    *v = std::max({r2, g2, b2});
    double d = *v - std::min({r2, g2, b2});
    if (d <= 0)
        d = 0.001;
    *h = *s = 0;
    if (*v == 0)
        return;
    *s = d / *v;
    *h = r2 == *v ? 60 * (g2 - b2) / d : g2 == *v ? 60 * ((b2 - r2) / d + 2) : 60 * ((r2 - g2) / d + 4);
    if (*h < 0)
        *h += 360;
}

// Sector index and tent of hue h.
int sectorOf(double h, double* tent)
{
    const int i = h >= 330 || h < 30 ? 0 : (int)((h + 30) / 60);
    const double centre = i == 0 && h >= 330 ? 360 : 60.0 * i;
    *tent = 1 - std::abs(h - centre) / 30;
    return i;
}

// Hue shift of one pixel straight from the rules, no tables.
std::array<double, 3> referenceShift(const HuePixel& px, const double slider[6])
{
    const double c[3] = {px[0] / 65535.0, px[1] / 65535.0, px[2] / 65535.0};
    double h, s, v, tent;
    hueOfSquares(c[0] * c[0], c[1] * c[1], c[2] * c[2], &h, &s, &v);
    const int i = sectorOf(h, &tent);
    const double power[6] = {1, 1, 0.8, 0.6, 0.5, 0.6};
    const double w = std::pow(std::max(0.0, tent), power[i]);
    h = std::fmod(h + slider[i] * 360 - 180 + 360, 360);
    s = std::clamp(s, 0.001, 1.0);
    const double k = w * std::pow(s, 0.1);
    const int sixth = (int)(h / 60);
    const double f = h / 60 - sixth;
    const double P = v * (1 - s), Q = v * (1 - f * s), U = v * (1 - (1 - f) * s);
    const double rebuilt[6][3] = {{v, U, P}, {Q, v, P}, {P, v, U}, {P, Q, v}, {U, P, v}, {v, P, Q}};
    std::array<double, 3> out;
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = (k * std::sqrt(rebuilt[sixth][ch]) + (1 - k) * c[ch]) * 65535;
    return out;
}

// A pixel of hue h (degrees, on the squares) at full saturation and value.
HuePixel pixelOfHue(double h)
{
    const double f = std::fmod(h, 60) / 60;
    const int sixth = (int)(h / 60) % 6;
    const double sq[6][3] = {{1, f, 0}, {1 - f, 1, 0}, {0, 1, f}, {0, 1 - f, 1}, {f, 0, 1}, {1, 0, 1 - f}};
    HuePixel px;
    for (int c = 0; c < 3; ++c)
        px[c] = (uint16_t)std::lround(std::sqrt(sq[sixth][c]) * 65535);
    return px;
}

}  // namespace

TEST(HueShift, FollowsTheSectorRules)
{
    // Pure red with the red slider at 1 turns by 180 degrees into cyan.
    auto red = hueBlock();
    red->p[0][0] = 1.0f;
    EXPECT_EQ(runPixel(MP_calcPixelHueShift, {65535, 0, 0}, *red), (HuePixel{0, 65535, 65535}));

    // Pixels around the circle, each slider moved alone, against the rules in
    // double precision: 345 and 15 degrees take the red slider at weight 1/2,
    // sector borders keep their colour.
    struct Case {
        double hue;
        int slider;
        float value;
    };
    const Case cases[] = {{345, 0, 0.8f}, {15, 0, 0.8f}, {15, 1, 0.9f}, {60, 1, 0.2f}, {100, 2, 0.7f},
                          {180, 3, 0.1f}, {225, 4, 0.9f}, {240, 4, 0.6f}, {300, 5, 0.3f}, {330, 5, 1.0f},
                          {90, 2, 1.0f},  {200, 3, 0.75f}};
    for (const Case& t : cases) {
        auto p = hueBlock();
        p->p[t.slider][0] = t.value;
        double sliders[6];
        for (int i = 0; i < 6; ++i)
            sliders[i] = p->p[i][0];
        const HuePixel px = pixelOfHue(t.hue);
        const HuePixel out = runPixel(MP_calcPixelHueShift, px, *p);
        const auto want = referenceShift(px, sliders);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out[c], want[c], 300.0) << t.hue << " slider " << t.slider << " channel " << c;
    }
    // Half weight: a red of hue 15 moves halfway towards where hue 0 would go.
    auto turn = hueBlock();
    turn->p[0][0] = 1.0f;
    const HuePixel warm = pixelOfHue(15);
    const HuePixel moved = runPixel(MP_calcPixelHueShift, warm, *turn);
    const double full = referenceShift(warm, std::array<double, 6>{1, .5, .5, .5, .5, .5}.data())[0];
    EXPECT_NEAR(moved[0], full, 300.0);
    EXPECT_GT(moved[0], 20000);
    EXPECT_LT(moved[0], 50000);

    // Black stays black; a grey keeps its colour, its saturation 0.001 / V
    // lowering it by no more than about k S / 2 of itself.
    auto all = hueBlock();
    for (int i = 0; i < 6; ++i)
        all->p[i][0] = 0.9f;
    EXPECT_EQ(runPixel(MP_calcPixelHueShift, {0, 0, 0}, *all), (HuePixel{0, 0, 0}));
    const HuePixel grey = runPixel(MP_calcPixelHueShift, {30000, 30000, 30000}, *hueBlock());
    EXPECT_EQ(grey[1], grey[2]);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(grey[c], 30000, 0.002 * 30000);
}

TEST(HueExpose, BrightensBySectorAndSaturation)
{
    float r, g, b;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    // Neutral: only Y / (Y + 0.001) acts, darkening very dark pixels.
    EXPECT_EQ(runPixel(MP_calcPixelHueExpose, {655, 655, 655}, *hueBlock()), (HuePixel{595, 595, 595}));
    EXPECT_EQ(runPixel(MP_calcPixelHueExpose, {0, 0, 0}, *hueBlock()), (HuePixel{0, 0, 0}));

    // The blue slider at 1 doubles a mid blue (up to that factor) and leaves a mid red.
    auto blue = hueBlock();
    blue->p[4][0] = 1.0f;
    const double Yb = b * (32768 / 65535.0);
    const HuePixel doubled = runPixel(MP_calcPixelHueExpose, {0, 0, 32768}, *blue);
    EXPECT_EQ(doubled[0], 0);
    EXPECT_NEAR(doubled[2], 2 * 32768 * Yb / (Yb + 0.001), 2.0);
    EXPECT_NEAR(doubled[2], 65536, 0.05 * 65536);
    const HuePixel red = runPixel(MP_calcPixelHueExpose, {32768, 0, 0}, *blue);
    EXPECT_NEAR(red[0], 32768, 0.01 * 32768);
    EXPECT_EQ(runPixel(MP_calcPixelHueExpose, {0, 0, 0}, *blue), (HuePixel{0, 0, 0}));

    // Darkening: the green slider at 0 takes a saturated green by (1 - sqrt(w) S) = 0.
    auto green = hueBlock();
    green->p[2][0] = 0.0f;
    EXPECT_EQ(runPixel(MP_calcPixelHueExpose, {0, 40000, 0}, *green), (HuePixel{0, 0, 0}));
}

TEST(HueOperators, SameBytesAtAnyThreadCountInPlaceAndMasked)
{
    constexpr int W = 33, H = 140;
    Pixels in((size_t)W * H * 3);
    std::mt19937 rng(3);
    for (auto& v : in)
        v = (uint16_t)(rng() & 0xffff);
    for (HueDriver driver : {MP_calcPixelHueShift, MP_calcPixelHueExpose})
        for (bool masked : {false, true}) {
            auto p = hueBlock();
            for (int i = 0; i < 6; ++i)
                p->p[i][0] = 0.15f * (float)i;
            if (masked) {
                p->p[6][0] = 3.0f;
                p->p[6][1] = 70.0f;
                float* set = p->p[7];
                set[0] = 1.0f;
                set[1] = set[2] = 0.25f;
                set[3] = set[5] = 1.0f;
                set[6] = set[7] = 0.5f;
            }
            const Pixels one = runHue(driver, W, H, in, *p, 1);
            EXPECT_NE(one, in);
            EXPECT_EQ(runHue(driver, W, H, in, *p, 3), one);
            EXPECT_EQ(runHue(driver, W, H, in, *p, 8), one);
            EXPECT_EQ(runHue(driver, W, H, in, *p, 3, true), one);
            if (masked)
                continue;
            // Half opacity: halfway to the plain effect (the masked hue shift
            // takes the blue sector's root exactly, a unit or two apart).
            p->p[6][1] = 50.0f;
            const Pixels half = runHue(driver, W, H, in, *p, 2);
            for (size_t i = 0; i < in.size(); ++i)
                ASSERT_NEAR(half[i], (in[i] + one[i]) / 2.0, 4.0) << i;
        }
}

TEST(HueOperators, DispatchedByName)
{
    const Pixels in = texturedImage(12, 9);
    auto p = hueBlock();
    p->p[0][0] = 0.8f;
    p->p[4][0] = 0.3f;
    const std::pair<const char*, HueDriver> operators[] = {{"MP_calcPixelHueShift", MP_calcPixelHueShift},
                                                        {"MP_calcPixelHueExpose", MP_calcPixelHueExpose}};
    for (const auto& [name, driver] : operators) {
        const Pixels direct = runHue(driver, 12, 9, in, *p);
        MP_Init("", 2, 1920, 1080);
        Pixels src = in, dst(in.size(), 0);
        EXPECT_EQ(MP_calcCPUKernel(name, 12, 9, src.data(), dst.data(), 6, 6, p.get(), 0, 0.0f, 1.0f), MP_SUCCESS);
        MP_Release();
        EXPECT_EQ(dst, direct) << name;
    }
}

// Hue shift builds its tables once and keeps them: after another operator
// wrote over the shared tables a run gives the same bytes and leaves the
// tables as a build would.
TEST(HueShift, KeptTablesGiveTheBytesOfAFreshBuild)
{
    const int w = 64, h = 48;
    Pixels in = texturedImage(w, h, 9000);
    for (size_t i = 0; i < in.size(); i += 3) {
        in[i] = (uint16_t)(in[i] / 3);  // coloured: every sector and saturation
        in[i + 1] = (uint16_t)(in[i + 1] * (i % 7) / 7);
    }
    auto p = hueBlock();
    p->p[1][0] = 0.8f;
    p->p[4][0] = 0.3f;
    const Pixels first = runHue(MP_calcPixelHueShift, w, h, in, *p);
    const std::vector<float> root(MP_RangeWeightLUT, MP_RangeWeightLUT + MP_OPERATOR_LUT_SIZE);
    std::fill(std::begin(MP_CurveLUT), std::end(MP_CurveLUT), -1.0f);
    std::fill(std::begin(MP_DiffPowerLUT), std::end(MP_DiffPowerLUT), -1.0f);
    std::fill(std::begin(MP_RangeWeightLUT), std::end(MP_RangeWeightLUT), -1.0f);
    EXPECT_EQ(runHue(MP_calcPixelHueShift, w, h, in, *p), first);
    EXPECT_TRUE(std::equal(root.begin(), root.end(), MP_RangeWeightLUT));
}
