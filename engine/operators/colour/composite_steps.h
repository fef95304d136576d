#pragma once

// Steps shared by the composite looks (luminance curves, fog reduction,
// flattening, polarising filter, pastel, toning, tone calibration). A
// composite runs other operator drivers on a work image, each with a changed
// copy of the caller's block, and ends with one blend of the work image over
// the source. The caller's block is never changed by these steps, except by
// the geometry preparation of the final blend, which every operator does on
// its own block.

#include "engine/operators/frame/operator_planes.h"

#include <cstdint>

struct MP_Params;

typedef int (*MP_CompositeDriver)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// Row `row` as a six-point curve (x values at even, y values at odd places).
void MP_SetCompositeCurve(MP_Params* params, int row, const float x[6], const float y[6]);
// Row `row` as the flat curve at 1: (0, 1), (0.2, 1), ..., (1, 1).
void MP_SetCompositeFlatCurve(MP_Params* params, int row);
// Row `row` as a blend row with no layer method and full opacity.
void MP_SetCompositeNoBlend(MP_Params* params, int row);
// All values of row `row` zero (no geometry sets).
void MP_ClearCompositeRow(MP_Params* params, int row);

// Runs a curve operator (MP_calcPixelGradationLagrange or
// MP_calcPixelColorGradation); the hand-over hook, when set, sees the block
// first. Returns the operator's result.
int MP_RunCompositeCurve(MP_CompositeDriver driver, int width, int height, unsigned short* source,
                         unsigned short* destination, MP_Params* params);

// Test seam: receives every block a composite hands to a curve operator.
typedef void (*MP_CurveHandOverHook)(MP_CompositeDriver driver, const MP_Params* params);
void MP_SetCurveHandOverHook(MP_CurveHandOverHook hook);

// The final step: prepares the geometry row blendRow + 1 of the caller's
// block; masked (layer method above 0, opacity below 100 % or active sets):
// MP_BlendEffectImageWorker from source and effect into the destination;
// otherwise the effect is copied into the destination. While the cancel flag
// is set the destination keeps its input. MP_SUCCESS, or MP_OUTOFMEMORY when
// the geometry state cannot be had (destination untouched).
int MP_FinishComposite(int width, int height, const uint16_t* source, const uint16_t* effect,
                       uint16_t* destination, MP_Params* params, int blendRow);

// The progress span the dispatcher gave the composite; restored when the
// composite returns, whatever its inner operators left in the globals.
class MP_CompositeProgress {
public:
    MP_CompositeProgress();
    ~MP_CompositeProgress();
    MP_CompositeProgress(const MP_CompositeProgress&) = delete;
    MP_CompositeProgress& operator=(const MP_CompositeProgress&) = delete;
    // The inner operator that runs next reports into [from, from + width) of the span.
    void narrow(float from, float width) const;
    // Reports `done` (0..1) of the whole span.
    void report(float done) const;

private:
    float m_offset;
    float m_scale;
};
