#pragma once

// The masked blend of a finished effect image over the picture, shared by
// the painting operators and the texture overlays that build their effect in
// a working image first.
//
// Per pixel: o = the source colour; without a geometry weight above 0 the
// pixel keeps o; otherwise r = the layer method and opacity of the job's
// tail applied to (o, effect), mixed with o by the weight when it is below 1,
// and stored truncated. The worker reads the tail's geometry row, so the
// overlays run it with row 7 and the brush operators with their row 8.
// Each pixel reads only its own source and effect value, so the destination
// may be the source or the effect image itself.

#include "engine/operators/frame/operator_job.h"
#include "engine/task_runner.h"

#include <cstdint>

struct MP_Params;

struct MP_StructureBlendJob : MP_OperatorJob {
    const uint16_t* effect = nullptr;  // RGB, width x height
};

void MP_StructureBlendWorker7(TaskFuncParams task);

// The blend over all rows by the row-band schedule, without progress. The
// job's width, height, source, destination, effect and tail must be set.
void MP_RunStructureBlend(MP_StructureBlendJob* job, MP_Params* params);
