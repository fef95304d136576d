// The windowed colour members: range-weighted window means of the channel
// spread around the luminance (lumrgb), of saturation and value changes
// (satlig, square root) and of an entropy term of the neighbours' luminance
// (lumentropy). The range weight 1 / (|luminance difference| + 0.001) makes
// neighbours of similar luminance count most.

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

using ColourWeightJob = MP_HDRWeightJob;

// Turns a natural logarithm into one to base 2, so the entropy term is in bits.
constexpr float kColourInvLn2 = 1.44269504088896340736f;

// A kernel size of 1 or less takes the cross worker, which uses the four direct neighbours;
// anything larger takes the full window. Both workers read the same planes and tables, so these
// must be ready whichever is chosen.
void runColourRows(TaskFunc rows, TaskFunc cross, ColourWeightJob* job, MP_Params* params)
{
    MP_HDRRunRowPass(job->kernelsize > 1 ? rows : cross, job, params);
}

// ---- lumrgb: pair plane {int L, float V} ----

struct LumSpread {
    // The pair takes 8 bytes, the size a pixel that the lumrgb entry asks MP_HDRStartWindowed for.
    // A further field would need a larger request there.
    int32_t lum;
    float spread;
};

void lumrgbPlane(TaskFuncParams task)
{
    const ColourWeightJob& job = MP_JobOf<ColourWeightJob>(task);
    LumSpread* plane = static_cast<LumSpread*>(job.plane);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* px = job.source + (int64_t)y * job.width * 3;
        LumSpread* out = plane + (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x, px += 3) {
            const int l = MP_HDRLumIndex(job.lum16384, px);
            out[x].lum = l;
            // Stores a quarter of the summed channel distances from the luminance. For channels
            // 40000, 20000, 10000 and luminance 22000 the distances 18000 + 2000 + 12000 give
            // 8000.
            out[x].spread = (float)((abs(px[0] - l) + abs(px[1] - l) + abs(px[2] - l)) >> 2);
        }
    }
}

void lumrgbTables(TaskFuncParams task)
{
    const ColourWeightJob& job = MP_JobOf<ColourWeightJob>(task);
    MP_HDRFillInverseDifference(task.rowBegin, task.rowEnd);
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        const float x = (float)i * MP_HDR_INV65535;
        // The factor 4 makes up for the quarter taken in lumrgbPlane. The table is indexed from 0
        // here, unlike the signed difference table that the focus operators keep in the same
        // array.
        MP_FloatLUT[i] = MP_PowFloat(4.0f * x, job.bilateralpower);
        // The factor peaks where the luminance equals daynight and falls linearly with the
        // distance: daynight 0.5 and luminance 0.25 give 0.75 times the weight.
        MP_HDRDayNightLUT[i] = (1.0f - fabsf(job.daynight - x)) * job.weight;
    }
}

inline int spreadIndex(float inv, float spread)
{
    // Relates the spread to the brightness of the centre, so equal colour counts more in dark
    // areas: a spread of 8000 at luminance 0.5 gives index 15968. In near black the factor
    // approaches 1000, so the cap is applied as a float before the cast.
    const float a = inv * spread;
    return a < 65535.0f ? (int)a : 65535;
}

void lumrgbRows(TaskFuncParams task)
{
    const ColourWeightJob& job = MP_JobOf<ColourWeightJob>(task);
    const LumSpread* plane = static_cast<const LumSpread*>(job.plane);
    const float* R = MP_DiffReciprocalLUT + 65536;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* px = job.source + (int64_t)y * job.width * 3;
        uint16_t* out = job.destination + (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x, px += 3) {
            // The luminance of the centre is computed afresh in float and used for the tone factor
            // and the brightness scaling, while the neighbours use the integer luminance stored in
            // the plane.
            const float l0 = (float)px[0] * MP_HDR_INV65535 * job.lumFloat[0] +
                             (float)px[1] * MP_HDR_INV65535 * job.lumFloat[1] +
                             (float)px[2] * MP_HDR_INV65535 * job.lumFloat[2];
            const float inv = 1.0f / (l0 + 0.001f);
            const float scaled = l0 * 65535.0f;
            // Held to 0 to 65535 because it indexes R together with a neighbour's luminance, and
            // the difference must stay within the table.
            const int i0 = scaled > 0.0f ? (scaled < 65535.0f ? (int)scaled : 65535) : 0;
            float sum = 0.0f, total = 0.0f;
            MP_HDRForWindow(job, x, y, job.step, [&](int dx, int dy, int64_t n) {
                // The range weight times the kernel weight. The index is signed, which works
                // because R points at the middle of its table.
                const float g = R[i0 - plane[n].lum] * MP_HDRKernelWeight(dx, dy);
                sum += g * MP_FloatLUT[spreadIndex(inv, plane[n].spread)];
                total += g;
            });
            // Dividing by the sum of the weights makes this a weighted mean, so windows cut at the
            // border need no correction.
            out[x] = MP_HDRWeightValue((1.0f - fabsf(job.daynight - l0)) * sum / total * job.weight);
        }
    }
}

void lumrgbCross(TaskFuncParams task)
{
    const ColourWeightJob& job = MP_JobOf<ColourWeightJob>(task);
    const LumSpread* plane = static_cast<const LumSpread*>(job.plane);
    const float* R = MP_DiffReciprocalLUT + 65536;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        uint16_t* out = job.destination + (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x) {
            const MP_HDRCross c = MP_HDRCrossOf(x, y, job.width, job.height);
            const int lc = plane[(int64_t)y * job.width + x].lum;
            // R at the luminance itself is 1 / (luminance + 0.001), the same brightness factor
            // that lumrgbRows computes, here taken from the table.
            const float inv = R[lc];
            float weighted = 0.0f, total = 0.0f;
            // The centre is left out. The four neighbours are equally far away, so a kernel weight
            // would cancel between the two sums and is not applied.
            for (int64_t n : {c.up, c.left, c.right, c.down}) {
                const float g = R[lc - plane[n].lum];
                weighted += g * MP_FloatLUT[spreadIndex(inv, plane[n].spread)];
                total += g;
            }
            out[x] = MP_HDRWeightValue(MP_HDRDayNightLUT[lc] / total * weighted);
        }
    }
}

// ---- satlig: pair plane {int V, int S} and a luminance plane ----

struct ValueShare {
    // The value is the largest channel, and the share is the smallest one relative to it on a
    // scale of 65535. Grey therefore has the full share and a pure colour has 0, the reverse of
    // saturation; only differences are used, so the direction does not matter.
    int32_t value;
    int32_t share;
};

void satligPlane(TaskFuncParams task)
{
    const ColourWeightJob& job = MP_JobOf<ColourWeightJob>(task);
    ValueShare* pairs = static_cast<ValueShare*>(job.plane);
    uint16_t* lum = static_cast<uint16_t*>(job.plane2);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* px = job.source + (int64_t)y * job.width * 3;
        const int64_t row = (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x, px += 3) {
            const int v = MP_HDRMax3(px[0], px[1], px[2]);
            // The minimum is found as the negated maximum of the negated channels: 100, 50, 25
            // gives -(-25) = 25.
            const int m = -MP_HDRMax3(-px[0], -px[1], -px[2]);
            pairs[row + x].value = v;
            // For 25 out of 100 the share is 16383. Black would divide by zero and is given 0.
            pairs[row + x].share = v > 0 ? (int)((float)m / (float)v * 65535.0f) : 0;
            lum[row + x] = (uint16_t)MP_HDRLumIndex(job.lum16384, px);
        }
    }
}

void satligTables(TaskFuncParams task)
{
    const ColourWeightJob& job = MP_JobOf<ColourWeightJob>(task);
    MP_HDRFillInverseDifference(task.rowBegin, task.rowEnd);
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        const float x = (float)i * MP_HDR_INV65535;
        const float ps = MP_PowFloat(x, job.bilateralpower);
        // The power is stored for both signs, so that the workers can look up a signed difference
        // directly.
        MP_HDR_SIGNED(MP_DiffPowerLUT, i) = ps;
        MP_HDR_SIGNED(MP_DiffPowerLUT, -i) = ps;
        MP_HDRDayNightLUT[i] = (1.0f - fabsf(job.daynight - x)) * job.weight * 10.0f;
    }
}

void satligRows(TaskFuncParams task)
{
    const ColourWeightJob& job = MP_JobOf<ColourWeightJob>(task);
    const ValueShare* pairs = static_cast<const ValueShare*>(job.plane);
    const uint16_t* lum = static_cast<const uint16_t*>(job.plane2);
    const float* R = MP_DiffReciprocalLUT + 65536;
    const float* PS = MP_DiffPowerLUT + 65536;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        uint16_t* out = job.destination + (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x) {
            const int64_t i = (int64_t)y * job.width + x;
            const int lc = lum[i];
            const ValueShare c = pairs[i];
            float sum = 0.0f, total = 0.0f;
            MP_HDRForWindow(job, x, y, job.step, [&](int dx, int dy, int64_t n) {
                const float g = R[lc - lum[n]] * MP_HDRKernelWeight(dx, dy);
                // Adds the change in share and the change in value under one weight. Each is
                // looked up separately, so a neighbour differing in both counts for both.
                sum += g * PS[pairs[n].share - c.share] + g * PS[pairs[n].value - c.value];
                total += g;
            });
            // Clamping must come before the root: the tone factor can be negative when daynight
            // lies far outside 0 to 1, and the root of a negative number is NaN.
            out[x] = MP_HDRWeightValue(sqrtf(MP_HDRClamp01(sum * MP_HDRDayNightLUT[lc] / total)));
        }
    }
}

void satligCross(TaskFuncParams task)
{
    const ColourWeightJob& job = MP_JobOf<ColourWeightJob>(task);
    const ValueShare* pairs = static_cast<const ValueShare*>(job.plane);
    const uint16_t* lum = static_cast<const uint16_t*>(job.plane2);
    const float* R = MP_DiffReciprocalLUT + 65536;
    const float* PS = MP_DiffPowerLUT + 65536;
    const float k10 = MP_HDRKernelWeight(1, 0);
    // The centre differs from itself by nothing, so it enters the divisor and not the terms. Its
    // range weight is 1 / 0.001 = 1000, against about 9.9 for a neighbour whose luminance differs
    // by 0.1, so it pulls the result down strongly.
    const float centreWeight = R[0] * MP_HDRKernelWeight(0, 0);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        uint16_t* out = job.destination + (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x) {
            const MP_HDRCross cr = MP_HDRCrossOf(x, y, job.width, job.height);
            const int64_t i = (int64_t)y * job.width + x;
            const int lc = lum[i];
            const ValueShare c = pairs[i];
            float terms = 0.0f, total = 0.0f;
            for (int64_t n : {cr.up, cr.left, cr.right, cr.down}) {
                const float g = R[lc - lum[n]];
                terms += g * (PS[pairs[n].share - c.share] + PS[pairs[n].value - c.value]);
                total += g;
            }
            // The distance weight is the same for all four neighbours and is therefore multiplied
            // in once, here, instead of in the loop.
            const float w = MP_HDRDayNightLUT[lc] * k10 * terms / (k10 * total + centreWeight);
            out[x] = MP_HDRWeightValue(sqrtf(MP_HDRClamp01(w)));
        }
    }
}

// ---- lumentropy: luminance plane raised to globalev ----

void entropyTables(TaskFuncParams task)
{
    const ColourWeightJob& job = MP_JobOf<ColourWeightJob>(task);
    MP_HDRFillInverseDifference(task.rowBegin, task.rowEnd);
    for (int i = task.rowBegin; i < task.rowEnd; ++i) {
        const float x = (float)i * MP_HDR_INV65535;
        // The small exponent makes even slight differences count: 0.001 already gives about 0.5.
        const float p01 = MP_PowFloat(x, 0.1f);
        MP_HDR_SIGNED(MP_DiffPowerLUT, i) = p01;
        MP_HDR_SIGNED(MP_DiffPowerLUT, -i) = p01;
        // The term is -x log2(x), with the argument shifted so that the logarithm stays finite at
        // x = 0. It is 0 at black and close to 0.5 at x = 0.5.
        MP_CurveLUT[i] = -(logf(x * 0.999f + 0.001f) * x * kColourInvLn2);
        MP_HDRPowerLUT[i] = MP_PowFloat(2.0f * x, job.bilateralpower);
        MP_HDRDayNightLUT[i] = (1.0f - fabsf(job.daynight - x)) * job.weight;
        MP_IntLUT[i] = (int)(65535.0f * MP_PowFloat(x, job.globalev));
    }
}

// PB at the information I (0..2) on the 65,535 scale.
inline float entropyPower(float information)
{
    // The table holds (2x)^bilateralpower and the index stands for half the information, so the
    // result is about information^bilateralpower. An information of 1.5 reads entry 49151. Callers
    // must limit the value first, because the 16-bit cast would wrap anything above 2.
    return MP_HDRPowerLUT[(uint16_t)(int)(information * 32767.5f)];
}

// (int)(daynight x 65535), held where an int can hold it.
int dayNightTarget(float daynight)
{
    // The limits avoid an undefined cast for extreme settings and leave room for subtracting a
    // 16-bit luminance afterwards. NaN fails the first comparison and takes the lower limit.
    const float t = daynight * 65535.0f;
    return t > -1.0e9f ? (t < 1.0e9f ? (int)t : 1000000000) : -1000000000;
}

void entropyRows(TaskFuncParams task)
{
    const ColourWeightJob& job = MP_JobOf<ColourWeightJob>(task);
    const uint16_t* plane = static_cast<const uint16_t*>(job.plane);
    const float* R = MP_DiffReciprocalLUT + 65536;
    const float* P01 = MP_DiffPowerLUT + 65536;
    const int target = dayNightTarget(job.daynight);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        uint16_t* out = job.destination + (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x) {
            const int pc = plane[(int64_t)y * job.width + x];
            float sum = 0.0f, total = 0.0f;
            MP_HDRForWindow(job, x, y, job.step, [&](int dx, int dy, int64_t n) {
                const int pn = plane[n];
                const float fr = MP_HDRKernelWeight(dx, dy) * R[pc - pn];
                // Combines the neighbour's own entropy term with its difference from the centre,
                // so a neighbour counts through its tone as well as through contrast.
                float information = MP_CurveLUT[pn] + P01[pc - pn];
                information = information > 0.0f ? (information < 2.0f ? information : 2.0f) : 0.0f;
                sum += fr * entropyPower(information);
                total += fr;
            });
            // The target is compared with the plane value, that is, with the luminance after the
            // globalev power. With daynight 0.5 the target is 32767, and a plane value of 16384
            // gives the factor 0.75.
            const int e = target - pc;
            const float w = (1.0f - (float)abs(e) * MP_HDR_INV65535) * sum / total * job.weight;
            out[x] = MP_HDRWeightValue(w);
        }
    }
}

void entropyCross(TaskFuncParams task)
{
    const ColourWeightJob& job = MP_JobOf<ColourWeightJob>(task);
    const uint16_t* plane = static_cast<const uint16_t*>(job.plane);
    const float* R = MP_DiffReciprocalLUT + 65536;
    const float* P01 = MP_DiffPowerLUT + 65536;
    const float k10 = MP_HDRKernelWeight(1, 0);
    const float g0 = MP_HDRKernelWeight(0, 0) * R[0];
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        uint16_t* out = job.destination + (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x) {
            const MP_HDRCross c = MP_HDRCrossOf(x, y, job.width, job.height);
            const int pc = plane[(int64_t)y * job.width + x];
            // The centre adds its own entropy term here, unlike in satligCross, where its
            // contribution to the terms is nil. Its difference to itself is 0, so P01[0] adds
            // nothing.
            const float t0 = g0 * entropyPower(fminf(MP_CurveLUT[pc] + P01[0], 2.0f));
            float terms = 0.0f, total = 0.0f;
            for (int64_t n : {c.up, c.left, c.right, c.down}) {
                const int pn = plane[n];
                const float g = R[pc - pn];
                terms += g * entropyPower(fminf(MP_CurveLUT[pn] + P01[pc - pn], 2.0f));
                total += g;
            }
            // The centre carries its own weight g0 and the four neighbours share k10, in the
            // numerator and the divisor alike, which makes this a weighted mean over five pixels.
            const float w = (t0 + k10 * terms) * MP_HDRDayNightLUT[pc] / (g0 + k10 * total);
            out[x] = MP_HDRWeightValue(w);
        }
    }
}

}  // namespace

int MP_calcPixelHDRlumrgb(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    ColourWeightJob job;
    if (!MP_HDRStartWindowed(&job, params, width, height, source, destination, 8))
        return MP_OUTOFMEMORY;
    // The plane, the kernel weights and the tables all have to be complete before the rows run, as
    // every output pixel reads from all of them.
    MP_HDRRunPlanePass(lumrgbPlane, &job, params);
    MP_HDRFillKernelWeights(&job);
    MP_HDRRunTablePass(lumrgbTables, &job, params);
    runColourRows(lumrgbRows, lumrgbCross, &job, params);
    return MP_SUCCESS;
}

int MP_calcPixelHDRsatlig(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    ColourWeightJob job;
    if (!MP_HDRStartWindowed(&job, params, width, height, source, destination, 8))
        return MP_OUTOFMEMORY;
    // The luminance plane belongs to this local object and the job merely borrows the pointer, so
    // the object must live until the last pass has ended.
    MP_OperatorPlane lum(MP_ImageBytes(width, height, 2));
    job.plane2 = lum.as<uint16_t>();
    if (!job.plane2)
        return MP_OUTOFMEMORY;
    MP_HDRRunPlanePass(satligPlane, &job, params);
    MP_HDRFillKernelWeights(&job);
    MP_HDRRunTablePass(satligTables, &job, params);
    runColourRows(satligRows, satligCross, &job, params);
    return MP_SUCCESS;
}

int MP_calcPixelHDRlumentropy(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    ColourWeightJob job;
    if (!MP_HDRStartWindowed(&job, params, width, height, source, destination, 2))
        return MP_OUTOFMEMORY;
    // In contrast to the two entries above, the tables come before the plane: the plane holds the
    // luminance raised to globalev, and entropyTables is what fills MP_IntLUT with that power.
    // Keep this order.
    MP_HDRRunTablePass(entropyTables, &job, params);
    MP_HDRRunPlanePass(MP_HDRLumPowerPlane, &job, params);
    MP_HDRFillKernelWeights(&job);
    runColourRows(entropyRows, entropyCross, &job, params);
    return MP_SUCCESS;
}
