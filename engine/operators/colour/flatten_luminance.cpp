/*
 * Mixes a treated copy of the picture into the source, weighted per pixel by local flatness and by
 * closeness to a reference luminance. Two other operators prepare the copy in a work image; the
 * flatness and mean planes are then measured on the source, the window and curve tables are
 * filled, and the mixing worker combines them all inside the work image. The source has to stay
 * unchanged until the final composite, which takes it together with the work image. The planes
 * have a direct and a row-buffered form that must agree to the bit.
 */
#include "engine/operators/colour/flatten_luminance.h"

#include "engine/filters/box_blur.h"
#include "engine/operators/colour/colour_intensity.h"
#include "engine/operators/colour/composite_steps.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/gradation/soft_contrast.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

struct FlattenJob : MP_OperatorJob {
    uint16_t* flatness = nullptr;
    uint16_t* mean = nullptr;
    const uint16_t* work = nullptr;      // desaturated, softened image
    const int32_t* window = nullptr;     // weight q by mean value
    const int32_t* curve = nullptr;      // trunc((g / 65535)^x x 65535) by g
};

inline int sumAt(const uint16_t* source, int64_t pixel)
{
    const uint16_t* s = source + pixel * 3;
    return s[0] + s[1] + s[2];
}

// The planes of pixel x of row y from the neighbourhood sum D over n positions.
inline void storePlanes(const FlattenJob& job, int64_t i, int S, int64_t D, int n)
{
    // D adds differences of channel sums, so a third of it over n is the mean difference per
    // channel. For f = 0.1, spread is 0.0769 and flat is 1 - 2 x 0.277 = 0.445, stored as about
    // 29,180. Flatness reaches 0 at spread 0.25, which is f = 0.26875.
    const float f = (float)(D / 3) / (float)n * MP_FLOAT_PIXEL_UNIT;
    const float spread = std::clamp((f - 0.025f) / 0.975f, 0.0f, 1.0f);
    const float flat = 1.0f - std::clamp(2.0f * std::sqrt(spread), 0.0f, 1.0f);
    job.mean[i] = (uint16_t)(S / 3);
    job.flatness[i] = (uint16_t)(int)(flat * 65535.0f);
}

// Pixel by pixel: the reference form, and the form of a band whose row
// buffer cannot be had.
void flattenPlanesDirect(const FlattenJob& job, int rowBegin, int rowEnd)
{
    const int w = job.width;
    const int h = job.height;
    for (int y = rowBegin; y < rowEnd; ++y) {
        // The window is cut at the picture's edge instead of repeating pixels, and the divisor
        // follows: a corner pixel of a large picture averages over 4 x 4 = 16 positions.
        const int y0 = std::max(0, y - 3);
        const int y1 = std::min(h - 1, y + 3);
        for (int x = 0; x < w; ++x) {
            const int64_t i = (int64_t)y * w + x;
            const int S = sumAt(job.source, i);
            const int x0 = std::max(0, x - 3);
            const int x1 = std::min(w - 1, x + 3);
            int64_t D = 0;
            for (int v = y0; v <= y1; ++v)
                for (int u = x0; u <= x1; ++u)
                    D += std::abs(sumAt(job.source, (int64_t)v * w + u) - S);
            storePlanes(job, i, S, D, (y1 - y0 + 1) * (x1 - x0 + 1));
        }
    }
}

// D[x] += |row[x + u] - centre[x]| over the columns that stay inside the
// picture. Integer sums: the vector form gives the same bits.
__attribute__((always_inline)) inline void addDifferences(int32_t* D, const int32_t* row, const int32_t* centre,
                                                          int w)
{
    // Each offset u skips the columns whose neighbour would lie outside: u = -3 starts at x = 3, u
    // = 3 stops at w - 3. In a picture narrower than the offset the loop is empty. At most 49
    // differences of up to 196,605 are added per pixel, about 9.6 million, which fits 32 bits.
    for (int u = -3; u <= 3; ++u) {
        const int xBegin = std::max(0, -u);
        const int xEnd = std::min(w, w - u);
        for (int x = xBegin; x < xEnd; ++x)
            D[x] += std::abs(row[x + u] - centre[x]);
    }
}

void addDifferencesPlain(int32_t* D, const int32_t* row, const int32_t* centre, int w)
{
    addDifferences(D, row, centre, w);
}

MP_AVX2 void addDifferencesAvx2(int32_t* D, const int32_t* row, const int32_t* centre, int w)
{
    addDifferences(D, row, centre, w);
}

// The channel sums of the band's rows and three rows either side are taken
// once; then each of the 49 offsets adds its differences along the whole row,
// a loop the compiler runs on vectors. The integer sums are those of the
// direct form, so are the planes.
void flattenPlanesWorker(TaskFuncParams task)
{
    const FlattenJob& job = MP_JobOf<FlattenJob>(task);
    const int w = job.width;
    const int h = job.height;
    const int r0 = std::max(0, task.rowBegin - 3);
    const int r1 = std::min(h, task.rowEnd + 3);
    // Room for the channel sums of rows r0 to r1 - 1, plus one more row for the accumulators D.
    // Each band has its own buffer, so bands share no writable rows here.
    MP_OperatorPlane buffer(MP_OperatorFastPath() ? (uint64_t)((int64_t)(r1 - r0) + 1) * w * sizeof(int32_t) : 0);
    if (!buffer) {
        flattenPlanesDirect(job, task.rowBegin, task.rowEnd);
        return;
    }
    auto add = MP_OperatorVectorPath() ? addDifferencesAvx2 : addDifferencesPlain;
    int32_t* sums = buffer.as<int32_t>();
    int32_t* D = sums + (int64_t)(r1 - r0) * w;
    for (int v = r0; v < r1; ++v)
        for (int x = 0; x < w; ++x)
            sums[(int64_t)(v - r0) * w + x] = sumAt(job.source, (int64_t)v * w + x);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int y0 = std::max(0, y - 3);
        const int y1 = std::min(h - 1, y + 3);
        const int32_t* centre = sums + (int64_t)(y - r0) * w;
        // D gathers the differences of a single output row, so it has to start from zero for each
        // y.
        std::fill(D, D + w, 0);
        for (int v = y0; v <= y1; ++v) {
            add(D, sums + (int64_t)(v - r0) * w, centre, w);
        }
        const int rows = y1 - y0 + 1;
        for (int x = 0; x < w; ++x) {
            // Must count exactly the columns that addDifferences visited for this x, or the mean
            // would differ from the direct form near the left and right edges.
            const int columns = std::min(w - 1, x + 3) - std::max(0, x - 3) + 1;
            storePlanes(job, (int64_t)y * w + x, centre[x], D[x], rows * columns);
        }
    }
}

void flattenWorker(TaskFuncParams task)
{
    const FlattenJob& job = MP_JobOf<FlattenJob>(task);
    const int64_t begin = (int64_t)task.rowBegin * job.width;
    const int64_t end = (int64_t)task.rowEnd * job.width;
    for (int64_t i = begin; i < end; ++i) {
        // Both weights are in units of 1/16384; the shift brings the 16-bit flatness to that
        // scale. With u = 30,000, a curve value of 20,000, q = 8,192 and flatness 32,768, inner is
        // 25,000 and the result is 27,500. The work image may also be the destination, because
        // each channel is read before it is overwritten.
        const int64_t q = job.window[job.mean[i]];
        const int64_t r = job.flatness[i] >> 2;
        const uint16_t* u = job.source + i * 3;
        uint16_t* d = job.destination + i * 3;
        const uint16_t* g = job.work + i * 3;
        for (int c = 0; c < 3; ++c) {
            const int64_t inner = ((16384 - q) * u[c] + q * job.curve[g[c]]) >> 14;
            d[c] = (uint16_t)((r * inner + (16384 - r) * u[c]) >> 14);
        }
    }
}

void runPlanePass(TaskFunc worker, FlattenJob* job, MP_Params* params)
{
    const int threads = MP_UI_GetIdealThreadCount();
    MP_RunMainPass(worker, job, params, job->height, MP_MainPassWaves(job->height, (float)(threads * 64)),
                   MP_OperatorBands(), MP_PROGRESS_NEVER);
}

}  // namespace

void MP_CalcFlattenPlanes(int width, int height, const uint16_t* source, uint16_t* flatness, uint16_t* mean)
{
    FlattenJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.flatness = flatness;
    job.mean = mean;
    // The plane worker reads nothing but the job, so no settings block is handed over.
    runPlanePass(flattenPlanesWorker, &job, nullptr);
}

void MP_FillFlattenWindow(int32_t* table, float reference, float w, float a)
{
    const float d = 0.15f * w + 0.1f;
    for (int i = 0; i < MP_SHARED_INT_TABLE_SIZE; ++i) {
        // Clamping the distance to d makes the weight 0 from there on and keeps the root's
        // argument from going negative. With w = 0 and a = 1, d is 0.1, and a value 0.05 away from
        // the reference gets sqrt(0.5) x 16383, about 11,580.
        const float distance = std::clamp(std::fabs(reference - (float)i * MP_FLOAT_PIXEL_UNIT), 0.0f, d);
        table[i] = (int32_t)(std::clamp(std::sqrt(1.0f - distance / d), 0.0f, 1.0f) * 16383.0f * a);
    }
}

int MP_calcPixelFlattenLuminance(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float a = params->p[0][0];
    const float w = params->p[1][0];
    const float e = params->p[2][0];
    // The reference colour is checked too, since a NaN or infinity would otherwise reach the
    // float-to-integer conversions that fill the tables.
    if (!MP_SettingsFinite({a, w, e, params->p[3][2], params->p[3][3], params->p[3][4]}))
        return MP_KeepInput(width, height, source, destination);
    MP_OperatorPlane work(MP_ImageBytes(width, height, 6));
    MP_OperatorPlane flatness(MP_ImageBytes(width, height, 2));
    MP_OperatorPlane mean(MP_ImageBytes(width, height, 2));
    if (!work || !flatness || !mean)
        return MP_OUTOFMEMORY;
    uint16_t* image = work.as<uint16_t>();
    auto copy = std::make_unique<MP_Params>(*params);
    const MP_CompositeProgress progress;

    progress.narrow(0.0f, 0.5f);
    // The position handed to the first step falls from 0.25 at a = 0 to 0 at a = 1.
    copy->p[0][0] = 0.25f - 0.25f * a;
    MP_SetCompositeFlatCurve(copy.get(), 1);
    MP_SetCompositeNoBlend(copy.get(), 2);
    MP_ClearCompositeRow(copy.get(), 3);
    // The work image is blended only when this first step wrote it.
    if (MP_calcPixelColorIntensity(width, height, source, image, 6, 6, copy.get()) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    progress.narrow(0.5f, 0.5f);
    // This step has two leading values instead of one, so the curve, blend and cleared rows each
    // sit one row lower. They must all be set again, because the copy still holds the first step's
    // layout.
    copy->p[0][0] = w;
    copy->p[1][0] = 0.0f;
    MP_SetCompositeFlatCurve(copy.get(), 2);
    MP_SetCompositeNoBlend(copy.get(), 3);
    MP_ClearCompositeRow(copy.get(), 4);
    MP_calcPixelSoftDetail(width, height, image, image, 6, 6, copy.get());
    progress.narrow(1.0f, 0.0f);

    // Measured on the source, not on the work image, whose softening would make detailed areas
    // look flat.
    MP_CalcFlattenPlanes(width, height, source, flatness.as<uint16_t>(), mean.as<uint16_t>());
    // Only the flatness is blurred, in place, so the mix changes gradually across borders of flat
    // areas; the mean keeps selecting the window weight per pixel.
    MP_MT_BoxBlurGrey16(2, 2, width, height, flatness.as<uint16_t>(), flatness.as<uint16_t>(), 2, 2);

    const float reference = params->lumr * params->p[3][2] + params->lumg * params->p[3][3] +
                            params->lumb * params->p[3][4];
    int32_t* window = MP_SharedIntTables[0];
    int32_t* curve = MP_SharedIntTables[1];
    MP_FillFlattenWindow(window, reference, w, a);
    // Runs from 1.95 at e = 0 to 0.05 at e = 1 and is exactly neutral, 1.0, at e = 0.5. Black and
    // full scale keep their values for any of these exponents.
    const float exponent = (1.0f - e) * 1.9f + 0.05f;
    for (int g = 0; g < MP_SHARED_INT_TABLE_SIZE; ++g)
        curve[g] = (int32_t)(powf((float)g * MP_FLOAT_PIXEL_UNIT, exponent) * 65535.0f);

    FlattenJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    // The mix goes back into the work image, which leaves the source intact for the composite even
    // when the caller passed one buffer for both ends.
    job.destination = image;
    job.work = image;
    job.flatness = flatness.as<uint16_t>();
    job.mean = mean.as<uint16_t>();
    job.window = window;
    job.curve = curve;
    runPlanePass(flattenWorker, &job, params);
    return MP_FinishComposite(width, height, source, image, destination, params, 4);
}
