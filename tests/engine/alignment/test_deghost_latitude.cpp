// The power curve and latitude search, the disc stamp, the deghost bitmaps
// and the block comparison of an exposure with its reference.

#include "engine/alignment/deghosting.h"
#include "engine/alignment/latitude_optimisation.h"
#include "engine/engine_init.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/settings.h"
#include "engine/statistics/luminance_stats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// MP_Init runs before each test, and there is no TearDown. The tests that switch the local deghost
// flag off therefore switch it on again in their last line.
class DeghostLatitude : public ::testing::Test
{
protected:
    void SetUp() override { MP_Init("", 2, 1920, 1080); }
};

// A grey gradient that rises by scale for each column and by 3 * scale for each row. The cap at
// 65535 comes before the narrowing to 16 bits, so a large value turns white instead of wrapping
// round to a dark one.
std::vector<uint16_t> rampImage(int width, int height, int scale)
{
    std::vector<uint16_t> image(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                image[(size_t(y) * width + x) * 3 + c] = uint16_t(std::min(65535, (x + y * 3) * scale));
    return image;
}

}  // namespace

TEST_F(DeghostLatitude, PowerCurveKeepsEndsAndBrightensAboveTheReference)
{
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    params.p[0][0] = 0.5f;
    params.p[1][0] = 1.0f;
    // Two grey-free pixels with the same three samples, curved in place. The ends 0 and 65535 must
    // survive exactly, while 16384, a quarter of full scale, rises to about 0.57 of it, which is
    // an exponent near 0.41.
    uint16_t samples[6] = {0, 16384, 65535, 0, 16384, 65535};
    ASSERT_EQ(MP_ApplyGammaCurve(2, 1, samples, samples, 6, 6, &params), 0);
    EXPECT_EQ(samples[0], 0);
    EXPECT_EQ(samples[2], 65535);
    EXPECT_NEAR(samples[1], 37320, 40);
}

TEST_F(DeghostLatitude, LatitudeSearchMovesTheLuminanceTowardsTheTarget)
{
    const int w = 40, h = 32, pw = 20, ph = 16;
    // Half the size with twice the scale makes the preview a true reduction: preview pixel (x, y)
    // holds (x + 3y) * 600, the same as image pixel (2x, 2y). The brightest image sample is (39 +
    // 93) * 300 = 39600, so nothing is clipped at the start.
    std::vector<uint16_t> image = rampImage(w, h, 300), preview = rampImage(pw, ph, 600);
    const float before = MP_CalcAverageLuminance(float(pw), float(ph), preview.data());
    const float target = std::min(0.9f, before + 0.2f);
    // The search works in place on both images, so measuring the preview again shows the effect of
    // the curve it chose.
    ASSERT_EQ(MP_OptimizeLatitudeGamma(w, h, pw, ph, before, target, image.data(), preview.data()), 0);
    const float after = MP_CalcAverageLuminance(float(pw), float(ph), preview.data());
    EXPECT_GT(after, before + 0.1f);
    EXPECT_NEAR(after, target, 0.05f);

    // Already at the target: nothing changes.
    const std::vector<uint16_t> kept = preview;
    // Measured and target luminance are equal here, which must count as success and leave the
    // samples bit for bit as they were.
    ASSERT_EQ(MP_OptimizeLatitudeGamma(w, h, pw, ph, after, after, image.data(), preview.data()), 0);
    EXPECT_EQ(preview, kept);
}

TEST_F(DeghostLatitude, DiscStampFallsOffToTheRimAndSaturates)
{
    std::vector<int16_t> map(21 * 21, 0);
    MP_BrushAddDisc(21, 21, 10.0f, 10.0f, map.data(), 5.0f, -1.0f);
    // The stamp adds (r^2 - d^2) * strength / r^2 * 32767. The expected value repeats that float
    // expression, since its rounding and truncation may end one step short of -32767. Two pixels
    // from the centre the factor is 21 / 25, and at distance 5 it is 0.
    EXPECT_EQ(map[10 * 21 + 10], int16_t(int(25.0f * (-1.0f / 25.0f * 32767.0f))));
    EXPECT_EQ(map[10 * 21 + 15], 0) << "the rim gets nothing";
    EXPECT_LT(map[10 * 21 + 12], 0);
    EXPECT_EQ(map[0], 0);
    // A second full stamp would take the centre to about -65534, so the sum has to saturate. The
    // floor is -32767, which keeps the range symmetric.
    MP_BrushAddDisc(21, 21, 10.0f, 10.0f, map.data(), 5.0f, -1.0f);
    EXPECT_EQ(map[10 * 21 + 10], -32767);
    MP_BrushAddDisc(21, 21, 10.0f, 10.0f, nullptr, 5.0f, -1.0f);  // no map: nothing
}

TEST_F(DeghostLatitude, GlobalBitmapOfAFlatImageHasNoUsableThresholds)
{
    const int w = 16, h = 12;
    std::vector<uint16_t> black(size_t(w) * h * 3, 0);
    // The fill value 9 is none of the classes 0, 1 and 2, so a pixel the function skipped would
    // show up in the loop below. The thresholds start at -1 for the same reason.
    std::vector<uint8_t> bitmap(size_t(w) * h, 9);
    float t45 = -1.0f, t55 = -1.0f;
    MP_CreateDeGhostMTB(black.data(), bitmap.data(), w, h, &t45, &t55);
    // With one single grey level no split is possible. The pair 0 and 1 comes back for the
    // thresholds, and every pixel gets class 2, which belongs to neither the dark nor the bright
    // side.
    EXPECT_EQ(t45, 0.0f);
    EXPECT_EQ(t55, 1.0f);
    for (uint8_t c : bitmap)
        ASSERT_EQ(c, 2);
    std::vector<int16_t> previewMap(size_t(w) * h, 0), fullMap(size_t(w) * h, 0);
    // A reference bitmap made only of class 2 gives the comparison nothing to go by, so it reports
    // 0 even at full strength.
    EXPECT_EQ(MP_DeGhostExposure(w, h, w, h, black.data(), bitmap.data(), previewMap.data(), fullMap.data(), 1.0f), 0);
}

TEST_F(DeghostLatitude, AMovedObjectIsMarkedAndAnIdenticalExposureIsNot)
{
    const int w = 48, h = 32;
    MP_UI_SetDeGhostLocal(0);
    // A 16 x 16 square of 60000 in rows 8 to 23 over a repeating pattern. The pattern peaks at
    // 8000 + 22 * 1500 = 41000, so the square is brighter than any background pixel and its move
    // changes the bitmap clearly.
    auto scene = [&](int objectX) {
        std::vector<uint16_t> image(size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool object = x >= objectX && x < objectX + 16 && y >= 8 && y < 24;
                const uint16_t v = object ? 60000 : uint16_t(8000 + (x * 7 + y * 13) % 23 * 1500);
                for (int c = 0; c < 3; ++c)
                    image[(size_t(y) * w + x) * 3 + c] = v;
            }
        return image;
    };
    const std::vector<uint16_t> reference = scene(4), moved = scene(28);
    std::vector<uint8_t> referenceBitmap(size_t(w) * h);
    MP_CreateDeGhostMTB(reference.data(), referenceBitmap.data(), w, h, nullptr, nullptr);

    std::vector<int16_t> previewMap(size_t(w) * h, 0), fullMap(size_t(w) * h, 0);
    testing::internal::CaptureStdout();
    // The reference compared with its own bitmap has no differing block: the result is 0 and the
    // preview map keeps its zeros. The maps can therefore be used again for the second call.
    EXPECT_EQ(MP_DeGhostExposure(w, h, w, h, reference.data(), referenceBitmap.data(), previewMap.data(),
                                 fullMap.data(), 1.0f),
              0);
    EXPECT_EQ(previewMap, std::vector<int16_t>(size_t(w) * h, 0));
    const float scaling = MP_UI_GetScalingFactor();
    // The full size is the preview size divided by the scaling factor. The full map may be null,
    // in which case the preview map alone is stamped.
    EXPECT_EQ(MP_DeGhostExposure(w, h, int(w / scaling), int(h / scaling), moved.data(), referenceBitmap.data(),
                                 previewMap.data(), nullptr, 1.0f),
              1);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("DeGhost MinError: "), std::string::npos);
    // The square now covers columns 28 to 43, so (36, 16) lies at its middle. Negative map values
    // are the marks made by the deghosting stamps.
    EXPECT_LT(previewMap[size_t(16) * w + 36], 0) << "where the object is now";
    MP_UI_SetDeGhostLocal(1);
}

namespace {

// Both curves read their two settings from p[0][0] and p[1][0]. For the power curve equal values
// mean no change; for the gain curve with a = 0, b = 0.5 is unity and b = 1 multiplies by 11.
MP_Params latitudeCurveParams(float a, float b)
{
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    params.p[0][0] = a;
    params.p[1][0] = b;
    return params;
}

// Every 16-bit value once, as 21,846 pixels (the last one padded with 65535).
std::vector<uint16_t> latitudeAllValues()
{
    std::vector<uint16_t> values(65538, 65535);
    for (int i = 0; i < 65536; ++i)
        values[size_t(i)] = uint16_t(i);
    return values;
}

std::vector<uint16_t> latitudeFlatImage(int width, int height, uint16_t value)
{
    return std::vector<uint16_t>(size_t(width) * height * 3, value);
}

}  // namespace

TEST_F(DeghostLatitude, CurvesMapTheKnownSamples)
{
    std::vector<uint16_t> values = latitudeAllValues();
    const int pixels = int(values.size() / 3);
    MP_Params same = latitudeCurveParams(0.5f, 0.5f);
    ASSERT_EQ(MP_ApplyGammaCurve(pixels, 1, values.data(), values.data(), 6, 6, &same), 0);
    // The identity still goes through the power computation, and truncation there may lose one
    // step, so i - 1 is accepted. The two ends must be exact.
    for (int i = 0; i < 65536; ++i)
        ASSERT_TRUE(values[size_t(i)] == i || values[size_t(i)] == i - 1) << i;
    EXPECT_EQ(values[0], 0);
    EXPECT_EQ(values[65535], 65535);

    uint16_t sample[3] = {16384, 16384, 16384};
    MP_Params brighter = latitudeCurveParams(0.5f, 1.0f);
    MP_ApplyGammaCurve(1, 1, sample, sample, 6, 6, &brighter);
    EXPECT_NEAR(sample[0], 37321, 1);

    values = latitudeAllValues();
    MP_Params gain = latitudeCurveParams(0.0f, 1.0f);
    EXPECT_EQ(MP_ApplyGainCurve(pixels, 1, values.data(), values.data(), 6, 6, &gain), 0);
    // The gain is 11: 5957 * 11 = 65527 still fits in 16 bits, while 5958 * 11 = 65538 does not
    // and saturates, as does everything above it.
    EXPECT_EQ(values[5957], 65527);
    for (int i = 5958; i < 65536; ++i)
        ASSERT_EQ(values[size_t(i)], 65535) << i;
    values = latitudeAllValues();
    MP_Params unity = latitudeCurveParams(0.0f, 0.5f);
    MP_ApplyGainCurve(pixels, 1, values.data(), values.data(), 6, 6, &unity);
    // Unlike the power curve, the gain curve at unity must return each value exactly, without the
    // loss of one step.
    EXPECT_EQ(values, latitudeAllValues());

    // An all-white image at gain 1: the truncated weights, just below 1.
    const std::vector<uint16_t> white = latitudeFlatImage(5, 3, 65535);
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    // Each weight is cut to 12 fractional bits on its own, so the sum can fall short of the float
    // weights by less than 3 / 4096. White samples are 1.0, which leaves just this sum as the
    // luminance.
    const float weights = float(int(r * 4096.0f) + int(g * 4096.0f) + int(b * 4096.0f)) / 4096.0f;
    EXPECT_NEAR(MP_CalcGainedLuminance(5, 3, white.data(), &unity), weights, 1e-5f);
}

TEST_F(DeghostLatitude, BothLatitudeSearchesReachADarkExposuresTarget)
{
    // A grey ramp with mean luminance near 0.2 and target 0.4.
    const int w = 64, h = 48, pw = 32, ph = 24;
    // The ramp ends at 26214, which is 0.4 of 65535, so its mean is 0.2 at either width. One curve
    // chosen on the preview thus has to suit the full image too.
    auto ramp = [](int width, int height) {
        std::vector<uint16_t> image(size_t(width) * height * 3);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c)
                    image[(size_t(y) * width + x) * 3 + c] = uint16_t(26214 * x / (width - 1));
        return image;
    };
    using Search = int (*)(int, int, int, int, float, float, uint16_t*, uint16_t*);
    // Both searches share one signature and change their images in place, so each round builds a
    // new pair.
    for (Search search : {Search(MP_OptimizeLatitudeGamma), Search(MP_OptimizeLatitudeGain)}) {
        std::vector<uint16_t> image = ramp(w, h), preview = ramp(pw, ph);
        const float before = MP_CalcAverageLuminance(float(pw), float(ph), preview.data());
        ASSERT_NEAR(before, 0.2f, 0.01f);
        ASSERT_EQ(search(w, h, pw, ph, before, 0.4f, image.data(), preview.data()), 0);
        EXPECT_NEAR(MP_CalcAverageLuminance(float(pw), float(ph), preview.data()), 0.4f, 0.01f);
        EXPECT_NEAR(MP_CalcAverageLuminance(float(w), float(h), image.data()), 0.4f, 0.01f);
    }
}

TEST_F(DeghostLatitude, LatitudeSearchesLeaveImagesAloneNearTheTarget)
{
    const int w = 12, h = 10, pw = 6, ph = 5;  // a 2 x 2 search copy
    const std::vector<uint16_t> image = rampImage(w, h, 900), preview = rampImage(pw, ph, 1800);
    const float measured = MP_CalcAverageLuminance(float(pw), float(ph), preview.data());
    struct Case {
        bool gain;
        float offset;
    };
    // The two searches have different tolerances: a gap of 0.00009 is left alone by the power
    // search, and one ten times as wide by the gain search. Both report success without touching
    // either image.
    for (Case c : {Case{false, 0.00009f}, Case{true, 0.0009f}}) {
        std::vector<uint16_t> full = image, small = preview;
        auto search = c.gain ? MP_OptimizeLatitudeGain : MP_OptimizeLatitudeGamma;
        EXPECT_EQ(search(w, h, pw, ph, measured, measured + c.offset, full.data(), small.data()), 0);
        EXPECT_EQ(full, image) << c.gain;
        EXPECT_EQ(small, preview) << c.gain;
    }
    // The tiny preview still gets its curve.
    std::vector<uint16_t> full = image, small = preview;
    EXPECT_EQ(MP_OptimizeLatitudeGamma(w, h, pw, ph, measured, measured + 0.2f, full.data(), small.data()), 0);
    EXPECT_GT(MP_CalcAverageLuminance(float(pw), float(ph), small.data()), measured + 0.1f);
}

TEST_F(DeghostLatitude, GammaSearchStartsAtTheFullStepTowardTheTarget)
{
    // A flat grey whose first trial (u = 1.0 for a brighter target) lands on
    // the target exactly: the search stops there and applies that curve.
    const int w = 8, h = 8, pw = 8, ph = 8;
    const std::vector<uint16_t> grey = latitudeFlatImage(pw, ph, 26214);
    const float measured = MP_CalcAverageLuminance(float(pw), float(ph), grey.data());
    std::vector<uint16_t> expected = grey;
    MP_Params first = latitudeCurveParams(0.5f, 1.0f);
    MP_ApplyGammaCurve(pw, ph, expected.data(), expected.data(), 6, 6, &first);
    // The target is measured on the curved copy instead of being written as a number, so the first
    // trial can match it with no rounding gap.
    const float target = MP_CalcAverageLuminance(float(pw), float(ph), expected.data());
    std::vector<uint16_t> full = latitudeFlatImage(w, h, 26214), preview = grey;
    ASSERT_EQ(MP_OptimizeLatitudeGamma(w, h, pw, ph, measured, target, full.data(), preview.data()), 0);
    EXPECT_EQ(preview, expected);
    // The full image has the size and grey of the preview, which lets one expected buffer serve
    // for both.
    EXPECT_EQ(full, expected);
}

namespace {

// A horizontal ramp (dark left, bright right) with a dark 16 x 16 square
// whose left edge is at squareX.
std::vector<uint16_t> deghostRampScene(int width, int height, int squareX)
{
    std::vector<uint16_t> image(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool square = x >= squareX && x < squareX + 16 && y >= 32 && y < 48;
            // The square's 1500 lies below the ramp's minimum of 2000. At columns 260 and 300 the
            // ramp is near 41100 and 47100, so the square stands out as dark on the bright side in
            // both places.
            const uint16_t v = square ? 1500 : uint16_t(2000 + 60000 * x / (width - 1));
            for (int c = 0; c < 3; ++c)
                image[(size_t(y) * width + x) * 3 + c] = v;
        }
    return image;
}

}  // namespace

TEST_F(DeghostLatitude, DeghostingMarksBothPlacesOfAMovedSquareAndNothingFarAway)
{
    const int w = 400, h = 80;
    MP_UI_SetDeGhostLocal(0);
    MP_UI_SetDeGhostPanorama(0);
    const std::vector<uint16_t> reference = deghostRampScene(w, h, 260), moved = deghostRampScene(w, h, 300);
    std::vector<uint8_t> referenceBitmap(size_t(w) * h);
    MP_CreateDeGhostMTB(reference.data(), referenceBitmap.data(), w, h, nullptr, nullptr);
    const float f = MP_UI_GetScalingFactor();
    const int fw = int(float(w) / f), fh = int(float(h) / f);
    const std::vector<int16_t> zeroPreview(size_t(w) * h, 0), zeroFull(size_t(fw) * fh, 0);

    // Strength 0: blocks found, stamps of strength 0.
    std::vector<int16_t> previewMap = zeroPreview, fullMap = zeroFull;
    testing::internal::CaptureStdout();
    // The return value tells whether differing blocks were found, not whether the maps changed: at
    // strength 0 it is 1 although both maps stay zero.
    EXPECT_EQ(MP_DeGhostExposure(w, h, fw, fh, moved.data(), referenceBitmap.data(), previewMap.data(),
                                 fullMap.data(), 0.0f),
              1);
    EXPECT_EQ(previewMap, zeroPreview);
    EXPECT_EQ(fullMap, zeroFull);

    EXPECT_EQ(MP_DeGhostExposure(w, h, fw, fh, moved.data(), referenceBitmap.data(), previewMap.data(),
                                 fullMap.data(), 1.0f),
              1);
    const std::string log = testing::internal::GetCapturedStdout();
    size_t lines = 0;
    for (size_t at = log.find("DeGhost MinError: "); at != std::string::npos;
         at = log.find("DeGhost MinError: ", at + 1))
        ++lines;
    EXPECT_EQ(lines, 2u) << "one line a call";
    // The squares span columns 260 to 275 and 300 to 315 in rows 32 to 47, so the points checked
    // below are their centres. Columns below 160 are at least 100 pixels away from both.
    auto at = [&](int x, int y) { return previewMap[size_t(y) * w + x]; };
    EXPECT_LT(at(268, 40), 0) << "where the square was";
    EXPECT_LT(at(308, 40), 0) << "where it is now";
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 160; ++x)
            ASSERT_EQ(at(x, y), 0) << x << "," << y;
    // The full map has its own size and row length, so the preview position is divided by the
    // scaling factor before indexing with fw.
    EXPECT_LT(fullMap[size_t(int(40 / f)) * fw + int(308 / f)], 0);
    MP_UI_SetDeGhostLocal(1);
}

TEST_F(DeghostLatitude, LocalBitmapMatchesTheWindowHistogramRule)
{
    // The thresholds of each pixel's diamond window straight from its
    // cumulative histogram, on noise with near-black and near-white pixels,
    // corners and edges included.
    const int w = 23, h = 17;
    std::vector<uint16_t> image(size_t(w) * h * 3);
    uint32_t state = 12345;
    // A fixed seed and unsigned wraparound make the noise the same on every run. The upper 16 bits
    // of the state are taken as the sample.
    for (uint16_t& v : image) {
        state = state * 1664525u + 1013904223u;
        v = uint16_t(state >> 16);
    }
    std::vector<uint8_t> bitmap(size_t(w) * h);
    MP_CreateDeGhostLocalMTB(image.data(), bitmap.data(), w, h, nullptr, nullptr);
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    const int wr = int(r * 16384), wg = int(g * 16384), wb = int(b * 16384);
    auto value = [&](int x, int y) {
        const uint16_t* p = &image[(size_t(y) * w + x) * 3];
        // Weights of 14 bits times samples of 16 bits give at most 30 bits, so the shift by 22
        // leaves the 8-bit level that indexes the histogram.
        return std::min(255, int(unsigned(wr * p[0] + wg * p[1] + wb * p[2]) >> 22));
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int histogram[256] = {};
            int n = 0;
            for (int yy = 0; yy < h; ++yy)
                for (int xx = 0; xx < w; ++xx)
                    if (std::abs(xx - x) + std::abs(yy - y) <= 4) {
                        ++histogram[value(xx, yy)];
                        ++n;
                    }
            // For 41 pixels the limits are 18 and 22, so lo is the level of the 19th smallest
            // pixel and hi that of the 23rd. At a corner, with 15 pixels, they are the 7th and the
            // 9th.
            const int m45 = n * 45 / 100, m55 = n * 55 / 100;
            int lo = -1, hi = -1, cumulative = 0;
            for (int k = 0; k < 256 && hi < 0; ++k) {
                cumulative += histogram[k];
                if (lo < 0 && cumulative > m45)
                    lo = k;
                if (lo >= 0 && cumulative > m55)
                    hi = k;
            }
            const int v = value(x, y);
            // Class 1 is above hi and class 0 below lo. Levels between the thresholds, including
            // both, and levels over 247 or under 9 become 2, so near-white and near-black pixels
            // never take a side.
            const int expected = v > hi && v <= 247 ? 1 : (v < lo && v >= 9 ? 0 : 2);
            ASSERT_EQ(bitmap[size_t(y) * w + x], expected) << x << "," << y;
        }
}
