/*
 * Fills a centred square of kernel weights, looking each one up in a falloff table by its scaled
 * squared distance from the centre.
 */
#include "engine/operators/shared/shared_workers.h"

#include "engine/float_to_int.h"
#include "engine/lookup_tables.h"
#include "engine/operators/frame/operator_job.h"
#include "engine/operators/shared/operator_tables.h"

void MP_KernelWeightTableWorker(TaskFuncParams task)
{
    const MP_OperatorJob& job = MP_JobOf(task);
    const int r = job.radius < MP_KERNEL_TABLE_REACH ? job.radius : MP_KERNEL_TABLE_REACH;
    const float scale = job.tableScale;
    const int first = task.rowBegin < -r ? -r : task.rowBegin;
    // The loop includes last itself: with r = 3, a task from -3 to 3 covers all seven rows.
    const int last = task.rowEnd > r ? r : task.rowEnd;
    for (int y = first; y <= last; ++y) {
        float* row = MP_KernelWeightCentre + y * MP_KERNEL_TABLE_SIDE;
        for (int x = -r; x <= r; ++x) {
            int i = MP_TruncToInt((float)(x * x + y * y) * scale);
            i = i < 0 ? 0 : (i > 65535 ? 65535 : i);
            row[x] = MP_ExpFalloffLUT[i];
        }
    }
}
