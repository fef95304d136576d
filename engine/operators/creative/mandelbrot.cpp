/*
 * Draws the Mandelbrot set by iterating each sample point until it escapes, proves periodic or
 * reaches the limit, and colours escaped points from a triangle-wave palette. The driver derives
 * view and palette once into a job that the tasks only read, then queues bands of rows in eight
 * rounds. Both workers get their colour from the same per-pixel function; the masked one also
 * passes it through the layer tail. Rows collect in a private plane that is copied out after the
 * last wait, so the source stays readable throughout even when it is also the destination.
 */
#include "engine/operators/creative/mandelbrot.h"

#include "engine/filters/masked_worker.h"
#include "engine/float_to_int.h"
#include "engine/operators/frame/operator_job.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/params.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/task_runner.h"

#include <cmath>
#include <cstdint>

namespace {

// Filled completely before the first task is queued; the bands share it without locking because
// none of them writes to it.
struct MandelbrotJob : MP_OperatorJob {
    int maxiter = 0;
    int alias = 1;
    float offset = 0.0f;
    float spread = 0.0f;
    float twirl = 0.0f;
    // View and palette, derived once per run.
    float cxMin = 0.0f;
    float cyMin = 0.0f;
    float pixelWidth = 0.0f;
    float pixelHeight = 0.0f;
    float cR = 0.0f, cG = 0.0f, cB = 0.0f;
};

// Folds a count into a wave between 0 and 1 for non-negative input: with period 64 and offset 0, n
// = 32 gives 0.5, n = 64 gives 1 and n = 96 gives 2 - 1.5 = 0.5.
inline float triangle(float n, float period, float offset)
{
    const float t = std::fmod(n / period + offset, 2.0f);
    return t > 1.0f ? 2.0f - t : t;
}

// Escape count of C, or maxiter + 1 for an orbit found periodic.
inline int escapeCount(float cx, float cy, int maxiter)
{
    float zx = 0.0f, zy = 0.0f, zx2 = 0.0f, zy2 = 0.0f;
    float cycx = 1.0f, cycy = 1.0f;
    int n = 0;
    int cycleCount = 0;
    int cycleAdd = 1;
    while (n < maxiter && zx2 + zy2 < 4.0f) {
        // zy must come first because it needs the old zx; zx itself is built from the stored
        // squares, which still belong to the previous step.
        zy = 2.0f * zx * zy + cy;
        zx = zx2 - zy2 + cx;
        zx2 = zx * zx;
        zy2 = zy * zy;
        // An orbit that returns to the saved point repeats for good, so the remaining steps, up to
        // 10,000 at the highest slider setting, are skipped. The test precedes the save below, or
        // each new reference would match itself.
        if (std::fabs(zx - cycx) < 1e-8f && std::fabs(zy - cycy) < 1e-8f)
            return maxiter + 1;
        // References are saved after steps 1, 3, 6, 10 and so on. The growing gap lets longer
        // cycles be caught once it spans their length. For C = 0 the point saved at step 1 matches
        // at step 2.
        if (++cycleCount == cycleAdd) {
            cycleCount = 0;
            ++cycleAdd;
            cycx = zx;
            cycy = zy;
        }
        ++n;
    }
    return n;
}

// The effect colour of pixel (x, y): the average over alias x alias samples.
float3 fractalColour(const MandelbrotJob& job, int x, int y)
{
    const float alias = (float)job.alias;
    float red = 0.0f, green = 0.0f, blue = 0.0f;
    for (int yy = 0; yy < job.alias; ++yy) {
        float cy = ((float)yy / alias + (float)y) * job.pixelHeight + job.cyMin;
        // With cy exactly 0, zy stays 0 for the whole orbit; a rounding residue would grow into a
        // different count.
        if (std::fabs(cy) < job.pixelHeight * 0.5f)
            cy = 0.0f;  // hit the real axis exactly
        for (int xx = 0; xx < job.alias; ++xx) {
            const float cx = ((float)xx / alias + (float)x) * job.pixelWidth + job.cxMin;
            const int n = escapeCount(cx, cy, job.maxiter);
            // Both the limit and the periodic result maxiter + 1 fail this test and add black.
            // They still count in the divisor, which softens the edge of the set.
            if (n < job.maxiter) {
                const float fn = (float)n;
                // Red and blue periods move in opposite directions around green's. A twirl of 1
                // (slider 0.5) makes all three equal, and the slider range 0.2 to 1.8 keeps both
                // factors above zero.
                red += (1.0f - triangle(fn, job.twirl * job.spread, job.offset)) * job.cR;
                green += (1.0f - triangle(fn, job.spread, job.offset)) * job.cG;
                blue += (1.0f - triangle(fn, (2.0f - job.twirl) * job.spread, job.offset)) * job.cB;
            }
        }
    }
    const float samples = alias * alias;
    return float3{red / samples, green / samples, blue / samples};
}

void MP_MandelbrotWorker(TaskFuncParams band)
{
    const MandelbrotJob& job = MP_JobOf<MandelbrotJob>(band);
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        uint16_t* d = job.destination + (int64_t)y * job.width * 3;
        for (int x = 0; x < job.width; ++x, d += 3) {
            const float3 c = fractalColour(job, x, y);
            d[0] = (uint16_t)(int)(c.x * 65535.0f);
            d[1] = (uint16_t)(int)(c.y * 65535.0f);
            d[2] = (uint16_t)(int)(c.z * 65535.0f);
        }
    }
}

void MP_MandelbrotMaskedWorker(TaskFuncParams band)
{
    const MandelbrotJob& job = MP_JobOf<MandelbrotJob>(band);
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width * 3;
        // The callback ignores the pixel it is handed, since the fractal colour depends on
        // position alone.
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + row, 3, job.destination + row, 3,
                     [&](int x, const float3&) { return fractalColour(job, x, y); });
    }
}

}  // namespace

int MP_calcPixelMandelbrot(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;

    const float (*p)[MP_MAX_PARAMETERSETS] = params->p;
    // A non-finite setting from a preset counts as no effect.
    if (!MP_SettingsFinite({p[0][0], p[1][0], p[2][0], p[3][0], p[4][0], p[5][0], p[6][0], p[6][1], p[7][2],
                            p[7][3], p[7][4]}))
        return MP_KeepInput(width, height, source, destination);
    MandelbrotJob job;
    job.maxiter = MP_TruncToInt(p[0][0] * 9984.0f + 16.0f);
    // The cube gives fine control at low zoom: slider 0 gives 1, 0.5 about 813 and 1 gives 6,500.
    const float mag = (std::pow(p[1][0], 3.0f) * 649900.0f + 100.0f) / 100.0f;
    // The wave repeats every 2, so slider 0 and 1 show the same palette.
    job.offset = p[2][0] * 2.0f;
    job.spread = std::pow(p[3][0], 1.5f) * 1024.0f + 64.0f;
    job.twirl = p[4][0] * 1.6f + 0.2f;
    // The small addend keeps a product just under a whole number from truncating one step too low.
    // Cost grows with the square: 10 a side means 100 orbits per pixel.
    job.alias = MP_TruncToInt((p[5][0] * 9.0f + 1.0f) + 0.001f);
    if (job.alias < 1)
        job.alias = 1;  // a row value below 0 would leave no samples to average
    const float aspect = (float)width / (float)height;
    const float px = p[6][0] * 3.3f - 2.3f;
    // Slider 0.5 centres the view on the real axis. Dividing by the aspect here and in the half
    // height below keeps the pixel steps equal in both directions.
    const float py = p[6][1] * 3.3f / aspect - 1.65f / aspect;
    // The offset keeps an all-black colour from dividing zero by zero below; it comes out as 0.001
    // / 0.001 = 1 in each channel, which is white.
    const float colr = p[7][2] + 0.001f;
    const float colg = p[7][3] + 0.001f;
    const float colb = p[7][4] + 0.001f;

    const float cxMin = px - 1.65f / mag;
    const float cxMax = 1.65f / mag + px;
    job.cxMin = cxMin;
    job.pixelWidth = (cxMax - cxMin) / (float)width;
    const float h = (1.65f / aspect) / mag;
    const float cyMin = py - h;
    const float cyMax = h + py;
    job.cyMin = cyMin;
    job.pixelHeight = (cyMax - cyMin) / (float)height;
    // Scaling by the largest channel brings it to 1, so the palette keeps its hue and uses the
    // full range whatever the brightness of the chosen colour.
    float m = MP_MaxFloat(MP_MaxFloat(colr, colg), colb);
    if (m <= 0.0f)
        m = 0.001f;
    job.cR = colr / m;
    job.cG = colg / m;
    job.cB = colb / m;

    if (MP_PrepareMaskedTail(&job.tail, params, width, height, 8) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // The rounds write a plane of their own (the engine's start-up draws its
    // fractal picture here and leaves the shared scratch alone); only a
    // finished picture reaches the destination, so a cancel leaves it as it was.
    const uint64_t imageBytes = MP_ImageBytes(width, height, 6);
    const MP_OperatorPlane plane(imageBytes);
    if (!plane)
        return MP_OUTOFMEMORY;
    uint16_t* result = plane.as<uint16_t>();
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = result;
    const TaskFunc worker = MP_NeedsMaskedWorker(job.tail) ? MP_MandelbrotMaskedWorker : MP_MandelbrotWorker;

    // Eight fixed rounds of B bands, a progress report after each.
    TaskFuncParams band = {};
    band.params = params;
    band.job = &job;
    const int bands = MP_UI_GetIdealThreadCount() * MP_UI_GetJobsPerThread();
    const float fh = (float)height;
    int start = 0;
    for (int round = 0; round < 8; ++round) {
        for (int j = 1; j <= bands; ++j) {
            // Computed from the round and band rather than summed, so rounding does not build up:
            // 100 rows in 4 bands end round 0 at 12 and round 1 at 25.
            int end = (int)((float)j * fh / ((float)bands * 8.0f) + (float)round * 0.125f * fh);
            // The very last band is forced to the full height, so float rounding cannot leave a
            // bottom row undrawn.
            if (end > height || (round == 7 && j == bands))
                end = height;
            // Small pictures give empty bands, which are skipped; start moves only with a queued
            // band, so the rows join without gap or overlap.
            if (end > start) {
                band.rowBegin = start;
                band.rowEnd = end;
                runTask(worker, &band);
                start = end;
            }
        }
        // The tasks use the job and plane owned by this call, so none may still be running when
        // the function copies the result and returns.
        waitForTasks();
        ProgressSetEngineValue(g_iProgressStageId, (float)start / fh * g_fProgressScale + g_fProgressOffset);
    }
    MP_CopyScratchToDestination(result, destination, imageBytes);
    return MP_SUCCESS;
}
