/*
 * Covers the picture with slanted strokes, each tinted with the colour found at its midpoint. The
 * calling thread fills one table with a chunk of strokes, drawChunk has banded tasks and then one
 * lone task draw them into the canvas, and the table is refilled for the next chunk. The canvas is
 * the destination itself, so later strokes pick up colours that earlier ones left. The picture
 * under the strokes stays unchanged, because the closing blend and the restore after a cancel both
 * read it.
 */
#include "engine/operators/painting/hatching.h"

#include "engine/filters/masked_worker.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/painting/painting_frame.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

#define HATCH_CHUNK 65536
#define HATCH_PENDING 0xFFFFu

struct Stroke {
    float Y;  // start row
    float X;  // start column
    float w;  // strength
    float L;  // length, at least 1
    // HATCH_PENDING until a task takes the stroke, then 0. No lock is needed: the bands do not
    // overlap, so a stroke fits into one band at most.
    uint32_t state;
};

struct HatchJob : MP_OperatorJob {
    uint16_t* canvas = nullptr;          // the picture the strokes go into
    const uint16_t* under = nullptr;     // the picture under the strokes
    Stroke* strokes = nullptr;
    int count = 0;
    float slant = 0.0f;
};

inline void hatchBlendInto(uint16_t* pixel, const uint16_t colour[3], int weight)
{
    // With weight from 0 to 16383 the two products add up to at most 65535 * 16383, about 1.07e9,
    // which fits an int.
    for (int c = 0; c < 3; ++c)
        pixel[c] = (uint16_t)(((int)colour[c] * weight + (int)pixel[c] * (16383 - weight)) >> 14);
}

// Draws the pending strokes that lie wholly inside rows [rowBegin, rowEnd),
// in index order. Bounds are tested before the state, so a task never reads
// the state of a stroke that another task owns.
void drawWorker(TaskFuncParams task)
{
    const HatchJob& job = MP_JobOf<HatchJob>(task);
    const int width = job.width;
    const int height = job.height;
    const float e = job.slant;
    for (int i = 0; i < job.count; ++i) {
        Stroke& stroke = job.strokes[i];
        const int ys = (int)stroke.Y;
        if (ys < task.rowBegin)
            continue;
        const float s = 2.0f * stroke.L;
        // In band 0..250 a stroke with ys = 240 and s = 9.9 ends at row 249 and is drawn here;
        // with s = 10.5 it stays pending for the last task.
        if (!(s < (float)(task.rowEnd - ys)))  // ys + trunc(s) not below the band's end
            continue;
        if (stroke.state != HATCH_PENDING)
            continue;
        stroke.state = 0;
        const int ls = (int)s;
        if (ys >= height || ys + ls < 0)
            continue;
        // The midpoint is clamped, so a stroke centred outside takes an edge pixel's colour. The
        // colour is copied out first because the stroke may then paint over that very pixel.
        const int cx = std::min(std::max((int)(s * e * 0.5f + stroke.X), 0), width - 1);
        const int cy = std::min(std::max((int)(s * 0.5f + stroke.Y), 0), height - 1);
        const uint16_t* at = job.canvas + ((int64_t)cy * width + cx) * 3;
        const uint16_t colour[3] = {at[0], at[1], at[2]};
        const int end = std::min(ys + ls, height - 1);
        const float inverse = 1.0f / s;
        float A = stroke.X;
        for (int k = 0; ys + k < end; ++k, A += e) {
            const int y = ys + k;
            if (y < 0 || !(A > -1.0f && A < (float)width))
                continue;
            const int c = (int)A;
            const float q = (float)k * inverse;
            // Strength rises to 1 at four fifths of the stroke and drops to 0 at its end: q = 0.4
            // and q = 0.9 both give 0.5.
            const float P = q < 0.8f ? q * 1.25f : 1.0f - (q - 0.8f) * 5.0f;
            const float Q = (1.0f - (A - (float)c)) * stroke.w * P;
            uint16_t* row = job.canvas + (int64_t)y * width * 3;
            hatchBlendInto(row + 3 * (int64_t)c, colour, (int)(Q * 16383.0f));
            if (c + 1 < width)
                hatchBlendInto(row + 3 * (int64_t)(c + 1), colour, (int)((1.0f - Q) * stroke.w * P * 16383.0f));
        }
    }
}

// The hatched picture as the effect colour over the picture under it.
void hatchBlendWorker(TaskFuncParams task)
{
    const HatchJob& job = MP_JobOf<HatchJob>(task);
    const int width = job.width;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t offset = (int64_t)y * width * 3;
        const uint16_t* hatched = job.canvas + offset;
        MP_MaskedRow(job.tail, y, 0, width, job.under + offset, 3, job.canvas + offset, 3,
                     [&](int x, float3) { return MP_PixelToFloat(hatched + 3 * (int64_t)x); });
    }
}

void drawChunk(HatchJob* job, MP_Params* params, int bands)
{
    const int height = job->height;
    TaskFuncParams task = MP_OperatorTask(job, params);
    task.taskCount = bands + 1;
    for (int j = 0; j < bands; ++j) {
        task.rowBegin = std::max(0, (int)((float)j * (float)height / (float)bands));
        task.rowEnd = std::min(height, (int)((float)(j + 1) * (float)height / (float)bands));
        task.taskIndex = j;
        runTask(drawWorker, &task);
    }
    // The last task reads the states and pixels that the bands write, so it must not start before
    // they finish.
    waitForTasks();
    // The rest, alone: strokes across band borders or above and below the picture.
    task.rowBegin = -height;
    task.rowEnd = 2 * height;
    task.taskIndex = bands;
    runTask(drawWorker, &task);
    waitForTasks();
}

}  // namespace

int MP_calcPixelHatching(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0 || MP_UI_GetCancelRequest())
        return MP_SUCCESS;
    const float psf = params->previewscalingfactor;
    if (!MP_SettingsFinite({psf}))
        return MP_KeepInput(width, height, source, destination);
    const float density = MP_PaintingUnit(params->p[0][0]);
    const float length = MP_PaintingUnit(params->p[1][0]);
    const float strength = MP_PaintingUnit(params->p[3][0]);
    // At 1000 x 1000, density 0 gives about 5000 strokes and density 1 about 500000.
    const int n = (int)((float)(height + width) * 250.0f * (density * 0.99f + 0.01f));
    const float base = powf((float)height, 0.6f) * (length * 0.99f + 0.01f) * sqrtf(psf > 0.0f ? psf : 0.0f);

    HatchJob job;
    job.width = width;
    job.height = height;
    job.slant = (MP_PaintingUnit(params->p[2][0]) - 0.5f) * 4.0f;
    if (MP_PrepareOperatorTail(&job, params, 4) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_OperatorPlane strokes(sizeof(Stroke) * (uint64_t)HATCH_CHUNK);
    if (!strokes)
        return MP_OUTOFMEMORY;
    job.strokes = strokes.as<Stroke>();
    const uint64_t bytes = MP_ImageBytes(width, height, 6);
    if (source == destination) {
        auto* copy = static_cast<uint16_t*>(MP_GetBuffer(bytes));
        if (!copy)
            return MP_OUTOFMEMORY;
        std::memcpy(copy, source, bytes);
        job.under = copy;
    } else {
        std::memcpy(destination, source, bytes);
        job.under = source;
    }
    job.canvas = destination;
    job.source = job.under;
    job.destination = destination;

    const int bands = std::min(4, std::max(1, MP_UI_GetIdealThreadCount()));
    // The numbers are drawn on this thread in the fixed order X, w, L; changing that order changes
    // the picture.
    MP_SetRandomSeed(0x12345678);
    auto random = [] { return (float)(MP_Random() & 0x7FFF) / 32768.0f; };
    for (int off = 0; off < n; off += HATCH_CHUNK) {
        const int t = off + HATCH_CHUNK < n ? off + HATCH_CHUNK : n - 1;
        job.count = t - off;
        for (int i = 0; i < job.count; ++i) {
            Stroke& stroke = job.strokes[i];
            // Y is spread evenly, not drawn at random: a chunk runs from 0.2 heights above the
            // picture to nearly 0.2 below it, so strokes that start above can still reach in.
            stroke.Y = ((float)i / (float)(t - off + 1) * 1.4f - 0.2f) * (float)height;
            stroke.X = (random() * 1.2f - 0.1f) * (float)width;
            stroke.w = random() * 0.4f * strength;
            stroke.L = base * (random() * 0.5f + 0.5f);
            // The negated test also catches a NaN. A length of at least 1 keeps s at 2 or more, so
            // drawWorker's 1 / s stays finite.
            if (!(stroke.L >= 1.0f))
                stroke.L = 1.0f;
            // Set anew for each chunk, since drawing the previous one left zeros here.
            stroke.state = HATCH_PENDING;
        }
        drawChunk(&job, params, bands);
        MP_ReportOperatorProgress((float)off / (float)n);
    }
    // Done only after the last chunk, since strokes take their colours from the unblended canvas.
    if (job.masked)
        MP_RunPaintingRows(hatchBlendWorker, &job, params, height, MP_PROGRESS_EVERY_8TH_ROUND);
    // Tasks refused under the cancel flag leave a half-hatched picture:
    // the destination gets back what it came with.
    if (MP_UI_GetCancelRequest())
        std::memmove(destination, job.under, bytes);
    return MP_SUCCESS;
}
