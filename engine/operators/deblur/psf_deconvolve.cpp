/*
 * Computes the sharpening gain for runs of eight pixels whose kernel windows lie wholly in the
 * image, and runs a worker over the rows in waves. The gains come in a scalar and an AVX2 form,
 * which share kernelRow and must keep the same order of float operations to agree.
 * MP_RunPsfDeconvolution gives each wave's rows to all its tasks and waits for them before moving
 * on. No pixel is written here; that is left to the worker.
 */
#include "engine/operators/deblur/psf_deconvolve.h"

#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/rgb48_avx2.h"

#include <algorithm>

namespace {

// Row ky of the window of pixels x0 .. of row y: its taps, the plane's row
// under them and the columns c0 .. c1 with taps; false for a row without.
struct KernelRow {
    const int32_t* taps;
    const uint16_t* row;
    int c0, c1;
};

inline bool kernelRow(const MP_PsfJob& job, int ky, int x0, int y, KernelRow* r)
{
    const MP_PsfKernel& k = *job.kernel;
    r->c0 = k.firstColumn[ky + MP_PSF_MAX_RADIUS];
    r->c1 = k.lastColumn[ky + MP_PSF_MAX_RADIUS];
    r->taps = k.tapRow(ky);
    // No bounds are checked: the windows of x0 .. x0 + 7 must lie inside the plane. A row without
    // taps has c0 above c1, and the caller then leaves its pointers unused.
    r->row = job.luminancePlane + ((int64_t)y + ky) * job.width + x0;
    return r->c0 <= r->c1;
}

void interiorSums8(const MP_PsfJob& job, int x0, int y, float B[8])
{
    const MP_PsfKernel& k = *job.kernel;
    uint32_t exact[8] = {};
    float sum[8] = {};
    for (int ky = k.firstRow; ky <= k.lastRow; ++ky) {
        KernelRow r;
        if (!kernelRow(job, ky, x0, y, &r))
            continue;
        // An unsigned 32-bit total holds up to 65535 * 65537 = 2^32 - 1, so the exact sum needs
        // taps that add up to at most 65537. With floatSums only each single row has to stay
        // within that.
        uint32_t rowSum[8] = {};
        for (int kx = r.c0; kx <= r.c1; ++kx) {
            const uint32_t t = (uint32_t)r.taps[kx];
            for (int p = 0; p < 8; ++p)
                rowSum[p] += t * r.row[kx + p];
        }
        for (int p = 0; p < 8; ++p) {
            // Float addition rounds, so both forms have to add the rows from firstRow to lastRow
            // to end on the same value.
            if (k.floatSums)
                sum[p] += (float)rowSum[p];
            else
                exact[p] += rowSum[p];
        }
    }
    for (int p = 0; p < 8; ++p)
        B[p] = k.floatSums ? sum[p] : (float)exact[p];
}

// (float) of unsigned 32-bit lanes, rounded once: from 2^31 on, the value
// halved with its lowest bit kept as a sticky bit converts to the same
// float, halved.
MP_AVX2 inline __m256 unsignedToFloat(__m256i v)
{
    // This conversion reads the lanes as signed: 3000000000 would come out as -1294967296. Halved
    // to 1500000000 it converts properly, and doubling a float adds no rounding. The final blend
    // looks only at the top bit of v, so each lane gets the form that fits it.
    const __m256 low = _mm256_cvtepi32_ps(v);
    const __m256i halved = _mm256_or_si256(_mm256_srli_epi32(v, 1), _mm256_and_si256(v, _mm256_set1_epi32(1)));
    const __m256 high = _mm256_add_ps(_mm256_cvtepi32_ps(halved), _mm256_cvtepi32_ps(halved));
    return _mm256_blendv_ps(low, high, _mm256_castsi256_ps(v));
}

// The same sums eight lanes wide: integer products and sums are exact in
// any width, the float rows are added in the same order.
MP_AVX2 __m256 interiorSums8Avx2(const MP_PsfJob& job, int x0, int y)
{
    const MP_PsfKernel& k = *job.kernel;
    __m256i exact = _mm256_setzero_si256();
    __m256 sum = _mm256_setzero_ps();
    for (int ky = k.firstRow; ky <= k.lastRow; ++ky) {
        KernelRow r;
        if (!kernelRow(job, ky, x0, y, &r))
            continue;
        __m256i rowSum = _mm256_setzero_si256();
        for (int kx = r.c0; kx <= r.c1; ++kx) {
            const __m256i pixels = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r.row + kx)));
            // The low 32 bits of a product are the same for signed and unsigned factors, so this
            // matches the unsigned arithmetic of the scalar form.
            rowSum = _mm256_add_epi32(rowSum, _mm256_mullo_epi32(_mm256_set1_epi32(r.taps[kx]), pixels));
        }
        if (k.floatSums)
            sum = _mm256_add_ps(sum, unsignedToFloat(rowSum));
        else
            exact = _mm256_add_epi32(exact, rowSum);
    }
    return k.floatSums ? sum : unsignedToFloat(exact);
}

// MP_PsfGain eight lanes wide: the same single-precision operations in the
// same order, so every lane rounds as the scalar form does.
MP_AVX2 void interiorGains8Avx2(const MP_PsfJob& job, int x0, int y, float G[8])
{
    const __m256 B = interiorSums8Avx2(job, x0, y);
    const int64_t first = (int64_t)y * job.width + x0;
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 Y = _mm256_cvtepi32_ps(
        _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(job.luminancePlane + first))));
    const __m256i detail =
        _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(job.detailPlane + first)));
    const __m256 e = _mm256_i32gather_ps(MP_psfNoiseWeightTable, detail, 4);
    // The window is whole for all eight pixels, so tapTotal is the weight of each. With Y = 999,
    // tapTotal = 1000 and B = 900000 the ratio is 0.9, and G1 is 1.1 at strength 1 and e = 1.
    const __m256 ratio = _mm256_div_ps(B, _mm256_mul_ps(_mm256_add_ps(Y, one), _mm256_set1_ps((float)job.kernel->tapTotal)));
    const __m256 G1 = _mm256_add_ps(
        _mm256_mul_ps(_mm256_sub_ps(one, _mm256_mul_ps(_mm256_sub_ps(ratio, one), _mm256_set1_ps(job.strength))), e),
        _mm256_sub_ps(one, e));
    const __m256 t = _mm256_mul_ps(_mm256_mul_ps(Y, _mm256_set1_ps(MP_FLOAT_PIXEL_UNIT)), _mm256_sub_ps(G1, one));
    // Clearing the sign bit of t gives its absolute value.
    __m256 z = _mm256_sub_ps(one, _mm256_andnot_ps(_mm256_set1_ps(-0.0f), t));
    z = _mm256_mul_ps(z, z);
    z = _mm256_mul_ps(z, z);
    z = _mm256_mul_ps(z, z);
    z = _mm256_mul_ps(z, z);
    const float a = job.artefactWeight;
    z = _mm256_add_ps(_mm256_mul_ps(z, _mm256_set1_ps(a)), _mm256_set1_ps(1.0f - a));
    const __m256 gain = _mm256_add_ps(_mm256_mul_ps(G1, z), _mm256_sub_ps(one, z));
    // The ordered compare is false for a gain that is not a number, so such a lane passes through;
    // only negative gains become 0.
    const __m256 negative = _mm256_cmp_ps(gain, _mm256_setzero_ps(), _CMP_LT_OQ);
    _mm256_storeu_ps(G, _mm256_blendv_ps(gain, _mm256_setzero_ps(), negative));
}

}  // namespace

void MP_PsfInteriorGains8(const MP_PsfJob& job, int x0, int y, bool vector, float G[8])
{
    // The caller must have checked that x0 and x0 + 7 are both interior and that tapTotal is above
    // 0, since it is part of the divisor.
    if (vector) {
        interiorGains8Avx2(job, x0, y, G);
        return;
    }
    float B[8];
    interiorSums8(job, x0, y, B);
    const int64_t first = (int64_t)y * job.width + x0;
    for (int p = 0; p < 8; ++p) {
        const float e = MP_psfNoiseWeightTable[job.detailPlane[first + p]];
        G[p] = MP_PsfGain(B[p], job.kernel->tapTotal, (float)job.luminancePlane[first + p], e, job.strength,
                          job.artefactWeight);
    }
}

void MP_RunPsfDeconvolution(TaskFunc worker, MP_PsfJob* job, MP_Params* params, int waves, int tasks,
                            float progressBase, float progressSpan)
{
    waves = std::max(1, waves);
    tasks = std::max(1, tasks);
    const int height = job->height;
    TaskFuncParams task = MP_OperatorTask(job, params);
    task.taskCount = tasks;
    for (int r = 0; r < waves; ++r) {
        // 1000 rows in 3 waves give 0 .. 333, 333 .. 666 and 666 .. 1000. The last end is the
        // height itself, so float rounding cannot drop the final rows. With more waves than rows
        // some come out empty and are skipped.
        const int begin = std::min(height, (int)((float)r / (float)waves * (float)height));
        const int end = r == waves - 1 ? height : std::min(height, (int)((float)(r + 1) / (float)waves * (float)height));
        if (end <= begin)
            continue;
        task.rowBegin = begin;
        task.rowEnd = end;
        for (int i = 0; i < tasks; ++i) {
            task.taskIndex = i;
            runTask(worker, &task);
        }
        waitForTasks();
        MP_ReportOperatorProgress(progressBase + progressSpan * (float)end / (float)height);
    }
}
