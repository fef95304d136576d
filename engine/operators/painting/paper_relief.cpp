/*
 * Moves the point where each pixel samples the source by a texture value, then multiplies the
 * sample by a tinted shading factor. The entry function fills one job with texture, depth,
 * strength and channel weights before the rows start, because paperEffect only reads it. The
 * direct and blended workers share paperEffect and differ in the row loop around it.
 */
#include "engine/operators/painting/paper_relief.h"

#include "engine/filters/pixel_samplers.h"
#include "engine/operators/painting/painting_frame.h"
#include "engine/operators/painting/relief_frame.h"
#include "engine/params.h"
#include "engine/result_codes.h"

#include <algorithm>

namespace {

float3 paperEffect(const MP_ReliefJob& job, int x, int y)
{
    const float3 T = MP_ReliefTexture8(job, x, y);
    const float d = job.depth;
    // A texture value of 0.5 gives no shift. Red above 0.5 samples further right, while blue above
    // 0.5 samples further up, because its term is subtracted.
    const float3 sample = MP_getPixelBilinear((float)x + (2.0f * T.x - 1.0f) * d, (float)y - (2.0f * T.z - 1.0f) * d,
                                              job.width, job.height, job.source);
    // At strength 0 the weights and the depth are 0 too, so keep = 1 returns the source pixel
    // unchanged.
    const float keep = 1.0f - job.strength;
    return {(T.y * job.weights[0] + keep) * sample.x, (T.y * job.weights[1] + keep) * sample.y,
            (T.y * job.weights[2] + keep) * sample.z};
}

}  // namespace

void MP_PaperReliefWorker(TaskFuncParams task)
{
    const MP_ReliefJob& job = MP_JobOf<MP_ReliefJob>(task);
    MP_ReliefDirectRows(task, [&](int x, int y) { return paperEffect(job, x, y); });
}

void MP_PaperReliefBlendWorker(TaskFuncParams task)
{
    const MP_ReliefJob& job = MP_JobOf<MP_ReliefJob>(task);
    MP_ReliefBlendedRows(task, [&](int x, int y) { return paperEffect(job, x, y); });
}

int MP_calcPixelStructurePaper(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_ReliefJob job;
    job.width = width;
    job.height = height;
    if (!MP_ReadReliefTexture(&job, MP_PaintingTextureSlot(params->p[0][0], 7, 18)) ||
        MP_PrepareReliefRun(&job, width, height, source, params, 4) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (MP_CentreReliefTexture(&job, MP_PaintingUnit(params->p[1][0]) * 5.0f + 1.0f) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const float s = MP_PaintingUnit(params->p[2][0]);
    job.strength = s;
    job.depth = s * 30.0f * params->previewscalingfactor;
    float colour[3];
    // The floor keeps strongest above zero, so a black paper colour divides 0.001 by 0.001 and
    // shades neutrally.
    for (int c = 0; c < 3; ++c)
        colour[c] = std::max(MP_PaintingUnit(params->p[3][2 + c]), 0.001f);
    const float strongest = std::max(colour[0], std::max(colour[1], colour[2]));
    // With s = 1 and colour (0.8, 0.4, 0) the weights come to 1.5, 1.0 and about 0.501.
    for (int c = 0; c < 3; ++c)
        job.weights[c] = (colour[c] / strongest + 0.5f) * s;
    MP_RunReliefRows(&job, params, MP_PaperReliefWorker, MP_PaperReliefBlendWorker);
    MP_FinishReliefRun(&job, destination);
    return MP_SUCCESS;
}
