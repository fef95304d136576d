#pragma once

// What the creative, geometry and light effects add to the operator passes.
// Their main pass runs in the shared rounds (64 rows per thread, band ends in
// single precision, the last band of the last round ending at the height) and
// reports progress after rounds 0, 8, 16, ...; a driver whose workers read
// other pixels writes a scratch image and copies it over only when the run
// was not cancelled. A composite effect builds its whole picture first and
// blends it with the original at the end through the one final blend below,
// whatever region row the operator keeps its geometry sets in.

#include "engine/operators/frame/operator_job.h"
#include "engine/task_runner.h"

#include <cstdint>

struct MP_Params;

// Bytes of a width x height image of three 16-bit channels, in 64 bits;
// false when the count does not fit (the driver then returns -1).
bool MP_EffectImageBytes(int width, int height, uint64_t* bytes);

// Main pass of an effect over the job's rows: 64-row rounds, progress after
// every eighth round through the running operator's progress stage.
void MP_RunEffectRounds(TaskFunc worker, MP_OperatorJob* job, MP_Params* params);

// The record of the final blend: the job's source is the original, its
// destination the output, `composite` the finished effect picture (same
// size, three 16-bit channels a pixel).
struct MP_FinalBlendJob : MP_OperatorJob {
    const uint16_t* composite = nullptr;
};

// Row worker of the final blend: per pixel the masked sequence with the
// composite pixel as the effect colour and the job's tail (layer method,
// opacity, geometry sets of its region row).
void MP_FinalBlendWorker(TaskFuncParams band);

// Blends `composite` with `original` into `destination` by the blend row
// regionRow - 1 and the geometry sets of regionRow. Masked (a layer method, an
// opacity below 100 % or a geometry set): the final-blend worker in the
// effect rounds, without progress reports; otherwise the composite is copied
// (nothing to do when it is the destination). While the cancel flag is set
// the picture is incomplete, so nothing is written. MP_SUCCESS, or
// MP_OUTOFMEMORY with nothing written when the geometry state cannot be had.
int MP_RunFinalBlend(int width, int height, const uint16_t* original, const uint16_t* composite,
                     uint16_t* destination, MP_Params* params, int regionRow);
