#include "tests/engine/operators/blur/centre_looks_fixture.h"

#include "engine/operators/blur/vignette.h"

#include <cmath>

namespace {

using namespace centrelooks;

// Strength, hardness, roundness, centre; no tint, no blend.
std::unique_ptr<MP_Params> vignette(float strength, float hardness, float roundness, float cx = 0.5f,
                                    float cy = 0.5f)
{
    auto p = block(1);
    p->p[0][0] = strength;
    p->p[1][0] = hardness;
    p->p[2][0] = roundness;
    p->p[3][0] = cx;
    p->p[3][1] = cy;
    p->p[5][1] = 100.0f;
    return p;
}

void tint(MP_Params* p, float r, float g, float b)
{
    p->p[4][2] = r;
    p->p[4][3] = g;
    p->p[4][4] = b;
}

// The plain untinted result of one pixel, with the falloff power taken in
// double precision at the table index the geometry gives.
int referenceVignette(const MP_Params& p, int width, int height, int x, int y, uint16_t value)
{
    const float m = std::min((float)width, (float)height), r = p.p[2][0];
    const float xs = ((float)width / m) * (1.0f - r) + r, ys = ((float)height / m) * (1.0f - r) + r;
    const float u = ((float)x / (float)width - p.p[3][0]) * xs, v = ((float)y / (float)height - p.p[3][1]) * ys;
    const double s = (p.p[0][0] - 0.5) * 3.9, h = 2.0 - std::fabs(s), a = std::sqrt(std::fabs(2.0 * s));
    const double e = 3.0 * std::pow(5.0 * p.p[1][0] + 1.0, 2.0);
    const float hf = (float)h;
    const float z = hf / std::sqrt(u * u + v * v + hf * hf);
    double f = std::pow((double)(int)(z * 65535.0f) / 65535.0, e);
    if (s > 0.0)
        f = 1.0 / f;
    const double c = std::max(1.0, (double)value);
    return (int)std::clamp((1.0 - a) * c + a * f * c, 0.0, 65535.0);
}

std::unique_ptr<MP_Params> centreLight(float centre, float edge, float cx = 0.5f, float cy = 0.5f)
{
    auto p = block(1);
    p->p[0][0] = centre;
    p->p[1][0] = edge;
    p->p[3][0] = cx;
    p->p[3][1] = cy;
    p->p[4][1] = 100.0f;
    return p;
}

}  // namespace

TEST(Vignette, PlainPixelsFollowTheFalloffAboutTheCentre)
{
    const Image src = textured(90, 60);
    const struct {
        const char* what;
        std::unique_ptr<MP_Params> params;
    } cases[] = {
        {"darkening circle", vignette(0.2f, 0.3f, 0.0f)},
        {"brightening ellipse off centre", vignette(0.7f, 0.1f, 1.0f, 0.3f, 0.8f)},
        {"hard and round", vignette(0.05f, 1.0f, 0.5f)},
    };
    for (const auto& c : cases) {
        const Image out = apply(MP_calcPixelVignette, *c.params, src);
        for (int y = 0; y < src.height; ++y)
            for (int x = 0; x < src.width; ++x)
                for (int k = 0; k < 3; ++k)
                    ASSERT_NEAR(out.at(x, y, k), referenceVignette(*c.params, 90, 60, x, y, src.at(x, y, k)), 2)
                        << c.what << " at " << x << "," << y;
    }
}

TEST(Vignette, NeutralStrengthKeepsTheSourceButRaisesZero)
{
    Image src = everyValue();
    const Image out = apply(MP_calcPixelVignette, *vignette(0.5f, 0.4f, 0.3f), src);
    for (uint16_t& v : src.data)
        v = std::max<uint16_t>(v, 1);
    EXPECT_TRUE(sameImage(src, out));
}

TEST(Vignette, TintTurnsTheOuterZoneIntoAMonochromeOfTheLuminance)
{
    // a = 1 (|s| = 0.5, up to float rounding), hard falloff: the centre keeps its colour, the
    // corners take the tint.
    const Image src = textured(200, 100);
    const float strength = 0.5f - 0.5f / 3.9f;
    auto grey = vignette(strength, 0.6f, 0.0f);
    auto plain = vignette(strength, 0.6f, 0.0f);
    tint(grey.get(), 0.3f, 0.3f, 0.3f);
    EXPECT_TRUE(sameImage(apply(MP_calcPixelVignette, *plain, src), apply(MP_calcPixelVignette, *grey, src)));

    auto red = vignette(strength, 0.6f, 0.0f);
    tint(red.get(), 1.0f, 0.0f, 0.0f);
    const Image out = apply(MP_calcPixelVignette, *red, src);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(out.at(100, 50, k), src.at(100, 50, k), 1) << "centre, f = 1";
    // At 0.4 of the shorter side the falloff is about 0.19 (k = 0).
    for (const auto& [x, y] : {std::pair{140, 50}, {60, 50}, {100, 90}, {100, 10}}) {
        EXPECT_GT(out.at(x, y, 0), 0) << x << "," << y;
        EXPECT_EQ(out.at(x, y, 1), 0) << x << "," << y;
        EXPECT_EQ(out.at(x, y, 2), 0) << x << "," << y;
    }
    // Where the falloff stays at or above 0.75 (k = 1) the colour ratios stay.
    const Image tinted = out;
    const Image untinted = apply(MP_calcPixelVignette, *plain, src);
    for (int x = 90; x <= 110; ++x)
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(tinted.at(x, 50, k), untinted.at(x, 50, k), 1) << x;
}

TEST(Vignette, RoundnessShapesTheZones)
{
    const Image src = flat(200, 100, 40000, 40000, 40000);
    // Roundness 0: equal pixel distances across and down fall off alike (up
    // to one table step of the float geometry).
    const Image circle = apply(MP_calcPixelVignette, *vignette(0.4f, 0.3f, 0.0f), src);
    for (int d : {10, 25, 40})
        EXPECT_NEAR(circle.at(100 + d, 50, 0), circle.at(100, 50 + d, 0), 1) << d;
    EXPECT_GT(circle.at(100, 0, 0), circle.at(0, 50, 0));
    // Roundness 1: the middles of all four sides alike.
    const Image ellipse = apply(MP_calcPixelVignette, *vignette(0.4f, 0.3f, 1.0f), src);
    EXPECT_EQ(ellipse.at(0, 50, 0), ellipse.at(100, 0, 0));
    // The last column and row lie 0.495 and 0.49 of their sides out: close,
    // where the circle's differ by far more.
    EXPECT_NEAR(ellipse.at(199, 50, 0), ellipse.at(100, 99, 0), 400);
    EXPECT_GT(circle.at(100, 99, 0) - circle.at(199, 50, 0), 4000);
}

TEST(Vignette, FalloffThatReachesZeroStaysDefined)
{
    // Brightening at full strength and hardness: the corners' falloff
    // underflows to 0 and 1/f would be infinite; a tint channel of 0 then
    // multiplies it. Plain and masked, black and bright pixels.
    Image src = flat(60, 40, 0, 0, 0);
    for (int x = 30; x < 60; ++x)
        for (int y = 0; y < 40; ++y)
            for (int k = 0; k < 3; ++k)
                src.at(x, y, k) = 50000;
    for (const float opacity : {100.0f, 99.0f}) {
        auto p = vignette(1.0f, 1.0f, 0.0f);
        tint(p.get(), 1.0f, 0.0f, 0.0f);
        p->p[5][1] = opacity;
        const Image out = apply(MP_calcPixelVignette, *p, src);
        SCOPED_TRACE(opacity);
        EXPECT_EQ(out.at(59, 0, 0), 65535);
        EXPECT_EQ(out.at(59, 0, 1), 0);
        EXPECT_EQ(out.at(0, 0, 1), 0);
        EXPECT_EQ(out.at(0, 0, 2), 0);
    }
}

TEST(CenterLight, CentreAmountAndEdgeAmount)
{
    const Image src = textured(40, 30);
    // A = 1: exponent 0 at the exact centre.
    const Image white = apply(MP_calcPixelCenterLight, *centreLight(1.0f, 0.5f), src);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(white.at(20, 15, k), 65535);
    // A = B = 0: the float round trip only (257 comes back as 256).
    const Image every = everyValue();
    EXPECT_TRUE(sameImage(roundTrip(every), apply(MP_calcPixelCenterLight, *centreLight(0.5f, 0.5f), every)));
    EXPECT_EQ(roundTrip(257), 256);
    // B = 1: from distance 1 on the exponent is 8.
    const Image dark = apply(MP_calcPixelCenterLight, *centreLight(0.5f, 0.0f, 0.0f, 0.0f), src);
    for (const auto& [x, y] : {std::pair{39, 29}, {35, 27}})
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(dark.at(x, y, k), MP_FloatToChannel(powf(MP_ChannelToFloat(src.at(x, y, k)), 8.0f)));
}
