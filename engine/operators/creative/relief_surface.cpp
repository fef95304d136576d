// Wax paint and plastic surface: the luminance plane seen as a height field,
// its slope in a round window lit from one direction. Wax paint multiplies
// the pixel by the light, the plastic surface lays the light over it as a
// per-channel maximum.

#include "engine/operators/creative/float_luminance_plane.h"
#include "engine/operators/creative/relief_falloff.h"
#include "engine/operators/creative/relief_operators.h"
#include "engine/operators/creative/relief_slope.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/operators/gradation/relief_light_tables.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <algorithm>
#include <cmath>

namespace {

struct ReliefJob : MP_OperatorJob {
    MP_ReliefWindow window;
    float lx = 0.0f, ly = 0.0f, lz = 0.1f, norm = 0.1f;  // light and |light|
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    int reach = 0;  // the widest half-width of the window rows
};

struct WaxPaintRows {
    const ReliefJob& job;
    struct Row {
        static constexpr int kReach = 0;
        const ReliefJob& job;
        int y;
        float gain(int x, float c0) const
        {
            float gx, gy;
            MP_ReliefSlope<false>(job.window, x, y, c0, &gx, &gy);
            return MP_ReliefGain(job.table, gx, gy, job.lx, job.ly, job.lz, job.norm);
        }
        // Masked: the centre from the pixel's own float colour, no clamp on the effect.
        float3 operator()(int x, float3 c) const
        {
            const float g = gain(x, c.y * job.lumg + c.x * job.lumr + c.z * job.lumb);
            return float3{c.x * g, c.y * g, c.z * g};
        }
        // Plain: the centre from the plane, each 16-bit channel times the light.
        void plain(int x, const uint16_t* s, uint16_t* d) const
        {
            const float g = gain(x, job.window.plane[(int64_t)y * job.width + x]);
            for (int k = 0; k < 3; ++k)
                d[k] = (uint16_t)(int)std::min(65535.0f, (float)s[k] * g);
        }
    };
    Row at(int y) const { return Row{job, y}; }
};

struct PlasticsRows {
    const ReliefJob& job;
    struct Row {
        static constexpr int kReach = 0;
        const ReliefJob& job;
        int y;
        float3 operator()(int x, float3 c) const
        {
            float gx, gy;
            MP_ReliefSlope<true>(job.window, x, y, job.window.plane[(int64_t)y * job.width + x], &gx, &gy);
            const float f = MP_ReliefGain(job.table, gx, gy, job.lx, job.ly, job.lz, job.norm);
            return float3{std::max(c.x, f), std::max(c.y, f), std::max(c.z, f)};
        }
    };
    Row at(int y) const { return Row{job, y}; }
};

template <bool Wax>
MP_AVX2 __attribute__((flatten)) void reliefGains8(const ReliefJob& job, int x, int y, const float* centre,
                                                   float gains[8])
{
    // Wax paint sums every sample into the vertical slope, the plastic surface each row first.
    MP_ReliefGain8<!Wax>(job.window, x, y, _mm256_loadu_ps(centre), job.table, job.lx, job.ly, job.lz, job.norm,
                         gains);
}

// Plain rows: eight pixels at a time where every window column lies inside
// the picture, the scalar form at the edges and without the vector path.
template <bool Wax>
void reliefPlainRows(const TaskFuncParams& task)
{
    const ReliefJob& job = MP_JobOf<ReliefJob>(task);
    const int W = job.width;
    const bool vector = MP_OperatorVectorPath();
    const int first = job.reach, last = W - 1 - job.reach;  // vector pixels lie in [first, last]
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const uint16_t* s = job.source + (int64_t)y * W * 3;
        uint16_t* d = job.destination + (int64_t)y * W * 3;
        const float* plane = job.window.plane + (int64_t)y * W;
        const WaxPaintRows::Row wax{job, y};
        const PlasticsRows::Row plastics{job, y};
        auto scalar = [&](int x) {
            if constexpr (Wax)
                wax.plain(x, s + 3 * (int64_t)x, d + 3 * (int64_t)x);
            else
                MP_StoreFloatPixel(d + 3 * (int64_t)x, plastics(x, MP_PixelToFloat(s + 3 * (int64_t)x)));
        };
        int x = 0;
        if (vector && last - first + 1 >= 8) {
            for (; x < first; ++x)
                scalar(x);
            for (; x + 7 <= last; x += 8) {
                float gains[8];
                reliefGains8<Wax>(job, x, y, plane + x, gains);
                for (int i = 0; i < 8; ++i) {
                    const uint16_t* sp = s + 3 * (int64_t)(x + i);
                    uint16_t* dp = d + 3 * (int64_t)(x + i);
                    if constexpr (Wax) {
                        for (int k = 0; k < 3; ++k)
                            dp[k] = (uint16_t)(int)std::min(65535.0f, (float)sp[k] * gains[i]);
                    } else {
                        const float3 c = MP_PixelToFloat(sp);
                        const float f = gains[i];
                        MP_StoreFloatPixel(dp, float3{std::max(c.x, f), std::max(c.y, f), std::max(c.z, f)});
                    }
                }
            }
        }
        for (; x < W; ++x)
            scalar(x);
    }
}

void MP_WaxPaintWorker(TaskFuncParams task)
{
    reliefPlainRows<true>(task);
}

void MP_WaxPaintMaskedWorker(TaskFuncParams task)
{
    MP_MaskedRows(task, WaxPaintRows{MP_JobOf<ReliefJob>(task)});
}

void MP_PlasticsWorker(TaskFuncParams task)
{
    reliefPlainRows<false>(task);
}

void MP_PlasticsMaskedWorker(TaskFuncParams task)
{
    MP_MaskedRows(task, PlasticsRows{MP_JobOf<ReliefJob>(task)});
}

// Both drivers: rows 0 to 2 the radius, exponent and light; row 3 the blend
// row, row 4 the geometry sets.
int runReliefSurface(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
                     bool wax, TaskFunc plainWorker, TaskFunc maskedWorker)
{
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({p[0][0], p[1][0], p[2][0], p[2][1]}))
        return MP_KeepInput(width, height, source, destination);
    const int radius = MP_ReliefSliderRadius(params);
    float* plane = static_cast<float*>(MP_GetBuffer(MP_ImageBytes(width, height, 4)));
    if (!plane)
        return MP_OUTOFMEMORY;

    ReliefJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.floatPlane = plane;
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunRowPass(MP_FloatLuminancePlaneWorker, &job, params, height);
    MP_FillFalloffTables(radius, params);
    // A negative hardness from a preset would make the table infinite at 0.
    MP_RunPowerGainTable(&job, params, std::max(0.0f, p[1][0]) * 2.0f + 0.001f);
    MP_SetReliefWindow(&job, plane, radius, params);
    job.lx = p[2][0] - 0.5f;
    job.ly = p[2][1] - 0.5f;
    job.lz = 0.1f;
    job.norm = wax ? std::sqrt(job.lx * job.lx + job.ly * job.ly + job.lz * job.lz)
                   : (float)std::sqrt((double)job.lx * job.lx + (double)job.ly * job.ly + (double)job.lz * job.lz);
    MP_RunRounds(job.masked ? maskedWorker : plainWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD,
                 MP_PROGRESS_EVERY_WAVE);
    return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelWaxPaint(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params)
{
    return runReliefSurface(width, height, source, destination, params, true, MP_WaxPaintWorker,
                            MP_WaxPaintMaskedWorker);
}

int MP_calcPixelPlastics(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params)
{
    return runReliefSurface(width, height, source, destination, params, false, MP_PlasticsWorker,
                            MP_PlasticsMaskedWorker);
}
