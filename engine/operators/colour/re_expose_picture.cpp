/*
 * Changes the exposure by one power curve for all channels: the settings give an exponent, a table
 * pass turns it into 65,536 output levels, and a row pass sends the picture through them. The
 * table belongs to this call, so it must be complete before the row pass and may be freed only
 * after it.
 */
#include "engine/operators/colour/exposure_operators.h"

#include "engine/float_to_int.h"
#include "engine/operators/colour/bw_point.h"
#include "engine/operators/colour/colour_params.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <cmath>
#include <cstdlib>

namespace {

using ReExposeJob = MP_BWPointJob;

}  // namespace

void MP_MT_CalcReExposeLUT(TaskFuncParams task)
{
    const ReExposeJob& job = MP_JobOf<ReExposeJob>(task);
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        job.lut[i] = (uint16_t)MP_TruncToU16(powf((float)i * MP_FLOAT_PIXEL_UNIT, job.exponent) * 65535.0f);
}

int MP_calcPixelReExposePicture(int width, int height, unsigned short* source, unsigned short* destination, int,
                                int, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float a = params->p[0][0];
    const float b = params->p[1][0];
    const float gOld = powf(1.5f - a, 1.3f);
    const float gNew = powf(1.5f - b, 1.3f);
    // Equal settings give g = 1, the unchanged picture; a = 0.5 and b = 1 give 0.5^1.3, about
    // 0.406, which brightens.
    const float g = gNew * (1.0f / gOld);
    // Also catches settings of 1.5 and more: above it powf returns NaN, at 1.5 g becomes 0,
    // infinite or NaN.
    if (!MP_SettingsFinite({a, b, g}) || !(g > 0.0f))
        return MP_KeepInput(width, height, source, destination);

    const uint64_t tableBytes = 65536 * sizeof(uint16_t);
    uint16_t* lut = MP_AllocationAllowed(tableBytes) ? static_cast<uint16_t*>(std::malloc(tableBytes)) : nullptr;
    if (!lut)
        return MP_OUTOFMEMORY;

    ReExposeJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.exponent = g;
    job.lut = lut;
    MP_RunTablePass(MP_MT_CalcReExposeLUT, &job, params, MP_UI_GetIdealThreadCount());
    MP_RunRowPass(MP_ApplyChannelLUTWorker, &job, params, height);
    std::free(lut);
    return MP_SUCCESS;
}
