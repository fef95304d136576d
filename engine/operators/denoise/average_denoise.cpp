#include "engine/operators/denoise/average_denoise.h"

#include "engine/float_to_int.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/neighbour_addressing.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <cmath>
#include <cstdlib>

namespace {

struct AverageJob : MP_OperatorJob {
    int32_t* luminanceRows = nullptr;  // three rows of width values per band of a wave
};

// D[i] = (i / 65535)^exponent and the row-1 curve.
void averageTableWorker(TaskFuncParams task)
{
    const AverageJob& job = MP_JobOf<AverageJob>(task);
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        MP_PowerLUT[i] = i == 0 ? 0.0f : powf((float)i * MP_FLOAT_PIXEL_UNIT, job.exponent);
    MP_MT_CalcSplineLUTRow1(task);
}

// The neighbours' luminance takes weights of 16383, not the frame's 16384.
struct Weights {
    int64_t r, g, b;
    explicit Weights(const MP_Params* params)
        : r(MP_TruncToInt(params->lumr * 16383.0f)),
          g(MP_TruncToInt(params->lumg * 16383.0f)),
          b(MP_TruncToInt(params->lumb * 16383.0f))
    {
    }
    int32_t of(const uint16_t* s) const { return (int32_t)((g * s[1] + b * s[2] + r * s[0]) >> 14); }
};

// One pixel row with its window: the three source rows, their luminances and
// the neighbour column of every pixel.
struct Window {
    const uint16_t* rows[3];
    const int32_t* lum[3];
};

Window window(const AverageJob& job, const TaskFuncParams& task, const Weights& w, int y)
{
    const int64_t stride = (int64_t)job.width * 3;
    int32_t* lum = job.luminanceRows + (int64_t)task.taskIndex * 3 * job.width;
    Window win{};
    for (int j = 0; j < 3; ++j) {
        win.rows[j] = job.source + MP_NeighbourRow(y - 1 + j, job.height) * stride;
        int32_t* l = lum + (int64_t)j * job.width;
        for (int x = 0; x < job.width; ++x)
            l[x] = w.of(win.rows[j] + 3 * (int64_t)x);
        win.lum[j] = l;
    }
    return win;
}

// The pixel's result, unclamped, in the float convention. The eight
// neighbours are summed row by row, left to right.
__attribute__((always_inline)) inline float3 averaged(const Window& win, const MP_Params* params, int x, int xl,
                                                      int xr)
{
    const uint16_t* s = win.rows[1] + 3 * (int64_t)x;
    const float3 c = MP_PixelToFloat(s);
    const int64_t N = MP_TruncToInt((c.y * params->lumg + c.x * params->lumr + c.z * params->lumb) * 65535.0f);
    auto D = [&](const int32_t* lum, int col) { return MP_PowerLUT[(uint16_t)std::abs(N - lum[col])]; };
    const float Wd = D(win.lum[0], xl) + D(win.lum[0], x) + D(win.lum[0], xr) + D(win.lum[1], xl) +
                     D(win.lum[1], xr) + D(win.lum[2], xl) + D(win.lum[2], x) + D(win.lum[2], xr);
    int32_t S[3];
    for (int ch = 0; ch < 3; ++ch) {
        auto column = [&](int col) {
            const int64_t i = 3 * (int64_t)col + ch;
            return (int32_t)win.rows[0][i] + win.rows[1][i] + win.rows[2][i];
        };
        S[ch] = column(xl) + column(x) + column(xr);
    }
    const float a = Wd * 0.11111111f;
    const float k = MP_CurveLUT[(uint16_t)N];
    const float meanFactor = 1.0f / (9.0f * 65535.0f);
    auto mix = [&](int32_t sum, float v) {
        return (1.0f - k) * v + ((float)sum * (1.0f - a) * meanFactor + a * v) * k;
    };
    return float3{mix(S[0], c.x), mix(S[1], c.y), mix(S[2], c.z)};
}

template <bool Masked>
void averageWorker(TaskFuncParams task)
{
    const AverageJob& job = MP_JobOf<AverageJob>(task);
    const MP_Params* params = task.params;
    const Weights w(params);
    const int panorama = MP_UI_GetPanoramaMode();
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const Window win = window(job, task, w, y);
        uint16_t* d = job.destination + (int64_t)y * job.width * 3;
        auto effect = [&](int x, float3) {
            return averaged(win, params, x, MP_NeighbourColumn(x - 1, job.width, panorama),
                            MP_NeighbourColumn(x + 1, job.width, panorama));
        };
        if constexpr (Masked) {
            MP_MaskedRow(job.tail, y, 0, job.width, win.rows[1], 3, d, 3, effect);
        } else {
            for (int x = 0; x < job.width; ++x)
                MP_StoreFloatPixel(d + 3 * (int64_t)x, effect(x, float3{}));
        }
    }
}

}  // namespace

int MP_calcPixelDeNoiseAverage(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    (void)destinationBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({params->p[0][0]}))
        return MP_KeepInput(width, height, source, destination);
    const uint64_t imageBytes = MP_ImageBytes(width, height, 6);
    uint16_t* result = (uint16_t*)MP_GetBuffer(imageBytes);
    const int bands = MP_OperatorBands();
    MP_OperatorPlane luminanceRows((uint64_t)bands * 3 * MP_ImageBytes(width, 1, sizeof(int32_t)));
    if (!result || !luminanceRows)
        return MP_OUTOFMEMORY;
    AverageJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = result;
    job.luminanceRows = luminanceRows.as<int32_t>();
    job.exponent = params->p[0][0] + 0.005f;
    job.table = MP_PowerLUT;
    if (MP_PrepareOperatorTail(&job, params, 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    const int threads = MP_UI_GetIdealThreadCount();
    MP_RunTablePass(averageTableWorker, &job, params, threads);
    MP_RunMainPass(job.masked ? averageWorker<true> : averageWorker<false>, &job, params, height,
                   MP_MainPassWaves(height, (float)(threads * 64)), bands, MP_PROGRESS_EVERY_4TH_ROUND);
    MP_CopyScratchToDestination(result, destination, imageBytes);
    return MP_SUCCESS;
}
