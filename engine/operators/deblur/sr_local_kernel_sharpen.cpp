#include "engine/operators/deblur/sr_local_kernel_sharpen.h"

#include "engine/filters/mask_plane_toolkit.h"
#include "engine/operators/deblur/local_kernel_sharpen.h"
#include "engine/operators/deblur/psf_detail_blend.h"
#include "engine/operators/deblur/psf_family.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <algorithm>

int MP_SR_LocalKernelSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    MP_PsfJob job;
    MP_PsfScratch scratch;
    bool ran = false;
    const int result = MP_RunLocalKernelPasses(width, height, source, destination, params, &job, &scratch, &ran);
    if (result != MP_SUCCESS || !ran)
        return result;

    const int C = std::max(1, MP_UI_GetIdealThreadCount());
    MP_MT_CalcLuminancePlane(scratch.savedCopy, nullptr, job.luminancePlane, width, height, params);
    MP_MT_CalcDetailPlane(0.99f, 0.0f, 1.0f, 1, C, width, height, job.luminancePlane, job.detailPlane, params);
    MP_MT_NormalizeMaskPlane(job.detailPlane, width, height, params);
    TaskFunc blend = MP_PSFDetailBlendWorker;
    if (job.masked)
        blend = job.tail.method == 33 && job.tail.opacity == 1.0f ? MP_PSFMidtoneDetailBlendWorker
                                                                   : MP_PSFLocalDetailBlendMaskedWorker;
    const TaskFuncParams task = MP_OperatorTask(&job, params);
    MP_RunBands(blend, &task, height, MP_OperatorBands());
    return MP_PsfFinish(job);
}
