#pragma once

// Workers that many operator drivers launch (one band of a pass each). They
// read the driver's MP_OperatorJob and MP_Params through the task record and
// write disjoint rows or indices of a shared output.

#include "engine/task_runner.h"

#include <cstdint>

struct MP_Params;

// Rows [rowBegin, rowEnd) of job.luminancePlane from job.source:
// Y = (wr R + wg G + wb B) >> 14 with w = (int)(lum x 16384) of the params,
// limited to 0..65535 (weights from a preset need not sum to 1).
void MP_LuminancePlaneWorker(TaskFuncParams task);
// One row of that plane: `width` pixels of `row` into `out`.
void MP_LuminanceRow(const MP_Params* params, const uint16_t* row, uint16_t* out, int64_t width);
// The weights wr, wg, wb of that sum; true when each lies in [0, 16384], where
// every product and sum fits 32 unsigned bits and none falls below 0, so an
// eight-lane form may compute min((wr R + wg G + wb B) >> 14, 65535) in
// unsigned 32-bit lanes.
bool MP_LuminanceWeights(const MP_Params* params, int* wr, int* wg, int* wb);

// Rows rowBegin .. rowEnd (inclusive, signed) and columns -r .. r of
// MP_KernelWeightTable, r = job.radius: MP_ExpFalloffLUT at
// min(65535, (int)((x x x + y x y) x job.tableScale)).
void MP_KernelWeightTableWorker(TaskFuncParams task);

// Entries [rowBegin, rowEnd) of MP_CurveLUT: the spline curve through the six
// points of parameter row 0 (MP_MT_CalcSplineLUTRow0), row 1
// (MP_MT_CalcSplineLUTRow1), row 2
// (MP_MT_CalcSplineLUTRow2), row 3 (MP_MT_CalcSplineLUTRow3B) or row 6
// (MP_MT_CalcSplineLUTRow6). Row 5's curve is MP_MT_CalcCurveLUTRow5
// (engine/operators/frame/effect_tables.h).
void MP_MT_CalcSplineLUTRow0(TaskFuncParams task);
void MP_MT_CalcSplineLUTRow1(TaskFuncParams task);
void MP_MT_CalcSplineLUTRow2(TaskFuncParams task);
void MP_MT_CalcSplineLUTRow3B(TaskFuncParams task);
void MP_MT_CalcSplineLUTRow6(TaskFuncParams task);

// Indices [rowBegin, rowEnd) of the smoothing tables: MP_CurveLUT from
// parameter row 2, and at 65536 +- i MP_DiffPowerLUT = (i k)^job.exponent and
// MP_DiffReciprocalLUT = 1 / (i k + 0.05).
void MP_MT_CalcSmoothWeightLUTs(TaskFuncParams task);
// The two difference tables of MP_MT_CalcSmoothWeightLUTs alone, for the
// indices [begin, end).
void MP_FillSmoothWeightTables(int begin, int end, float exponent);
// The signed inverse-difference table MP_DiffReciprocalLUT =
// 1 / (|d| / 65535 + constant) for the indices [begin, end).
void MP_FillInverseDifference(int begin, int end, float constant);

// Entries [rowBegin, rowEnd) of MP_PowerLUT:
// powf(logf(i x k + 1), job.exponent) x job.factor.
void MP_MT_CalcLogPowerLUT(TaskFuncParams task);
