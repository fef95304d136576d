/*
 * Mixes a curve-weighted view of a mask into an RGB image in place, row by row. The entry function
 * packs the image, luminance, mask and strength into one job and hands it to a row pass. The
 * worker then handles just its own span of rows, and each pixel depends on the same index in the
 * three planes, so no row needs a neighbour's result.
 */
#include "engine/filters/mask_preview.h"

#include "engine/filters/geometry_sets.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/params.h"

namespace {

struct PreviewJob : MP_OperatorJob {
    const uint16_t* mask = nullptr;
    int mode = 0;
    int geometryRow = -1;
};

void MP_MaskPreviewWorker(TaskFuncParams task)
{
    const PreviewJob& job = MP_JobOf<PreviewJob>(task);
    const bool geometry = task.params->geometry_needed != 0;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        for (int x = 0; x < job.width; ++x) {
            const int64_t i = (int64_t)y * job.width + x;
            const float w = geometry ? MP_calcGeometryMethodOpacity(x, y, job.width, job.height, job.geometryRow,
                                                                    task.params)
                                     : 1.0f;
            if (w <= 0.0f)
                continue;
            // A curve value of 1.0 gives k = 16383, so a mask value of 65535 shows as (16383 *
            // 65535) >> 14 = 65531.
            const int k = (int)(MP_CurveLUT[job.luminancePlane[i]] * 16383.0f);
            const int shown = (k * job.mask[i]) >> 14;
            uint16_t* c = job.destination + i * 3;
            for (int ch = 0; ch < 3; ++ch) {
                // The two weights add up to 16384. With mode 8192, shown 40000 and c 20000, v is
                // 30000.
                const int v = (job.mode * shown + c[ch] * (16384 - job.mode)) >> 14;
                if (geometry)
                    c[ch] = MP_FloatToChannel((1.0f - w) * MP_ChannelToFloat(c[ch]) +
                                              w * MP_ChannelToFloat((uint16_t)v));
                else
                    c[ch] = (uint16_t)v;
            }
        }
    }
}

}  // namespace

void MP_MT_MaskPreview(uint16_t* image, const uint16_t* luminance, const uint16_t* mask, int width, int height,
                       int mode, int geometryRow, MP_Params* params)
{
    if (mode <= 2)
        return;
    PreviewJob job;
    job.width = width;
    job.height = height;
    job.destination = image;
    job.luminancePlane = const_cast<uint16_t*>(luminance);
    job.mask = mask;
    // The cap keeps 16384 - mode from going negative; at the cap the old channel value drops out
    // entirely.
    job.mode = mode > 16384 ? 16384 : mode;
    job.geometryRow = geometryRow;
    MP_RunRowPass(MP_MaskPreviewWorker, &job, params, height);
}
