/*
 * Reduces 16-bit RGB rows to one float luminance per pixel, with weights from the settings and
 * buffers from the job.
 */
#include "engine/operators/creative/float_luminance_plane.h"

#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_job.h"
#include "engine/params.h"

void MP_MT_CalcFloatLuminancePlane(TaskFuncParams task)
{
    const MP_OperatorJob& job = MP_JobOf(task);
    // Truncated to fixed point: a weight of 0.5 becomes 8192, and the shift by 14 below undoes the
    // scale.
    const int64_t wr = (int)(task.params->lumr * 16384.0f);
    const int64_t wg = (int)(task.params->lumg * 16384.0f);
    const int64_t wb = (int)(task.params->lumb * 16384.0f);
    for (int64_t i = (int64_t)task.rowBegin * job.width; i < (int64_t)task.rowEnd * job.width; ++i) {
        const uint16_t* c = job.source + i * 3;
        job.floatPlane[i] = (float)((wr * c[0] + wg * c[1] + wb * c[2]) >> 14) * MP_FLOAT_PIXEL_UNIT;
    }
}
