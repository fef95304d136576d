/*
 * Recolours a picture from a texture while holding on to its luminance, then pulls shadows and
 * highlights toward middle grey. MP_calcPixelStructureTone loads and turns the texture, fills a
 * ToneJob, has the tone curve built and runs the masked or the plain worker. Both workers pass a
 * ToneRows to their row driver; it yields a ToneRow for a given row, whose call operator computes
 * one pixel. The rows share the job by reference, so it must be complete before they start.
 * Results collect in a scratch image, and the destination is written only by the final copy.
 */
#include "engine/operators/painting/tone_texture.h"

#include "engine/filters/pixel_samplers.h"
#include "engine/filters/polar_warp.h"
#include "engine/operators/frame/effect_tables.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/painting/painting_frame.h"
#include "engine/operators/painting/texture_overlay.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The defaults mean no tonal pull and a centred window; the operator sets the pulls and the scale
// but leaves the centre at 0.5.
struct ToneJob : MP_TextureOverlayJob {
    float shadowPull = 0.0f;
    float highlightPull = 0.0f;
    float windowScale = 0.95f;
    float windowCentreX = 0.5f;
    float windowCentreY = 0.5f;
    MP_OverlayRecolour recolour{};
};

struct ToneRow {
    static constexpr int kReach = 0;
    const ToneJob& job;
    float ty;

    float3 operator()(int x, float3 c) const
    {
        const MP_Params* params = job.tail.params;
        const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
        const float s = job.windowScale;
        // The window starts at centre * (1 - s): with s = 0.95 and centre 0.5, x / width from 0 to
        // 1 maps to 0.025..0.975 of the texture.
        const float tx = ((float)x / (float)job.width * s + job.windowCentreX * (1.0f - s)) * (float)job.textureWidth;
        const float3 t = MP_getPixelBilinear(tx, ty, job.textureWidth, job.textureHeight, job.texture);
        const float L = lr * c.x + lg * c.y + lb * c.z;
        // D is the share of the toned result in the final mix; the mask keeps the index within
        // 0..65535.
        const float D = MP_SharedFloatTable2[(int)(L * 65535.0f) & 0xFFFF];
        const float in[3] = {t.x, t.y, t.z};
        float colour[3];
        job.recolour.apply(in, colour);

        const float b = job.intensity;
        const float toned[3] = {colour[0] * L, colour[1] * L, colour[2] * L};
        const float F = lr * toned[0] + lg * toned[1] + lb * toned[2];
        // Dividing by F undoes the luminance change brought in by the texture colour, so the toned
        // part carries luminance b * L. A black texture pixel has F = 0 and takes plain b, which
        // avoids the division.
        const float gain = F <= 0.0f ? b : L / F * b;
        const float xs[3] = {c.x, c.y, c.z};
        float y[3];
        for (int k = 0; k < 3; ++k)
            y[k] = toned[k] * gain + (1.0f - b) * xs[k];
        // The added 0.001 keeps E above zero for a black pixel, since E is the divisor in gain2.
        const float E = lr * y[0] + lg * y[1] + lb * y[2] + 0.001f;
        const float w = E < 0.5f ? job.shadowPull : job.highlightPull;
        // Moves E toward 0.5 by w: E = 0.2 with w = 0.5 aims at 0.35, a gain of about 1.75. The
        // 0.999 offsets the added 0.001, so without a pull a full channel becomes 1.001 * 0.999,
        // just under 1.
        const float gain2 = ((1.0f - w) * E + w * 0.5f) * 0.999f / E;
        float e[3];
        for (int k = 0; k < 3; ++k) {
            const float z = (y[k] + 0.001f) * gain2;
            e[k] = std::min(1.0f, z * D + (1.0f - D) * xs[k]);
        }
        return float3{e[0], e[1], e[2]};
    }
};

struct ToneRows {
    const ToneJob& job;
    // The vertical texture coordinate is the same along a row, so it is worked out once here.
    ToneRow at(int y) const
    {
        const float s = job.windowScale;
        return ToneRow{job, ((float)y / (float)job.height * s + job.windowCentreY * (1.0f - s)) *
                                (float)job.textureHeight};
    }
};

}  // namespace

float MP_ToneWindowScale(float rotation)
{
    const double turn = 1.0f - rotation;
    // Only the position within a quarter turn matters: rotation 0.5625 gives f = 0.0625 and a
    // scale of 0.95 - 0.25 * 0.85 = 0.7375.
    const float f = fmodf((float)std::fabs(turn - 0.5), 0.25f);
    return 0.95f - (0.5f - fabsf(0.5f - 4.0f * f)) * 0.85f;
}

void MP_StructureToneBlendWorker(TaskFuncParams task)
{
    MP_MaskedRows(task, ToneRows{MP_JobOf<ToneJob>(task)});
}

void MP_StructureToneWorker(TaskFuncParams task)
{
    MP_PlainRows(task, ToneRows{MP_JobOf<ToneJob>(task)});
}

int MP_calcPixelStructureTone(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    ToneJob job;
    job.width = width;
    job.height = height;
    std::unique_ptr<uint16_t, void (*)(void*)> texture(
        MP_WidenedTextureCopy(MP_PaintingTextureSlot(params->p[0][0], 32, 140), &job.textureWidth,
                              &job.textureHeight),
        MP_FreeOperatorPlane);
    const uint64_t imageBytes = MP_ImageBytes(width, height, 6);
    // Without a texture no scratch is requested, so the one null test below covers an empty slot
    // as well as a failed allocation.
    auto* scratch = static_cast<uint16_t*>(texture ? MP_GetBuffer(imageBytes) : nullptr);
    if (!scratch)
        return MP_OUTOFMEMORY;
    // The turned texture is what the compositor reads; a turn that cannot
    // run leaves nothing defined to read.
    const float rotation = MP_PaintingUnit(params->p[2][0]);
    if (MP_MT_PolarWarp(job.textureWidth, job.textureHeight, texture.get(), texture.get(), 1.0f - rotation, 0.5f,
                        0.0f, 0.5f, 0.5f, 0) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // ToneRow reads the luminance weights through job.tail, so this must succeed before any row
    // runs.
    if (MP_PrepareOperatorTail(&job, params, 8) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    job.texture = texture.get();
    job.intensity = MP_PaintingUnit(params->p[1][0]);
    job.hueShift = MP_PaintingUnit(params->p[3][0]) - 0.5f;
    job.saturationOffset = 2.0f * MP_PaintingUnit(params->p[4][0]) - 1.0f;
    job.shadowPull = MP_PaintingUnit(params->p[5][0]);
    job.highlightPull = MP_PaintingUnit(params->p[6][0]);
    job.windowScale = MP_ToneWindowScale(rotation);
    job.recolour = MP_OverlayRecolour{job.saturationOffset, job.hueShift, true, true, false};
    MP_RunTablePass(MP_MT_CalcCurveLUTRow7, &job, params, MP_UI_GetIdealThreadCount());

    job.source = source;
    job.destination = scratch;
    MP_RunPaintingRows(job.masked ? MP_StructureToneBlendWorker : MP_StructureToneWorker, &job, params, height,
                       MP_PROGRESS_EVERY_4TH_ROUND);
    MP_CopyScratchToDestination(scratch, destination, imageBytes);
    return MP_SUCCESS;
}
