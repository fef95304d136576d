#pragma once

// The chain behind the composite looks (the photo styles, ageing, the season
// look). A look computes no pixels itself: it runs a fixed list of other
// operator drivers on a private copy of its parameter block, rewriting the
// rows each step reads, on one heap working image, and blends the finished
// picture with the source by its own blend row and region row at the end.
//
// The working image starts as a copy of the source, so a step that fails
// (its own buffers) leaves the picture as it was rather than heap garbage.
// Each step gets one equal share of the dispatcher's progress range. The
// look's own geometry sets are prepared only after the steps: every step
// prepares its own (cleared) region row, and the prepared state is
// engine-wide.

#include "engine/compute/cpu_dispatcher.h"
#include "engine/params.h"

#include <cstdint>

// A step operator with the blend row and region row a look writes for it.
struct MP_StyleStepOperator {
    const char* name;
    MP_OperatorDriver driver;
    int blendRow;
    int regionRow;
};

namespace mp_style {
// The step operators of the looks, one record each.
extern const MP_StyleStepOperator kGradationLagrange, kWeighedBW, kColorMix, kDynamicLuminance, kColorIntensity,
    kColorTint, kSepia, kSharpen, kDeNoiseAverage, kLocalContrast, kAddGrain, kFocus, kImageSmooth, kBleachBypass,
    kSoftRGBContrast, kGammaColor, kColorGradation, kColorFilter, kLightShadow, kEnhance, kBasicTools,
    kCenterLight, kImageBloom, kChromaticMove, kSoftBorderlight, kFractalGrain, kColorPalette, kColorTemperature;
}  // namespace mp_style

// The look's own values, read once from its block before the steps: the
// first five elements of rows 0 to 5 (b = s[0][0] is the strength).
struct MP_StyleValues {
    float s[6][5];
};

// One step: the kernel table rebuild it needs (p0 = tableRadius / 500 and
// the shape table rebuilt for that radius, 0 for none), the values it writes
// into the working copy (its blend row included), and its operator, whose
// region row the chain clears before the call.
struct MP_StyleStep {
    const MP_StyleStepOperator* op;
    int tableRadius;
    void (*write)(MP_Params* p, const MP_StyleValues& s);
};

struct MP_StyleChain {
    const MP_StyleStep* steps;
    int count;
    int regionRow;  // the look's own region row; its blend row is the one before
    // Progress share per step as scale x 0.25 rather than scale / count.
    bool quarterScale = false;
    // Every step's region row receives the look's own region row (as the
    // caller filled it) instead of being cleared.
    bool stepsKeepRegion = false;
};

// Runs the chain as an operator driver: 0, or -1 when the working image
// cannot be had (nothing written) or the final blend cannot have its geometry
// state (destination untouched).
int MP_RunStyleChain(const MP_StyleChain& chain, int width, int height, unsigned short* source,
                     unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                     MP_Params* params);

// Rewrites p0 and the kernel shape table of the working copy for radius r
// (in pixels at full size, scaled by the copy's preview and unit factors).
void MP_StyleKernelTable(MP_Params* copy, int r);

// Test seam: sees the working copy right before each step operator runs.
typedef void (*MP_StyleStepHook)(const char* operatorName, const MP_Params* copy);
void MP_SetStyleStepHook(MP_StyleStepHook hook);
// Calls the hook (when set) and the step operator.
int MP_RunStyleStep(const MP_StyleStepOperator& op, int width, int height, unsigned short* source,
                    unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                    MP_Params* copy);

// Writing helpers of the step tables.
namespace mp_style {
inline void set(MP_Params* p, int row, float value)
{
    p->p[row][0] = value;
}
inline void blend(MP_Params* p, int row, float method, float opacity)
{
    p->p[row][0] = method;
    p->p[row][1] = opacity;
}
// A six-point curve at x = 0, 0.2, ..., 1 with the given y values.
void curve(MP_Params* p, int row, float y0, float y1, float y2, float y3, float y4, float y5);
void midtoneBell(MP_Params* p, int row);
void flatCurve(MP_Params* p, int row);
}  // namespace mp_style
