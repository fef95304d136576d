/*
 * Multiplies each pixel's channels by one gain that pulls its luminance towards the local mean,
 * with a vector path and a scalar path for plain rows and a separate worker for masked ones. The
 * driver decides where the luminance comes from: a full plane computed beforehand, or three rows
 * per band computed on the way. The table pass then fills the curve, which all row code reads, and
 * the rounds run last. Plain rows go through MP_MinMaxGainRows; masked rows need the full plane.
 */
#include "engine/operators/denoise/minmax_denoise.h"

#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/operator_job.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/frame/row_ring.h"
#include "engine/operators/shared/plane_neighbourhood_avx2.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>

namespace {

// The driver sets either bandRows or the luminance plane, not both. S is the strength after the
// fourth root and the 0.99 scale; the workers derive the gain constants from it themselves.
struct MinMaxJob : MP_OperatorJob {
    float S = 0.0f;
    uint16_t* bandRows = nullptr;  // see MP_MinMaxGainRows
};

}  // namespace

// S = 0 gives b = 0, which makes the gain 1, and a range factor of 11. S = 0.99 gives b of about
// 0.997 and a factor of about 1.39, so a much wider range is needed before smoothing stops.
MP_MinMaxStrength::MP_MinMaxStrength(float S)
    : b(powf(S, 0.25f)), rangeFactor((1.0f - powf(S, 4.0f)) * 10.0f + 1.0f)
{
}

// The task's rows are table indices here, that is luminance values. In this file only the masked
// worker reads MP_PowerLUT; the plain forms compute the same ratio in place.
void MP_DeNoiseMinMaxTableWorker(TaskFuncParams task)
{
    MP_MT_CalcSplineLUTRow1(task);
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        MP_PowerLUT[i] = MP_MinMaxMeanRatio(i);
}

namespace {

// The plain pixel of one row, for the frame's vector spans: the scalar form
// at the edge columns, eight pixels at a time inside.
struct MinMaxRow {
    // The window extends one column to each side, so the first and last columns need the panorama
    // rule. That rule is in `rows`; the raw pointers below know nothing of it and serve the inner
    // columns.
    static constexpr int kReach = 1;
    MP_PlaneRows3x3 rows;
    const uint16_t* up;
    const uint16_t* mid;
    const uint16_t* down;
    MP_MinMaxStrength strength;

    // Has to stay in step with vector8 and with the scalar loop of MP_MinMaxGainRows, or a seam
    // would show where the edge columns meet the vector span.
    void plain(int x, const uint16_t* s, uint16_t* d) const
    {
        const int L = rows.centre(x);
        const float v = MP_MinMaxGain(L, rows.at(x), strength, MP_MinMaxMeanRatio(L));
        const float k = MP_CurveLUT[L];
        const float g = k * v + (1.0f - k);
        d[0] = MP_MinMaxChannel(s[0], g);
        d[1] = MP_MinMaxChannel(s[1], g);
        d[2] = MP_MinMaxChannel(s[2], g);
    }

    // MP_MinMaxChannel: NaN and values up to 0 give 0, 65535 or more 65535.
    MP_AVX2 static __m256i channel(__m256i c, __m256 g)
    {
        __m256 v = _mm256_mul_ps(_mm256_cvtepi32_ps(c), g);
        // The operand order matters: _mm256_max_ps returns its second operand when the first is
        // NaN, which is how NaN becomes 0. The clamp comes before the conversion because an
        // out-of-range float would convert to 0x80000000.
        v = _mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), _mm256_set1_ps(65535.0f));
        return _mm256_cvttps_epi32(v);
    }

    // MP_MinMaxGain for eight pixels, in the same order of operations. The lanes have no early
    // exit, so the gain is computed for all of them and the black or flat ones are replaced
    // afterwards.
    MP_AVX2 void vector8(int x, const uint16_t* s, uint16_t* d) const
    {
        const mp_avx2::Neighbourhoods8 n = mp_avx2::neighbourhoods8(up, mid, down, x);
        const __m256 one = _mm256_set1_ps(1.0f);
        const __m256 L = _mm256_cvtepi32_ps(n.centre);
        const __m256 meanRatio = _mm256_div_ps(_mm256_set1_ps(0.111111f), _mm256_add_ps(L, _mm256_set1_ps(0.001f)));
        __m256 J = _mm256_mul_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_sub_epi32(n.hi, n.lo)),
                                               _mm256_set1_ps(MP_FLOAT_PIXEL_UNIT)),
                                 _mm256_set1_ps(strength.rangeFactor));
        // Capped at 1, the weight of the mean is 0 and v becomes 1 - b + b = 1, so a pixel on a
        // strong edge stays as it is. Uncapped, 1 - J would turn negative and push it away from
        // the mean.
        J = mp_avx2::select(_mm256_cmp_ps(J, one, _CMP_GT_OQ), one, J);
        const __m256 b = _mm256_set1_ps(strength.b);
        const __m256 mean = _mm256_mul_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(n.sum), meanRatio), _mm256_sub_ps(one, J));
        __m256 v = _mm256_add_ps(_mm256_sub_ps(one, b), _mm256_mul_ps(_mm256_add_ps(mean, J), b));
        // AVX2 has no integer "less or equal", so hi > lo is computed and inverted by the XOR with
        // all ones.
        const __m256i flat = _mm256_or_si256(_mm256_cmpeq_epi32(n.centre, _mm256_setzero_si256()),
                                             _mm256_xor_si256(_mm256_cmpgt_epi32(n.hi, n.lo), _mm256_set1_epi32(-1)));
        v = mp_avx2::select(_mm256_castsi256_ps(flat), one, v);
        // The scale 4 is the size of a float; the centre is a 16-bit value, so the index lies in
        // 0..65535.
        const __m256 k = _mm256_i32gather_ps(MP_CurveLUT, n.centre, 4);
        const __m256 g = _mm256_add_ps(_mm256_mul_ps(k, v), _mm256_sub_ps(one, k));
        const mp_avx2::Channels8 c = mp_avx2::loadPixels8(s);
        mp_avx2::storePixels8(d, channel(c.r, g), channel(c.g, g), channel(c.b, g));
    }
};

struct MinMaxRows {
    const MP_OperatorJob& job;
    MP_MinMaxStrength strength;
    int panorama;
    const MP_Params* params;
    MP_RowRing3<uint16_t>* ring;  // null: the job's luminance plane

    // Builds the view of row y. With a ring, luminance rows are computed from the source through
    // the callback; otherwise the three pointers go straight into the plane, with the rows above
    // and below resolved by MP_NeighbourRow at the top and bottom of the image.
    MinMaxRow at(int y) const
    {
        if (ring) {
            const uint16_t* rows[3];
            ring->rows(
                y,
                [&](int r, uint16_t* out) {
                    MP_LuminanceRow(params, job.source + (int64_t)r * job.width * 3, out, job.width);
                },
                rows);
            return MinMaxRow{MP_PlaneRows3x3(rows[0], rows[1], rows[2], job.width, panorama), rows[0], rows[1],
                             rows[2], strength};
        }
        const uint16_t* plane = job.luminancePlane;
        const int64_t w = job.width;
        return MinMaxRow{MP_PlaneRows3x3(plane, job.width, job.height, y, panorama),
                         plane + MP_NeighbourRow(y - 1, job.height) * w, plane + y * w,
                         plane + MP_NeighbourRow(y + 1, job.height) * w, strength};
    }
};

}  // namespace

// bandRows counts only on the vector path. The scalar loop reads the luminance plane whatever is
// passed, so a caller may leave the plane unset only when MP_OperatorVectorPath() holds.
void MP_MinMaxGainRows(const TaskFuncParams& task, float S, uint16_t* bandRows)
{
    const MP_OperatorJob& job = MP_JobOf(task);
    const MP_MinMaxStrength strength(S);
    const int panorama = MP_UI_GetPanoramaMode();
    if (MP_OperatorVectorPath()) {
        if (bandRows) {
            // The ring lives for one call, on this band's own slice of three rows, so bands
            // running at once share no luminance storage.
            MP_RowRing3<uint16_t> ring(MP_BandStorage(bandRows, task, 3 * (int64_t)job.width), job.width, job.height);
            MP_PlainRows(task, MinMaxRows{job, strength, panorama, task.params, &ring});
        } else {
            MP_PlainRows(task, MinMaxRows{job, strength, panorama, task.params, nullptr});
        }
        return;
    }
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* s = job.source + (int64_t)y * job.width * 3;
        uint16_t* d = job.destination + (int64_t)y * job.width * 3;
        MP_ForNeighbourhoods3x3(job.luminancePlane, job.width, job.height, y, panorama,
                                [&](int x, int L, const MP_Neighbourhood3x3& n) {
                                    const float v = MP_MinMaxGain(L, n, strength, MP_MinMaxMeanRatio(L));
                                    const float k = MP_CurveLUT[L];
                                    const float g = k * v + (1.0f - k);
                                    d[3 * x] = MP_MinMaxChannel(s[3 * x], g);
                                    d[3 * x + 1] = MP_MinMaxChannel(s[3 * x + 1], g);
                                    d[3 * x + 2] = MP_MinMaxChannel(s[3 * x + 2], g);
                                });
    }
}

void MP_DeNoiseMinMaxWorker(TaskFuncParams task)
{
    const MinMaxJob& job = MP_JobOf<MinMaxJob>(task);
    MP_MinMaxGainRows(task, job.S, job.bandRows);
}

// Takes the mean ratio from MP_PowerLUT, so unlike the plain rows it depends on both tables. The
// result goes back to MP_MaskedRow as floats, without the 16-bit clamp of the plain forms.
void MP_DeNoiseMinMaxMaskedWorker(TaskFuncParams task)
{
    const MinMaxJob& job = MP_JobOf<MinMaxJob>(task);
    const MP_MinMaxStrength strength(job.S);
    const int panorama = MP_UI_GetPanoramaMode();
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const MP_PlaneRows3x3 rows(job.luminancePlane, job.width, job.height, y, panorama);
        const uint16_t* s = job.source + (int64_t)y * job.width * 3;
        uint16_t* d = job.destination + (int64_t)y * job.width * 3;
        MP_MaskedRow(job.tail, y, 0, job.width, s, 3, d, 3, [&](int x, float3 o) {
            const int L = rows.centre(x);
            const float v = MP_MinMaxGain(L, rows.at(x), strength, MP_PowerLUT[L]);
            const float k = MP_CurveLUT[L];
            return float3{(1.0f - k) * o.x + k * (v * o.x), (1.0f - k) * o.y + k * (v * o.y),
                          (1.0f - k) * o.z + k * (v * o.z)};
        });
    }
}

int MP_calcPixelDeNoiseMinMax(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Tested before anything is allocated or computed; a NaN strength would otherwise spread into
    // every gain.
    if (!MP_SettingsFinite({params->p[0][0]}))
        return MP_KeepInput(width, height, source, destination);
    MinMaxJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    // The fourth root makes small settings count: 0.0625 already gives 0.99 x 0.5 = 0.495.
    job.S = 0.99f * powf(std::max(0.0f, params->p[0][0]), 0.25f);  // a negative preset value is no strength
    // Must precede the choice of bandRows, which reads job.masked.
    if (MP_PrepareOperatorTail(&job, params, 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // Plain rows into a separate destination compute their luminance rows
    // per band: the frame is read once, and no plane is written and read back.
    const bool bandRows = !job.masked && source != destination && MP_OperatorVectorPath();
    // For 6000 x 4000 pixels and 16 slots the band rows take 16 x 3 x 12000 = 576000 bytes,
    // against 48000000 for the plane.
    MP_OperatorPlane plane(bandRows ? (uint64_t)MP_TaskSlots() * 3 * MP_ImageBytes(width, 1, 2)
                                    : MP_ImageBytes(width, height, 2));
    if (!plane)
        return MP_OUTOFMEMORY;
    if (bandRows) {
        job.bandRows = plane.as<uint16_t>();
    } else {
        job.luminancePlane = plane.as<uint16_t>();
        // Finishes the plane before any destination row is written. That is what permits source
        // and destination to be one buffer: a window never sees smoothed neighbours.
        MP_RunRowPass(MP_LuminancePlaneWorker, &job, params, height);
    }
    MP_RunTablePass(MP_DeNoiseMinMaxTableWorker, &job, params, MP_TablePassBands());
    MP_RunRoundsFine(job.masked ? MP_DeNoiseMinMaxMaskedWorker : MP_DeNoiseMinMaxWorker, &job, params, height,
                     MP_PROGRESS_EVERY_8TH_ROUND);
    return MP_SUCCESS;
}
