// The 3 x 3 denoisers: average, sub-average, median and gap-fill.

#include "engine/compute/cpu_dispatcher.h"
#include "engine/engine_init.h"
#include "engine/filters/median_3x3.h"
#include "engine/operators/denoise/average_denoise.h"
#include "engine/operators/denoise/gapfill_denoise.h"
#include "engine/operators/denoise/median_denoise.h"
#include "engine/operators/denoise/sub_average_denoise.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace {

using NeighbourhoodDriver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);
using NeighbourhoodImage = std::vector<uint16_t>;

// Writes six points with the same y at x 0 to 1, so the operator sees a constant curve. The row is
// a parameter because gap-fill keeps its curve in row 3, the average and the median in row 1.
void setNeighbourhoodCurve(MP_Params* params, int row, float y)
{
    for (int k = 0; k < 6; ++k) {
        params->p[row][2 * k] = 0.2f * (float)k;
        params->p[row][2 * k + 1] = y;
    }
}

std::unique_ptr<MP_Params> baseParams()
{
    // make_unique value-initialises the block, and the builders below add just the rows they need.
    // The luminance weights add up to 1, so a grey pixel keeps its level as luminance.
    auto params = std::make_unique<MP_Params>();
    params->lumr = 0.3333f;
    params->lumg = 0.3334f;
    params->lumb = 0.3333f;
    params->previewscalingfactor = 1.0f;
    return params;
}

// Amount or exponent in p[0][0], the curve in row 1 at 1, blend row 2 plain.
std::unique_ptr<MP_Params> curveParams(float p00)
{
    auto params = baseParams();
    params->p[0][0] = p00;
    setNeighbourhoodCurve(params.get(), 1, 1.0f);
    params->p[2][1] = 100.0f;
    return params;
}

// There is no curve and no blend row here: the amount is in row 0 and the share in row 1, and a
// geometry set, where used, goes straight into row 2.
std::unique_ptr<MP_Params> subAverageParams(float amount, float share)
{
    auto params = baseParams();
    params->p[0][0] = amount;
    params->p[1][0] = share;
    return params;
}

// The passes value is a fraction, not a count: the pass test below has 0 giving a single pass and
// 1 giving ten. The curve sits in row 3 and the blend opacity in row 4.
std::unique_ptr<MP_Params> gapfillParams(float threshold, float passes, float meanShare)
{
    auto params = baseParams();
    params->p[0][0] = threshold;
    params->p[1][0] = passes;
    params->p[2][0] = meanShare;
    setNeighbourhoodCurve(params.get(), 3, 1.0f);
    params->p[4][1] = 100.0f;
    return params;
}

// Runs a driver at a thread count and panorama mode, in place or into a
// separate destination.
NeighbourhoodImage runNeighbourhood(NeighbourhoodDriver driver, const MP_Params& base, const NeighbourhoodImage& src, int width, int height, int threads = 4,
          bool inPlace = false, bool panorama = false)
{
    // Each run starts and stops the engine, so the thread count given here applies to this run
    // alone.
    MP_Init("", threads, 1920, 1080);
    MP_UI_SetPanoramaMode(panorama ? 1 : 0);
    MP_Params params = base;
    NeighbourhoodImage image = src;
    NeighbourhoodImage out(src.size(), 4321);
    EXPECT_EQ(driver(width, height, image.data(), inPlace ? image.data() : out.data(), 6, 6, &params), MP_SUCCESS);
    if (!inPlace) {
        EXPECT_EQ(image, src) << "a separate source is never written";
    }
    // Panorama mode is shared state that would otherwise carry over into the next test.
    MP_UI_SetPanoramaMode(0);
    MP_Release();
    return inPlace ? image : out;
}

NeighbourhoodImage flat(int width, int height, uint16_t value)
{
    return NeighbourhoodImage((size_t)width * height * 3, value);
}

// What an untouched value looks like after an operator that works in float; tests of such
// operators expect this and not the source bytes.
uint16_t neighbourhoodRoundTrip(uint16_t v)
{
    return MP_FloatToChannel(MP_ChannelToFloat(v));
}

// A 128 x 128 ramp rising 60 units a column with a 20,000-unit step between
// columns 63 and 64, and the same with Gaussian noise of sigma 1,000.
constexpr int kRamp = 128;
// First column on the bright side: in the clean image column 63 is 18780 and column 64 is 38840.
constexpr int kStep = 64;

struct Ramp {
    NeighbourhoodImage clean, noisy;
};

const Ramp& noisyRamp()
{
    // Built once, on first use and with a fixed seed, so the tests share one noisy image and their
    // limits apply to the same pixels. The returned reference stays valid until the program ends,
    // which lets tests hold on to it.
    static const Ramp ramp = [] {
        Ramp r{flat(kRamp, kRamp, 0), {}};
        for (int y = 0; y < kRamp; ++y)
            for (int x = 0; x < kRamp; ++x)
                for (int c = 0; c < 3; ++c)
                    r.clean[((size_t)y * kRamp + x) * 3 + c] = (uint16_t)(15000 + 60 * x + (x >= kStep ? 20000 : 0));
        r.noisy = r.clean;
        std::mt19937 rng(20240613);
        std::normal_distribution<float> noise(0.0f, 1000.0f);
        // Clean levels run from 15000 to 42620, so noise of sigma 1,000 stays far from 0 and 65535
        // and the clamp practically does not bend its distribution.
        for (uint16_t& v : r.noisy)
            v = (uint16_t)std::clamp(std::lround((float)v + noise(rng)), 0L, 65535L);
        return r;
    }();
    return ramp;
}

// Standard deviation against the clean ramp, away from the step and the borders.
double rampNoise(const NeighbourhoodImage& image)
{
    const NeighbourhoodImage& clean = noisyRamp().clean;
    double sum = 0.0, sum2 = 0.0;
    int n = 0;
    for (int y = 2; y < kRamp - 2; ++y)
        for (int x = 2; x < kRamp - 2; ++x) {
            // Skips columns 61 to 67, so a blurred step is not counted as noise; columnMean is
            // there for that side.
            if (std::abs(x - kStep) < 4)
                continue;
            for (int c = 0; c < 3; ++c) {
                const size_t i = ((size_t)y * kRamp + x) * 3 + c;
                const double d = (double)image[i] - clean[i];
                sum += d;
                sum2 += d * d;
                ++n;
            }
        }
    const double mean = sum / n;
    // The mean is taken off, so an even shift in brightness does not count: errors of 90 and 110
    // have a mean of 100 and give a deviation of 10.
    return std::sqrt(sum2 / n - mean * mean);
}

// An average over 128 rows and 3 channels, 384 samples: noise of sigma 1,000 shrinks to about 51,
// so the limit of 400 used below is not reached by noise but by a step that spreads.
double columnMean(const NeighbourhoodImage& image, int x)
{
    double sum = 0.0;
    for (int y = 0; y < kRamp; ++y)
        for (int c = 0; c < 3; ++c)
            sum += image[((size_t)y * kRamp + x) * 3 + c];
    return sum / (3 * kRamp);
}

// Noise at most half of the input's, and the step does not spread: the
// columns whose window lies on one side of it keep their level.
void expectDenoisedWithStep(const NeighbourhoodImage& out)
{
    // A plain mean of nine independent values would cut the noise to a third, so one half leaves
    // room for unequal weights.
    EXPECT_LE(rampNoise(out), 0.5 * rampNoise(noisyRamp().noisy));
    // Columns 60 to 62 and 65 to 67. The window of 62 reaches up to 63 and that of 65 down to 64,
    // so neither crosses the step; the windows of 63 and 64 do, and those columns are not listed.
    for (int x : {kStep - 4, kStep - 3, kStep - 2, kStep + 1, kStep + 2, kStep + 3})
        EXPECT_NEAR(columnMean(out, x), columnMean(noisyRamp().clean, x), 400.0) << "column " << x;
}

}  // namespace

// --- the median ---------------------------------------------------------

TEST(Median3x3, BothMethodsGiveTheExactMedian)
{
    std::mt19937 rng(5);
    // The ends of the range, and 32767 beside 32768, which a comparison of signed 16-bit lanes
    // would put in the wrong order.
    const uint16_t special[] = {0, 1, 1000, 32767, 32768, 65534, 65535};
    // 0 to 6 choose a special value and 7 to 9 a random one, so most draws come from seven values
    // and windows with duplicates are frequent.
    std::uniform_int_distribution<int> pick(0, 9);
    for (int trial = 0; trial < 20000; ++trial) {
        uint16_t v[9];
        for (uint16_t& value : v) {
            const int k = pick(rng);
            value = k < 7 ? special[k] : (uint16_t)(rng() & 0xffff);
        }
        uint16_t sorted[9];
        std::copy(v, v + 9, sorted);
        std::nth_element(sorted, sorted + 4, sorted + 9);
        ASSERT_EQ(MP_MedianRowSorts(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]), sorted[4]) << trial;
        ASSERT_EQ(MP_MedianNetwork(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]), sorted[4]) << trial;
    }
}

TEST(Median3x3, RowMediansMatchNthElementWithWrappedOrClampedEdges)
{
    constexpr int W = 13;  // an interior wider than one run of lanes, and a tail
    std::mt19937 rng(8);
    const uint16_t special[] = {0, 65535, 32768, 7};
    NeighbourhoodImage rows[3];
    for (int trial = 0; trial < 200; ++trial) {
        for (NeighbourhoodImage& r : rows) {
            r.resize(W * 3);
            for (uint16_t& v : r)
                v = rng() % 3 ? special[rng() % 4] : (uint16_t)rng();
        }
        for (bool wrap : {false, true}) {
            NeighbourhoodImage out(W * 3);
            if (wrap)
                MP_MedianRow<true>(rows[0].data(), rows[1].data(), rows[2].data(), W, out.data());
            else
                MP_MedianRow<false>(rows[0].data(), rows[1].data(), rows[2].data(), W, out.data());
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < 3; ++c) {
                    // For x 0 the left neighbour is column 12 when wrapped and column 0 a second
                    // time when clamped. Just the columns need this rule, since the three rows are
                    // handed in by the caller.
                    std::vector<uint16_t> window;
                    for (const NeighbourhoodImage& r : rows)
                        for (int dx = -1; dx <= 1; ++dx)
                            window.push_back(r[MP_NeighbourColumn(x + dx, W, wrap) * 3 + c]);
                    std::nth_element(window.begin(), window.begin() + 4, window.end());
                    ASSERT_EQ(out[x * 3 + c], window[4]) << trial << (wrap ? " wrapped" : " clamped") << " x " << x;
                }
        }
    }
}

TEST(MedianDeNoise, RemovesAHotPixelAndAThinLine)
{
    constexpr int W = 16, H = 12;
    for (bool panorama : {false, true}) {
        SCOPED_TRACE(panorama ? "panorama" : "clamped");
        NeighbourhoodImage src = flat(W, H, 1000);
        // The hot pixel is one value in nine, and the line fills three in nine; it takes five to
        // move a median, so both vanish. They lie four rows apart, so no window sees both.
        std::fill_n(src.begin() + (5 * W + 7) * 3, 3, 65535);  // the hot pixel
        std::fill_n(src.begin() + 9 * W * 3, W * 3, 50000);    // a one-pixel line
        EXPECT_EQ(runNeighbourhood(MP_calcPixelDeNoiseMedian, *curveParams(1.0f), src, W, H, 4, false, panorama),
                  flat(W, H, 1000));
    }
}

TEST(MedianDeNoise, EdgeColumnWrapsOnlyInPanoramaMode)
{
    constexpr int W = 8, H = 4;
    NeighbourhoodImage src = flat(W, H, 1000);
    // Columns 1 and 7 are bright. Wrapped, the window of column 0 holds columns 7, 0 and 1, six
    // bright values of nine. Clamped, it holds column 0 twice and column 1, three of nine.
    for (int y = 0; y < H; ++y)
        for (int x : {1, 7})
            std::fill_n(src.begin() + (y * W + x) * 3, 3, 50000);
    const NeighbourhoodImage wrapped = runNeighbourhood(MP_calcPixelDeNoiseMedian, *curveParams(1.0f), src, W, H, 2, false, true);
    const NeighbourhoodImage clamped = runNeighbourhood(MP_calcPixelDeNoiseMedian, *curveParams(1.0f), src, W, H, 2, false, false);
    for (int y = 0; y < H; ++y) {
        EXPECT_EQ(wrapped[y * W * 3], 50000) << y;
        EXPECT_EQ(clamped[y * W * 3], 1000) << y;
    }
}

TEST(MedianDeNoise, ZeroCurveOrAmountKeepsThePixel)
{
    const NeighbourhoodImage& src = noisyRamp().noisy;
    auto params = curveParams(1.0f);
    // A curve at 0 must return the exact bytes, while amount 0 below is allowed to lose a unit to
    // rounding.
    setNeighbourhoodCurve(params.get(), 1, 0.0f);
    EXPECT_EQ(runNeighbourhood(MP_calcPixelDeNoiseMedian, *params, src, kRamp, kRamp), src);

    const NeighbourhoodImage out = runNeighbourhood(MP_calcPixelDeNoiseMedian, *curveParams(0.0f), src, kRamp, kRamp);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(std::abs((int)out[i] - (int)src[i]), 1) << i;
}

// --- the average ----------------------------------------------------------

TEST(AverageDeNoise, SmoothsNoiseAndKeepsTheStep)
{
    expectDenoisedWithStep(runNeighbourhood(MP_calcPixelDeNoiseAverage, *curveParams(1.0f), noisyRamp().noisy, kRamp, kRamp));
}

TEST(AverageDeNoise, FlatImageComesBackWithinOneUnit)
{
    for (uint16_t level : {0, 257, 30000, 65535}) {
        const NeighbourhoodImage out = runNeighbourhood(MP_calcPixelDeNoiseAverage, *curveParams(1.0f), flat(32, 16, level), 32, 16);
        for (uint16_t v : out)
            ASSERT_LE(std::abs((int)v - level), 1) << level;
    }
}

// The power table of one call is kept for the next call with the same
// exponent; what another operator leaves in the shared tables in between, or
// a call with another exponent, must not show in the result, and the call
// still leaves its own table behind.
TEST(AverageDeNoise, EarlierCallsLeaveNoTrace)
{
    const NeighbourhoodImage& src = noisyRamp().noisy;
    auto run = [&](float p00) { return runNeighbourhood(MP_calcPixelDeNoiseAverage, *curveParams(p00), src, kRamp, kRamp); };
    const NeighbourhoodImage first = run(0.4f);
    const std::vector<float> firstTable(MP_PowerLUT, MP_PowerLUT + MP_OPERATOR_LUT_SIZE);
    const NeighbourhoodImage other = run(0.9f);
    // Shows that the exponent matters; otherwise the equalities below would hold with a wrong
    // table.
    EXPECT_NE(other, first);
    // Acts as another operator that writes to the shared table. The next call has the same
    // exponent as the last, so a driver that went by the exponent alone would compute with 0.5
    // throughout.
    std::fill(MP_PowerLUT, MP_PowerLUT + MP_OPERATOR_LUT_SIZE, 0.5f);
    EXPECT_EQ(run(0.9f), other);
    EXPECT_EQ(run(0.4f), first);
    std::fill(MP_PowerLUT, MP_PowerLUT + MP_OPERATOR_LUT_SIZE, 0.5f);
    EXPECT_EQ(run(0.4f), first);
    EXPECT_TRUE(std::equal(firstTable.begin(), firstTable.end(), MP_PowerLUT));

    // A cancelled call with a new exponent still keeps a whole table.
    std::fill(MP_PowerLUT, MP_PowerLUT + MP_OPERATOR_LUT_SIZE, 0.5f);
    MP_UI_SetCancelRequest(1);
    run(0.7f);
    MP_UI_SetCancelRequest(0);
    const NeighbourhoodImage afterCancel = run(0.7f);
    // Replaces the kept table, so that the last run has to build the one for 0.7 anew. It matches
    // afterCancel when the cancelled call has kept a complete table.
    run(0.4f);
    EXPECT_EQ(afterCancel, run(0.7f));
}

// --- the sub-average ----------------------------------------------------

TEST(SubAverageDeNoise, NoAmountOrNoShareKeepsTheImage)
{
    const NeighbourhoodImage& src = noisyRamp().noisy;
    EXPECT_EQ(runNeighbourhood(MP_calcPixelSubDeNoiseAverage, *subAverageParams(0.0f, 1.0f), src, kRamp, kRamp), src);
    // Amount 0 gives the source bytes; for share 0 at full amount one unit of rounding is allowed.
    const NeighbourhoodImage out = runNeighbourhood(MP_calcPixelSubDeNoiseAverage, *subAverageParams(1.0f, 0.0f), src, kRamp, kRamp);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(std::abs((int)out[i] - (int)src[i]), 1) << i;
}

TEST(SubAverageDeNoise, WhiteStaysWhite)
{
    // The window's weighted luminance sum of white is above 32 bits.
    for (bool panorama : {false, true}) {
        const NeighbourhoodImage out = runNeighbourhood(MP_calcPixelSubDeNoiseAverage, *subAverageParams(1.0f, 1.0f), flat(9, 7, 65535), 9, 7,
                              3, false, panorama);
        // One unit may go to rounding; a sum that wrapped at 32 bits would land far lower.
        for (uint16_t v : out)
            ASSERT_GE(v, 65534) << panorama;
    }
}

TEST(SubAverageDeNoise, SmoothsTheNoisyRamp)
{
    const NeighbourhoodImage out =
        runNeighbourhood(MP_calcPixelSubDeNoiseAverage, *subAverageParams(1.0f, 1.0f), noisyRamp().noisy, kRamp, kRamp);
    EXPECT_LE(rampNoise(out), 0.5 * rampNoise(noisyRamp().noisy));
}

TEST(SubAverageDeNoise, WindowLeavesOutWhatLiesOutsideTheImage)
{
    // One bright column 0 in a 3 x 3 image. Without panorama mode column 0
    // averages over its own column and column 1 only (six pixels); in
    // panorama mode the wrapped column 2 counts as well.
    NeighbourhoodImage src = flat(3, 3, 0);
    for (int y = 0; y < 3; ++y)
        std::fill_n(src.begin() + y * 9, 3, 9000);
    const NeighbourhoodImage clamped = runNeighbourhood(MP_calcPixelSubDeNoiseAverage, *subAverageParams(1.0f, 1.0f), src, 3, 3, 1);
    const NeighbourhoodImage wrapped = runNeighbourhood(MP_calcPixelSubDeNoiseAverage, *subAverageParams(1.0f, 1.0f), src, 3, 3, 1, false, true);
    // Index 9 is the first channel of column 0 in the middle row. A plain mean would give 4500
    // from three bright pixels of six, and 3000 from three of nine.
    EXPECT_GT(clamped[3 * 3], wrapped[3 * 3]) << "fewer dark pixels in the clamped window";
    EXPECT_EQ(clamped[0 * 9 + 0], clamped[1 * 9 + 0]) << "clamped rows count like any other";
}

// --- gap-fill -----------------------------------------------------------

TEST(GapfillDeNoise, NoThresholdAndFlatAreasOnlyPassTheRoundTrip)
{
    const NeighbourhoodImage& src = noisyRamp().noisy;
    NeighbourhoodImage roundTripped = src;
    for (uint16_t& v : roundTripped)
        v = neighbourhoodRoundTrip(v);
    EXPECT_EQ(runNeighbourhood(MP_calcPixelDeNoiseGapfill, *gapfillParams(0.0f, 1.0f, 0.5f), src, kRamp, kRamp), roundTripped);

    for (uint16_t level : {257, 20000}) {
        const NeighbourhoodImage flatImage = flat(16, 16, level);
        EXPECT_EQ(runNeighbourhood(MP_calcPixelDeNoiseGapfill, *gapfillParams(1.0f, 1.0f, 0.5f), flatImage, 16, 16),
                  flat(16, 16, neighbourhoodRoundTrip(level)));
    }
}

TEST(GapfillDeNoise, FillsNoiseAndLeavesTheStep)
{
    const NeighbourhoodImage& src = noisyRamp().noisy;
    const NeighbourhoodImage out = runNeighbourhood(MP_calcPixelDeNoiseGapfill, *gapfillParams(0.2f, 1.0f, 0.5f), src, kRamp, kRamp);
    EXPECT_LE(rampNoise(out), 0.5 * rampNoise(src));
    // The columns on both sides of the step must come back unfilled, so the reference is the noisy
    // source with its noise still in it, not the clean ramp.
    for (int y = 0; y < kRamp; ++y)
        for (int x : {kStep - 1, kStep})
            for (int c = 0; c < 3; ++c) {
                const size_t i = ((size_t)y * kRamp + x) * 3 + c;
                ASSERT_EQ(out[i], neighbourhoodRoundTrip(src[i])) << x << ", " << y;
            }
}

TEST(GapfillDeNoise, TenPassesAreTenSinglePassesAtFallingValues)
{
    const NeighbourhoodImage& src = noisyRamp().noisy;
    const float T = 0.3f, W = 0.8f;
    const NeighbourhoodImage tenPasses = runNeighbourhood(MP_calcPixelDeNoiseGapfill, *gapfillParams(T, 1.0f, W), src, kRamp, kRamp);
    NeighbourhoodImage stepwise = src;
    // Threshold and mean share fall together: 0.3, 0.27 down to 0.03, and 0.8, 0.72 down to 0.08.
    // A passes value of 0 keeps each call to one pass, and each works in place on the last result.
    for (int j = 0; j < 10; ++j)
        stepwise = runNeighbourhood(MP_calcPixelDeNoiseGapfill,
                       *gapfillParams((float)(10 - j) * T / 10.0f, 0.0f, (float)(10 - j) * W / 10.0f), stepwise,
                       kRamp, kRamp, 4, true);
    EXPECT_EQ(tenPasses, stepwise);
    EXPECT_NE(tenPasses, runNeighbourhood(MP_calcPixelDeNoiseGapfill, *gapfillParams(T, 0.0f, W), src, kRamp, kRamp));
}

// --- all four -------------------------------------------------------------

namespace {

struct NeighbourhoodOperator {
    const char* name;
    NeighbourhoodDriver driver;
    // A factory, because addMask changes the block and the next variant needs a fresh one.
    std::unique_ptr<MP_Params> (*params)();
    int blendRow;  // -1: geometry sets only, in row 2
};

const NeighbourhoodOperator kOperators[] = {
    {"MP_calcPixelDeNoiseAverage", MP_calcPixelDeNoiseAverage, [] { return curveParams(0.6f); }, 2},
    {"MP_calcPixelSubDeNoiseAverage", MP_calcPixelSubDeNoiseAverage, [] { return subAverageParams(0.8f, 0.7f); }, -1},
    {"MP_calcPixelDeNoiseMedian", MP_calcPixelDeNoiseMedian, [] { return curveParams(0.9f); }, 2},
    {"MP_calcPixelDeNoiseGapfill", MP_calcPixelDeNoiseGapfill, [] { return gapfillParams(0.3f, 0.5f, 0.4f); }, 4},
};

// The masked forms: a layer method at 70 % opacity and one geometry set.
void addMask(MP_Params* params, int blendRow)
{
    if (blendRow >= 0) {
        params->p[blendRow][0] = 3.0f;
        params->p[blendRow][1] = 70.0f;
    }
    // The geometry set follows the blend row: row 3 for the average and the median, row 5 for
    // gap-fill, and row 2 for the sub-average, which has no blend row.
    float* set = params->p[blendRow >= 0 ? blendRow + 1 : 2];
    set[0] = 1.0f;
    set[1] = set[2] = 0.25f;
    set[3] = 1.0f;
    set[5] = 1.0f;
    set[6] = set[7] = 0.5f;
}

bool refuseAllNeighbourhood(uint64_t)
{
    return false;
}

}  // namespace

TEST(SmallNeighbourhoodDeNoise, SameBytesAtAnyThreadCountInPlaceAndByName)
{
    // Enough rows for several waves at one thread, and a few more.
    constexpr int W = 37, H = 203;
    NeighbourhoodImage src((size_t)W * H * 3);
    std::mt19937 rng(11);
    // The column is i / 3 % W. The values stay between 20000 and 24439, clear of both ends, so
    // clamping at 0 or 65535 is unlikely to hide a difference between runs.
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = (uint16_t)(20000 + 40 * (i / 3 % W) + (rng() % 3000));
    for (const NeighbourhoodOperator& op : kOperators)
        for (bool masked : {false, true})
            for (bool panorama : {false, true}) {
                SCOPED_TRACE(::testing::Message() << op.name << (masked ? " masked" : "")
                                                  << (panorama ? " panorama" : ""));
                auto params = op.params();
                if (masked)
                    addMask(params.get(), op.blendRow);
                const NeighbourhoodImage reference = runNeighbourhood(op.driver, *params, src, W, H, 1, false, panorama);
                // An operator that did nothing would agree with itself at any thread count.
                EXPECT_NE(reference, src);
                EXPECT_EQ(runNeighbourhood(op.driver, *params, src, W, H, 3, false, panorama), reference);
                EXPECT_EQ(runNeighbourhood(op.driver, *params, src, W, H, 8, true, panorama), reference);

                MP_Init("", 2, 1920, 1080);
                MP_UI_SetPanoramaMode(panorama);
                NeighbourhoodImage image = src;
                MP_Params copy = *params;
                EXPECT_EQ(MP_calcCPUKernel(op.name, W, H, image.data(), image.data(), 6, 6, &copy, -1, 0.0f, 1.0f),
                          MP_SUCCESS);
                EXPECT_EQ(image, reference);
                MP_UI_SetPanoramaMode(0);
                MP_Release();
            }
}

TEST(SmallNeighbourhoodDeNoise, AllocationFailureWritesNothing)
{
    constexpr int W = 20, H = 10;
    const NeighbourhoodImage src = noisyRamp().noisy;
    for (const NeighbourhoodOperator& op : kOperators) {
        SCOPED_TRACE(op.name);
        MP_Init("", 2, 1920, 1080);
        // Set after MP_Init, so the engine starts normally and the driver's own requests are the
        // ones refused.
        MP_SetAllocationHook(refuseAllNeighbourhood);
        NeighbourhoodImage image(src.begin(), src.begin() + W * H * 3);
        NeighbourhoodImage out(image.size(), 4321);
        auto params = op.params();
        // EXPECT rather than ASSERT, so a failure still reaches the lines that remove the hook and
        // release the engine; there is no fixture here to do it.
        EXPECT_EQ(op.driver(W, H, image.data(), out.data(), 6, 6, params.get()), MP_OUTOFMEMORY);
        EXPECT_EQ(out, NeighbourhoodImage(image.size(), 4321));
        MP_SetAllocationHook(nullptr);
        MP_Release();
    }
}

TEST(SmallNeighbourhoodDeNoise, CancelLeavesTheDestinationAsItWas)
{
    const NeighbourhoodImage& src = noisyRamp().noisy;
    for (const NeighbourhoodOperator& op : kOperators)
        for (bool masked : {false, true}) {
            SCOPED_TRACE(::testing::Message() << op.name << (masked ? " masked" : ""));
            auto params = op.params();
            if (masked)
                addMask(params.get(), op.blendRow);
            MP_Init("", 2, 1920, 1080);
            MP_UI_SetCancelRequest(1);
            NeighbourhoodImage image = src;
            NeighbourhoodImage out(src.size(), 4321);
            // A cancelled call reports MP_SUCCESS, so its return value does not tell the caller
            // that nothing was written.
            EXPECT_EQ(op.driver(kRamp, kRamp, image.data(), out.data(), 6, 6, params.get()), MP_SUCCESS);
            EXPECT_EQ(out, NeighbourhoodImage(src.size(), 4321));
            EXPECT_EQ(op.driver(kRamp, kRamp, image.data(), image.data(), 6, 6, params.get()), MP_SUCCESS);
            EXPECT_EQ(image, src);
            // The request outlasts a call, as the second driver call above relies on, so it has to
            // be cleared by hand.
            MP_UI_SetCancelRequest(0);
            MP_Release();
        }
}
