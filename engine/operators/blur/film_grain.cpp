/*
 * Builds one plane of signed noise, softens it and adds it to the image. MP_calcPixelAddGrain
 * derives the amplitude from the longer image side and takes the seed once, then runs its passes
 * in a fixed order: the hash worker fills the plane, smoothGrain blurs it in place, and the plain
 * or masked worker adds it to the pixels. The passes share one FilmGrainJob, whose grain pointer
 * is borrowed from a plane local to the entry point.
 */
#include "engine/operators/blur/film_grain.h"

#include "engine/filters/box_blur.h"
#include "engine/float_to_int.h"
#include "engine/operators/blur/grain_apply.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <algorithm>
#include <cstring>

namespace {

struct FilmGrainJob : MP_GrainJob {
    int16_t* grain = nullptr;
    int amplitude = 1;
    int seed = 0;
};

// The plane depends on position, seed and amplitude only, never on the bands.
void MP_FilmGrainPlaneWorker(TaskFuncParams task)
{
    const FilmGrainJob& job = MP_JobOf<FilmGrainJob>(task);
    // Unsigned arithmetic lets these products wrap modulo 2^32, where signed overflow would be
    // undefined. The seed acts as one constant offset on the hash across the whole frame.
    const uint32_t seedTerm = (uint32_t)job.seed * 12727479u;
    const int A = job.amplitude;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        int16_t* row = job.grain + (int64_t)y * job.width;
        const uint32_t uy = (uint32_t)y;
        for (int x = 0; x < job.width; ++x) {
            const uint32_t ux = (uint32_t)x;
            const uint32_t f = 7u * uy + 236u + ux * (uy + 17u);
            const uint32_t g = 13u * uy + 246u + ux * (uy + 11u);
            const uint32_t h = f * g * 51379u - seedTerm;
            const int r = (int)((h >> 16) & 0x7FFFu);
            // r is 0..32767, so the value runs from -A to just under A: with A = 1000, r = 0 gives
            // -1000 and r = 16384 gives 0. At A = 32767 the product reaches 2147352578, which
            // still just fits an int.
            row[x] = (int16_t)(((r * 2 * A) >> 15) - A);
        }
    }
}

void MP_FilmGrainWorker(TaskFuncParams task)
{
    const FilmGrainJob& job = MP_JobOf<FilmGrainJob>(task);
    MP_GrainApplyPlain(job, task, [&](int64_t i, const uint16_t* c, uint16_t* g) {
        const int gv = job.grain[i];
        g[0] = MP_AddGrainClamped(c[0], gv);
        g[1] = MP_AddGrainClamped(c[1], gv);
        g[2] = MP_AddGrainClamped(c[2], gv);
    });
}

void MP_FilmGrainMaskedWorker(TaskFuncParams task)
{
    const FilmGrainJob& job = MP_JobOf<FilmGrainJob>(task);
    MP_GrainApplyMasked(job, task, [&](int64_t i, const uint16_t* c, uint16_t* g) {
        const int gv = job.grain[i];
        g[0] = MP_AddGrainClamped(c[0], gv);
        g[1] = MP_AddGrainClamped(c[1], gv);
        g[2] = MP_AddGrainClamped(c[2], gv);
    });
}

// The iterated box blur that softens the plane.
void smoothGrain(int16_t* plane, int width, int height, float size, float smoothing)
{
    // For a 4000 px side and smoothing 0.05, v is 4000 * 0.0025 * 0.48 - 1 = 3.8, hence three
    // passes. Because of the floor of 1, smoothing 0 still asks for one pass.
    const float v = std::max(size * (smoothing * 0.05f) * 0.48f - 1.0f, 1.0f);
    const int passes = v >= 3.0f ? 3 : (v >= 2.0f ? 2 : 1);
    // Failures leave the plane unsmoothed, which is still grain.
    if (MP_UI_GetPanoramaMode()) {
        MP_Params local;
        std::memset(&local, 0, sizeof local);
        local.p[0][0] = v;
        local.p[1][0] = (float)passes;
        MP_BoxBlurSigned16Wrap(width, height, plane, plane, 2, 2, &local);
    } else {
        MP_MT_BoxBlurSigned16(MP_TruncToInt(v), passes, width, height, plane, plane, 2, 2);
    }
}

}  // namespace

int MP_calcPixelAddGrain(int width, int height, unsigned short* source, unsigned short* destination,
                         int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float size = (float)std::max(width, height);
    FilmGrainJob job;
    // Strength 0.5 gives about 8192 on a 2000 px side and 16384 on 4000 px. The clamp keeps the
    // range that the plane worker's int and int16_t arithmetic relies on.
    job.amplitude = std::clamp(MP_TruncToInt(size * (params->p[0][0] * 32766.0f) / 4000.0f + 1.0f), 1, 32767);
    job.seed = MP_ReseedGrainForFrame();

    MP_OperatorPlane grain(MP_ImageBytes(width, height, 2));
    if (!grain)
        return MP_OUTOFMEMORY;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.grain = grain.as<int16_t>();
    MP_SetGrainLuminanceWeights(&job, params);
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FillGrainWeights(params, 2);

    MP_RunRounds(MP_FilmGrainPlaneWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_NEVER);
    smoothGrain(job.grain, width, height, size, params->p[1][0]);
    MP_RunRounds(job.masked ? MP_FilmGrainMaskedWorker : MP_FilmGrainWorker, &job, params, height,
                 MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_EVERY_8TH_ROUND);
    return MP_SUCCESS;
}
