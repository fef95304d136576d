/*
 * Denoises by mixing each pixel with the mean of similar patches around it. The three entry points
 * differ only in the driver spec they build: patch radius K, search reach L, wave count and
 * progress cadence. All pass through runDeNoise, which adds the two workers and starts the shared
 * driver.
 */
#include "engine/operators/denoise/patch_denoise.h"

#include "engine/float_to_int.h"
#include "engine/operators/denoise/patch_similarity.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/params.h"
#include "engine/settings.h"

#include <algorithm>

namespace {

inline float denoised(float f, float m, float c)
{
    return f * m + (1.0f - f) * c;
}

int runDeNoise(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
               MP_PatchDriverSpec spec)
{
    spec.plain = MP_PatchDeNoiseWorker;
    spec.masked = MP_PatchDeNoiseMaskedWorker;
    return MP_RunPatchDriver(width, height, source, destination, params, spec);
}

}  // namespace

void MP_PatchDeNoiseWorker(TaskFuncParams task)
{
    MP_PatchMixWorker<denoised>(task);
}

void MP_PatchDeNoiseMaskedWorker(TaskFuncParams task)
{
    MP_PatchMixMaskedWorker<denoised>(task);
}

int MP_calcPixelDeNoiseHD(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    return runDeNoise(width, height, source, destination, params, MP_PatchSpecHD(height, params));
}

int MP_calcPixelDeNoiseUHD(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    MP_PatchDriverSpec spec = MP_PatchSpecHD(height, params);
    const int threads = MP_UI_GetIdealThreadCount();
    spec.K = 2;
    spec.L = MP_PatchQualityStep(params->p[1][0]) + 11;
    // The division is done in integers: 8 threads give 512 / 6 = 85.
    spec.waves = MP_MainPassWaves(height, (float)((64 * threads) / 6));
    return runDeNoise(width, height, source, destination, params, spec);
}

int MP_calcPixelDeNoiseU2HD(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    MP_PatchDriverSpec spec = MP_PatchSpecHD(height, params);
    const int threads = MP_UI_GetIdealThreadCount();
    spec.K = 2;
    // The added 0.001 keeps a product that rounds just below a whole number from losing a step:
    // quality 1 gives 50.001 and so 50.
    spec.L = std::clamp(MP_TruncToInt(params->p[1][0] * 49.0f + 1.0f + 0.001f), 0, MP_PATCH_MAX_L);
    spec.waves = MP_MainPassWaves(height, (float)(8 * threads));
    // From a reach of 5 on, progress is reported at every wave.
    spec.cadence = spec.L >= 5 ? MP_PROGRESS_EVERY_WAVE : 4;
    return runDeNoise(width, height, source, destination, params, spec);
}
