#pragma once

// Min/max denoise: one gain for the three channels moves a pixel's luminance
// towards the mean of its 3 x 3 neighbourhood, the less the wider the
// neighbourhood's luminance range, so colours do not shift and edges keep
// their contrast. Black pixels and flat neighbourhoods stay.
//
// Direct callers (pre-smoothing of a copy of their source) rely on: the
// source is read only at the pixel being written, so source and destination
// may be one buffer; the engine scratch block is not used, so either may be
// that block; only the geometry fields of the block are written; progress
// goes through the stored stage, scale and offset.

#include "engine/float_to_int.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/shared/plane_neighbourhood.h"
#include "engine/task_runner.h"

struct MP_Params;

// p[0][0] strength, row 1 curve, row 2 blend, row 3 geometry.
int MP_calcPixelDeNoiseMinMax(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

void MP_DeNoiseMinMaxTableWorker(TaskFuncParams task);
void MP_DeNoiseMinMaxWorker(TaskFuncParams task);
void MP_DeNoiseMinMaxMaskedWorker(TaskFuncParams task);

// The gain at smoothing strength S: b = S^0.25, c = S^4.
struct MP_MinMaxStrength {
    float b;
    float rangeFactor;  // (1 - c) x 10 + 1
    explicit MP_MinMaxStrength(float S);
};

// The luminance gain of a pixel of plane value L with its neighbourhood;
// meanRatio is 0.111111 / (L + 0.001). 1 for a black pixel or a flat
// neighbourhood.
inline float MP_MinMaxGain(int L, const MP_Neighbourhood3x3& n, const MP_MinMaxStrength& s, float meanRatio)
{
    if (L == 0 || n.hi <= n.lo)
        return 1.0f;
    float J = (float)(n.hi - n.lo) * MP_FLOAT_PIXEL_UNIT * s.rangeFactor;
    if (J > 1.0f)
        J = 1.0f;
    return 1.0f - s.b + ((float)n.sum * meanRatio * (1.0f - J) + J) * s.b;
}

inline float MP_MinMaxMeanRatio(int L)
{
    return 0.111111f / ((float)L + 0.001f);
}

// The plain pass at strength S over the rows of the task: the job's source
// into its destination, neighbourhoods from its luminance plane, the curve
// from MP_CurveLUT. The mean ratio is computed in place; it equals the
// table entry that the table pass writes. With `bandRows` (three luminance
// rows of the job's width per band) and the vector path on, the band
// computes the luminance rows it needs from the source itself and the plane
// is not read; only for a source that the pass does not write.
void MP_MinMaxGainRows(const TaskFuncParams& task, float S, uint16_t* bandRows = nullptr);

// A channel times the curve-weighted gain g, in 16-bit units, within 0..65535.
inline uint16_t MP_MinMaxChannel(uint16_t c, float g)
{
    return (uint16_t)MP_TruncToU16((float)c * g);
}
