/*
 * Presses a turned 16-bit copy of a stone texture into the picture. The driver widens the texture,
 * rotates it, maps it to the picture's columns and rows, sets the relief values and only then runs
 * the rows, whose workers read all of this from the job. Every failure returns before the final
 * copy, which is the first write to the caller's destination.
 */
#include "engine/operators/painting/stone_relief.h"

#include "engine/filters/polar_warp.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/painting/painting_frame.h"
#include "engine/operators/painting/relief_frame.h"
#include "engine/params.h"
#include "engine/result_codes.h"

namespace {

float3 stoneEffect(const MP_ReliefJob& job, int x, int y)
{
    return MP_ReliefStep(job, x, y, MP_ReliefTextureGreen16(job, job.texture16, x, y));
}

}  // namespace

void MP_StoneReliefWorker(TaskFuncParams task)
{
    const MP_ReliefJob& job = MP_JobOf<MP_ReliefJob>(task);
    MP_ReliefDirectRows(task, [&](int x, int y) { return stoneEffect(job, x, y); });
}

void MP_StoneReliefBlendWorker(TaskFuncParams task)
{
    const MP_ReliefJob& job = MP_JobOf<MP_ReliefJob>(task);
    MP_ReliefBlendedRows(task, [&](int x, int y) { return stoneEffect(job, x, y); });
}

int MP_calcPixelStructureStone(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_ReliefJob job;
    job.width = width;
    job.height = height;
    if (!MP_ReadReliefTexture(&job, MP_PaintingTextureSlot(params->p[0][0], 28, 200)))
        return MP_OUTOFMEMORY;
    const int tw = job.textureWidth, th = job.textureHeight;
    // Both copies belong to this function and must outlive the row run, as the job keeps a bare
    // pointer into the turned one.
    MP_OperatorPlane widened(MP_ImageBytes(tw, th, 6));
    MP_OperatorPlane rotated(MP_ImageBytes(tw, th, 6));
    if (!widened || !rotated || MP_PrepareReliefRun(&job, width, height, source, params, 6) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // The 8-bit texture on the 16-bit scale as v x 256, then turned about
    // its centre; without the turned copy there is nothing defined to read.
    const int64_t values = (int64_t)tw * th * 3;
    uint16_t* wide = widened.as<uint16_t>();
    for (int64_t i = 0; i < values; ++i)
        wide[i] = (uint16_t)(job.texture[i] << 8);
    if (MP_MT_PolarWarp(tw, th, wide, rotated.as<uint16_t>(), params->p[4][0] * 0.5f + 0.5f, 0.5f, 0.0f, 0.5f, 0.5f,
                        1) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    job.texture16 = rotated.as<uint16_t>();

    const float tiles = MP_PaintingUnit(params->p[1][0]) * 3.0f + 1.0f;
    const float m = (float)(width < height ? width : height);
    // The doubled divisor halves the 1 to 4 range of tiles: with tiles at 2, a texture 500 wide
    // and a shorter side of 1000, kx is 0.5 and one tile spans 1000 pixels.
    job.kx = (float)tw * tiles / (2.0f * m);
    job.ky = (float)th * tiles / (2.0f * m);
    // An offset of 0.5 adds nothing and leaves the texture's corner on the picture centre; 1 moves
    // the texture right by half a tile.
    job.originX = (float)width * 0.5f * job.kx + (float)tw * (params->p[5][0] - 0.5f);
    job.originY = (float)height * 0.5f * job.ky + (float)th * (params->p[5][1] - 0.5f);
    if (MP_MapReliefTexture(
            &job, [&job](int x) { return (float)x * job.kx - job.originX; },
            [&job](int y) { return (float)y * job.ky - job.originY; }) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    job.strength = MP_PaintingUnit(params->p[2][0]);
    job.depth = MP_PaintingUnit(params->p[3][0]) * 20.0f * params->previewscalingfactor;
    // At full strength the factor is 2.5 t, so a texture value of 0.4 keeps the source's
    // brightness and lower ones darken it.
    job.shade = 2.5f;
    MP_RunReliefRows(&job, params, MP_StoneReliefWorker, MP_StoneReliefBlendWorker);
    MP_FinishReliefRun(&job, destination);
    return MP_SUCCESS;
}
