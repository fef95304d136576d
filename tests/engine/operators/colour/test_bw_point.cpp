/*
 * Checks the operators that stretch each channel between a black and a white level, and those that
 * first derive the levels from sliders or from the picture. Levels travel in lummin and lummax of
 * the parameter block: the basic operator reads them there, the deriving ones leave theirs there.
 * Many checks therefore run a deriving operator, take its levels and compare its picture with the
 * basic operator's at the same levels. The basic operator itself is held against the formula in
 * stretched(). The last two checks force failures and cancellation and expect the destination to
 * keep its fill value.
 */
#include "tests/engine/operators/colour/tonal_test_support.h"

#include "engine/compute/operator_registry.h"
#include "engine/operators/colour/bw_point.h"
#include "engine/operators/colour/weighed_bw_point.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>

using namespace colourtest;
using namespace tonaltest;

namespace {

const char* const kBW = "MP_calcPixelbwpoint";
const char* const kManual = "MP_calcPixelmanualbwpoint";
const char* const kAutomatic = "MP_calcPixelautomaticbwpoint";
const char* const kManualRGB = "MP_calcPixelManualRGBpoint";
const char* const kWeighedRGB = "MP_calcPixelWeighedRGB";
const char* const kWeighedBW = "MP_calcPixelWeighedBW";
const char* const kHalfWeighedBW = "MP_calcPixelHalfWeighedBW";

// Gives the levels directly, without any slider conversion. The basic operator and
// MP_calcHalfBWPoint are driven with this block as well as the automatic one.
std::unique_ptr<MP_Params> levels(float black, float white)
{
    auto params = blankParams();
    params->lummin = black;
    params->lummax = white;
    params->p[0][1] = 100.0f;  // the automatic point's opacity
    return params;
}

// The stretch the Part fixes, in single precision.
uint16_t stretched(uint16_t v, float black, float white)
{
    // The small factor is 1 / 65535. Results are compared for equality, so the order of operations
    // counts: subtract, then multiply by the reciprocal rather than divide. With levels 0.2 and
    // 0.7 the factor is 2, and an input of 0.45 lands on 0.5.
    float x = ((float)v * 0.000015259022f - black) * (1.0f / (white - black));
    x = x > 0.0f ? (x < 1.0f ? x : 1.0f) : 0.0f;
    // The cast cuts off the fraction instead of rounding, which is why a product just below a
    // whole number comes out one step lower.
    return (uint16_t)(int)(x * 65535.0f);
}

}  // namespace

TEST(BWPoint, DriversAreReachedByName)
{
    const struct {
        const char* name;
        MP_OperatorDriver driver;
    } drivers[] = {{kBW, &MP_calcPixelbwpoint},
                   {kManual, &MP_calcPixelmanualbwpoint},
                   {kAutomatic, &MP_calcPixelautomaticbwpoint},
                   {kManualRGB, &MP_calcPixelManualRGBpoint},
                   {kWeighedRGB, &MP_calcPixelWeighedRGB},
                   {kWeighedBW, &MP_calcPixelWeighedBW},
                   {kHalfWeighedBW, &MP_calcPixelHalfWeighedBW}};
    for (const auto& d : drivers)
        EXPECT_EQ(MP_GetOperatorDriver(d.name).driver, d.driver) << d.name;
}

TEST(BWPoint, StretchesEveryChannelBetweenTheLevels)
{
    // With the whole 16-bit range as input, both clamped ends and every step between them are
    // compared exactly.
    const Image source = everyValue();
    for (const char* name : {kBW, kAutomatic}) {
        const Outcome run = runNamed(name, 4, *levels(0.2f, 0.7f), source, W, H);
        ASSERT_EQ(run.result, MP_SUCCESS);
        for (size_t i = 0; i < source.size(); ++i)
            ASSERT_EQ(run.image[i], stretched(source[i], 0.2f, 0.7f)) << name << " value " << source[i];
    }
}

// Levels 0 and 1: the single-precision round trip brings 512 values one step lower.
TEST(BWPoint, FullRangeLevelsLowerExactly512Values)
{
    const Image source = everyValue();
    const Outcome run = runNamed(kBW, 2, *levels(0.0f, 1.0f), source, W, H);
    int lowered = 0;
    // Red alone is counted, because it holds the value i at pixel i; going through all channels
    // would count values repeatedly.
    for (size_t i = 0; i < source.size(); i += 3) {
        ASSERT_GE(run.image[i] + 1, source[i]);
        ASSERT_LE(run.image[i], source[i]);
        lowered += run.image[i] != source[i];
    }
    EXPECT_EQ(lowered, 512);
    // One known lowered value: red of pixel 257 is 257, and its product falls just short of that.
    EXPECT_EQ(run.image[3 * 257], 256);
}

TEST(BWPoint, CrossedLevelsLeaveTheImageUnchanged)
{
    const Image source = everyValue();
    // Equal levels would divide by zero and reversed ones would invert the picture. A separate
    // destination starts filled with 7, so equality with the source proves that the pixels were
    // copied, not merely left alone.
    for (const auto& l : {std::pair{0.6f, 0.6f}, std::pair{0.8f, 0.3f}})
        for (const char* name : {kBW, kAutomatic}) {
            EXPECT_EQ(runNamed(name, 3, *levels(l.first, l.second), source, W, H, false, 7).image, source) << name;
            EXPECT_EQ(runNamed(name, 3, *levels(l.first, l.second), source, W, H, true).image, source) << name;
            EXPECT_EQ(runDirect(MP_calcHalfBWPoint, 3, *levels(l.first, l.second), source, W, H, false, 7).image,
                      source);
        }
}

TEST(BWPoint, HalfVariantAveragesStretchedAndSource)
{
    const Image source = everyValue();
    const Image full = runNamed(kBW, 4, *levels(0.1f, 0.6f), source, W, H).image;
    const Outcome half = runDirect(MP_calcHalfBWPoint, 4, *levels(0.1f, 0.6f), source, W, H);
    ASSERT_EQ(half.result, MP_SUCCESS);
    // The sum is formed in int, so two values of 65535 do not overflow, and the shift rounds an
    // odd sum down.
    for (size_t i = 0; i < source.size(); ++i)
        ASSERT_EQ(half.image[i], (full[i] + source[i]) >> 1) << i;
}

// Black is slider * 0.499 and white is slider * 0.499 + 0.501. A black slider of 0.5 gives 0.2495,
// a white slider of 0.6 gives 0.8004. Sliders from 0 to 1 thus keep black at or below 0.499 and
// white at or above 0.501, so the levels cannot cross.
TEST(BWPoint, ManualSlidersGiveTheLevelsAndLeaveThemInTheBlock)
{
    const Image source = everyValue();
    const struct {
        float black, white, lummin, lummax;
    } cases[] = {{0.0f, 1.0f, 0.0f, 1.0f}, {0.5f, 0.0f, 0.2495f, 0.501f}, {0.2f, 0.6f, 0.0998f, 0.8004f}};
    for (const auto& c : cases) {
        auto params = blankParams();
        params->p[0][0] = c.black;
        params->p[1][0] = c.white;
        params->p[2][1] = 100.0f;
        const Outcome run = runNamed(kManual, 4, *params, source, W, H);
        EXPECT_FLOAT_EQ(run.params.lummin, c.lummin);
        EXPECT_FLOAT_EQ(run.params.lummax, c.lummax);
        EXPECT_EQ(run.image, runNamed(kBW, 4, *levels(run.params.lummin, run.params.lummax), source, W, H).image);
    }
}

// Red black 1.2 and white 0 cross the levels (0.5988 and 0.501): manual RGB
// then stretches by 1 from the black level, so red below it becomes 0.
TEST(BWPoint, ManualRGBCrossedLevelsStretchByOneFromBlack)
{
    const Image source = everyValue();
    auto params = blankParams();
    // Rows 0 and 1 are red's black and white, 2 and 3 green's, 4 and 5 blue's. Only red is
    // crossed, which shows that the fallback is decided per channel.
    const float sliders[6] = {1.2f, 0.0f, 0.0f, 1.0f, 0.3f, 0.8f};
    for (int row = 0; row < 6; ++row)
        params->p[row][0] = sliders[row];
    params->p[6][1] = 100.0f;
    const Outcome run = runNamed(kManualRGB, 4, *params, source, W, H);
    ASSERT_EQ(run.result, MP_SUCCESS);
    const float black = 1.2f * 0.499f;
    for (size_t i = 0; i < source.size(); i += 3) {
        const uint16_t red = source[i];
        if ((float)red * 0.000015259022f < 0.5988f) {
            ASSERT_EQ(run.image[i], 0) << red;
        }
        // With a factor of 1 nothing reaches white: full red gives 1 - 0.5988 = 0.4012, about
        // 26292.
        const float x = (float)red * 0.000015259022f - black;
        const uint16_t expected = (uint16_t)(int)(std::min(1.0f, std::max(0.0f, x)) * 65535.0f);
        ASSERT_EQ(run.image[i], expected) << red;
        ASSERT_EQ(run.image[i + 1], stretched(source[i + 1], 0.0f, 1.0f * 0.499f + 0.501f));
        ASSERT_EQ(run.image[i + 2], stretched(source[i + 2], 0.3f * 0.499f, 0.8f * 0.499f + 0.501f));
    }
    // The block keeps the blue pair.
    EXPECT_FLOAT_EQ(run.params.lummin, 0.3f * 0.499f);
    EXPECT_FLOAT_EQ(run.params.lummax, 0.8f * 0.499f + 0.501f);
}

// Half opacity through the masked pass lands halfway; outside a geometry set
// the pixel keeps its value (through the float round trip).
TEST(BWPoint, MaskedPassBlendsTheStretch)
{
    const Image source = everyValue();
    auto params = blankParams();
    params->p[0][0] = 0.4f;
    params->p[1][0] = 0.6f;
    params->p[2][1] = 50.0f;
    // The reference uses the slider formula by hand, levels 0.1996 and 0.8004, so it does not
    // depend on the manual operator's own conversion.
    const Image full = runNamed(kBW, 4, *levels(0.4f * 0.499f, 0.6f * 0.499f + 0.501f), source, W, H).image;
    const Image half = runNamed(kManual, 4, *params, source, W, H).image;
    for (size_t i = 0; i < source.size(); ++i)
        ASSERT_NEAR(half[i], (full[i] + source[i]) / 2, 1) << i;

    params->p[2][1] = 100.0f;
    // The geometry set goes in the row right after blend row 2. Opacity is back at 100, so the
    // position inside or outside the set is all that decides between stretch and source.
    addGeometrySet(params.get(), 3);
    const Image inside = runNamed(kManual, 4, *params, source, W, H).image;
    const size_t corner = 0;                            // pixel (0, 0): outside the set
    const size_t centre = 3 * ((size_t)(H / 2) * W + W / 2);  // inside
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(inside[corner + c], source[corner + c], 1);
        EXPECT_NEAR(inside[centre + c], full[centre + c], 1);
    }
}

// Spread moves both levels inwards by spread * 0.45: 0.5 gives 0.225 and 0.775. Even a spread of 1
// leaves a window 0.1 wide, so the levels stay in order and the steepest stretch is tenfold.
TEST(WeighedBW, SpreadGivesSymmetricLevelsInTheBlock)
{
    const Image source = everyValue();
    const struct {
        float spread, lummin, lummax;
    } cases[] = {{0.0f, 0.0f, 1.0f}, {1.0f, 0.45f, 0.55f}, {0.5f, 0.225f, 0.775f}};
    for (const auto& c : cases) {
        auto params = blankParams();
        params->p[0][0] = c.spread;
        params->p[1][1] = 100.0f;
        const Outcome run = runNamed(kWeighedBW, 4, *params, source, W, H);
        EXPECT_FLOAT_EQ(run.params.lummin, c.lummin);
        EXPECT_FLOAT_EQ(run.params.lummax, c.lummax);
        EXPECT_EQ(run.image, runNamed(kBW, 4, *levels(c.lummin, c.lummax), source, W, H).image) << c.spread;
    }
}

// Layer method 0 at 50 % without geometry: the 14-bit fixed-point mix.
TEST(WeighedBW, HalfOpacityIsTheFixedPointMix)
{
    const Image source = everyValue();
    auto params = blankParams();
    params->p[0][0] = 0.6f;
    params->p[1][1] = 50.0f;
    const Image mixed = runNamed(kWeighedBW, 4, *params, source, W, H).image;
    const Image stretch = runNamed(kBW, 4, *levels(0.6f * 0.45f, 1.0f - 0.6f * 0.45f), source, W, H).image;
    // Half opacity is 8192 of 16384. The shift by 14 rounds down, so 3 and 4 mix to 3, and the
    // largest sum, about 1.07 billion, still fits an int. No tolerance is given, unlike in the
    // manual operator's blend check.
    for (size_t i = 0; i < source.size(); ++i)
        ASSERT_EQ(mixed[i], (8192 * stretch[i] + 8192 * source[i]) >> 14) << i;
}

// Clip amounts 0 (0.01 %) on a picture whose darkest value, 0, holds 1 % of
// the pixels in every channel: black levels 0, the stretch of levels 0 and 1.
TEST(WeighedRGB, DarkestValueAboveTheClipAmountGivesLevelsZeroAndOne)
{
    Image source = everyValue();
    // The loop blackens 1966 consecutive values, about 655 whole pixels, so all three channels get
    // their share. An amount of 0.01 % is fewer than 7 of the 65536 pixels, well below that.
    for (size_t i = 0; i < source.size() / 100; ++i)
        source[i] = 0;
    auto params = blankParams();
    params->p[3][1] = 100.0f;
    const Outcome run = runNamed(kWeighedRGB, 4, *params, source, W, H);
    ASSERT_EQ(run.result, MP_SUCCESS);
    EXPECT_EQ(run.image, runNamed(kBW, 4, *levels(0.0f, 1.0f), source, W, H).image);
}

// A clip amount of 1 (25 %) blackens the darkest quarter of each channel and
// keeps white at white.
TEST(WeighedRGB, ClipAmountBlackensThatShareOfEachChannel)
{
    const Image source = everyValue();
    auto params = blankParams();
    // Rows 0 to 2 are the clip amounts of the three channels, and row 3 is the blend row.
    params->p[0][0] = params->p[1][0] = params->p[2][0] = 1.0f;
    params->p[3][1] = 100.0f;
    const Image out = runNamed(kWeighedRGB, 4, *params, source, W, H).image;
    for (int c = 0; c < 3; ++c) {
        int black = 0;
        uint16_t brightest = 0;
        for (size_t i = c; i < out.size(); i += 3) {
            black += out[i] == 0;
            brightest = std::max(brightest, out[i]);
        }
        // A quarter of 65536 pixels is 16384. Since each value occurs once per channel, the count
        // of zeros shows how many input values the black level swallowed; the margin of 8 allows
        // for its exact position.
        EXPECT_NEAR(black, W * H / 4, 8) << c;
        EXPECT_GE(brightest, 65534) << c;
    }
}

TEST(HalfWeighedBW, FindsTheSameLevelsAtAnyThreadCount)
{
    // A gradient from 10 % to 90 %: the levels sit at its ends.
    const int w = 300, h = 37;
    // The 37 rows do not divide evenly among eight threads, so uneven shares are covered too. The
    // levels of both runs are compared bit for bit, the true ends just within 0.001.
    const Image source = gradient(w, h, 0.1f, 0.9f);
    auto params = blankParams();
    params->p[1][1] = 100.0f;
    const Outcome one = runNamed(kHalfWeighedBW, 1, *params, source, w, h);
    const Outcome eight = runNamed(kHalfWeighedBW, 8, *params, source, w, h);
    ASSERT_EQ(one.result, MP_SUCCESS);
    EXPECT_EQ(one.params.lummin, eight.params.lummin);
    EXPECT_EQ(one.params.lummax, eight.params.lummax);
    EXPECT_NEAR(one.params.lummin, 0.1f, 0.001f);
    EXPECT_NEAR(one.params.lummax, 0.9f, 0.001f);
    EXPECT_EQ(one.image, eight.image);
    // Feeding the found levels back shows that the operator is the level search followed by
    // MP_calcHalfBWPoint, here on yet another thread count.
    const auto found = levels(one.params.lummin, one.params.lummax);
    EXPECT_EQ(one.image, runDirect(MP_calcHalfBWPoint, 3, *found, source, w, h).image);
}

// Every allocating driver: a refused table, scratch block, work image or
// histogram gives -1 and leaves a separate destination as it was.
TEST(BWPoint, RefusedAllocationLeavesTheDestinationUntouched)
{
    const int w = 61, h = 43;  // an image size no table or histogram shares
    const Image source = gradient(w, h, 0.1f, 0.9f);
    // Requests are picked out by byte size, so these must equal what the drivers ask for: 131072
    // for one table of 16-bit entries, 393216 for three, 262144 for one set of 32-bit counters.
    // The picture takes 61 * 43 * 6 = 15738 bytes, which matches none of them.
    const uint64_t table = 65536 * 2, tables = 3 * table, counters = 65536 * 4, bands = 8 * counters;
    const uint64_t image = (uint64_t)w * h * 6;
    auto withOpacity = [](int blendRow, float spread, float opacity) {
        auto params = blankParams();
        params->p[0][0] = spread;
        params->p[blendRow][1] = opacity;
        return params;
    };
    // Partial opacity needs the separate work image, so its allocation can be refused. The cases
    // at opacity 100 cover the table on the other path.
    auto masked = [&](int blendRow, float spread) { return withOpacity(blendRow, spread, 40.0f); };
    // Exactly one of name and direct is set in each case, and that decides below how the driver is
    // called.
    const struct {
        const char* name;
        Driver direct;
        std::unique_ptr<MP_Params> params;
        uint64_t refused;
    } cases[] = {
        {kBW, nullptr, levels(0.1f, 0.8f), table},
        {nullptr, MP_calcHalfBWPoint, levels(0.1f, 0.8f), table},
        {kManual, nullptr, masked(2, 0.3f), table},
        {kAutomatic, nullptr, levels(0.1f, 0.8f), table},
        {kManualRGB, nullptr, masked(6, 0.3f), tables},
        {kWeighedRGB, nullptr, masked(3, 0.3f), image},
        {kWeighedRGB, nullptr, masked(3, 0.3f), counters},
        {kWeighedBW, nullptr, masked(1, 0.3f), image},
        {kWeighedBW, nullptr, masked(1, 0.3f), table},
        {kWeighedBW, nullptr, withOpacity(1, 0.3f, 100.0f), table},
        {kHalfWeighedBW, nullptr, masked(1, 0.3f), bands},
        {kHalfWeighedBW, nullptr, masked(1, 0.3f), image},
        {kHalfWeighedBW, nullptr, masked(1, 0.3f), table},
        {kHalfWeighedBW, nullptr, withOpacity(1, 0.3f, 100.0f), table},
    };
    for (const auto& c : cases) {
        // Has to be in place before the run and is made anew in each round, so that one case's
        // size is not carried into the next.
        RefuseSizes refuse({c.refused});
        const Outcome run = c.direct ? runDirect(c.direct, 4, *c.params, source, w, h, false, 7)
                                 : runNamed(c.name, 4, *c.params, source, w, h, false, 7);
        // The directly called driver has no name, and a null character pointer must not be
        // streamed.
        const char* label = c.name ? c.name : "MP_calcHalfBWPoint";
        EXPECT_EQ(run.result, MP_OUTOFMEMORY) << label << " " << c.refused;
        EXPECT_TRUE(std::all_of(run.image.begin(), run.image.end(), [](uint16_t v) { return v == 7; }))
            << label << " " << c.refused;
    }
}

// A cancelled run starts no band: the work image and histograms stay
// unwritten, so nothing is copied or blended into the destination.
TEST(BWPoint, CancelledRunLeavesTheDestinationUntouched)
{
    const Image source = everyValue();
    const struct {
        const char* name;
        int blendRow;
        float opacity;
    } cases[] = {{kWeighedRGB, 3, 100.0f}, {kWeighedRGB, 3, 50.0f}, {kWeighedBW, 1, 50.0f},
                 {kHalfWeighedBW, 1, 100.0f}, {kHalfWeighedBW, 1, 50.0f}, {kManualRGB, 6, 100.0f}};
    for (const auto& c : cases) {
        auto params = blankParams();
        params->p[0][0] = 0.4f;
        params->p[c.blendRow][1] = c.opacity;
        // The request is raised inside the driver call, right before the dispatcher, and withdrawn
        // right after it, so it covers this one run. The operator's result is passed on but not
        // compared; the check is about the destination.
        const Outcome run = runDriver(
            [&c](int w, int h, uint16_t* s, uint16_t* d, MP_Params* p) {
                MP_UI_SetCancelRequest(1);
                const int result = MP_calcCPUKernel(c.name, w, h, s, d, 6, 6, p, -1, 0.0f, 1.0f);
                MP_UI_SetCancelRequest(0);
                return result;
            },
            4, *params, source, W, H, false, 7);
        EXPECT_TRUE(std::all_of(run.image.begin(), run.image.end(), [](uint16_t v) { return v == 7; }))
            << c.name << " " << c.opacity;
    }
}
