/*
 * Estimates a blur kernel by self-similarity and prepares what the level loop around it needs.
 * Settings give a falling list of radii; for each radius the estimate pass compares a sparse grid
 * of samples with the same samples shifted by every kernel offset, and the shaping step turns
 * those scores into integer taps with their bounds. The noise weight table and its recorded weight
 * are shared by the whole process, while the rest of the state lives in the job and its kernel.
 * The saved source must be taken before a blend or a cancelled finish can use it.
 */
#include "engine/operators/deblur/psf_family.h"

#include "engine/engine_init.h"
#include "engine/float_to_int.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cstring>

float MP_psfNoiseWeightTable[65536];

namespace {

float recordedNoiseWeight = -1.0f;

// The grid rows (or columns) of the estimate: w + 1 + j d while j d <= 2 h.
inline int psfGridCount(int half, int d)
{
    // With half = 4 and d = 3 this gives 8 / 3 + 1 = 3 points, at 0, 3 and 6. A negative half
    // means the image has no room for the window, hence no samples.
    return half < 0 ? 0 : 2 * half / d + 1;
}

}  // namespace

float MP_PsfRecordedNoiseWeight()
{
    return recordedNoiseWeight;
}

void MP_PSFNoiseWeightWorker(TaskFuncParams task)
{
    const MP_PsfJob& job = MP_JobOf<MP_PsfJob>(task);
    const float n = job.noiseWeight;
    // White (65535) gets weight 1 whatever n is, and 0 gets 1 - n: with n = 0.5 the entries rise
    // from 0.5 to 1.
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        MP_psfNoiseWeightTable[i] = 1.0f - n + sqrtf((float)i * MP_FLOAT_PIXEL_UNIT) * n;
}

void MP_FillPsfNoiseWeightTable(MP_PsfJob* job, MP_Params* params, int bands)
{
    MP_RunTablePass(MP_PSFNoiseWeightWorker, job, params, bands);
    // A cancelled fill is incomplete: record nothing, so the next call refills.
    recordedNoiseWeight = MP_UI_GetCancelRequest() ? -1.0f : job->noiseWeight;
}

namespace {

// The sample grid of an estimate: `rows` x `columns` points `step` apart.
struct PsfSamples {
    int rows, columns, step;
    float count;  // N
};

// Kernel weight of offset (oy, ox): one minus the root of the mean squared
// difference of the samples to the samples moved by the offset.
float estimateOffset(const MP_PsfJob& job, const PsfSamples& g, int oy, int ox)
{
    const int w = job.radius;
    const int width = job.width;
    const float k = MP_FLOAT_PIXEL_UNIT;
    const float t = job.typ;
    const bool lumOnly = t < 0.001f;
    const bool detailOnly = t > 0.999f;
    const uint16_t* L = job.luminancePlane;
    const uint16_t* D = job.detailPlane;
    // No bounds test is needed on shifted samples. For height 100, w = 10 and step 1 the grid runs
    // from row 11 to 89, so offsets of up to 10 reach rows 1 to 99; columns follow the same rule.
    const int64_t shift = (int64_t)oy * width + ox;
    float sum = 0.0f;
    int64_t exact = 0;
    for (int j = 0; j < g.rows; ++j) {
        const int64_t rowStart = (int64_t)(w + 1 + j * g.step) * width + w + 1;
        for (int i = 0; i < g.columns; ++i) {
            const int64_t p = rowStart + (int64_t)i * g.step;
            if (lumOnly) {
                const float v = (float)((int)L[p + shift] - (int)L[p]) * k;
                sum += v * v;
            } else if (detailOnly) {
                // Detail alone is summed in 64-bit integers, without rounding, and scaled once
                // after the loop. A squared 16-bit difference can nearly fill 32 bits, so the
                // product needs the wide type too.
                const int64_t v = (int)D[p + shift] - (int)D[p];
                exact += v * v;
            } else {
                // The two differences are mixed before squaring, so opposite changes in plane and
                // detail cancel each other.
                const float v = (float)((int)L[p + shift] - (int)L[p]) * (1.0f - t) * k +
                                (float)((int)D[p + shift] - (int)D[p]) * t * k;
                sum += v * v;
            }
        }
    }
    if (detailOnly)
        sum = (float)exact * k * k;
    // Offset 0 compares each sample with itself and so scores exactly 1. An empty grid leaves sum
    // at 0 and scores 1 for every offset.
    return 1.0f - sqrtf(sum / g.count);
}

// Eight moved samples less the sample, as floats.
MP_AVX2 inline __m256 difference(const uint16_t* plane, int64_t p, int64_t shift)
{
    const __m256i moved = _mm256_cvtepu16_epi32(_mm_loadu_si128((const __m128i*)(plane + p + shift)));
    // Only the moved samples differ between lanes: lane i belongs to offset ox + i, while the
    // sample at p is common to all eight.
    return _mm256_cvtepi32_ps(_mm256_sub_epi32(moved, _mm256_set1_epi32(plane[p])));
}

// Offsets ox .. ox + 7 of row oy at once (not for detail alone): each lane
// sums its own samples in the order above, so every weight keeps its bits.
MP_AVX2 void estimateEightOffsets(const MP_PsfJob& job, const PsfSamples& g, int oy, int ox, float* weights)
{
    const int w = job.radius;
    const int width = job.width;
    const __m256 k = _mm256_set1_ps(MP_FLOAT_PIXEL_UNIT);
    const float t = job.typ;
    const bool lumOnly = t < 0.001f;
    const __m256 lumShare = _mm256_set1_ps(1.0f - t);
    const __m256 detailShare = _mm256_set1_ps(t);
    const uint16_t* L = job.luminancePlane;
    const uint16_t* D = job.detailPlane;
    const int64_t shift = (int64_t)oy * width + ox;
    __m256 sum = _mm256_setzero_ps();
    for (int j = 0; j < g.rows; ++j) {
        const int64_t rowStart = (int64_t)(w + 1 + j * g.step) * width + w + 1;
        for (int i = 0; i < g.columns; ++i) {
            const int64_t p = rowStart + (int64_t)i * g.step;
            __m256 v;
            // The products keep the scalar order, difference times share, then times k. Folding
            // share and k into one factor would round differently and break the match with
            // estimateOffset.
            if (lumOnly)
                v = _mm256_mul_ps(difference(L, p, shift), k);
            else
                v = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(difference(L, p, shift), lumShare), k),
                                  _mm256_mul_ps(_mm256_mul_ps(difference(D, p, shift), detailShare), k));
            sum = _mm256_add_ps(sum, _mm256_mul_ps(v, v));
        }
    }
    alignas(32) float sums[8];
    _mm256_store_ps(sums, sum);
    for (int lane = 0; lane < 8; ++lane)
        weights[lane] = 1.0f - sqrtf(sums[lane] / g.count);
}

}  // namespace

void MP_PSFEstimateWorker(TaskFuncParams task)
{
    const MP_PsfJob& job = MP_JobOf<MP_PsfJob>(task);
    MP_PsfKernel& kernel = *job.kernel;
    const int w = job.radius;
    PsfSamples g;
    g.step = job.sampleStep;
    g.rows = psfGridCount(job.height / 2 - w - 1, g.step);
    g.columns = psfGridCount(job.width / 2 - w - 1, g.step);
    // The floor keeps the division by N defined when the grid is empty.
    g.count = std::max(0.001f, (float)g.rows * (float)g.columns);
    // Detail alone stays on the scalar path because its integer sum has no counterpart in the
    // eight-lane form.
    const bool vector = job.typ <= 0.999f && MP_OperatorVectorPath();
    const int last = std::min(task.rowEnd, w);
    for (int oy = std::max(task.rowBegin, -w); oy <= last; ++oy) {
        int ox = -w;
        if (vector) {
            // For w = 10 the 21 columns split into lanes -10 .. -3 and -2 .. 5, and the scalar
            // loop below takes 6 .. 10.
            for (; ox + 7 <= w; ox += 8) {
                float weights[8];
                estimateEightOffsets(job, g, oy, ox, weights);
                for (int lane = 0; lane < 8; ++lane)
                    kernel.weight(oy, ox + lane) = weights[lane];
            }
        }
        for (; ox <= w; ++ox)
            kernel.weight(oy, ox) = estimateOffset(job, g, oy, ox);
    }
}

// Stretches the scores to 0 .. 1, fades them towards the corners, cuts all but the strongest and
// converts the rest to integer taps. Needs w of at least 1, since the fade divides by 2 w w.
void MP_PsfShapeKernel(MP_PsfKernel* kernel, int w, float exponent, float keptShare)
{
    MP_PsfKernel& K = *kernel;
    float lo = 1.0f;
    float hi = 0.0f;
    for (int y = -w; y <= w; ++y)
        for (int x = -w; x <= w; ++x) {
            const float v = K.weight(y, x);
            // Scores of 0 or below do not set the minimum, so one such offset cannot flatten the
            // stretch of the others.
            if (v > 0.0f && v < lo)
                lo = v;
            if (v > hi)
                hi = v;
        }
    // When all scores are equal, as for a uniform image, the divisor 1 avoids 0 / 0; every base is
    // then 0 and the kernel ends without taps, with kept = 0.
    const float s = hi - lo > 0.0f ? hi - lo : 1.0f;
    const float twoWW = (float)(2 * w * w);
    for (int y = -w; y <= w; ++y)
        for (int x = -w; x <= w; ++x) {
            // An entry below lo (an estimate of 0) gives a negative base: 0.
            const float base = std::max(0.0f, (K.weight(y, x) - lo) / s);
            // u is 1 at the corners, where the factor drops to 0, and 0.5 at the middle of an
            // edge, where it is 0.75.
            const float u = (float)(x * x + y * y) / twoWW;
            K.weight(y, x) = powf(base, exponent) * (1.0f - u * u);
        }

    const float area = (float)((2 * w + 1) * (2 * w + 1));
    float tau = 1.0f;
    int count = 0;
    // The threshold falls by 5% a try until enough entries reach it: with w = 2 and a share of
    // 0.05, 1 of 25 is too few and 2 end the search. If the share is never reached, tau stops near
    // 0.000035 and the last count stands.
    for (int tries = 0; tries < 200; ++tries) {
        tau *= 0.95f;
        count = 0;
        for (int y = -w; y <= w; ++y)
            for (int x = -w; x <= w; ++x)
                count += K.weight(y, x) >= tau ? 1 : 0;
        if ((float)count / area >= keptShare)
            break;
    }
    // Counted on the float weights, so an entry below 1 / 255 that passes tau is included although
    // its integer tap becomes 0.
    K.kept = count;
    float largest = 0.0f;
    for (int y = -w; y <= w; ++y) {
        float rowSum = 0.0f;
        for (int x = -w; x <= w; ++x) {
            float& v = K.weight(y, x);
            if (v < tau)
                v = 0.0f;
            rowSum += v;
        }
        largest = std::max(largest, rowSum * 255.0f);
    }
    // MP_PsfWindowSums adds tap times 16-bit value along a row in 32 bits, so the taps of one row
    // must total less than 65536.
    const float limit = (float)(65536 - 2 * w);
    if (largest > limit) {
        const float scale = limit / largest;
        for (int y = -w; y <= w; ++y)
            for (int x = -w; x <= w; ++x)
                K.weight(y, x) *= scale;
    }

    K.firstRow = 0;
    K.lastRow = -1;
    K.firstTapColumn = 0;
    K.lastTapColumn = -1;
    K.tapTotal = 0;
    bool anyRow = false;
    // The loop covers the full side rather than just w, because the kernel is reused: taps and
    // column bounds left by a larger radius must be cleared.
    for (int y = -MP_PSF_MAX_RADIUS; y <= MP_PSF_MAX_RADIUS; ++y) {
        int32_t* taps = K.taps + (y + MP_PSF_MAX_RADIUS) * MP_PSF_KERNEL_SIDE + MP_PSF_MAX_RADIUS;
        // These starting values leave first > last for a row without taps, which is how readers
        // recognise an empty row.
        int first = w + 1;
        int lastColumn = -w - 1;
        for (int x = -MP_PSF_MAX_RADIUS; x <= MP_PSF_MAX_RADIUS; ++x) {
            const bool inside = y >= -w && y <= w && x >= -w && x <= w;
            taps[x] = inside ? (int32_t)(K.weight(y, x) * 255.0f) : 0;
            if (taps[x] > 0) {
                first = std::min(first, x);
                lastColumn = x;
                K.tapTotal += taps[x];
            }
        }
        K.firstColumn[y + MP_PSF_MAX_RADIUS] = first;
        K.lastColumn[y + MP_PSF_MAX_RADIUS] = lastColumn;
        if (first <= lastColumn) {
            if (!anyRow)
                K.firstRow = y;
            K.lastRow = y;
            K.firstTapColumn = anyRow ? std::min(K.firstTapColumn, first) : first;
            K.lastTapColumn = anyRow ? std::max(K.lastTapColumn, lastColumn) : lastColumn;
            anyRow = true;
        }
    }
    // Up to 65535 the whole window sum is at most 65535 x 65535, which still fits the 32-bit cast
    // in MP_PsfWindowSums.
    K.floatSums = K.tapTotal > 65535;
}

int MP_PsfEstimateKernel(MP_PsfJob* job, MP_Params* params, float exponent, float keptShare)
{
    MP_PsfKernel& kernel = *job->kernel;
    // The worker writes only offsets within the current radius, so weights of an earlier, larger
    // level are cleared here.
    std::fill(std::begin(kernel.weights), std::end(kernel.weights), 0.0f);
    const int w = job->radius;
    const int n = std::max(1, MP_UI_GetIdealThreadCount());
    TaskFuncParams task = MP_OperatorTask(job, params);
    task.taskCount = n;
    int begin = -w;
    for (int j = 1; j <= n; ++j) {
        // Bands are inclusive. With w = 10 and n = 4 they are -10 .. -5, -4 .. 0, 1 .. 5 and 6 ..
        // 10; with more threads than rows some bands come out empty and are skipped.
        const int end = std::min(w, (int)((float)j * (float)(2 * w + 1) / (float)n) - w);
        if (end >= begin) {
            task.rowBegin = begin;
            task.rowEnd = end;
            task.taskIndex = j - 1;
            runTask(MP_PSFEstimateWorker, &task);
            begin = end + 1;
        }
    }
    // Shaping needs the minimum and maximum of the complete kernel, so every band must have
    // finished.
    waitForTasks();
    MP_PsfShapeKernel(&kernel, w, exponent, keptShare);
    return kernel.kept;
}

MP_PsfLevelSchedule MP_PsfLevels(float largestRadius, float ratio)
{
    MP_PsfLevelSchedule schedule;
    // Ends only for a ratio below 1. Starting at 3 with ratio 0.8 the values are 3, 2.4, 1.92 and
    // 1.536; their integer parts 3, 2, 1, 1 make distinct = 3.
    for (float X = largestRadius; schedule.values.empty() || X >= 1.4f; X *= ratio)
        schedule.values.push_back(X);
    int previous = -1;
    for (float X : schedule.values) {
        const int r = MP_TruncToInt(X);
        if (r >= 1 && r != previous)
            ++schedule.distinct;
        previous = r;
    }
    return schedule;
}

float MP_PsfLargestRadius(const MP_Params* params)
{
    return (float)(MP_PSF_MAX_RADIUS - 1) * params->p[0][0] * params->previewscalingfactor + 1.0f;
}

bool MP_ReadPsfSettings(const MP_Params* params, MP_PsfSettings* settings)
{
    const float* const v[] = {&params->p[0][0], &params->p[1][0], &params->p[2][0], &params->p[3][0],
                              &params->p[4][0], &params->p[5][0], &params->p[6][0]};
    for (const float* value : v)
        if (!std::isfinite(*value))
            return false;
    // The product is tested as well as its factors: finite values can overflow to infinity, and an
    // infinite first radius would never fall below 1.4.
    if (!std::isfinite(params->previewscalingfactor) || !std::isfinite(MP_PsfLargestRadius(params)))
        return false;
    const float ratio = 0.2f + 0.6f * MP_PsfUnitSlider(params->p[3][0]);
    settings->levels = MP_PsfLevels(MP_PsfLargestRadius(params), ratio);
    const int L = settings->levels.distinct;
    // Dividing by the level count keeps the total strength comparable between schedules: a slider
    // of 0.4 over 3 levels gives 2 for each. L is 0 when no radius reaches 1.
    settings->strength = L > 0 ? (1.0f / (float)L) * params->p[2][0] * 15.0f : 0.0f;
    const float q = params->p[4][0] * params->p[4][0];
    settings->keptShare = 0.05f + 0.2f * q;
    settings->typ = MP_PsfUnitSlider(params->p[1][0]);
    settings->exponent = ((1.0f - settings->typ) * 3.0f + 1.0f) * 0.5f + 1.0f;
    settings->artefact = params->p[5][0];
    settings->noise = params->p[6][0];
    return true;
}

int MP_PsfLevelRadius(float X, int width, int height)
{
    int w = std::max(1, MP_TruncToInt(X));
    // The image limits come after the floor of 1, so a tiny image can still give 0. For 120 x 30
    // and X = 20 the height decides: 30 / 4 = 7.
    w = std::min({w, width / 4, height / 4, MP_PSF_MAX_RADIUS});
    return w;
}

int MP_PsfSampleStep(int width, int height)
{
    const int divisor = std::max(1, MP_KernelEstimationSizes[1]);
    return std::max(1, std::min(width, height) / divisor);
}

void MP_PSFBlendWorker(TaskFuncParams task)
{
    const MP_PsfJob& job = MP_JobOf<MP_PsfJob>(task);
    const int64_t rowValues = (int64_t)job.width * 3;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* base = job.savedCopy + y * rowValues;
        uint16_t* result = job.destination + y * rowValues;
        // The row is both the operator's result and the output, so a pixel has to be read before
        // its blended value is stored.
        MP_MaskedRow(job.tail, y, 0, job.width, base, 3, result, 3,
                     [&](int x, float3) { return MP_PixelToFloat(result + 3 * x); });
    }
}

void MP_PsfSaveSource(MP_PsfJob* job, uint16_t* savedCopy)
{
    const uint64_t bytes = MP_ImageBytes(job->width, job->height, 6);
    std::memcpy(savedCopy, job->source, bytes);
    // For an in-place call the two are the same buffer, which memcpy must not be given as both
    // ends.
    if (job->destination != job->source)
        std::memcpy(job->destination, job->source, bytes);
    job->savedCopy = savedCopy;
}

int MP_PsfFinish(const MP_PsfJob& job)
{
    // The pointers are null in a job that never reached MP_PsfSaveSource, and there is then
    // nothing to put back.
    if (MP_UI_GetCancelRequest() && job.savedCopy && job.destination)
        std::memcpy(job.destination, job.savedCopy, MP_ImageBytes(job.width, job.height, 6));
    return MP_SUCCESS;
}

bool MP_TakePsfScratch(int width, int height, MP_PsfScratch* scratch)
{
    const uint64_t pixels = MP_ImageBytes(width, height, 1);
    // Ten bytes a pixel: six for the three-channel copy and two for each plane. The offsets below
    // count 16-bit values, hence 3 and 4.
    auto* block = static_cast<uint16_t*>(MP_GetBuffer(pixels * 10));
    if (!block)
        return false;
    scratch->savedCopy = block;
    scratch->plane = block + pixels * 3;
    scratch->detail = block + pixels * 4;
    return true;
}
