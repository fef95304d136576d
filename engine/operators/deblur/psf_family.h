#pragma once

// The blur-kernel family: camera-shake reduction by a blur kernel (point-
// spread function) estimated from the image itself. A kernel entry measures
// how little the image changes when shifted by its offset; shaped and cut to
// its strongest taps it becomes an 8-bit integer kernel, and each pixel is
// raised by its relative excess over the kernel-blurred surround. The pieces
// here are shared by the whole-image drivers, the per-channel drivers and the
// super-resolution passes.
//
// The detail prefilter branch of the family is left out: the flag word that
// would enable it is never set.

#include "engine/operators/frame/operator_job.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/task_runner.h"

#include <cmath>
#include <cstdint>
#include <vector>

struct MP_Params;

// Largest kernel radius: the first of the engine's kernel estimation sizes,
// fixed here because it sizes the kernel buffers.
#define MP_PSF_MAX_RADIUS 50
#define MP_PSF_KERNEL_SIDE (2 * MP_PSF_MAX_RADIUS + 1)  // offsets -50 .. 50

// Kernel of one level, indexed by offset + 50. Rows without taps have
// firstColumn > lastColumn.
struct MP_PsfKernel {
    float weights[MP_PSF_KERNEL_SIDE * MP_PSF_KERNEL_SIDE];
    int32_t taps[MP_PSF_KERNEL_SIDE * MP_PSF_KERNEL_SIDE];
    int32_t firstColumn[MP_PSF_KERNEL_SIDE];
    int32_t lastColumn[MP_PSF_KERNEL_SIDE];
    int firstRow = 0;       // first and last kernel row with a tap (offsets)
    int lastRow = -1;
    int firstTapColumn = -MP_PSF_MAX_RADIUS;  // leftmost and rightmost column with a tap
    int lastTapColumn = MP_PSF_MAX_RADIUS;    // (offsets; the whole side when not known)
    int64_t tapTotal = 0;   // sum of all integer taps
    bool floatSums = false; // the total exceeds 65535: rows are added in float
    int kept = 0;           // taps at or above the threshold

    float& weight(int y, int x) { return weights[(y + MP_PSF_MAX_RADIUS) * MP_PSF_KERNEL_SIDE + x + MP_PSF_MAX_RADIUS]; }
    const int32_t* tapRow(int y) const { return taps + (y + MP_PSF_MAX_RADIUS) * MP_PSF_KERNEL_SIDE + MP_PSF_MAX_RADIUS; }
};

// The family's job record. luminancePlane of the base record holds the plane
// the kernel is estimated from (luminance or one channel); radius is w.
struct MP_PsfJob : MP_OperatorJob {
    int sampleStep = 1;          // the estimate samples every d-th row and column
    float strength = 0.0f;       // S (D of the local kernel)
    float noiseWeight = 0.0f;    // n of the noise weight table
    float artefactWeight = 0.0f; // a of the artefact limiter
    float typ = 0.0f;            // t: 0 estimates from the plane, 1 from its detail, between mixes
    int channel = 0;             // channel of the per-channel members
    uint16_t* detailPlane = nullptr;
    const uint16_t* savedCopy = nullptr;  // the source as it was at entry
    MP_PsfKernel* kernel = nullptr;
};

// Noise weight by detail value: entry i = 1 - n + n sqrt(i k). The weight it
// was last filled with is recorded (-1 before the first fill).
extern float MP_psfNoiseWeightTable[65536];
float MP_PsfRecordedNoiseWeight();

// Fills the table for job->noiseWeight in `bands` bands and records it.
void MP_FillPsfNoiseWeightTable(MP_PsfJob* job, MP_Params* params, int bands);

void MP_PSFNoiseWeightWorker(TaskFuncParams task);
// Kernel rows rowBegin .. rowEnd (inclusive, signed) of the self-similarity estimate.
void MP_PSFEstimateWorker(TaskFuncParams task);
// The final blend of the whole-image members: the masked sequence with the
// saved copy as base pixel and the destination as the operator's result.
void MP_PSFBlendWorker(TaskFuncParams task);

// Slider values that the family reads as ratios are taken within [0, 1]:
// outside it the level ratio would reach 1 (a schedule without end) and the
// kernel exponent 0 or below.
inline float MP_PsfUnitSlider(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// The radii of the levels: X0, X0 f, X0 f^2, ..., the first always, the rest
// while at least 1.4. `distinct` counts the values whose integer part is at
// least 1 and differs from the one before (L).
struct MP_PsfLevelSchedule {
    std::vector<float> values;
    int distinct = 0;
};
MP_PsfLevelSchedule MP_PsfLevels(float largestRadius, float ratio);

// Largest radius X0 = 49 v s + 1 of the radius slider v and preview scale s.
float MP_PsfLargestRadius(const MP_Params* params);

// The settings the whole-image and per-channel members share.
struct MP_PsfSettings {
    MP_PsfLevelSchedule levels;
    float strength = 0.0f;  // S = 15 p[2][0] / L
    float keptShare = 0.0f; // 0.05 + 0.2 q, q = p[4][0]^2
    float exponent = 3.0f;  // g = 3 - 1.5 t
    float typ = 0.0f;
    float artefact = 0.0f;
    float noise = 0.0f;
};
// False when a setting is not a finite number (the image is then kept).
bool MP_ReadPsfSettings(const MP_Params* params, MP_PsfSettings* settings);

// Kernel radius of a level: w = max(1, (int)X) limited to width / 4, height / 4
// and the kernel size. 0 for images below 4 pixels, where no level runs.
int MP_PsfLevelRadius(float X, int width, int height);

// Sampling step d = max(1, min(width, height) / 93).
int MP_PsfSampleStep(int width, int height);

// Estimates the kernel of radius job->radius from job->luminancePlane and
// job->detailPlane (estimate pass over the kernel rows in thread-count
// bands), shapes it and builds the integer kernel. Returns the kept taps m.
int MP_PsfEstimateKernel(MP_PsfJob* job, MP_Params* params, float exponent, float keptShare);

// The shaping steps on the float kernel of radius w, then the integer kernel.
void MP_PsfShapeKernel(MP_PsfKernel* kernel, int w, float exponent, float keptShare);

// Gain of the deconvolution step for blurred sum B over weight Wt, plane
// value Y and noise weight e; 0 or above.
inline float MP_PsfGain(float B, int64_t Wt, float Y, float e, float S, float a)
{
    const float ratio = B / ((Y + 1.0f) * (float)Wt);
    const float G1 = (1.0f - (ratio - 1.0f) * S) * e + (1.0f - e);
    float z = 1.0f - std::fabs(Y * MP_FLOAT_PIXEL_UNIT * (G1 - 1.0f));
    z = z * z;
    z = z * z;
    z = z * z;
    z = z * z;
    z = z * a + (1.0f - a);
    const float G = G1 * z + (1.0f - z);
    return G < 0.0f ? 0.0f : G;
}

// Kernel-weighted sum B and weight Wt of the plane around (x, y), the window
// clipped to the image. Rows are summed in 32 bits; with a tap total above
// 65535 the row sums are added in float, else exactly. Interior pixels (the
// whole window inside the image) skip the clipping and take the tap total.
template <bool Interior>
inline void MP_PsfWindowSums(const MP_PsfKernel& k, const uint16_t* plane, int width, int height, int x, int y,
                             float* B, int64_t* Wt)
{
    const int y0 = Interior ? k.firstRow : (k.firstRow > -y ? k.firstRow : -y);
    const int y1 = Interior ? k.lastRow : (k.lastRow < height - 1 - y ? k.lastRow : height - 1 - y);
    uint64_t exact = 0;
    float sum = 0.0f;
    int64_t weight = 0;
    for (int ky = y0; ky <= y1; ++ky) {
        int c0 = k.firstColumn[ky + MP_PSF_MAX_RADIUS];
        int c1 = k.lastColumn[ky + MP_PSF_MAX_RADIUS];
        if (!Interior) {
            c0 = c0 > -x ? c0 : -x;
            c1 = c1 < width - 1 - x ? c1 : width - 1 - x;
        }
        if (c0 > c1)
            continue;
        const int32_t* taps = k.tapRow(ky);
        const uint16_t* row = plane + ((int64_t)y + ky) * width + x;
        uint32_t rowSum = 0;
        for (int kx = c0; kx <= c1; ++kx)
            rowSum += (uint32_t)taps[kx] * row[kx];
        if (!Interior)
            for (int kx = c0; kx <= c1; ++kx)
                weight += taps[kx];
        if (k.floatSums)
            sum += (float)rowSum;
        else
            exact += rowSum;
    }
    *B = k.floatSums ? sum : (float)(uint32_t)exact;
    *Wt = Interior ? k.tapTotal : weight;
}

// True when every tap of the window of pixel (x, y) lies inside the image:
// the clipped sums are then those of the whole window.
inline bool MP_PsfInterior(const MP_PsfKernel& k, int x, int y, int width, int height)
{
    return x + k.firstTapColumn >= 0 && x + k.lastTapColumn <= width - 1 && y + k.firstRow >= 0 &&
           y + k.lastRow <= height - 1;
}

// Copies job->source into savedCopy (and into the destination when that is
// another buffer) and records the copy in the job. The copies run on the
// calling thread: a cancel request cannot leave them half done, so the saved
// copy is always whole when a cancelled run puts it back.
void MP_PsfSaveSource(MP_PsfJob* job, uint16_t* savedCopy);

// A cancelled run never leaves a half-processed image: the destination gets
// the saved source back. Returns MP_SUCCESS.
int MP_PsfFinish(const MP_PsfJob& job);

// The buffers a family driver owns for one call: the kernel and, for the
// drivers whose planes must survive nested calls, nothing else; the planes
// live in the engine scratch block (saved copy, plane, detail plane).
struct MP_PsfScratch {
    uint16_t* savedCopy = nullptr;
    uint16_t* plane = nullptr;
    uint16_t* detail = nullptr;
};
// Takes the scratch block (width x height x 10 bytes); false when it cannot be had.
bool MP_TakePsfScratch(int width, int height, MP_PsfScratch* scratch);
