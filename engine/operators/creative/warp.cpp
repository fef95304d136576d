// Radial streaks: each pixel averages a ray of samples that runs towards the
// centre, every step covering a fixed share of the remaining way, so rays of
// far pixels are long and their samples crowd towards the centre.

#include "engine/operators/creative/relief_operators.h"
#include "engine/operators/frame/effect_tables.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/float_to_int.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <algorithm>
#include <cmath>

namespace {

#define MP_MAX_WARP_KERNELSIZE 500

struct WarpJob : MP_OperatorJob {
    float cx = 0.0f, cy = 0.0f;  // centre, inside the picture
    float budget = 10.0f;        // L, the samples of the longest ray
    float diagonal = 1.0f;       // D
    float glow = 0.0f;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};

struct WarpRows {
    const WarpJob& job;
    struct Row {
        static constexpr int kReach = 0;
        const WarpJob& job;
        int y;
        float3 operator()(int x, float3 c) const
        {
            const float lum = c.x * job.lumr + c.y * job.lumg + c.z * job.lumb;
            const float ex = job.cx - (float)x, ey = job.cy - (float)y;
            const float d = std::sqrt(ex * ex + ey * ey);
            const int n = std::max(1, (int)(d * (job.budget / job.diagonal)));
            const float a = job.budget * 0.0003f / (float)n;
            const uint16_t* own = job.source + ((int64_t)y * job.width + x) * 3;
            int64_t r = own[0], g = own[1], b = own[2];
            float px = (float)x, py = (float)y;
            for (int i = 1; i < n; ++i) {
                px += (job.cx - px) * a;
                py += (job.cy - py) * a;
                const uint16_t* s = job.source + ((int64_t)(int)py * job.width + (int)px) * 3;
                r += s[0];
                g += s[1];
                b += s[2];
            }
            const float k = (1.0f / 65535.0f) / (float)n;
            const float3 avg{(float)r * k, (float)g * k, (float)b * k};
            const float v = MP_SharedFloatTable1[MP_TruncToInt(lum * 65535.0f) & 0xFFFF];
            const float gl = job.glow;
            auto channel = [&](float av, float c0) {
                const float glowColour = std::min(1.0f, (av * av + c0 * c0) * 0.707f);
                const float streak = glowColour * gl + av * (1.0f - gl);
                return streak * v + c0 * (1.0f - v);
            };
            return float3{channel(avg.x, c.x), channel(avg.y, c.y), channel(avg.z, c.z)};
        }
    };
    Row at(int y) const { return Row{job, y}; }
};

void MP_WarpWorker(TaskFuncParams task)
{
    MP_PlainRows(task, WarpRows{MP_JobOf<WarpJob>(task)});
}

void MP_WarpMaskedWorker(TaskFuncParams task)
{
    MP_MaskedRows(task, WarpRows{MP_JobOf<WarpJob>(task)});
}

}  // namespace

int MP_calcPixelWarp(int width, int height, unsigned short* source, unsigned short* destination, int,
                     int destinationBytesPerPixel, MP_Params* params)
{
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({p[0][0], p[1][0], p[2][0], p[2][1]}))
        return MP_KeepInput(width, height, source, destination);
    (void)destinationBytesPerPixel;  // three 16-bit channels
    const uint64_t bytes = MP_ImageBytes(width, height, 6);
    uint16_t* scratch = static_cast<uint16_t*>(MP_GetBuffer(bytes));
    if (!scratch)
        return MP_OUTOFMEMORY;

    WarpJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = scratch;
    if (MP_PrepareOperatorTail(&job, params, 4) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunTablePass(MP_MT_CalcSplineLUTRow3A, &job, params, MP_TablePassBands());

    // A ray longer than 5,010 samples would step past the centre and leave
    // the picture; a centre outside it likewise.
    const float length = std::clamp(p[0][0], 0.0f, 1.0f) * (float)MP_MAX_WARP_KERNELSIZE + 1.0f;
    job.budget = (float)std::max(1, (int)(length * 10.0f));
    job.diagonal = std::sqrt((float)width * (float)width + (float)height * (float)height);
    job.glow = p[1][0];
    job.cx = std::clamp((float)width * p[2][0], 0.0f, (float)(width - 1));
    job.cy = std::clamp((float)height * p[2][1], 0.0f, (float)(height - 1));
    job.lumr = params->lumr;
    job.lumg = params->lumg;
    job.lumb = params->lumb;

    // Eight times the usual rounds, with progress after each: the rays make
    // a round long.
    const int threads = std::max(1, MP_UI_GetIdealThreadCount());
    MP_RunMainPass(job.masked ? MP_WarpMaskedWorker : MP_WarpWorker, &job, params, height,
                   MP_MainPassWaves(height, (float)threads * 8.0f), MP_OperatorBands(), MP_PROGRESS_EVERY_WAVE);
    MP_CopyScratchToDestination(scratch, destination, bytes);
    return MP_SUCCESS;
}
