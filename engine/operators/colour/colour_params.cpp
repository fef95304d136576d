/*
 * Tests the twelve floats of one parameter row, stopping at the first NaN or infinity.
 */
#include "engine/operators/colour/colour_params.h"

#include "engine/params.h"

#include <cmath>

bool MP_CurveRowFinite(const MP_Params* params, int row)
{
    for (int i = 0; i < 12; ++i)
        if (!std::isfinite(params->p[row][i]))
            return false;
    return true;
}
