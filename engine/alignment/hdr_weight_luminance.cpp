// The windowed luminance members: a pixel weighted by how its luminance
// differs from its window (linear: mean power of the difference; quadric-
// linear: range-weighted fourth power, eighth root; log-linear: range-
// weighted squared log difference, fourth root).

#include "engine/alignment/hdr_weight_frame.h"
#include "engine/alignment/hdr_weight_operators.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace {

using LuminanceWeightJob = MP_HDRWeightJob;

// The size is a power of two, 2^19, so masking with size - 1 equals taking the remainder; logIndex
// relies on this.
constexpr int kSquareTableSize = 524288;
constexpr int kSquareMask = 524287;
// 1 / ln 2, which turns natural logarithms into base 2, so that a difference of 1 is one stop.
constexpr float kLuminanceInvLn2 = 1.44269504088896340736f;

// ---- linear ----

void linearPlane(TaskFuncParams task)
{
    // The plane keeps the plain luminance index. The exponent is applied when the plane is read,
    // through MP_HDRLumPowerLUT, so this pass does not depend on the tables.
    const LuminanceWeightJob& job = MP_JobOf<LuminanceWeightJob>(task);
    uint16_t* plane = static_cast<uint16_t*>(job.plane);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* px = job.source + (int64_t)y * job.width * 3;
        uint16_t* out = plane + (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x, px += 3)
            out[x] = (uint16_t)MP_HDRLumIndex(job.lum16383, px);
    }
}

void linearTables(TaskFuncParams task)
{
    const LuminanceWeightJob& job = MP_JobOf<LuminanceWeightJob>(task);
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        const float x = (float)i * MP_HDR_INV65535;
        MP_HDRIntDiffPowerLUT[i] = (int)(65535.0f * MP_PowFloat(x, job.bilateralpower));
        const int p = (int)(65535.0f * MP_PowFloat(x, job.globalev));
        MP_HDRLumPowerLUT[i] = p;
        // Indexed by plain luminance but judged on the powered value p. Only linearCross reads it;
        // linearRows works out the same factor from its centre value.
        MP_CurveLUT[i] = (1.0f - fabsf(job.daynight - (float)p * MP_HDR_INV65535)) * job.weight;
    }
}

void linearRows(TaskFuncParams task)
{
    const LuminanceWeightJob& job = MP_JobOf<LuminanceWeightJob>(task);
    const uint16_t* plane = static_cast<const uint16_t*>(job.plane);
    const int32_t* P = MP_HDRLumPowerLUT;
    const int32_t* T = MP_HDRIntDiffPowerLUT;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        uint16_t* out = job.destination + (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x) {
            const int o = P[plane[(int64_t)y * job.width + x]];
            // 64 bits are needed: a window of 1001 x 1001 samples at up to 65535 each reaches
            // about 6.6 x 10^10.
            int64_t sum = 0;
            int count = 0;
            MP_HDRForWindow(job, x, y, job.step, [&](int, int, int64_t n) {
                sum += T[abs(P[plane[n]] - o)];
                ++count;
            });
            // The mean uses the samples really visited, so windows cut at the border are not
            // darkened. The count is at least 1, because the walk always takes its first row and
            // column. With target 0.5, o = 65535, a mean entry of half scale and weight 1, w is
            // 0.25.
            const float w = (1.0f - fabsf(job.daynight - (float)o * MP_HDR_INV65535)) *
                            ((float)sum * MP_HDR_INV65535) / (float)count * job.weight;
            out[x] = MP_HDRWeightValue(w);
        }
    }
}

void linearCross(TaskFuncParams task)
{
    const LuminanceWeightJob& job = MP_JobOf<LuminanceWeightJob>(task);
    const uint16_t* plane = static_cast<const uint16_t*>(job.plane);
    const int32_t* P = MP_HDRLumPowerLUT;
    const int32_t* T = MP_HDRIntDiffPowerLUT;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        uint16_t* out = job.destination + (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x) {
            const MP_HDRCross c = MP_HDRCrossOf(x, y, job.width, job.height);
            const int centre = plane[(int64_t)y * job.width + x];
            const int o = P[centre];
            const int s4 = T[abs(P[plane[c.up]] - o)] + T[abs(P[plane[c.left]] - o)] +
                           T[abs(P[plane[c.right]] - o)] + T[abs(P[plane[c.down]] - o)];
            // The sum is divided by 16383, not by 4 x 65535, so four entries averaging 4096
            // already reach about 1 before the day-night factor, where a mean as in linearRows
            // would give 1/16.
            out[x] = MP_HDRWeightValue((float)s4 * (1.0f / 16383.0f) * MP_CurveLUT[centre]);
        }
    }
}

// ---- quadric-linear ----

void quadricTables(TaskFuncParams task)
{
    const LuminanceWeightJob& job = MP_JobOf<LuminanceWeightJob>(task);
    // Has to come before the loop, which reads the reciprocals of this same band. Bands cover
    // separate magnitudes, so no two tasks write the same entry.
    MP_HDRFillInverseDifference(task.rowBegin, task.rowEnd);
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        const float x = (float)i * MP_HDR_INV65535;
        // The reciprocal is multiplied in here so that quadricCross can divide a plain sum of
        // these entries by a sum of reciprocals and get a weighted mean of the powers.
        const float q = MP_PowFloat(x, 4.0f * job.bilateralpower) * MP_HDR_SIGNED(MP_DiffReciprocalLUT, i);
        MP_HDR_SIGNED(MP_DiffPowerLUT, i) = q;
        MP_HDR_SIGNED(MP_DiffPowerLUT, -i) = q;
        // Uses x without the exponent because the plane that indexes this table already holds
        // powered luminance.
        MP_HDRDayNightLUT[i] = (1.0f - fabsf(job.daynight - x)) * job.weight * 150.0f;
        MP_IntLUT[i] = (int)(65535.0f * MP_PowFloat(x, job.globalev));
    }
}

// Three square roots make the eighth root, so 1/256 becomes 0.5 and is stored as 32768. Clamping
// first keeps negative values and NaN out of sqrtf.
inline uint16_t eighthRootValue(float w)
{
    return MP_HDRWeightValue(sqrtf(sqrtf(sqrtf(MP_HDRClamp01(w)))));
}

void quadricRows(TaskFuncParams task)
{
    const LuminanceWeightJob& job = MP_JobOf<LuminanceWeightJob>(task);
    const uint16_t* plane = static_cast<const uint16_t*>(job.plane);
    // Pointing at the middle entry lets a signed difference from -65535 to 65535 serve directly as
    // the index, without taking its magnitude.
    const float* R = MP_DiffReciprocalLUT + 65536;
    const float* Q4 = MP_DiffPowerLUT + 65536;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        uint16_t* out = job.destination + (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x) {
            const int p = plane[(int64_t)y * job.width + x];
            float sum = 0.0f, total = 0.0f;
            MP_HDRForWindow(job, x, y, job.step, [&](int dx, int dy, int64_t n) {
                const int d = p - plane[n];
                const float a = MP_HDRKernelWeight(dx, dy) * R[d];
                sum += a * Q4[d];
                total += a;
            });
            // If every weight in the window were 0 this would be 0 / 0; the clamp in
            // eighthRootValue turns that NaN into 0, so the map gets 1.
            out[x] = eighthRootValue(sum * MP_HDRDayNightLUT[p] / total);
        }
    }
}

void quadricCross(TaskFuncParams task)
{
    const LuminanceWeightJob& job = MP_JobOf<LuminanceWeightJob>(task);
    const uint16_t* plane = static_cast<const uint16_t*>(job.plane);
    const float* R = MP_DiffReciprocalLUT + 65536;
    const float* Q4 = MP_DiffPowerLUT + 65536;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        uint16_t* out = job.destination + (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x) {
            const MP_HDRCross c = MP_HDRCrossOf(x, y, job.width, job.height);
            const int p = plane[(int64_t)y * job.width + x];
            const int du = p - plane[c.up], dl = p - plane[c.left], dr = p - plane[c.right], dd = p - plane[c.down];
            // The four neighbours count without kernel weights. Each reciprocal is at least about
            // 0.999, so the divisor cannot be 0. An equal neighbour, or a clamped one at the edge,
            // adds 0 above and 1000 below: three equal and one at full difference leave only about
            // 1/3000 before the day-night factor.
            const float w =
                MP_HDRDayNightLUT[p] * (Q4[du] + Q4[dl] + Q4[dr] + Q4[dd]) / (R[du] + R[dl] + R[dr] + R[dd]);
            out[x] = eighthRootValue(w);
        }
    }
}

// ---- log-linear ----

void logTables(TaskFuncParams task)
{
    const LuminanceWeightJob& job = MP_JobOf<LuminanceWeightJob>(task);
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        const float q = MP_PowFloat((float)i * MP_HDR_INV65535, job.globalev);
        // Here MP_CurveLUT holds the powered luminance, not the day-night curve that linearTables
        // puts there; each operator refills it before reading.
        MP_CurveLUT[i] = q;
        // For a positive globalev, index 0 gives q = 0 and a logarithm of minus infinity. The
        // value goes into the plane as it is, and the readers deal with it.
        MP_HDRPowerLUT[i] = logf(q) * kLuminanceInvLn2;
    }
}

void squareTable(TaskFuncParams task)
{
    const LuminanceWeightJob& job = MP_JobOf<LuminanceWeightJob>(task);
    // An exponent within 0.001 of 1 leaves the plain square, without a power call per entry. The
    // slope 1.999 brings a setting of 0.5 to 1.0005, inside this band.
    const bool plain = fabsf(1.0f - job.bilateralpower) <= 0.001f;
    for (int j = task.rowBegin; j < task.rowEnd; ++j) {
        // The last entry stands for a difference of exactly one stop, matching the 524287 scale in
        // logIndex.
        const float a = (float)j * (1.0f / (float)kSquareMask);
        job.squareTable[j] = plain ? a * a : MP_PowFloat(a * a, job.bilateralpower);
    }
}

void logPlane(TaskFuncParams task)
{
    const LuminanceWeightJob& job = MP_JobOf<LuminanceWeightJob>(task);
    float* plane = static_cast<float*>(job.plane);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* px = job.source + (int64_t)y * job.width * 3;
        // Two floats a pixel, the powered luminance and then its base-2 logarithm, hence the 8
        // bytes a pixel requested by the driver.
        float* out = plane + (int64_t)y * job.width * 2;
        for (int x = 0; x < job.width; ++x, px += 3) {
            const int i = MP_HDRLumIndex(job.lum16383, px);
            out[2 * x] = MP_CurveLUT[i];
            out[2 * x + 1] = MP_HDRPowerLUT[i];
        }
    }
}

// Square-table index of a log difference: the low 19 bits of its truncated
// magnitude x 524,287, so a difference above one stop wraps; not finite: 0.
inline int logIndex(float difference)
{
    if (!std::isfinite(difference))
        return 0;
    const float v = fabsf(difference) * 524287.0f;
    // Only values below 2^31 can be converted to int. A difference of 0.5 gives index 262143, and
    // 1.5 gives 786430, which wraps to 262142.
    if (v < 2147483648.0f)
        return (int)v & kSquareMask;
    // For larger values the float remainder by the table size does the same as the mask above.
    return (int)fmodf(truncf(v), (float)kSquareTableSize);
}

void logRows(TaskFuncParams task)
{
    const LuminanceWeightJob& job = MP_JobOf<LuminanceWeightJob>(task);
    const float* plane = static_cast<const float*>(job.plane);
    const float* S = job.squareTable;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        uint16_t* out = job.destination + (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x) {
            const float* c = plane + ((int64_t)y * job.width + x) * 2;
            const float qc = c[0], lc = c[1];
            float sum = 0.0f, total = 0.0f;
            MP_HDRForWindow(job, x, y, job.step, [&](int dx, int dy, int64_t n) {
                const float* s = plane + n * 2;
                // Closeness is measured on the powered luminance, while the squared term below
                // uses the logarithms. Equal luminance weighs 1000 times the kernel weight, full
                // difference about 0.999 times.
                const float a = MP_HDRKernelWeight(dx, dy) / (fabsf(qc - s[0]) + 0.001f);
                // A sample whose log difference is not finite reads entry 0, which is 0, yet its
                // weight still goes into the total and lowers the mean.
                sum += a * S[logIndex(s[1] - lc)];
                total += a;
            });
            const float w = (1.0f - fabsf(job.daynight - qc)) * sum / total * job.weight * 150.0f;
            out[x] = MP_HDRWeightValue(sqrtf(sqrtf(MP_HDRClamp01(w))));
        }
    }
}

void logCross(TaskFuncParams task)
{
    const LuminanceWeightJob& job = MP_JobOf<LuminanceWeightJob>(task);
    const float* plane = static_cast<const float*>(job.plane);
    const float* S = job.squareTable;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        uint16_t* out = job.destination + (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x) {
            const MP_HDRCross c = MP_HDRCrossOf(x, y, job.width, job.height);
            const float* centre = plane + ((int64_t)y * job.width + x) * 2;
            const float qc = centre[0], lc = centre[1];
            float weighted = 0.0f, total = 0.0f;
            for (int64_t n : {c.up, c.left, c.right, c.down}) {
                const float delta = fabsf(plane[n * 2 + 1] - lc);
                // An infinite difference weighs 1 / inf = 0; one between two
                // infinite logarithms (NaN) weighs nothing either.
                if (!std::isfinite(delta))
                    continue;
                // Unlike logRows, the weight comes from the log difference itself and there is no
                // kernel weight.
                const float a = 1.0f / (delta + 0.001f);
                weighted += a * S[logIndex(delta)];
                total += a;
            }
            // Stays 0 when all four neighbours were skipped, as around a black centre whose
            // logarithm is infinite; the map then holds 1.
            float w = 0.0f;
            if (total > 0.0f) {
                // Only luminance below the target is marked down. With target 0.5 and qc = 0.8 the
                // factor is 1, where the symmetric form in logRows gives 0.7.
                const float shortfall = job.daynight - qc;
                w = weighted / total * (1.0f - (shortfall > 0.0f ? shortfall : 0.0f)) * job.weight * 150.0f;
            }
            out[x] = MP_HDRWeightValue(sqrtf(sqrtf(MP_HDRClamp01(w))));
        }
    }
}

// At kernelsize 1 the cross worker replaces the window walk, so the loop step and the kernel
// weights play no part.
void runLuminanceRows(TaskFunc rows, TaskFunc cross, LuminanceWeightJob* job, MP_Params* params)
{
    MP_HDRRunRowPass(job->kernelsize > 1 ? rows : cross, job, params);
}

}  // namespace

int MP_calcPixelHDRlinear(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    LuminanceWeightJob job;
    if (!MP_HDRStartWindowed(&job, params, width, height, source, destination, 2))
        return MP_OUTOFMEMORY;
    MP_HDRRunPlanePass(linearPlane, &job, params);
    MP_HDRRunTablePass(linearTables, &job, params);
    runLuminanceRows(linearRows, linearCross, &job, params);
    return MP_SUCCESS;
}

int MP_calcPixelHDRquadriclinear(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params)
{
    LuminanceWeightJob job;
    if (!MP_HDRStartWindowed(&job, params, width, height, source, destination, 2))
        return MP_OUTOFMEMORY;
    // The tables come first because MP_HDRLumPowerPlane reads MP_IntLUT, which quadricTables
    // fills; swapping the two would build the plane from another operator's entries.
    MP_HDRRunTablePass(quadricTables, &job, params);
    MP_HDRRunPlanePass(MP_HDRLumPowerPlane, &job, params);
    MP_HDRFillKernelWeights(&job);
    runLuminanceRows(quadricRows, quadricCross, &job, params);
    return MP_SUCCESS;
}

int MP_calcPixelHDRloglinear(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    LuminanceWeightJob job;
    if (!MP_HDRStartWindowed(&job, params, width, height, source, destination, 8, 1.999f))
        return MP_OUTOFMEMORY;
    // About 2 MB, held by a local so that it lasts until the row pass is over; the job only
    // borrows the pointer.
    MP_OperatorPlane square((uint64_t)kSquareTableSize * sizeof(float));
    job.squareTable = square.as<float>();
    if (!job.squareTable)
        return MP_OUTOFMEMORY;
    MP_HDRRunTablePass(logTables, &job, params);
    // The size must be passed, since the default of 65536 would fill only the first eighth of the
    // table.
    MP_HDRRunTablePass(squareTable, &job, params, kSquareTableSize);
    // Needs logTables finished, as both floats of each pixel are looked up there; the square table
    // is first read in the row pass.
    MP_HDRRunPlanePass(logPlane, &job, params);
    MP_HDRFillKernelWeights(&job);
    runLuminanceRows(logRows, logCross, &job, params);
    return MP_SUCCESS;
}
