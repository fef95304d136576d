/*
 * Builds a 16-bit map of luminance gradients, computes a local contrast version of the picture,
 * and mixes that version into the source with the map times a strength as its weight. One job
 * object serves all passes, with its destination pointed first at the map and then at the output.
 * The parameter block is rewritten for the local contrast call and restored afterwards, so the
 * order of the steps in runGradientMix matters.
 */
#include "engine/operators/sharpen/gradient_local_contrast.h"

#include "engine/compute/kernel_shape.h"
#include "engine/float_to_int.h"
#include "engine/operators/blur/local_contrast.h"
#include "engine/operators/creative/float_luminance_plane.h"
#include "engine/operators/creative/power_lut.h"
#include "engine/operators/creative/relief_falloff.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/sharpen/gradient_plane.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/params.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Extends the gradient plane's job so that the same object can go to the map's worker first and to
// the mix workers later.
struct GradientMixJob : MP_GradientPlaneJob {
    const uint16_t* gradient = nullptr;
    const uint16_t* contrast = nullptr;  // the local contrast result
    float strength = 0.0f;
};

void MP_GradientMixWorker(TaskFuncParams task)
{
    const GradientMixJob& job = MP_JobOf<GradientMixJob>(task);
    const int h = (int)(job.strength * 16384.0f);
    for (int64_t i = (int64_t)task.rowBegin * job.width; i < (int64_t)task.rowEnd * job.width; ++i) {
        // 14-bit weights: strength 0.5 gives h = 8192, and a full gradient of 65535 gives w =
        // (8192 x 16383) >> 14 = 8191, leaving 8193 for the source. With h at most 16384, w stays
        // at or below 16383, so the weighted sum fits a signed 32-bit int.
        const int w = (h * (job.gradient[i] >> 2)) >> 14;
        for (int k = 0; k < 3; ++k)
            job.destination[i * 3 + k] =
                (uint16_t)((w * job.contrast[i * 3 + k] + job.source[i * 3 + k] * (16384 - w)) >> 14);
    }
}

void MP_GradientMixMaskedWorker(TaskFuncParams task)
{
    const GradientMixJob& job = MP_JobOf<GradientMixJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + row * 3, 3, job.destination + row * 3, 3,
                     [&](int x, float3 s) {
                         // The same share as in the unmasked worker, kept in float without its
                         // truncations to 14 bits.
                         const float B = (float)job.gradient[row + x] * MP_FLOAT_PIXEL_UNIT * job.strength;
                         const float3 lc = MP_PixelToFloat(job.contrast + (row + x) * 3);
                         return float3{(1.0f - B) * s.x + B * lc.x, (1.0f - B) * s.y + B * lc.y,
                                       (1.0f - B) * s.z + B * lc.z};
                     });
    }
}

// The soften flag decides three things: the direction of the gradient curve, whether the map is
// inverted, and which end of the local contrast's p[1][0] is used.
int runGradientMix(int width, int height, uint16_t* source, uint16_t* destination, int sourceBpp, int destinationBpp,
                   MP_Params* params, bool soften)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Four bytes a pixel for the float luminance, two for the map and six for the RGB result. All
    // are checked before the parameter block is touched.
    MP_OperatorPlane luminance(MP_ImageBytes(width, height, 4));
    MP_OperatorPlane gradient(MP_ImageBytes(width, height, 2));
    MP_OperatorPlane contrast(MP_ImageBytes(width, height, 6));
    if (!luminance || !gradient || !contrast)
        return MP_OUTOFMEMORY;
    // The block is restored from this copy after the local contrast call.
    const auto saved = std::make_unique<MP_Params>(*params);

    // With both scale factors at 1, a slider of 0.5 gives a radius of 25. Small products are
    // raised to 1, so the window always reaches a neighbour.
    const float p0 = std::clamp(params->p[0][0], 0.0f, 10.0f);
    const int r = std::clamp(
        MP_TruncToInt(p0 * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier), 1,
        MP_KERNEL_TABLE_REACH);
    const float c = params->p[1][0];
    // The two forms mirror each other in c. For the sharpen, c = 0 gives f = 0.5625 and an
    // exponent of 2.251, while c = 1 gives 0.001; the added 0.001 keeps the exponent above zero.
    const float f = soften ? (c * 0.75f) * (c * 0.75f) : ((1.0f - c) * 0.75f) * ((1.0f - c) * 0.75f);

    GradientMixJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.radius = r;
    // The pixel's own plane value as the centre, so that a flat area has no
    // gradient at all (its float-weighted luminance differs from the plane's
    // in the last bits, which a border-clipped window does not cancel).
    job.centreFromPlane = true;
    job.invert = soften;
    job.table = MP_PowerLUT;
    job.exponent = f * 4.0f + 0.001f;
    MP_RunTablePass(MP_MT_CalcPowerLUT, &job, params, std::max(1, MP_UI_GetIdealThreadCount()));
    // The gradient worker reads rows above and below its own band, so the whole plane has to be
    // finished before its rounds begin.
    job.floatPlane = luminance.as<float>();
    MP_RunRowPass(MP_MT_CalcFloatLuminancePlane, &job, params, height);

    // Weights to the widest row lx can give, so no offset reads an unset entry.
    MP_FillFalloffTables(r, params);
    job.destination = gradient.as<uint16_t>();
    // Each part gets half of the progress range: from offset 0 and scale 1 the map covers 0 to
    // 0.5, and the local contrast then starts at 0.5.
    g_fProgressScale *= 0.5f;
    MP_RunRounds(MP_GradientPlaneWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_EVERY_WAVE);
    g_fProgressOffset += g_fProgressScale;

    // From here to the restore the block holds the local contrast's settings. This must follow the
    // gradient rounds, which take their window widths from the caller's block.
    params->p[0][0] = 0.1f;
    MP_CalcKernelShapeTable(MP_TruncToInt(params->previewscalingfactor * 50.0f * params->unit_kernel_multiplier),
                            params);
    params->p[1][0] = soften ? 0.0f : 1.0f;
    // The caller's curve in row 4 is handed over as row 2; row 4 itself is cleared below.
    std::memcpy(params->p[2], saved->p[4], sizeof params->p[2]);
    params->p[3][0] = 0.0f;
    params->p[3][1] = 100.0f;
    std::memset(params->p[4], 0, sizeof params->p[4]);
    // Writes to its own plane because the mix still needs the unchanged source, which may be the
    // same buffer as the destination.
    const int contrastResult = MP_calcPixelLocalContrast(width, height, source, contrast.as<uint16_t>(), sourceBpp,
                                                         destinationBpp, params);
    *params = *saved;
    // Without its result the mix would blend in an unwritten plane.
    if (contrastResult != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // Read only after the restore: during the local contrast call p[2][0] held a value of the
    // curve, not the strength.
    job.strength = std::clamp(params->p[2][0], 0.0f, 1.0f);  // keeps the 14-bit mix in range
    job.gradient = gradient.as<uint16_t>();
    job.contrast = contrast.as<uint16_t>();
    job.destination = destination;
    // Needs the caller's blend rows, hence after the restore. A failure here still leaves the
    // destination unwritten.
    if (MP_PrepareOperatorTail(&job, params, 5) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunRounds(job.masked ? MP_GradientMixMaskedWorker : MP_GradientMixWorker, &job, params, height,
                 MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_NEVER);
    return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelGradientHDSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    return runGradientMix(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel, params,
                          false);
}

// The inverted map gives flat areas the large weights.
int MP_calcPixelGradientSoften(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    return runGradientMix(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel, params,
                          true);
}
