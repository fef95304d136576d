/*
 * Runs two 3x3 neighbourhood filters, a weighted erosion and a median, over a 16-bit plane in
 * bands of rows. Both entry points hand their worker to runIterations, which checks the arguments
 * and then alternates the plane and the engine scratch buffer as source and destination. A worker
 * reads neighbours from rows outside its band but writes only its own rows, so source and
 * destination must be different buffers within a pass.
 */
#include "engine/filters/plane_filters_3x3.h"

#include "engine/filters/median_3x3.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/task_runner.h"

#include <cstdint>
#include <cstring>

namespace {

struct PlaneFilterJob {
    int width;
    int height;
    const uint16_t* source;
    uint16_t* destination;
};

inline int planeMin(int a, int b) { return a < b ? a : b; }
inline int planeMax(int a, int b) { return a > b ? a : b; }

void erodeWorker(TaskFuncParams t)
{
    const PlaneFilterJob& job = *static_cast<const PlaneFilterJob*>(t.job);
    const int w = job.width;
    const int h = job.height;
    for (int y = t.rowBegin; y < t.rowEnd; ++y) {
        // Row indices are clamped, so in row 0 `above` is the row itself. Its centre copy equals c
        // and pulls nothing, while a darker left pixel then counts twice, with 16 + 8.
        const uint16_t* above = job.source + (size_t)planeMax(y - 1, 0) * w;
        const uint16_t* row = job.source + (size_t)y * w;
        const uint16_t* below = job.source + (size_t)planeMin(y + 1, h - 1) * w;
        uint16_t* out = job.destination + (size_t)y * w;
        for (int x = 0; x < w; ++x) {
            const int xl = planeMax(x - 1, 0);
            const int xr = planeMin(x + 1, w - 1);
            const uint32_t c = row[x];
            uint32_t sum = c;
            uint32_t weight = 1;
            // Only strictly darker values join the average, so the result never exceeds c. With c
            // = 100 and one edge neighbour of 32, sum is 100 + 16 * 32 = 612, weight is 17 and the
            // output is 36. All eight give a weight of 97 at most, and 97 * 65535 fits 32 bits.
            auto pull = [&](uint32_t v, uint32_t wv) {
                if (v < c) {
                    sum += wv * v;
                    weight += wv;
                }
            };
            pull(row[xl], 16);
            pull(row[xr], 16);
            pull(above[x], 16);
            pull(below[x], 16);
            pull(above[xl], 8);
            pull(above[xr], 8);
            pull(below[xl], 8);
            pull(below[xr], 8);
            out[x] = (uint16_t)(sum / weight);
        }
    }
}

// The exact 3x3 median (row sorts, shared with the median denoise).
void planeMedianWorker(TaskFuncParams t)
{
    const PlaneFilterJob& job = *static_cast<const PlaneFilterJob*>(t.job);
    const int w = job.width;
    const int h = job.height;
    for (int y = t.rowBegin; y < t.rowEnd; ++y) {
        const uint16_t* rows[3] = {job.source + (size_t)planeMax(y - 1, 0) * w, job.source + (size_t)y * w,
                                   job.source + (size_t)planeMin(y + 1, h - 1) * w};
        uint16_t* out = job.destination + (size_t)y * w;
        for (int x = 0; x < w; ++x) {
            const int xl = planeMax(x - 1, 0);
            const int xr = planeMin(x + 1, w - 1);
            // Clamped border pixels enter as duplicates: in a corner the centre counts four times,
            // its two edge neighbours twice each and the diagonal one once.
            out[x] = MP_MedianRowSorts(rows[0][xl], rows[0][x], rows[0][xr], rows[1][xl], rows[1][x], rows[1][xr],
                                       rows[2][xl], rows[2][x], rows[2][xr]);
        }
    }
}

// Iteration i reads the plane and writes the scratch buffer when i is even,
// and the other way round when odd; an odd count ends with a copy back.
int runIterations(TaskFunc worker, int iterations, int width, int height, uint16_t* plane)
{
    // An empty or negative size requests 0 bytes, so a negative factor is never widened into a
    // huge request.
    const uint64_t bytes = (width > 0 && height > 0) ? (uint64_t)width * (uint64_t)height * 2 : 0;
    auto* scratch = static_cast<uint16_t*>(MP_GetBuffer(bytes));
    if (!plane)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_NORESOLUTION;
    if (!scratch)
        return MP_OUTOFMEMORY;
    PlaneFilterJob job{};
    TaskFuncParams t{};
    t.job = &job;
    const int bands = MP_UI_GetIdealThreadCount();
    for (int i = 0; i < iterations; ++i) {
        const bool even = i % 2 == 0;
        // The one job record is overwritten for each pass, so a pass must be finished before the
        // next begins. Three iterations go plane to scratch, scratch to plane, plane to scratch,
        // and need the copy below; two end in the plane.
        job = PlaneFilterJob{width, height, even ? plane : scratch, even ? scratch : plane};
        MP_RunBands(worker, &t, height, bands);
    }
    // A cancelled run may have skipped bands: the scratch buffer is then
    // not a whole result and must not reach the plane.
    if (iterations > 0 && iterations % 2 == 1 && !MP_UI_GetCancelRequest())
        std::memcpy(plane, scratch, (size_t)bytes);
    return MP_SUCCESS;
}

}  // namespace

int MP_MT_ErodeGrey16Soft(int iterations, int width, int height, unsigned short* plane)
{
    return runIterations(erodeWorker, iterations, width, height, plane);
}

int MP_MT_MedianGrey16(int iterations, int width, int height, unsigned short* plane)
{
    return runIterations(planeMedianWorker, iterations, width, height, plane);
}
