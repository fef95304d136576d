#include "engine/float_to_int.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/geometry/geometry_operators.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <cstdint>

namespace {

constexpr int MP_DISSOLVE_BANDS = 16;

struct DissolveJob : MP_OperatorJob {
    int mix = 0;  // share of the pixel's own value, 0 .. 64 of 256
    uint32_t bandStates[MP_DISSOLVE_BANDS] = {};
};

// Offsets of a scatter step; 0 is twice as likely as any other.
const int kScatter[8] = {-3, -2, -1, 0, 0, 1, 2, 3};

inline uint32_t nextState(uint32_t state)
{
    return state * 214013u + 2531011u;
}

inline int dissolveClamp(int v, int last)
{
    return v < 0 ? 0 : (v > last ? last : v);
}

// Band j (the task index) scatters its rows from its own start state, so the
// pattern does not depend on how the bands are scheduled.
void MP_DissolveWorker(TaskFuncParams band)
{
    const DissolveJob& job = MP_JobOf<DissolveJob>(band);
    const int w = job.width, h = job.height, m = job.mix;
    uint32_t state = job.bandStates[band.taskIndex];
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        uint16_t* d = job.destination + (int64_t)y * w * 3;
        const uint16_t* own = job.source + (int64_t)y * w * 3;
        for (int x = 0; x < w; ++x, d += 3, own += 3) {
            state = nextState(state);
            const int sx = dissolveClamp(x + kScatter[(state >> 16) & 7], w - 1);
            state = nextState(state);
            const int sy = dissolveClamp(y + kScatter[(state >> 16) & 7], h - 1);
            const uint16_t* s = job.source + ((int64_t)sy * w + sx) * 3;
            if (m == 0) {
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
            } else {
                d[0] = (uint16_t)(((uint32_t)s[0] * (uint32_t)(256 - m) + (uint32_t)own[0] * (uint32_t)m) >> 8);
                d[1] = (uint16_t)(((uint32_t)s[1] * (uint32_t)(256 - m) + (uint32_t)own[1] * (uint32_t)m) >> 8);
                d[2] = (uint16_t)(((uint32_t)s[2] * (uint32_t)(256 - m) + (uint32_t)own[2] * (uint32_t)m) >> 8);
            }
        }
    }
}

// A seed from two draws of the engine's main generator, the first one high.
inline int drawSeed()
{
    const int high = MP_Random() & 0x7FFF;
    const int low = MP_Random() & 0x7FFF;
    return (high << 16) + low;
}

// Seeds the sixteen band generators for one pass and advances each by its
// draw count; their states start the bands.
void seedBands(DissolveJob* job, int draws)
{
    for (int j = 0; j < MP_DISSOLVE_BANDS; ++j) {
        int state = drawSeed();
        MP_SetRandomSeedAt(j, state);
        for (int n = 0; n < draws; ++n) {
            const int first = MP_RandomAt(j);
            const int second = MP_RandomAt(j);
            state = ((first & 0x7FFF) << 16) + (second & 0x7FFF);
            MP_SetRandomSeedAt(j, state);
        }
        job->bandStates[j] = (uint32_t)state;
    }
}

// One pass: rows in 16 bands, band j ending at (j + 1) x H / 16.
void runDissolvePass(DissolveJob* job, MP_Params* params)
{
    TaskFuncParams task = MP_OperatorTask(job, params);
    task.taskCount = MP_DISSOLVE_BANDS;
    int begin = 0;
    for (int j = 0; j < MP_DISSOLVE_BANDS; ++j) {
        int end = (int)((float)((int64_t)(j + 1) * job->height) * 0.0625f);
        if (end > job->height)
            end = job->height;
        if (end > begin) {
            task.rowBegin = begin;
            task.rowEnd = end;
            task.taskIndex = j;
            runTask(MP_DissolveWorker, &task);
            begin = end;
        }
    }
    waitForTasks();
}

}  // namespace

MP_GEOMETRY_DRIVER(Dissolve)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    const int passes = MP_TruncToInt(p[0][0] * 49.0f * params->previewscalingfactor + 1.0f);
    const int draws = MP_TruncToInt(p[1][0] * 100.0f);
    DissolveJob job;
    job.mix = MP_TruncToInt(p[2][0] * 0.25f * 256.0f);
    // Two ping-pong images of its own: the engine scratch cannot hold both.
    uint64_t bytes = 0;
    if (!MP_EffectImageBytes(width, height, &bytes))
        return MP_OUTOFMEMORY;
    const MP_OperatorPlane a(bytes);
    if (!a)
        return MP_OUTOFMEMORY;
    const MP_OperatorPlane b(bytes);
    if (!b)
        return MP_OUTOFMEMORY;

    // Frame time 0 keeps the fixed seed; each later video frame reseeds once
    // per frame, so every frame has its own pattern.
    MP_SetRandomSeed(0x12345678);
    for (int n = 0; n < MP_TruncToInt(MP_UI_GetVideoFPS() * MP_GetFrameTime()); ++n)
        MP_SetRandomSeed(drawSeed());

    job.width = width;
    job.height = height;
    uint16_t* result = source;
    for (int i = 0; i < passes; ++i) {
        seedBands(&job, draws);
        job.source = i == 0 ? source : (i % 2 == 0 ? a.as<uint16_t>() : b.as<uint16_t>());
        job.destination = i % 2 == 0 ? b.as<uint16_t>() : a.as<uint16_t>();
        runDissolvePass(&job, params);
        result = job.destination;
        MP_ReportOperatorProgress((float)(i + 1) * 0.9f / (float)passes);
    }
    // A pass count below 1 (a negative setting) scatters nothing.
    const int blended = MP_RunFinalBlend(width, height, source, result, destination, params, 4);
    if (blended != MP_SUCCESS)
        return blended;
    MP_ReportOperatorProgress(1.0f);
    return MP_SUCCESS;
}
