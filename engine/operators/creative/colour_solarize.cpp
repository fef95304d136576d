// Colour solarisation: the luminance folded by a triangle wave sets the level
// of the pixel's strongest channel; the hue stays.

#include "engine/operators/creative/relief_operators.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/params.h"
#include "engine/result_codes.h"

#include <algorithm>
#include <cmath>

namespace {

// Filled before the rounds start, since the workers read it through a reference while they run.
struct SolarizeJob : MP_OperatorJob {
    float folds = 0.999f;  // a, ramps over the luminance range
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};

struct SolarizePixel {
    const SolarizeJob& job;
    float3 operator()(float3 c) const
    {
        const float lum = c.x * job.lumr + c.y * job.lumg + c.z * job.lumb;
        float t = lum * job.folds;
        // Brings t into one period of the wave. With the setting at 1, folds is 5.999, so a
        // luminance of 1 gives 5.999, and two subtractions leave 1.999.
        if (t >= 2.0f)
            t -= 2.0f;
        if (t >= 2.0f)
            t -= 2.0f;
        // The negated test also catches a NaN, so such a pixel, like a black one, comes back
        // unchanged.
        if (!(t > 0.0f && lum > 0.0f))
            return c;
        // The 0.001 keeps the root above zero for dark pixels. The factor k cancels again in n
        // times s, so it does not shift the result.
        const float k = 1.0f / std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z + 0.001f);
        const float3 n{c.x * k, c.y * k, c.z * k};
        const float m = std::max(n.x, std::max(n.y, n.z));
        if (!(m > 0.0f))  // weights from a preset may give a luminance without a channel
            return c;
        // Rising half up to 1, falling half above it: t of 1.2 gives 0.8. A pixel (0.4, 0.2, 0.1)
        // then becomes (0.8, 0.4, 0.2).
        const float w = t > 1.0f ? 2.0f - t : t;
        const float s = w / m;
        return float3{n.x * s, n.y * s, n.z * s};
    }
};

void MP_ColorSolarizeWorker(TaskFuncParams task)
{
    MP_RunPixelRows(task, SolarizePixel{MP_JobOf<SolarizeJob>(task)});
}

}  // namespace

int MP_calcPixelColorSolarize(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({params->p[0][0]}))
        return MP_KeepInput(width, height, source, destination);
    SolarizeJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    if (MP_PrepareOperatorTail(&job, params, 1) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // At setting 0 the factor is 0.999, so luminances up to 1 stay on the rising half.
    job.folds = params->p[0][0] * 5.0f + 0.999f;
    job.lumr = params->lumr;
    job.lumg = params->lumg;
    job.lumb = params->lumb;
    MP_RunEffectRounds(MP_ColorSolarizeWorker, &job, params);
    return MP_SUCCESS;
}
