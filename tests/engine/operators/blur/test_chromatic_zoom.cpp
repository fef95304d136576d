#include "tests/engine/operators/blur/centre_looks_fixture.h"

#include "engine/operators/blur/chromatic_zoom.h"
#include "engine/scratch_buffer.h"

#include <cmath>

namespace {

using namespace centrelooks;

std::unique_ptr<MP_Params> zoom(float green, float blue, float red, float cx = 0.5f, float cy = 0.5f)
{
    auto p = block(1);
    p->p[0][0] = green;
    p->p[1][0] = blue;
    p->p[2][0] = red;
    p->p[4][0] = cx;
    p->p[4][1] = cy;
    p->p[5][1] = 100.0f;
    return p;
}

// Intensity-weighted mean x of channel k along row y, over [from, to).
double centroid(const Image& image, int y, int k, int from, int to)
{
    double sum = 0.0, weight = 0.0;
    for (int x = from; x < to; ++x) {
        sum += (double)x * image.at(x, y, k);
        weight += image.at(x, y, k);
    }
    return sum / weight;
}

}  // namespace

TEST(ChromaticZoom, NeutralStrengthsGiveTheSourceThroughTheRoundTrip)
{
    const Image every = everyValue();
    EXPECT_TRUE(sameImage(roundTrip(every), apply(MP_calcPixelChromaticZoom, *zoom(0.5f, 0.5f, 0.5f), every)));
    // Strengths below neutral leave the common zoom at 1: the neutral
    // channels still come back unchanged, the weak one moves.
    const Image src = textured(64, 48);
    const Image out = apply(MP_calcPixelChromaticZoom, *zoom(0.1f, 0.5f, 0.5f), src);
    const Image expected = roundTrip(src);
    int greenMoved = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            ASSERT_EQ(out.at(x, y, 0), expected.at(x, y, 0)) << x << "," << y;
            ASSERT_EQ(out.at(x, y, 2), expected.at(x, y, 2)) << x << "," << y;
            greenMoved += out.at(x, y, 1) != expected.at(x, y, 1);
        }
    EXPECT_GT(greenMoved, 64 * 48 / 2);
}

TEST(ChromaticZoom, FullRedWithTheCentreInACornerLeavesTheFarCornerRedless)
{
    const Image src = flat(200, 150, 30000, 30000, 30000);
    const Image out = apply(MP_calcPixelChromaticZoom, *zoom(0.5f, 0.5f, 1.0f, 0.0f, 0.0f), src);
    EXPECT_EQ(out.at(199, 149, 0), 0);
    EXPECT_EQ(out.at(199, 149, 1), roundTrip(30000));
    EXPECT_EQ(out.at(199, 149, 2), roundTrip(30000));
    EXPECT_EQ(out.at(0, 0, 0), roundTrip(30000));
}

TEST(ChromaticZoom, RedRingsMoveInwardAgainstGreen)
{
    // A soft grey ring of radius 200 about the centre of a 512 x 512 picture:
    // with red at full strength the red ring lies nearer the centre.
    Image src = flat(512, 512, 0, 0, 0);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            const double d = std::hypot(x - 256.0, y - 256.0) - 200.0;
            const uint16_t v = (uint16_t)(60000.0 * std::exp(-d * d / 18.0));
            for (int k = 0; k < 3; ++k)
                src.at(x, y, k) = v;
        }
    const Image out = apply(MP_calcPixelChromaticZoom, *zoom(0.5f, 0.5f, 1.0f), src);
    const double red = centroid(out, 256, 0, 400, 500), green = centroid(out, 256, 1, 400, 500);
    EXPECT_LT(red, green - 1.0);
    // The common zoom of 1.015 enlarges green and blue alike: 200 x 1.015.
    EXPECT_NEAR(green - 256.0, 203.0, 0.3);
    EXPECT_NEAR(centroid(out, 256, 2, 400, 500), green, 1e-9);
}

TEST(ChromaticZoom, RefusedScratchWritesNothing)
{
    const Image src = textured(32, 20);
    int status = 0;
    MP_Init("", 3, 1920, 1080);
    MP_SetAllocationHook([](uint64_t) { return false; });
    auto p = zoom(0.9f, 0.2f, 0.7f);
    Image image = src;
    Image out = flat(32, 20, 5, 6, 7);
    status = MP_calcPixelChromaticZoom(32, 20, image.data.data(), out.data.data(), 6, 6, p.get());
    MP_Release();
    MP_SetAllocationHook(nullptr);
    EXPECT_EQ(status, MP_OUTOFMEMORY);
    EXPECT_TRUE(sameImage(flat(32, 20, 5, 6, 7), out));
    EXPECT_TRUE(sameImage(src, image));
}
