/*
 * Sharpens by plugging one mixing formula into the patch worker templates shared with the denoise
 * code. The entry point takes a ready driver spec, swaps in the two workers and runs the driver.
 * Separate helpers turn a contrast setting into a parameter block.
 */
#include "engine/operators/sharpen/hd_sharpen.h"

#include "engine/operators/denoise/patch_similarity.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/params.h"
#include "engine/pixel_math.h"

#include <algorithm>
#include <cmath>

namespace {

// Unclamped; the plain store and the layer method clamp.
inline float hdSharpened(float f, float m, float c)
{
    // Equals c + f * (c - m): with c 0.5, m 0.4 and f 0.5 it gives 0.55, and f 0 returns c.
    return f * (2.0f * c - m) + (1.0f - f) * c;
}

}  // namespace

void MP_PatchSharpenWorker(TaskFuncParams task)
{
    MP_PatchMixWorker<hdSharpened>(task);
}

void MP_PatchSharpenMaskedWorker(TaskFuncParams task)
{
    MP_PatchMixMaskedWorker<hdSharpened>(task);
}

int MP_calcPixelHDSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    MP_PatchDriverSpec spec = MP_PatchSpecHD(height, params);
    spec.plain = MP_PatchSharpenWorker;
    spec.masked = MP_PatchSharpenMaskedWorker;
    return MP_RunPatchDriver(width, height, source, destination, params, spec);
}

float MP_SR_ContrastStrength(float contrast)
{
    const float c = std::clamp(contrast, 0.0f, 1.0f);
    // Each term maps 0 to 0 and 1 to 1, so the mean stays in range; 0.5 gives about 0.32.
    return (powf(c, 1.8f) + c + powf(c, 2.5f)) / 3.0f;
}

void MP_SR_FillContrastParams(MP_Params* params, float contrast)
{
    static const float kCurve[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};
    *params = MP_Params{};
    // Must follow the reset, which would wipe the weights.
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->previewscalingfactor = 1.0f;
    params->p[0][0] = MP_SR_ContrastStrength(contrast);
    params->p[1][0] = 0.112f;
    std::copy(kCurve, kCurve + 12, params->p[2]);
    params->p[3][0] = 0.0f;
    params->p[3][1] = 100.0f;
}
