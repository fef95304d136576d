#include "engine/operators/frame/operator_job.h"

#include "engine/result_codes.h"

int MP_PrepareOperatorTail(MP_OperatorJob* job, MP_Params* params, int blendRow)
{
    // The job's width and height must be set before this call; on failure job->masked keeps its
    // earlier value.
    const int result = MP_PrepareMaskedTail(&job->tail, params, job->width, job->height, blendRow);
    if (result != MP_SUCCESS)
        return result;
    job->masked = MP_NeedsMaskedWorker(job->tail);
    return MP_SUCCESS;
}
