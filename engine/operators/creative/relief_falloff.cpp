/*
 * Turns a radius into weights that shrink with distance, kept in two global tables that must be
 * filled before slopes are summed.
 */
#include "engine/operators/creative/relief_falloff.h"

#include "engine/float_to_int.h"

#include <algorithm>
#include <cstdlib>

float MP_FalloffSigned[MP_FALLOFF_SIDE];
float MP_FalloffAbsolute[MP_FALLOFF_SIDE];

int MP_ReliefRadius(float setting)
{
    return std::clamp(MP_TruncToInt(setting), 1, MP_FALLOFF_REACH);
}

void MP_FillFalloffTables(int radius, const MP_Params* params)
{
    radius = std::clamp(radius, 1, MP_FALLOFF_REACH);
    int reach = radius;
    for (int dy = -radius; dy <= radius; ++dy)
        reach = std::max(reach, MP_ReliefHalfWidth(params, dy));
    for (int j = -reach; j <= reach; ++j) {
        // With radius 50, j = 1 gives 25 and j = -4 gives -10 signed, 10 absolute.
        const float a = j == 0 ? 0.0f : (float)radius / ((float)std::abs(j) + 1.0f);
        MP_FalloffSignedAt[j] = j < 0 ? -a : a;
        MP_FalloffAbsoluteAt[j] = a;
    }
}
