// The series' RAW adjustment chain: one table of steps, each an engine
// operator with its activity test, its parameter rows and its share of the
// progress, run in place over a 16-bit RGB image.

#include "model/exposure_series.h"

#include "engine/compute/opencl_manager.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/progress/progress_functions.h"
#include "engine/resample/region_resample.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/statistics/luminance_stats.h"
#include "model/parameter_rows.h"
#include "model/raw_module_data.h"
#include "model/view_options.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>

namespace {

// Smallest distance from its neutral value at which a setting counts as changed: with a neutral of
// 0.5, 0.5005 leaves a step off and 0.502 turns it on.
constexpr float kRawChainDiffer = 0.001f;

bool rawDiffers(const SRawModuleData& s, int index, float neutral)
{
    return std::fabs(s.Value(index) - neutral) >= kRawChainDiffer;
}

// Both ends of the index range are tested, so 45 to 47 covers three values.
bool rawAnyDiffers(const SRawModuleData& s, int first, int last, float neutral)
{
    for (int i = first; i <= last; ++i)
        if (rawDiffers(s, i, neutral))
            return true;
    return false;
}

// The denoise quality factor of the two quality-weighted steps.
float rawQualityFactor(const SRawModuleData& s) { return 3.0f * s.Value(4) + 0.1f; }

// The added 0.001 keeps the strength above zero when value 4 is 0, and the cap holds it at 1 when
// value 4 is 1.
float rawQualityStrength(const SRawModuleData& s) { return std::min(s.Value(4) + 0.001f, 1.0f); }

// Row 2 of the clarity and micro-detail steps: six x/y points shaped by the
// shadow, midtone and light values.
void setRawDetailCurve(MP_Params& p, const SRawModuleData& s, int first)
{
    // The three values must lie next to each other, starting at first: 37 to 39 for one caller, 41
    // to 43 for the other.
    const float sh = s.Value(first), mid = s.Value(first + 1), li = s.Value(first + 2);
    // Each value acts fully on its own points and by a quarter on the neighbouring ones. With
    // shadow 0, midtone 0.4 and light 0 the points are 0, 0.1, 0.4, 0.4, 0.1, 0.
    const float y[6] = {sh, sh + mid / 4.0f, sh / 4.0f + mid, li / 4.0f + mid, li + mid / 4.0f, li};
    // Writes x and y in turn, the same layout as the mask rows, with x from 0 to 1 in steps of
    // 0.2. The clamp is needed because the sums can pass 1: shadow 1 and midtone 1 give 1.25.
    for (int i = 0; i < 6; ++i) {
        p.p[2][2 * i] = 0.2f * float(i);
        p.p[2][2 * i + 1] = std::clamp(y[i], 0.0f, 1.0f);
    }
}

void setRawDetailStrength(MP_Params& p, float value)
{
    p.p[1][0] = value <= 0.25f ? value : (value - 0.25f) * 2.0f;
}

// One entry of the chain. CalcRAWAdjustOnBuffer asks active once for each entry, adds up the costs
// of the active ones, then calls fill and the operator for each run. The function members are
// plain pointers, so the table's lambdas cannot capture anything; whatever they need must come
// from the settings, the parameters or a template argument.
struct RawChainStep {
    const char* op;
    // Called before the first operator runs, so it can depend on the settings alone and not on the
    // image.
    bool (*active)(const SRawModuleData&);
    // Relative weight for the progress display only. It is divided by the sum over the active
    // steps, so only the ratios between costs matter.
    float cost;
    bool qualityCost;  // cost times the denoise quality factor
    // Fills the rows of run `run` (0 or 1) on top of what earlier steps left.
    void (*fill)(MP_Params&, const SRawModuleData&, int run);
    // Later runs work on the result of the earlier ones, because the operator writes back into the
    // same buffer.
    int runs;
    // The second run gets the rest: 0.75 here leaves 0.25 of the step's cost. Not used when runs
    // is 1.
    float firstRunShare;  // of a two-run step
    // Marks the step that needs a copy of the image: the chain puts a luminance-based value into
    // row 0 before fill, then mixes the result with the copy by value 25.
    bool blendByBrilliance;
};

// Goes into row 0 unchanged, indexed by the filter number 0 to 7.
constexpr float kRawHueOfFilter[8] = {0.0f, 1.0f / 12.0f, 1.0f / 6.0f, 0.25f, 1.0f / 3.0f, 0.5f, 2.0f / 3.0f, 5.0f / 6.0f};
// Scales the setting for each filter: a value of 1 gives 0.45 for filter 0 and 0.6 for filter 2.
constexpr float kRawStrengthOfFilter[8] = {0.45f, 0.55f, 0.6f, 0.55f, 0.45f, 0.6f, 0.45f, 0.6f};

// The filter number is a template argument because the lambdas must turn into plain function
// pointers and so cannot capture a run-time index. Filter n reads value 67 + n, so 0 to 7 cover
// values 67 to 74.
template <int Filter>
RawChainStep rawColourFilterStep()
{
    return {"MP_calcPixelColorFilter",
            [](const SRawModuleData& s) { return rawDiffers(s, 67 + Filter, 0.0f); },
            47.2f,
            false,
            [](MP_Params& p, const SRawModuleData& s, int) {
                p.p[0][0] = kRawHueOfFilter[Filter];
                p.p[1][0] = s.Value(67 + Filter) * kRawStrengthOfFilter[Filter];
                p.p[2][0] = 0.0f;
                SetNormalBlendRow(p, 3);
                ZeroParameterRow(p, 4);
            },
            1,
            1.0f,
            false};
}

// The table is built once, on first use, and its order is the order in which the steps change the
// image. Positions matter: inserting, removing or moving a step also shifts the places that
// kRawReapplyWeightsAfter names. All steps share one parameter block, so a fill must write each
// entry its operator depends on; the zeroed row that most fills put after their last one clears
// what an earlier step left there.
const std::vector<RawChainStep>& rawChainSteps()
{
    static const std::vector<RawChainStep> steps = {
        {"MP_calcPixelDeNoiseColor", [](const SRawModuleData& s) { return rawDiffers(s, 6, 0.0f); }, 341.2f, false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             p.p[0][0] = 1.0f;
             p.p[1][0] = s.Value(6);
             SetFlatMaskRow(p, 2);
             SetNormalBlendRow(p, 3);
             ZeroParameterRow(p, 4);
         },
         1, 1.0f, false},
        {"MP_calcPixelDeNoiseLumHD", [](const SRawModuleData& s) { return rawDiffers(s, 5, 0.0f); }, 995.8f, true,
         [](MP_Params& p, const SRawModuleData& s, int run) {
             // The square root of the preview scaling factor adapts the strength to the size of
             // the buffer. Value 0.5 gives about 0.435 before that scaling.
             const float strength = std::pow(s.Value(5), 1.2f) * std::sqrt(p.previewscalingfactor);
             // The second run is a weaker pass over the first one's result, with a third of the
             // strength and half of the quality strength.
             p.p[0][0] = run == 0 ? strength : strength * 0.33333f;
             p.p[1][0] = run == 0 ? rawQualityStrength(s) : rawQualityStrength(s) * 0.5f;
             SetFlatMaskRow(p, 2);
             SetNormalBlendRow(p, 3);
             ZeroParameterRow(p, 4);
         },
         2, 0.75f, false},
        {"MP_calcPixelColorClouds", [](const SRawModuleData& s) { return rawDiffers(s, 7, 0.0f); }, 1285.4f, false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             p.p[0][0] = 0.5f;
             p.p[1][0] = s.Value(7);
             SetFlatMaskRow(p, 2);
             SetNormalBlendRow(p, 3);
             ZeroParameterRow(p, 4);
         },
         1, 1.0f, false},
        {"MP_calcPixelDeNoiseBanding", [](const SRawModuleData& s) { return rawDiffers(s, 8, 0.0f); }, 1360.8f, false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             p.p[0][0] = 1.0f;
             p.p[1][0] = s.Value(8);
             SetFlatMaskRow(p, 2);
             SetNormalBlendRow(p, 3);
             ZeroParameterRow(p, 4);
         },
         1, 1.0f, false},
        {"MP_calcPixelLocalContrast", [](const SRawModuleData& s) { return rawDiffers(s, 9, 0.0f); }, 1050.1f, false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             p.p[0][0] = 0.1f;
             // Runs downward: value 0 gives 0.25, value 1 gives 0.0625. For the later steps with
             // this operator, 0.25 is the neutral setting. Both runs use the same rows, as this
             // fill ignores the run number.
             p.p[1][0] = 0.25f - std::pow(s.Value(9), 0.75f) * 0.1875f;
             SetFlatMaskRow(p, 2);
             SetNormalBlendRow(p, 3);
             ZeroParameterRow(p, 4);
         },
         2, 0.5f, false},
        {"MP_calcPixelDeNoiseMedian", [](const SRawModuleData& s) { return rawDiffers(s, 10, 0.0f); }, 208.7f, false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             p.p[0][0] = s.Value(10);
             SetMidMaskRow(p, 1);
             SetNormalBlendRow(p, 2);
             ZeroParameterRow(p, 3);
         },
         1, 1.0f, false},
        {"MP_calcPixelColorTemperature", [](const SRawModuleData& s) { return rawDiffers(s, 0, 0.348148f); }, 24.7f,
         false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             p.p[0][0] = s.Value(0);
             SetFlatMaskRow(p, 1);
             SetNormalBlendRow(p, 2);
             ZeroParameterRow(p, 3);
         },
         1, 1.0f, false},
        {"MP_calcPixelWhitebalance",
         [](const SRawModuleData& s) {
             // Only differences between the three values matter, so 0.7, 0.7, 0.7 leaves the step
             // off. All pairs are tested because two small differences can add up: 0.5, 0.5006 and
             // 0.5012 differ enough only between the first and the last.
             return std::fabs(s.Value(1) - s.Value(2)) >= kRawChainDiffer ||
                    std::fabs(s.Value(1) - s.Value(3)) >= kRawChainDiffer ||
                    std::fabs(s.Value(2) - s.Value(3)) >= kRawChainDiffer;
         },
         14.5f, false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             // The three values belong in entries 2 to 4 of row 0, not at its start.
             p.p[0][2] = s.Value(1);
             p.p[0][3] = s.Value(2);
             p.p[0][4] = s.Value(3);
             SetNormalBlendRow(p, 1);
             ZeroParameterRow(p, 2);
         },
         1, 1.0f, false},
        {"MP_calcPixelChromaticZoom", [](const SRawModuleData& s) { return rawAnyDiffers(s, 45, 47, 0.5f); }, 130.0f,
         false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             // Values 45 to 47 go to rows 0 to 2, held within 0 to 1 whatever the settings
             // contain.
             for (int i = 0; i < 3; ++i)
                 p.p[i][0] = std::clamp(s.Value(45 + i), 0.0f, 1.0f);
             p.p[3][0] = 0.0f;
             p.p[4][0] = p.p[4][1] = 0.5f;
             SetNormalBlendRow(p, 5);
             ZeroParameterRow(p, 6);
         },
         1, 1.0f, false},
        {"MP_calcPixelChromaticAberration", [](const SRawModuleData& s) { return rawDiffers(s, 48, 0.0f); }, 660.1f,
         false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             p.p[0][0] = 0.4f;
             p.p[1][0] = s.Value(48);
             SetNormalBlendRow(p, 2);
             ZeroParameterRow(p, 3);
         },
         1, 1.0f, false},
        {"MP_calcPixelColorBalance", [](const SRawModuleData& s) { return rawAnyDiffers(s, 12, 14, 0.5f); }, 17.7f,
         false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             // Halves the distance from the neutral 0.5, so the full range 0 to 1 becomes 0.25 to
             // 0.75.
             for (int i = 0; i < 3; ++i)
                 p.p[i][0] = 0.5f + (s.Value(12 + i) - 0.5f) * 0.5f;
             SetNormalBlendRow(p, 3);
             ZeroParameterRow(p, 4);
         },
         1, 1.0f, false},
        {"MP_calcPixelBWcorrection", [](const SRawModuleData& s) { return rawAnyDiffers(s, 15, 22, 0.5f); }, 138.6f,
         false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             // Values 15 to 22 fill rows 0 to 7, which puts the blend row at 8 and the zeroed row
             // at 9.
             for (int i = 0; i < 8; ++i)
                 p.p[i][0] = s.Value(15 + i);
             SetNormalBlendRow(p, 8);
             ZeroParameterRow(p, 9);
         },
         1, 1.0f, false},
        {"MP_calcPixelExposureValue", [](const SRawModuleData& s) { return rawAnyDiffers(s, 23, 24, 0.5f); }, 131.2f,
         false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             p.p[0][0] = s.Value(23);
             p.p[1][0] = s.Value(24);
             SetNormalBlendRow(p, 2);
             ZeroParameterRow(p, 3);
         },
         1, 1.0f, false},
        // p[0][0] needs the image's luminance; the chain fills it before the run.
        {"MP_calcPixelWeighedBW", [](const SRawModuleData& s) { return rawDiffers(s, 25, 0.0f); }, 16.8f, false,
         [](MP_Params& p, const SRawModuleData&, int) {
             // Row 0 must stay untouched here: the chain has already stored the luminance-based
             // value there, and fill runs after that.
             SetNormalBlendRow(p, 1);
             ZeroParameterRow(p, 2);
         },
         1, 1.0f, true},
        {"MP_calcPixelBasicTools",
         [](const SRawModuleData& s) { return rawDiffers(s, 26, 0.5f) || rawDiffers(s, 28, 0.5f); }, 72.9f, false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             p.p[0][0] = 0.5f;
             p.p[1][0] = s.Value(28);
             // Value 26 acts at half its distance from 0.5, so 1 becomes 0.75; value 28 is passed
             // on in full.
             p.p[2][0] = 0.5f + (s.Value(26) - 0.5f) * 0.5f;
             SetFlatMaskRow(p, 3);
             SetNormalBlendRow(p, 4);
             ZeroParameterRow(p, 5);
         },
         1, 1.0f, false},
        {"MP_calcPixelDynamicLuminance", [](const SRawModuleData& s) { return rawDiffers(s, 27, 0.5f); }, 110.5f, false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             p.p[0][0] = s.Value(27);
             p.p[1][0] = 0.0f;
             p.p[2][0] = 0.0f;
             // This step writes its own blend row, with the opacity taken from the distance to
             // neutral: 0.5 gives 0, 0.75 gives 50, and both 0 and 1 give 100. The direction of
             // the change is carried by row 0.
             p.p[2][1] = std::fabs(s.Value(27) - 0.5f) * 200.0f;
             ZeroParameterRow(p, 3);
         },
         1, 1.0f, false},
        {"MP_calcPixelLightShadow", [](const SRawModuleData& s) { return rawAnyDiffers(s, 29, 30, 0.5f); }, 62.4f,
         false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             p.p[0][0] = 1.0f;
             p.p[1][0] = 0.0f;
             // The settings are crossed over: value 30 belongs in row 2 and value 29 in row 3.
             p.p[2][0] = s.Value(30);
             p.p[3][0] = s.Value(29);
             SetNormalBlendRow(p, 4);
             ZeroParameterRow(p, 5);
         },
         1, 1.0f, false},
        {"MP_calcPixelSoftContrast", [](const SRawModuleData& s) { return rawDiffers(s, 31, 0.5f); }, 47.1f, false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             p.p[0][0] = 1.0f;
             // The operator takes this setting reversed: 0.7 becomes 0.3, while the neutral 0.5
             // stays where it is.
             p.p[1][0] = 1.0f - s.Value(31);
             SetMidMaskRow(p, 2);
             SetNormalBlendRow(p, 3);
             ZeroParameterRow(p, 4);
         },
         1, 1.0f, false},
        {"MP_calcPixelBalanceShadowLight", [](const SRawModuleData& s) { return rawAnyDiffers(s, 32, 33, 0.0f); },
         53.3f, false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             p.p[0][0] = s.Value(32);
             p.p[1][0] = s.Value(33);
             SetNormalBlendRow(p, 2);
             ZeroParameterRow(p, 3);
         },
         1, 1.0f, false},
        {"MP_calcPixelmanualbwpoint",
         [](const SRawModuleData& s) { return rawDiffers(s, 34, 0.0f) || rawDiffers(s, 35, 1.0f); }, 9.4f, false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             // The two values have different neutral settings, 0 for value 34 and 1 for value 35,
             // which is why the activity test checks them one by one.
             p.p[0][0] = s.Value(34);
             p.p[1][0] = s.Value(35);
             SetNormalBlendRow(p, 2);
             ZeroParameterRow(p, 3);
         },
         1, 1.0f, false},
        {"MP_calcPixelLocalContrast", [](const SRawModuleData& s) { return rawDiffers(s, 36, 0.25f); }, 845.1f, false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             // Apart from the settings it reads, this step differs from the next one only in this
             // entry, 1.0 here and 0.1 there.
             p.p[0][0] = 1.0f;
             setRawDetailStrength(p, s.Value(36));
             // Values 37 to 39 only shape the curve. The activity test looks at value 36 alone, so
             // changing them while value 36 is neutral has no effect.
             setRawDetailCurve(p, s, 37);
             SetNormalBlendRow(p, 3);
             ZeroParameterRow(p, 4);
         },
         1, 1.0f, false},
        {"MP_calcPixelLocalContrast", [](const SRawModuleData& s) { return rawDiffers(s, 40, 0.25f); }, 496.2f, false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             p.p[0][0] = 0.1f;
             setRawDetailStrength(p, s.Value(40));
             // As in the step before, the curve values 41 to 43 count only while value 40 is away
             // from 0.25.
             setRawDetailCurve(p, s, 41);
             SetNormalBlendRow(p, 3);
             ZeroParameterRow(p, 4);
         },
         1, 1.0f, false},
        {"MP_calcPixelSoftDetail", [](const SRawModuleData& s) { return rawDiffers(s, 44, 0.5f); }, 47.8f, false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             p.p[0][0] = 0.4f;
             p.p[1][0] = s.Value(44);
             SetMidMaskRow(p, 2);
             SetNormalBlendRow(p, 3);
             ZeroParameterRow(p, 4);
         },
         1, 1.0f, false},
        rawColourFilterStep<0>(),
        rawColourFilterStep<1>(),
        rawColourFilterStep<2>(),
        rawColourFilterStep<3>(),
        rawColourFilterStep<4>(),
        rawColourFilterStep<5>(),
        rawColourFilterStep<6>(),
        rawColourFilterStep<7>(),
        {"MP_calcPixelColorVibrance", [](const SRawModuleData& s) { return rawDiffers(s, 49, 0.5f); }, 65.8f, false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             p.p[0][0] = s.Value(49);
             SetFlatMaskRow(p, 1);
             SetNormalBlendRow(p, 2);
             ZeroParameterRow(p, 3);
         },
         1, 1.0f, false},
        {"MP_calcPixelColorIntensity", [](const SRawModuleData& s) { return rawDiffers(s, 50, 0.5f); }, 35.4f, false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             p.p[0][0] = s.Value(50);
             SetFlatMaskRow(p, 1);
             SetNormalBlendRow(p, 2);
             ZeroParameterRow(p, 3);
         },
         1, 1.0f, false},
        {"MP_calcPixelGammaColor", [](const SRawModuleData& s) { return rawAnyDiffers(s, 55, 57, 0.0f); }, 10.6f, false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             // These settings are neutral at 0 but the operator's rows are centred on 0.5: 0
             // becomes 0.5 and 1 becomes 0.75.
             for (int i = 0; i < 3; ++i)
                 p.p[i][0] = 0.5f + s.Value(55 + i) * 0.25f;
             SetNormalBlendRow(p, 3);
             ZeroParameterRow(p, 4);
         },
         1, 1.0f, false},
        {"MP_calcPixelHSL", [](const SRawModuleData& s) { return rawDiffers(s, 58, 0.5f); }, 39.4f, false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             // Only row 0 follows a setting; rows 1 and 2 stay fixed at 0.5.
             p.p[0][0] = s.Value(58);
             p.p[1][0] = 0.5f;
             p.p[2][0] = 0.5f;
             SetFlatMaskRow(p, 3);
             SetNormalBlendRow(p, 4);
             ZeroParameterRow(p, 5);
         },
         1, 1.0f, false},
        {"MP_calcPixelColorPalette", [](const SRawModuleData& s) { return rawAnyDiffers(s, 59, 66, 0.5f); }, 47.2f,
         false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             // Values 59 to 66 fill rows 0 to 7, so the blend row is 8, as in the other
             // eight-value step.
             for (int i = 0; i < 8; ++i)
                 p.p[i][0] = s.Value(59 + i);
             SetNormalBlendRow(p, 8);
             ZeroParameterRow(p, 9);
         },
         1, 1.0f, false},
        {"MP_calcPixelColorLightShadow", [](const SRawModuleData& s) { return rawAnyDiffers(s, 51, 52, 0.5f); }, 32.8f,
         false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             // Crossed over as in the light and shadow step: the higher index, 52, goes into the
             // first row.
             p.p[0][0] = s.Value(52);
             p.p[1][0] = s.Value(51);
             SetNormalBlendRow(p, 2);
             ZeroParameterRow(p, 3);
         },
         1, 1.0f, false},
        {"MP_calcPixelPastell", [](const SRawModuleData& s) { return rawDiffers(s, 53, 0.0f); }, 115.4f, false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             p.p[0][0] = s.Value(53);
             p.p[1][0] = 0.5f;
             p.p[2][0] = 0.5f;
             SetNormalBlendRow(p, 3);
             ZeroParameterRow(p, 4);
         },
         1, 1.0f, false},
        {"MP_calcPixelBleachBypass", [](const SRawModuleData& s) { return rawDiffers(s, 54, 0.0f); }, 11.4f, false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             // One setting drives both rows, at 0.65 and 0.9 of its value.
             p.p[0][0] = s.Value(54) * 0.65f;
             p.p[1][0] = s.Value(54) * 0.9f;
             SetFlatMaskRow(p, 2);
             SetNormalBlendRow(p, 3);
             ZeroParameterRow(p, 4);
         },
         1, 1.0f, false},
        {"MP_calcPixelVignette", [](const SRawModuleData& s) { return rawDiffers(s, 75, 0.5f); }, 68.4f, false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             // Maps 0 to 1 onto -1 to 1, with the neutral 0.5 at 0.
             const float d = (s.Value(75) - 0.5f) * 2.0f;
             // The sign is taken off and put back because std::pow of a negative number with
             // exponent 1.5 gives NaN.
             const float sign = d < 0.0f ? -1.0f : (d > 0.0f ? 1.0f : 0.0f);
             // The exponent makes small changes near neutral gentler, and the factors limit the
             // result to 0.15 to 0.85: value 1 gives 0.85, value 0.75 about 0.624, value 0 gives
             // 0.15.
             p.p[0][0] = 0.5f + sign * std::pow(std::fabs(d), 1.5f) * 0.5f * 0.7f;
             p.p[1][0] = 0.0f;
             p.p[2][0] = 1.0f;
             p.p[3][0] = p.p[3][1] = 0.5f;
             p.p[4][2] = p.p[4][3] = p.p[4][4] = 1.0f;
             SetNormalBlendRow(p, 5);
             ZeroParameterRow(p, 6);
         },
         1, 1.0f, false},
        {"MP_calcPixelRAWGeometry", [](const SRawModuleData& s) { return CExposureSeries::IsRawGeometryChanged(s); },
         361.2f, false,
         [](MP_Params& p, const SRawModuleData& s, int) {
             // This fill uses rows 0 to 9 and writes neither a blend row nor a zeroed one. The
             // rows do not follow the order of the settings: value 77 comes after 78 and 79.
             p.p[0][0] = s.Value(76);
             p.p[1][0] = s.Value(78);
             p.p[2][0] = s.Value(79);
             p.p[3][0] = s.Value(77);
             // Shifted so that the neutral 0.5 becomes 0, unlike the neighbouring rows, which take
             // their values as they are.
             p.p[4][0] = s.Value(80) - 0.5f;
             p.p[5][0] = s.Value(85);
             p.p[6][0] = s.Value(86);
             p.p[6][1] = s.Value(87);
             p.p[7][0] = p.p[7][1] = 0.5f;
             // The auto-fit flag only matters once another geometry value has changed, since
             // IsRawGeometryChanged does not look at it.
             p.p[8][0] = s.iAutoFit ? 1.0f : 0.0f;
             // Values 81 to 84 share one row and are reversed, so 0.2 becomes 0.8 and the neutral
             // 0.5 stays.
             for (int i = 0; i < 4; ++i)
                 p.p[9][i] = 1.0f - s.Value(81 + i);
         },
         1, 1.0f, false},
        {"MP_calcPixelHDLumSharpen", [](const SRawModuleData& s) { return rawDiffers(s, 11, 0.0f); }, 678.6f, true,
         [](MP_Params& p, const SRawModuleData& s, int) {
             // Scaled by the preview factor like the luminance denoise. The step stands last in
             // the table, so it sharpens the image after the geometry step has changed it.
             p.p[0][0] = s.Value(11) * std::sqrt(p.previewscalingfactor);
             p.p[1][0] = rawQualityStrength(s);
             SetFlatMaskRow(p, 2);
             SetNormalBlendRow(p, 3);
             ZeroParameterRow(p, 4);
         },
         1, 1.0f, false},
    };
    return steps;
}

// Steps after which the options window's luminance weights are applied again
// (the 20th and the 41st of the table, counted from 1).
constexpr int kRawReapplyWeightsAfter[2] = {20, 41};

// Used both for the total and for the progress made, so the two always agree. A quality-weighted
// cost of 995.8 becomes about 99.6 at quality value 0 and about 3087 at 1.
float rawStepCost(const RawChainStep& step, const SRawModuleData& s)
{
    return step.qualityCost ? step.cost * rawQualityFactor(s) : step.cost;
}

// The progress weight of the values no step reads.
float rawUnreadValuesCost(const SRawModuleData& s, bool& anyDiffers)
{
    // One weight for each of the values 89 to 97, in that order.
    static constexpr float kCosts[9] = {219.5f, 131.0f, 248.3f, 304.7f, 10.2f, 41.9f, 120.4f, 181.7f, 211.5f};
    float total = 0.0f;
    for (int i = 0; i < 9; ++i)
        if (rawDiffers(s, 89 + i, 0.0f)) {
            total += kCosts[i];
            anyDiffers = true;
        }
    // These four are neutral at 0.5 rather than 0 and share one weight.
    for (int i = 98; i <= 101; ++i)
        if (rawDiffers(s, i, 0.5f)) {
            total += 37.3f;
            anyDiffers = true;
        }
    return total;
}

// Blends the step's result with the image before it: w of 16384 for the result.
void blendRawBrilliance(uint16_t* image, const uint16_t* before, size_t values, float amount)
{
    // The amount must lie within 0 to 1 so that both weights stay non-negative. The square root
    // lifts small amounts: 0.25 gives 8192, an equal mix, and 1 gives 16384, the step's result
    // alone.
    const int64_t w = int64_t(std::sqrt(amount) * 16384.0f);
    // The two weights add up to 16384, which is 2 to the 14th, so the shift divides the sum back
    // into the 16-bit range. With w at 8192, 1000 before and 3000 after give 2000.
    for (size_t i = 0; i < values; ++i)
        image[i] = uint16_t((int64_t(before[i]) * (16384 - w) + int64_t(image[i]) * w) >> 14);
}

// The chain changes engine-wide settings (debug output, panorama mode,
// luminance weights) for its duration; the RAW module's preview thread and
// the GUI thread must not interleave their runs.
std::mutex g_rawChainMutex;

}  // namespace

// Serves as the activity test of the geometry step. Values 76 and 77 are held to a tolerance ten
// times finer than the rest: 0.5005 counts as a change for them, but not for values 78 to 87.
bool CExposureSeries::IsRawGeometryChanged(const SRawModuleData& settings)
{
    if (std::fabs(settings.Value(76) - 0.5f) >= 0.0001f || std::fabs(settings.Value(77) - 0.5f) >= 0.0001f)
        return true;
    return rawAnyDiffers(settings, 78, 87, 0.5f);
}

// Copies the source into the destination, then runs the active steps there in table order. Source
// and destination may be the same buffer, as ApplyRawDevelopment uses it. Null buffers or sizes
// below 1 leave the destination untouched. The start, span and divisor place this run within a
// longer progress; for a consistent display the span should be 1 / divisor.
void CExposureSeries::CalcRAWAdjustOnBuffer(const SRawModuleData& settings, int width, int height,
                                            const uint16_t* source, uint16_t* destination, int progressCategory,
                                            float progressStart, float progressSpan, float progressDivisor)
{
    MP_UI_ResetProgress();
    if (!source || !destination || width <= 0 || height <= 0)
        return;
    // Taken before the engine settings are saved and held until they are restored. Otherwise a
    // second run could save the first one's temporary settings and later put them back as the real
    // ones.
    const std::lock_guard<std::mutex> lock(g_rawChainMutex);

    QElapsedTimer timer;
    timer.start();
    const int debugOutput = MP_UI_GetDebugOutput();
    MP_UI_SetDebugOutput(0);
    // Three values for each pixel. The factors are widened first so that the product cannot
    // overflow int for large images.
    const size_t values = size_t(width) * size_t(height) * 3;
    // memmove rather than memcpy, so that overlapping buffers are copied correctly too.
    if (source != destination)
        std::memmove(destination, source, values * sizeof(uint16_t));
    // Saved here and put back at the end, like the debug output. An early return added in between
    // would leave the engine with this run's settings.
    const int panoramaMode = MP_UI_GetPanoramaMode();
    MP_UI_SetPanoramaMode(settings.iPanoramaMode);

    const std::vector<RawChainStep>& steps = rawChainSteps();
    bool changed = false;
    // Starts just above zero because the total is used as a divisor below.
    float total = 0.001f + rawUnreadValuesCost(settings, changed);
    // All activity tests run before the first step, because each step's share of the progress
    // needs the finished total.
    std::vector<bool> active(steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        active[i] = steps[i].active(settings);
        if (active[i]) {
            total += rawStepCost(steps[i], settings);
            changed = true;
        }
    }

    // With every setting neutral no operator runs, and the destination holds the plain copy of the
    // source.
    if (changed) {
        MP_Params params;
        // Gives the first fill zeroed rows to start from. Later fills find the rows of the steps
        // before them, as the block is not cleared again.
        std::memset(&params, 0, sizeof params);
        params.loopstep = MP_UI_GetLoopstep();
        // Read before ApplyOptionsLuminanceWeights is called, and not read again when the weights
        // are reapplied later in the loop.
        MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
        // Relates the size of the series' images to that of this buffer, so that size-dependent
        // strengths can be adapted when a smaller preview is processed.
        params.previewscalingfactor = MP_CalcPreviewScalingFactor(m_iWidth, m_iHeight, width, height);
        params.kernel_exponent = MP_UI_GetKernelExponent();
        ApplyOptionsLuminanceWeights();

        OpenCLManager* manager = OpenCLManager::getInstance();
        // Counts finished cost in the same unit as total, so done / total is the finished
        // fraction.
        float done = 0.0f;
        for (size_t i = 0; i < steps.size(); ++i) {
            const RawChainStep& step = steps[i];
            if (active[i]) {
                const float cost = rawStepCost(step, settings);
                // Belongs to a single pass of the loop, so the copy is freed before the next step
                // starts.
                std::unique_ptr<uint16_t[]> before;
                if (step.blendByBrilliance) {
                    // Without room for the copy the step is left out: its
                    // result unblended would be far stronger than asked for.
                    if (MP_AllocationAllowed(values * sizeof(uint16_t)))
                        before.reset(new (std::nothrow) uint16_t[values]);
                    if (before) {
                        std::memcpy(before.get(), destination, values * sizeof(uint16_t));
                        // Measured here and not up front, because it must describe the image as
                        // the earlier steps left it. An average of 0.25 with value 25 at 0.5 gives
                        // 0.125 * 0.5 = 0.0625.
                        params.p[0][0] = std::pow(MP_UI_GetAverageLuminance(float(width), float(height), destination),
                                                  1.5f) *
                                         settings.Value(25);
                    }
                }
                // Ordinary steps always run; the blended one runs only if its copy could be made.
                if (!step.blendByBrilliance || before) {
                    float runDone = done;
                    for (int run = 0; run < step.runs; ++run) {
                        // Splits the step's cost between its runs. For the luminance denoise the
                        // first run reports 0.75 of it and the second 0.25.
                        const float share =
                            step.runs == 1 ? 1.0f : (run == 0 ? step.firstRunShare : 1.0f - step.firstRunShare);
                        // Filled anew for each run, since the rows may depend on the run number.
                        step.fill(params, settings, run);
                        // Source and destination are the same buffer, so each step sees the result
                        // of the one before. The position is scaled by the divisor and the length
                        // by the span: with start 0.25, span 0.25 and divisor 4, a run that begins
                        // at half the total starts at 0.375, and one that costs a tenth of it
                        // covers 0.025.
                        manager->executeKernel(step.op, width, height, destination, destination, 6, 6, &params,
                                               progressCategory, progressStart + (runDone / total) / progressDivisor,
                                               (cost * share / total) * progressSpan, true, true);
                        runDone += cost * share;
                    }
                }
                if (before)
                    blendRawBrilliance(destination, before.get(), values, settings.Value(25));
                // Also added when the step was left out for lack of memory, so the steps after it
                // still report their proper positions.
                done += cost;
            }
            // Stands outside the activity test, so the weights are applied again at these two
            // places even if the step there was off. The index counts from 0 and the table
            // positions from 1.
            if (int(i) + 1 == kRawReapplyWeightsAfter[0] || int(i) + 1 == kRawReapplyWeightsAfter[1])
                ApplyOptionsLuminanceWeights();
        }
    }

    MP_UI_SetDebugOutput(debugOutput);
    // Reported even if no step ran. The runs alone can also end short of the full span, because
    // the total includes the weights of values that no step reads.
    MP_UpdateProgressMax(1.0f);
    MP_UI_SetPanoramaMode(panoramaMode);
    // Tests the saved setting, as the engine's own was switched off during the run.
    if (debugOutput)
        std::printf("CalcRAWAdjustOnBuffer: %lld ms\n", static_cast<long long>(timer.elapsed()));
}

// Develops the full-size image of each real exposure in place, renews its preview and then updates
// the synthetic exposures. The pixels are overwritten, so a second call works on the already
// developed image and its changes add up.
void CExposureSeries::ApplyRawDevelopment(const SRawModuleData& settings)
{
    // Switched off around the whole loop. The chain then saves and restores 0 for each exposure
    // and prints no timing of its own.
    const int debugOutput = MP_UI_GetDebugOutput();
    MP_UI_SetDebugOutput(0);

    // Collected first because the title and the progress need the final count. The list only
    // borrows the pointers.
    QVector<CExposure*> developed;
    for (CExposure* exposure : std::as_const(m_vecExposures))
        if (!exposure->m_bSynthetic && !exposure->m_bDark && !exposure->m_bFlat)
            developed.append(exposure);
    const int n = std::max(1, int(developed.size()));
    MP_UpdateProgressMax(0.0f);

    const QString title = QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung");
    for (int k = 1; k <= int(developed.size()); ++k) {
        CExposure* exposure = developed[k - 1];
        QElapsedTimer timer;
        timer.start();
        const QString counted = title + QString::asprintf(" %d/%d", k, n);
        ProgressSetTitle(counted);
        // An exposure without a full-size image is passed over but still counted, so the progress
        // reaches its end.
        if (exposure->m_pRGB) {
            const SRawModuleData copy = settings;
            // Works in place at full size. The third of four exposures starts at 0.5 with span
            // 0.25 and divisor 4.
            CalcRAWAdjustOnBuffer(copy, m_iWidth, m_iHeight, exposure->m_pRGB, exposure->m_pRGB, 22,
                                  float(k - 1) / float(n), 1.0f / float(n), float(n));
            // The preview is scaled down from the whole developed image; without this it would
            // still show the state before development.
            if (exposure->m_pPreviewRGB)
                MP_MT_ResampleImage(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth),
                                    float(m_iWidth), float(m_iHeight), 0.0f, 0.0f, float(m_iWidth),
                                    float(m_iHeight), exposure->m_pRGB, exposure->m_pPreviewRGB);
        }
        // Set again because the chain resets the progress at its start.
        ProgressSetTitle(counted);
        ProgressSetValue(22, float(k) / float(n));
        std::printf("RAW-Adjust %d/%d: %lld ms\n", k, n, static_cast<long long>(timer.elapsed()));
    }
    MP_UI_SetDebugOutput(debugOutput);
    // Comes last, after all the real exposures have their new pixels, since the loop leaves the
    // synthetic ones out.
    UpdateSyntheticExposures();
}
