/*
 * Mirrors the picture above a horizon into the rows below it, with ripples that grow and a
 * reflection that darkens with distance. Each output row gets one source row, shared by all its
 * columns. The unmasked worker moves with the frame time and skips the rows above the horizon; the
 * masked one stands still and sends every row through the mask blend. Both read the source and
 * write to a scratch buffer, which has to hold the picture beforehand and is copied to the
 * destination at the end.
 */
#include "engine/filters/pixel_samplers.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/light/sky_operators.h"
#include "engine/params.h"
#include "engine/resample/image_copy.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>

namespace {

const float kReflectionPi = 3.1415927f;

// Bands of this job are bands of columns over every row.
struct ReflectionJob : MP_OperatorJob {
    // Kept apart from the source, because a reflected row reads other rows, which must still hold
    // the unchanged picture.
    uint16_t* output = nullptr;
    float strength = 0.0f;  // k
    // Source rows climbed for each row below the horizon; 1 is a true mirror, more squeezes the
    // reflection.
    float scale = 0.0f;     // s
    float ripples = 0.0f;   // c
    float horizon = 0.0f;   // o, a row
};

// Source row of row y below the horizon, clamped into the picture.
inline float reflectionSourceRow(const ReflectionJob& job, float y, float base, float rip)
{
    const float h = (float)job.height, o = job.horizon, c = job.ripples;
    // With 1000 rows, horizon 600, scale 1 and no ripple, row 700 has base 0.1 and reads row 500.
    // A rip of 0.1 with c = 1 adds 0.1 * 100 * 0.3 = 3 rows and reads row 497. The ripple thus
    // grows with the square of the distance.
    const float w = o - ((rip * h * (std::fabs(o - y) / h) * c * (base * 3.0f) / h) + base) * job.scale * h;
    // A reflection longer than the picture above it repeats row 0.
    return MP_ClampFloat(w, 0.0f, h - 1.0f);
}

// The rows a reflected row samples: the sampler's cell at column 0. At a
// whole column the horizontal weight is 0, so the bilinear sample is the
// vertical blend of the two rows alone, computed here once a row.
struct SourceRows {
    mp_sampler_detail::Cell cell;
    float t;
};

inline SourceRows sourceRows(const ReflectionJob& job, float w, float t)
{
    // Taken at column 0, y0 and y1 are the offsets of two row starts, to which reflected() adds
    // its column.
    return SourceRows{mp_sampler_detail::clampCell(0.0f, w, job.width, job.height), t};
}

inline float3 reflected(const ReflectionJob& job, const SourceRows& rows, int x, float3 v)
{
    float m[3] = {0.0f, 0.0f, 0.0f};
    if (!rows.cell.black) {
        const mp_sampler_detail::Cell& c = rows.cell;
        const uint16_t* s = job.source + 3 * (size_t)x;
        // The two weights add up to 16384, so the sum is at most 65535 * 16384 and fits a 32-bit
        // int.
        for (int ch = 0; ch < 3; ++ch)
            m[ch] = mp_sampler_detail::toFloat(((int)s[c.y0 + ch] * (16384 - c.wy) + (int)s[c.y1 + ch] * c.wy) >> 14);
    }
    const float k = job.strength;
    // Strength k swaps the pixel for its reflection, and t darkens only the reflected share: a
    // quarter of the height below the horizon t is 0.5, which halves it.
    return float3{v.x * (1.0f - k) + m[0] * (1.0f - rows.t) * k, v.y * (1.0f - k) + m[1] * (1.0f - rows.t) * k,
                  v.z * (1.0f - k) + m[2] * (1.0f - rows.t) * k};
}

// Animated ripples; rows above the horizon keep the copy already in the output.
void MP_ReflectionPlainWorker(TaskFuncParams task)
{
    const ReflectionJob& job = MP_JobOf<ReflectionJob>(task);
    const float T = MP_GetFrameTime();
    const float h = (float)job.height, c = job.ripples;
    for (int y = 0; y < job.height; ++y) {
        const float fy = (float)y;
        if (!(fy >= job.horizon))
            continue;
        // Not negative here, since rows above the horizon were skipped; the root below depends on
        // that.
        const float base = (fy - job.horizon) / h;
        const float t = std::pow(base, 0.5f);
        const float u = fy / h * kReflectionPi;
        // Both waves run over u, which spans half a turn per picture height, so the pattern scales
        // with the picture. T moves them in opposite directions.
        const float rip = (std::sin(u * 67.73521f * c + 0.89f * T) + std::cos(u * 91.56325f * c - 1.07f * T)) * 0.1f;
        const SourceRows rows = sourceRows(job, reflectionSourceRow(job, fy, base, rip), t);
        const int64_t row = (int64_t)y * job.width * 3;
        for (int x = task.rowBegin; x < task.rowEnd; ++x) {
            const int64_t at = row + 3 * (int64_t)x;
            MP_StoreFloatPixel(job.output + at, reflected(job, rows, x, MP_PixelToFloat(job.source + at)));
        }
    }
}

// Still ripples of half the size; every row goes through the blend.
void MP_ReflectionWorker(TaskFuncParams task)
{
    const ReflectionJob& job = MP_JobOf<ReflectionJob>(task);
    const float h = (float)job.height, c = job.ripples;
    const int x0 = task.rowBegin, x1 = task.rowEnd;
    for (int y = 0; y < job.height; ++y) {
        const float fy = (float)y;
        const bool below = fy >= job.horizon;
        const float base = (fy - job.horizon) / h;
        // Above the horizon base is negative and its root would be NaN. The zeros used there never
        // reach the picture, as the lambda returns the pixel itself.
        const float t = below ? std::pow(base, 0.5f) : 0.0f;
        const float u = fy / h * kReflectionPi;
        const float rip = (std::sin(u * 67.73521f * c) + std::cos(u * 91.56325f * c)) * 0.05f;
        const SourceRows rows = sourceRows(job, below ? reflectionSourceRow(job, fy, base, rip) : 0.0f, t);
        // The row pointers start at the band's first column, while reflected() counts x from the
        // left edge of the picture.
        const int64_t at = ((int64_t)y * job.width + x0) * 3;
        MP_MaskedRow(job.tail, y, x0, x1, job.source + at, 3, job.output + at, 3,
                     [&](int x, float3 v) { return below ? reflected(job, rows, x, v) : v; });
    }
}

}  // namespace

int MP_calcPixelReflection(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    uint64_t bytes = 0;
    if (!MP_EffectImageBytes(width, height, &bytes))
        return MP_OUTOFMEMORY;
    uint16_t* output = static_cast<uint16_t*>(MP_GetBuffer(bytes));
    if (!output)
        return MP_OUTOFMEMORY;
    ReflectionJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.output = output;
    if (MP_PrepareOperatorTail(&job, params, 4) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // Has to come before the pass: the unmasked worker leaves the rows above the horizon as they
    // are copied here.
    MP_MT_CopyImage(source, output, width, height);
    job.strength = p[0][0];
    // A slider from 0 to 1 gives 0.5 to 2.5; the true mirror lies at 0.25.
    job.scale = (p[1][0] * 2.0f - 0.5f) + 1.0f;
    job.ripples = p[2][0];
    job.horizon = (float)height * p[3][1];

    const int threads = std::max(1, MP_UI_GetIdealThreadCount());
    const int rounds = MP_MainPassWaves(height, (float)(threads * MP_ROUND_ROWS_PER_THREAD));
    // The pass is split over the width, since both workers take their row range as columns and
    // loop over all rows themselves.
    MP_RunMainPass(job.masked ? MP_ReflectionWorker : MP_ReflectionPlainWorker, &job, params, width, rounds,
                   MP_OperatorBands(), MP_PROGRESS_EVERY_8TH_ROUND);
    MP_CopyScratchToDestination(output, destination, bytes);
    return MP_SUCCESS;
}
