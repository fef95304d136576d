#pragma once

// The neighbourhood the edge-enhancing operators and the local white balance
// share: the radius rule, the job with its kernel window, and the signed
// difference tables.
//
// A signed table holds 131,072 floats for the differences -65,536 .. 65,535
// (entry 65,536 + d) and is built from g on 0 .. 65,535: entry i = sign x g(i)
// and entry -(i + 1) = g(i). The negative side is shifted by one, so entry -1
// has the magnitude of entry 0. A weight table has sign +1; a value table has
// sign -1 and so yields about sign(centre - neighbour) x g(|difference|).

#include "engine/operators/denoise/kernel_window.h"
#include "engine/pixel_math.h"

struct MP_Params;

struct MP_EdgeNeighbourhoodJob : MP_KernelWindowJob {
    float detail = 0.0f;  // D of the enhance operator; strength b of the white balance
    float micro = 0.0f;   // micro detail or micro contrast M
    float3 reference{};   // reference colour of the colour enhance operator, 0..1
};

// k0 = (int)(slider x 500 x previewscalingfactor x unit_kernel_multiplier),
// step s = MP_calcLoopstep(loopstep, k0), radius k0 - k0 mod s, at least 1.
void MP_EdgeNeighbourhoodRadius(MP_Params* params, int* radius, int* step);

// Entries for i in [begin, end) of the signed weight table
// MP_DiffReciprocalLUT, g(i) = 1 / (i / 65535 + 0.001).
void MP_FillEdgeWeightTable(int begin, int end);

// Entries for i in [begin, end) of the signed value table MP_DiffPowerLUT:
// g(i) = sqrt(i / 65535) (root table) or (i / 65535)^exponent (power table).
void MP_FillEdgeRootTable(int begin, int end);
void MP_FillEdgePowerTable(int begin, int end, float exponent);

// The window's weight of a sample: spatial weight x difference weight.
inline const float* MP_EdgeWeightsAt(int centre)
{
    return MP_DiffReciprocalLUT + 65536 - centre;
}
inline const float* MP_EdgeValuesAt(int centre)
{
    return MP_DiffPowerLUT + 65536 - centre;
}
