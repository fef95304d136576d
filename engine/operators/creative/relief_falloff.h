#pragma once

// The falloff tables of the relief effects (wax paint, plastic surface, the
// gradient plane of polygonize and of the gradient sharpen twins): signed
// weights S[j] = sign(j) x r / (|j| + 1) and their absolute values A[j] for
// offsets j in -500..500, entry 500 + j. The centre row and column carry no
// weight.

#include "engine/params.h"

#define MP_FALLOFF_REACH 500
#define MP_FALLOFF_SIDE (2 * MP_FALLOFF_REACH + 1)

extern float MP_FalloffSigned[MP_FALLOFF_SIDE];
extern float MP_FalloffAbsolute[MP_FALLOFF_SIDE];

// The weight of offset j: MP_FalloffSignedAt[j], -500 <= j <= 500.
constexpr float* MP_FalloffSignedAt = MP_FalloffSigned + MP_FALLOFF_REACH;
constexpr float* MP_FalloffAbsoluteAt = MP_FalloffAbsolute + MP_FALLOFF_REACH;

// A window radius from a preset value: at least 1, at most 500.
int MP_ReliefRadius(float setting);

// The radius of the relief operators whose first slider sets it, scaled for
// preview and kernel unit in this order so the product rounds the same.
inline int MP_ReliefSliderRadius(const MP_Params* params)
{
    return MP_ReliefRadius(params->p[0][0] * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier);
}

// Fills both tables for weight radius r (1..500) over the offsets
// -reach..reach, reach = the larger of r and the widest row lx gives for the
// rows -r..r, so that no column offset reads an entry left from another call.
void MP_FillFalloffTables(int radius, const MP_Params* params);

// The half-width of window row dy (|dy| <= 500) from the caller's kernel
// shape rows, limited to 0..500 so that no offset leaves the tables.
inline int MP_ReliefHalfWidth(const MP_Params* params, int dy)
{
    const int h = params->lx[MP_FALLOFF_REACH + dy];
    return h < 0 ? 0 : (h > MP_FALLOFF_REACH ? MP_FALLOFF_REACH : h);
}
