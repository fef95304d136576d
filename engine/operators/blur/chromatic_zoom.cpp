#include "engine/operators/blur/chromatic_zoom.h"

#include "engine/filters/pixel_samplers.h"
#include "engine/operators/frame/effect_frame.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"

#include <algorithm>
#include <cmath>

namespace {

struct ChromaticZoomJob : MP_OperatorJob {
    float cx = 0.0f, cy = 0.0f;
    float invZoom = 1.0f;
    float diagonal = 1.0f;
    float kRed = 0.0f, kGreen = 0.0f, kBlue = 0.0f;
};

// Factor of one channel strength: -0.025 .. 0.025, 0 at the neutral 0.5.
float channelFactor(float p)
{
    const float t = p - 0.5f;
    return MP_SignFloat(t) * t * t * 2.0f * 0.05f;
}

struct ChromaticZoomRow {
    static constexpr int kReach = 0;
    const ChromaticZoomJob& job;
    float dy;

    float3 operator()(int x, float3) const
    {
        const ChromaticZoomJob& j = job;
        const float dx = (float)x - j.cx;
        const float r = std::sqrt(dx * dx + dy * dy) / j.diagonal;
        const float fw = (float)j.width, fh = (float)j.height;
        auto position = [&](float k, float* sx, float* sy) {
            const float s = r * k + 1.0f;
            *sx = s * dx * j.invZoom + j.cx;
            *sy = s * dy * j.invZoom + j.cy;
            return *sx >= 0.0f && *sx < fw && *sy >= 0.0f && *sy < fh;
        };
        float sx, sy;
        float3 out{0.0f, 0.0f, 0.0f};
        if (position(j.kGreen, &sx, &sy))
            out.y = MP_getPixelBilinearG(sx, sy, j.width, j.height, j.source);
        if (position(j.kBlue, &sx, &sy))
            out.z = MP_getPixelBilinearB(sx, sy, j.width, j.height, j.source);
        if (position(j.kRed, &sx, &sy))
            out.x = MP_getPixelBilinearR(sx, sy, j.width, j.height, j.source);
        return out;
    }
};

struct ChromaticZoomRows {
    const ChromaticZoomJob& job;
    ChromaticZoomRow at(int y) const { return ChromaticZoomRow{job, (float)y - job.cy}; }
};

void chromaticZoomWorker(TaskFuncParams task)
{
    MP_RunRows(task, ChromaticZoomRows{MP_JobOf<ChromaticZoomJob>(task)});
}

}  // namespace

int MP_calcPixelChromaticZoom(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float green = params->p[0][0], blue = params->p[1][0], red = params->p[2][0];
    if (!MP_SettingsFinite({green, blue, red, params->p[4][0], params->p[4][1]}))
        return MP_KeepInput(width, height, source, destination);
    uint64_t bytes = 0;
    if (!MP_EffectImageBytes(width, height, &bytes))
        return MP_OUTOFMEMORY;
    uint16_t* result = (uint16_t*)MP_GetBuffer(bytes);
    if (!result)
        return MP_OUTOFMEMORY;

    ChromaticZoomJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = result;
    job.kGreen = channelFactor(green);
    job.kBlue = channelFactor(blue);
    job.kRed = channelFactor(red);
    // Only strengths above neutral enlarge a channel; the common zoom pulls
    // every sample back so that the image stays filled.
    float q = 0.0f;
    for (const float p : {green, blue, red})
        if (p > 0.5f)
            q = std::max(q, ((p - 0.5f) * 2.0f) * ((p - 0.5f) * 2.0f));
    job.invZoom = 1.0f / (1.0f + 0.015f * q);
    job.cx = (float)width * params->p[4][0];
    job.cy = (float)height * params->p[4][1];
    job.diagonal = std::sqrt((float)width * (float)width + (float)height * (float)height);
    if (MP_PrepareOperatorTail(&job, params, 5) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunEffectRounds(chromaticZoomWorker, &job, params);
    MP_CopyScratchToDestination(result, destination, bytes);
    return MP_SUCCESS;
}
