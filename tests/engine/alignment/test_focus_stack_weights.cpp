/*
 * Checks the weight operators for focus stacking and the blur of a single weight plane. The
 * operator tests build noise, flat or ramp images, set p[2][0] for the gain and p[3][0] for the
 * threshold, and run an operator by name through runWeights. The maps are then compared with a
 * property, such as sharp beating soft, or with values computed again by a plain loop. The blur
 * tests go through runBlur, which reads p[0][0] as radius and p[1][0] as passes. Panorama mode is
 * shared state, so it is switched on only around the calls that need it.
 */
#include "engine/alignment/hdr_weight_operators.h"
#include "engine/resample/region_resample.h"
#include "engine/settings.h"
#include "tests/engine/alignment/weight_map_support.h"

#include <algorithm>
#include <cmath>

namespace {

class FocusStackWeights : public WeightEngineTest {};

// Three passes of a 5 x 5 box over the columns [x0, x1) of every row.
RGB blurredColumns(const RGB& image, int w, int h, int x0, int x1)
{
    RGB out = image;
    for (int pass = 0; pass < 3; ++pass) {
        // Each pass reads from a copy, so pixels already averaged in this pass do not feed their
        // neighbours.
        const RGB in = out;
        for (int y = 0; y < h; ++y)
            for (int x = x0; x < x1; ++x)
                for (int c = 0; c < 3; ++c) {
                    int sum = 0, n = 0;
                    for (int dy = -2; dy <= 2; ++dy)
                        for (int dx = -2; dx <= 2; ++dx) {
                            // Positions past the edge repeat the edge pixel, so n is 25
                            // everywhere. The box also reads beyond x0 and x1, which lets sharp
                            // texture bleed into the blurred half near the seam.
                            const int yy = std::clamp(y + dy, 0, h - 1), xx = std::clamp(x + dx, 0, w - 1);
                            sum += in[((size_t)yy * w + xx) * 3 + c];
                            ++n;
                        }
                    out[((size_t)y * w + x) * 3 + c] = (uint16_t)(sum / n);
                }
    }
    return out;
}

TEST_F(FocusStackWeights, EveryMemberPrefersTheSharpCopy)
{
    const int w = 96, h = 48;
    const RGB texture = noiseRGB(w, h, 3);
    const RGB leftBlurred = blurredColumns(texture, w, h, 0, w / 2);
    const RGB rightBlurred = blurredColumns(texture, w, h, w / 2, w);
    auto params = weightParams(0.04f);
    params->p[2][0] = 0.5f;
    // With no threshold, weak detail is not cut to the minimum weight in both copies, which would
    // turn into ties below.
    params->p[3][0] = 0.0f;
    for (const char* name : focusStackNames()) {
        const WeightMap a = runWeights(name, w, h, leftBlurred, *params);
        const WeightMap b = runWeights(name, w, h, rightBlurred, *params);
        int counted = 0, right = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Three passes of reach 2 carry the seam 6 pixels into the blurred half, and the
                // operators look at neighbours too. Columns 37 to 59 are therefore left out, and
                // 73 * 48 = 3504 pixels remain.
                if (std::abs(x - w / 2) < 12)
                    continue;
                ++counted;
                const bool aSharp = x >= w / 2;
                const uint16_t sharp = aSharp ? at(a, w, x, y) : at(b, w, x, y);
                const uint16_t soft = aSharp ? at(b, w, x, y) : at(a, w, x, y);
                // A tie counts as a miss. At least 3328 of the 3504 pixels must favour the sharp
                // copy.
                right += sharp > soft;
            }
        EXPECT_GE(right, counted * 95 / 100) << name;
    }
}

TEST_F(FocusStackWeights, NoGainOrAFlatImageGivesAllOnes)
{
    const RGB noise = noiseRGB(30, 20);
    const RGB flat = flatRGB(30, 20, 40000);
    auto params = weightParams(0.04f);
    params->p[3][0] = 0.0f;
    // No detail leaves the operators at weight 1, the lowest they give. The second loop reaches
    // the same result from the other side, with noise but gain 0.
    for (const char* name : focusStackNames())
        EXPECT_TRUE(allEqual(runWeights(name, 30, 20, flat, *params), 1)) << name << " flat";
    params->p[2][0] = 0.0f;
    for (const char* name : focusStackNames())
        EXPECT_TRUE(allEqual(runWeights(name, 30, 20, noise, *params), 1)) << name << " no gain";
}

TEST_F(FocusStackWeights, GradientPowerFollowsItsSampleOrderToTheBit)
{
    // The eight-pixel form of the inner columns must give the plain loop's
    // float sums: here the plain loop, on the three channels.
    const int w = 53, h = 9;
    const RGB image = noiseRGB(w, h, 9);
    for (float radius : {0.04f, 0.2f}) {
        auto params = weightParams(radius);
        params->p[2][0] = 0.6f;
        params->p[3][0] = 0.3f;
        const WeightMap map = runWeights("MP_calcPixelHDRfocusstackpsfrgb", w, h, image, *params);
        // Radius 0.04 gives rp = 2 and step 1, a grid of 5 x 5 samples; radius 0.2 gives rp = 10
        // and step 2, a grid of 11 x 11. The second reaches past the 9 rows from every pixel.
        const int rp = std::max(1, (int)(radius * 50.0f));
        const int step = std::max(1, (int)std::pow((float)rp, 0.4f));
        // These are the values that belong to p[2][0] = 0.6 and p[3][0] = 0.3: a gain of (2 *
        // 0.6)^3 = 1.728 and a threshold of about 0.015.
        const float gain = 1.2f * 1.2f * 1.2f, threshold = 0.13f * std::pow(0.3f, 1.8f);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float sum = 0.0f;
                int count = 0;
                // Float sums depend on the order of their terms, and the comparison is exact, so
                // the nesting of these loops and the channel order must stay. The centre offset is
                // skipped by the condition in the third loop.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        for (int a = -rp; a <= rp && (dx || dy); a += step)
                            for (int b = -rp; b <= rp; b += step) {
                                const int ya = y + a, yb = ya + dy, xa = x + b, xb = xa + dx;
                                // A pair counts only if both of its pixels are inside the image.
                                // Near a border the mean is taken over fewer pairs instead of
                                // repeated pixels.
                                if (ya < 0 || ya >= h || yb < 0 || yb >= h || xa < 0 || xa >= w || xb < 0 || xb >= w)
                                    continue;
                                for (int c = 0; c < 3; ++c) {
                                    const int d = std::abs(image[((size_t)ya * w + xa) * 3 + c] -
                                                           image[((size_t)yb * w + xb) * 3 + c]);
                                    sum += std::pow((float)d * (1.0f / 65535.0f), 1.25f);
                                }
                                count += 3;
                            }
                const float v = std::clamp(sum / (float)std::max(1, count) * gain - threshold, 0.0f, 1.0f);
                // The scaling maps 0 to 1 onto 1 to 65535, so a weight of 0 does not occur.
                ASSERT_EQ(at(map, w, x, y), (uint16_t)(v * 65534.0f + 1.0f)) << x << "," << y << " radius " << radius;
            }
    }
}

TEST_F(FocusStackWeights, PyramidIsTheIntegerMeanOfItsLevels)
{
    const int w = 41, h = 27;
    const RGB image = noiseRGB(w, h, 5);
    auto params = weightParams(0.04f);
    params->p[3][0] = 0.0f;
    params->p[2][0] = 0.9f;
    const WeightMap pyramid = runWeights("MP_calcPixelHDRfocusstackpyramidmse", w, h, image, *params);

    fillKernelShape(params.get());
    std::vector<int> sum((size_t)w * h, 0);
    for (float scale : {1.0f, 0.5f, 0.25f}) {
        // The sizes are cut to whole pixels: 41 x 27, 20 x 13 and 10 x 6. Each smaller level is
        // resampled from the full image, not from the level before it.
        const int fw = (int)(w * scale), fh = (int)(h * scale);
        RGB level = image;
        if (scale != 1.0f) {
            level.assign((size_t)fw * fh * 3, 0);
            ASSERT_EQ(MP_MT_ResampleImage(fw, fh, fw, w, h, 0, 0, w, h, image.data(), level.data()), MP_SUCCESS);
        }
        WeightMap map((size_t)fw * fh);
        ASSERT_EQ(MP_calcPixelHDRfocusstackCore(1, fw, fh, level.data(), map.data(), 6, 2, params.get()),
                  MP_SUCCESS);
        WeightMap full = map;
        if (scale != 1.0f) {
            full.assign((size_t)w * h, 0);
            ASSERT_EQ(MP_MT_ResampleGrey16Bilinear(w, h, w, fw, fh, 0, 0, fw, fh, map.data(), full.data()),
                      MP_SUCCESS);
        }
        for (size_t i = 0; i < sum.size(); ++i)
            sum[i] += full[i];
    }
    // The core corrects its threshold by the level size; with threshold 0 the
    // levels agree with the pyramid's own.
    for (size_t i = 0; i < sum.size(); ++i)
        ASSERT_EQ(pyramid[i], sum[i] / 3) << i;
}

TEST_F(FocusStackWeights, TinyPyramidsKeepInBounds)
{
    auto params = weightParams(0.04f);
    // Half and quarter scale would cut sides this short to 0, as with 3 * 0.25. Each pixel must
    // still be written, with at least weight 1.
    for (auto [w, h] : {std::pair{3, 3}, {1, 1}, {2, 5}})
        for (const char* name : focusStackNames()) {
            const WeightMap map = runWeights(name, w, h, noiseRGB(w, h), *params);
            EXPECT_EQ(std::count(map.begin(), map.end(), kUntouched), 0) << name;
            EXPECT_EQ(std::count(map.begin(), map.end(), 0), 0) << name;
        }
}

TEST_F(FocusStackWeights, ThresholdShrinksOnlyAboveOneMegapixel)
{
    // A ramp of 30 a column in every channel: var's measure is 6 x 30 /
    // 65535 / 12 inside; gain 8000 and threshold 0.5 x 0.4 x 7 = 1.4, which
    // a 4-megapixel picture divides by 4^0.08.
    auto params = weightParams(0.02f);
    params->p[2][0] = 10.0f;
    params->p[3][0] = 7.0f;
    const float measure = 6.0f * 30.0f / 65535.0f / 12.0f;
    // One megapixel exactly is not yet corrected. The expected weights are 1.831 - 1.4 = 0.431 and
    // 1.831 - 1.253 = 0.578, both inside 0 to 1, so clamping cannot hide a wrong divisor.
    for (auto [size, divisor] : {std::pair{1000, 1.0f}, {2000, std::pow(4.0f, 0.08f)}}) {
        RGB ramp((size_t)size * size * 3);
        for (size_t i = 0; i < ramp.size(); ++i)
            ramp[i] = (uint16_t)(i / 3 % size * 30);
        const WeightMap map = runWeights("MP_calcPixelHDRfocusstackvar", size, size, ramp, *params);
        const float w = measure * 8000.0f - 1.4f / divisor;
        EXPECT_NEAR(at(map, size, size / 2, size / 2), w * 65534.0f + 1.0f, 3.0f) << size;
    }
}

// ---- single-plane blur ----

WeightMap runBlur(int w, int h, const WeightMap& plane, float radius, float passes, int* result = nullptr)
{
    auto params = weightParams();
    params->p[0][0] = radius;
    params->p[1][0] = passes;
    WeightMap src = plane;
    // The destination starts as kUntouched, so a test can tell a blur that wrote nothing from one
    // that wrote zeros. Without a result pointer the call itself must succeed.
    WeightMap dst(plane.size(), kUntouched);
    const int r = MP_calcPixelHDRlinBlurHorVer(w, h, src.data(), dst.data(), 2, 2, params.get());
    if (result)
        *result = r;
    else
        EXPECT_EQ(r, MP_SUCCESS);
    return dst;
}

WeightMap rampPlane(int w, int h)
{
    WeightMap plane((size_t)w * h);
    // The multiplication scatters the values rather than making them rise: the first three are 0,
    // 40503 and 15470. Equal neighbours, which could hide a wrong window, are thus unlikely.
    for (size_t i = 0; i < plane.size(); ++i)
        plane[i] = (uint16_t)((i * 2654435761u) >> 16);
    return plane;
}

TEST_F(FocusStackWeights, BlurWithoutAWholePassLeavesTheDestination)
{
    const WeightMap plane = rampPlane(12, 7);
    // The pass count is cut to a whole number, so 0.5 is no pass, and a negative count acts the
    // same. The call still reports success.
    for (float passes : {0.0f, 0.5f, -3.0f})
        EXPECT_TRUE(allEqual(runBlur(12, 7, plane, 4.0f, passes), kUntouched)) << passes;
    EXPECT_TRUE(allEqual(runBlur(12, 7, plane, 0.5f, 1.0f), kUntouched)) << "half window 0";
}

TEST_F(FocusStackWeights, BlurTakesAnyRadius)
{
    const WeightMap plane = rampPlane(7, 5);
    // Huge, negative and NaN radii have no valid int value, so they must be limited before any
    // conversion.
    EXPECT_TRUE(allEqual(runBlur(7, 5, plane, -1.0e30f, 2.0f), kUntouched));
    EXPECT_TRUE(allEqual(runBlur(7, 5, plane, std::nanf(""), 2.0f), kUntouched));
    // A window wider than the plane shrinks to width - 1 columns each side.
    const WeightMap wide = runBlur(7, 5, plane, 1.0e30f, 2.0f);
    EXPECT_EQ(std::count(wide.begin(), wide.end(), kUntouched), 0);
}

TEST_F(FocusStackWeights, BlurOfOneColumnIsACopy)
{
    const WeightMap plane = rampPlane(1, 9);
    // With one column the window shrinks to width - 1 = 0 on each side. Unlike a radius below 1,
    // this still writes the destination, and the rows are not blurred either.
    EXPECT_EQ(runBlur(1, 9, plane, 6.0f, 2.0f), plane);
}

TEST_F(FocusStackWeights, BlurMeansTwoCWindowsAndWrapsOnlyColumnsInPanorama)
{
    const int w = 10, h = 6;
    WeightMap plane((size_t)w * h, 0);
    for (int y = 0; y < h; ++y)
        plane[(size_t)y * w] = 51200;  // column 0 bright
    // c = 1: mean of columns x .. x + 1, then of rows y .. y + 1.
    WeightMap flatRows = runBlur(w, h, plane, 1.0f, 1.0f);
    // (51200 + 0) / 2 = 25600, and the row step then averages equal rows. The last column has no
    // bright neighbour to its right, so it stays 0 until panorama mode wraps it to column 0.
    EXPECT_EQ(at(flatRows, w, 0, 2), 25600);
    EXPECT_EQ(at(flatRows, w, w - 1, 2), 0);
    MP_UI_SetPanoramaMode(1);
    WeightMap wrapped = runBlur(w, h, plane, 1.0f, 1.0f);
    MP_UI_SetPanoramaMode(0);
    EXPECT_EQ(at(wrapped, w, w - 1, 2), 25600) << "the last column reaches round to the first";

    WeightMap topRow((size_t)w * h, 0);
    std::fill_n(topRow.begin(), w, 51200);
    MP_UI_SetPanoramaMode(1);
    WeightMap rows = runBlur(w, h, topRow, 1.0f, 1.0f);
    MP_UI_SetPanoramaMode(0);
    // The last row would read 25600 if rows wrapped to the bright top row as columns do.
    EXPECT_EQ(at(rows, w, 3, h - 1), 0) << "rows never wrap";
    EXPECT_EQ(at(rows, w, 3, 0), 25600);
}

}  // namespace
