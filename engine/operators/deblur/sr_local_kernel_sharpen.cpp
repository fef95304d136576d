/*
 * Runs the local kernel sharpen with a closing step of its own, handed over as a callback. That
 * step rebuilds the luminance and detail planes from the saved copy, then blends the corrected
 * destination with that copy in row bands.
 */
#include "engine/operators/deblur/sr_local_kernel_sharpen.h"

#include "engine/filters/mask_plane_toolkit.h"
#include "engine/operators/deblur/local_kernel_sharpen.h"
#include "engine/operators/deblur/psf_detail_blend.h"
#include "engine/operators/deblur/psf_family.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <algorithm>

namespace {

// The detail weight comes from the unprocessed image's luminance.
void blendDetail(MP_PsfJob& job, const MP_PsfScratch& scratch, MP_Params* params)
{
    const int width = job.width;
    const int height = job.height;
    const int C = std::max(1, MP_UI_GetIdealThreadCount());
    // The destination already holds the corrected image, so the saved copy is read instead. The
    // order of the three calls is fixed: detail is computed from the fresh luminance and then
    // normalised in place, before the blend reads it as a weight.
    MP_MT_CalcLuminancePlane(scratch.savedCopy, nullptr, job.luminancePlane, width, height, params);
    MP_MT_CalcDetailPlane(0.99f, 0.0f, 1.0f, 1, C, width, height, job.luminancePlane, job.detailPlane, params);
    MP_MT_NormalizeMaskPlane(job.detailPlane, width, height, params);
    TaskFunc blend = MP_PSFDetailBlendWorker;
    // Unmasked jobs keep the plain detail mix even with method 33.
    if (job.masked)
        blend = job.tail.method == 33 && job.tail.opacity == 1.0f ? MP_PSFMidtoneDetailBlendWorker
                                                                   : MP_PSFLocalDetailBlendMaskedWorker;
    const TaskFuncParams task = MP_OperatorTask(&job, params);
    MP_RunBands(blend, &task, height, MP_OperatorBands());
}

}  // namespace

int MP_SR_LocalKernelSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    return MP_RunLocalKernelSharpen(width, height, source, destination, params, blendDetail);
}
