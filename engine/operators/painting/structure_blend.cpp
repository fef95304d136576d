/*
 * Feeds a finished effect image to the row runner as if it were computed per pixel: the row source
 * places a pointer at the start of row y, and the row returns the effect pixel there whatever the
 * source colour is, leaving the mixing to the runner and the job's tail.
 */
#include "engine/operators/painting/structure_blend.h"

#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/painting/painting_frame.h"

namespace {

struct EffectRow {
    static constexpr int kReach = 0;
    const uint16_t* effect;

    float3 operator()(int x, float3 c) const
    {
        (void)c;
        return MP_PixelToFloat(effect + 3 * (int64_t)x);
    }
    // Copies the 16-bit values directly, so they take no trip through float.
    void plain(int x, const uint16_t* s, uint16_t* d) const
    {
        (void)s;
        const uint16_t* e = effect + 3 * (int64_t)x;
        d[0] = e[0];
        d[1] = e[1];
        d[2] = e[2];
    }
};

struct EffectRows {
    const MP_StructureBlendJob& job;
    EffectRow at(int y) const { return EffectRow{job.effect + (int64_t)y * job.width * 3}; }
};

}  // namespace

void MP_StructureBlendWorker7(TaskFuncParams task)
{
    const MP_StructureBlendJob& job = MP_JobOf<MP_StructureBlendJob>(task);
    MP_RunRows(task, EffectRows{job});
}

void MP_RunStructureBlend(MP_StructureBlendJob* job, MP_Params* params)
{
    MP_RunPaintingRows(MP_StructureBlendWorker7, job, params, job->height, MP_PROGRESS_NEVER);
}
