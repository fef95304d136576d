#include "engine/operators/denoise/neon_light.h"

#include "engine/filters/box_blur.h"
#include "engine/operators/creative/power_lut.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/shared/operator_tables.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

struct NeonJob : MP_OperatorJob {
    float3 neon{};     // the neon colour, 0..1
    float gain = 0.0f;  // p[0][0] x 5
};

inline float glowOf(const NeonJob& job, int64_t i)
{
    return (float)(int16_t)job.luminancePlane[i] * job.gain * 0.00003051851f;
}

}  // namespace

float MP_NeonLightGlowRadius(int width, int height, float size)
{
    return std::max((float)std::max(width, height) * (size * 0.1f + 0.025f) * 0.48f - 1.0f, 2.0f);
}

void MP_NeonLightHueMatchWorker(TaskFuncParams task)
{
    const NeonJob& job = MP_JobOf<NeonJob>(task);
    float3 t{job.neon.x + 0.001f, job.neon.y + 0.001f, job.neon.z + 0.001f};
    float3 target;
    MP_NormalizeVector3(&target, &t);
    const float k = MP_FLOAT_PIXEL_UNIT;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t first = (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x) {
            const uint16_t* c = job.source + 3 * (first + x);
            float3 p{(float)c[0] * k + 0.001f, (float)c[1] * k + 0.001f, (float)c[2] * k + 0.001f};
            float3 n;
            MP_NormalizeVector3(&n, &p);
            const float m = MP_MaxFloat(MP_MaxFloat(std::fabs(target.x - n.x), std::fabs(target.y - n.y)),
                                        std::fabs(target.z - n.z));
            float a = MP_MaxFloat(0.0f, 1.0f - m - 0.4f) / 0.6f;
            a = a * a * a * a;
            job.luminancePlane[first + x] = (uint16_t)(int)(std::min(1.0f, a) * 32767.0f);
        }
    }
}

void MP_NeonLightWorker(TaskFuncParams task)
{
    const NeonJob& job = MP_JobOf<NeonJob>(task);
    const float neon[3] = {job.neon.x, job.neon.y, job.neon.z};
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t first = (int64_t)y * job.width;
        for (int x = 0; x < job.width; ++x) {
            const float glow = glowOf(job, first + x);
            const uint16_t* c = job.source + 3 * (first + x);
            uint16_t* out = job.destination + 3 * (first + x);
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = MP_FloatToChannel(std::min(1.0f, glow * neon[ch] + MP_PowerLUT[c[ch]]));
        }
    }
}

void MP_NeonLightMaskedWorker(TaskFuncParams task)
{
    const NeonJob& job = MP_JobOf<NeonJob>(task);
    auto darkened = [](float c) { return MP_PowerLUT[(int)(c * 65535.0f)]; };
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t first = (int64_t)y * job.width;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + 3 * first, 3, job.destination + 3 * first, 3,
                     [&](int x, float3 o) {
                         const float glow = glowOf(job, first + x);
                         return float3{std::min(1.0f, glow * job.neon.x + darkened(o.x)),
                                       std::min(1.0f, glow * job.neon.y + darkened(o.y)),
                                       std::min(1.0f, glow * job.neon.z + darkened(o.z))};
                     });
    }
}

int MP_calcPixelNeonLight(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    (void)sourceBytesPerPixel;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0], params->p[2][0], params->p[3][2], params->p[3][3],
                            params->p[3][4]}))
        return MP_KeepInput(width, height, source, destination);
    // The result first and the hue-match plane behind it: the result reaches
    // the destination only once the whole image is done, so a cancelled run
    // keeps the destination.
    const uint64_t imageBytes = MP_ImageBytes(width, height, destinationBytesPerPixel);
    auto* scratch = (uint16_t*)MP_GetBuffer(imageBytes + MP_ImageBytes(width, height, 2));
    if (!scratch)
        return MP_OUTOFMEMORY;
    auto* plane = (uint16_t*)((char*)scratch + imageBytes);
    NeonJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = scratch;
    job.luminancePlane = plane;
    job.neon = float3{params->p[3][2], params->p[3][3], params->p[3][4]};
    job.gain = params->p[0][0] * 5.0f;
    if (MP_PrepareOperatorTail(&job, params, 4) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    job.table = MP_PowerLUT;
    job.exponent = 10.0f * powf(params->p[2][0], 2.0f) + 1.0f;
    MP_RunTablePass(MP_MT_CalcPowerLUT, &job, params, MP_TablePassBands());
    const int threads = MP_UI_GetIdealThreadCount();
    const int waves = MP_MainPassWaves(height, (float)(threads * 64));
    MP_RunMainPass(MP_NeonLightHueMatchWorker, &job, params, height, waves, MP_OperatorBands(), MP_PROGRESS_NEVER);

    // The glow, two box passes of half the radius each. Without its working
    // plane the glow would be a sharp copy of the mask, so the call fails.
    const float R = MP_NeonLightGlowRadius(width, height, params->p[1][0]);
    auto* signedPlane = (short*)plane;
    int blurred;
    if (MP_UI_GetPanoramaMode()) {
        auto blurParams = std::make_unique<MP_Params>();
        blurParams->p[0][0] = R;
        blurParams->p[1][0] = 2.0f;
        blurred = MP_BoxBlurSigned16Wrap(width, height, signedPlane, signedPlane, 2, 2, blurParams.get());
    } else {
        blurred = MP_MT_BoxBlurSigned16((int)R, 2, width, height, signedPlane, signedPlane, 2, 2);
    }
    if (blurred != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    MP_RunMainPass(job.masked ? MP_NeonLightMaskedWorker : MP_NeonLightWorker, &job, params, height, waves,
                   MP_OperatorBands(), 8);
    MP_CopyScratchToDestination(scratch, destination, imageBytes);
    return MP_SUCCESS;
}
