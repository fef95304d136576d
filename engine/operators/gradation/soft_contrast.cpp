#include "engine/operators/gradation/soft_contrast.h"

#include "engine/filters/box_blur.h"
#include "engine/filters/masked_worker.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

struct SoftJob : MP_OperatorJob {
    float strength = 0.0f;  // signed; a negative contrast strength inverts the plane
    bool invert = false;
    float lum[3] = {0.0f, 0.0f, 0.0f};
    int weight[3] = {0, 0, 0};
};

// Plane rows: the luminance at the scale 32767 = 1, inverted when asked.
void softPlaneWorker(TaskFuncParams task)
{
    const SoftJob& job = MP_JobOf<SoftJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* s = job.source + (int64_t)y * job.width * 3;
        uint16_t* plane = job.luminancePlane + (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x, s += 3) {
            const int v = (job.weight[0] * s[0] + job.weight[1] * s[1] + job.weight[2] * s[2]) >> 15;
            plane[x] = (uint16_t)(job.invert ? 32767 - v : v);
        }
    }
}

inline float luminanceOf(const SoftJob& job, float r, float g, float b)
{
    return job.lum[0] * r + job.lum[1] * g + job.lum[2] * b;
}

inline float curveWeight(float L)
{
    return MP_CurveLUT[(int)(L * 65535.0f) & 0xFFFF];
}

// Contrast gain against the plane value P (0..1).
inline float contrastGain(float s, float L, float P)
{
    const float O = L < 0.5f ? 2.0f * L * P : 1.0f - 2.0f * (1.0f - L) * (1.0f - P);
    const float a = std::fabs(s);
    return std::max(0.0f, (1.0f - a) + a * O / (L + 0.001f));
}

inline float detailGain(float s, float L, float P)
{
    return (1.0f - s) + s * std::sqrt(L / (P + 0.001f));
}

template <bool detail>
float gainAt(const SoftJob& job, int64_t i, float L)
{
    const float P = (float)job.luminancePlane[i] / 32767.0f;
    return detail ? detailGain(job.strength, L, P) : contrastGain(job.strength, L, P);
}

template <bool detail>
void plainWorker(TaskFuncParams task)
{
    const SoftJob& job = MP_JobOf<SoftJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x) {
            const uint16_t* s = job.source + (row + x) * 3;
            uint16_t* d = job.destination + (row + x) * 3;
            const float X[3] = {(float)s[0], (float)s[1], (float)s[2]};
            const float L = luminanceOf(job, X[0], X[1], X[2]) * MP_FLOAT_PIXEL_UNIT;
            const float K = curveWeight(L);
            const float A = K * gainAt<detail>(job, row + x, L) + (1.0f - K);
            for (int c = 0; c < 3; ++c)
                d[c] = (uint16_t)(int)std::clamp(A * X[c], 0.0f, 65535.0f);
        }
    }
}

template <bool detail>
void maskedWorker(TaskFuncParams task)
{
    const SoftJob& job = MP_JobOf<SoftJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + row * 3, 3, job.destination + row * 3, 3,
                     [&](int x, float3 c) {
                         const float L = luminanceOf(job, c.x, c.y, c.z);
                         const float K = curveWeight(L);
                         const float G = gainAt<detail>(job, row + x, L);
                         return float3{(1.0f - K) * c.x + K * std::clamp(G * c.x, 0.0f, 1.0f),
                                       (1.0f - K) * c.y + K * std::clamp(G * c.y, 0.0f, 1.0f),
                                       (1.0f - K) * c.z + K * std::clamp(G * c.z, 0.0f, 1.0f)};
                     });
    }
}

void blurPlane(uint16_t* plane, int width, int height, int radius)
{
    short* p = reinterpret_cast<short*>(plane);
    if (MP_UI_GetPanoramaMode()) {
        auto blur = std::make_unique<MP_Params>();
        blur->p[0][0] = (float)radius;
        blur->p[1][0] = 2.0f;
        MP_MT_BoxBlurSigned16Wrap(width, height, p, p, 2, 2, blur.get());
    } else {
        MP_MT_BoxBlurSigned16(radius, 2, width, height, p, p, 2, 2);
    }
}

template <bool detail>
int runSoft(int width, int height, const uint16_t* source, uint16_t* destination, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0]}))
        return MP_KeepInput(width, height, source, destination);
    auto* plane = static_cast<uint16_t*>(MP_GetBuffer(MP_ImageBytes(width, height, 2)));
    SoftJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    if (!plane || MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS) {
        MP_ReportOperatorProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    job.luminancePlane = plane;
    job.lum[0] = params->lumr;
    job.lum[1] = params->lumg;
    job.lum[2] = params->lumb;
    job.weight[0] = (int)(params->lumr * 16384.0f);
    job.weight[1] = (int)(params->lumg * 16384.0f);
    job.weight[2] = (int)(params->lumb * 16384.0f);
    const float side = (float)std::max(width, height);
    int radius;
    if (detail) {
        job.strength = 2.0f * params->p[1][0] - 1.0f;
        radius = 2 * (int)(side * (0.25f * params->p[0][0] + 0.01f) * 0.5f);
    } else {
        job.strength = 8.0f * params->p[1][0] - 4.0f;
        job.invert = job.strength < 0.0f;
        radius = 2 * (int)(side * (0.25f * params->p[0][0]) * 0.5f);
    }

    MP_RunTablePass(MP_MT_CalcSplineLUTRow2, &job, params, MP_TablePassBands());
    const int threads = MP_UI_GetIdealThreadCount();
    const int planeBands = detail ? MP_OperatorBands() : MP_PixelCountBands(width, height);
    MP_RunMainPass(softPlaneWorker, &job, params, height, MP_MainPassWaves(height, (float)(threads * 64)),
                   planeBands, MP_PROGRESS_NEVER);
    blurPlane(plane, width, height, radius);
    MP_RunRounds(job.masked ? maskedWorker<detail> : plainWorker<detail>, &job, params, height,
                 MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_EVERY_8TH_ROUND);
    MP_ReportOperatorProgress(1.0f);
    return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelSoftContrast(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    return runSoft<false>(width, height, source, destination, params);
}

int MP_calcPixelSoftDetail(int width, int height, unsigned short*, unsigned short* destination, int, int,
                           MP_Params* params)
{
    return runSoft<true>(width, height, destination, destination, params);
}
