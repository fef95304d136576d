// Radial streaks: each pixel averages a ray of samples that runs towards the
// centre, every step covering a fixed share of the remaining way, so rays of
// far pixels are long and their samples crowd towards the centre.

#include "engine/operators/creative/relief_operators.h"
#include "engine/operators/frame/effect_tables.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/float_to_int.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Scale of the length setting: 0 to 1 becomes 1 to 501, and ten times that is the sample budget.
#define MP_MAX_WARP_KERNELSIZE 500

// Filled in full before the main pass starts; the row code then only reads it, so bands can share
// one job without locking.
struct WarpJob : MP_OperatorJob {
    float cx = 0.0f, cy = 0.0f;  // centre, inside the picture
    float budget = 10.0f;        // L, the samples of the longest ray
    float diagonal = 1.0f;       // D
    float glow = 0.0f;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};

struct WarpRows {
    const WarpJob& job;
    struct Row {
        static constexpr int kReach = 0;
        const WarpJob& job;
        int y;
        // Walks the ray from pixel (x, y) towards the centre, averages the source values on it,
        // mixes in the glow and then weights the result against the incoming colour c by the curve
        // value of c's luminance.
        float3 operator()(int x, float3 c) const
        {
            const float lum = c.x * job.lumr + c.y * job.lumg + c.z * job.lumb;
            const float ex = job.cx - (float)x, ey = job.cy - (float)y;
            const float d = std::sqrt(ex * ex + ey * ey);
            // The sample count grows with the distance: budget 10, diagonal 100 and distance 55
            // give n = 5, the pixel itself and four steps. At the centre the distance is 0, and
            // the floor of 1 keeps the divisions by n valid.
            const int n = std::max(1, (int)(d * (job.budget / job.diagonal)));
            // Share of the remaining way covered by one step. Steps are taken only from n = 2 on,
            // where the largest budget gives 1.503 / 2 = 0.75, so a ray never passes the centre.
            // As n cancels out over the whole ray, long rays cover nearly the same share of their
            // way: about 78 percent at the largest budget.
            const float a = job.budget * 0.0003f / (float)n;
            const uint16_t* own = job.source + ((int64_t)y * job.width + x) * 3;
            // The pixel itself is the first sample, which is why the loop starts at 1 and the sums
            // are divided by n.
            int64_t r = own[0], g = own[1], b = own[2];
            float px = (float)x, py = (float)y;
            for (int i = 1; i < n; ++i) {
                px += (job.cx - px) * a;
                py += (job.cy - py) * a;
                // Positions lie between the pixel and the centre, so they are not negative and the
                // cast rounds down to a pixel inside the picture. The row is widened to 64 bits
                // before it is multiplied by the width.
                const uint16_t* s = job.source + ((int64_t)(int)py * job.width + (int)px) * 3;
                r += s[0];
                g += s[1];
                b += s[2];
            }
            // One factor does both jobs: the mean over n samples and the scaling from 16 bits to
            // 0..1.
            const float k = (1.0f / 65535.0f) / (float)n;
            const float3 avg{(float)r * k, (float)g * k, (float)b * k};
            // The mask keeps the index within 0..65535 for a luminance outside 0..1; such a value
            // wraps round, it is not clamped.
            const float v = MP_SharedFloatTable1[MP_TruncToInt(lum * 65535.0f) & 0xFFFF];
            const float gl = job.glow;
            auto channel = [&](float av, float c0) {
                // The glow grows with the squares of both values: 0.5 and 0.5 give 0.3535, while 1
                // and 1 give 1.414 and are cut to 1. The glow setting then mixes it with the plain
                // average.
                const float glowColour = std::min(1.0f, (av * av + c0 * c0) * 0.707f);
                const float streak = glowColour * gl + av * (1.0f - gl);
                return streak * v + c0 * (1.0f - v);
            };
            return float3{channel(avg.x, c.x), channel(avg.y, c.y), channel(avg.z, c.z)};
        }

        // The same operations for pixels x .. x + 7, each lane walking its own
        // ray; lanes whose ray has ended add nothing. The channel sums fit 32
        // bits (at most 5,010 samples of 65,535).
        MP_AVX2 void effect8(int x, const uint16_t* s, __m256 out[3]) const
        {
            using namespace mp_avx2;
            const Channels8 own = loadPixels8(s);
            const __m256 r0 = channelToFloat(own.r), g0 = channelToFloat(own.g), b0 = channelToFloat(own.b);
            const __m256 lum = _mm256_add_ps(
                _mm256_add_ps(_mm256_mul_ps(r0, _mm256_set1_ps(job.lumr)), _mm256_mul_ps(g0, _mm256_set1_ps(job.lumg))),
                _mm256_mul_ps(b0, _mm256_set1_ps(job.lumb)));
            const __m256 cx = _mm256_set1_ps(job.cx), cy = _mm256_set1_ps(job.cy);
            __m256 px = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
            __m256 py = _mm256_set1_ps((float)y);
            const __m256 ex = _mm256_sub_ps(cx, px), ey = _mm256_sub_ps(cy, py);
            const __m256 d = _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(ex, ex), _mm256_mul_ps(ey, ey)));
            // The same count as in the scalar form, for each lane: truncated, and at least 1.
            const __m256i n = _mm256_max_epi32(
                _mm256_set1_epi32(1), _mm256_cvttps_epi32(_mm256_mul_ps(d, _mm256_set1_ps(job.budget / job.diagonal))));
            const __m256 nf = _mm256_cvtepi32_ps(n);
            const __m256 a = _mm256_div_ps(_mm256_set1_ps(job.budget * 0.0003f), nf);
            alignas(32) int lanes[8];
            _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), n);
            // The loop runs for the longest of the eight rays, so neighbouring pixels with rays of
            // similar length waste few steps.
            const int longest = *std::max_element(lanes, lanes + 8);
            __m256i r = own.r, g = own.g, b = own.b;
            const int* base = reinterpret_cast<const int*>(job.source);
            const __m256i width = _mm256_set1_epi32(job.width);
            for (int i = 1; i < longest; ++i) {
                // Lanes that have ended keep moving too. A lane with n = 1 can have a share above
                // 1 and overshoot the centre, which does no harm because its mask stops the read.
                px = _mm256_add_ps(px, _mm256_mul_ps(_mm256_sub_ps(cx, px), a));
                py = _mm256_add_ps(py, _mm256_mul_ps(_mm256_sub_ps(cy, py), a));
                // All bits are set in the lanes with n > i. The gathers load only those and take
                // zero from their first argument for the rest, so the sums of an ended ray stay as
                // they are.
                const __m256i active = _mm256_cmpgt_epi32(n, _mm256_set1_epi32(i));
                // These products are 32-bit, so this path depends on vectorOffsetsFit having
                // accepted the picture size.
                const __m256i pixel =
                    _mm256_add_epi32(_mm256_mullo_epi32(_mm256_cvttps_epi32(py), width), _mm256_cvttps_epi32(px));
                const __m256i at = _mm256_mullo_epi32(pixel, _mm256_set1_epi32(3));
                // Byte offsets in 16-bit steps: red and green at the pixel, blue
                // with green, so no read passes the pixel's last channel.
                const __m256i rg = _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), base, at, active, 2);
                // Starting one channel later, each 32-bit read holds green in its low half and
                // blue in its high half. Only red is taken from the other gather.
                const __m256i gb = _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), base,
                                                               _mm256_add_epi32(at, _mm256_set1_epi32(1)), active, 2);
                const __m256i low = _mm256_set1_epi32(0xFFFF);
                r = _mm256_add_epi32(r, _mm256_and_si256(rg, low));
                g = _mm256_add_epi32(g, _mm256_and_si256(gb, low));
                // The logical shift fills with zeros, so blue needs no mask.
                b = _mm256_add_epi32(b, _mm256_srli_epi32(gb, 16));
            }
            const __m256 k = _mm256_div_ps(_mm256_set1_ps(1.0f / 65535.0f), nf);
            const __m256 avg[3] = {_mm256_mul_ps(_mm256_cvtepi32_ps(r), k), _mm256_mul_ps(_mm256_cvtepi32_ps(g), k),
                                   _mm256_mul_ps(_mm256_cvtepi32_ps(b), k)};
            // Truncated and masked like the scalar index, so both forms read the same table entry
            // for the same luminance.
            const __m256i index =
                _mm256_and_si256(truncToInt(_mm256_mul_ps(lum, _mm256_set1_ps(65535.0f))), _mm256_set1_epi32(0xFFFF));
            const __m256 v = _mm256_i32gather_ps(MP_SharedFloatTable1, index, 4);
            const __m256 one = _mm256_set1_ps(1.0f);
            const __m256 gl = _mm256_set1_ps(job.glow), rest = _mm256_set1_ps(1.0f - job.glow);
            // Weight of the incoming colour. It is the same for the three channels, so it is
            // worked out once outside the loop.
            const __m256 keep = _mm256_sub_ps(one, v);
            const __m256 c0[3] = {r0, g0, b0};
            for (int c = 0; c < 3; ++c) {
                const __m256 glow = stdMin(
                    one, _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(avg[c], avg[c]), _mm256_mul_ps(c0[c], c0[c])),
                                       _mm256_set1_ps(0.707f)));
                const __m256 streak = _mm256_add_ps(_mm256_mul_ps(glow, gl), _mm256_mul_ps(avg[c], rest));
                out[c] = _mm256_add_ps(_mm256_mul_ps(streak, v), _mm256_mul_ps(c0[c], keep));
            }
        }
    };
    Row at(int y) const { return Row{job, y}; }
};

// The scalar form alone, for pictures whose sample offsets pass 32 bits.
struct WarpScalarRows {
    const WarpJob& job;
    struct Row {
        static constexpr int kReach = 0;
        // Wraps the full row but passes on only its per-pixel operator, so effect8 with its 32-bit
        // offsets is not offered to the row runner.
        WarpRows::Row row;
        float3 operator()(int x, float3 c) const { return row(x, c); }
    };
    Row at(int y) const { return Row{WarpRows::Row{job, y}}; }
};

bool vectorOffsetsFit(const WarpJob& job)
{
    // The widening comes before the multiplication, so the test itself cannot overflow. The limit
    // lies near 715 million pixels. The largest index gathered, the green channel of the last
    // pixel, stays below width x height x 3.
    return (int64_t)job.width * job.height * 3 < INT32_MAX;
}

void MP_WarpWorker(TaskFuncParams task)
{
    // The choice depends on the picture size alone, so every band of a run takes the same form.
    const WarpJob& job = MP_JobOf<WarpJob>(task);
    if (vectorOffsetsFit(job))
        MP_PlainRows(task, WarpRows{job});
    else
        MP_PlainRows(task, WarpScalarRows{job});
}

void MP_WarpMaskedWorker(TaskFuncParams task)
{
    const WarpJob& job = MP_JobOf<WarpJob>(task);
    if (vectorOffsetsFit(job))
        MP_MaskedRows(task, WarpRows{job});
    else
        MP_MaskedRows(task, WarpScalarRows{job});
}

}  // namespace

int MP_calcPixelWarp(int width, int height, unsigned short* source, unsigned short* destination, int,
                     int destinationBytesPerPixel, MP_Params* params)
{
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Must come before the clamps below: std::clamp hands a NaN on, and it would end up in the
    // sample positions and from there in the memory offsets.
    if (!MP_SettingsFinite({p[0][0], p[1][0], p[2][0], p[2][1]}))
        return MP_KeepInput(width, height, source, destination);
    (void)destinationBytesPerPixel;  // three 16-bit channels
    // Six bytes per pixel, for three 16-bit channels.
    const uint64_t bytes = MP_ImageBytes(width, height, 6);
    uint16_t* scratch = static_cast<uint16_t*>(MP_GetBuffer(bytes));
    if (!scratch)
        return MP_OUTOFMEMORY;

    WarpJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    // The rows write to scratch because rays read source pixels far from their own; writing
    // straight to the destination would feed finished pixels into later rays if both are one
    // buffer.
    job.destination = scratch;
    // Nothing has reached the destination yet, so a failure here leaves it as it was.
    if (MP_PrepareOperatorTail(&job, params, 4) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunTablePass(MP_MT_CalcSplineLUTRow3A, &job, params, MP_TablePassBands());

    // A ray longer than 5,010 samples would step past the centre and leave
    // the picture; a centre outside it likewise.
    const float length = std::clamp(p[0][0], 0.0f, 1.0f) * (float)MP_MAX_WARP_KERNELSIZE + 1.0f;
    // A setting of 0 gives a budget of 10, 0.5 gives 2,510 and 1 gives 5,010.
    job.budget = (float)std::max(1, (int)(length * 10.0f));
    // With the centre inside the picture, no pixel is as far from it as the full diagonal, so n
    // stays within the budget.
    job.diagonal = std::sqrt((float)width * (float)width + (float)height * (float)height);
    job.glow = p[1][0];
    // The upper bound is the last pixel, not the width: a setting of 1 on a width of 100 gives 100
    // and is cut to 99, the last valid column.
    job.cx = std::clamp((float)width * p[2][0], 0.0f, (float)(width - 1));
    job.cy = std::clamp((float)height * p[2][1], 0.0f, (float)(height - 1));
    job.lumr = params->lumr;
    job.lumg = params->lumg;
    job.lumb = params->lumb;

    // Eight times the usual rounds, with progress after each: the rays make
    // a round long.
    const int threads = std::max(1, MP_UI_GetIdealThreadCount());
    MP_RunMainPass(job.masked ? MP_WarpMaskedWorker : MP_WarpWorker, &job, params, height,
                   MP_MainPassWaves(height, (float)threads * 8.0f), MP_OperatorBands(), MP_PROGRESS_EVERY_WAVE);
    // Only after the whole main pass, when no ray reads the source any more.
    MP_CopyScratchToDestination(scratch, destination, bytes);
    return MP_SUCCESS;
}
