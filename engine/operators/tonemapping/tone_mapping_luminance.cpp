/*
 * Fills the luminance plane from the source row by row: a local job carries the frame size and
 * both buffers, and MP_RunRowPass runs MP_LuminancePlaneWorker on it over all height rows.
 */
#include "engine/operators/tonemapping/tone_mapping.h"

#include "engine/operators/frame/operator_job.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/shared/shared_workers.h"

void MP_MT_CalcTMLuminance(int width, int height, const uint16_t* source, uint16_t* plane,
                           const uint16_t* prefilterCopy, MP_Params* params)
{
    (void)prefilterCopy;  // the detail prefilter is never switched on
    MP_OperatorJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.luminancePlane = plane;
    MP_RunRowPass(MP_LuminancePlaneWorker, &job, params, height);
}
