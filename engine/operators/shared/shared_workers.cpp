/*
 * Supplies workers that several operators share: one group turns RGB rows into a 16-bit luminance
 * plane, the other fills lookup tables band by band. Luminance uses 14-bit fixed-point weights,
 * with a vector run for most of a row and scalar code for the rest. The table workers write
 * process-wide arrays, so a table must be filled before the pass that reads it, and a second fill
 * replaces the first.
 */
#include "engine/operators/shared/shared_workers.h"

#include "engine/filters/spline_curve.h"
#include "engine/float_to_int.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_job.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/params.h"

#include <cmath>

namespace {

// Eight luminances at a time for weights within [0, 16384]: every product
// and sum then fits 32 unsigned bits, and no value falls below 0.
MP_AVX2 int64_t luminanceRun8(const uint16_t* s, uint16_t* plane, int64_t width, int wr, int wg, int wb)
{
    const __m256i r = _mm256_set1_epi32(wr), g = _mm256_set1_epi32(wg), b = _mm256_set1_epi32(wb);
    int64_t x = 0;
    for (; x + 8 <= width; x += 8) {
        const mp_avx2::Channels8 p = mp_avx2::loadPixels8(s + 3 * x);
        const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(r, p.r), _mm256_mullo_epi32(g, p.g)),
                                             _mm256_mullo_epi32(b, p.b));
        // Three full weights on white sum to 3,221,176,320, beyond the signed range, so the shift
        // and the minimum are both unsigned.
        const __m256i v = _mm256_min_epu32(_mm256_srli_epi32(sum, 14), _mm256_set1_epi32(65535));
        const __m128i packed = _mm_packus_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(plane + x), packed);
    }
    return x;
}

}  // namespace

// Weights are truncated to 1/16384 steps: 0.299, 0.587 and 0.114 become 4898, 9617 and 1867, which
// sum to 16382, so white comes out as 65527. All three are stored even when the result is false.
bool MP_LuminanceWeights(const MP_Params* params, int* wr, int* wg, int* wb)
{
    *wr = MP_TruncToInt(params->lumr * 16384.0f);
    *wg = MP_TruncToInt(params->lumg * 16384.0f);
    *wb = MP_TruncToInt(params->lumb * 16384.0f);
    auto inRange = [](int w) { return w >= 0 && w <= 16384; };
    return inRange(*wr) && inRange(*wg) && inRange(*wb);
}

void MP_LuminanceRow(const MP_Params* params, const uint16_t* row, uint16_t* out, int64_t width)
{
    int wr = 0, wg = 0, wb = 0;
    const bool vector = MP_LuminanceWeights(params, &wr, &wg, &wb) && MP_OperatorVectorPath();
    // The vector run returns the first column it left undone: for a width of 20 it handles 16 and
    // the loop below the last 4.
    int64_t x = vector ? luminanceRun8(row, out, width, wr, wg, wb) : 0;
    for (const uint16_t* s = row + 3 * x; x < width; ++x, s += 3) {
        // The 64-bit sum also takes weights outside the vector range, and a negative result is
        // clamped to 0.
        const int v = (int)(((int64_t)wr * s[0] + (int64_t)wg * s[1] + (int64_t)wb * s[2]) >> 14);
        out[x] = (uint16_t)(v < 0 ? 0 : (v > 65535 ? 65535 : v));
    }
}

void MP_LuminancePlaneWorker(TaskFuncParams task)
{
    const MP_OperatorJob& job = MP_JobOf(task);
    const int64_t width = job.width;
    for (int y = task.rowBegin; y < task.rowEnd; ++y)
        MP_LuminanceRow(task.params, job.source + (int64_t)y * width * 3, job.luminancePlane + (int64_t)y * width,
                        width);
}

namespace {

// Every row choice fills the same MP_CurveLUT, so only the curve built last can be read.
void splineRow(const TaskFuncParams& task, int row)
{
    const float* p = task.params->p[row];
    MP_splineToFloatLUT(task.rowBegin, task.rowEnd, MP_CurveLUT, p[0], p[2], p[4], p[6], p[8], p[10], p[1], p[3],
                        p[5], p[7], p[9], p[11]);
}

}  // namespace

void MP_MT_CalcSplineLUTRow0(TaskFuncParams task)
{
    splineRow(task, 0);
}

void MP_MT_CalcSplineLUTRow1(TaskFuncParams task)
{
    splineRow(task, 1);
}

void MP_MT_CalcSplineLUTRow2(TaskFuncParams task)
{
    splineRow(task, 2);
}

void MP_MT_CalcSplineLUTRow3B(TaskFuncParams task)
{
    splineRow(task, 3);
}

void MP_MT_CalcSplineLUTRow6(TaskFuncParams task)
{
    splineRow(task, 6);
}

// Needs 0 <= begin and end <= 65536: i = 65535 reaches entries 131071 and 1, and entry 0 is not
// written. A zero difference gives 1 / constant, so the constant must not be 0.
void MP_FillInverseDifference(int begin, int end, float constant)
{
    for (int i = begin; i < end; ++i) {
        const float w = 1.0f / ((float)i * (1.0f / 65535.0f) + constant);
        MP_DiffReciprocalLUT[65536 + i] = w;
        MP_DiffReciprocalLUT[65536 - i] = w;
    }
}

void MP_FillSmoothWeightTables(int begin, int end, float exponent)
{
    for (int i = begin; i < end; ++i) {
        const float x = (float)i * MP_FLOAT_PIXEL_UNIT;
        const float power = powf(x, exponent);
        // The 0.05 bounds the weight: equal pixels get 20, a full difference about 0.95.
        const float reciprocal = 1.0f / (x + 0.05f);
        MP_DiffPowerLUT[65536 + i] = power;
        MP_DiffPowerLUT[65536 - i] = power;
        MP_DiffReciprocalLUT[65536 + i] = reciprocal;
        MP_DiffReciprocalLUT[65536 - i] = reciprocal;
    }
}

// One band range serves both fills: the row 2 curve and the mirrored difference tables.
void MP_MT_CalcSmoothWeightLUTs(TaskFuncParams task)
{
    MP_MT_CalcSplineLUTRow2(task);
    MP_FillSmoothWeightTables(task.rowBegin, task.rowEnd, MP_JobOf(task).exponent);
}

void MP_MT_CalcLogPowerLUT(TaskFuncParams task)
{
    const MP_OperatorJob& job = MP_JobOf(task);
    // Entry 0 takes the log of 1, which is 0; the last entry takes about 0.693 before the power
    // and factor.
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        MP_PowerLUT[i] = powf(logf((float)i * MP_FLOAT_PIXEL_UNIT + 1.0f), job.exponent) * job.factor;
}
