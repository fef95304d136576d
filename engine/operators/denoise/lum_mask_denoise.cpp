/*
 * Runs the luminance patch search into a scratch image, builds a mask plane from the source, and
 * moves the destination from source toward result by the mask. The search comes first because its
 * working image is then reused for the luminance and mask planes, while the result behind it stays
 * intact. The destination is written only by the final blend and, if asked for, by the mask
 * display painted over it. Both entry points share this sequence and differ in the mask kind they
 * pass.
 */
#include "engine/operators/denoise/lum_mask_denoise.h"

#include "engine/filters/mask_overlay_paint.h"
#include "engine/filters/mask_plane_toolkit.h"
#include "engine/float_to_int.h"
#include "engine/operators/denoise/lum_denoise.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/mask/mask_frame.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>

void MP_MaskBlendWorker(TaskFuncParams task)
{
    const MP_MaskBlendJob& job = MP_JobOf<MP_MaskBlendJob>(task);
    // Fixed point: gain 1 gives f = 256, so a full mask of 65535 gives e = 16383, just under the
    // 16384 that would be a complete move. Gain 1.75 gives f = 448 and e = 28671, which carries
    // the pixel past the result and is why the sum is clamped.
    const int64_t f = MP_TruncToInt(256.0f * job.gain);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x) {
            // In 64 bits: a gain from a preset can push the product past 32.
            const int64_t e = (f * job.mask[row + x]) >> 10;
            const int64_t i = (row + x) * 3;
            for (int c = 0; c < 3; ++c) {
                const int64_t src = job.source[i + c];
                // The downward rounding is visible on small steps: with e = 16383, source 1000 and
                // result 1001 stay at 1000, while result 999 gives 999. The source channel is read
                // before the same index is written, so blending in place works.
                const int64_t v = src + ((((int64_t)job.result[i + c] - src) * e) >> 14);
                job.destination[i + c] = (uint16_t)std::clamp<int64_t>(v, 0, 65535);
            }
        }
    }
}

int MP_RunLumMaskDriver(int width, int height, const unsigned short* source, unsigned short* destination,
                        MP_Params* params, MP_LumPatchSpec spec, MP_LumMaskKind kind)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // The spec is a private copy, so size and rows can be overwritten here; the caller's spec
    // contributes the workers and the filter width factor.
    MP_LumPatchSizeHD(params, &spec);
    spec.curveRow = 7;
    spec.blendRow = 8;
    uint16_t* result = nullptr;
    void* work = nullptr;
    const int status = MP_RunLumPatchPasses(width, height, source, params, spec, &result, &work);
    if (status != MP_SUCCESS)
        return status;
    // The passes return success without telling whether they were cut short, so the cancel request
    // is asked for separately before their result is used.
    if (MP_UI_GetCancelRequest())
        return MP_SUCCESS;

    // The working image is done: its bytes hold the two planes now.
    uint16_t* luminance = (uint16_t*)work;
    // Two 16-bit planes take 4 of the working image's 16 bytes a pixel, so they end well before
    // the result image.
    uint16_t* mask = luminance + (int64_t)width * height;
    auto row = [&](int k) { return params->p[k][0]; };
    const int tasks = MP_OperatorBands();
    MP_MT_CalcLuminancePlane(source, nullptr, luminance, width, height, params);
    const float addition = maskop::coupling(row(4));
    const float radius = row(3) * 50.0f * params->previewscalingfactor;
    if (kind == MP_LumMaskKind::Detail) {
        MP_MT_CalcDetailPlane(row(2), addition, 1.0f, 1, tasks, width, height, luminance, mask, params);
        if (radius >= 0.001f) {
            // The detail plane is normalised before the blur and again after it; the block-grid
            // plane is normalised only when it has been blurred.
            MP_MT_NormalizeMaskPlane(mask, width, height, params);
            MP_BlurMaskPlane(mask, width, height, radius);
        }
        MP_MT_NormalizeMaskPlane(mask, width, height, params);
    } else {
        MP_MT_CalcBlockGridPlane(row(2), addition, 1.0f, tasks, width, height, luminance, mask, params);
        if (radius >= 0.001f) {
            MP_BlurMaskPlane(mask, width, height, radius);
            MP_MT_NormalizeMaskPlane(mask, width, height, params);
        }
    }
    MP_MT_InvertMaskPlane(mask, width, height, maskop::invertFlag(row(5)), params);
    if (MP_UI_GetCancelRequest())
        return MP_SUCCESS;

    MP_MaskBlendJob blend;
    blend.width = width;
    blend.height = height;
    blend.source = source;
    blend.destination = destination;
    blend.result = result;
    blend.mask = mask;
    const float s = row(0);
    // A strength that is not finite made the passes return a copy of the source, so gain 1 then
    // blends two equal images and changes nothing.
    blend.gain = kind == MP_LumMaskKind::Detail && std::isfinite(s) ? 1.0f + 0.75f * s : 1.0f;
    MP_RunMainPass(MP_MaskBlendWorker, &blend, params, height,
                   MP_MainPassWaves(height, (float)(64 * MP_UI_GetIdealThreadCount())), tasks, MP_PROGRESS_NEVER);

    const int strength = MP_TruncToInt(row(6) * 16384.0f);
    // Truncation and this threshold drop tiny settings: 0.0001 gives 1 and paints nothing, 0.0002
    // gives 3 and is shown. The display runs after the blend because it paints on the finished
    // destination.
    if (strength > 2) {
        MP_MaskOverlayJob overlay;
        overlay.width = width;
        overlay.height = height;
        overlay.destination = destination;
        overlay.luminancePlane = luminance;
        overlay.mask = mask;
        overlay.strength = std::min(strength, 16384);
        overlay.geometryRow = 9;
        MP_RunRowPass(MP_MaskOverlayWorker, &overlay, params, height);
    }
    return MP_SUCCESS;
}

int MP_calcPixelMaskDeNoiseLumHD(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params)
{
    return MP_RunLumMaskDriver(width, height, source, destination, params, MP_LumDeNoiseSpec(),
                               MP_LumMaskKind::Detail);
}

int MP_calcPixelMaskDeNoiseArtifactsLumHD(int width, int height, unsigned short* source,
                                          unsigned short* destination, int, int, MP_Params* params)
{
    return MP_RunLumMaskDriver(width, height, source, destination, params, MP_LumDeNoiseSpec(),
                               MP_LumMaskKind::BlockGrid);
}
