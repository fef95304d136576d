/*
 * Turns, twists and zooms an RGB image around a centre by mapping each output pixel back to a
 * source position and sampling there bilinearly. The entry point builds the shared sine table
 * first, since the row workers look up their directions in it, then runs the workers pass by pass.
 * They write to a temporary image that is copied out only at the end, so source and destination
 * may be the same buffer.
 */
#include "engine/filters/polar_warp.h"

#include "engine/filters/pixel_samplers.h"
#include "engine/operators/geometry/sine_table.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"
#include "engine/task_runner.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace {

struct PolarWarpJob {
    int width;
    int height;
    const uint16_t* source;
    uint16_t* target;
    float rotation;
    float twist;
    float zoom;
    float cx;
    float cy;
    int wrap;
};

const float kWarpTwoPi = 2.0f * 3.1415927f;

// Table index of a finite angle in table steps: its truncation modulo the
// table size. Reducing a far angle first keeps the conversion defined and
// the index the same (the remainder by 65,536 is exact).
int sineIndex(float angle)
{
    if (!(std::fabs(angle) < 2147483648.0f))
        angle = std::fmod(angle, 65536.0f);
    // The mask also wraps negative angles: -1.5 truncates to -1 and gives index 65535.
    return (int)angle & 0xFFFF;
}

// Computes radius and angle of each pixel around the centre, rescales the radius, adds a turn that
// grows with it, and converts the result back to a source position. Pixels with no source position
// come out black.
void polarWarpWorker(TaskFuncParams t)
{
    const PolarWarpJob* job = static_cast<const PolarWarpJob*>(t.job);
    const float* sine = MP_SharedFloatTable1;
    const int w = job->width;
    const int h = job->height;
    for (int y = t.rowBegin; y < t.rowEnd; ++y) {
        uint16_t* out = job->target + (int64_t)y * w * 3;
        const float dy = (float)y - job->cy;
        for (int x = 0; x < w; ++x, out += 3) {
            const float dx = (float)x - job->cx;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float theta = std::atan2(dy, dx);
            const float o = r * 0.9995f / job->zoom;
            const float angle = (theta + job->rotation + o * job->twist) * MP_SINE_INDEX_PER_RADIAN;
            // A degenerate zoom or a non-finite setting leaves no direction
            // to sample: black, as outside the image.
            if (!std::isfinite(angle)) {
                out[0] = out[1] = out[2] = 0;
                continue;
            }
            const int k = sineIndex(angle);
            // The sine goes to x with a minus sign and the cosine, read a quarter table further,
            // to y. This is a quarter turn ahead of the usual polar form, which the rotation
            // offset set in MP_MT_PolarWarp takes into account.
            const float sx = job->cx - o * sine[k];
            const float sy = job->cy + o * sine[(k + MP_SINE_TABLE_QUARTER) & 0xFFFF];

            float3 c;
            if (job->wrap) {
                c = MP_getPixelBilinearWrapF(sx, sy, w, h, job->source);
            } else if (sx >= 0.0f && sx < (float)w && sy >= 0.0f && sy < (float)h) {
                c = MP_getPixelBilinear(sx, sy, w, h, job->source);
            } else {
                // Without wrapping, positions outside the image are black instead of repeating the
                // border.
                out[0] = out[1] = out[2] = 0;
                continue;
            }
            out[0] = (uint16_t)(int)(c.x * 65535.0f);
            out[1] = (uint16_t)(int)(c.y * 65535.0f);
            out[2] = (uint16_t)(int)(c.z * 65535.0f);
        }
    }
}

// Splits the table into one range per thread, each starting where the previous one ended, so
// rounding leaves no gap: three threads end at 21845, 43690 and 65536. It waits at the end because
// the warp must not read a table still being filled.
void buildSineTable(int threads)
{
    int begin = 0;
    for (int i = 1; i <= threads; ++i) {
        const int end = std::min(MP_SINE_TABLE_SIZE, (int)((float)i * 65536.0f / (float)threads));
        TaskFuncParams t{0, 0, begin, end, i - 1, threads, nullptr, nullptr};
        runTask(MP_MT_CalcSineTable, &t);
        begin = end;
    }
    waitForTasks();
}

}  // namespace

int MP_MT_PolarWarp(int width, int height, const uint16_t* source, uint16_t* destination, float rotation,
                    float twist, float zoom, float centreX, float centreY, int wrap)
{
    // An empty size is reported with the same code as a null pointer.
    if (!source || !destination || width <= 0 || height <= 0)
        return MP_ZEROPOINTER;
    const size_t elements = (size_t)width * (size_t)height * 3;
    if (!MP_AllocationAllowed(elements * sizeof(uint16_t)))
        return MP_OUTOFMEMORY;
    std::unique_ptr<uint16_t[]> temp(new (std::nothrow) uint16_t[elements]);
    if (!temp)
        return MP_OUTOFMEMORY;

    // At least one thread is needed, as the count is a divisor in both the table split and the
    // pass count.
    const int threads = std::clamp(MP_UI_GetIdealThreadCount(), 1, MP_TASK_GROUPS);
    buildSineTable(threads);

    PolarWarpJob record{};
    PolarWarpJob* job = &record;
    job->width = width;
    job->height = height;
    job->source = source;
    job->target = temp.get();
    // A rotation of 0.5 becomes -pi/2, which cancels the worker's quarter turn and leaves the
    // image upright.
    job->rotation = (rotation - 0.75f) * kWarpTwoPi;
    // 0.5 means no twist; 0 gives 0.005 radians per pixel of source radius, so half a radian at
    // radius 100.
    job->twist = (1.0f - twist - 0.5f) * 0.01f;
    // Zoom 0 keeps the scale, and 1 halves the source radius, which doubles the picture's size.
    job->zoom = zoom + 1.0f;
    job->cx = centreX * (float)width;
    job->cy = centreY * (float)height;
    job->wrap = wrap;

    // Passes of about 64 rows a thread, each cut into T x J bands.
    const int bands = std::max(1, threads * MP_UI_GetJobsPerThread());
    // With 8 threads, 1080 rows make 2 passes; 300 rows would truncate to 0, hence the minimum of
    // 1.
    const int passes = std::max(1, (int)((float)height / (float)(64 * threads)));
    const float passRows = (float)height / (float)passes;
    int begin = 0;
    for (int j = 0; j < passes; ++j) {
        for (int k = 1; k <= bands; ++k) {
            int end = std::min(height, (int)((float)k * (float)height / (float)(bands * passes) + (float)j * passRows));
            // Float rounding must not drop the last rows.
            if (j == passes - 1 && k == bands)
                end = height;
            // Empty bands are skipped without moving `begin`. With 4 rows, one pass and 8 bands
            // the ends are 0, 1, 1, 2, 2, 3, 3, 4, so four tasks start.
            if (end > begin) {
                TaskFuncParams t{0, width, begin, end, k - 1, bands, nullptr, job};
                runTask(polarWarpWorker, &t);
                begin = end;
            }
        }
        waitForTasks();
    }

    // Tasks the runner refused left rows unwritten: keep the destination.
    if (MP_UI_GetCancelRequest())
        return MP_SUCCESS;
    std::memcpy(destination, temp.get(), elements * sizeof(uint16_t));
    return MP_SUCCESS;
}
