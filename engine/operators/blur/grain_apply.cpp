/*
 * Prepares what grain operators need before they touch pixels: generator states, masking weights
 * and luminance weights. The engine generator is one shared sequence, so repeatable grain depends
 * on reseeding it before the indexed generators are seeded from it.
 */
#include "engine/operators/blur/grain_apply.h"

#include "engine/filters/spline_curve.h"
#include "engine/float_to_int.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/params.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>

namespace {

struct WeightJob : MP_OperatorJob {
    int row = 0;
};

void fillGrainWeightBand(TaskFuncParams task)
{
    const float* p = task.params->p[MP_JobOf<WeightJob>(task).row];
    MP_splineToFloatLUT(task.rowBegin, task.rowEnd, MP_GRAIN_FLOAT_LUT, p[0], p[2], p[4], p[6], p[8], p[10], p[1],
                        p[3], p[5], p[7], p[9], p[11]);
    // Reads the floats just written for this same band, so bands do not depend on each other. A
    // curve value of 0.5 becomes 8192, and 1 becomes 16384.
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        MP_GRAIN_INT_LUT[i] = MP_TruncToInt(MP_GRAIN_FLOAT_LUT[i] * 16384.0f);
}

}  // namespace

int MP_ReseedGrainForFrame()
{
    MP_SetRandomSeed(0x12345678);
    return MP_AdvanceGrainSeedByFrames(0x12345678);
}

int MP_AdvanceGrainSeedByFrames(int seed)
{
    const long frames = lroundf(MP_UI_GetVideoFPS() * MP_GetFrameTime());
    for (long n = 0; n < frames; ++n) {
        // Drawn in its own statement because C++ does not fix the order of two calls within one
        // expression.
        const int high = MP_Random();
        seed = (int)(((uint32_t)high << 16) + (uint32_t)MP_Random());
        MP_SetRandomSeed(seed);
    }
    return seed;
}

void MP_FillGrainWeights(MP_Params* params, int row)
{
    WeightJob job;
    job.row = row;
    MP_RunTablePass(fillGrainWeightBand, &job, params, std::max(1, MP_UI_GetIdealThreadCount()));
}

void MP_SetGrainLuminanceWeights(MP_GrainJob* job, const MP_Params* params)
{
    // Scaling by 16383 keeps white inside the table: with weights summing to 1, 65535 x 16383 >>
    // 14 is 65531.
    job->lumWeights[0] = MP_TruncToInt(params->lumr * 16383.0f);
    job->lumWeights[1] = MP_TruncToInt(params->lumg * 16383.0f);
    job->lumWeights[2] = MP_TruncToInt(params->lumb * 16383.0f);
}

void MP_SeedGrainGenerators(int* states, int count, int variation)
{
    for (int i = 0; i < count; ++i) {
        const int high = MP_Random();
        int state = (int)(((uint32_t)high << 16) + (uint32_t)MP_Random());
        MP_SetRandomSeedAt(i, state);
        for (int v = 0; v < variation; ++v) {
            const int h = MP_RandomAt(i);
            state = (int)(((uint32_t)h << 16) + (uint32_t)MP_RandomAt(i));
            MP_SetRandomSeedAt(i, state);
        }
        states[i] = state;
    }
}
