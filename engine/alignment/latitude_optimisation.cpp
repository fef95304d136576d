#include "engine/alignment/latitude_optimisation.h"

#include "engine/params.h"
#include "engine/resample/region_resample.h"
#include "engine/scratch_buffer.h"
#include "engine/statistics/luminance_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

int MP_ApplyGammaCurve(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                       const MP_Params* params)
{
    if (!source || !destination || !params || width <= 0 || height <= 0)
        return 0;
    if (!MP_AllocationAllowed(65536 * sizeof(uint16_t)))
        return -1;
    std::unique_ptr<uint16_t[]> table(new (std::nothrow) uint16_t[65536]);
    if (!table)
        return -1;
    const float a = params->p[0][0];
    const float b = params->p[1][0];
    const float e = powf(1.5f - b, 1.3f) / powf(1.5f - a, 1.3f);
    for (int i = 0; i < 65536; ++i)
        table[i] = uint16_t(int(powf(float(i) * (1.0f / 65535.0f), e) * 65535.0f));
    const int64_t samples = int64_t(width) * height * 3;
    for (int64_t i = 0; i < samples; ++i)
        destination[i] = table[source[i]];
    return 0;
}

int MP_OptimizeLatitudeGamma(int width, int height, int previewWidth, int previewHeight, float luminance,
                             float target, uint16_t* image, uint16_t* preview)
{
    if (!preview || previewWidth <= 0 || previewHeight <= 0)
        return 0;
    const int copyWidth = std::max(2, previewWidth / 4);
    const int copyHeight = std::max(2, previewHeight / 4);
    const uint64_t bytes = uint64_t(copyWidth) * copyHeight * 6;
    if (!MP_AllocationAllowed(bytes * 2))
        return -1;
    std::unique_ptr<uint16_t[]> copy(new (std::nothrow) uint16_t[bytes / 2]);
    std::unique_ptr<uint16_t[]> trial(new (std::nothrow) uint16_t[bytes / 2]);
    if (!copy || !trial)
        return -1;
    MP_ResampleImage(float(copyWidth), float(copyHeight), float(copyWidth), float(previewWidth),
                     float(previewHeight), 0.0f, 0.0f, float(previewWidth), float(previewHeight), preview,
                     copy.get());

    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->p[0][0] = 0.5f;
    float best = luminance;
    float bestU = 0.5f;
    float measured = luminance;
    int h = 512;
    int d = 512;
    while (std::fabs(measured - target) > 0.0001f && d != 0) {
        std::memcpy(trial.get(), copy.get(), bytes);
        float u = 0.5f;
        if (target > luminance)
            u = 0.5f + float(h) / 1024.0f;
        else if (luminance > target)
            u = 0.5f - float(h) / 1024.0f;
        params->p[1][0] = u;
        if (MP_ApplyGammaCurve(copyWidth, copyHeight, trial.get(), trial.get(), 6, 6, params.get()) != 0)
            return -1;
        measured = MP_CalcAverageLuminance(float(copyWidth), float(copyHeight), trial.get());
        if (std::fabs(measured - target) < std::fabs(best - target)) {
            best = measured;
            bestU = u;
        }
        d = std::abs(d) == 1 ? 0 : std::abs(d) / 2;
        if (measured >= target)
            d = -d;
        h = luminance > target ? h - d : h + d;
    }
    if (bestU != 0.5f) {
        params->p[1][0] = bestU;
        if (image && MP_ApplyGammaCurve(width, height, image, image, 6, 6, params.get()) != 0)
            return -1;
        MP_ApplyGammaCurve(previewWidth, previewHeight, preview, preview, 6, 6, params.get());
    }
    return 0;
}
