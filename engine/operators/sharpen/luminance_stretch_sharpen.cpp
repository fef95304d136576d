/*
 * Sharpens 16-bit RGB frames by finding where a pixel's luminance lies between the lowest and
 * highest values of its 3 x 3 neighbourhood and turning that into one gain for all three channels.
 * The two drivers check their settings, take scratch memory, fill a StretchSharpenJob and start
 * passes whose workers read it. A luminance plane is normally filled by a pass of its own, so
 * neighbours keep their input values while pixels are written; the unmasked vector route of the
 * float sharpen can build luminance rows per band instead. Scalar and eight-pixel forms of a
 * formula must change together.
 */
#include "engine/operators/sharpen/luminance_stretch_sharpen.h"

#include "engine/filters/geometry_sets.h"
#include "engine/float_to_int.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_job.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/frame/row_ring.h"
#include "engine/operators/shared/plane_neighbourhood_avx2.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/plane_neighbourhood.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>

namespace {

// The job is a local of the driver and the workers reach it by pointer, so a pass has to be
// finished before the driver returns. The inherited luminancePlane holds one 16-bit value per
// pixel and has usable content only after MP_LuminancePlaneWorker has run.
struct StretchSharpenJob : MP_OperatorJob {
    float strength = 0.0f;
    float share = 0.0f;            // sub-sharpen: the neighbourhood share m
    // When this is set, luminancePlane is allocated but not filled, so a worker must not read the
    // plane then.
    uint16_t* bandRows = nullptr;  // sharpen's plain vector rows: three luminance rows per band, no plane
};

// The sharpened colour of a pixel of plane value A in the float convention.
// A black centre in a varying neighbourhood has no luminance to scale: it
// becomes black instead of 0 / 0.
inline float3 stretchSharpened(float3 c, int A, const MP_Neighbourhood3x3& n, float strength)
{
    // A flat neighbourhood has no range to stretch in, so the colour passes through unchanged.
    float3 stretched = c;
    if (n.hi - n.lo > 0) {
        // Returning here also skips the curve mix below, so the black is not blended with c.
        if (A == 0)
            return float3{0.0f, 0.0f, 0.0f};
        // q fades the effect in with the range, which keeps faint noise from being stretched in
        // full. It reaches 1 at a range of about 3277; a range of 1638 gives about 0.5.
        const float q = std::min(1.0f, (float)(n.hi - n.lo) * 0.00030518044f);
        // The stretched luminance is (A - lo / 2) over the halved range plus 32768, an offset that
        // keeps the divisor large when the range is narrow. With A = 20000, lo = 10000 and hi =
        // 30000 it is 15000 / 42768, about 0.351. Dividing by A in float units as well makes v a
        // ratio that can scale the channels.
        const float v = (float)(A - (n.lo >> 1)) /
                        ((float)((n.hi >> 1) - (n.lo >> 1) + 32768) * ((float)A * MP_FLOAT_PIXEL_UNIT));
        // Strength mixes between a gain of 1 and the faded ratio: with q = 0.5, v = 1.2 and
        // strength 1 the gain is 1 - 0.5 + 0.6 = 1.1, and with strength 0 it is 1.
        const float gain = 1.0f - strength + (1.0f - q + v * q) * strength;
        stretched = float3{gain * c.x, gain * c.y, gain * c.z};
    }
    // The curve is looked up by the pixel's unsharpened luminance: a weight of 0 keeps the input
    // colour and a weight of 1 takes the stretched one.
    const float W = MP_CurveLUT[A];
    return float3{(1.0f - W) * c.x + W * stretched.x, (1.0f - W) * c.y + W * stretched.y,
                  (1.0f - W) * c.z + W * stretched.z};
}

// The lone driver start of the pair: the luminance plane in the scratch.
uint16_t* planeInScratch(StretchSharpenJob* job, int width, int height, const uint16_t* source, uint16_t* destination,
                         MP_Params* params)
{
    // Two bytes per pixel, one luminance value each. The pointer is also the return value, so a
    // null tells the driver to stop before any pass has started.
    uint16_t* plane = (uint16_t*)MP_GetBuffer(MP_ImageBytes(width, height, 2));
    job->width = width;
    job->height = height;
    job->source = source;
    job->destination = destination;
    job->luminancePlane = plane;
    return plane;
}

// Gain of the sub-sharpen in 16-bit units; Y is the pixel's own luminance.
inline float subSharpenGain(int Y, const MP_Neighbourhood3x3& n, float s, int P)
{
    // P is the neighbourhood share with 16384 standing for 1, so V is the part of the mix that
    // comes from the pixel itself. The 64-bit product leaves room for shares and weights outside
    // the usual range.
    const int64_t V = ((int64_t)16384 - P) * Y;
    // The factor is 1 / (2 x 16384 x 65535), which removes the scale of P and halves the bound in
    // one step. With P = 8192, Y = 20000 and n.lo = 10000 the mixed bound is 15000, and lo becomes
    // 15000 / 65535 / 2, about 0.114.
    const float lo = (float)(V + (int64_t)P * n.lo) * 4.656684e-10f;
    const float hi = (float)(V + (int64_t)P * n.hi) * 4.656684e-10f;
    const float D = (float)Y * MP_FLOAT_PIXEL_UNIT;
    // In a flat neighbourhood hi equals lo and the 0.5 alone remains as the span. The 0.001 keeps
    // the division finite for a black pixel, where D is 0.
    return 1.0f - s + (D - lo) / ((hi + 0.5f - lo) * (D + 0.001f)) * s;
}

inline float subSharpened(uint16_t c, float gain)
{
    // Only the upper end is limited here. A strength above 1 can make the gain negative, which is
    // left to the conversion that follows.
    return std::min(65535.0f, (float)c * gain);
}

// The plain pixel of one row, for the frame's vector spans: the scalar form
// at the edge columns, eight pixels at a time inside.
struct StretchSharpenRow {
    // One column is what a 3 x 3 neighbourhood needs on each side; a wider neighbourhood would
    // need a larger reach, because effect8 also reads the columns next to its eight pixels.
    static constexpr int kReach = 1;
    // The scalar accessor is given the panorama mode for the edge columns. The raw row pointers
    // below know nothing of it and serve effect8 in the inside columns.
    MP_PlaneRows3x3 rows;
    const uint16_t* up;
    const uint16_t* mid;
    const uint16_t* down;
    float strength;

    float3 operator()(int x, float3 c) const { return stretchSharpened(c, rows.centre(x), rows.at(x), strength); }

    // Follows stretchSharpened operation by operation, with its two branches turned into lane
    // masks. A change to one form has to be made in the other, or edge columns and inside columns
    // would differ visibly.
    MP_AVX2 void effect8(int x, const uint16_t* s, __m256 out[3]) const
    {
        const mp_avx2::Neighbourhoods8 n = mp_avx2::neighbourhoods8(up, mid, down, x);
        const mp_avx2::Channels8 p = mp_avx2::loadPixels8(s);
        const __m256 c[3] = {mp_avx2::channelToFloat(p.r), mp_avx2::channelToFloat(p.g),
                             mp_avx2::channelToFloat(p.b)};
        const __m256 one = _mm256_set1_ps(1.0f);
        const __m256 zero = _mm256_setzero_ps();
        const __m256i range = _mm256_sub_epi32(n.hi, n.lo);
        // These two masks stand for the scalar tests on the range and on A == 0. They are applied
        // only at the end, since eight lanes cannot branch separately.
        const __m256 varied = _mm256_castsi256_ps(_mm256_cmpgt_epi32(range, _mm256_setzero_si256()));
        const __m256 black = _mm256_castsi256_ps(_mm256_cmpeq_epi32(n.centre, _mm256_setzero_si256()));
        const __m256 q = mp_avx2::stdMin(one, _mm256_mul_ps(_mm256_cvtepi32_ps(range), _mm256_set1_ps(0.00030518044f)));
        const __m256i loHalf = _mm256_srai_epi32(n.lo, 1);
        const __m256i hiHalf = _mm256_srai_epi32(n.hi, 1);
        const __m256 A = _mm256_cvtepi32_ps(n.centre);
        const __m256 num = _mm256_cvtepi32_ps(_mm256_sub_epi32(n.centre, loHalf));
        const __m256 span = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_sub_epi32(hiHalf, loHalf), _mm256_set1_epi32(32768)));
        // Lanes with a black centre divide by zero here. Their values are dropped later: flat
        // lanes take c[k] and varied ones take zero.
        const __m256 v = _mm256_div_ps(num, _mm256_mul_ps(span, _mm256_mul_ps(A, _mm256_set1_ps(MP_FLOAT_PIXEL_UNIT))));
        const __m256 sv = _mm256_set1_ps(strength);
        const __m256 gain = _mm256_add_ps(_mm256_sub_ps(one, sv),
                                          _mm256_mul_ps(_mm256_add_ps(_mm256_sub_ps(one, q), _mm256_mul_ps(v, q)), sv));
        const __m256 W = _mm256_i32gather_ps(MP_CurveLUT, n.centre, 4);
        const __m256 rest = _mm256_sub_ps(one, W);
#pragma GCC unroll 3
        for (int k = 0; k < 3; ++k) {
            // Selecting before the curve mix matters, because a flat black lane has an unusable
            // gain and would carry it into r.
            const __m256 stretched = mp_avx2::select(varied, _mm256_mul_ps(gain, c[k]), c[k]);
            const __m256 r = _mm256_add_ps(_mm256_mul_ps(rest, c[k]), _mm256_mul_ps(W, stretched));
            // Black is forced after the curve mix, which matches the early return of the scalar
            // form.
            out[k] = mp_avx2::select(_mm256_and_ps(varied, black), zero, r);
        }
    }
};

// Hands out the row object for each y, from one of two luminance sources: rows computed on demand
// into a ring, or the plane filled beforehand. The object holds pointers into that storage, so it
// is meant for its own row only.
struct SharpenRows {
    const StretchSharpenJob& job;
    int panorama;
    const MP_Params* params = nullptr;
    MP_RowRing3<uint16_t>* ring = nullptr;  // null: the job's luminance plane

    StretchSharpenRow at(int y) const
    {
        if (ring) {
            const uint16_t* rows[3];
            ring->rows(
                y,
                [&](int r, uint16_t* out) {
                    // Fills a ring row straight from the source frame, so the source rows must
                    // still hold their input when they are asked for. That is why this route needs
                    // a separate destination.
                    MP_LuminanceRow(params, job.source + (int64_t)r * job.width * 3, out, job.width);
                },
                rows);
            return StretchSharpenRow{MP_PlaneRows3x3(rows[0], rows[1], rows[2], job.width, panorama), rows[0], rows[1],
                              rows[2], job.strength};
        }
        const uint16_t* plane = job.luminancePlane;
        const int64_t w = job.width;
        // The rows above and below go through MP_NeighbourRow, so the first and last rows of the
        // frame do not point outside the plane.
        return StretchSharpenRow{MP_PlaneRows3x3(plane, job.width, job.height, y, panorama),
                          plane + MP_NeighbourRow(y - 1, job.height) * w, plane + y * w,
                          plane + MP_NeighbourRow(y + 1, job.height) * w, job.strength};
    }
};

}  // namespace

void MP_SharpenWorker(TaskFuncParams task)
{
    const StretchSharpenJob& job = MP_JobOf<StretchSharpenJob>(task);
    const int panorama = MP_UI_GetPanoramaMode();
    // The driver asks the same question before it decides to leave the plane unfilled. Both
    // answers have to agree, because the scalar loop below reads only the plane.
    if (MP_OperatorVectorPath()) {
        if (job.bandRows) {
            // Bands can run at the same time, so each takes its own slice of three rows from the
            // shared block. The ring itself is local to this call.
            MP_RowRing3<uint16_t> ring(MP_BandStorage(job.bandRows, task, 3 * (int64_t)job.width), job.width,
                                       job.height);
            MP_PlainRows(task, SharpenRows{job, panorama, task.params, &ring});
        } else {
            MP_PlainRows(task, SharpenRows{job, panorama});
        }
        return;
    }
    // Scalar route. Neighbours come from the plane, not from the source, so writing d in place
    // does not disturb the pixels still to come.
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* s = job.source + (int64_t)y * job.width * 3;
        uint16_t* d = job.destination + (int64_t)y * job.width * 3;
        MP_ForNeighbourhoods3x3(job.luminancePlane, job.width, job.height, y, panorama,
                                [&](int x, int A, const MP_Neighbourhood3x3& n) {
                                    MP_StoreFloatPixel(d + 3 * x,
                                                       stretchSharpened(MP_PixelToFloat(s + 3 * x), A, n, job.strength));
                                });
    }
}

void MP_SharpenMaskedWorker(TaskFuncParams task)
{
    const StretchSharpenJob& job = MP_JobOf<StretchSharpenJob>(task);
    // No ring is passed, so this worker depends on the filled plane; the driver therefore keeps
    // band rows for unmasked jobs.
    MP_MaskedRows(task, SharpenRows{job, MP_UI_GetPanoramaMode()});
}

namespace {

// The masked form differs only in the geometry weight g of each pixel.
template <bool Masked>
void subSharpenRows(const TaskFuncParams& task)
{
    const StretchSharpenJob& job = MP_JobOf<StretchSharpenJob>(task);
    const MP_Params* params = task.params;
    // The luminance weights become integers with 16384 standing for 1. Weights of 0.25, 0.5 and
    // 0.25 give 4096, 8192 and 4096, and the pixel (1000, 2000, 3000) then has Y = 32768000 >> 14
    // = 2000.
    const int wr = MP_TruncToInt(params->lumr * 16384.0f);
    const int wg = MP_TruncToInt(params->lumg * 16384.0f);
    const int wb = MP_TruncToInt(params->lumb * 16384.0f);
    const int P = MP_TruncToInt(job.share * 16384.0f);
    const int panorama = MP_UI_GetPanoramaMode();
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* row = job.source + (int64_t)y * job.width * 3;
        uint16_t* out = job.destination + (int64_t)y * job.width * 3;
        MP_ForNeighbourhoods3x3(job.luminancePlane, job.width, job.height, y, panorama,
                                [&](int x, int, const MP_Neighbourhood3x3& n) {
            const uint16_t* s = row + 3 * x;
            uint16_t* d = out + 3 * x;
            float g = 1.0f;
            if (Masked) {
                g = MP_calcGeometryMethodOpacity(x, y, job.width, job.height, 2, params);
                // Written as a negation so that a NaN weight also leaves the pixel alone. The copy
                // is needed because the destination may be another buffer that does not hold the
                // input yet.
                if (!(g > 0.0f)) {
                    d[0] = s[0];
                    d[1] = s[1];
                    d[2] = s[2];
                    return;
                }
            }
            const int Y = (int)(((int64_t)wr * s[0] + (int64_t)wg * s[1] + (int64_t)wb * s[2]) >> 14);
            const float gain = subSharpenGain(Y, n, job.strength, P);
            for (int c = 0; c < 3; ++c) {
                float v = subSharpened(s[c], gain);
                // A partial weight mixes before the conversion to integer: g = 0.25 with an input
                // of 1000 and a sharpened 1400 gives 750 + 350 = 1100.
                if (g < 1.0f)
                    v = (1.0f - g) * (float)s[c] + g * v;
                d[c] = (uint16_t)MP_TruncToU16(v);
            }
        });
    }
}

}  // namespace

namespace {

// The plain sub-sharpen pixel of one row, for the frame's vector spans. The
// vector form needs every integer of the formula inside 32 signed bits:
// luminance weights that are not negative and sum to at most 1 keep Y within
// 16 bits, and a share within [0, 1] keeps V + P x lo below 2^31.
struct SubSharpenRow {
    static constexpr int kReach = 1;
    MP_PlaneRows3x3 rows;
    const uint16_t* up;
    const uint16_t* mid;
    const uint16_t* down;
    int wr, wg, wb, P;
    float strength;

    // The scalar form for columns the vector form cannot take; it shares subSharpenGain with
    // subSharpenRows, so both routes use one formula.
    void plain(int x, const uint16_t* s, uint16_t* d) const
    {
        const int Y = (int)(((int64_t)wr * s[0] + (int64_t)wg * s[1] + (int64_t)wb * s[2]) >> 14);
        const float gain = subSharpenGain(Y, rows.at(x), strength, P);
        for (int c = 0; c < 3; ++c)
            d[c] = (uint16_t)MP_TruncToU16(subSharpened(s[c], gain));
    }

    MP_AVX2 static __m256i channel(__m256i c, __m256 gain)
    {
        __m256 v = mp_avx2::stdMin(_mm256_set1_ps(65535.0f), _mm256_mul_ps(_mm256_cvtepi32_ps(c), gain));
        // Negative products are raised to 0 before the conversion, since a lane stored as a 16-bit
        // channel has no sign.
        v = _mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), _mm256_set1_ps(65535.0f));
        return _mm256_cvttps_epi32(v);
    }

    // The 32-bit counterpart of plain. It holds only under the weight and share limits tested in
    // MP_SubSharpenWorker; beyond them the products would wrap without notice.
    MP_AVX2 void vector8(int x, const uint16_t* s, uint16_t* d) const
    {
        const mp_avx2::Neighbourhoods8 n = mp_avx2::neighbourhoods8(up, mid, down, x);
        const mp_avx2::Channels8 p = mp_avx2::loadPixels8(s);
        const __m256i Y = _mm256_srai_epi32(
            _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(_mm256_set1_epi32(wr), p.r),
                                              _mm256_mullo_epi32(_mm256_set1_epi32(wg), p.g)),
                             _mm256_mullo_epi32(_mm256_set1_epi32(wb), p.b)),
            14);
        const __m256i V = _mm256_mullo_epi32(_mm256_set1_epi32(16384 - P), Y);
        const __m256i share = _mm256_set1_epi32(P);
        const __m256 scale = _mm256_set1_ps(4.656684e-10f);
        const __m256 lo = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(V, _mm256_mullo_epi32(share, n.lo))), scale);
        const __m256 hi = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(V, _mm256_mullo_epi32(share, n.hi))), scale);
        const __m256 D = _mm256_mul_ps(_mm256_cvtepi32_ps(Y), _mm256_set1_ps(MP_FLOAT_PIXEL_UNIT));
        const __m256 s8 = _mm256_set1_ps(strength);
        const __m256 ratio = _mm256_div_ps(_mm256_sub_ps(D, lo),
                                           _mm256_mul_ps(_mm256_sub_ps(_mm256_add_ps(hi, _mm256_set1_ps(0.5f)), lo),
                                                         _mm256_add_ps(D, _mm256_set1_ps(0.001f))));
        const __m256 gain = _mm256_add_ps(_mm256_sub_ps(_mm256_set1_ps(1.0f), s8), _mm256_mul_ps(ratio, s8));
        mp_avx2::storePixels8(d, channel(p.r, gain), channel(p.g, gain), channel(p.b, gain));
    }
};

struct SubSharpenRows {
    const StretchSharpenJob& job;
    int panorama;
    int wr, wg, wb, P;

    SubSharpenRow at(int y) const
    {
        const uint16_t* plane = job.luminancePlane;
        const int64_t w = job.width;
        return SubSharpenRow{MP_PlaneRows3x3(plane, job.width, job.height, y, panorama),
                             plane + MP_NeighbourRow(y - 1, job.height) * w,
                             plane + y * w,
                             plane + MP_NeighbourRow(y + 1, job.height) * w,
                             wr,
                             wg,
                             wb,
                             P,
                             job.strength};
    }
};

}  // namespace

void MP_SubSharpenWorker(TaskFuncParams task)
{
    const StretchSharpenJob& job = MP_JobOf<StretchSharpenJob>(task);
    const MP_Params* params = task.params;
    const int wr = MP_TruncToInt(params->lumr * 16384.0f);
    const int wg = MP_TruncToInt(params->lumg * 16384.0f);
    const int wb = MP_TruncToInt(params->lumb * 16384.0f);
    const int P = MP_TruncToInt(job.share * 16384.0f);
    // At these limits the largest sum is 16384 x 65535 = 1073725440, which fits in 32 signed bits.
    // Truncation only lowers positive weights, so 0.3, 0.6 and 0.1 become 4915, 9830 and 1638, sum
    // 16383, and pass. Other settings take the 64-bit scalar rows.
    const bool narrow = wr >= 0 && wg >= 0 && wb >= 0 && wr + wg + wb <= 16384 && P >= 0 && P <= 16384;
    if (MP_OperatorVectorPath() && narrow) {
        MP_PlainRows(task, SubSharpenRows{job, MP_UI_GetPanoramaMode(), wr, wg, wb, P});
        return;
    }
    subSharpenRows<false>(task);
}

void MP_SubSharpenMaskedWorker(TaskFuncParams task)
{
    subSharpenRows<true>(task);
}

int MP_calcPixelSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // A NaN or infinite strength would spread into every gain, so the frame is handed to
    // MP_KeepInput instead.
    if (!MP_SettingsFinite({params->p[0][0]}))
        return MP_KeepInput(width, height, source, destination);
    StretchSharpenJob job;
    if (!planeInScratch(&job, width, height, source, destination, params))
        return MP_OUTOFMEMORY;
    job.strength = params->p[0][0];
    // Has to come before the choice of route below, which reads job.masked; this driver does not
    // set that field itself.
    if (MP_PrepareOperatorTail(&job, params, 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // Plain vector rows into a separate destination compute their luminance
    // rows per band: the frame is read once, and no plane is written and read back.
    const bool bandRows = !job.masked && source != destination && MP_OperatorVectorPath();
    // Three rows for each task slot, or a size of zero when the plane is used. Band rows are ruled
    // out in place, because a neighbour could already be sharpened when its luminance is computed.
    MP_OperatorPlane rows(bandRows ? (uint64_t)MP_TaskSlots() * 3 * MP_ImageBytes(width, 1, 2) : 0);
    if (bandRows && !rows)
        return MP_OUTOFMEMORY;
    if (bandRows)
        job.bandRows = rows.as<uint16_t>();
    else
        MP_RunRowPass(MP_LuminancePlaneWorker, &job, params, height);
    // The curve table must be complete before the rounds start, as the workers look up their mix
    // weight in it.
    MP_RunTablePass(MP_MT_CalcSplineLUTRow1, &job, params, MP_TablePassBands());
    MP_RunRoundsFine(job.masked ? MP_SharpenMaskedWorker : MP_SharpenWorker, &job, params, height,
                     MP_PROGRESS_EVERY_8TH_ROUND);
    return MP_SUCCESS;
}

int MP_calcPixelSubSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0]}))
        return MP_KeepInput(width, height, source, destination);
    // Runs before geometry_needed is read below. The 2 is the same parameter row that the masked
    // worker passes when it asks for a pixel's opacity.
    if (MP_MT_PrepareGeometrySets(width, height, 2, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    StretchSharpenJob job;
    if (!planeInScratch(&job, width, height, source, destination, params))
        return MP_OUTOFMEMORY;
    job.strength = params->p[0][0];
    job.share = params->p[1][0];
    job.masked = params->geometry_needed != 0;
    // The whole plane has to be finished before the main pass, since a band also reads the rows
    // just outside its own range.
    MP_RunRowPass(MP_LuminancePlaneWorker, &job, params, height);
    const int threads = MP_UI_GetIdealThreadCount();
    MP_RunMainPass(job.masked ? MP_SubSharpenMaskedWorker : MP_SubSharpenWorker, &job, params, height,
                   MP_MainPassWaves(height, (float)(threads * 64)), MP_OperatorBands(), 8);
    return MP_SUCCESS;
}
