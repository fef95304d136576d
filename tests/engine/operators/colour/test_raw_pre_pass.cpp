// The combined RAW pre-pass: white correction and matrices, dark areas, the
// 3 x 3 smoothing on noise and beside edges, panorama wrap, threads and
// in-place runs.

#include "edge_test_support.h"

#include "engine/operators/colour/raw_pre_pass.h"

#include <cmath>

using namespace edgetest;

namespace {

const Operator kPrePass{"MP_calcPixelCombinedPrePass", MP_calcPixelCombinedPrePass};

// No smoothing, no dark areas, no white correction, identity matrices.
std::unique_ptr<MP_Params> plain()
{
    // The luminance weights add up to 1, so a grey pixel has its own value as luminance. The
    // indices 0, 4 and 8 below are the diagonal of a 3 x 3 matrix held as nine values in a row.
    auto p = params(0.0f);
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->p[0][0] = -1.0f;
    p->p[1][0] = 0.0f;
    p->p[2][0] = p->p[2][1] = p->p[2][2] = 1.0f;
    for (int row : {3, 4})
        for (int k : {0, 4, 8})
            p->p[row][k] = 1.0f;
    return p;
}

// Standard deviation of the green channel over columns x0 to x1 - 1 and rows y0 to y1 - 1. It
// takes two passes, first the mean and then the squares, and divides by n, so the window must not
// be empty.
double deviation(const Image& image, int x0, int x1, int y0, int y1)
{
    double mean = 0.0, square = 0.0;
    const int n = (x1 - x0) * (y1 - y0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            mean += image.at(x, y)[1];
    mean /= n;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            square += (image.at(x, y)[1] - mean) * (image.at(x, y)[1] - mean);
    return std::sqrt(square / n);
}

using RAWPrePass = EdgeFixture;

}  // namespace

TEST_F(RAWPrePass, PlainSettingsScaleByTheWhiteFactor)
{
    Image src(3, 1);
    src.set(0, 0, 65535, 65535, 65535);
    src.set(1, 0, 2, 2, 2);
    src.set(2, 0, 1, 1, 1);
    const Image out = run(kPrePass, *plain(), src);
    // The factor is 0.99999 and the result is cut, not rounded: 65535 gives 65534.3 and ends at
    // 65534, 2 gives 1.99998 and ends at 1, and 1 ends at 0.
    EXPECT_EQ(out.at(0, 0)[0], 65534);
    EXPECT_EQ(out.at(1, 0)[1], 1);
    EXPECT_EQ(out.at(2, 0)[2], 0);

    auto p = plain();
    p->p[2][0] = 1.2f;
    p->p[2][2] = 0.8f;
    // The expected factors are 2 minus the setting, less 0.00001, and not its reciprocal: 1.2
    // gives 0.79999 and 0.8 gives 1.19999. Blue starts at 40000 because 60000 x 1.2 would leave
    // the 16-bit range.
    const Image tinted = run(kPrePass, *p, flat(4, 4, 60000, 60000, 40000));
    EXPECT_NEAR(tinted.at(1, 1)[0], 60000 * 0.79999, 1.0);
    EXPECT_NEAR(tinted.at(1, 1)[1], 60000 * 0.99999, 1.0);
    EXPECT_NEAR(tinted.at(1, 1)[2], 40000 * 1.19999, 1.0);
}

TEST_F(RAWPrePass, DarkAreasAreScaledDown)
{
    auto p = plain();
    p->p[1][0] = 1.0f;
    // E = 0.25 is scaled by 0.75; E >= 0.5 keeps its value.
    const uint16_t quarter = (uint16_t)(65535 / 4);
    // The first pixel is 16383, which should end near 12287. The second is 0.61 of full scale and
    // so lies above the dark range.
    Image src(2, 1);
    src.set(0, 0, quarter, quarter, quarter);
    src.set(1, 0, 40000, 40000, 40000);
    const Image out = run(kPrePass, *p, src);
    EXPECT_NEAR(out.at(0, 0)[0], quarter * 0.75 * 0.99999, 1.5);
    EXPECT_NEAR(out.at(1, 0)[0], 40000 * 0.99999, 1.0);
}

TEST_F(RAWPrePass, SmoothingCutsNoiseAndKeepsEdges)
{
    // Grey noise (sigma 200) on a flat left part, a 20,000-unit edge at x = 40.
    Image src(64, 48);
    std::mt19937 rng(9);
    // The standard fixes the numbers of the engine but not those of the distribution, so the
    // checks compare with an unsmoothed run instead of fixed values.
    std::normal_distribution<float> noise(0.0f, 200.0f);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const float v = x < 40 ? 20000.0f + noise(rng) : 40000.0f;
            src.set(x, y, v, v, v);
        }
    auto smooth = plain();
    smooth->p[0][0] = 0.5f;
    // The reference has also passed through the operator, so the white factor and the cut to whole
    // numbers are the same in both pictures and only the smoothing differs.
    const Image reference = run(kPrePass, *plain(), src);
    const Image out = run(kPrePass, *smooth, src);
    // The window stays clear of the picture border and of the step at column 40. Noise of about
    // 200 has to drop to roughly 133 or less.
    EXPECT_LE(deviation(out, 2, 36, 1, 47), deviation(reference, 2, 36, 1, 47) * 2.0 / 3.0);
    for (int y = 0; y < src.height; ++y)
        for (int x : {39, 40})
            for (int c = 0; c < 3; ++c)
                ASSERT_LE(std::abs((int)out.at(x, y)[c] - (int)reference.at(x, y)[c]), 1) << x << "," << y;
}

TEST_F(RAWPrePass, PanoramaWrapsColumnsOnly)
{
    MP_UI_SetPanoramaMode(1);
    const Image src = noise(23, 9, 2);
    auto p = plain();
    p->p[0][0] = 0.8f;
    const Image out = run(kPrePass, *p, src);
    // A shift of 22 in a width of 23 is one column in the other direction.
    for (int shift : {1, 7, 22})
        ASSERT_EQ(run(kPrePass, *p, rolled(src, shift)).data, rolled(out, shift).data) << shift;
    // In a picture one column wide, the wrapped neighbours to the left and right are the pixel
    // itself. Only completion is checked here, with 1 x 9 x 3 = 27 values.
    EXPECT_EQ(run(kPrePass, *p, noise(1, 9, 2)).data.size(), 27u);
}

TEST_F(RAWPrePass, SameBytesAtAnyThreadCountAndInPlace)
{
    const Image src = noise(101, 77, 6);
    // Smoothing, dark areas, white correction and off-diagonal matrix entries are all switched on,
    // so each stage takes part in the comparison.
    auto p = plain();
    p->p[0][0] = 0.6f;
    p->p[1][0] = 1.0f;
    p->p[2][0] = 1.1f;
    p->p[3][1] = 0.1f;
    p->p[4][5] = -0.05f;
    const Image one = runAt(1, kPrePass, *p, src, false);
    EXPECT_NE(one.data, src.data);
    for (int threads : {3, 8}) {
        EXPECT_EQ(runAt(threads, kPrePass, *p, src, false).data, one.data) << threads;
        // The 3 x 3 smoothing reads neighbouring pixels, so an in-place run must not pick up
        // values that have already been written.
        EXPECT_EQ(runAt(threads, kPrePass, *p, src, true).data, one.data) << threads;
    }
}

TEST_F(RAWPrePass, NoScratchWritesNothing)
{
    MP_ClearBufferForced();
    MP_SetAllocationHook([](uint64_t) { return false; });
    const Image src = noise(30, 30, 8);
    Image image = src;
    Image dst(30, 30, 77);
    // The temporary parameter block lives until the end of the full expression, so the pointer
    // stays valid during the call.
    EXPECT_EQ(MP_calcPixelCombinedPrePass(30, 30, image.data.data(), dst.data.data(), 6, 6, plain().get()),
              MP_OUTOFMEMORY);
    EXPECT_EQ(dst.data, Image(30, 30, 77).data);
    EXPECT_EQ(image.data, src.data);
}
