/*
 * Computes 16-bit mask planes from an image or its luminance, reshapes them and mixes them into
 * images. The public functions fill a job on their own stack and hand it to a row-band worker;
 * where a value range is needed, the bands record theirs in the job and the caller merges them
 * afterwards. Two tables outlive the calls: the detail power table, which is kept until another
 * strength is asked for, and the normalisation table, which is overwritten by each new range. Both
 * are written before the bands that read them start.
 */
#include "engine/filters/mask_plane_toolkit.h"
#include "engine/float_to_int.h"

#include "engine/filters/box_blur.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/params.h"
#include "engine/settings.h"
#include "engine/task_runner.h"

#include <cmath>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define MP_HAVE_AVX2_DETAIL 1
#endif

// Entries stay within 0..65535. The contents belong to the last range built, so a caller that
// wants to apply them must do so before another plane is normalised.
int32_t MP_maskNormalizeTable[65536];

namespace {

// Has to stay a power of two (2^19), because detailIndex and interiorIndices8 confine the index
// with a bit mask of kDetailEntries - 1.
constexpr int kDetailEntries = 524288;

// Power table of the detail plane and the strength it was built for.
int32_t g_detailTable[kDetailEntries];
// The start value lies outside the range of real strengths, so the first call with rebuild set
// fills the table. Until then the table holds zeros.
float g_detailStrength = -1.0f;

// The one job descriptor of this file.
struct ToolkitJob {
    // Which fields count depends on the worker. Several of them read and write output in place,
    // and the range arrays have one slot per band, so bands never write to the same entry.
    int width;
    int height;
    const uint16_t* input;  // image or plane read
    uint16_t* output;       // plane or image written
    const uint16_t* other;  // second plane (minimum, paint, blend)
    int weights[3];         // 14-bit luminance weights
    float exponent;         // detail table power
    float offset;           // detail offset q
    float strength;
    float coupling;
    float sign;
    bool panorama;
    int amount;             // paint strength
    int bandMin[64];
    int bandMax[64];
};

int engineTasks()
{
    const int n = MP_UI_GetIdealThreadCount() * MP_UI_GetJobsPerThread();
    return n > 0 ? n : 1;
}

int standardBands(int tasks, int width, int height)
{
    // The pixel count is formed in 64 bits, since 50000 x 50000 = 2,500,000,000 would overflow an
    // int.
    const int n = MP_BandCountRuleA(tasks, (int64_t)width * height);
    return n > 0 ? n : 1;
}

// Only the job pointer is set here, so workers in this file must take all their input from the job
// and not from the params field. The job must outlive the bands.
void runBands(ToolkitJob& job, TaskFunc worker, int rows, int bands)
{
    TaskFuncParams t{};
    t.job = &job;
    MP_RunBands(worker, &t, rows, bands);
}

inline uint32_t clamp16(uint32_t v) { return v > 65535u ? 65535u : v; }

// Adds the luminance coupling term and applies the sign value.
inline uint32_t coupled(uint32_t v, uint32_t luminance, float c, float sign)
{
    // Example: c = 0.5 and luminance 49152 add (49152 - 32768) x 2 x 0.5 = 16384. Luminance up to
    // 32768 adds nothing.
    if (c > 0.0f) {
        const float g = (float)(luminance > 32768u ? luminance - 32768u : 0u) * 2.0f * c;
        v = clamp16(v + MP_TruncToU16(g));
    } else if (c < 0.0f) {
        // Both factors are negative or zero, so this term raises v as well: c = -0.5 and luminance
        // 0 add -65534 x -0.5 = 32767, falling to 0 at luminance 32767 and above.
        const float g = (float)((int)(luminance < 32767u ? luminance : 32767u) * 2 - 65534) * c;
        v = clamp16(v + MP_TruncToU16(g));
    }
    // The inversion comes after the coupling, so with a negative sign the coupling term darkens
    // the stored value instead of raising it.
    return sign < 0.0f ? 65535u - v : v;
}

// ---- luminance plane ---------------------------------------------------------

void luminanceWorker(TaskFuncParams t)
{
    const ToolkitJob& job = *static_cast<const ToolkitJob*>(t.job);
    const int wr = job.weights[0], wg = job.weights[1], wb = job.weights[2];
    for (int y = t.rowBegin; y < t.rowEnd; ++y) {
        const uint16_t* in = job.input + (size_t)y * job.width * 3;
        uint16_t* out = job.output + (size_t)y * job.width;
        for (int x = 0; x < job.width; ++x) {
            // 64 bits: weights that do not sum to 1 must not wrap around.
            const int64_t v = ((int64_t)wr * in[0] + (int64_t)wg * in[1] + (int64_t)wb * in[2]) >> 14;
            // Negative weights can push the sum below 0 and weights adding up to more than 1 can
            // push it above 65535; without the clamp the cast would wrap such pixels to the
            // opposite end.
            out[x] = (uint16_t)(v < 0 ? 0 : (v > 65535 ? 65535 : v));
            in += 3;
        }
    }
}

// ---- detail plane ------------------------------------------------------------

void detailTableWorker(TaskFuncParams t)
{
    const ToolkitJob& job = *static_cast<const ToolkitJob*>(t.job);
    for (int i = t.rowBegin; i < t.rowEnd; ++i)
        g_detailTable[i] = (int32_t)MP_TruncToU16(powf((float)i / (float)kDetailEntries, job.exponent) * 65535.0f);
}

void rebuildDetailTable(float strength)
{
    g_detailStrength = strength;
    ToolkitJob job{};
    // Expects a strength in 0..1: the exponent runs from 0.8 at 0 down to about 0.005 at 1. Entry
    // 52, a deviation near 0.0001, holds 41 in the first case and about 62,600 in the second, so a
    // high strength makes even faint detail bright.
    job.exponent = 0.8f - sqrtf(0.99f * strength) * 0.799f;
    const int threads = MP_UI_GetIdealThreadCount();
    runBands(job, detailTableWorker, kDetailEntries, threads < 32 ? threads : 32);
}

constexpr float kSquare65535 = 65535.0f * 65535.0f;

// Weighted 3x3 deviation of an interior column: all nine values, a missing
// row replaced by the pixel's own row.
inline float interiorDeviation(const uint16_t* above, const uint16_t* row, const uint16_t* below, int x)
{
    const float v[9] = {(float)above[x - 1], (float)above[x], (float)above[x + 1],
                        (float)row[x - 1],   (float)row[x],   (float)row[x + 1],
                        (float)below[x - 1], (float)below[x], (float)below[x + 1]};
    static constexpr float w[9] = {1.0f, 2.0f, 1.0f, 2.0f, 4.0f, 2.0f, 1.0f, 2.0f, 1.0f};
    float sum = 0.0f;
    for (int k = 0; k < 9; ++k)
        sum += v[k];
    // The mean is unweighted while the squared differences are weighted, with weights that add up
    // to 16. A lone 65535 among zeros, in the middle, has mean 65535 / 9 and yields (4 x 64/81 +
    // 12 x 1/81) / 16, about 0.207.
    const float mean = sum * 0.11111111f;
    float dev = 0.0f;
    for (int k = 0; k < 9; ++k) {
        const float d = v[k] - mean;
        dev += w[k] * d * d;
    }
    return dev / 16.0f / kSquare65535;
}

// The first and last column: only neighbours inside the image count (the
// left and right ones wrap in panorama mode).
inline float edgeDeviation(const ToolkitJob& job, int x, int y)
{
    const int w = job.width;
    const int h = job.height;
    float v[9];
    float wt[9];
    int count = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        // Rows outside the image are left out here, whereas interiorDeviation repeats the pixel's
        // own row in their place.
        const int cy = y + dy;
        if (cy < 0 || cy >= h)
            continue;
        for (int dx = -1; dx <= 1; ++dx) {
            int cx = x + dx;
            // Adding w keeps the operand of % from going negative: at width 100, column -1 becomes
            // 99 and column 100 becomes 0.
            if (job.panorama)
                cx = (cx + w) % w;
            else if (cx < 0 || cx >= w)
                continue;
            v[count] = (float)job.input[(size_t)cy * w + cx];
            wt[count] = (dx == 0 ? 2.0f : 1.0f) * (dy == 0 ? 2.0f : 1.0f);
            ++count;
        }
    }
    float sum = 0.0f;
    float weightSum = 0.0f;
    for (int k = 0; k < count; ++k) {
        sum += v[k];
        weightSum += wt[k];
    }
    // The pixel itself is always counted, so count and weightSum cannot be 0. A corner without
    // wrapping has four values with weights 4, 2, 2 and 1, and is divided by 9 instead of 16.
    const float mean = sum / (float)count;
    float dev = 0.0f;
    for (int k = 0; k < count; ++k) {
        const float d = v[k] - mean;
        dev += wt[k] * d * d;
    }
    return dev / weightSum / kSquare65535;
}

// The detail table index of a deviation d.
inline int detailIndex(float d, float q)
{
    return (int)((d * (1.0f - q) + q) * (float)kDetailEntries) & (kDetailEntries - 1);
}

#if defined(MP_HAVE_AVX2_DETAIL)

// The target attribute lets these functions use AVX2 while the rest is built for the baseline, so
// they may run only on a processor that has it. The load takes eight values from an address of any
// alignment.
__attribute__((target("avx2"))) inline __m256 load8(const uint16_t* p)
{
    return _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm_loadu_si128((const __m128i*)p)));
}

// The table indices of the eight interior columns x .. x + 7, lane by lane
// the operations of interiorDeviation and detailIndex in their order.
__attribute__((target("avx2"))) void interiorIndices8(const uint16_t* above, const uint16_t* row,
                                                       const uint16_t* below, int x, float q, int32_t* indices)
{
    const __m256 v[9] = {load8(above + x - 1), load8(above + x), load8(above + x + 1),
                         load8(row + x - 1),   load8(row + x),   load8(row + x + 1),
                         load8(below + x - 1), load8(below + x), load8(below + x + 1)};
    static constexpr float w[9] = {1.0f, 2.0f, 1.0f, 2.0f, 4.0f, 2.0f, 1.0f, 2.0f, 1.0f};
    __m256 sum = _mm256_setzero_ps();
    for (int k = 0; k < 9; ++k)
        sum = _mm256_add_ps(sum, v[k]);
    const __m256 mean = _mm256_mul_ps(sum, _mm256_set1_ps(0.11111111f));
    __m256 dev = _mm256_setzero_ps();
    for (int k = 0; k < 9; ++k) {
        const __m256 d = _mm256_sub_ps(v[k], mean);
        // Multiplied as (w x d) x d, the order in which the scalar expression is evaluated,
        // because another grouping could round differently.
        dev = _mm256_add_ps(dev, _mm256_mul_ps(_mm256_mul_ps(_mm256_set1_ps(w[k]), d), d));
    }
    const __m256 d = _mm256_div_ps(_mm256_div_ps(dev, _mm256_set1_ps(16.0f)), _mm256_set1_ps(kSquare65535));
    const __m256 scaled = _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(d, _mm256_set1_ps(1.0f - q)), _mm256_set1_ps(q)),
                                        _mm256_set1_ps((float)kDetailEntries));
    // The conversion truncates towards zero like the int cast in detailIndex.
    _mm256_storeu_si256((__m256i*)indices,
                        _mm256_and_si256(_mm256_cvttps_epi32(scaled), _mm256_set1_epi32(kDetailEntries - 1)));
}
#endif

// Fills a band of the detail plane: each pixel's deviation picks a table entry, which is then
// coupled and inverted if asked. The input plane must not be the output plane, since neighbouring
// rows, even those of other bands, are read while this one is written.
void detailWorker(TaskFuncParams t)
{
    ToolkitJob& job = *static_cast<ToolkitJob*>(t.job);
    const int w = job.width;
    const int h = job.height;
    const float q = job.offset;
    const bool plain = job.coupling == 0.0f && job.sign >= 0.0f;
    const bool vector = MP_OperatorVectorPath();
    int lo = 65535;
    int hi = 0;
    for (int y = t.rowBegin; y < t.rowEnd; ++y) {
        const uint16_t* row = job.input + (size_t)y * w;
        // At the top and bottom of the image the pixel's own row stands in for the missing one,
        // which also keeps the pointers inside the plane.
        const uint16_t* above = y > 0 ? row - w : row;
        const uint16_t* below = y < h - 1 ? row + w : row;
        uint16_t* out = job.output + (size_t)y * w;
        // Stores one value and widens the band's range with the value after coupling and
        // inversion, so the range describes what is really in the plane.
        const auto put = [&](int x, int index) {
            uint32_t v = (uint32_t)g_detailTable[index];
            if (!plain)
                v = coupled(v, row[x], job.coupling, job.sign);
            out[x] = (uint16_t)v;
            lo = (int)v < lo ? (int)v : lo;
            hi = (int)v > hi ? (int)v : hi;
        };
        int x = 0;
#if defined(MP_HAVE_AVX2_DETAIL)
        // Ten columns is the least that holds both edge columns and one group of eight. At width
        // 20 the groups start at 1 and 9, and the loop after this block finishes columns 17 to 19.
        // Without the vector path x is still 0 and that loop does the whole row.
        if (vector && w > 9) {
            put(0, detailIndex(edgeDeviation(job, 0, y), q));
            // Eight interior columns at a time, up to the last one.
            for (x = 1; x + 8 <= w - 1; x += 8) {
                alignas(32) int32_t indices[8];
                interiorIndices8(above, row, below, x, q, indices);
                for (int j = 0; j < 8; ++j)
                    put(x + j, indices[j]);
            }
        }
#endif
        for (; x < w; ++x)
            put(x, detailIndex((x > 0 && x < w - 1) ? interiorDeviation(above, row, below, x) : edgeDeviation(job, x, y), q));
    }
    // Bands past the 64 slots still compute their pixels but record no range. This matters only to
    // MP_MT_CalcDetailPlaneLocal, which caps its bands for that reason.
    if (t.taskIndex >= 0 && t.taskIndex < 64) {
        job.bandMin[t.taskIndex] = lo;
        job.bandMax[t.taskIndex] = hi;
    }
}

// Fills the normalisation table for the range lo..hi.
void buildNormalizeTable(int lo, int hi)
{
    if (lo < hi) {
        for (int i = 0; i < 65536; ++i) {
            // Scales to 0..16383 in whole steps and then multiplies by 4, so results are multiples
            // of 4. For the range 1000..5000, a value of 3000 gives 2000 x 16383 / 4000 = 8191 and
            // then 32764, and 5000 gives 65532.
            int v = ((i - lo) * 16383 / (hi - lo)) * 4;
            MP_maskNormalizeTable[i] = v < 0 ? 0 : (v > 65535 ? 65535 : v);
        }
    } else {
        // A flat plane has no range to divide by, so each entry becomes 65535, and a caller that
        // applies the table gets a fully selected plane.
        for (int i = 0; i < 65536; ++i)
            MP_maskNormalizeTable[i] = 65535;
    }
}

// Returns the band count used.
int runDetail(ToolkitJob& job, float strength, float coupling, float sign, int rebuild, int bands, int width,
              int height, const unsigned short* luminance, unsigned short* output)
{
    // The table must be complete before the bands start, as they read it without locking. With
    // rebuild at 0 the table of the earlier strength is used whatever strength is passed.
    if (rebuild && strength != g_detailStrength)
        rebuildDetailTable(strength);
    job.width = width;
    job.height = height;
    job.input = luminance;
    job.output = output;
    // Runs from 0.0001 at strength 0 to 0.000001 at strength 1. A flat area then lands on entry 52
    // in the first case, which holds 41, and on entry 0 in the second, which holds 0.
    job.offset = ((1.0f - strength) * 0.99f + 0.01f) * 0.0001f;
    job.coupling = coupling;
    job.sign = sign;
    job.panorama = MP_UI_GetPanoramaMode() != 0;
    for (int i = 0; i < 64; ++i) {
        // These start values are neutral when merged, so slots without a band do not affect the
        // overall range.
        job.bandMin[i] = 65535;
        job.bandMax[i] = 0;
    }
    runBands(job, detailWorker, height, bands);
    return bands;
}

// ---- block grid --------------------------------------------------------------

void blockGridWorker(TaskFuncParams t)
{
    const ToolkitJob& job = *static_cast<const ToolkitJob*>(t.job);
    // The exponent is 8 at strength 0 and 1 at strength 1. The four middle pixels of a block have
    // d = 1/7, which gives 0 in the first case and 9362 in the second.
    const float power = (1.0f - job.strength) * 7.0f + 1.0f;
    const float scale = 3.5f * sqrtf(2.0f);
    const bool plain = job.coupling == 0.0f && job.sign >= 0.0f;
    for (int y = t.rowBegin; y < t.rowEnd; ++y) {
        const float dy = (float)(y % 8) - 3.5f;
        const uint16_t* lum = job.input + (size_t)y * job.width;
        uint16_t* out = job.output + (size_t)y * job.width;
        for (int x = 0; x < job.width; ++x) {
            const float dx = (float)(x % 8) - 3.5f;
            const float d = sqrtf(dx * dx + dy * dy) / scale;
            uint32_t v = MP_TruncToU16(powf(d, power) * 65535.0f);
            if (!plain)
                v = coupled(v, lum[x], job.coupling, job.sign);
            out[x] = (uint16_t)v;
        }
    }
}

// ---- normalise, invert, minimum, paint, blend ------------------------------

void minMaxWorker(TaskFuncParams t)
{
    ToolkitJob& job = *static_cast<ToolkitJob*>(t.job);
    int lo = 65535;
    int hi = 0;
    const uint16_t* p = job.output + (size_t)t.rowBegin * job.width;
    const uint16_t* end = job.output + (size_t)t.rowEnd * job.width;
    for (; p < end; ++p) {
        lo = *p < lo ? *p : lo;
        hi = *p > hi ? *p : hi;
    }
    job.bandMin[t.taskIndex] = lo;
    job.bandMax[t.taskIndex] = hi;
}

void applyTableWorker(TaskFuncParams t)
{
    const ToolkitJob& job = *static_cast<const ToolkitJob*>(t.job);
    uint16_t* p = job.output + (size_t)t.rowBegin * job.width;
    uint16_t* end = job.output + (size_t)t.rowEnd * job.width;
    for (; p < end; ++p)
        *p = (uint16_t)(MP_maskNormalizeTable[*p] & 0xFFFF);
}

void invertWorker(TaskFuncParams t)
{
    const ToolkitJob& job = *static_cast<const ToolkitJob*>(t.job);
    uint16_t* p = job.output + (size_t)t.rowBegin * job.width;
    uint16_t* end = job.output + (size_t)t.rowEnd * job.width;
    for (; p < end; ++p)
        *p = (uint16_t)(65535 - *p);
}

// Writes only where the other plane is smaller, so equal values and already lower ones stay
// untouched.
void minWorker(TaskFuncParams t)
{
    const ToolkitJob& job = *static_cast<const ToolkitJob*>(t.job);
    const size_t first = (size_t)t.rowBegin * job.width;
    const size_t last = (size_t)t.rowEnd * job.width;
    for (size_t i = first; i < last; ++i)
        if (job.other[i] < job.output[i])
            job.output[i] = job.other[i];
}

void paintWorker(TaskFuncParams t)
{
    const ToolkitJob& job = *static_cast<const ToolkitJob*>(t.job);
    const int a = job.amount;
    const float toUnit = 1.0f / 65535.0f;
    for (int y = t.rowBegin; y < t.rowEnd; ++y) {
        uint16_t* px = job.output + (size_t)y * job.width * 3;
        const uint16_t* m = job.other + (size_t)y * job.width;
        for (int x = 0; x < job.width; ++x, px += 3) {
            for (int c = 0; c < 3; ++c) {
                // Needs an amount in 0..16384, which also keeps the sum within an int. At 8192 a
                // channel of 1000 under a mask of 3000 becomes 2000; at 16384 the mask replaces
                // the channel.
                const int v = (px[c] * (16384 - a) + a * m[x]) >> 14;
                // The cast truncates after the trip through float, so a level whose product lands
                // just below its whole number is stored one lower.
                px[c] = (uint16_t)(int)((float)v * toUnit * 65535.0f);
            }
        }
    }
}

void blendWorker(TaskFuncParams t)
{
    const ToolkitJob& job = *static_cast<const ToolkitJob*>(t.job);
    for (int y = t.rowBegin; y < t.rowEnd; ++y) {
        const size_t row = (size_t)y * job.width;
        const uint16_t* saved = job.input + row * 3;
        uint16_t* current = job.output + row * 3;
        const uint16_t* mask = job.other + row;
        for (int x = 0; x < job.width; ++x) {
            // A full mask of 65535 gives f = 16383, not 16384, so a trace of the saved image
            // remains: current 65535 over saved 0 becomes 65531.
            const uint32_t f = mask[x] >> 2;
            for (int c = 0; c < 3; ++c) {
                const uint32_t v = (f * current[c] + (16384u - f) * saved[c]) >> 14;
                current[c] = (uint16_t)v;
            }
            saved += 3;
            current += 3;
        }
    }
}

}  // namespace

void MP_MT_CalcLuminancePlane(const unsigned short* image, const unsigned short*, unsigned short* plane, int width,
                              int height, MP_Params* params)
{
    ToolkitJob job{};
    job.width = width;
    job.height = height;
    job.input = image;
    job.output = plane;
    // Truncation can leave the sum short of 16384: 0.299, 0.587 and 0.114 become 4898, 9617 and
    // 1867, together 16382, and a white pixel then yields 65527.
    job.weights[0] = (int)(params->lumr * 16384.0f);
    job.weights[1] = (int)(params->lumg * 16384.0f);
    job.weights[2] = (int)(params->lumb * 16384.0f);
    runBands(job, luminanceWorker, height, standardBands(engineTasks(), width, height));
}

void MP_MT_CalcDetailPlane(float strength, float coupling, float sign, int rebuild, int tasks, int width,
                           int height, const unsigned short* luminance, unsigned short* output, MP_Params*)
{
    if (!luminance || !output)
        return;
    ToolkitJob job{};
    runDetail(job, strength, coupling, sign, rebuild, standardBands(tasks, width, height), width, height, luminance,
              output);
}

void MP_MT_CalcDetailPlaneLocal(float strength, float coupling, float sign, int rebuild, int tasks, int width,
                                int height, const unsigned short* luminance, unsigned short* output, MP_Params*)
{
    if (!luminance || !output)
        return;
    int bands = standardBands(tasks, width, height);
    // One range slot exists per band, so more than 64 bands would leave part of the plane out of
    // the merged range.
    bands = bands > 64 ? 64 : bands;
    ToolkitJob job{};
    runDetail(job, strength, coupling, sign, rebuild, bands, width, height, luminance, output);
    int lo = 65535;
    int hi = 0;
    for (int i = 0; i < bands; ++i) {
        lo = job.bandMin[i] < lo ? job.bandMin[i] : lo;
        hi = job.bandMax[i] > hi ? job.bandMax[i] : hi;
    }
    buildNormalizeTable(lo, hi);
}

void MP_MT_CalcBlockGridPlane(float strength, float coupling, float sign, int tasks, int width, int height,
                              const unsigned short* luminance, unsigned short* output, MP_Params*)
{
    // The luminance plane is required even with coupling 0, when its values are not used.
    if (!luminance || !output)
        return;
    ToolkitJob job{};
    job.width = width;
    job.height = height;
    job.input = luminance;
    job.output = output;
    job.strength = strength;
    job.coupling = coupling;
    job.sign = sign;
    runBands(job, blockGridWorker, height, standardBands(tasks, width, height));
}

// Works in two passes, because the table needs the range of the whole plane before any value can
// be replaced. It overwrites the shared table even when the plane turns out flat.
void MP_MT_NormalizeMaskPlane(unsigned short* plane, int width, int height, MP_Params*)
{
    const int threads = MP_UI_GetIdealThreadCount();
    const int bands = standardBands(threads < 64 ? threads : 64, width, height);
    ToolkitJob job{};
    job.width = width;
    job.height = height;
    job.output = plane;
    for (int i = 0; i < 64; ++i) {
        job.bandMin[i] = 65535;
        job.bandMax[i] = 0;
    }
    runBands(job, minMaxWorker, height, bands);
    int lo = 65535;
    int hi = 0;
    for (int i = 0; i < bands && i < 64; ++i) {
        lo = job.bandMin[i] < lo ? job.bandMin[i] : lo;
        hi = job.bandMax[i] > hi ? job.bandMax[i] : hi;
    }
    buildNormalizeTable(lo, hi);
    // For a flat plane the table holds only 65535, and applying it would turn the whole plane
    // fully selected.
    if (lo < hi)
        runBands(job, applyTableWorker, height, bands);
}

namespace {

void blurMaskPlane(unsigned short* plane, int width, int height, float radius, bool withTemporary,
                   unsigned short* temporary)
{
    // The negated test also turns away a NaN radius, which would otherwise reach the integer
    // conversion below.
    if (!(radius >= 1.0f))
        return;
    const int passes = radius > 1.0f ? 2 : 1;
    if (MP_UI_GetPanoramaMode()) {
        // The wrapping blur takes its settings from a parameter block, so a zeroed local one
        // carries the radius, with its fraction kept, and the pass count. The temporary plane is
        // not used on this path.
        MP_Params wrapParams;
        std::memset(&wrapParams, 0, sizeof wrapParams);
        wrapParams.p[0][0] = radius;
        wrapParams.p[1][0] = (float)passes;
        MP_BoxBlurGrey16Wrap(width, height, plane, plane, 2, 2, &wrapParams);
        return;
    }
    // 2147483520 is the largest float below 2^31; converting anything larger to int would be
    // undefined. A radius of 2.7 becomes 2 and still gets two passes, as the pass count was chosen
    // before truncation.
    const int r = radius >= 2147483520.0f ? 2147483520 : (int)radius;
    if (withTemporary)
        MP_MT_BoxBlurGrey16Temp(r, passes, width, height, plane, plane, 2, 2, temporary);
    else
        MP_MT_BoxBlurGrey16(r, passes, width, height, plane, plane, 2, 2);
}

}  // namespace

void MP_BlurMaskPlane(unsigned short* plane, int width, int height, float radius)
{
    blurMaskPlane(plane, width, height, radius, false, nullptr);
}

void MP_BlurMaskPlaneWithTemp(unsigned short* plane, int width, int height, float radius,
                              unsigned short* temporary)
{
    blurMaskPlane(plane, width, height, radius, true, temporary);
}

void MP_MT_InvertMaskPlane(unsigned short* plane, int width, int height, int flag, MP_Params*)
{
    if (!flag)
        return;
    ToolkitJob job{};
    job.width = width;
    job.height = height;
    job.output = plane;
    runBands(job, invertWorker, height, standardBands(engineTasks(), width, height));
}

void MP_MT_MinMaskPlanes(unsigned short* target, const unsigned short* other, int width, int height, MP_Params*)
{
    ToolkitJob job{};
    job.width = width;
    job.height = height;
    job.output = target;
    job.other = other;
    runBands(job, minWorker, height, standardBands(engineTasks(), width, height));
}

void MP_MT_PaintMaskOverImage(unsigned short* image, const unsigned short* plane, int width, int height,
                              int strength, MP_Params*)
{
    // Negative strengths end here too, so the amount passed on lies in 3..16384.
    if (strength < 3)
        return;
    ToolkitJob job{};
    job.width = width;
    job.height = height;
    job.output = image;
    job.other = plane;
    // Above full strength the mix would turn negative.
    job.amount = strength > 16384 ? 16384 : strength;
    runBands(job, paintWorker, height, standardBands(engineTasks(), width, height));
}

void MP_MT_BlendByMaskPlane(int width, int height, const unsigned short* saved, unsigned short* current,
                            const unsigned short* mask)
{
    if (!saved || !current || !mask)
        return;
    ToolkitJob job{};
    job.width = width;
    job.height = height;
    job.input = saved;
    job.output = current;
    job.other = mask;
    // Uses the task count directly as the band count, without the reduction for small images that
    // standardBands applies.
    runBands(job, blendWorker, height, engineTasks());
}

