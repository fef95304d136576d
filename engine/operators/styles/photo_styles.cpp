// The eleven photo styles: ten step tables for the chain, and IndianSummer,
// which starts with a hue worker of its own and may write straight into the
// destination.

#include "engine/operators/styles/style_chain.h"
#include "engine/operators/styles/style_operators.h"

#include "engine/filters/geometry_sets.h"
#include "engine/operators/colour/composite_steps.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"

#include <cmath>
#include <iterator>
#include <memory>

// Builds photo styles out of the engine's other operators. A chained style is a constant table of
// steps: a step names an operator and carries a writer that fills that operator's parameter block
// p from the style's settings s, row by row, with the blend row last. The entry points near the
// end hand the table to MP_RunStyleChain. The writers are lambdas without captures, so whatever
// they need must come through p, s or constants. IndianSummer instead runs its own hue worker and
// then calls bloom and grain by hand on a copied block, so it looks after progress and region
// preparation itself.
#define MP_PHOTO_STYLE_WRITE [](MP_Params * p, [[maybe_unused]] const MP_StyleValues& s)

namespace mp_style {
namespace {

// Steps several styles share.
void photoStyleDynamicLuminance(MP_Params* p, float strength)
{
    set(p, 0, strength);
    set(p, 1, 0.0f);
    blend(p, 2, 0.0f, 100.0f);
}

// The amount is an argument because the styles keep it in different rows: kGrainS2Step takes it
// from s.s[2], kCrossSteps from s.s[4]. Row 1 stays at 0.1 for both.
void photoStyleGrain(MP_Params* p, float amount)
{
    set(p, 0, amount);
    set(p, 1, 0.1f);
    midtoneBell(p, 2);
    blend(p, 3, 0.0f, 100.0f);
}

// Shared steps are copied by value into the tables below. A style that uses this one must keep its
// dynamic luminance setting in row 1, and one that uses kGrainS2Step its grain in row 2.
const MP_StyleStep kDynamicLuminanceS1Step = {
    &kDynamicLuminance, 0, MP_PHOTO_STYLE_WRITE { photoStyleDynamicLuminance(p, s.s[1][0]); }};
const MP_StyleStep kGrainS2Step = {&kAddGrain, 0, MP_PHOTO_STYLE_WRITE { photoStyleGrain(p, s.s[2][0]); }};

// The main strength b is s.s[0][0], and most steps move away from a resting value with it: at b =
// 0 the light and shadow rows are both 0.5, at b = 1 they are 0.25 and 0.75. The sepia step keeps
// fixed settings and fades through its blend row instead, so b = 0.4 gives 40. The colour for the
// mix step comes from entries 2 to 4 of settings row 3.
const MP_StyleStep kButtercreamSteps[] = {
    {&kLightShadow, 0,
     MP_PHOTO_STYLE_WRITE {
         const float b = s.s[0][0];
         set(p, 0, 1.0f);
         set(p, 1, 0.0f);
         set(p, 2, 0.5f - 0.25f * b);
         set(p, 3, 0.5f + 0.25f * b);
         blend(p, 4, 0.0f, 100.0f);
     }},
    {&kColorMix, 0,
     MP_PHOTO_STYLE_WRITE {
         set(p, 0, 0.8f * s.s[0][0]);
         for (int e = 2; e <= 4; ++e)
             p->p[1][e] = s.s[3][e];
         blend(p, 2, 0.0f, 100.0f);
     }},
    {&kSepia, 0,
     MP_PHOTO_STYLE_WRITE {
         curve(p, 0, 1.0f, 0.8f, 0.2f, 0.04f, 0.02f, 0.0f);
         p->p[1][2] = 0.1f;
         p->p[1][3] = 0.1f;
         p->p[1][4] = 0.8f;
         blend(p, 2, 0.0f, 100.0f * s.s[0][0]);
     }},
    {&kLocalContrast, 0,
     MP_PHOTO_STYLE_WRITE {
         set(p, 0, 0.1f);
         set(p, 1, 0.25f - 0.25f * s.s[0][0]);
         midtoneBell(p, 2);
         blend(p, 3, 0.0f, 100.0f);
     }},
    {&kBasicTools, 0,
     MP_PHOTO_STYLE_WRITE {
         set(p, 0, 0.5f);
         set(p, 1, 0.5f);
         set(p, 2, 0.5f + 0.25f * s.s[0][0]);
         flatCurve(p, 3);
         blend(p, 4, 0.0f, 100.0f);
     }},
    kDynamicLuminanceS1Step,
    kGrainS2Step,
};

// The point in s.s[3] goes to three steps, but each operator expects it in another row: 4 for the
// chromatic move, 2 for the focus, 3 for the centre light. Keep the three in step, or the effects
// no longer share one centre. The first two steps have fixed settings and take the strength in the
// blend row only.
const MP_StyleStep kHolgaSteps[] = {
    {&kChromaticMove, 0,
     MP_PHOTO_STYLE_WRITE {
         set(p, 0, 1.0f);
         set(p, 1, 1.0f);
         set(p, 2, 0.0f);
         set(p, 3, 0.0f);
         p->p[4][0] = s.s[3][0];
         p->p[4][1] = s.s[3][1];
         blend(p, 5, 1.0f, 100.0f * s.s[0][0]);
     }},
    {&kFocus, 0,
     MP_PHOTO_STYLE_WRITE {
         set(p, 0, 0.16f);
         set(p, 1, 0.7f);
         p->p[2][0] = s.s[3][0];
         p->p[2][1] = s.s[3][1];
         blend(p, 3, 6.0f, 100.0f * s.s[0][0]);
     }},
    {&kLightShadow, 0,
     MP_PHOTO_STYLE_WRITE {
         const float b = s.s[0][0];
         set(p, 0, 1.0f);
         set(p, 1, 0.0f);
         set(p, 2, 0.5f - 0.3f * b);
         set(p, 3, 0.5f + 0.25f * b);
         blend(p, 4, 0.0f, 100.0f);
     }},
    {&kCenterLight, 0,
     MP_PHOTO_STYLE_WRITE {
         const float b = s.s[0][0];
         set(p, 0, 0.5f + 0.25f * b);
         set(p, 1, 0.5f - 0.4f * b);
         set(p, 2, 1.0f);
         p->p[3][0] = s.s[3][0];
         p->p[3][1] = s.s[3][1];
         blend(p, 4, 0.0f, 100.0f);
     }},
    kDynamicLuminanceS1Step,
    kGrainS2Step,
};

// Strength works in two ways here: the smoothing step fades through its blend row, the others
// change their own settings. At b = 1 local contrast is 0.25 + 0.5 = 0.75 and the third basic
// tools row is 0.6.
const MP_StyleStep kOrtonSteps[] = {
    {&kBasicTools, 0,
     MP_PHOTO_STYLE_WRITE {
         set(p, 0, 0.5f);
         set(p, 1, 0.5f);
         set(p, 2, 0.5f + 0.1f * s.s[0][0]);
         midtoneBell(p, 3);
         blend(p, 4, 0.0f, 100.0f);
     }},
    {&kImageSmooth, 0,
     MP_PHOTO_STYLE_WRITE {
         set(p, 0, 0.2f);
         set(p, 1, 0.5f);
         midtoneBell(p, 2);
         blend(p, 3, 0.0f, 100.0f * s.s[0][0]);
     }},
    {&kLocalContrast, 0,
     MP_PHOTO_STYLE_WRITE {
         set(p, 0, 0.2f);
         set(p, 1, 0.25f + 0.5f * s.s[0][0]);
         midtoneBell(p, 2);
         blend(p, 3, 0.0f, 100.0f);
     }},
    {&kSoftRGBContrast, 0,
     MP_PHOTO_STYLE_WRITE {
         set(p, 0, 0.5f);
         set(p, 1, s.s[0][0]);
         curve(p, 2, 0.0f, 0.8f, 1.0f, 0.9f, 0.5f, 0.0f);
         blend(p, 3, 0.0f, 100.0f);
     }},
    kDynamicLuminanceS1Step,
    kGrainS2Step,
};

// The centre light and the focus take the same point from s.s[3]. At b = 0 the gamma rows are all
// 0.5 and the curve is evenly spaced; at b = 1 the rows are 0.65, 0.6 and 0.425, and the curve's
// second and third points rise to 0.24 and 0.43 while the others stay.
const MP_StyleStep kLomoSteps[] = {
    {&kCenterLight, 0,
     MP_PHOTO_STYLE_WRITE {
         const float b = s.s[0][0];
         set(p, 0, 0.5f + 0.15f * b);
         set(p, 1, 0.5f - 0.5f * b);
         set(p, 2, 1.0f);
         p->p[3][0] = s.s[3][0];
         p->p[3][1] = s.s[3][1];
         blend(p, 4, 0.0f, 100.0f);
     }},
    {&kBasicTools, 0,
     MP_PHOTO_STYLE_WRITE {
         const float b = s.s[0][0];
         set(p, 0, 0.5f - 0.05f * b);
         set(p, 1, 0.5f + 0.25f * b);
         set(p, 2, 0.5f);
         midtoneBell(p, 3);
         blend(p, 4, 0.0f, 100.0f);
     }},
    {&kFocus, 0,
     MP_PHOTO_STYLE_WRITE {
         set(p, 0, 0.2f);
         set(p, 1, 0.7f);
         p->p[2][0] = s.s[3][0];
         p->p[2][1] = s.s[3][1];
         blend(p, 3, 6.0f, 100.0f * s.s[0][0]);
     }},
    {&kGammaColor, 0,
     MP_PHOTO_STYLE_WRITE {
         const float b = s.s[0][0];
         set(p, 0, 0.5f + 0.15f * b);
         set(p, 1, 0.5f + 0.1f * b);
         set(p, 2, 0.5f - 0.075f * b);
         blend(p, 3, 0.0f, 100.0f);
     }},
    {&kGradationLagrange, 0,
     MP_PHOTO_STYLE_WRITE {
         const float b = s.s[0][0];
         curve(p, 0, 0.0f, 0.2f + 0.04f * b, 0.4f + 0.03f * b, 0.6f, 0.8f, 1.0f);
         blend(p, 1, 0.0f, 100.0f);
     }},
    kDynamicLuminanceS1Step,
    kGrainS2Step,
};

// Writes rows 1 to 3 and leaves row 0 alone, so it belongs in steps whose second table entry is
// not 0; the Buttercream and Orton local contrast steps have 0 there and set row 0 themselves.
// Callers start from 0.25 at zero strength and go up or down from it. The bell flag chooses the
// weight curve in row 2.
void draganLocalContrast(MP_Params* p, float strength, bool bell)
{
    set(p, 1, strength);
    if (bell)
        midtoneBell(p, 2);
    else
        flatCurve(p, 2);
    blend(p, 3, 0.0f, 100.0f);
}

// Serves both the sharpening and the noise steps of kDraganSteps, since the two operators take the
// same three rows here: strength, a flat curve, blend.
void draganFlatStep(MP_Params* p, float strength)
{
    set(p, 0, strength);
    flatCurve(p, 1);
    blend(p, 2, 0.0f, 100.0f);
}

// Local contrast runs at three sizes: at b = 1 the 50 step is lowered to 0.125, while the 150 and
// 500 steps are raised to 0.75. The noise step sits between two equal sharpening steps, so the
// second sharpens an image that has already been smoothed. Settings row 2 feeds the enhance step,
// which is why kGrainS2Step must not be added here without moving one of them.
const MP_StyleStep kDraganSteps[] = {
    {&kBleachBypass, 0,
     MP_PHOTO_STYLE_WRITE {
         set(p, 0, 0.3f * s.s[0][0]);
         set(p, 1, 1.0f - s.s[3][0]);
         midtoneBell(p, 2);
         blend(p, 3, 0.0f, 100.0f);
     }},
    {&kLocalContrast, 50, MP_PHOTO_STYLE_WRITE { draganLocalContrast(p, 0.25f - 0.125f * s.s[0][0], false); }},
    {&kEnhance, 50,
     MP_PHOTO_STYLE_WRITE {
         const float b = s.s[0][0];
         set(p, 1, 0.1f * b + 0.5f * s.s[2][0]);
         set(p, 2, b);
         flatCurve(p, 3);
         blend(p, 4, 0.0f, 100.0f);
     }},
    {&kLocalContrast, 150, MP_PHOTO_STYLE_WRITE { draganLocalContrast(p, 0.25f + 0.5f * s.s[0][0], true); }},
    {&kLocalContrast, 500, MP_PHOTO_STYLE_WRITE { draganLocalContrast(p, 0.25f + 0.5f * s.s[0][0], true); }},
    {&kSharpen, 0, MP_PHOTO_STYLE_WRITE { draganFlatStep(p, s.s[0][0]); }},
    {&kDeNoiseAverage, 0, MP_PHOTO_STYLE_WRITE { draganFlatStep(p, s.s[0][0]); }},
    {&kSharpen, 0, MP_PHOTO_STYLE_WRITE { draganFlatStep(p, s.s[0][0]); }},
    kDynamicLuminanceS1Step,
};

// At b = 1 the curve becomes 0, 0.02, 0.28, 0.65, 0.9, 1: the lower points drop and the upper ones
// rise, which steepens the middle. The sepia step takes its colour from entries 2 to 4 of settings
// row 3, whatever the strength.
const MP_StyleStep kLithPrintSteps[] = {
    {&kGradationLagrange, 0,
     MP_PHOTO_STYLE_WRITE {
         const float b = s.s[0][0];
         curve(p, 0, 0.0f, 0.2f - 0.18f * b, 0.4f - 0.12f * b, 0.6f + 0.05f * b, 0.8f + 0.1f * b, 1.0f);
         blend(p, 1, 0.0f, 100.0f);
     }},
    {&kLocalContrast, 50, MP_PHOTO_STYLE_WRITE { draganLocalContrast(p, 0.25f - 0.25f * s.s[0][0], true); }},
    {&kLocalContrast, 500, MP_PHOTO_STYLE_WRITE { draganLocalContrast(p, 0.25f + 0.5f * s.s[0][0], true); }},
    {&kSepia, 0,
     MP_PHOTO_STYLE_WRITE {
         flatCurve(p, 0);
         for (int e = 2; e <= 4; ++e)
             p->p[1][e] = s.s[3][e];
         blend(p, 2, 0.0f, 100.0f);
     }},
    {&kImageBloom, 75,
     MP_PHOTO_STYLE_WRITE {
         set(p, 1, s.s[0][0]);
         set(p, 2, 0.35385185f);
         curve(p, 3, 0.0f, 0.04f, 0.1f, 0.6f, 0.8f, 1.0f);
         blend(p, 4, 0.0f, 100.0f);
     }},
    kDynamicLuminanceS1Step,
    kGrainS2Step,
};

void infraredColourFilter(MP_Params* p, float colour, float strength, float setting)
{
    set(p, 0, colour);
    set(p, 1, strength);
    set(p, 2, setting);
    blend(p, 3, 0.0f, 100.0f);
}

// Used by kInfraredSteps and by IndianSummer. Row 0 is not written: the infrared step has 50 as
// its table entry, and IndianSummer calls MP_StyleKernelTable before this.
void glowBloom(MP_Params* p, float strength)
{
    set(p, 1, strength);
    set(p, 2, 0.348148f);
    curve(p, 3, 0.0f, 0.6f, 1.0f, 1.0f, 0.6f, 0.0f);
    blend(p, 4, 0.0f, 100.0f);
}

const MP_StyleStep kInfraredSteps[] = {
    {&kLocalContrast, 50, MP_PHOTO_STYLE_WRITE { draganLocalContrast(p, 0.25f - 0.25f * s.s[0][0], false); }},
    kDynamicLuminanceS1Step,
    {&kColorFilter, 0, MP_PHOTO_STYLE_WRITE { infraredColourFilter(p, 0.0f, 0.5f * s.s[0][0], 0.0f); }},
    {&kColorFilter, 0, MP_PHOTO_STYLE_WRITE { infraredColourFilter(p, 0.291f, 0.95f * s.s[0][0], 1.0f); }},
    {&kImageBloom, 50, MP_PHOTO_STYLE_WRITE { glowBloom(p, 0.3f * s.s[0][0]); }},
    kGrainS2Step,
};

// The key styles: local contrast with a weight over luminance.
void keyLocalContrast(MP_Params* p, float strength, const float weight[6])
{
    set(p, 1, strength);
    curve(p, 2, weight[0], weight[1], weight[2], weight[3], weight[4], weight[5]);
    blend(p, 3, 0.0f, 100.0f);
}

// The weight grows to its peak at the fifth point and drops to 0 at the last, so the step leans on
// bright tones but leaves the very top out. kLowKeyFalling does the reverse, with its peak at the
// second point and 0 at both ends.
const float kHighKeyRising[6] = {0.0f, 0.1f, 0.25f, 0.65f, 1.0f, 0.0f};
const float kLowKeyFalling[6] = {0.0f, 1.0f, 0.35f, 0.1f, 0.05f, 0.0f};

// At b = 0 the points are evenly spaced from 0 to 1; at b = 1 they are 0, 0.28, 0.64, 0.82, 0.93,
// 1. The end points stay fixed for any b. kHighKeySteps applies the curve three times, so a small
// change to a factor here is felt much more strongly in the finished picture.
void highKeyCurve(MP_Params* p, float b)
{
    curve(p, 0, 0.0f, 0.2f + 0.08f * b, 0.4f + 0.24f * b, 0.6f + 0.22f * b, 0.8f + 0.13f * b, 1.0f);
    blend(p, 1, 0.0f, 100.0f);
}

// The darkening counterpart of highKeyCurve: b = 1 gives 0, 0.07, 0.18, 0.36, 0.72, 1. For b in
// 0..1 the points keep rising, so the order of tones is kept.
void lowKeyCurve(MP_Params* p, float b)
{
    curve(p, 0, 0.0f, 0.2f - 0.13f * b, 0.4f - 0.22f * b, 0.6f - 0.24f * b, 0.8f - 0.08f * b, 1.0f);
    blend(p, 1, 0.0f, 100.0f);
}

const MP_StyleStep kKeyColourStep = {&kColorIntensity, 0, MP_PHOTO_STYLE_WRITE {
                                         set(p, 0, 0.5f * s.s[2][0]);
                                         flatCurve(p, 1);
                                         blend(p, 2, 0.0f, 100.0f);
                                     }};
// The 25 and 50 steps share their settings and differ only in the table entry. A setting of 1
// brings the strength down to 0.05, so it stays positive over 0..1.
const MP_StyleStep kKeyFineStep25 = {&kLocalContrast, 25,
                                     MP_PHOTO_STYLE_WRITE { draganLocalContrast(p, 0.25f - 0.2f * s.s[3][0], false); }};
const MP_StyleStep kKeyFineStep50 = {&kLocalContrast, 50,
                                     MP_PHOTO_STYLE_WRITE { draganLocalContrast(p, 0.25f - 0.2f * s.s[3][0], false); }};
const MP_StyleStep kKeyBlackWhiteStep = {&kWeighedBW, 0, MP_PHOTO_STYLE_WRITE {
                                             set(p, 0, 0.0f);
                                             blend(p, 1, 0.0f, 100.0f);
                                         }};

// The radius goes into the step's table entry, not into the writer, which cannot capture it. The
// strength comes from s.s[1][0] and runs from 0.25 to 0.75 for settings of 0 to 1.
#define MP_PHOTO_STYLE_KEY_RISING(radius) \
    {&kLocalContrast, radius,             \
     MP_PHOTO_STYLE_WRITE { keyLocalContrast(p, 0.25f + 0.5f * s.s[1][0], kHighKeyRising); }}
#define MP_PHOTO_STYLE_KEY_FALLING(radius) \
    {&kLocalContrast, radius,              \
     MP_PHOTO_STYLE_WRITE { keyLocalContrast(p, 0.25f + 0.5f * s.s[1][0], kLowKeyFalling); }}

const MP_StyleStep kHighKeyCurveStep = {&kGradationLagrange, 0,
                                        MP_PHOTO_STYLE_WRITE { highKeyCurve(p, s.s[0][0]); }};
const MP_StyleStep kLowKeyCurveStep = {&kGradationLagrange, 0, MP_PHOTO_STYLE_WRITE { lowKeyCurve(p, s.s[0][0]); }};

// Local contrast at 50, 100 and 150 alternates with the same curve, so each wider pass starts from
// tones the curve has already lifted. The colour step must stay ahead of kKeyBlackWhiteStep to
// influence the grey picture, and the tint, which the low key table lacks, follows it.
const MP_StyleStep kHighKeySteps[] = {
    kKeyColourStep,
    kKeyFineStep25,
    MP_PHOTO_STYLE_KEY_RISING(50),
    kHighKeyCurveStep,
    MP_PHOTO_STYLE_KEY_RISING(100),
    kHighKeyCurveStep,
    MP_PHOTO_STYLE_KEY_RISING(150),
    kHighKeyCurveStep,
    kKeyFineStep50,
    kKeyBlackWhiteStep,
    {&kColorTint, 0,
     MP_PHOTO_STYLE_WRITE {
         set(p, 0, 0.5f * s.s[4][0]);
         flatCurve(p, 1);
         blend(p, 2, 0.0f, 100.0f);
     }},
};

const MP_StyleStep kLowKeySteps[] = {
    kKeyColourStep,
    kKeyFineStep25,
    MP_PHOTO_STYLE_KEY_FALLING(50),
    kLowKeyCurveStep,
    MP_PHOTO_STYLE_KEY_FALLING(100),
    kLowKeyCurveStep,
    MP_PHOTO_STYLE_KEY_FALLING(150),
    kLowKeyCurveStep,
    kKeyFineStep50,
    kKeyBlackWhiteStep,
};

#undef MP_PHOTO_STYLE_KEY_RISING
#undef MP_PHOTO_STYLE_KEY_FALLING

// Cross processing: each channel's offset from neutral less a quarter of
// the other two; a positive shift lifts the lower and lowers the upper part.
void crossCurves(MP_Params* p, const MP_StyleValues& s)
{
    // A setting of 0.5 is neutral, and 0..1 maps to -0.5..0.5.
    const float dR = (2.0f * s.s[0][0] - 1.0f) * 0.5f;
    const float dG = (2.0f * s.s[1][0] - 1.0f) * 0.5f;
    const float dB = (2.0f * s.s[2][0] - 1.0f) * 0.5f;
    // Settings of 1, 0.5, 0.5 give shifts of 0.5, -0.125, -0.125, and the red points become
    // 0.2975, 0.4475, 0.5525, 0.7025. The largest shift for settings in 0..1 is 0.75 (one channel
    // at 1, the others at 0), where the two middle points are still in order at 0.47125 and
    // 0.52875. Larger factors could make the curve fall.
    const float u[3] = {dR - 0.25f * (dG + dB), dG - 0.25f * (dR + dB), dB - 0.25f * (dR + dG)};
    for (int c = 0; c < 3; ++c)
        curve(p, c, 0.0f, 0.2f + 0.195f * u[c], 0.4f + 0.095f * u[c], 0.6f - 0.095f * u[c], 0.8f - 0.195f * u[c],
              1.0f);
    blend(p, 3, 0.0f, 100.0f);
}

// The first three settings rows hold the channels, so dynamic luminance and grain move to rows 3
// and 4 and the shared steps cannot be used. One setting, s.s[5][0], fills rows 2 to 5 of the
// border light alike.
const MP_StyleStep kCrossSteps[] = {
    {&kColorGradation, 0, MP_PHOTO_STYLE_WRITE { crossCurves(p, s); }},
    {&kDynamicLuminance, 0, MP_PHOTO_STYLE_WRITE { photoStyleDynamicLuminance(p, s.s[3][0]); }},
    {&kAddGrain, 0, MP_PHOTO_STYLE_WRITE { photoStyleGrain(p, s.s[4][0]); }},
    {&kSoftBorderlight, 0,
     MP_PHOTO_STYLE_WRITE {
         set(p, 0, 0.75f);
         set(p, 1, 0.05f);
         for (int r = 2; r <= 5; ++r)
             set(p, r, s.s[5][0]);
         flatCurve(p, 6);
         blend(p, 7, 0.0f, 100.0f);
     }},
};

// Takes the table as an array reference, so the step count follows the table when steps are added
// or removed. A plain pointer would not compile. The chain keeps a pointer to the table, which
// therefore has to outlive it; the tables here are constants at namespace scope.
template <size_t N>
constexpr MP_StyleChain photoStyleChain(const MP_StyleStep (&steps)[N], int regionRow)
{
    return MP_StyleChain{steps, (int)N, regionRow};
}

}  // namespace
}  // namespace mp_style

// Defines a style's entry point. The region row has to agree with the style's parameter layout: in
// the uses below it lies two past the last settings row the writers read, so kOrtonSteps, reading
// rows 0 to 2, has 4. A step that starts to read a further row needs this number checked as well.
#define MP_PHOTO_STYLE(Op, steps, regionRow)                                                                   \
    int MP_calcPixel##Op(int width, int height, unsigned short* source, unsigned short* destination,          \
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)            \
    {                                                                                                          \
        return MP_RunStyleChain(mp_style::photoStyleChain(mp_style::steps, regionRow), width, height, source, \
                                destination, sourceBytesPerPixel, destinationBytesPerPixel, params);           \
    }

MP_PHOTO_STYLE(StyleButtercream, kButtercreamSteps, 5)
MP_PHOTO_STYLE(StyleHolga, kHolgaSteps, 5)
MP_PHOTO_STYLE(StyleOrton, kOrtonSteps, 4)
MP_PHOTO_STYLE(StyleLomo, kLomoSteps, 5)
MP_PHOTO_STYLE(StyleDragan, kDraganSteps, 5)
MP_PHOTO_STYLE(StyleLithPrint, kLithPrintSteps, 5)
MP_PHOTO_STYLE(StyleInfrared, kInfraredSteps, 4)
MP_PHOTO_STYLE(StyleHighKey, kHighKeySteps, 6)
MP_PHOTO_STYLE(StyleLowKey, kLowKeySteps, 5)

#undef MP_PHOTO_STYLE

int MP_calcPixelStyleCross(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    // Written out instead of using MP_PHOTO_STYLE because a chain flag has to be set before the
    // run.
    MP_StyleChain chain = mp_style::photoStyleChain(mp_style::kCrossSteps, 7);
    chain.quarterScale = true;
    return MP_RunStyleChain(chain, width, height, source, destination, sourceBytesPerPixel,
                            destinationBytesPerPixel, params);
}

// IndianSummer.

namespace {

// The base part carries the image, its size and the mask state; the fields added here are the
// worker's settings, already scaled by MP_calcPixelStyleIndianSummer and only read while the rows
// run.
struct IndianSummerJob : MP_OperatorJob {
    // Share of the hue angle to take away, before the brightness factor.
    float huePull = 0.0f;
    // Added to the HSV value; like saturationShift it lies in -0.2..0.2 for a setting of 0..1,
    // with 0.5 giving no shift.
    float valueShift = 0.0f;
    float saturationShift = 0.0f;
};

// Converts to hue, saturation and value, turns hues from yellow to green towards red, and converts
// back. All three channels are read before the first is written, so s and d may be the same pixel.
inline void indianSummerPixel(const IndianSummerJob& job, const uint16_t* s, uint16_t* d)
{
    const float r = MP_ChannelToFloat(s[0]);
    const float g = MP_ChannelToFloat(s[1]);
    const float b = MP_ChannelToFloat(s[2]);
    float v = std::fmax(r, std::fmax(g, b));
    // Pixels where blue is the largest channel, near black ones and near greys are copied exactly,
    // without the rounding of the way there and back. The test also protects the divisions below:
    // equal channels satisfy b >= v, so past this point both c and v are above 0.
    if (b >= v || v < 0.001f || (std::fabs(r - g) < 0.05f && std::fabs(r - b) < 0.05f && std::fabs(g - b) < 0.05f)) {
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
        return;
    }
    const float c = v - std::fmin(r, std::fmin(g, b));
    float sat = c / v;
    float h;
    // When red and green tie, either branch gives the same hue, 60 degrees, so the order of the
    // tests does not matter for yellow.
    if (r == v)
        h = (g - b) / c;
    else if (g == v)
        h = (b - r) / c + 2.0f;
    else
        h = (r - g) / c + 4.0f;
    h *= 60.0f;
    // Red as the largest channel with blue above green gives a negative angle: 1, 0, 0.5 yields
    // -30, which becomes 330.
    if (h < 0.0f)
        h += 360.0f;
    if (sat > 0.1f && h >= 50.0f && h < 130.0f) {
        // Darker pixels turn further and a pixel at full value keeps its hue. With v = 0.75, h =
        // 100 and huePull = 1, k is 0.5 * 100 = 50 and the hue ends at 50.
        float k = std::sqrt(1.0f - v) * h * job.huePull;
        // Fades the pull in from 0 at 50 degrees to full at 75, so that hues just inside the range
        // do not jump away from those just outside it.
        if (h < 75.0f)
            k *= 1.0f - (75.0f - h) / 25.0f;
        // For a huePull in 0..1, k is not above h and the result stays in range; the wrap below
        // covers settings beyond that.
        h -= k;
        if (h < 0.0f)
            h += 360.0f;
        else if (h >= 360.0f)
            h -= 360.0f;
        // Value and saturation must stay within 0..1, because the conversion to 16 bits at the end
        // has no clamp of its own. A saturation of 0.11 shifted by -0.2 would be negative and is
        // held at 0.001.
        v = std::fmin(1.0f, std::fmax(0.0f, v + job.valueShift));
        sat += job.saturationShift;
        if (sat > 1.0f)
            sat = 1.0f;
        if (sat < 0.001f)
            sat = 0.001f;
    }
    // Splits the hue into a 60 degree sector i and the fraction f within it. For h = 75, sat = 0.5
    // and v = 0.8, i is 1 and f is 0.25, so p = 0.4, q = 0.7, t = 0.5 and the pixel becomes 0.7,
    // 0.8, 0.4.
    const float hh = h * 0.016666666f;
    const float i = std::floor(hh);
    const float f = hh - i;
    const float p = (1.0f - sat) * v;
    const float q = (1.0f - f * sat) * v;
    const float t = (1.0f - (1.0f - f) * sat) * v;
    // Starts from the source channels, so a sector outside 0..5 leaves the colour as it was.
    float out[3] = {r, g, b};
    switch ((int)i) {
    case 0: out[0] = v; out[1] = t; out[2] = p; break;
    case 1: out[0] = q; out[1] = v; out[2] = p; break;
    case 2: out[0] = p; out[1] = v; out[2] = t; break;
    case 3: out[0] = p; out[1] = q; out[2] = v; break;
    case 4: out[0] = t; out[1] = p; out[2] = v; break;
    case 5: out[0] = v; out[1] = p; out[2] = q; break;
    default: break;
    }
    for (int ch = 0; ch < 3; ++ch)
        d[ch] = (uint16_t)(int)(out[ch] * 65535.0f);
}

}  // namespace

// Each pixel depends on its own source pixel alone, so bands of rows can run in any order. It does
// not look at the mask; the caller blends afterwards.
void MP_StyleIndianSummerWorker(TaskFuncParams task)
{
    const IndianSummerJob& job = MP_JobOf<IndianSummerJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        // Widened to 64 bits before multiplying, since the channel offset of a large image can
        // exceed an int.
        const int64_t row = (int64_t)y * job.width * 3;
        const uint16_t* s = job.source + row;
        uint16_t* d = job.destination + row;
        for (int x = 0; x < job.width; ++x)
            indianSummerPixel(job, s + 3 * (int64_t)x, d + 3 * (int64_t)x);
    }
}

int MP_calcPixelStyleIndianSummer(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float huePull = params->p[0][0];
    const float valueShift = (params->p[1][0] - 0.5f) * 2.0f * 0.2f;
    const float saturationShift = (params->p[2][0] - 0.5f) * 2.0f * 0.2f;
    const float grain = params->p[3][0];
    const float bloom = params->p[4][0];
    // Both copies are taken before anything is prepared. The bloom and grain steps overwrite rows
    // in copy, while backup stays untouched to restore params at the end.
    auto copy = std::make_unique<MP_Params>(*params);
    const auto backup = std::make_unique<MP_Params>(*params);

    // Masking is decided before the steps: unmasked, the destination itself
    // is the working image and no image-sized block is needed.
    IndianSummerJob job;
    job.width = width;
    job.height = height;
    // Row 5 is the blend row, right after the five settings; the region row is 6. The call also
    // decides job.masked, which is read just below.
    if (MP_PrepareOperatorTail(&job, params, 5) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const bool masked = job.masked;
    uint64_t bytes = 0;
    if (masked && !MP_EffectImageBytes(width, height, &bytes))
        return MP_OUTOFMEMORY;
    // An unmasked run asks for an empty plane, so the check for a failed allocation applies to
    // masked runs only.
    MP_OperatorPlane work(masked ? bytes : 0);
    if (masked && !work)
        return MP_OUTOFMEMORY;
    uint16_t* image = masked ? work.as<uint16_t>() : destination;
    // The hue worker, bloom and grain each get a third of the progress range. The offset moves on
    // after each part even when bloom or grain is skipped, so the total comes out the same.
    g_fProgressScale /= 3.0f;

    job.source = source;
    job.destination = image;
    job.huePull = huePull;
    job.valueShift = valueShift;
    job.saturationShift = saturationShift;
    // The worker fills the whole working image; the mask is applied once, by MP_RunFinalBlend, for
    // which the local masked keeps the answer.
    job.masked = false;
    MP_RunRounds(MP_StyleIndianSummerWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_NEVER);
    g_fProgressOffset += g_fProgressScale;

    if (bloom > 0.001f) {
        // Does by hand what a chain step's table entry of 25 asks for, as glowBloom leaves row 0
        // unwritten.
        MP_StyleKernelTable(copy.get(), 25);
        mp_style::glowBloom(copy.get(), 0.75f * bloom);
        // The copy still holds the style's own rows, and what lies in the bloom's region row was
        // meant for something else, so it is cleared before the step runs.
        MP_ClearCompositeRow(copy.get(), mp_style::kImageBloom.regionRow);
        MP_RunStyleStep(mp_style::kImageBloom, width, height, image, image, sourceBytesPerPixel,
                        destinationBytesPerPixel, copy.get());
    }
    g_fProgressOffset += g_fProgressScale;

    if (grain > 0.001f) {
        // Rows 0 to 3 are all written again because copy may still hold the bloom's values. The
        // weight differs from photoStyleGrain: it keeps 0.3 at both ends.
        mp_style::set(copy.get(), 0, grain);
        mp_style::set(copy.get(), 1, 0.1f);
        mp_style::curve(copy.get(), 2, 0.3f, 0.8f, 1.0f, 1.0f, 0.8f, 0.3f);
        mp_style::blend(copy.get(), 3, 0.0f, 100.0f);
        MP_ClearCompositeRow(copy.get(), mp_style::kAddGrain.regionRow);
        MP_RunStyleStep(mp_style::kAddGrain, width, height, image, image, sourceBytesPerPixel,
                        destinationBytesPerPixel, copy.get());
    }
    g_fProgressOffset += g_fProgressScale;

    // The steps prepared their own rows into the engine-wide state, and the
    // preparation converts a block's sets in place: restore the block, then
    // prepare its region row once more.
    *params = *backup;
    // Without a mask the finished picture is already in the destination and only the region row is
    // left to prepare. A failure here is still returned as MP_OUTOFMEMORY, although the pixels
    // have been written.
    if (!masked)
        return MP_MT_PrepareGeometrySets(width, height, 6, params) == MP_SUCCESS ? MP_SUCCESS : MP_OUTOFMEMORY;
    return MP_RunFinalBlend(width, height, source, image, destination, params, 6);
}

#undef MP_PHOTO_STYLE_WRITE
