// Tilt-shift, tilt colour and tilt gamma by name: nothing happens on the
// line, the effects grow away from it, the neutral settings keep the
// picture, the colour curve keeps channel sums, wide windows sum without
// overflow, and the same bytes at 1, 3 and 8 threads and in place.

#include "tests/engine/operators/blur/centre_looks_fixture.h"

#include "engine/operators/blur/tilt_operators.h"
#include "engine/scratch_buffer.h"

#include <cmath>

namespace {

using namespace centrelooks;

void points(MP_Params* p, int row, float ax, float ay, float bx, float by)
{
    p->p[row][0] = ax;
    p->p[row][1] = ay;
    p->p[row][2] = bx;
    p->p[row][3] = by;
}

// Tilt-shift of radius factor r (kernel shape of r x 500), sharpness s,
// colour c; the line is horizontal through the middle.
std::unique_ptr<MP_Params> tiltShift(float r, float s, float c)
{
    auto p = block((int)(r * 500.0f));
    p->p[0][0] = r;
    p->p[1][0] = s;
    p->p[2][0] = c;
    points(p.get(), 3, 0.0f, 0.5f, 1.0f, 0.5f);
    p->p[4][1] = 100.0f;
    return p;
}

std::unique_ptr<MP_Params> tiltColor(float band, float keep, float r, float g, float b)
{
    auto p = block(1);
    p->p[0][0] = band;
    p->p[1][0] = keep;
    points(p.get(), 2, 0.0f, 0.5f, 1.0f, 0.5f);
    p->p[3][2] = r;
    p->p[3][3] = g;
    p->p[3][4] = b;
    p->p[4][1] = 100.0f;
    return p;
}

std::unique_ptr<MP_Params> tiltGamma(float gamma, float band)
{
    auto p = block(1);
    p->p[0][0] = gamma;
    p->p[1][0] = band;
    points(p.get(), 2, 0.0f, 0.5f, 1.0f, 0.5f);
    p->p[3][1] = 100.0f;
    return p;
}

double rowVariation(const Image& image, int y)
{
    double sum = 0.0;
    for (int x = 1; x < image.width; ++x)
        sum += std::abs((int)image.at(x, y, 1) - (int)image.at(x - 1, y, 1));
    return sum;
}

}  // namespace

TEST(TiltShift, BlursAwayFromTheLineButNotOnIt)
{
    const Image src = textured(80, 40);
    const Image narrow = run("MP_calcPixelTiltShift", 3, *tiltShift(0.01f, 0.5f, 0.4f), src);
    const Image wide = run("MP_calcPixelTiltShift", 3, *tiltShift(0.02f, 0.5f, 0.4f), src);
    // Row 20 lies on the line: no mean in either, only the colour curve.
    for (int x = 0; x < 80; ++x)
        for (int k = 0; k < 3; ++k)
            ASSERT_EQ(narrow.at(x, 20, k), wide.at(x, 20, k)) << x;
    // Far from it the noise is gone, the gradient stays.
    EXPECT_LT(rowVariation(narrow, 2), 0.5 * rowVariation(src, 2));
    EXPECT_LT(rowVariation(wide, 2), 0.5 * rowVariation(src, 2));
}

TEST(TiltShift, ColourCurveGreysOrKeepsTheChannelSum)
{
    // Colour 0: every channel the mean of the three.
    const Image grey = run("MP_calcPixelTiltShift", 3, *tiltShift(0.01f, 0.5f, 0.0f), textured(48, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x) {
            ASSERT_LE(std::abs(grey.at(x, y, 0) - grey.at(x, y, 1)), 1) << x << "," << y;
            ASSERT_LE(std::abs(grey.at(x, y, 1) - grey.at(x, y, 2)), 1) << x << "," << y;
        }
    // Colour 0.4: the curve ln(1 + x) / ln 2 with the sum kept.
    const Image kept = run("MP_calcPixelTiltShift", 3, *tiltShift(0.01f, 0.5f, 0.4f), flat(40, 30, 9000, 30000, 52000));
    EXPECT_NE(kept.at(3, 3, 0), 9000);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_NEAR(kept.at(x, y, 0) + kept.at(x, y, 1) + kept.at(x, y, 2), 91000, 3) << x << "," << y;
}

TEST(TiltShift, WideWindowsSumWithoutOverflow)
{
    // Radius 150 at step 1 over a white 200 x 200 picture: the means near
    // the middle hold more than 32,768 samples each.
    auto p = tiltShift(0.3f, 0.0f, 0.4f);
    p->cpu_loopstep_mulitplier = 1000.0f;
    // Only a small square about (100, 50) is computed.
    const float square[8] = {1.0f, 0.05f, 0.05f, 1.0f, 1.0f, 1.0f, 0.5f, 0.25f};
    std::memcpy(p->p[5], square, sizeof square);
    const Image out = run("MP_calcPixelTiltShift", 3, *p, flat(200, 200, 65535, 65535, 65535));
    for (int k = 0; k < 3; ++k)
        EXPECT_GE(out.at(100, 50, k), 65534);
}

TEST(TiltOperators, NeutralSettingsKeepThePicture)
{
    const Image src = textured(64, 40);
    struct Case {
        const char* name;
        std::unique_ptr<MP_Params> params;
    };
    std::vector<Case> cases;
    cases.push_back({"MP_calcPixelTiltColor", tiltColor(0.0f, 0.0f, 1.0f, 0.5f, 0.2f)});
    cases.push_back({"MP_calcPixelTiltGamma", tiltGamma(0.5f, 0.3f)});
    auto masked = tiltGamma(0.5f, 0.3f);
    masked->p[3][1] = 99.999f;
    cases.push_back({"MP_calcPixelTiltGamma", std::move(masked)});
    for (const Case& c : cases)
        EXPECT_LE(largestDifference(src, run(c.name, 3, *c.params, src)), 1) << c.name;
}

TEST(TiltOperators, EffectGrowsAwayFromTheLine)
{
    const Image src = flat(40, 40, 30000, 30000, 30000);
    // Gamma 6.859 darkens; the line row stays.
    const Image dark = run("MP_calcPixelTiltGamma", 3, *tiltGamma(0.0f, 0.0f), src);
    EXPECT_NEAR(dark.at(10, 20, 0), 30000, 1);
    EXPECT_LT(dark.at(10, 10, 0), dark.at(10, 15, 0));
    EXPECT_LT(dark.at(10, 0, 0), dark.at(10, 10, 0));
    // A pure red tint without brightness keep reddens away from the line.
    const Image red = run("MP_calcPixelTiltColor", 3, *tiltColor(1.0f, 0.0f, 1.0f, 0.0f, 0.0f), src);
    EXPECT_NEAR(red.at(5, 20, 1), 30000, 1);
    EXPECT_LT(red.at(5, 2, 1), 3000);
}

TEST(TiltOperators, ColourWithFullKeepHoldsTheLuminance)
{
    const Image out = run("MP_calcPixelTiltColor", 3, *tiltColor(1.0f, 1.0f, 1.0f, 0.5f, 0.2f),
                          flat(30, 40, 32768, 32768, 32768));
    for (const int y : {0, 5, 35}) {
        const double Y = 0.299 * out.at(7, y, 0) + 0.587 * out.at(7, y, 1) + 0.114 * out.at(7, y, 2);
        EXPECT_NEAR(Y, 32768.0, 327.68) << y;
        EXPECT_GT(out.at(7, y, 0), out.at(7, y, 2)) << y;
    }
}

TEST(TiltOperators, SameBytesAtEveryThreadCountAndInPlace)
{
    const Image src = textured(72, 50);
    for (const char* name : {"MP_calcPixelTiltShift", "MP_calcPixelTiltColor", "MP_calcPixelTiltGamma"})
        for (const int variant : {0, 1, 2}) {
            std::unique_ptr<MP_Params> p;
            int blendRow = 4;
            if (std::string(name) == "MP_calcPixelTiltShift")
                p = tiltShift(0.03f, 0.3f, 0.7f);
            else if (std::string(name) == "MP_calcPixelTiltColor")
                p = tiltColor(0.8f, 0.6f, 0.9f, 0.6f, 0.3f);
            else
                p = tiltGamma(0.2f, 0.4f), blendRow = 3;
            const int lineRow = std::string(name) == "MP_calcPixelTiltShift" ? 3 : 2;
            if (variant == 1) {
                p->p[blendRow][0] = 4.0f;
                p->p[blendRow][1] = 70.0f;
                ellipse(p.get(), blendRow + 1);
            } else if (variant == 2) {
                // Equal points: the line has no direction, the result stays defined.
                points(p.get(), lineRow, 0.3f, 0.6f, 0.3f, 0.6f);
            }
            const Image one = run(name, 1, *p, src);
            EXPECT_FALSE(sameImage(src, one)) << name << variant;
            EXPECT_TRUE(sameImage(one, run(name, 3, *p, src))) << name << variant;
            EXPECT_TRUE(sameImage(one, run(name, 8, *p, src))) << name << variant;
            EXPECT_TRUE(sameImage(one, run(name, 3, *p, src, true))) << name << variant;
        }
}

TEST(TiltShift, RefusedScratchWritesNothing)
{
    MP_Init("", 3, 1920, 1080);
    MP_SetAllocationHook([](uint64_t) { return false; });
    auto p = tiltShift(0.02f, 0.5f, 0.2f);
    Image image = textured(32, 20);
    Image out = flat(32, 20, 5, 6, 7);
    const int status = MP_calcPixelTiltShift(32, 20, image.data.data(), out.data.data(), 6, 6, p.get());
    MP_Release();
    MP_SetAllocationHook(nullptr);
    EXPECT_EQ(status, MP_OUTOFMEMORY);
    EXPECT_TRUE(sameImage(flat(32, 20, 5, 6, 7), out));
}
