/*
 * Draws pixels towards a tinted version of their own luminance, more strongly the farther they lie
 * from a focus line. The entry point turns the parameter rows into one job, prepares the operator
 * tail and runs the rows in rounds; for each row the worker gets a small functor that computes one
 * pixel at a time. The job must be complete before the rounds start, because the functors take all
 * their settings from it.
 */
#include "engine/operators/blur/tilt_operators.h"

#include "engine/operators/blur/tilt_line.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/params.h"
#include "engine/result_codes.h"

#include <algorithm>
#include <cmath>

namespace {

struct TiltColorJob : MP_OperatorJob {
    MP_TiltLine line;
    float band = 0.0f;  // b
    float keep = 0.0f;  // kappa
    float tint[3] = {1.0f, 1.0f, 1.0f};
    float lum[3] = {0.0f, 0.0f, 0.0f};
};

struct TiltColorRow {
    static constexpr int kReach = 0;
    const TiltColorJob& job;
    float v;

    float3 operator()(int x, float3 c) const
    {
        const TiltColorJob& j = job;
        const float dist = std::sqrt(MP_TiltSquaredDistance(j.line, (float)x / (float)j.width, v));
        // The tint share grows linearly with distance and stops at 1. With p[0][0] = 0.5 the band
        // is 1, so a pixel at distance 0.25 gets t = 0.5, and from distance 0.5 on the tint is
        // complete.
        const float t = std::min(1.0f, dist * j.band * 2.0f);
        // Y is both the grey that gets tinted and the brightness that k steers back to; the 0.001
        // in k's divisor keeps a black pixel from dividing 0 by 0.
        const float Y = j.lum[0] * c.x + j.lum[1] * c.y + j.lum[2] * c.z;
        const float3 n{(1.0f - t) * c.x + Y * t * j.tint[0], (1.0f - t) * c.y + Y * t * j.tint[1],
                       (1.0f - t) * c.z + Y * t * j.tint[2]};
        // kappa 1 brings the tinted pixel back to its own luminance.
        const float k = (Y / (j.lum[0] * n.x + j.lum[1] * n.y + j.lum[2] * n.z + 0.001f)) * j.keep + (1.0f - j.keep);
        return float3{std::min(n.x * k, 1.0f), std::min(n.y * k, 1.0f), std::min(n.z * k, 1.0f)};
    }
};

struct TiltColorRows {
    const TiltColorJob& job;
    TiltColorRow at(int y) const { return TiltColorRow{job, (float)y / (float)job.height}; }
};

void tiltColorWorker(TaskFuncParams task)
{
    MP_RunRows(task, TiltColorRows{MP_JobOf<TiltColorJob>(task)});
}

}  // namespace

int MP_calcPixelTiltColor(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    // An empty picture counts as done; further on, width and height are divisors.
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float* points = params->p[2];
    const float* tint = params->p[3] + 2;
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0], points[0], points[1], points[2], points[3], tint[0],
                            tint[1], tint[2], params->lumr, params->lumg, params->lumb}))
        return MP_KeepInput(width, height, source, destination);
    TiltColorJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.line = MP_MakeTiltLine(points);
    job.band = params->p[0][0] * 2.0f;
    job.keep = params->p[1][0];
    for (int k = 0; k < 3; ++k)
        job.tint[k] = tint[k];
    job.lum[0] = params->lumr;
    job.lum[1] = params->lumg;
    job.lum[2] = params->lumb;
    if (MP_PrepareOperatorTail(&job, params, 4) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunRounds(tiltColorWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_EVERY_8TH_ROUND);
    return MP_SUCCESS;
}
