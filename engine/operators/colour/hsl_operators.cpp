/*
 * Changes the hue, saturation and value of pixels, either by one fixed shift mixed in through a
 * luminance curve or by a shift that fades with distance from a reference colour. Each entry point
 * checks its settings, fills an HslJob, prepares the layer and geometry tail and then runs a
 * worker that applies one pixel functor to the rows of its task. The functors only read the job,
 * so it must be complete before the pixel pass starts.
 */
#include "engine/operators/colour/hsl_operators.h"

#include "engine/operators/colour/colour_params.h"
#include "engine/operators/colour/colour_pixel_pass.h"
#include "engine/operators/colour/hsv_degrees.h"
#include "engine/operators/colour/table_index.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/operators/shared/shared_workers.h"
#include "engine/params.h"
#include "engine/result_codes.h"

#include <algorithm>
#include <cmath>

namespace {

struct HslJob : MP_OperatorJob {
    float turn = 0.0f;  // hue turn as a fraction of the circle
    float ds = 0.0f;
    float dv = 0.0f;
    float lum[3] = {};
    float selectivity = 0.0f;  // AdjustHSL: d in 0.55 .. 0.95
    float reference[3] = {};   // AdjustHSL: hue (degrees), saturation, value
};

struct HslPixel {
    const HslJob& job;
    float3 operator()(float3 c) const
    {
        const float l = job.lum[0] * c.x + job.lum[1] * c.y + job.lum[2] * c.z;
        float h, s, v;
        MP_RGBtoHSVDegrees(c.x, c.y, c.z, &h, &s, &v);
        v = std::clamp(v + job.dv, 0.0f, 1.0f);
        // The floor of 0.001 keeps the saturation off exactly 0, where MP_HSVDegreesToRGB would
        // skip the hue sectors and return plain grey.
        s = std::clamp(s + job.ds, 0.001f, 1.0f);
        h = MP_TurnHueDegrees(h, 360.0f * job.turn);
        // Starts as the input because MP_HSVDegreesToRGB writes nothing for a hue outside its six
        // sectors.
        float3 e = c;
        MP_HSVDegreesToRGB(h, s, v, &e.x, &e.y, &e.z);
        const float w = MP_CurveLUT[MP_WrappedTableIndex(l)];
        return float3{(1.0f - w) * c.x + w * e.x, (1.0f - w) * c.y + w * e.y, (1.0f - w) * c.z + w * e.z};
    }
};

void hslWorker(TaskFuncParams task)
{
    MP_RunPixelRows(task, HslPixel{MP_JobOf<HslJob>(task)});
}

struct AdjustHslPixel {
    const HslJob& job;
    float3 operator()(float3 c) const
    {
        float h, s, v;
        MP_RGBtoHSVDegrees(c.x, c.y, c.z, &h, &s, &v);
        const float e = std::fabs(job.reference[0] - h);
        // The shorter way round the circle: hues 350 and 10 give e = 340 and a distance of 20.
        const float distance = std::min(e, 360.0f - e);
        const float d = job.selectivity;
        // The hue part is 1 at the reference hue and reaches 0 at a distance of 360 x (1 - d).
        // With d = 0.75 and a distance of 45 it is (1 - 0.125 - 0.75) / 0.25 = 0.5; the saturation
        // and value factors then multiply it.
        const float f = std::max(0.0f, 1.0f - distance / 360.0f - d) / (1.0f - d) *
                        (1.0f - std::fabs(job.reference[1] - s)) * (1.0f - std::fabs(job.reference[2] - v));
        v = std::clamp(v + f * job.dv * 0.25f, 0.0f, 1.0f);
        // The change is proportional to the saturation itself, so weakly coloured pixels gain
        // little: with f = 1 and ds = 1, s = 0.3 becomes 0.9.
        s = std::clamp(s + f * job.ds * s * 2.0f, 0.001f, 1.0f);
        h = MP_TurnHueDegrees(h, f * 360.0f * job.turn);
        float3 out = c;
        MP_HSVDegreesToRGB(h, s, v, &out.x, &out.y, &out.z);
        return out;
    }
};

void adjustHslWorker(TaskFuncParams task)
{
    MP_RunPixelRows(task, AdjustHslPixel{MP_JobOf<HslJob>(task)});
}

bool rowsFinite(const MP_Params* params)
{
    return MP_SettingsFinite({params->p[0][0], params->p[1][0], params->p[2][0]});
}

void fillShifts(HslJob* job, const MP_Params* params)
{
    // A setting of 0.5 is neutral in all three rows; 0.75 gives a quarter turn, or +0.5 on
    // saturation or value.
    job->turn = params->p[0][0] - 0.5f;
    job->ds = 2.0f * params->p[1][0] - 1.0f;
    job->dv = 2.0f * params->p[2][0] - 1.0f;
}

}  // namespace

int MP_calcPixelHSL(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                    MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!rowsFinite(params) || !MP_SettingsFinite({params->lumr, params->lumg, params->lumb}) ||
        !MP_CurveRowFinite(params, 3))
        return MP_KeepInput(width, height, source, destination);
    auto job = MP_ColourJobFor<HslJob>(width, height, source, destination);
    fillShifts(&job, params);
    job.lum[0] = params->lumr;
    job.lum[1] = params->lumg;
    job.lum[2] = params->lumb;
    if (MP_PrepareOperatorTail(&job, params, 4) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // MP_CurveLUT has to be filled before the pixel pass, since each pixel looks up its mix weight
    // there.
    MP_RunTablePass(MP_MT_CalcSplineLUTRow3B, &job, params, MP_TablePassBands());
    MP_RunColourPixelPass(hslWorker, &job, params, 8);
    return MP_SUCCESS;
}

int MP_calcPixelAdjustHSL(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float* reference = params->p[4] + 2;
    if (!rowsFinite(params) ||
        !MP_SettingsFinite({params->p[3][0], reference[0], reference[1], reference[2]}))
        return MP_KeepInput(width, height, source, destination);
    auto job = MP_ColourJobFor<HslJob>(width, height, source, destination);
    fillShifts(&job, params);
    // The selectivity is held to 0 .. 1, so the hue window never closes and
    // the weight never divides by zero or turns negative.
    job.selectivity = std::pow(std::clamp(params->p[3][0], 0.0f, 1.0f), 0.1f) * 0.4f + 0.55f;
    // Converted once with the same model as the pixels, so the two can be compared directly.
    MP_RGBtoHSVDegrees(reference[0], reference[1], reference[2], &job.reference[0], &job.reference[1],
                       &job.reference[2]);
    if (MP_PrepareOperatorTail(&job, params, 5) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunColourPixelPass(adjustHslWorker, &job, params, 8);
    return MP_SUCCESS;
}
