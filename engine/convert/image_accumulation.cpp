/*
 * Adds a 16-bit image to a running 32-bit sum, with bands of rows spread over the task runner. The
 * sum is added to and not cleared, so the caller zeroes it before the first image. A band takes an
 * AVX2 path when MP_OperatorVectorPath() allows it and finishes the rest one value at a time.
 */
#include "engine/convert/image_accumulation.h"

#include "engine/operators/frame/fast_path.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/task_runner.h"

#include <immintrin.h>

namespace {

struct AccumulateJob {
    int width;
    int32_t* sum;
    const uint16_t* image;
};

// Sixteen values a step: widened to 32 bits and added.
__attribute__((target("avx2"))) int64_t accumulateAvx2(uint32_t* sum, const uint16_t* image, int64_t count)
{
    int64_t v = 0;
    for (; v + 16 <= count; v += 16) {
        const __m256i values = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(image + v));
        const __m256i low = _mm256_cvtepu16_epi32(_mm256_castsi256_si128(values));
        // The upper eight values; together with `low` they keep the memory order, so the two
        // stores land on sum + v and sum + v + 8.
        const __m256i high = _mm256_cvtepu16_epi32(_mm256_extracti128_si256(values, 1));
        __m256i* out = reinterpret_cast<__m256i*>(sum + v);
        _mm256_storeu_si256(out, _mm256_add_epi32(_mm256_loadu_si256(out), low));
        _mm256_storeu_si256(out + 1, _mm256_add_epi32(_mm256_loadu_si256(out + 1), high));
    }
    // Tells the caller where to go on: for 40 values it returns 32, and the plain loop adds the
    // last 8.
    return v;
}

void accumulateBand(TaskFuncParams band)
{
    const AccumulateJob& job = *static_cast<const AccumulateJob*>(band.job);
    // Widened before multiplying, so large images do not overflow an int. Rows are packed, so a
    // band is one unbroken run of values.
    const int64_t begin = (int64_t)band.rowBegin * job.width * 3;
    const int64_t end = (int64_t)band.rowEnd * job.width * 3;
    // The sums wrap as unsigned values.
    uint32_t* sum = reinterpret_cast<uint32_t*>(job.sum) + begin;
    const uint16_t* image = job.image + begin;
    const int64_t count = end - begin;
    int64_t v = MP_OperatorVectorPath() ? accumulateAvx2(sum, image, count) : 0;
    for (; v < count; ++v)
        sum[v] += image[v];
}

}  // namespace

int MP_MT_AccumulateRGB48(int width, int height, int32_t* sum, const uint16_t* image)
{
    if (!sum || !image || width < 1 || height < 1)
        return MP_SUCCESS;
    // Read as a signed value, an element stays positive for 32,768 images of 65,535
    // (2,147,450,880); one more passes the int32_t limit.
    AccumulateJob job{width, sum, image};
    TaskFuncParams templ{};
    templ.job = &job;
    const int threads = MP_UI_GetIdealThreadCount();
    MP_RunBands(accumulateBand, &templ, height, threads > 0 ? threads : 1);
    return MP_SUCCESS;
}
