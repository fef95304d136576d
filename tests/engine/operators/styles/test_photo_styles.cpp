/*
 * Runs the photo looks by name through the dispatcher and checks their step order, step settings,
 * geometry, progress and behaviour when memory is refused. Each table entry pairs a look with its
 * blend row and a fill function; styleParams turns it into a block. Many tests watch the chain
 * from inside: a step hook appends the name and working copy of each step to g_styleSteps, and an
 * allocation hook decides which buffers are granted. Both hooks and the record are global, so the
 * fixture resets them after each test, and a test that makes several runs clears the record
 * between them.
 */
#include "style_fixture.h"

#include "engine/operators/frame/float_convention.h"
#include "engine/progress_values.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {

// Like the other fill functions, this runs before styleParams writes elements 0 and 1 of the blend
// row, so a value put there does not survive. Here the blend row is 4 and nothing is lost.
void fillButtercream(MP_Params* p)
{
    p->p[0][0] = 0.8f;
    p->p[1][0] = 0.7f;
    p->p[2][0] = 0.2f;
    p->p[3][2] = 1.0f;
    p->p[3][3] = 0.8f;
    p->p[3][4] = 0.6f;
}

// Shared by four looks. For Orton and Infrared row 3 is the blend row, so the two values set there
// are replaced by 0 and 100; Holga and Lomo keep them.
void fillLensStyle(MP_Params* p)
{
    p->p[0][0] = 0.8f;
    p->p[1][0] = 0.6f;
    p->p[2][0] = 0.2f;
    p->p[3][0] = 0.5f;
    p->p[3][1] = 0.5f;
}

void fillDragan(MP_Params* p)
{
    p->p[0][0] = 0.7f;
    p->p[1][0] = 0.6f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.3f;
}

// Starts from the Dragan values and lowers row 2 from 0.5 to 0.2. Row 3 keeps Dragan's 0.3 in
// element 0 next to the three values added here, so a change to fillDragan also changes this look.
void fillLithPrint(MP_Params* p)
{
    fillDragan(p);
    p->p[2][0] = 0.2f;
    p->p[3][2] = 1.0f;
    p->p[3][3] = 0.9f;
    p->p[3][4] = 0.7f;
}

// High key blends in row 5 and keeps all five values. Low key blends in row 4, so its 0.4 there is
// overwritten with 0.
void fillKey(MP_Params* p)
{
    p->p[0][0] = 0.8f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.6f;
    p->p[3][0] = 0.5f;
    p->p[4][0] = 0.4f;
}

void fillCross(MP_Params* p)
{
    const float values[6] = {0.8f, 0.4f, 0.3f, 0.6f, 0.2f, 0.5f};
    for (int r = 0; r < 6; ++r)
        p->p[r][0] = values[r];
}

// Rows 3 and 4 switch on the optional grain and bloom. Both are above 0 so that both steps run and
// match the sequence listed for this look.
void fillIndianSummer(MP_Params* p)
{
    const float values[5] = {1.0f, 0.7f, 0.7f, 0.2f, 0.3f};
    for (int r = 0; r < 5; ++r)
        p->p[r][0] = values[r];
}

void fillAging(MP_Params* p)
{
    p->p[0][0] = 0.7f;
    p->p[1][0] = 0.3f;
    p->p[2][2] = 1.0f;
    p->p[2][3] = 0.8f;
    p->p[2][4] = 0.5f;
}

void fillYeartime(MP_Params* p)
{
    p->p[0][0] = 0.3f;
}

// Tests pick entries by position: 3 Lomo, 4 Dragan, 7 and 8 the two keys, 9 Cross, 10
// IndianSummer, 11 Aging. Add new looks at the end. The number is the blend row; the row after it
// holds the look's own geometry sets.
const StyleLook kPhotoStyleLooks[] = {
    {"MP_calcPixelStyleButtercream", 4, fillButtercream}, {"MP_calcPixelStyleHolga", 4, fillLensStyle},
    {"MP_calcPixelStyleOrton", 3, fillLensStyle},         {"MP_calcPixelStyleLomo", 4, fillLensStyle},
    {"MP_calcPixelStyleDragan", 4, fillDragan},           {"MP_calcPixelStyleLithPrint", 4, fillLithPrint},
    {"MP_calcPixelStyleInfrared", 3, fillLensStyle},      {"MP_calcPixelStyleHighKey", 5, fillKey},
    {"MP_calcPixelStyleLowKey", 4, fillKey},              {"MP_calcPixelStyleCross", 6, fillCross},
    {"MP_calcPixelStyleIndianSummer", 5, fillIndianSummer}, {"MP_calcPixelAging", 3, fillAging},
    {"MP_calcPixelYeartime", 1, fillYeartime},
};

// The operators each look runs, in order (IndianSummer: its optional steps).
const std::map<std::string, std::vector<std::string>> kPhotoStyleSequences = {
    {"MP_calcPixelStyleButtercream",
     {"LightShadow", "ColorMix", "Sepia", "LocalContrast", "BasicTools", "DynamicLuminance", "AddGrain"}},
    {"MP_calcPixelStyleHolga",
     {"ChromaticMove", "Focus", "LightShadow", "CenterLight", "DynamicLuminance", "AddGrain"}},
    {"MP_calcPixelStyleOrton",
     {"BasicTools", "ImageSmooth", "LocalContrast", "SoftRGBContrast", "DynamicLuminance", "AddGrain"}},
    {"MP_calcPixelStyleLomo",
     {"CenterLight", "BasicTools", "Focus", "GammaColor", "GradationLagrange", "DynamicLuminance", "AddGrain"}},
    {"MP_calcPixelStyleDragan",
     {"BleachBypass", "LocalContrast", "Enhance", "LocalContrast", "LocalContrast", "Sharpen", "DeNoiseAverage",
      "Sharpen", "DynamicLuminance"}},
    {"MP_calcPixelStyleLithPrint",
     {"GradationLagrange", "LocalContrast", "LocalContrast", "Sepia", "ImageBloom", "DynamicLuminance",
      "AddGrain"}},
    {"MP_calcPixelStyleInfrared",
     {"LocalContrast", "DynamicLuminance", "ColorFilter", "ColorFilter", "ImageBloom", "AddGrain"}},
    {"MP_calcPixelStyleHighKey",
     {"ColorIntensity", "LocalContrast", "LocalContrast", "GradationLagrange", "LocalContrast", "GradationLagrange",
      "LocalContrast", "GradationLagrange", "LocalContrast", "WeighedBW", "ColorTint"}},
    {"MP_calcPixelStyleLowKey",
     {"ColorIntensity", "LocalContrast", "LocalContrast", "GradationLagrange", "LocalContrast", "GradationLagrange",
      "LocalContrast", "GradationLagrange", "LocalContrast", "WeighedBW"}},
    {"MP_calcPixelStyleCross", {"ColorGradation", "DynamicLuminance", "AddGrain", "SoftBorderlight"}},
    {"MP_calcPixelStyleIndianSummer", {"ImageBloom", "AddGrain"}},
    {"MP_calcPixelAging", {"FractalGrain", "ColorIntensity", "Sepia", "BasicTools", "FractalGrain"}},
    {"MP_calcPixelYeartime", {"ColorPalette", "ColorTemperature", "LightShadow"}},
};

// The region row a look clears for each step operator.
const std::map<std::string, int> kPhotoStyleStepRegionRow = {
    {"GradationLagrange", 2}, {"WeighedBW", 2},       {"ColorMix", 3},        {"DynamicLuminance", 3},
    {"ColorIntensity", 3},    {"ColorTint", 3},       {"Sepia", 3},           {"Sharpen", 3},
    {"DeNoiseAverage", 3},    {"LocalContrast", 4},   {"AddGrain", 4},        {"Focus", 4},
    {"ImageSmooth", 4},       {"BleachBypass", 4},    {"SoftRGBContrast", 4}, {"GammaColor", 4},
    {"ColorGradation", 4},    {"ColorFilter", 4},     {"LightShadow", 5},     {"Enhance", 5},
    {"BasicTools", 5},        {"CenterLight", 5},     {"ImageBloom", 5},      {"ChromaticMove", 6},
    {"SoftBorderlight", 8},   {"FractalGrain", 5},    {"ColorPalette", 9},    {"ColorTemperature", 3},
};

// Drops the first 12 characters without looking at them, so "MP_calcPixelSepia" becomes "Sepia",
// the form used as key in the tables above. A name shorter than the prefix makes substr throw.
std::string photoStyleShortName(const std::string& name)
{
    return name.substr(std::string("MP_calcPixel").size());
}

// Removes the hooks here rather than in the tests, because a failed ASSERT leaves a test early and
// would otherwise pass its hooks on to the next one. They go before the base class shuts down.
class PhotoStyleTest : public EffectEngineTest {
protected:
    void TearDown() override
    {
        MP_SetStyleStepHook(nullptr);
        MP_SetAllocationHook(nullptr);
        g_styleSteps.clear();
        EffectEngineTest::TearDown();
    }
};

// The look's own geometry set is prepared after the steps: outside it the
// source stays, inside the look shows; in place gives the same bytes.
TEST_F(PhotoStyleTest, OwnGeometrySetLimitsTheLook)
{
    const int w = 48, h = 40;
    const Image source = styleTestImage(w, h);
    for (const StyleLook& look : kPhotoStyleLooks) {
        auto params = styleParams(look);
        setBlend(*params, look.blendRow, Blend::MethodAndSet, 0.0f);
        const Image out = runSucceeding(look.name, w, h, source, *params);
        EXPECT_EQ(runSucceeding(look.name, w, h, source, *params, true), out) << look.name << " in place";
        int changedInside = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Pixel centres as fractions of the picture: column 19 of 48 is at 0.406, inside
                // the centre zone around 0.4, and column 40 is at 0.844, outside the set. Pixels
                // between the two zones are not judged, as the set may fade there.
                const float fx = (x + 0.5f) / w, fy = (y + 0.5f) / h;
                const bool outside = std::fabs(fx - 0.4f) > 0.36f || std::fabs(fy - 0.6f) > 0.36f;
                const bool centre = std::fabs(fx - 0.4f) < 0.1f && std::fabs(fy - 0.6f) < 0.1f;
                for (int c = 0; c < 3; ++c) {
                    const int d = std::abs((int)pixelAt(out, w, x, y)[c] - (int)pixelAt(source, w, x, y)[c]);
                    if (outside) {
                        // One unit of difference is allowed for the blend's conversion to float
                        // and back.
                        ASSERT_LE(d, 1) << look.name << " at " << x << ", " << y;
                    }
                    // Counts only changes larger than that rounding, so rounding alone cannot pass
                    // as the look's effect.
                    if (centre && d > 1)
                        ++changedInside;
                }
            }
        EXPECT_GT(changedInside, 0) << look.name;
    }
}

// Every step runs the Part's operator with its region row cleared (or, for
// the season look, holding the look's own sets), in the look's order.
TEST_F(PhotoStyleTest, StepsRunTheirOperatorsWithTheirRegionRowCleared)
{
    const int w = 24, h = 20;
    const Image source = styleTestImage(w, h);
    MP_SetStyleStepHook(recordStyleStep);
    for (const StyleLook& look : kPhotoStyleLooks) {
        auto params = styleParams(look);
        const bool season = std::string(look.name) == "MP_calcPixelYeartime";
        if (season)
            setBlend(*params, look.blendRow, Blend::MethodAndSet, 0.0f);
        else
            for (int r = 0; r < MP_MAX_PARAMETER; ++r)
                params->p[r][MP_MAX_PARAMETERSETS - 1] = 0.77f;  // no set, but not an empty row
        // Copied before the run from the row after the blend row; the season look's steps are
        // compared with it element by element.
        const std::vector<float> ownRegion(params->p[look.blendRow + 1],
                                           params->p[look.blendRow + 1] + MP_MAX_PARAMETERSETS);
        // The hook only appends, so steps of the previous look would otherwise be counted with
        // this one.
        g_styleSteps.clear();
        runSucceeding(look.name, w, h, source, *params);
        std::vector<std::string> names;
        for (const StyleStepRecord& step : g_styleSteps) {
            const std::string name = photoStyleShortName(step.name);
            names.push_back(name);
            // A step missing from the region table makes at throw, so a new operator needs an
            // entry there as well as in the sequence.
            const float* row = step.copy.p[kPhotoStyleStepRegionRow.at(name)];
            for (int e = 0; e < MP_MAX_PARAMETERSETS; ++e)
                ASSERT_EQ(row[e], season ? ownRegion[e] : 0.0f) << look.name << " " << name << " element " << e;
        }
        EXPECT_EQ(names, kPhotoStyleSequences.at(look.name)) << look.name;
    }
}

// A table line writes p0 and rebuilds the kernel table for that radius.
TEST_F(PhotoStyleTest, DraganRebuildsTheKernelTableBeforeItsNeighbourhoodSteps)
{
    const int w = 24, h = 20;
    MP_SetStyleStepHook(recordStyleStep);
    const StyleLook dragan = kPhotoStyleLooks[4];
    runSucceeding(dragan.name, w, h, styleTestImage(w, h), *styleParams(dragan));
    // Stops here if the count is off, since the loop below indexes the record directly.
    ASSERT_EQ(g_styleSteps.size(), 9u);
    // Step numbers count from 0: step 1 is the first LocalContrast, step 2 Enhance, steps 3 and 4
    // the next two LocalContrast runs.
    const std::pair<int, float> tables[] = {{1, 0.1f}, {2, 0.1f}, {3, 0.3f}, {4, 1.0f}};
    for (auto [step, p0] : tables) {
        const MP_Params& copy = g_styleSteps[step].copy;
        EXPECT_EQ(copy.p[0][0], p0) << step;
        auto expected = std::make_unique<MP_Params>(copy);
        // With the preview scale of 0.1 the radius is 0.1 x p0 x 500: 5 for p0 = 0.1, 15 for 0.3
        // and 50 for 1.0. styleParams built the table for 5, so the last two can match only if the
        // chain rebuilt it. Starting from the step's own copy keeps the other inputs of the table
        // the same.
        MP_CalcKernelShapeTable((int)(0.1f * (p0 * 500.0f)), expected.get());
        EXPECT_EQ(copy.lx_max, expected->lx_max) << step;
        EXPECT_EQ(0, std::memcmp(copy.lx, expected->lx, sizeof(copy.lx))) << step;
    }
}

// Checks the six x, y pairs for y equal to x. The comparison is exact, so a curve that is off by
// rounding counts as changed.
bool photoStyleIdentityCurve(const float* row)
{
    for (int j = 0; j < 6; ++j)
        if (row[2 * j + 1] != row[2 * j])
            return false;
    return true;
}

TEST_F(PhotoStyleTest, NeutralValuesWriteIdentityCurves)
{
    const int w = 16, h = 12;
    const Image source = styleTestImage(w, h);
    MP_SetStyleStepHook(recordStyleStep);

    auto cross = styleParams(kPhotoStyleLooks[9]);
    // 0.5 is the neutral balance, and the first step must then get an identity curve in each of
    // its three channel rows.
    cross->p[0][0] = cross->p[1][0] = cross->p[2][0] = 0.5f;
    runSucceeding("MP_calcPixelStyleCross", w, h, source, *cross);
    ASSERT_EQ(g_styleSteps.front().name, "MP_calcPixelColorGradation");
    for (int c = 0; c < 3; ++c)
        EXPECT_TRUE(photoStyleIdentityCurve(g_styleSteps.front().copy.p[c])) << c;

    // One common balance gives one curve for all three channels.
    g_styleSteps.clear();
    cross->p[0][0] = cross->p[1][0] = cross->p[2][0] = 0.8f;
    runSucceeding("MP_calcPixelStyleCross", w, h, source, *cross);
    // A reference into the record, valid only until the record is cleared in the loop below.
    const MP_Params& common = g_styleSteps.front().copy;
    EXPECT_FALSE(photoStyleIdentityCurve(common.p[0]));
    for (int c = 1; c < 3; ++c)
        EXPECT_EQ(0, std::memcmp(common.p[0], common.p[c], 12 * sizeof(float))) << c;

    for (const StyleLook& look : {kPhotoStyleLooks[7], kPhotoStyleLooks[8]}) {
        const char* key = look.name;
        auto params = styleParams(look);
        // Row 0 at 0 takes the effect out of the curves; the steps themselves still run.
        params->p[0][0] = 0.0f;
        g_styleSteps.clear();
        runSucceeding(key, w, h, source, *params);
        int curves = 0;
        for (const StyleStepRecord& step : g_styleSteps)
            if (step.name == "MP_calcPixelGradationLagrange") {
                EXPECT_TRUE(photoStyleIdentityCurve(step.copy.p[0])) << key;
                ++curves;
            }
        // Both key looks contain three curve steps. Without the count, a chain that skipped them
        // would pass unnoticed.
        EXPECT_EQ(curves, 3) << key;
    }
}

// Each step advances the offset by its share; with no local-contrast step
// the shares add up to the dispatcher's scale. Ageing leaves its fifth.
TEST_F(PhotoStyleTest, StepsShareTheProgressRange)
{
    const int w = 16, h = 12;
    const Image source = styleTestImage(w, h);
    struct Case {
        int look;
        float grain, bloom;
    };
    // Grain and bloom are used for look 10 alone, with both optional steps, neither, or just the
    // grain. The total must reach 1 each time, so the shares have to follow the steps that really
    // run.
    const Case cases[] = {{9, 0, 0}, {3, 0, 0}, {10, 0.2f, 0.3f}, {10, 0.0f, 0.0f}, {10, 0.2f, 0.0f}};
    for (const Case& c : cases) {
        auto params = styleParams(kPhotoStyleLooks[c.look]);
        if (c.look == 10) {
            params->p[3][0] = c.grain;
            params->p[4][0] = c.bloom;
        }
        runSucceeding(kPhotoStyleLooks[c.look].name, w, h, source, *params);
        // The offset is a sum of rounded shares, so it is compared with a few units of float
        // tolerance.
        EXPECT_FLOAT_EQ(g_fProgressOffset, 1.0f) << kPhotoStyleLooks[c.look].name << " " << c.grain;
    }
    runSucceeding("MP_calcPixelAging", w, h, source, *styleParams(kPhotoStyleLooks[11]));
    // Aging runs five steps, and the scale of a single step is still in place after the run.
    EXPECT_EQ(g_fProgressScale, 1.0f / 5.0f);
    EXPECT_FLOAT_EQ(g_fProgressOffset, 1.0f);
}

// A chain whose step fails (its own buffers) goes on from the source, never
// from the unwritten heap image.
int photoStyleFailingStep(int, int, unsigned short*, unsigned short*, int, int, MP_Params*)
{
    // Reports failure without touching the target, as an operator does that cannot get its
    // buffers.
    return MP_OUTOFMEMORY;
}
const MP_StyleStepOperator kPhotoStyleFailing = {"failing", photoStyleFailingStep, 1, 2};

TEST_F(PhotoStyleTest, FailedStepsLeaveTheSource)
{
    const int w = 40, h = 30;
    const Image source = styleTestImage(w, h);
    // Two steps, so that the second one also starts after a failure. The setup functions are empty
    // because the failing operator reads no settings.
    const MP_StyleStep steps[] = {{&kPhotoStyleFailing, 0, [](MP_Params*, const MP_StyleValues&) {}},
                                  {&kPhotoStyleFailing, 0, [](MP_Params*, const MP_StyleValues&) {}}};
    for (bool masked : {false, true}) {
        auto params = blankParams();
        // Anything below 100 sends the result through the final blend. Mixing the source with
        // itself must still give the source exactly.
        params->p[3][1] = masked ? 99.0f : 100.0f;
        // The fill pattern differs from the picture, so an unwritten target cannot pass for the
        // source.
        Image dst(source.size(), 0x5A5A);
        Image src = source;
        EXPECT_EQ(MP_RunStyleChain(MP_StyleChain{steps, 2, 4}, w, h, src.data(), dst.data(), 6, 6, params.get()),
                  MP_SUCCESS);
        EXPECT_EQ(dst, source) << masked;
    }
}

// With the working image granted and every later allocation refused, the
// looks give the source or -1, never heap content: the heap block the
// working image takes is filled with two different patterns before two
// runs, and the two results must agree.
uint64_t g_photoStyleImageBytes = 0;
// Counts the granted image in the current run. It is set back to 0 before each run, or the hook
// would refuse the working image too.
int g_photoStyleGranted = 0;
bool photoStyleGrantFirstImage(uint64_t size)
{
    // Grants the first request of at least an image's size and refuses all others, smaller ones
    // included. g_photoStyleImageBytes must be set before the hook is installed.
    if (size >= g_photoStyleImageBytes && g_photoStyleGranted == 0) {
        ++g_photoStyleGranted;
        return true;
    }
    return false;
}

// Runs one look on copies of the picture and block. The dispatcher's result goes to the caller
// unjudged, since failure is a valid outcome here. The target starts at 0x5A5A, which lets the
// caller see whether a failed run wrote to it.
Image photoStyleRunOnDirtyHeap(const char* name, int w, int h, const Image& source, const MP_Params& block,
                               uint8_t pattern, int* result)
{
    Image src = source;
    Image dst(source.size(), 0x5A5A);
    auto params = std::make_unique<MP_Params>(block);
    // Drops buffers left from earlier runs, so that the working image has to come from the heap
    // during this run.
    MP_ClearBufferForced();
    g_photoStyleGranted = 0;
    // A freed block of the working image's size is what the next allocation
    // of that size gets back.
    void* dirty = std::malloc(g_photoStyleImageBytes);
    std::memset(dirty, pattern, g_photoStyleImageBytes);
    std::free(dirty);
    // Installed after the test's own copies are made and removed straight after the call, so it
    // covers only what the look asks for.
    MP_SetAllocationHook(photoStyleGrantFirstImage);
    *result = MP_calcCPUKernel(name, w, h, src.data(), dst.data(), 6, 6, params.get(), -1, 0.0f, 1.0f);
    MP_SetAllocationHook(nullptr);
    return dst;
}

TEST_F(PhotoStyleTest, RefusedStepBuffersNeverShowHeapContent)
{
    const int w = 96, h = 80;
    const Image source = styleTestImage(w, h);
    // Three channels of two bytes: 96 x 80 x 6 = 46080 bytes.
    g_photoStyleImageBytes = (uint64_t)w * h * 6;
    for (const StyleLook& look : kPhotoStyleLooks) {
        if (std::string(look.name) == "MP_calcPixelStyleIndianSummer")
            continue;  // its hue worker writes every pixel first
        auto params = styleParams(look);
        int first = 0, second = 0;
        const Image a = photoStyleRunOnDirtyHeap(look.name, w, h, source, *params, 0x00, &first);
        // Shows that the run really asked for a working image; otherwise the comparison of the two
        // patterns would prove nothing.
        EXPECT_EQ(g_photoStyleGranted, 1) << look.name;
        const Image b = photoStyleRunOnDirtyHeap(look.name, w, h, source, *params, 0xA7, &second);
        EXPECT_EQ(first, second) << look.name;
        // A heap byte that reached the result would be 0x00 in one run and 0xA7 in the other.
        EXPECT_EQ(a, b) << look.name;
        if (first != MP_SUCCESS) {
            EXPECT_EQ(a, Image(source.size(), 0x5A5A)) << look.name;
        }
    }
}

// One row of five pixels: the first four each meet a different reason to be left alone, and the
// last one must change.
Image indianSummerPixels()
{
    return Image{0,     0,     65535,  // pure blue
                 40000, 20000, 40000,  // blue ties the largest channel
                 30000, 31000, 32500,  // all within 0.05
                 30,    60,    10,     // darker than 0.001
                 26000, 40000, 6000};  // yellow-green: moves
}

TEST_F(PhotoStyleTest, IndianSummerCopiesBlueGreyAndBlackPixels)
{
    auto params = styleParams(kPhotoStyleLooks[10]);
    params->p[3][0] = 0.001f;
    params->p[4][0] = 0.0f;
    const Image source = indianSummerPixels();
    for (bool masked : {false, true}) {
        // Takes the masked path through the final blend, while 100 keeps to the direct one.
        params->p[5][1] = masked ? 99.0f : 100.0f;
        const Image out = runSucceeding("MP_calcPixelStyleIndianSummer", 5, 1, source, *params);
        // Masked, the final blend's float round trip may take one unit.
        for (int i = 0; i < 12; ++i)
            EXPECT_NEAR(out[i], source[i], masked ? 1 : 0) << i;
        // Values 12 to 14 are the yellow-green pixel; its change shows that the look ran at all.
        EXPECT_NE(std::vector<uint16_t>(out.begin() + 12, out.end()),
                  std::vector<uint16_t>(source.begin() + 12, source.end()));
    }
}

TEST_F(PhotoStyleTest, UnmaskedIndianSummerNeedsNoImageSizedBlock)
{
    const int w = 200, h = 150;
    const Image source = styleTestImage(w, h);
    auto params = styleParams(kPhotoStyleLooks[10]);
    // With grain and bloom at 0 neither optional step runs, which leaves the look's own
    // recolouring.
    params->p[3][0] = 0.0f;
    params->p[4][0] = 0.0f;
    // Made before the hook is set, as the reference for the run with restricted memory.
    const Image expected = runSucceeding("MP_calcPixelStyleIndianSummer", w, h, source, *params);
    EXPECT_NE(expected, source);
    g_photoStyleImageBytes = (uint64_t)w * h * 6;
    // Refuses blocks of 200 x 150 x 6 = 180000 bytes or more and grants smaller ones, so small
    // working buffers remain available. The hook stays in place until TearDown.
    MP_SetAllocationHook([](uint64_t size) { return size < g_photoStyleImageBytes; });
    EXPECT_EQ(runSucceeding("MP_calcPixelStyleIndianSummer", w, h, source, *params), expected);
    // The final blend needs the image-sized block, so this run must report the refusal and leave
    // the target at its fill pattern.
    params->p[5][1] = 99.0f;
    int result = 0;
    const Image refused = runOperator("MP_calcPixelStyleIndianSummer", w, h, source, *params, false, &result);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(refused, Image(source.size(), 0x5A5A));
}

TEST(PhotoStyleThreads, SameBytesOnEveryThreadCount)
{
    const int w = 40, h = 34;
    const Image source = styleTestImage(w, h);
    for (const StyleLook& look : kPhotoStyleLooks)
        expectSameOnEveryThreadCountInPlaceOrNot(look.name, w, h, source, *styleParams(look));
}

}  // namespace

#include <QImage>
#include <QPainter>

namespace {

// A landscape: blue sky, a yellow-green field, a red house with a grey roof.
Image photoStyleLandscape(int w, int h)
{
    // Sky and field are drawn first, then the house and roof over them, so the order of the tests
    // matters. At a height of 200 the sky covers rows 0 to 89, the roof rows 61 to 80 and the
    // house rows 81 to 139.
    Image image((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = &image[((size_t)y * w + x) * 3];
            const float fy = (float)y / h, fx = (float)x / w;
            if (fy < 0.45f) {
                p[0] = (uint16_t)(20000 + 20000 * fy);
                p[1] = (uint16_t)(35000 + 15000 * fy);
                p[2] = (uint16_t)(60000 - 5000 * fy);
            } else {
                p[0] = (uint16_t)(24000 + 14000 * fx);
                p[1] = (uint16_t)(36000 + 10000 * (1.0f - fy));
                p[2] = (uint16_t)(5000 + 4000 * fx);
            }
            if (fx > 0.55f && fx < 0.8f && fy > 0.4f && fy < 0.7f) {
                p[0] = 48000;
                p[1] = 12000;
                p[2] = 9000;
            }
            if (fx > 0.55f && fx < 0.8f && fy > 0.3f && fy <= 0.4f) {
                p[0] = p[1] = p[2] = 30000;
            }
        }
    return image;
}

// Every look on one picture, as a grid of PNG tiles in $STYLE_LOOK_PICTURES.
TEST(PhotoStylePictures, DISABLED_WriteEveryLook)
{
    // The DISABLED_ prefix keeps this out of normal runs; it must be asked for with
    // --gtest_also_run_disabled_tests. The variable has to name an existing folder, because
    // nothing here creates it.
    const char* folder = std::getenv("STYLE_LOOK_PICTURES");
    ASSERT_NE(folder, nullptr);
    const int w = 320, h = 200;
    // This is a plain TEST without the fixture, so it starts and releases the engine itself.
    MP_Init("", 3, 1920, 1080);
    const Image source = photoStyleLandscape(w, h);
    std::vector<std::pair<std::string, Image>> tiles = {{"source", source}};
    for (const StyleLook& look : kPhotoStyleLooks)
        tiles.push_back({look.name, runSucceeding(look.name, w, h, source, *styleParams(look))});
    // The hour is stored as a fraction of the day, so 5 becomes 0.208. The curve at 1 applies the
    // relit colour over the full range.
    for (float hour : {5.0f, 12.0f, 19.0f}) {
        auto params = blankParams();
        params->p[0][0] = hour / 24.0f;
        for (int j = 0; j < 6; ++j) {
            params->p[1][2 * j] = 0.2f * j;
            params->p[1][2 * j + 1] = 1.0f;
        }
        params->p[2][1] = 100.0f;
        tiles.push_back({"Daytime " + std::to_string((int)hour), runSucceeding("MP_calcPixelDaytime", w, h, source,
                                                                               *params)});
    }
    // The tiles hold their own pixels, so the engine is not needed for the drawing below.
    MP_Release();
    // Rounds up: the source, 13 looks and 3 hours make 17 tiles, and (17 + 3) / 4 = 5 rows.
    const int columns = 4, rows = ((int)tiles.size() + columns - 1) / columns;
    QImage sheet(columns * w, rows * (h + 16), QImage::Format_RGB888);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (size_t i = 0; i < tiles.size(); ++i) {
        QImage tile(w, h, QImage::Format_RGB888);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint16_t* p = pixelAt(tiles[i].second, w, x, y);
                // Keeps the high byte of each 16-bit channel: 65535 becomes 255 and 48000 becomes
                // 187.
                tile.setPixel(x, y, qRgb(p[0] >> 8, p[1] >> 8, p[2] >> 8));
            }
        // Each cell is 16 pixels taller than its picture to leave room for the label. Tile 5 goes
        // to column 1, row 1, at (320, 216), with its picture starting at y = 232.
        const int cx = (int)(i % columns) * w, cy = (int)(i / columns) * (h + 16);
        painter.drawImage(cx, cy + 16, tile);
        painter.drawText(cx + 4, cy + 12, QString::fromStdString(tiles[i].first));
    }
    // Ends painting before the sheet is saved, so that no drawing is still pending on it.
    painter.end();
    ASSERT_TRUE(sheet.save(QString(folder) + "/looks.png"));
}

}  // namespace
