/*
 * Moves RGB pixels in place towards a grey: the luminance plane picks a curve value, the mask
 * scales it, and strength and geometry opacity set how far each pixel goes. Bands write only their
 * own rows.
 */
#include "engine/filters/mask_overlay_paint.h"

#include "engine/filters/geometry_sets.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/params.h"

void MP_MaskOverlayWorker(TaskFuncParams task)
{
    const MP_MaskOverlayJob& job = MP_JobOf<MP_MaskOverlayJob>(task);
    const MP_Params* params = task.params;
    // The row is tested first, so params is not read when the job has no geometry row.
    const bool geometry = job.geometryRow >= 0 && params->geometry_needed != 0;
    const int S = job.strength;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x) {
            uint16_t* pixel = job.destination + (row + x) * 3;
            const float3 o = MP_PixelToFloat(pixel);
            const float g =
                geometry ? MP_calcGeometryMethodOpacity(x, y, job.width, job.height, job.geometryRow, params) : 1.0f;
            // Written as a negation so that a NaN opacity also counts as no effect.
            if (!(g > 0.0f)) {
                MP_StoreFloatPixel(pixel, o);
                continue;
            }
            const float t = MP_CurveLUT[job.luminancePlane[row + x]];
            // With t at most 1 the product stays at or below 16383 x 65535 = 1,073,659,905, which
            // fits an int.
            const int grey = ((int)(t * 16383.0f) * (int)job.mask[row + x]) >> 14;
            float3 e;
            e.x = MP_ChannelToFloat((uint16_t)((S * grey + (int)pixel[0] * (16384 - S)) >> 14));
            e.y = MP_ChannelToFloat((uint16_t)((S * grey + (int)pixel[1] * (16384 - S)) >> 14));
            e.z = MP_ChannelToFloat((uint16_t)((S * grey + (int)pixel[2] * (16384 - S)) >> 14));
            MP_StoreFloatPixel(pixel, MP_LerpPixel(o, e, g));
        }
    }
}
