#include "engine/operators/painting/fabric_relief.h"

#include "engine/operators/painting/painting_frame.h"
#include "engine/operators/painting/relief_frame.h"
#include "engine/params.h"
#include "engine/result_codes.h"

namespace {

float3 fabricEffect(const MP_ReliefJob& job, int x, int y)
{
    return MP_ReliefStep(job, x, y, MP_ReliefTextureGreen8(job, x, y));
}

int runFabric(int width, int height, const uint16_t* source, uint16_t* destination, MP_Params* params, int first,
              MP_ReliefCopy copy)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_ReliefJob job;
    job.width = width;
    job.height = height;
    const bool texture = MP_ReadReliefTexture(&job, MP_PaintingTextureSlot(params->p[0][0], 7, first));
    if (!texture || MP_PrepareReliefRun(&job, width, height, source, params, 4) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (MP_CentreReliefTexture(&job, MP_PaintingUnit(params->p[1][0]) * 5.0f + 1.0f) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    job.strength = MP_PaintingUnit(params->p[2][0]);
    job.depth = MP_PaintingUnit(params->p[3][0]) * 20.0f * params->previewscalingfactor;
    job.shade = 1.8f;
    MP_RunReliefRows(&job, params, MP_TextureReliefWorker, MP_TextureReliefBlendWorker);
    MP_FinishReliefRun(&job, destination, copy);
    return MP_SUCCESS;
}

}  // namespace

void MP_TextureReliefWorker(TaskFuncParams task)
{
    const MP_ReliefJob& job = MP_JobOf<MP_ReliefJob>(task);
    MP_ReliefDirectRows(task, [&](int x, int y) { return fabricEffect(job, x, y); });
}

void MP_TextureReliefBlendWorker(TaskFuncParams task)
{
    const MP_ReliefJob& job = MP_JobOf<MP_ReliefJob>(task);
    MP_ReliefBlendedRows(task, [&](int x, int y) { return fabricEffect(job, x, y); });
}

int MP_calcPixelStructureCloth(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    return runFabric(width, height, source, destination, params, 4, MP_ReliefCopy::Image);
}

int MP_calcPixelStructureCrack(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    return runFabric(width, height, source, destination, params, 11, MP_ReliefCopy::Block);
}

int MP_calcPixelStructureLinen(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    return runFabric(width, height, source, destination, params, 46, MP_ReliefCopy::Block);
}
