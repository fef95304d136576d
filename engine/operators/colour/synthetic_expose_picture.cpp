/*
 * Brightens or darkens by a gain that depends on a pixel's luminance, followed by a constant
 * shift. The entry function derives exponent and shift from one slider, a table pass stores the
 * gain for each 16-bit level, and the row pass looks it up once a pixel, so all three channels get
 * the same gain. The table is shared global state: it must be complete before the row pass, and
 * two runs must not overlap.
 */
#include "engine/operators/colour/exposure_operators.h"

#include "engine/float_to_int.h"
#include "engine/operators/colour/colour_params.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <algorithm>
#include <cmath>

namespace {

struct SyntheticExposeJob : MP_OperatorJob {
    float shift = 0.0f;  // the lift when brightening, the drop when darkening
};

// Gain over the luminance, then the constant shift. The 0.001 keeps the index
// at 65 or more: entry 0 is infinite when brightening.
template <bool Brighten>
void syntheticExposeWorker(TaskFuncParams task)
{
    const SyntheticExposeJob& job = MP_JobOf<SyntheticExposeJob>(task);
    const MP_Params* params = task.params;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const float shift = job.shift;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* s = job.source + (int64_t)y * job.width * 3;
        uint16_t* d = job.destination + (int64_t)y * job.width * 3;
        for (int x = 0; x < job.width; ++x, s += 3, d += 3) {
            const float3 c = MP_PixelToFloat(s);
            const float l = lr * c.x + lg * c.y + lb * c.z + 0.001f;
            const float f = MP_SharedFloatTable1[MP_TruncToU16(l * 65535.0f)];
            // Brightening has gains of 1 or more and adds, so only the upper limit can be crossed;
            // darkening has gains of at most 1 and subtracts, so only the lower one.
            if constexpr (Brighten) {
                MP_StoreFloatPixel(d, float3{std::min(1.0f, f * c.x + shift), std::min(1.0f, f * c.y + shift),
                                             std::min(1.0f, f * c.z + shift)});
            } else {
                MP_StoreFloatPixel(d, float3{std::max(0.0f, f * c.x - shift), std::max(0.0f, f * c.y - shift),
                                             std::max(0.0f, f * c.z - shift)});
            }
        }
    }
}

}  // namespace

void MP_MT_CalcSyntheticExposeLUT(TaskFuncParams task)
{
    const MP_OperatorJob& job = MP_JobOf(task);
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        MP_SharedFloatTable1[i] = powf((float)i * MP_FLOAT_PIXEL_UNIT, job.exponent);
}

int MP_calcPixelSyntheticExposePicture(int width, int height, unsigned short* source, unsigned short* destination,
                                       int, int, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float v = params->p[0][0];
    if (!MP_SettingsFinite({v}))
        return MP_KeepInput(width, height, source, destination);

    SyntheticExposeJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.table = MP_SharedFloatTable1;
    // Exactly 0.5 takes the darkening branch with d = 0: exponent 0, gains of 1 and no shift, so
    // the picture is unchanged.
    const bool brighten = v > 0.5f;
    float x;
    if (brighten) {
        const float d = (v - 0.5f) * 2.0f;
        // v = 0.75 gives d = 0.5, x = 0.5 and a lift of 0.25: a grey of 0.25 gets a gain of about
        // 2 and ends near 0.75.
        x = 1.0f / (1.0f + 2.0f * d);
        job.shift = 0.5f * d;
    } else {
        const float d = (0.5f - v) * 2.0f;
        x = 1.0f + 2.0f * d;
        job.shift = 0.125f * d;
    }
    // One less than x because the gain multiplies the pixel: l^(x - 1) times l is l^x.
    job.exponent = x - 1.0f;
    MP_RunTablePass(MP_MT_CalcSyntheticExposeLUT, &job, params, MP_UI_GetIdealThreadCount());
    MP_RunRowPass(brighten ? syntheticExposeWorker<true> : syntheticExposeWorker<false>, &job, params, height);
    return MP_SUCCESS;
}
