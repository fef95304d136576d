/*
 * Runs the shared local-contrast sequence with a detail mask shaped by the user's settings. The
 * entry point allocates the planes and fills a steps object with its own table filler, mask
 * builder and two hooks, then leaves the order of work to MP_RunLocalContrastSteps. The mask can
 * be mixed into the finished picture at the end.
 */
#include "engine/operators/blur/mask_local_contrast.h"

#include "engine/filters/mask_plane_toolkit.h"
#include "engine/filters/mask_preview.h"
#include "engine/float_to_int.h"
#include "engine/operators/blur/local_contrast.h"
#include "engine/operators/blur/local_contrast_job.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/params.h"
#include "engine/scratch_buffer.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <algorithm>

namespace {

// The user's mask: shape, bias, blur and inversion from the block. The
// strength never inverts it here.
void userMask(const uint16_t* luminance, uint16_t* mask, int width, int height, float /*strength*/,
              MP_Params* params)
{
    // The signed square makes the setting finer around its neutral 0.5: 0.75 gives a shift of 0.5
    // and a bias of 0.25, while 0.25 gives a bias of -0.25.
    const float shift = (params->p[4][0] - 0.5f) * 2.0f;
    const float bias = shift < 0.0f ? -(shift * shift) : shift * shift;
    const float blur = params->p[3][0] * 50.0f * params->previewscalingfactor;
    MP_MT_CalcDetailPlane(params->p[2][0], bias, 1.0f, 1, MP_OperatorBands(), width, height, luminance, mask, params);
    if (blur >= 0.001f) {
        MP_MT_NormalizeMaskPlane(mask, width, height, params);
        MP_BlurMaskPlane(mask, width, height, blur);
    }
    MP_MT_NormalizeMaskPlane(mask, width, height, params);
    // Inversion comes last, so it works on the normalised mask. Adding 0.4 before truncating puts
    // the switch at 0.6: 0.5 gives 0 and 0.6 gives 1.
    MP_MT_InvertMaskPlane(mask, width, height, MP_TruncToInt(params->p[5][0] + 0.4f) != 0, params);
}

}  // namespace

int MP_calcPixelMaskLocalContrast(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const int display = MP_TruncToInt(params->p[6][0] * 16384.0f);
    MP_OperatorPlane mask(MP_ImageBytes(width, height, 2));
    MP_OperatorPlane smoothed(MP_ImageBytes(width, height, 6));
    MP_OperatorPlane prefilter(MP_UI_GetPreFilterFlags() > 0 ? MP_ImageBytes(width, height, 6) : 0);
    if (!mask || !smoothed)
        return MP_OUTOFMEMORY;

    MP_LocalContrastSteps steps;
    steps.tables = MP_MT_CalcMaskLocalContrastLUTs;
    steps.tableBands = std::max(1, MP_UI_GetIdealThreadCount());
    steps.kernelBands = steps.tableBands;
    // The blend settings sit in row 8 and the geometry in the row after it, which is the 9 handed
    // to the preview below.
    steps.blendRow = 8;
    steps.buildMask = userMask;
    // This is possible because the smoothed copy has its own plane; if it lived in the scratch
    // block, the luminance pass that follows would read released memory.
    steps.afterSmoothing = [] { MP_ClearBuffer(); };
    // The preview writes into the destination, so it has to follow the passes, which would
    // otherwise overwrite it. The captured references stay valid because the hook runs inside the
    // call below.
    steps.afterPasses = [&](const MP_LocalContrastJob& job, const uint16_t* luminance) {
        MP_MT_MaskPreview(job.destination, luminance, job.mask, width, height, display, 9, params);
    };
    return MP_RunLocalContrastSteps(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                                    params, {mask.as<uint16_t>(), smoothed.as<uint16_t>(), prefilter.as<uint16_t>()},
                                    steps);
}
