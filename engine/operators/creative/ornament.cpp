/*
 * Soft discs are collected in a 16-bit coverage plane, and a solid colour is then laid over the
 * source by that coverage. The driver turns the settings into counts and scales, runs the seeded
 * random stream and fills the radius, taper and profile tables, which the draw pass only reads.
 * That pass is cut by element number, not by rows, so its bands can meet on one pixel; an atomic
 * maximum makes the plane independent of their order. The second pass is cut by rows and needs the
 * finished plane.
 */
#include "engine/operators/creative/ornament.h"

#include "engine/filters/masked_worker.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The element range is drawn in 4 waves of this many bands whatever the
// thread count: each band starts its layers with no last drawn point, so
// the cut decides which close elements are skipped, and the ornament must
// not depend on the machine.
#define MP_ORNAMENT_BANDS 16
// Elements and layers a preset may ask for beyond the slider ranges (75,001
// elements, 40 layers) are capped here, and the tables sized from the count.
#define MP_ORNAMENT_MAX_ELEMENTS (1 << 22)
#define MP_ORNAMENT_MAX_LAYERS 400
// Bounds the reseeding loop of the driver, which runs one round more than the variation count.
#define MP_ORNAMENT_MAX_VARIATION 1000000

// Filled by the driver before the passes start; the workers then change only the pixels behind
// plane and destination. The pointers borrow memory that the driver holds until both passes are
// over.
struct OrnamentJob : MP_OperatorJob {
    int n = 0;                   // elements
    int layers = 0;              // L
    float c = 1.1f;              // layer scale
    float size = 0.0f;           // Y
    float f[6] = {};             // frequencies f1 .. f6
    const float* radius = nullptr;  // R, n entries
    const float* taper = nullptr;   // V, n entries
    // Indexed by the squared distance from the disc's centre, scaled so that r * r falls on 65535.
    const int* profile = nullptr;   // T, 65536 entries
    uint16_t* plane = nullptr;      // coverage, one value a pixel
    float colour[3] = {};
    int colour16[3] = {};
};

// Element and setting counts: truncated, NaN and values below `low` give
// `low`, values above `high` give `high`.
int ornamentCountOf(float v, int low, int high)
{
    // The negated comparison is also true for NaN, so NaN does not reach the cast below.
    if (!(v >= (float)low))
        return low;
    // Compared as a float before the cast, because converting a value beyond the int range is
    // undefined. A layer scale of 40.1 gives 40.
    return v < (float)high ? (int)v : high;
}

// Atomic maximum. Bands running side by side may hit the same pixel, and a maximum comes out the
// same in whatever order they do.
inline void raise(uint16_t* p, uint16_t v)
{
    std::atomic_ref<uint16_t> cell(*p);
    uint16_t old = cell.load(std::memory_order_relaxed);
    // A failed exchange reloads old, so the loop also ends when another band has meanwhile stored
    // a value at least as large.
    while (old < v && !cell.compare_exchange_weak(old, v, std::memory_order_relaxed)) {
    }
}

// A soft disc of radius r at (x, y), written at its eight mirror positions
// (the four with x and y swapped only where they fall inside the picture);
// every pixel keeps the largest value any disc gives it.
void drawOrnamentDisc(const OrnamentJob& job, float x, float y, float r)
{
    const int w = job.width, h = job.height;
    const int u = (int)(r + 0.5f);
    const int iy = (int)y, ix = (int)x;
    const float r2 = r * r;
    // Maps squared distances below r * r onto the profile's index. With r = 2 and d = 1 the index
    // is 16383, whose entry is about 0.707 of full coverage.
    const float scale = 65535.0f / r2;
    // Only the lower ends are clipped here. The upper ends cannot be cut at w or h, since on an
    // oblong picture a point outside the upright positions may still lie inside the swapped ones;
    // the two tests in the inner loop decide that.
    for (int yy = std::max(0, iy - u); yy <= iy + u; ++yy) {
        const float dy = (float)yy - y;
        if (!(dy * dy < r2))
            continue;
        for (int xx = std::max(0, ix - u); xx <= ix + u; ++xx) {
            const float dx = (float)xx - x;
            const float d = dx * dx + dy * dy;
            if (!(d < r2))
                continue;
            const uint16_t v = (uint16_t)job.profile[(int)(d * scale) & 0xFFFF];
            if (xx < w && yy < h) {
                raise(job.plane + (int64_t)yy * w + xx, v);
                raise(job.plane + (int64_t)yy * w + (w - 1 - xx), v);
                raise(job.plane + (int64_t)(h - 1 - yy) * w + xx, v);
                raise(job.plane + (int64_t)(h - 1 - yy) * w + (w - 1 - xx), v);
            }
            if (xx < h && yy < w) {
                raise(job.plane + (int64_t)xx * w + yy, v);
                raise(job.plane + (int64_t)xx * w + (w - 1 - yy), v);
                raise(job.plane + (int64_t)(h - 1 - xx) * w + yy, v);
                raise(job.plane + (int64_t)(h - 1 - xx) * w + (w - 1 - yy), v);
            }
        }
    }
}

// Here rowBegin and rowEnd are element numbers. Each band walks its own elements through all the
// layers.
void MP_OrnamentDrawWorker(TaskFuncParams band)
{
    const OrnamentJob& job = MP_JobOf<OrnamentJob>(band);
    const float pi = 3.1415927f;
    const float fw = (float)job.width, fh = (float)job.height;
    for (int layer = 0; layer < job.layers; ++layer) {
        const float l = (float)layer;
        // Later layers run faster and reach further. With c = 2, layer 0 has big = 1 and a = 0.5 *
        // size, and layer 1 has big = 2.4 * 0.5 + 1 = 2.2 and a = size.
        const float big = (l * 0.5f + 1.9f) * (l / job.c) + 1.0f;
        const float a = (l / job.c + 0.5f) * job.size;
        // Phase step per element: over 50000 elements sine m passes through big * f[m] half turns,
        // as 50000 * 2e-5 = 1.
        float rate[6];
        for (int m = 0; m < 6; ++m)
            rate[m] = big * job.f[m] * 2e-5f * pi;
        // Far off the picture, so a band's first element is not taken for a near repeat of one
        // before it.
        float lastX = -1e8f, lastY = -1e8f;
        for (int i = band.rowBegin; i < band.rowEnd; ++i) {
            const float fi = (float)i;
            // Besides the sines, x has a steady drift that reaches 1 at element 50000, which pulls
            // the curve along the width. y below has no drift but is narrowed by the taper.
            const float x = a * 0.5f
                            * (std::sin(fi * rate[0]) * 0.4f + fi * 2e-5f + std::sin(fi * rate[2]) * 0.2f
                               + std::sin(fi * rate[4]) * 0.1f)
                            * fw;
            const float y = a * 0.25f
                            * (std::sin(fi * rate[3]) * 0.2f + std::sin(fi * rate[1]) * 0.4f
                               + std::sin(fi * rate[5]) * 0.1f)
                            * job.taper[i] * fh;
            // Drops an element within half a pixel of the last one on both axes. A NaN position
            // fails both comparisons and is dropped too.
            if (!(std::fabs(x - lastX) > 0.5f || std::fabs(y - lastY) > 0.5f))
                continue;
            lastX = x;
            lastY = y;
            const float r = job.radius[i];
            // Positions and radii from settings far outside their ranges
            // have no pixels to give.
            if (std::fabs(x) < 1e8f && std::fabs(y) < 1e8f && r > 0.0f && r < 1e6f)
                drawOrnamentDisc(job, x, y, r);
        }
    }
}

// Integer mix for the unmasked case. The weight m ends at 16383 of 16384, so a fully covered pixel
// keeps a trace of the source: 65535 under black becomes 3. The products stay below 2^31.
void MP_OrnamentWorker(TaskFuncParams band)
{
    const OrnamentJob& job = MP_JobOf<OrnamentJob>(band);
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x) {
            const int m = job.plane[row + x] >> 2;
            const uint16_t* s = job.source + (row + x) * 3;
            uint16_t* d = job.destination + (row + x) * 3;
            for (int c = 0; c < 3; ++c)
                d[c] = (uint16_t)((job.colour16[c] * m + (int)s[c] * (16384 - m)) >> 14);
        }
    }
}

// Same mix in floating point, handed to MP_MaskedRow with the job's tail. Full coverage gives w =
// 1 here, hence the pure colour.
void MP_OrnamentMaskedWorker(TaskFuncParams band)
{
    const OrnamentJob& job = MP_JobOf<OrnamentJob>(band);
    const float k = 1.0f / 65535.0f;
    for (int y = band.rowBegin; y < band.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + row * 3, 3, job.destination + row * 3, 3,
                     [&](int x, const float3& s) {
                         const float w = (float)job.plane[row + x] * k;
                         return float3{(1.0f - w) * s.x + w * job.colour[0], (1.0f - w) * s.y + w * job.colour[1],
                                       (1.0f - w) * s.z + w * job.colour[2]};
                     });
    }
}

}  // namespace

int MP_calcPixelOrnament(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    OrnamentJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    // Kept as a float because the tables below divide by it. With p0 = p2 = 1 it is 75001.
    const float N = p[0][0] * 50000.0f * (p[2][0] * 1.5f) + 1.0f;
    job.n = ornamentCountOf(N, 0, MP_ORNAMENT_MAX_ELEMENTS);
    const float A = (p[1][0] * 49.0f + 1.0f) * params->previewscalingfactor;
    job.size = p[2][0] * 1.5f;
    job.c = p[3][0] * 39.0f + 1.1f;
    job.layers = ornamentCountOf(job.c, 0, MP_ORNAMENT_MAX_LAYERS);
    const float g = (p[4][0] * 2.0f + 0.05f) * 2.0f;
    const float tp = p[5][0];
    // The lower limit of -1 lets a negative setting skip the reseeding loop altogether, while 0
    // runs it once.
    const int q = ornamentCountOf(p[6][0] * 10000.0f, -1, MP_ORNAMENT_MAX_VARIATION);
    for (int c = 0; c < 3; ++c) {
        job.colour[c] = MP_ClampFloat(p[7][2 + c], 0.0f, 1.0f);
        // Also catches a NaN, which must not reach the integer conversion below.
        if (!(job.colour[c] >= 0.0f))
            job.colour[c] = 0.0f;
        job.colour16[c] = (int)(job.colour[c] * 65535.0f);
    }

    const uint64_t planeBytes = (uint64_t)width * (uint64_t)height * 2;
    auto* plane = (uint16_t*)MP_GetBuffer(planeBytes);
    // At least one entry is requested, so an element count of 0 does not ask for an empty block.
    const MP_OperatorPlane radius((uint64_t)std::max(job.n, 1) * sizeof(float));
    const MP_OperatorPlane taper((uint64_t)std::max(job.n, 1) * sizeof(float));
    if (!plane || !radius || !taper)
        return MP_OUTOFMEMORY;
    if (MP_PrepareOperatorTail(&job, params, 8) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    MP_SetRandomSeed((int)0x87654321u);
    // Each round draws two numbers and seeds the generator with them, so every step of q leads to
    // another repeatable stream. The masks keep the new seed a positive int.
    for (int k = 0; k <= q; ++k) {
        const int a = MP_Random();
        const int b = MP_Random();
        MP_SetRandomSeed(((a & 0x7FFF) << 16) + (b & 0x7FFF));
    }
    // The plane must start at zero, because the discs can only raise it.
    std::memset(plane, 0, (size_t)planeBytes);
    auto draw = []() { return (float)(MP_Random() & 0x7FFF) / 32767.0f; };
    // The six draws must keep their order, as each takes the next number of the stream. The ranges
    // are 0.25 to 1, 0.5 to 2 and 1 to 3 times g; the faster sines have the smaller amplitudes in
    // the draw worker.
    job.f[0] = (draw() * 0.75f + 0.25f) * g;
    job.f[1] = (draw() * 0.75f + 0.25f) * g;
    job.f[2] = (draw() * 1.5f + 0.5f) * g;
    job.f[3] = (draw() * 1.5f + 0.5f) * g;
    job.f[4] = (draw() * 2.0f + 1.0f) * g;
    job.f[5] = (draw() * 2.0f + 1.0f) * g;

    float* R = radius.as<float>();
    float* V = taper.as<float>();
    const float inverseN = 1.0f / N;
    // i / N stays below 1, which keeps the sine's argument below pi. The radius grows from 0 to A
    // at the middle and shrinks again; the taper starts at 1 and falls towards 1 - tp, so with tp
    // = 1 it is about 0.16 halfway.
    for (int i = 0; i < job.n; ++i) {
        R[i] = std::sqrt(std::sin((float)i * inverseN * 3.1415927f)) * A;
        V[i] = (1.0f - std::pow((float)i * inverseN, 0.25f)) * tp + (1.0f - tp);
    }
    int* T = MP_SharedIntTables[0];
    const float k = 1.0f / 65535.0f;
    // m stands for a squared distance, so the inner root gives the distance as a share of the
    // radius. Coverage runs from 65535 at the centre to 0 at the rim.
    for (int m = 0; m < 65536; ++m)
        T[m] = (int)(std::sqrt(1.0f - std::sqrt((float)m * k)) * 65535.0f);
    job.radius = R;
    job.taper = V;
    job.profile = T;
    job.plane = plane;

    MP_RunMainPass(MP_OrnamentDrawWorker, &job, params, job.n, 4, MP_ORNAMENT_BANDS, MP_PROGRESS_EVERY_WAVE);
    // A cancelled run ends before the destination is touched.
    if (MP_UI_GetCancelRequest())
        return MP_SUCCESS;
    MP_RunRounds(job.masked ? MP_OrnamentMaskedWorker : MP_OrnamentWorker, &job, params, height,
                 MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_NEVER);
    return MP_SUCCESS;
}
