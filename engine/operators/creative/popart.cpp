// Pop art and psychedelic colours: both turn hues through the HSV round
// trip and write a scratch image that is copied over at the end (pop art
// reads pixels far from the one it writes).

#include "engine/operators/creative/poster_operators.h"
#include "engine/operators/creative/poster_steps.h"
#include "engine/filters/pixel_samplers.h"
#include "engine/float_to_int.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <cstdint>

namespace {

#define MP_POPART_MAX_TILES 10

struct PosterHueJob : MP_OperatorJob {
    float hueOffset = 0.0f;         // in turns from the middle: p - 0.5
    float saturationOffset = 0.0f;  // added to the saturation
    float spread = 0.0f;            // Psycho: a, turns per luminance unit
    int tiles = 1;                  // Popart: k
    float tileHueStep = 0.0f;       // Popart: d
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};

// Rows of output pixel y: the tile row, its hue share and the sample row.
struct PopartRow {
    static constexpr int kReach = 0;
    const PosterHueJob& job;
    int tileRow;    // k x the number of tile rows above
    float sampleY;  // the source row the tile row samples

    float3 operator()(int x, float3) const
    {
        const int w = job.width;
        float sampleX = (float)x * (float)job.tiles;
        int tile = tileRow;
        for (int j = 1; j <= 9; ++j)
            tile += sampleX >= (float)(j * w) ? 1 : 0;
        while (sampleX > (float)w)
            sampleX -= (float)w;
        const float3 sample = MP_getPixelBilinearWrapF(sampleX, sampleY, w, job.height, job.source);
        const float lum = MP_PosterLuminance(sample, job.lumr, job.lumg, job.lumb);
        const float tileHue = ((float)tile * job.tileHueStep - 0.4f) * 360.0f;
        const float3 turned = MP_PosterHsvRoundTrip(sample, job.saturationOffset, tileHue + job.hueOffset * 360.0f);
        const float gain = MP_SharedFloatTable1[MP_PosterTableIndex(lum)];
        return float3{MP_MinFloat(1.0f, gain * turned.x), MP_MinFloat(1.0f, gain * turned.y),
                      MP_MinFloat(1.0f, gain * turned.z)};
    }
};

struct PopartRows {
    const PosterHueJob& job;
    PopartRow at(int y) const
    {
        float sampleY = (float)y * (float)job.tiles;
        int rows = 0;
        for (int j = 1; j <= 9; ++j)
            rows += sampleY >= (float)(j * job.height) ? 1 : 0;
        while (sampleY > (float)job.height)
            sampleY -= (float)job.height;
        return PopartRow{job, job.tiles * rows, sampleY};
    }
};

void MP_PopartWorker(TaskFuncParams task)
{
    MP_RunRows(task, PopartRows{MP_JobOf<PosterHueJob>(task)});
}

struct PsychoPixel {
    const PosterHueJob& job;
    float3 operator()(float3 c) const
    {
        const float lum = MP_PosterLuminance(c, job.lumr, job.lumg, job.lumb);
        const float shift = (lum - 0.5f) * job.spread * 360.0f + job.hueOffset * 360.0f;
        const float3 turned = MP_PosterHsvRoundTrip(c, job.saturationOffset, shift);
        const float t = MP_CurveLUT[MP_PosterTableIndex(lum)];
        return float3{(1.0f - t) * c.x + t * turned.x, (1.0f - t) * c.y + t * turned.y,
                      (1.0f - t) * c.z + t * turned.z};
    }
};

void MP_PsychoWorker(TaskFuncParams task)
{
    MP_RunPixelRows(task, PsychoPixel{MP_JobOf<PosterHueJob>(task)});
}

// The common run: scratch first (nothing written without it), geometry,
// the table, the rows into the scratch, the copy.
int runIntoScratch(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
                   PosterHueJob& job, int blendRow, TaskFunc tableWorker, TaskFunc rowWorker)
{
    uint64_t bytes = 0;
    if (!MP_EffectImageBytes(width, height, &bytes))
        return MP_OUTOFMEMORY;
    auto* scratch = (uint16_t*)MP_GetBuffer(bytes);
    if (!scratch)
        return MP_OUTOFMEMORY;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = scratch;
    job.lumr = params->lumr;
    job.lumg = params->lumg;
    job.lumb = params->lumb;
    if (MP_PrepareOperatorTail(&job, params, blendRow) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunTablePass(tableWorker, &job, params, MP_UI_GetIdealThreadCount());
    MP_RunEffectRounds(rowWorker, &job, params);
    MP_CopyScratchToDestination(scratch, destination, bytes);
    return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelPopart(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    PosterHueJob job;
    job.tiles = MP_ClampInt(MP_TruncToInt(params->p[0][0] * 9.01f + 1.0f), 1, MP_POPART_MAX_TILES);
    job.hueOffset = params->p[1][0] - 0.5f;
    job.saturationOffset = params->p[2][0] * 2.0f - 1.0f;
    job.tileHueStep = (params->p[3][0] * 10.0f + 1.0f) * 0.8f / (float)(job.tiles * job.tiles);
    job.exponent = (0.5f - params->p[4][0] * 0.5f) * 0.99f + 0.005f;  // the level step
    return runIntoScratch(width, height, source, destination, params, job, 5, MP_MT_CalcPosterizeLUT,
                          MP_PopartWorker);
}

int MP_calcPixelPsycho(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    PosterHueJob job;
    job.hueOffset = params->p[0][0] - 0.5f;
    job.saturationOffset = params->p[1][0] * 2.0f - 1.0f;
    job.spread = params->p[2][0] * 10.0f;
    return runIntoScratch(width, height, source, destination, params, job, 4, MP_MT_CalcSplineLUTRow3B,
                          MP_PsychoWorker);
}
