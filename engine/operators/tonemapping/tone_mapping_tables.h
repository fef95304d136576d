#pragma once

// Table jobs of the local tone mapping, each over the indices [rowBegin,
// rowEnd) of 0..65536. They read the strength s from the task's MP_TMJob and
// the intensity curve from row 5 of the task's parameter block.
//
//   recip[i] = 1 / (i x 0.000015259022 + 0.001)       MP_RangeWeightLUT
//   S[i]     = the curve of row 5 at i / 65535          MP_CurveLUT
//   T[i]     = (G[j] / G[i])^e, e = 0.999 s, j = trunc(e x 65535)   meanlog
//   H[i]     = (i x 0.000015259022)^(1 - 0.5 s)        lummeangrad
//   K[0] = 1 - s, K[j] = 1 - s + (l / s)^0.0625 x s x s / l, l = j / 65535   local pass
//   signed recip at 65536 +- i = recip[i]              MP_DiffReciprocalLUT, local pass
//
// G is the engine's base-2 logarithm table MP_LogLUT; the square roots come
// from the engine's MP_SqrtLUT, which is constant, so no job rewrites it.
// T, H and K share MP_TMMemberTable (MP_SharedFloatTable1).

#include "engine/task_runner.h"

struct MP_Params;
struct MP_TMJob;

// recip and S: the table job of the members without a table of their own.
void MP_MT_CalcTMLUT(TaskFuncParams task);
// recip, S and T.
void MP_MT_CalcTMMeanLogLUT(TaskFuncParams task);
// recip, S and H.
void MP_MT_CalcTMLumMeanGradLUT(TaskFuncParams task);
// recip, S, the signed reciprocal table and K.
void MP_MT_CalcTMLocalLUT(TaskFuncParams task);

// The spline S is filled from into the job's curve, for the 3 x 3 worker's
// lanes.
void MP_TMSetCurveSpline(MP_TMJob* job, const MP_Params* params);
