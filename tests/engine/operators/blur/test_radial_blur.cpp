// Radial (spin) blur by name: no samples keep the picture, a zero turn moves
// nothing, a dot spreads along its circle, edge pixels average only the
// samples inside, and the same bytes at 1, 3 and 8 threads and in place.

#include "tests/engine/operators/blur/centre_looks_fixture.h"

#include <cmath>

namespace {

using namespace centrelooks;

std::unique_ptr<MP_Params> spin(float length, float turn, float previewScale = 1.0f)
{
    auto p = block(1);
    p->p[0][0] = length;
    p->p[1][0] = turn;
    p->p[2][1] = 100.0f;
    p->previewscalingfactor = previewScale;
    return p;
}

}  // namespace

TEST(RadialBlur, NoSamplesKeepEveryPixel)
{
    const Image src = textured(64, 48);
    // Length 0, and a preview scale that leaves no sample (0 included).
    for (const auto& p : {spin(0.0f, 0.2f), spin(1.0f, 0.2f, 0.004f), spin(1.0f, 0.2f, 0.0f)})
        EXPECT_TRUE(sameImage(roundTrip(src), run("MP_calcPixelRadialBlur", 3, *p, src)));
}

TEST(RadialBlur, ZeroTurnTakesEverySampleNextToThePixel)
{
    const Image src = textured(64, 48);
    const Image out = run("MP_calcPixelRadialBlur", 3, *spin(1.0f, 0.5f), src);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            int nearest = 65536;
            for (int v = std::max(0, y - 1); v <= std::min(47, y + 1); ++v)
                for (int u = std::max(0, x - 1); u <= std::min(63, x + 1); ++u)
                    nearest = std::min(nearest, std::abs((int)out.at(x, y, 1) - (int)src.at(u, v, 1)));
            ASSERT_LE(nearest, 1) << x << "," << y;
        }
}

TEST(RadialBlur, ADotSpreadsAlongItsCircle)
{
    // Turn a quarter: the arc spans 0.4 x pi/2 radians, about 19 pixels at radius 30.
    Image src = flat(101, 101, 0, 0, 0);
    for (int k = 0; k < 3; ++k)
        src.at(80, 50, k) = 65535;
    for (const float scale : {1.0f, 0.5f}) {
        const Image out = run("MP_calcPixelRadialBlur", 3, *spin(1.0f, 0.25f, scale), src);
        int lit = 0;
        for (int y = 0; y < 101; ++y)
            for (int x = 0; x < 101; ++x)
                if (out.at(x, y, 0) > 0) {
                    ++lit;
                    ASSERT_NEAR(std::hypot(x - 50.5, y - 50.5), 30.0, 1.6) << x << "," << y;
                }
        EXPECT_GT(lit, 15) << scale;
        EXPECT_LT(lit, 40) << scale;
    }
}

TEST(RadialBlur, EdgePixelsAverageOnlyTheSamplesInside)
{
    const Image src = flat(60, 40, 12000, 30000, 50000);
    const Image out = run("MP_calcPixelRadialBlur", 3, *spin(1.0f, 0.9f), src);
    EXPECT_LE(largestDifference(roundTrip(src), out), 1);
}

TEST(RadialBlur, SameBytesAtEveryThreadCountAndInPlace)
{
    const Image src = textured(80, 60);
    for (const bool masked : {false, true}) {
        auto p = spin(0.7f, 0.3f);
        if (masked) {
            p->p[2][0] = 5.0f;
            p->p[2][1] = 60.0f;
            ellipse(p.get(), 3);
        }
        const Image one = run("MP_calcPixelRadialBlur", 1, *p, src);
        EXPECT_FALSE(sameImage(roundTrip(src), one));
        EXPECT_TRUE(sameImage(one, run("MP_calcPixelRadialBlur", 3, *p, src))) << masked;
        EXPECT_TRUE(sameImage(one, run("MP_calcPixelRadialBlur", 8, *p, src))) << masked;
        EXPECT_TRUE(sameImage(one, run("MP_calcPixelRadialBlur", 3, *p, src, true))) << masked;
    }
}
