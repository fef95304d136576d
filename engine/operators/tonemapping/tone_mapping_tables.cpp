/*
 * Fills the global lookup tables the tone mapping reads, each job covering only its task's index
 * range. The member jobs first run MP_MT_CalcTMLUT on that range, then write MP_TMMemberTable, so
 * the last job run decides what that table holds.
 */
#include "engine/operators/tonemapping/tone_mapping_tables.h"

#include "engine/filters/spline_curve.h"
#include "engine/operators/shared/spline_curve8.h"
#include "engine/operators/tonemapping/tone_mapping_frame.h"

#include <cmath>

namespace {

// The 3 x 3 worker's vector path computes these entries itself in the same
// float steps (MP_TMWeighEdges): change both together.
void fillReciprocal(int begin, int end)
{
    // The 0.001 keeps entry 0 finite, at 1000; entry 65535 is about 0.999.
    for (int i = begin; i < end; ++i)
        MP_RangeWeightLUT[i] = 1.0f / ((float)i * MP_FLOAT_PIXEL_UNIT + 0.001f);
}

void fillCurve(const TaskFuncParams& task)
{
    const float* p = task.params->p[5];
    MP_splineToFloatLUT(task.rowBegin, task.rowEnd, MP_CurveLUT, p[0], p[2], p[4], p[6], p[8], p[10], p[1], p[3],
                        p[5], p[7], p[9], p[11]);
}

}  // namespace

void MP_TMSetCurveSpline(MP_TMJob* job, const MP_Params* params)
{
    job->curve = MP_SplineCurve8Of(params->p[5]);
}

void MP_MT_CalcTMLUT(TaskFuncParams task)
{
    fillReciprocal(task.rowBegin, task.rowEnd);
    fillCurve(task);
}

void MP_MT_CalcTMMeanLogLUT(TaskFuncParams task)
{
    MP_MT_CalcTMLUT(task);
    const float e = 0.999f * MP_JobOf<MP_TMJob>(task).strength;
    // B does not depend on the range, so tasks agree on it. With strength 1, e is 0.999 and the
    // index 65469, where the entry becomes 1.
    const float B = powf(MP_LogLUT[MP_TMIndex16(e * 65535.0f)], e);
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        MP_TMMemberTable[i] = B / powf(MP_LogLUT[i], e);
}

void MP_MT_CalcTMLumMeanGradLUT(TaskFuncParams task)
{
    MP_MT_CalcTMLUT(task);
    const float exponent = 1.0f - 0.5f * MP_JobOf<MP_TMJob>(task).strength;
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        MP_TMMemberTable[i] = powf((float)i * MP_FLOAT_PIXEL_UNIT, exponent);
}

void MP_MT_CalcTMLocalLUT(TaskFuncParams task)
{
    MP_MT_CalcTMLUT(task);
    // Reads only reciprocals this task has just filled; index 0 writes the centre twice with one
    // value.
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        MP_DiffReciprocalLUT[65536 + i] = MP_RangeWeightLUT[i];
        MP_DiffReciprocalLUT[65536 - i] = MP_RangeWeightLUT[i];
    }
    const float s = MP_JobOf<MP_TMJob>(task).strength;
    for (int j = task.rowBegin; j < task.rowEnd; ++j) {
        // Entry 0 is set apart because the formula below divides by l.
        if (j == 0) {
            MP_TMMemberTable[0] = 1.0f - s;
            continue;
        }
        const float l = (float)j / 65535.0f;
        // At l = s the last term is s, so the entry is 1.
        MP_TMMemberTable[j] = 1.0f - s + powf(l / s, 0.0625f) * s * s / l;
    }
}
