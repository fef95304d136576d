/*
 * Fills the shared weight and value tables, each through one template that writes an entry and its
 * mirror in the same step, and takes the kernel radius from the first slider. The root and power
 * fills write the same table, so the later one replaces the earlier.
 */
#include "engine/operators/colour/edge_neighbourhood.h"

#include "engine/operators/frame/float_convention.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/params.h"

#include <cmath>

namespace {

template <class G>
void fillSigned(float* table, float sign, int begin, int end, G&& g)
{
    for (int i = begin; i < end; ++i) {
        const float v = g(i);
        // Index 0 writes entries 65,536 and 65,535, index 65,535 writes 131,071 and 0, so separate
        // bands do not overlap.
        table[65536 + i] = sign * v;
        table[65535 - i] = v;
    }
}

}  // namespace

void MP_EdgeNeighbourhoodRadius(MP_Params* params, int* radius, int* step)
{
    MP_LoopstepRadius(params->p[0][0], (float)MP_MAX_BL_KERNELSIZE, params, radius, step);
}

void MP_FillEdgeWeightTable(int begin, int end)
{
    fillSigned(MP_DiffReciprocalLUT, 1.0f, begin, end,
               [](int i) { return 1.0f / ((float)i * (1.0f / 65535.0f) + 0.001f); });
}

void MP_FillEdgeRootTable(int begin, int end)
{
    fillSigned(MP_DiffPowerLUT, -1.0f, begin, end, [](int i) { return sqrtf((float)i * (1.0f / 65535.0f)); });
}

void MP_FillEdgePowerTable(int begin, int end, float exponent)
{
    fillSigned(MP_DiffPowerLUT, -1.0f, begin, end,
               [exponent](int i) { return powf((float)i * (1.0f / 65535.0f), exponent); });
}
