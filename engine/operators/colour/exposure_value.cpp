/*
 * Brightens or darkens a picture through a power curve and, when darkening, also stretches the
 * result a little between its own extremes. Two sliders become one signed amount, which sets the
 * scale and exponent of the curve; the curve is tabulated, the source is read through it into a
 * float image, and the row workers store from there. Table, conversion, range measurement and
 * output must run in that order, since each builds on the one before.
 */
#include "engine/operators/colour/exposure_operators.h"

#include "engine/filters/masked_worker.h"
#include "engine/operators/colour/colour_params.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <cmath>

namespace {

struct ExposureValueJob : MP_OperatorJob {
    float k = 1.0f;        // input scale of the curve
    float stretch = 0.0f;  // t: share of the stretch between lo and hi
    float lo = 0.0f;
    float hi = 1.0f;
};

void exposureValueToFloatWorker(TaskFuncParams task)
{
    const ExposureValueJob& job = MP_JobOf<ExposureValueJob>(task);
    const int64_t begin = (int64_t)task.rowBegin * job.width * 3;
    const int64_t end = (int64_t)task.rowEnd * job.width * 3;
    for (int64_t i = begin; i < end; ++i)
        job.floatPlane[i] = MP_SharedFloatTable1[job.source[i]];
}

struct Stretch {
    float lo, t, range;

    explicit Stretch(const ExposureValueJob& job) : lo(job.lo), t(job.stretch), range(job.hi - job.lo) {}

    float channel(float x) const { return (x - lo) * t / range + x * (1.0f - t); }

    float3 operator()(const float* p) const { return float3{channel(p[0]), channel(p[1]), channel(p[2])}; }
};

void exposureValueRowWorker(TaskFuncParams task)
{
    const ExposureValueJob& job = MP_JobOf<ExposureValueJob>(task);
    const Stretch stretch(job);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const float* w = job.floatPlane + (int64_t)y * job.width * 3;
        uint16_t* d = job.destination + (int64_t)y * job.width * 3;
        for (int x = 0; x < job.width; ++x, w += 3, d += 3)
            MP_StoreFloatPixel(d, stretch(w));
    }
}

void exposureValueMaskedRowWorker(TaskFuncParams task)
{
    const ExposureValueJob& job = MP_JobOf<ExposureValueJob>(task);
    const Stretch stretch(job);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const float* w = job.floatPlane + (int64_t)y * job.width * 3;
        const int64_t row = (int64_t)y * job.width * 3;
        // The callback ignores the colour it is handed and takes the pixel from the float image,
        // by its column x.
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + row, 3, job.destination + row, 3,
                     [&](int x, float3) { return stretch(w + 3 * (int64_t)x); });
    }
}

// Smallest and largest channel sum of a pixel of the work image, as means.
void stretchRange(const float* image, int64_t pixels, float* lo, float* hi)
{
    float smallest = 1e9f;
    float largest = 0.0f;
    for (int64_t i = 0; i < pixels; ++i, image += 3) {
        const float sum = image[0] + image[1] + image[2];
        if (sum < smallest)
            smallest = sum;
        if (sum > largest)
            largest = sum;
    }
    *lo = smallest / 3.0f;
    if (*lo < 0.0f)
        *lo = 0.0f;
    *hi = largest / 3.0f;
    if (*hi > 1.0f)
        *hi = 1.0f;
    // A picture of one uniform mean gives lo equal to hi, and Stretch divides by their difference.
    if (*lo >= *hi)
        *hi = *lo + 0.001f;
}

}  // namespace

void MP_MT_CalcExposureValueLUT(TaskFuncParams task)
{
    const ExposureValueJob& job = MP_JobOf<ExposureValueJob>(task);
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        MP_SharedFloatTable1[i] = powf((float)i * MP_FLOAT_PIXEL_UNIT * job.k, job.exponent);
}

int MP_calcPixelExposureValue(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float E = params->p[0][0];
    const float F = params->p[1][0];
    if (!MP_SettingsFinite({E, F}))
        return MP_KeepInput(width, height, source, destination);

    const int64_t pixels = (int64_t)width * height;
    float* work = static_cast<float*>(MP_GetBuffer((uint64_t)pixels * 3 * sizeof(float)));
    if (!work)
        return MP_OUTOFMEMORY;

    ExposureValueJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.floatPlane = work;
    job.table = MP_SharedFloatTable1;
    const float ev = (E - 0.5f) * 2.0f;
    const float fine = (F - 0.5f) * 2.0f;
    // The fine slider counts a tenth of the main one, and the division by 1.1 keeps e within -1..1
    // for sliders in 0..1: E = 1 with F = 0.5 gives 0.909, both at 1 give 1.
    const float e = (fine * 0.1f + ev) / 1.1f;
    const float a = std::fabs(e);
    // Full brightening, e = 1, gives exponent 1 / 1.5 = 0.667 and k = 6.5; full darkening, e = -1,
    // gives exponent 2 and k = 1 / 4.75 = 0.21. At e = 0 both are 1 and the curve is the identity.
    job.exponent = 1.0f / (MP_SignFloat(e) * 0.5f * (a * a) + 1.0f);
    job.k = e >= 0.0f ? 1.0f + 5.5f * a : 1.0f / (1.0f + 3.75f * a);

    const int threads = MP_UI_GetIdealThreadCount();
    const int waves = MP_MainPassWaves(height, (float)(threads * 64));
    MP_RunTablePass(MP_MT_CalcExposureValueLUT, &job, params, threads);
    MP_RunMainPass(exposureValueToFloatWorker, &job, params, height, waves, MP_OperatorBands(), 8);
    // A cancelled conversion leaves part of the work image unwritten.
    if (MP_UI_GetCancelRequest())
        return MP_SUCCESS;

    // The range is measured on the converted picture, after the curve; the stretch share reaches
    // 0.1 at e = -1.
    if (e < 0.0f) {
        job.stretch = 0.1f * a;
        stretchRange(work, pixels, &job.lo, &job.hi);
    }
    if (MP_PrepareOperatorTail(&job, params, 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunMainPass(job.masked ? exposureValueMaskedRowWorker : exposureValueRowWorker, &job, params, height, waves,
                   MP_OperatorBands(), MP_PROGRESS_NEVER);
    return MP_SUCCESS;
}
