/*
 * Runs the tone-curve and level operators over a fixed noise picture and compares whole images:
 * across thread counts, in place against a separate destination, and between operators that must
 * agree. The table kOperators says how to fill each parameter block and which row holds method and
 * opacity. The helper runCurve starts the engine, sends a copy of the block through the dispatcher
 * and releases the engine again. Progress arrives through a callback in g_reports, which the
 * helper trims to the operator's own reports. Two tests start the engine themselves, to call an
 * operator directly or to inspect the block afterwards.
 */
#include "engine/compute/cpu_dispatcher.h"
#include "engine/engine_init.h"
#include "engine/operators/gradation/gradation_curves.h"
#include "engine/params.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Image = std::vector<uint16_t>;

// Both sizes are prime, so the rows do not divide evenly among the threads: 211 is 3 * 70 + 1 and
// 8 * 26 + 3.
constexpr int W = 97;
constexpr int H = 211;

// Noise with a fixed seed plus black, white and the values that clip.
Image testImage()
{
    Image image(W * H * 3);
    uint32_t seed = 12345;
    for (uint16_t& v : image) {
        // A linear congruential step that relies on unsigned wrap-around. The upper 16 bits are
        // used because the low bits of such a generator repeat after short periods.
        seed = seed * 1664525u + 1013904223u;
        v = (uint16_t)(seed >> 16);
    }
    // These replace the first five pixels. Other tests rely on the positions: pixel 0 is black and
    // pixel 4 has a red value of 65535.
    const uint16_t special[][3] = {{0, 0, 0}, {65535, 65535, 65535}, {1, 1, 1}, {257, 0, 65534}, {65535, 20, 0}};
    for (int i = 0; i < 5; ++i)
        std::memcpy(&image[3 * i], special[i], sizeof special[i]);
    return image;
}

// Zeroes the whole block, so rows a test does not touch stay neutral and no geometry set is
// active. The luminance weights sum to 1.
std::unique_ptr<MP_Params> blankCurveParams()
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->lumr = 0.299f;
    params->lumg = 0.587f;
    params->lumb = 0.114f;
    return params;
}

// A brightening curve that is not the diagonal.
void setCurve(MP_Params* params, int row, float lift = 0.0f)
{
    // The lift raises the second point and lowers the fourth by the same amount: 0.1 gives 0.4 and
    // 0.6, -0.1 gives 0.2 and 0.8. The end points stay at 0 and 1.
    const float y[6] = {0.0f, 0.3f + lift, 0.52f, 0.7f - lift, 0.86f, 1.0f};
    for (int k = 0; k < 6; ++k) {
        params->p[row][2 * k] = 0.2f * (float)k;
        params->p[row][2 * k + 1] = y[k];
    }
}

// Method and opacity share one row, the first after the operator's own rows. Opacity is in
// percent.
void setOpacity(MP_Params* params, int layerRow, float method, float opacity)
{
    params->p[layerRow][0] = method;
    params->p[layerRow][1] = opacity;
}

// One additive geometry set around the centre.
void addCurveGeometrySet(MP_Params* params, int row)
{
    // Entries not assigned here keep the zero from blankCurveParams. Callers pass the row right
    // after the method and opacity row.
    float* set = params->p[row];
    set[0] = 1.0f;
    set[1] = set[2] = 0.25f;
    set[3] = 1.0f;
    set[5] = 1.0f;
    set[6] = set[7] = 0.5f;
}

// The name lacks the "MP_calcPixel" prefix, which runCurve adds. The set-up functions are plain
// pointers, so the lambdas in the table cannot capture anything.
struct Operator {
    const char* name;
    int layerRow;
    void (*setUp)(MP_Params*);
};

const Operator kOperators[] = {
    {"GradationLagrange", 1, [](MP_Params* p) { setCurve(p, 0); }},
    {"LogGradationLagrange", 1, [](MP_Params* p) { setCurve(p, 0); }},
    {"AdjustLuminance", 8,
     [](MP_Params* p) {
         // Moves each level off its neutral place (k + 1) / 9 by 0.03 or 0.08. The levels still
         // rise and stay below 1: the first is about 0.141, the last about 0.969.
         for (int k = 0; k < 8; ++k)
             p->p[k][0] = (float)(k + 1) / 9.0f + (k % 2 ? 0.08f : 0.03f);
     }},
    {"ColorGradation", 3,
     [](MP_Params* p) {
         // Each channel gets a different curve, so mixing up the rows would change the picture.
         setCurve(p, 0, 0.1f);
         setCurve(p, 1);
         setCurve(p, 2, -0.1f);
     }},
    {"LogColorGradation", 3,
     [](MP_Params* p) {
         setCurve(p, 0, 0.1f);
         setCurve(p, 1);
         setCurve(p, 2, -0.1f);
     }},
};

// Progress reports of the last operator call (engine start and end excluded).
std::vector<float> g_reports;

// Runs as the engine's reporter. It ignores the first argument and keeps the fraction, so tests
// can check both the number and the values of the reports.
void recordReport(int, float fraction)
{
    g_reports.push_back(fraction);
}

class GradationCurves : public ::testing::Test {
protected:
    // Clears hook and reporter even when an assertion ended the test early, so neither reaches the
    // next test. After runCurve the engine is already released, so MP_Release is called a second
    // time here.
    void TearDown() override
    {
        MP_SetAllocationHook(nullptr);
        MP_SetProgressEngineReporter(nullptr);
        MP_Release();
    }

    // Runs the operator through the dispatcher on `threads` threads, in
    // place or into a separate destination holding `fill`.
    static Image runCurve(const std::string& op, const MP_Params& block, int threads, bool inPlace, int* result = nullptr,
                     uint16_t fill = 0)
    {
        MP_Init("", threads, 1920, 1080);
        // The dispatcher gets a private copy, so the caller's block can serve several runs. A test
        // for changes to the block therefore cannot use this helper.
        auto params = std::make_unique<MP_Params>(block);
        Image source = testImage();
        Image destination(source.size(), fill);
        uint16_t* out = inPlace ? source.data() : destination.data();
        // Cleared after MP_Init, so reports from the engine start are dropped.
        g_reports.clear();
        const int r = MP_calcCPUKernel(("MP_calcPixel" + op).c_str(), W, H, source.data(), out, 6, 6, params.get(),
                                       0, 0.0f, 1.0f);
        if (result)
            *result = r;
        // Saved before MP_Release and put back after it, so reports made during the release do not
        // count.
        const std::vector<float> reports = g_reports;
        MP_Release();
        g_reports = reports;
        return inPlace ? source : destination;
    }
};

TEST_F(GradationCurves, SameBytesAtAnyThreadCountAndInPlace)
{
    for (const Operator& op : kOperators) {
        // Variant 0 is plain at full opacity, variant 1 uses another layer method at 60 %, variant
        // 2 adds a geometry set.
        for (int variant = 0; variant < 3; ++variant) {
            auto params = blankCurveParams();
            op.setUp(params.get());
            setOpacity(params.get(), op.layerRow, 0.0f, 100.0f);
            if (variant == 1)
                setOpacity(params.get(), op.layerRow, 3.0f, 60.0f);  // a layer method at 60 %
            if (variant == 2)
                addCurveGeometrySet(params.get(), op.layerRow + 1);
            // The single-threaded run into a separate destination is the reference. It must differ
            // from the input first, because an operator that did nothing would pass the
            // comparisons below.
            const Image reference = runCurve(op.name, *params, 1, false);
            EXPECT_NE(reference, testImage()) << op.name << " has no effect, variant " << variant;
            EXPECT_EQ(runCurve(op.name, *params, 3, false), reference) << op.name << ", variant " << variant;
            EXPECT_EQ(runCurve(op.name, *params, 8, false), reference) << op.name << ", variant " << variant;
            EXPECT_EQ(runCurve(op.name, *params, 8, true), reference) << op.name << " in place, variant " << variant;
        }
    }
}

TEST_F(GradationCurves, EqualChannelCurvesMatchTheLuminanceCurveAndBlackStaysBlack)
{
    auto luminance = blankCurveParams();
    setCurve(luminance.get(), 0);
    setOpacity(luminance.get(), 1, 0.0f, 100.0f);
    auto colour = blankCurveParams();
    // All three channels get the curve the luminance operator uses, so the two pictures may differ
    // only by one unit of rounding.
    for (int row = 0; row < 3; ++row)
        setCurve(colour.get(), row);
    setOpacity(colour.get(), 3, 0.0f, 100.0f);

    const Image a = runCurve("GradationLagrange", *luminance, 3, false);
    const Image b = runCurve("ColorGradation", *colour, 3, false);
    for (size_t i = 0; i < a.size(); ++i)
        ASSERT_LE(std::abs((int)a[i] - (int)b[i]), 1) << "value " << i;
    // The first three values are the black pixel that testImage puts at the start.
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(a[c], 0);
        EXPECT_EQ(b[c], 0);
    }
    // Gains above 1 clip the brightest channel at 65535.
    EXPECT_EQ(a[3 * 4], 65535);
}

TEST_F(GradationCurves, DiagonalCurveCalledDirectlyDarkensWhiteByAboutOnePercent)
{
    // This test bypasses runCurve, so it starts the engine itself and leaves the release to
    // TearDown.
    MP_Init("", 3, 1920, 1080);
    auto params = blankCurveParams();
    for (int k = 0; k < 6; ++k)
        params->p[0][2 * k] = params->p[0][2 * k + 1] = 0.2f * (float)k;
    params->p[1][1] = 100.0f;
    // One white and one black pixel, processed in place: source and destination are the same
    // pointer.
    Image pixels = {65535, 65535, 65535, 0, 0, 0};
    ASSERT_EQ(MP_calcPixelGradationLagrange(2, 1, pixels.data(), pixels.data(), 6, 6, params.get()), MP_SUCCESS);
    // Accepts about 64680 to 65080, so an unchanged 65535 would fail as well.
    EXPECT_NEAR(pixels[0], 0.99 * 65535, 200);
    EXPECT_EQ(pixels[3], 0);
}

TEST_F(GradationCurves, LogVariantsSquareACopyOfThePoints)
{
    struct Case {
        const char* log;
        const char* plain;
        int curves;
        int layerRow;
    } cases[] = {{"LogGradationLagrange", "GradationLagrange", 1, 1}, {"LogColorGradation", "ColorGradation", 3, 3}};
    for (const Case& c : cases) {
        auto params = blankCurveParams();
        // The lifts are 0, 0.05 and 0.1, so the three channel curves differ.
        for (int row = 0; row < c.curves; ++row)
            setCurve(params.get(), row, 0.05f * (float)row);
        setOpacity(params.get(), c.layerRow, 0.0f, 100.0f);
        // A full copy taken before any run, both to detect changes and to build the squared points
        // from the originals.
        const MP_Params before = *params;

        MP_Init("", 3, 1920, 1080);
        Image first = testImage();
        ASSERT_EQ(MP_calcCPUKernel((std::string("MP_calcPixel") + c.log).c_str(), W, H, first.data(), first.data(), 6,
                                   6, params.get(), 0, 0.0f, 1.0f),
                  MP_SUCCESS);
        EXPECT_EQ(std::memcmp(params->p, before.p, sizeof before.p), 0) << c.log << " changed the caller's points";
        // Uses the same block again. Had the operator squared the points in place, this run would
        // square them twice and give another image.
        Image second = testImage();
        MP_calcCPUKernel((std::string("MP_calcPixel") + c.log).c_str(), W, H, second.data(), second.data(), 6, 6,
                         params.get(), 0, 0.0f, 1.0f);
        EXPECT_EQ(first, second) << c.log << ": a second run gives another image";
        MP_Release();

        // The same image as the plain operator with squared points.
        auto squared = std::make_unique<MP_Params>(before);
        // Squares both coordinates of every point: (0.2, 0.3) becomes (0.04, 0.09). The method and
        // opacity row is left alone.
        for (int row = 0; row < c.curves; ++row)
            for (int i = 0; i < 12; ++i)
                squared->p[row][i] *= squared->p[row][i];
        EXPECT_EQ(runCurve(c.plain, *squared, 3, false), first) << c.log;
    }
}

TEST_F(GradationCurves, FailingAllocationWritesNothingAndReportsNoProgress)
{
    MP_SetProgressEngineReporter(recordReport);
    // The names select entries of kOperators, which supplies the set-up and the row for each.
    // GradationLagrange is not among them.
    for (const char* name : {"LogGradationLagrange", "AdjustLuminance", "ColorGradation", "LogColorGradation"}) {
        for (const Operator& op : kOperators) {
            if (std::string(op.name) != name)
                continue;
            auto params = blankCurveParams();
            op.setUp(params.get());
            setOpacity(params.get(), op.layerRow, 0.0f, 100.0f);
            g_reports.clear();
            // Clears the buffers before the hook goes in, so the operator has to ask for memory
            // again. The hook then refuses each request it is asked about, whatever the size.
            MP_ClearBufferForced();
            MP_SetAllocationHook([](uint64_t) { return false; });
            int result = 0;
            // The filling of 4242 shows whether anything was written, since the destination must
            // come back holding only that value.
            const Image out = runCurve(name, *params, 3, false, &result, 4242);
            MP_SetAllocationHook(nullptr);
            EXPECT_EQ(result, MP_OUTOFMEMORY) << name;
            EXPECT_EQ(out, Image(out.size(), 4242)) << name << " wrote into the destination";
            EXPECT_TRUE(g_reports.empty()) << name << " reported progress";
        }
    }
}

TEST_F(GradationCurves, LuminanceCurveReportsProgressOnceAndLogVariantAfterRounds)
{
    // Set before runCurve, which starts and releases the engine around the call. The reporter
    // stays in place until TearDown.
    MP_SetProgressEngineReporter(recordReport);
    auto params = blankCurveParams();
    setCurve(params.get(), 0);
    setOpacity(params.get(), 1, 0.0f, 100.0f);
    g_reports.clear();
    // Runs on three threads and must still report once, with the final fraction 1.
    runCurve("GradationLagrange", *params, 3, false);
    ASSERT_EQ(g_reports.size(), 1u);
    EXPECT_FLOAT_EQ(g_reports[0], 1.0f);
    g_reports.clear();
    runCurve("LogGradationLagrange", *params, 1, false);  // 211 rows: 3 rounds on one thread, report after round 0
    ASSERT_EQ(g_reports.size(), 1u);
}

TEST_F(GradationCurves, LevelsAtTheirOwnPositionsKeepTheImage)
{
    auto params = blankCurveParams();
    // The neutral levels are 1/9, 2/9 up to 8/9, the same places from which the table's set-up
    // moves them.
    for (int k = 0; k < 8; ++k)
        params->p[k][0] = (float)(k + 1) / 9.0f;
    params->p[8][1] = 100.0f;
    const Image out = runCurve("AdjustLuminance", *params, 3, false);
    // The seed is fixed, so this equals the picture runCurve built for itself. Two units of
    // rounding are allowed.
    const Image in = testImage();
    for (size_t i = 0; i < in.size(); ++i)
        ASSERT_LE(std::abs((int)out[i] - (int)in[i]), 2) << "value " << i;
}

}  // namespace
