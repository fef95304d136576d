/*
 * Applies a gamma whose share in the result rises with the distance from a focus line. The entry
 * point derives the exponent and the distance power, prepares the operator tail, fills one lookup
 * table and then runs the rows. The functor mixes the table value with the source value, in floats
 * for the masked path and in 14-bit integers for the plain one; both take their share from
 * strength(). The table pass must come before the rounds, since the rows only look values up.
 */
#include "engine/operators/blur/tilt_operators.h"

#include "engine/float_to_int.h"
#include "engine/operators/blur/tilt_line.h"
#include "engine/operators/creative/power_lut.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <algorithm>
#include <cmath>

namespace {

// The plain path mixes in 14-bit integers from an integer gamma table; the
// masked path takes the float table of the shared power worker.
#define TILT_GAMMA_INT_LUT MP_SharedIntTables[0]
#define TILT_GAMMA_FLOAT_LUT MP_SharedFloatTable1

struct TiltGammaJob : MP_OperatorJob {
    MP_TiltLine line;
    float reach = 0.5f;  // (b + 1) / 2, the power of the squared distance
};

void tiltGammaIntTableWorker(TaskFuncParams task)
{
    // The index is raised to at least 1, so powf never gets a base of 0 and entry 0 equals entry
    // 1.
    const float g = MP_JobOf<TiltGammaJob>(task).exponent;
    for (int i = task.rowBegin; i < task.rowEnd; ++i)
        TILT_GAMMA_INT_LUT[i] = (int)(powf((float)std::max(1, i) * MP_FLOAT_PIXEL_UNIT, g) * 65535.0f);
}

struct TiltGammaRow {
    static constexpr int kReach = 0;
    const TiltGammaJob& job;
    float v;

    float strength(int x) const
    {
        // The distance is still squared here, so a reach of 0.5 gives the plain distance and 1 its
        // square: at distance 0.5 the share is 0.5 or 0.25.
        const float q = MP_TiltSquaredDistance(job.line, (float)x / (float)job.width, v);
        return std::min(1.0f, powf(q, job.reach));
    }

    float3 operator()(int x, float3 c) const
    {
        const float t = strength(x);
        const float* lut = TILT_GAMMA_FLOAT_LUT;
        return float3{t * lut[MP_TruncToInt(c.x * 65535.0f) & 0xFFFF] + (1.0f - t) * c.x,
                      t * lut[MP_TruncToInt(c.y * 65535.0f) & 0xFFFF] + (1.0f - t) * c.y,
                      t * lut[MP_TruncToInt(c.z * 65535.0f) & 0xFFFF] + (1.0f - t) * c.z};
    }

    // s and d point at pixel x.
    void plain(int x, const uint16_t* s, uint16_t* d) const
    {
        // A weight of 16384 stands for a full share. With w = 8192, a value of 10000 and a table
        // entry of 20000 mix to 15000. For values up to 65535 the sum stays below 2^31, so int is
        // wide enough.
        const int w = (int)(strength(x) * 16384.0f);
        for (int k = 0; k < 3; ++k) {
            const int value = s[k];
            d[k] = (uint16_t)((TILT_GAMMA_INT_LUT[value] * w + value * (16384 - w)) >> 14);
        }
    }
};

struct TiltGammaRows {
    const TiltGammaJob& job;
    TiltGammaRow at(int y) const { return TiltGammaRow{job, (float)y / (float)job.height}; }
};

void tiltGammaWorker(TaskFuncParams task)
{
    MP_RunRows(task, TiltGammaRows{MP_JobOf<TiltGammaJob>(task)});
}

}  // namespace

int MP_calcPixelTiltGamma(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float* points = params->p[2];
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0], points[0], points[1], points[2], points[3]}))
        return MP_KeepInput(width, height, source, destination);
    TiltGammaJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.line = MP_MakeTiltLine(points);
    // The setting 0.5 gives exponent 1, and 1 gives 0.1, which brightens. Exponents above 1 are
    // cubed to widen the dark side: setting 0 gives 1.9, then about 6.86.
    float g = (1.0f - params->p[0][0]) * 1.8f + 0.1f;
    if (g > 1.0f)
        g = g * g * g;
    job.exponent = g;
    job.reach = (params->p[1][0] * 2.0f + 1.0f) * 0.5f;
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const int threads = std::max(1, MP_UI_GetIdealThreadCount());
    // This choice has to match the table that the row functor reads: operator() uses the float
    // table, plain() the integer one.
    if (job.masked) {
        job.table = TILT_GAMMA_FLOAT_LUT;
        MP_RunTablePass(MP_MT_CalcPowerLUT, &job, params, threads);
    } else {
        MP_RunTablePass(tiltGammaIntTableWorker, &job, params, threads);
    }
    MP_RunRounds(tiltGammaWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD, MP_PROGRESS_EVERY_8TH_ROUND);
    return MP_SUCCESS;
}
