// A coloured frame of equal thickness on all four sides, with an optional
// soft inner edge.

#include "engine/operators/creative/power_lut.h"
#include "engine/operators/creative/relief_operators.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/shared_tables.h"

#include <algorithm>
#include <cmath>

namespace {

// The colour is kept in 0..1 for the float path and in 16-bit units for the plain path, which then
// needs no conversion per pixel.
struct BorderJob : MP_OperatorJob {
    float q = 0.1f;               // softness exponent; at most 0.1 a hard edge
    float rowThick = 0.0f;        // the frame's thickness in units of the height
    float columnThick = 0.0f;     // and of the width
    float3 colour{};              // border colour, 0..1
    uint16_t colour16[3] = {};    // the same in 16-bit values
    float colourScaled[3] = {};   // and x 65535, unrounded
};

// at() works out the vertical part, including its power, once per row. Row::weight then adds the
// horizontal part for each pixel.
struct BorderRows {
    const BorderJob& job;
    struct Row {
        static constexpr int kReach = 0;
        const BorderJob& job;
        float by;      // distance to the nearer top or bottom edge, less the frame
        float byPower; // by^q
        // -1 border colour, 0 the picture, else the weight m of the picture.
        float weight(int x) const
        {
            const float w = (float)job.width;
            // Distance to the nearer side as a fraction of the width, less the frame. With width
            // 100 and a thickness of 0.05, column 10 gives 0.5 - 0.39 - 0.05 = 0.06, which is
            // inside the picture.
            const float bx = 0.5f - std::fabs((w - 1.0f - (float)x) / w - 0.5f) - job.columnThick;
            // A negative distance lies in the frame. The bounds also keep the table index below
            // within 0..65535.
            if (!(by >= 0.0f && by <= 1.0f && bx >= 0.0f && bx <= 1.0f))
                return -1.0f;
            if (job.q <= 0.1f)
                return 0.0f;
            // The table holds x^q for the same q as byPower. With q = 0.35, by = 0.01 and bx = 0.3
            // the sum is about 0.2 + 0.66 = 0.86, and its eighth power, built by three squarings,
            // is about 0.29. The high power holds the border colour near the edge and then fades
            // quickly.
            float m = std::clamp(byPower + MP_SharedFloatTable1[(int)(bx * 65535.0f)], 0.0f, 1.0f);
            m *= m;
            m *= m;
            return m * m;
        }
        float3 operator()(int x, float3 c) const
        {
            const float m = weight(x);
            if (m < 0.0f)
                return job.colour;
            if (job.q <= 0.1f)
                return c;
            const float3& b = job.colour;
            return float3{b.x * (1.0f - m) + c.x * m, b.y * (1.0f - m) + c.y * m, b.z * (1.0f - m) + c.z * m};
        }
        // Works on 16-bit values directly, so pixels inside a hard-edged frame are copied exactly.
        void plain(int x, const uint16_t* s, uint16_t* d) const
        {
            const float m = weight(x);
            for (int k = 0; k < 3; ++k) {
                if (m < 0.0f)
                    d[k] = job.colour16[k];
                else if (job.q <= 0.1f)
                    d[k] = s[k];
                else
                    d[k] = (uint16_t)(int)((float)s[k] * m + job.colourScaled[k] * (1.0f - m));
            }
        }
    };
    Row at(int y) const
    {
        const float h = (float)job.height;
        const float by = 0.5f - std::fabs((h - 1.0f - (float)y) / h - 0.5f) - job.rowThick;
        // The power is taken for positive distances, as a negative base with a fractional exponent
        // is not a number. Rows within the frame return before byPower is used.
        return Row{job, by, by > 0.0f ? std::pow(by, job.q) : 0.0f};
    }
};

void MP_BorderWorker(TaskFuncParams task)
{
    MP_PlainRows(task, BorderRows{MP_JobOf<BorderJob>(task)});
}

void MP_BorderMaskedWorker(TaskFuncParams task)
{
    MP_MaskedRows(task, BorderRows{MP_JobOf<BorderJob>(task)});
}

}  // namespace

int MP_calcPixelBorder(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params)
{
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({p[0][0], p[1][0], p[2][2], p[2][3], p[2][4]}))
        return MP_KeepInput(width, height, source, destination);
    BorderJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // Setting 0 gives exactly the hard-edge limit 0.1, and setting 1 gives 0.35.
    job.q = p[0][0] * 0.25f + 0.1f;
    job.table = MP_SharedFloatTable1;
    job.exponent = job.q;
    // Must finish before the rounds, which read the table for a soft edge. The table is shared, so
    // it has to be filled again for this run's exponent.
    MP_RunTablePass(MP_MT_CalcPowerLUT, &job, params, std::max(1, MP_UI_GetIdealThreadCount()));

    const float c = p[1][0] * 0.32f + 0.001f;
    const float shorter = (float)std::min(width, height);
    // Each thickness is relative to its own side, and the crossed factors make them equal in
    // pixels. For 600 x 400 and c = 0.081, the rows get 0.1215 x 400 = 48.6 and the columns 0.081
    // x 600 = 48.6.
    job.rowThick = c * (float)width / shorter;
    job.columnThick = c * (float)height / shorter;
    // A colour outside 0..1 from a preset would wrap round in 16 bits.
    const float colour[3] = {std::clamp(p[2][2], 0.0f, 1.0f), std::clamp(p[2][3], 0.0f, 1.0f),
                             std::clamp(p[2][4], 0.0f, 1.0f)};
    job.colour = float3{colour[0], colour[1], colour[2]};
    for (int k = 0; k < 3; ++k) {
        job.colourScaled[k] = colour[k] * 65535.0f;
        // Truncated, while colourScaled keeps the fraction for mixing: 0.5 gives 32767 here and
        // 32767.5 there.
        job.colour16[k] = (uint16_t)(int)job.colourScaled[k];
    }
    MP_RunEffectRounds(job.masked ? MP_BorderMaskedWorker : MP_BorderWorker, &job, params);
    return MP_SUCCESS;
}
