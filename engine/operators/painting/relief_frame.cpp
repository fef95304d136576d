/*
 * Prepares a relief overlay's job, runs its rows and copies the result out. A driver reads the
 * texture and sets the picture size first, since the axis tables are sized by the picture and
 * wrapped by the texture. The rows write into the scratch image held as the job's destination, and
 * the last step copies that to the caller's image. The job frees its two tables itself; the
 * texture and the scratch are only borrowed.
 */
#include "engine/operators/painting/relief_frame.h"

#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/painting/painting_frame.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/texture_store.h"

#include <algorithm>

MP_ReliefJob::~MP_ReliefJob()
{
    MP_FreeOperatorPlane(axisMemory);
    MP_FreeOperatorPlane(columnTexelMemory);
}

bool MP_ReliefColumnTexels(MP_ReliefJob* job)
{
    job->columnTexelMemory = MP_AllocOperatorPlane((uint64_t)job->width * 3 * sizeof(int32_t));
    if (!job->columnTexelMemory)
        return false;
    auto* texel0 = static_cast<int32_t*>(job->columnTexelMemory);
    int32_t* texel1 = texel0 + job->width;
    int32_t* weight = texel1 + job->width;
    for (int x = 0; x < job->width; ++x) {
        const MP_ReliefAxis& c = job->columns[x];
        // Cell offsets count values, three to a texel, so offset 12 is texel 4. A black column
        // gets the number one past the last texel, so the texel row it indexes needs textureWidth
        // + 1 entries.
        texel0[x] = c.black ? job->textureWidth : (int32_t)(c.i0 / 3);
        texel1[x] = c.black ? job->textureWidth : (int32_t)(c.i1 / 3);
        weight[x] = c.black ? 0 : c.weight;
    }
    job->columnTexel0 = texel0;
    job->columnTexel1 = texel1;
    job->columnWeight = weight;
    return true;
}

bool MP_ReadReliefTexture(MP_ReliefJob* job, int slot)
{
    if (slot < 0)
        return false;
    job->texture = static_cast<const uint8_t*>(MP_GetTextureData(slot));
    job->textureWidth = MP_GetTextureWidth(slot);
    job->textureHeight = MP_GetTextureHeight(slot);
    return job->texture && job->textureWidth > 0 && job->textureHeight > 0 && MP_GetTextureBytesPerPixel(slot) == 3;
}

int MP_CentreReliefTexture(MP_ReliefJob* job, float tiles)
{
    // With a 400 x 200 picture, a 100 x 100 texture and 2 tiles, kx is 100 x 2 / 200 = 1 and
    // originX is 200: column 200 reads texture position 0, and column 0 reads -200, which wraps.
    const float m = (float)std::min(job->width, job->height);
    job->kx = (float)job->textureWidth * tiles / m;
    job->ky = (float)job->textureHeight * tiles / m;
    job->originX = (float)job->width * 0.5f * job->kx;
    job->originY = (float)job->height * 0.5f * job->ky;
    return MP_MapReliefTexture(
        job, [job](int x) { return (float)x * job->kx - job->originX; },
        [job](int y) { return (float)y * job->ky - job->originY; });
}

int MP_PrepareReliefRun(MP_ReliefJob* job, int width, int height, const uint16_t* source, MP_Params* params,
                        int layerRow)
{
    job->width = width;
    job->height = height;
    job->source = source;
    job->destination = static_cast<uint16_t*>(MP_GetBuffer(MP_ImageBytes(width, height, 6)));
    if (!job->destination)
        return MP_OUTOFMEMORY;
    return MP_PrepareOperatorTail(job, params, layerRow);
}

void MP_RunReliefRows(MP_ReliefJob* job, MP_Params* params, TaskFunc direct, TaskFunc blended)
{
    MP_RunPaintingRows(job->masked ? blended : direct, job, params, job->height, MP_PROGRESS_EVERY_4TH_ROUND);
}

void MP_FinishReliefRun(const MP_ReliefJob* job, uint16_t* destination)
{
    MP_StreamScratchToDestination(job->destination, destination, MP_ImageBytes(job->width, job->height, 6));
}
