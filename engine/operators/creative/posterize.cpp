// Posterize: one gain per pixel from its luminance, the same for the three
// channels, so the hue stays while the brightness falls onto its level.

#include "engine/operators/creative/poster_operators.h"
#include "engine/operators/creative/poster_steps.h"
#include "engine/float_to_int.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <cmath>
#include <cstdint>

namespace {

// Filled by the driver before any pass runs; the workers only read it.
struct PosterizeJob : MP_OperatorJob {
    // Truncation can leave the sum just under 16384: 0.3, 0.59 and 0.11 give 4915 + 9666 + 1802 =
    // 16383, so white lands on index 65531.
    int64_t wr = 0, wg = 0, wb = 0;  // 14-bit luminance weights
    bool narrowWeights = false;      // the index sum fits 32 bits
};

// MP_TruncToU16 of the channel x gain: NaN and values below 0 give 0.
MP_AVX2 inline __m256i scaledChannel(__m256i v, __m256 gain)
{
    const __m256 f = _mm256_mul_ps(_mm256_cvtepi32_ps(v), gain);
    // The operand order matters: max_ps returns its second operand when either is NaN, so a NaN in
    // f becomes 0. Swapped, the NaN would survive and min_ps would turn it into 65535.
    return _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(f, _mm256_setzero_ps()), _mm256_set1_ps(65535.0f)));
}

// plain() and vector8() write 16-bit pixels; the call operator returns a normalised colour and
// ignores the one passed in, reading the row's source pixel instead.
struct PosterizeRow {
    static constexpr int kReach = 0;
    const PosterizeJob& job;
    const uint16_t* row;

    // Weights that sum to more than 1 would index past the table; the
    // brightest level holds for them.
    float gainOf(const uint16_t* p) const
    {
        const int64_t index = (job.wr * p[0] + job.wg * p[1] + job.wb * p[2]) >> 14;
        return MP_SharedFloatTable1[index < 0 ? 0 : (index > 65535 ? 65535 : index)];
    }
    void plain(int, const uint16_t* s, uint16_t* d) const
    {
        // Taken before the first store: with s == d the luminance must come from the three
        // unchanged channels.
        const float gain = gainOf(s);
        d[0] = (uint16_t)MP_TruncToU16((float)s[0] * gain);
        d[1] = (uint16_t)MP_TruncToU16((float)s[1] * gain);
        d[2] = (uint16_t)MP_TruncToU16((float)s[2] * gain);
    }
    // Eight pixels at once where the weighted sum fits 32-bit lanes; the
    // same integer index and float products as plain().
    MP_AVX2 void vector8(int x, const uint16_t* s, uint16_t* d) const
    {
        // Negative or large weights could overflow 32-bit lanes, so these pixels take the 64-bit
        // sum of gainOf() one by one.
        if (!job.narrowWeights) {
            for (int i = 0; i < 8; ++i)
                plain(x + i, s + 3 * i, d + 3 * i);
            return;
        }
        const mp_avx2::Channels8 c = mp_avx2::loadPixels8(s);
        const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(c.r, _mm256_set1_epi32((int)job.wr)),
                                                              _mm256_mullo_epi32(c.g, _mm256_set1_epi32((int)job.wg))),
                                             _mm256_mullo_epi32(c.b, _mm256_set1_epi32((int)job.wb)));
        // No lower clamp is needed, as narrowWeights rules out negative weights. The upper one is:
        // weights summing to 32768 bring white to 131070, twice the table's last index.
        const __m256i index = _mm256_min_epi32(_mm256_srli_epi32(sum, 14), _mm256_set1_epi32(65535));
        const __m256 gain = _mm256_i32gather_ps(MP_SharedFloatTable1, index, 4);
        mp_avx2::storePixels8(d, scaledChannel(c.r, gain), scaledChannel(c.g, gain), scaledChannel(c.b, gain));
    }
    float3 operator()(int x, float3) const
    {
        const uint16_t* p = row + 3 * (int64_t)x;
        const float gain = gainOf(p) * MP_FLOAT_PIXEL_UNIT;
        return float3{MP_MinFloat(1.0f, (float)p[0] * gain), MP_MinFloat(1.0f, (float)p[1] * gain),
                      MP_MinFloat(1.0f, (float)p[2] * gain)};
    }
};

struct PosterizeRows {
    const PosterizeJob& job;
    PosterizeRow at(int y) const { return PosterizeRow{job, job.source + (int64_t)y * job.width * 3}; }
};

void MP_PosterizeWorker(TaskFuncParams task)
{
    MP_RunRows(task, PosterizeRows{MP_JobOf<PosterizeJob>(task)});
}

}  // namespace

// Entries do not depend on each other, so threads may split the range anywhere. With p0 = 0 the
// step is 0.302: b = 0.5 drops to 0.302 and gets gain 0.603, while any b below 0.302 gets just
// 0.005.
void MP_MT_CalcPosterizeLUT(TaskFuncParams task)
{
    const float step = MP_JobOf(task).exponent;
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        MP_SharedFloatTable1[i] = MP_PosterizeLevelGain(i, step);
}

int MP_calcPixelPosterize(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // A NaN slider would make the step NaN, and with it every table entry but the first, so it is
    // turned away before the job is built.
    if (!MP_SettingsFinite({params->p[0][0]}))
        return MP_KeepInput(width, height, source, destination);
    PosterizeJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.exponent = (0.3f - params->p[0][0] * 0.3f) * 0.99f + 0.005f;
    job.wr = MP_TruncToInt(params->lumr * 16384.0f);
    job.wg = MP_TruncToInt(params->lumg * 16384.0f);
    job.wb = MP_TruncToInt(params->lumb * 16384.0f);
    // 32,768 x 65,535 stays below 2^31.
    job.narrowWeights = job.wr >= 0 && job.wg >= 0 && job.wb >= 0 && job.wr + job.wg + job.wb <= 32768;
    // Comes before both passes, so a failure leaves the table and the destination untouched.
    if (MP_PrepareOperatorTail(&job, params, 1) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // The step changes with the slider, so each call refills the table, and the pixel rounds below
    // need it complete.
    MP_RunTablePass(MP_MT_CalcPosterizeLUT, &job, params, MP_UI_GetIdealThreadCount());
    MP_RunRounds(MP_PosterizeWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_EVERY_4TH_ROUND);
    return MP_SUCCESS;
}
