/*
 * Runs the composite colour drivers, which build their result from several steps or hand a
 * computed curve to another operator, on small synthetic pictures and checks curves, bytes and
 * side effects. A hook copies each curve block handed over into a global list, so a test can see
 * which operator got which points. Most runs go through one helper that brackets the driver with
 * MP_Init and MP_Release and works on copies; tests that look at what a driver writes into its
 * block call it directly. A table of drivers with ready settings then feeds the checks they share:
 * thread counts, in-place runs, an untouched block and a refused allocation. Hooks and path
 * switches are global, so a test that sets one has to put it back.
 */
#include "tests/engine/operators/colour/colour_test_support.h"

#include "engine/compute/kernel_shape.h"
#include "engine/compute/operator_registry.h"
#include "engine/operators/blur/local_contrast.h"
#include "engine/operators/colour/composite_steps.h"
#include "engine/operators/colour/flatten_luminance.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/colour/light_shadow.h"
#include "engine/operators/colour/luminance_curves.h"
#include "engine/operators/colour/polfilter_pastell.h"
#include "engine/operators/colour/reduce_fog.h"
#include "engine/operators/colour/tone_curve_looks.h"
#include "engine/operators/colour/weighed_bw_point.h"
#include "engine/operators/gradation/gradation_curves.h"
#include "engine/progress_values.h"
#include "engine/scratch_buffer.h"
#include "engine/shared_tables.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace colourtest;

namespace {

constexpr int kW = 96;
constexpr int kH = 64;

// The signature shared by the drivers, so one helper and one table can run them all. The returned
// status is what the tests compare with MP_SUCCESS or MP_OUTOFMEMORY.
typedef int (*Driver)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// A colourful picture with soft gradients and a few hard edges.
Image picture(int w = kW, int h = kH)
{
    Image image((size_t)w * h * 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // All three formulas stay inside 16 bits: red ends at 57479 and green at 52375 at
            // most, while blue is cut by the modulo.
            uint16_t* p = &image[((size_t)y * w + x) * 3];
            p[0] = (uint16_t)(8000 + 50000 * x / w);
            // The last term is a checkerboard of 16-pixel squares, 9000 apart, laid over the
            // vertical ramp. It supplies hard edges.
            p[1] = (uint16_t)(4000 + 40000 * y / h + ((x / 16 + y / 16) % 2) * 9000);
            p[2] = (uint16_t)((x * 997 + y * 613) % 60000);
        }
    }
    return image;
}

// Runs the driver directly on `threads` threads.
Image runDirect(Driver driver, int threads, const MP_Params& base, const Image& source, bool inPlace = false,
                int w = kW, int h = kH, int* result = nullptr)
{
    MP_Init("", threads, 1920, 1080);
    // The driver gets its own copy of the block, so values it writes back are lost to the caller.
    // Tests that need them call the driver themselves.
    auto params = std::make_unique<MP_Params>(base);
    Image image = source;
    Image out(source.size(), 0);
    // In place means that source and destination are the same buffer; out then stays unused.
    const int r = driver(w, h, image.data(), inPlace ? image.data() : out.data(), 6, 6, params.get());
    // The status is passed on only when asked for; the helper itself does not check it.
    if (result)
        *result = r;
    MP_Release();
    return inPlace ? image : out;
}

// Records the y values of every curve handed to a curve operator.
struct Handed {
    Driver driver;
    // Indexed by block row: x takes the even entries of the row, y the odd ones.
    std::vector<float> x[3];
    std::vector<float> y[3];
};
// The hook is called without any context of its own, so the records have to go to a global.
std::vector<Handed> g_handed;

void record(MP_CompositeDriver driver, const MP_Params* params)
{
    // Takes rows 0 to 2 as six x, y pairs, whatever the receiving operator uses them for. With a
    // single-curve operator row 1 holds blend settings, so y[1][0] is then the opacity in p[1][1].
    Handed h{driver, {}, {}};
    for (int row = 0; row < 3; ++row)
        for (int j = 0; j < 6; ++j) {
            h.x[row].push_back(params->p[row][2 * j]);
            h.y[row].push_back(params->p[row][2 * j + 1]);
        }
    g_handed.push_back(h);
}

// Scope guard for the hook: it starts with an empty list and removes the hook on every way out,
// also when a failed ASSERT leaves the test early.
struct RecordCurves {
    RecordCurves()
    {
        g_handed.clear();
        MP_SetCurveHandOverHook(record);
    }
    ~RecordCurves() { MP_SetCurveHandOverHook(nullptr); }
};

void expectPoints(const std::vector<float>& got, std::initializer_list<float> want, const char* what)
{
    // Keeps the loop below inside got. A failed ASSERT leaves only this helper, and the calling
    // test goes on.
    ASSERT_EQ(got.size(), want.size()) << what;
    int k = 0;
    for (float w : want)
        EXPECT_NEAR(got[k++], w, 1e-5f) << what << " point " << k - 1;
}

// Two sliders in rows 0 and 1, with the blend row 2 at full opacity.
std::unique_ptr<MP_Params> dynamicLuminance(float i, float k)
{
    auto params = blankParams();
    params->p[0][0] = i;
    params->p[1][0] = k;
    params->p[2][1] = 100.0f;
    return params;
}

float lum(const uint16_t* p)
{
    // The weights add up to 1, so white gives 1 and the result can be compared as a share of the
    // full range.
    return (0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) / 65535.0f;
}

}  // namespace

TEST(LuminanceCurves, DynamicLuminanceHandsOverItsCurveFamily)
{
    // The first three cases are corners of the slider square. In the last one i is at its middle,
    // and the curve is the straight line although k is 0.7.
    const struct {
        float i, k;
        std::initializer_list<float> y;
    } cases[] = {
        {0.0f, 0.0f, {0.0f, 0.05f, 0.16f, 0.34f, 0.61f, 1.0f}},
        {1.0f, 1.0f, {0.0f, 0.52f, 0.69f, 0.71f, 0.78f, 1.0f}},
        {1.0f, 0.0f, {0.0f, 0.36f, 0.61f, 0.79f, 0.94f, 1.0f}},
        {0.5f, 0.7f, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so the list is empty before the run and one entry means one
        // hand-over.
        RecordCurves recorder;
        runDirect(MP_calcPixelDynamicLuminance, 3, *dynamicLuminance(c.i, c.k), picture());
        ASSERT_EQ(g_handed.size(), 1u);
        EXPECT_EQ(g_handed[0].driver, &MP_calcPixelGradationLagrange);
        expectPoints(g_handed[0].x[0], {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, "x");
        expectPoints(g_handed[0].y[0], c.y, "y");
        EXPECT_EQ(g_handed[0].y[1][0], 100.0f) << "handed over without blending";
    }
}

TEST(LuminanceCurves, DoubleDynamicLuminanceAppliesTheCurveTwice)
{
    // One recorder spans both runs: one hand-over from the single driver and two from the double
    // one make the three expected below.
    RecordCurves recorder;
    const Image source = picture();
    const Image once = runDirect(MP_calcPixelDynamicLuminance, 3, *dynamicLuminance(0.8f, 0.0f), source);
    const Image twice = runDirect(MP_calcPixelDoubleDynamicLuminance, 3, *dynamicLuminance(0.8f, 0.0f), source);
    EXPECT_EQ(g_handed.size(), 3u);
    // Totals over all channels rank the pictures by brightness. The single pass must brighten the
    // source and the double pass must brighten it further.
    double sumSource = 0, sumOnce = 0, sumTwice = 0;
    for (size_t i = 0; i < source.size(); ++i) {
        sumSource += source[i];
        sumOnce += once[i];
        sumTwice += twice[i];
    }
    EXPECT_GT(sumOnce, sumSource);
    EXPECT_GT(sumTwice, sumOnce);
}

TEST(LuminanceCurves, HistogramEqualizeLeavesItsCurveInTheCallersBlock)
{
    // Called directly and not through runDirect, whose private copy of the block would hide the
    // curve written back.
    MP_Init("", 3, 1920, 1080);
    Image image = picture();
    Image out(image.size());
    auto params = blankParams();
    params->p[1][0] = 2.75f;  // becomes its integer part
    params->p[1][1] = 100.0f;
    ASSERT_EQ(MP_calcPixelHistogramEqualize(kW, kH, image.data(), out.data(), 6, 6, params.get()), MP_SUCCESS);
    // Row 0 brings the strength in and comes back as the curve, x in the even and y in the odd
    // entries. The strength is therefore set again before the next run.
    for (int j = 0; j < 6; ++j) {
        EXPECT_FLOAT_EQ(params->p[0][2 * j], 0.2f * j);
        EXPECT_FLOAT_EQ(params->p[0][2 * j + 1], 0.2f * j) << "strength 0 gives the identity";
    }
    EXPECT_EQ(params->p[1][0], 2.0f);

    // A quarter at 0.3, the rest at 0.9: the distribution is 0 at 0.2 and a
    // quarter at 0.4 .. 0.8, so strength 1 pulls the curve down there.
    params->p[0][0] = 1.0f;
    Image twoTone = flatImage(kW * kH, 60000, 60000, 60000);
    for (int i = 0; i < kW * kH / 4; ++i)
        twoTone[3 * i] = twoTone[3 * i + 1] = twoTone[3 * i + 2] = 20000;
    MP_calcPixelHistogramEqualize(kW, kH, twoTone.data(), out.data(), 6, 6, params.get());
    // Full strength moves a point 35 % of the way from the straight line to the distribution: at
    // 0.2 that is 0.2 - 0.07 = 0.13, at 0.8 it is 0.8 - 0.55 * 0.35 = 0.6075.
    EXPECT_NEAR(params->p[0][3], 0.2f - 0.2f * 0.35f, 1e-6f);
    EXPECT_NEAR(params->p[0][9], 0.8f - (0.8f - 0.25f) * 0.35f, 0.01f);
    // The last pixel belongs to the bright part, which the lowered curve must darken.
    EXPECT_LT(out[3 * (kW * kH - 1)], 60000);

    // Nothing between the histogram's ends (all black): the identity, no NaN.
    Image black(image.size(), 0);
    MP_calcPixelHistogramEqualize(kW, kH, black.data(), out.data(), 6, 6, params.get());
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(params->p[0][2 * j + 1], params->p[0][2 * j]);
    EXPECT_EQ(out, black);

    // Weights that sum above 1 keep the histogram index in its bins.
    params->lumr = params->lumg = params->lumb = 0.9f;
    // With these weights white has a luminance of 2.7, far beyond the last bin if the index were
    // not limited.
    Image white = flatImage(kW * kH, 65535, 65535, 65535);
    EXPECT_EQ(MP_calcPixelHistogramEqualize(kW, kH, white.data(), out.data(), 6, 6, params.get()), MP_SUCCESS);
    for (int j = 0; j < 12; ++j)
        EXPECT_TRUE(std::isfinite(params->p[0][j]));
    MP_Release();
}

TEST(FogReduction, FullStrengthIsTheStretchTheHighlightCurveAndLocalContrast)
{
    // The expected picture is built below by calling the three steps by hand with the settings
    // that strength 1 stands for. The comparison is exact, so a changed constant or order in the
    // driver shows up here.
    auto params = blankParams();
    params->p[0][0] = 1.0f;
    params->p[1][1] = 100.0f;
    params->previewscalingfactor = 0.1f;
    params->unit_kernel_multiplier = 1.0f;
    params->kernel_exponent = 2.0f;
    const Image source = picture();
    const Image fog = runDirect(MP_calcPixelReduceFog, 3, *params, source);

    MP_Init("", 3, 1920, 1080);
    Image work(source.size());
    Image in = source;
    // One block serves all three steps. Each step's settings overwrite the rows it needs, while
    // the other values, such as the range found by the first step, stay in it.
    auto copy = std::make_unique<MP_Params>(*params);
    copy->p[0][0] = 0.25f;
    copy->p[1][0] = 0.0f;
    ASSERT_EQ(MP_calcPixelWeighedBW(kW, kH, in.data(), work.data(), 6, 6, copy.get()), MP_SUCCESS);
    // The step leaves the range it used in the block. The two ends lie symmetrically: 1 - 0.1125 =
    // 0.8875.
    EXPECT_FLOAT_EQ(copy->lummin, 0.1125f);
    EXPECT_FLOAT_EQ(copy->lummax, 0.8875f);
    copy->p[0][0] = 1.0f;
    copy->p[2][0] = 0.0f;  // highlight exponent 1.95
    copy->p[3][0] = 0.5f;
    copy->p[4][1] = 100.0f;
    // From here on the steps run in place, each taking the output of the one before as its source.
    MP_calcPixelLightShadow(kW, kH, work.data(), work.data(), 6, 6, copy.get());
    copy->p[0][0] = 0.5f;
    // Prepares the kernel for the local contrast call below, so it has to come first.
    MP_CalcKernelShapeTable(25, copy.get());
    copy->p[1][0] = 0.75f;
    // Six x, y pairs with y running 0, 0.5, 0.8, 0.8, 0.5, 0: a hump that is highest in the middle
    // and 0 at both ends.
    const float curve[12] = {0.0f, 0.0f, 0.2f, 0.5f, 0.4f, 0.8f, 0.6f, 0.8f, 0.8f, 0.5f, 1.0f, 0.0f};
    std::copy(curve, curve + 12, copy->p[2]);
    copy->p[3][1] = 100.0f;
    MP_calcPixelLocalContrast(kW, kH, work.data(), work.data(), 6, 6, copy.get());
    MP_Release();
    EXPECT_EQ(fog, work);
}

TEST(FogReduction, WidensTheRangeOfAHazyGradient)
{
    // A grey ramp from 0.55 to 0.9 of the full range. 0.35 * x is evaluated first, so the division
    // is done in floating point and the last column reaches 0.9.
    Image hazy((size_t)kW * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                hazy[((size_t)y * kW + x) * 3 + c] = (uint16_t)(65535.0 * (0.55 + 0.35 * x / (kW - 1)));
    auto params = blankParams();
    params->p[0][0] = 1.0f;
    params->p[1][1] = 100.0f;
    params->previewscalingfactor = 0.1f;
    params->unit_kernel_multiplier = 1.0f;
    params->kernel_exponent = 2.0f;
    const Image out = runDirect(MP_calcPixelReduceFog, 3, *params, hazy);
    // Started the wrong way round, so the first pixel sets both ends.
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < kW * kH; ++i) {
        lo = std::min(lo, lum(&out[3 * i]));
        hi = std::max(hi, lum(&out[3 * i]));
    }
    // The source spans 0.35, so the result has to span at least 0.4375.
    EXPECT_GE(hi - lo, 0.35f * 1.25f);

    // Strength 0: stretch at opacity 0, identity highlight curve, no local contrast.
    params->p[0][0] = 0.0f;
    // The steps still compute at strength 0, so rounding is allowed for: 40 of 65535 is about 0.06
    // %. ASSERT stops at the first channel that is off.
    const Image none = runDirect(MP_calcPixelReduceFog, 3, *params, hazy);
    for (size_t i = 0; i < hazy.size(); ++i)
        ASSERT_NEAR(none[i], hazy[i], 40) << i;
}

TEST(LuminanceFlattening, PlanesWindowAndStrengthZero)
{
    MP_Init("", 3, 1920, 1080);
    // A uniform picture is flat everywhere before the blur.
    Image grey = flatImage(12 * 10, 30000, 31000, 32000);
    // Both planes hold one value per pixel, here 12 * 10.
    std::vector<uint16_t> flat(120), mean(120);
    MP_CalcFlattenPlanes(12, 10, grey.data(), flat.data(), mean.data());
    // 65535 stands for completely flat. The mean plane takes the plain average of the channels,
    // here 31000.
    EXPECT_TRUE(std::all_of(flat.begin(), flat.end(), [](uint16_t v) { return v == 65535; }));
    EXPECT_EQ(mean[0], 31000);

    // One white pixel at (3, 3) of a black picture: the corner averages it over 16 positions.
    Image dot(12 * 10 * 3, 0);
    for (int c = 0; c < 3; ++c)
        dot[(3 * 12 + 3) * 3 + c] = 65535;
    MP_CalcFlattenPlanes(12, 10, dot.data(), flat.data(), mean.data());
    // The white pixel spread over 16 positions gives f = 0.0625. Then (0.0625 - 0.025) / 0.975 is
    // about 0.0385, its root doubled about 0.39, and the flatness about 0.61.
    const float f = (float)(3 * 65535 / 3) / 16.0f * 0.000015259022f;
    const float flatness = 1.0f - std::clamp(2.0f * std::sqrt((f - 0.025f) / 0.975f), 0.0f, 1.0f);
    EXPECT_EQ(flat[0], (uint16_t)(int)(flatness * 65535.0f));

    // The row-buffer form and the pixel-by-pixel form (no buffer to be had) agree.
    const Image varied = picture();
    std::vector<uint16_t> flatA(kW * kH), meanA(kW * kH), flatB(kW * kH), meanB(kW * kH);
    MP_CalcFlattenPlanes(kW, kH, varied.data(), flatA.data(), meanA.data());
    // Refuses every engine allocation that asks the hook. The result vectors were made before and
    // do not depend on it.
    MP_SetAllocationHook([](uint64_t) { return false; });
    MP_CalcFlattenPlanes(kW, kH, varied.data(), flatB.data(), meanB.data());
    MP_SetAllocationHook(nullptr);
    EXPECT_EQ(flatA, flatB);
    EXPECT_EQ(meanA, meanB);
    // With the fast path off a further form is compared with the same flatness plane.
    MP_SetOperatorFastPath(false);
    MP_CalcFlattenPlanes(kW, kH, varied.data(), flatB.data(), meanB.data());
    MP_SetOperatorFastPath(true);
    EXPECT_EQ(flatA, flatB);
    // Both strongly textured and completely flat places must occur, otherwise the equalities above
    // could hold between constant planes.
    EXPECT_GT(std::count_if(flatA.begin(), flatA.end(), [](uint16_t v) { return v < 30000; }), 0);
    EXPECT_GT(std::count(flatA.begin(), flatA.end(), 65535), 0);

    // Reference 0.5, w = 0: weight only for means 0.4 .. 0.6, 16383 a at 0.5.
    std::vector<int32_t> window(65536);
    MP_FillFlattenWindow(window.data(), 32768 * 0.000015259022f, 0.0f, 1.0f);
    EXPECT_EQ(window[32768], 16383);
    // A step of 7 still crosses the whole table. The gaps from 0.399 to 0.401 and from 0.599 to
    // 0.601 are left unchecked, since rounding may put an edge entry on either side.
    for (int i = 0; i < 65536; i += 7) {
        const float v = i / 65535.0f;
        if (v < 0.399f || v > 0.601f)
            ASSERT_EQ(window[i], 0) << i;
        else if (v > 0.401f && v < 0.599f)
            ASSERT_GT(window[i], 0) << i;
    }
    MP_FillFlattenWindow(window.data(), 0.5f, 0.0f, 0.5f);
    // Entry 32768 is 0.5000076, a hair above the reference 0.5, so the root is just below 1. Half
    // of 16383 is 8191.5, which becomes about 8191.2 and is stored as 8191.
    EXPECT_EQ(window[32768], (int32_t)(std::sqrt(1.0f - (32768 * 0.000015259022f - 0.5f) / 0.1f) * 16383.0f * 0.5f));
    MP_Release();

    auto params = blankParams();
    params->p[1][0] = 0.5f;
    params->p[2][0] = 0.2f;
    params->p[3][2] = params->p[3][3] = params->p[3][4] = 0.5f;
    params->p[4][1] = 100.0f;
    const Image source = picture();
    // Strength 0 must give back the exact bytes, not just a close picture, although the other
    // settings are filled in.
    EXPECT_EQ(runDirect(MP_calcPixelFlattenLuminance, 3, *params, source), source);
    params->p[0][0] = 1.0f;
    EXPECT_NE(runDirect(MP_calcPixelFlattenLuminance, 3, *params, source), source);
}

TEST(PolfilterPastell, PastelStepAndNeutralPolfilter)
{
    const float grey[3] = {0.5f, 0.5f, 0.5f};
    const float black[3] = {0.0f, 0.0f, 0.0f};
    float out[3];
    // Middle grey at full amount is lifted to about 0.933, the same in all three channels.
    MP_PastelPixel(1.0f, grey, out);
    for (float v : out)
        EXPECT_NEAR(v, 0.933f, 0.001f);
    // Black has no brightness to work with and must still come out as exactly 0, not as NaN.
    MP_PastelPixel(1.0f, black, out);
    for (float v : out)
        EXPECT_EQ(v, 0.0f);
    const float red[3] = {0.8f, 0.2f, 0.3f};
    // The colour still goes through the computation at amount 0, hence a tolerance and no exact
    // comparison.
    MP_PastelPixel(0.0f, red, out);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out[c], red[c], 1e-5f) << "amount 0 keeps the colour";

    auto params = blankParams();
    params->p[0][0] = params->p[1][0] = params->p[2][0] = 0.5f;
    params->p[3][1] = 100.0f;
    params->previewscalingfactor = 0.1f;
    params->unit_kernel_multiplier = 1.0f;
    params->kernel_exponent = 2.0f;
    // Filled before the run, because runDirect passes the driver a copy of the block as it is at
    // that moment.
    MP_CalcKernelShapeTable(50, params.get());
    const Image source = picture();
    // Sliders in the middle do not switch this look off: the picture is expected to change.
    const Image pol = runDirect(MP_calcPixelPolfilter, 3, *params, source);
    EXPECT_NE(pol, source);
}

TEST(Toning, NeutralSlidersCopyTheSourceAndStepsRunOnlyWhenActive)
{
    const Image source = picture();
    auto params = blankParams();
    // Eight sliders, one per row, with 0.5 as the neutral value; row 8 is the blend row.
    for (int k = 0; k < 8; ++k)
        params->p[k][0] = 0.5f;
    params->p[8][1] = 100.0f;
    {
        RecordCurves recorder;
        // With nothing active the bytes are copied as they are, at full opacity and also at 40.
        // The empty list afterwards covers both runs.
        EXPECT_EQ(runDirect(MP_calcPixelBWcorrection, 3, *params, source), source);
        params->p[8][1] = 40.0f;
        EXPECT_EQ(runDirect(MP_calcPixelBWcorrection, 3, *params, source), source) << "masked";
        EXPECT_TRUE(g_handed.empty());
    }
    params->p[8][1] = 100.0f;
    // So close to 0.5 the slider still counts as neutral. The 0.5005 used further down is already
    // active, so the limit lies between the two.
    params->p[0][0] = 0.50023f;
    {
        RecordCurves recorder;
        runDirect(MP_calcPixelBWcorrection, 3, *params, source);
        EXPECT_TRUE(g_handed.empty());
    }
    params->p[0][0] = 0.5005f;
    params->p[6][0] = 0.4f;
    {
        RecordCurves recorder;
        runDirect(MP_calcPixelBWcorrection, 3, *params, source);
        // Two sliders are off neutral and give two hand-overs. Their order matters, as the second
        // step works on the result of the first.
        ASSERT_EQ(g_handed.size(), 2u);
        EXPECT_EQ(g_handed[0].driver, &MP_calcPixelGradationLagrange);
        EXPECT_EQ(g_handed[1].driver, &MP_calcPixelColorGradation);
    }
}

TEST(Toning, HighlightCurveFollowsTheMedian)
{
    // Grey 32775 falls into bin 8192: median offset 0.
    const Image grey = flatImage(kW * kH, 32775, 32775, 32775);
    auto params = blankParams();
    for (int k = 0; k < 8; ++k)
        params->p[k][0] = 0.5f;
    params->p[0][0] = 1.0f;
    params->p[8][1] = 100.0f;
    EXPECT_EQ(MP_ToningMedianOffset(kW, kH, grey.data(), params.get()), 0.0f);
    RecordCurves recorder;
    runDirect(MP_calcPixelBWcorrection, 3, *params, grey);
    // Only slider 0 is off neutral, so there is one hand-over.
    ASSERT_EQ(g_handed.size(), 1u);
    // The knots are not evenly spaced. Up to the middle the curve is a straight lift by 1.11: 0.2
    // goes to 0.222 and 0.5 to 0.555.
    expectPoints(g_handed[0].x[0], {0.0f, 0.2f, 0.5f, 0.65f, 0.8f, 1.0f}, "x");
    expectPoints(g_handed[0].y[0], {0.0f, 0.222f, 0.555f, 0.76f, 0.965f, 1.0f}, "y");

    // A dark picture moves the bends down.
    const Image dark = flatImage(kW * kH, 8000, 8000, 8000);
    EXPECT_LT(MP_ToningMedianOffset(kW, kH, dark.data(), params.get()), -0.5f);
    // Weights above 1 keep the bin inside the histogram.
    params->lumr = params->lumg = params->lumb = 1.0f;
    // White has a luminance of 3 here. It must count in the top bin, which gives the largest
    // offset, about 1.
    const Image white = flatImage(kW * kH, 65535, 65535, 65535);
    EXPECT_NEAR(MP_ToningMedianOffset(kW, kH, white.data(), params.get()), 1.0f, 0.001f);
}

TEST(Toning, CalibrationAtTheMiddleIsStraightAndTheDiagramStaysInside)
{
    // Five sliders in the middle, three reference values in row 6 and the blend settings in row 7.
    auto params = blankParams();
    for (int k = 0; k < 5; ++k)
        params->p[k][0] = 0.5f;
    params->p[6][2] = 0.3f;
    params->p[6][3] = 0.6f;
    params->p[6][4] = 0.8f;
    params->p[7][1] = 100.0f;
    {
        RecordCurves recorder;
        runDirect(MP_calcPixelToneCalibrate, 3, *params, picture());
        // The first hand-over carries one curve per channel, so all three rows are compared. Of
        // the second, row 0 is compared.
        ASSERT_EQ(g_handed.size(), 2u);
        EXPECT_EQ(g_handed[0].driver, &MP_calcPixelColorGradation);
        for (int row = 0; row < 3; ++row)
            for (int j = 0; j < 6; ++j)
                EXPECT_FLOAT_EQ(g_handed[0].y[row][j], g_handed[0].x[row][j]);
        for (int j = 0; j < 6; ++j)
            EXPECT_FLOAT_EQ(g_handed[1].y[0][j], g_handed[1].x[0][j]);
    }

    params->p[5][0] = 1.0f;  // diagram
    // In a 3 x 3 picture the diagram covers the middle row and the middle column, five pixels of
    // nine. The four corners must stay dark.
    const Image dark = flatImage(9, 0, 0, 0);
    const Image marked = runDirect(MP_calcPixelToneCalibrate, 1, *params, dark, false, 3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            const bool cross = (x == 1 || y == 1);
            const uint16_t* p = &marked[(y * 3 + x) * 3];
            EXPECT_EQ(cross, p[0] > 32000 && p[1] > 32000 && p[2] > 32000) << x << "," << y;
        }
    // Below 3 x 3 there is no diagram: the same picture as without it.
    for (auto size : {std::pair{1, 1}, std::pair{2, 5}, std::pair{5, 2}}) {
        // One side below 3 is enough to drop the diagram, hence 2 x 5 and 5 x 2 next to 1 x 1. The
        // run must still succeed.
        const Image small = flatImage(size.first * size.second, 1000, 2000, 3000);
        int result = -2;
        const Image drawn = runDirect(MP_calcPixelToneCalibrate, 1, *params, small, false, size.first, size.second,
                                      &result);
        EXPECT_EQ(result, MP_SUCCESS);
        auto plain = std::make_unique<MP_Params>(*params);
        plain->p[5][0] = 0.0f;
        EXPECT_EQ(drawn, runDirect(MP_calcPixelToneCalibrate, 1, *plain, small, false, size.first, size.second));
    }

    // A strength above the middle bends the red curve up about its reference.
    params->p[0][0] = 1.0f;
    float x[6], y[6];
    // The knot lies at 0.27, just below the reference 0.3, and is lifted by 0.15 of the distance
    // left to 1: 0.27 + 0.1095 = 0.3795.
    MP_CalibrationCurve(0.3f, 1.0f, 0.15f, x, y);
    EXPECT_FLOAT_EQ(x[2], 0.27f);
    EXPECT_FLOAT_EQ(y[2], 0.27f + 0.15f * 0.73f);
}

namespace {

// One row of the table below. params builds a new block on every call, so a test may change or
// hand over the one it got.
struct Composite {
    const char* name;
    Driver driver;
    std::unique_ptr<MP_Params> (*params)();
};

// Adds the kernel settings to a block and gives it back. Used by the looks that need a kernel.
std::unique_ptr<MP_Params> withKernel(std::unique_ptr<MP_Params> params)
{
    params->previewscalingfactor = 0.1f;
    params->unit_kernel_multiplier = 1.0f;
    params->kernel_exponent = 2.0f;
    MP_CalcKernelShapeTable(50, params.get());
    return params;
}

// The settings are well off neutral, because the tests expect a changed picture, and at full
// opacity. masked() lowers that opacity and has to know the blend row of each entry.
const Composite kComposites[] = {
    {"MP_calcPixelHistogramEqualize", MP_calcPixelHistogramEqualize,
     [] {
         auto p = blankParams();
         p->p[0][0] = 0.8f;
         p->p[1][1] = 100.0f;
         return p;
     }},
    {"MP_calcPixelDynamicLuminance", MP_calcPixelDynamicLuminance, [] { return dynamicLuminance(0.8f, 0.3f); }},
    {"MP_calcPixelDoubleDynamicLuminance", MP_calcPixelDoubleDynamicLuminance,
     [] { return dynamicLuminance(0.3f, 0.6f); }},
    {"MP_calcPixelReduceFog", MP_calcPixelReduceFog,
     [] {
         auto p = blankParams();
         p->p[0][0] = 0.7f;
         p->p[1][1] = 100.0f;
         return withKernel(std::move(p));
     }},
    {"MP_calcPixelFlattenLuminance", MP_calcPixelFlattenLuminance,
     [] {
         auto p = blankParams();
         p->p[0][0] = 0.8f;
         p->p[1][0] = 0.6f;
         p->p[2][0] = 0.3f;
         p->p[3][2] = p->p[3][3] = p->p[3][4] = 0.45f;
         p->p[4][1] = 100.0f;
         return p;
     }},
    {"MP_calcPixelPolfilter", MP_calcPixelPolfilter,
     [] {
         auto p = blankParams();
         p->p[0][0] = 0.7f;
         p->p[1][0] = 0.6f;
         p->p[2][0] = 0.3f;
         p->p[3][1] = 100.0f;
         return withKernel(std::move(p));
     }},
    {"MP_calcPixelPastell", MP_calcPixelPastell,
     [] {
         auto p = blankParams();
         p->p[0][0] = 0.7f;
         p->p[1][0] = 0.6f;
         p->p[2][0] = 0.4f;
         p->p[3][1] = 100.0f;
         return p;
     }},
    {"MP_calcPixelBWcorrection", MP_calcPixelBWcorrection,
     [] {
         auto p = blankParams();
         // Seven sliders are active; the last one stays neutral.
         const float v[8] = {0.7f, 0.4f, 0.55f, 0.6f, 0.3f, 0.6f, 0.45f, 0.5f};
         for (int k = 0; k < 8; ++k)
             p->p[k][0] = v[k];
         p->p[8][1] = 100.0f;
         return p;
     }},
    {"MP_calcPixelToneCalibrate", MP_calcPixelToneCalibrate,
     [] {
         auto p = blankParams();
         const float v[5] = {0.7f, 0.3f, 0.6f, 0.8f, 0.5f};
         for (int k = 0; k < 5; ++k)
             p->p[k][0] = v[k];
         // With the diagram switched on, the shared tests cover its drawing too.
         p->p[5][0] = 1.0f;
         p->p[6][2] = 0.4f;
         p->p[6][3] = 0.5f;
         p->p[6][4] = 0.6f;
         p->p[7][1] = 100.0f;
         return p;
     }},
};

// The same composite with opacity 60 % in its blend row.
std::unique_ptr<MP_Params> masked(const Composite& c)
{
    auto p = c.params();
    // The blend row is found from a part of the name. "Dynamic" matches both luminance drivers,
    // and Polfilter and Pastell fall through to row 3. A new table entry whose blend row is
    // another one needs a case of its own here.
    const int blendRow = std::string(c.name).find("Equalize") != std::string::npos ? 1
                         : std::string(c.name).find("Dynamic") != std::string::npos ? 2
                         : std::string(c.name).find("Fog") != std::string::npos ? 1
                         : std::string(c.name).find("Flatten") != std::string::npos ? 4
                         : std::string(c.name).find("BWcorrection") != std::string::npos ? 8
                         : std::string(c.name).find("ToneCalibrate") != std::string::npos ? 7
                                                                                          : 3;
    p->p[blendRow][1] = 60.0f;
    return p;
}

}  // namespace

TEST(CompositeLooks, ReachedByNameAndTheSameAtEveryThreadCountAndInPlace)
{
    const Image source = picture();
    for (const Composite& c : kComposites) {
        EXPECT_EQ(MP_GetOperatorDriver(c.name).driver, c.driver) << c.name;
        // Bound by reference because the elements of an initializer list are const and a
        // unique_ptr cannot be copied.
        for (const auto& params : {c.params(), masked(c)}) {
            // One thread gives the reference for the other runs. It must differ from the source,
            // or the comparisons below would also pass for drivers that do nothing.
            const Image one = runDirect(c.driver, 1, *params, source);
            EXPECT_NE(one, source) << c.name;
            EXPECT_EQ(runDirect(c.driver, 3, *params, source), one) << c.name;
            EXPECT_EQ(runDirect(c.driver, 8, *params, source), one) << c.name;
            EXPECT_EQ(runDirect(c.driver, 3, *params, source, true), one) << c.name << " in place";
        }
    }
}

TEST(CompositeLooks, TheCallersBlockStaysAsItWas)
{
    const Image source = picture();
    for (const Composite& c : kComposites) {
        if (c.driver == MP_calcPixelHistogramEqualize)
            continue;  // leaves its curve in the block by design
        for (const auto& params : {c.params(), masked(c)}) {
            // Called directly, because runDirect would hand over a copy and hide any change to the
            // block.
            MP_Init("", 3, 1920, 1080);
            auto before = std::make_unique<MP_Params>(*params);
            Image in = source;
            Image out(source.size());
            c.driver(kW, kH, in.data(), out.data(), 6, 6, params.get());
            MP_Release();
            // Compares the whole block, so a value changed in a row that the test never set is
            // found as well.
            EXPECT_EQ(std::memcmp(before.get(), params.get(), sizeof(MP_Params)), 0) << c.name;
            EXPECT_EQ(in, source) << c.name;
        }
    }
}

TEST(CompositeLooks, ARefusedWorkImageGivesMinusOneAndLeavesTheDestination)
{
    const Image source = picture();
    // A constant filling makes any write to the destination visible.
    const Image stale(source.size(), 12345);
    for (const Composite& c : kComposites) {
        if (c.driver == MP_calcPixelHistogramEqualize)
            continue;  // has no work image
        MP_Init("", 3, 1920, 1080);
        // Refuses only requests of exactly one picture, 96 * 64 * 6 = 36864 bytes. Other
        // allocations go through, so it is the work image that fails.
        MP_SetAllocationHook([](uint64_t size) { return size != (uint64_t)kW * kH * 6; });
        auto params = masked(c);
        Image in = source;
        Image out = stale;
        EXPECT_EQ(c.driver(kW, kH, in.data(), out.data(), 6, 6, params.get()), MP_OUTOFMEMORY) << c.name;
        // Removed before the next driver is set up, which needs its allocations again.
        MP_SetAllocationHook(nullptr);
        MP_Release();
        EXPECT_EQ(out, stale) << c.name;
    }
}

namespace {

// The reporter below captures nothing, so it collects into a global.
std::vector<float> g_reports;

}  // namespace

// Each step of the fog reduction reports into its own third; the run ends at
// the top of the span and leaves the span as the dispatcher gave it.
TEST(FogReduction, ReportsInThirds)
{
    MP_Init("", 3, 1920, 1080);
    g_reports.clear();
    MP_SetProgressEngineReporter([](int id, float fraction) {
        // Keeps the reports of this run only: 5 is the id passed to MP_calcCPUKernel below.
        if (id == 5)
            g_reports.push_back(fraction);
    });
    auto params = withKernel(blankParams());
    params->p[0][0] = 0.6f;
    params->p[1][1] = 100.0f;
    Image image = picture();
    Image out(image.size());
    // The last two arguments are the start and the length of the span, so the reports run from 0.2
    // to 0.8.
    EXPECT_EQ(MP_calcCPUKernel("MP_calcPixelReduceFog", kW, kH, image.data(), out.data(), 6, 6, params.get(), 5,
                               0.2f, 0.6f),
              MP_SUCCESS);
    MP_SetProgressEngineReporter(nullptr);
    MP_Release();
    ASSERT_FALSE(g_reports.empty());
    for (float f : g_reports) {
        EXPECT_GE(f, 0.2f - 1e-6f);
        EXPECT_LE(f, 0.8f + 1e-6f);
    }
    // Third k covers 0.2 + 0.2 k up to 0.2 more; for k = 1 that is above 0.4 up to 0.6. Both ends
    // are shifted by 1e-4, so a report of 0.4 still counts for the step that ends there.
    auto inThird = [](int k) {
        return std::any_of(g_reports.begin(), g_reports.end(), [k](float f) {
            return f > 0.2f + 0.2f * k + 1e-4f && f <= 0.2f + 0.2f * (k + 1) + 1e-4f;
        });
    };
    EXPECT_TRUE(inThird(0));
    EXPECT_TRUE(inThird(1));
    EXPECT_TRUE(inThird(2));
}
