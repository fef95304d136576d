/*
 * Merges 16-bit exposure data into a float bitmap in two passes over the same rows. The first
 * turns the weight and ghost maps into normalised weights, writes the weighted averages into the
 * bitmap and tracks the darkest and brightest pixel mean. The second rereads those values from the
 * bitmap, stretches them by that range and applies the gamma, so it can start only once the first
 * has finished its rows.
 */
#include "engine/convert/float_merge.h"

#include "engine/filters/curve_tables_64k.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace {

bool hasExposure(const MP_FloatMergeExposure& e)
{
    return e.image && e.weightMap && e.ghostMap;
}

FIRGBF* scanLine(FIBITMAP* bitmap, int bitmapHeight, int y)
{
    return reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(bitmap, bitmapHeight - 1 - y));
}

}  // namespace

int MP_MergeSeriesToFloatImage(const MP_FloatMergeRecord* record, int firstRow, int endRow, int progressCategory)
{
    if (!record || !record->bitmap || FreeImage_GetImageType(record->bitmap) != FIT_RGBF)
        return MP_ZEROPOINTER;

    // The weights read the signed contrast table, which a writer may reach
    // before any series calculation has built it.
    MP_EnsureSignedContrastLUT();

    FIBITMAP* bitmap = record->bitmap;
    const int bitmapHeight = (int)FreeImage_GetHeight(bitmap);
    // Only the loop width is clipped to the bitmap; the source buffers keep record->width as their
    // row stride.
    const int width = std::min<int64_t>(std::max(record->width, 0), FreeImage_GetWidth(bitmap));
    const int rows = std::min(std::max(record->height, 0), bitmapHeight);
    firstRow = std::max(firstRow, 0);
    endRow = std::min(endRow, rows);
    const float progressHeight = (float)record->height;

    const MP_FloatMergeExposure* exposures[1] = {nullptr};
    int exposureCount = 0;
    if (hasExposure(record->exposure))
        exposures[exposureCount++] = &record->exposure;

    // Work rows: weight sums, one weight row per exposure, three accumulators a pixel.
    std::unique_ptr<float[]> weightSum(new (std::nothrow) float[std::max(width, 1)]);
    std::unique_ptr<float[]> weights(new (std::nothrow) float[(size_t)std::max(width, 1) * std::max(exposureCount, 1)]);
    std::unique_ptr<float[]> accum(new (std::nothrow) float[(size_t)std::max(width, 1) * 3]);
    if (!weightSum || !weights || !accum)
        return MP_OUTOFMEMORY;

    const float minWeight = 1.0f / 65535.0f;
    // Starts above any possible mean, since the averages stay around 0..1. With an empty row range
    // it remains above brightest, which turns the stretch off.
    float darkest = 100000.0f;
    float brightest = 0.0f;
    for (int y = firstRow; y < endRow; ++y) {
        if (y % 128 == 0)
            ProgressSetEngineValue(progressCategory, (float)y / progressHeight * 0.4f);
        const int64_t rowStart = (int64_t)y * record->width;

        std::fill(weightSum.get(), weightSum.get() + width, 0.0f);
        for (int j = 0; j < exposureCount; ++j) {
            const MP_FloatMergeExposure* e = exposures[j];
            float* w = weights.get() + (size_t)j * width;
            for (int k = 0; k < width; ++k) {
                const int ghost = e->ghostMap[rowStart + k];
                // Adding 32768 moves the signed ghost value into the index range 0..65535: -32768
                // reads entry 0, and 0 reads entry 32768.
                float t = (float)(e->weightMap[rowStart + k] + 2 * MP_SignedContrastLUT[ghost + 32768]) / 65535.0f;
                // The floor keeps the weight positive, so a pixel whose maps give zero or less
                // still has a nonzero sum to divide by.
                if (t < minWeight)
                    t = minWeight;
                weightSum[k] += t;
                w[k] = t;
            }
        }
        for (int k = 0; k < width; ++k)
            if (weightSum[k] > 0.0f)
                weightSum[k] = 1.0f / weightSum[k];

        std::fill(accum.get(), accum.get() + (size_t)width * 3, 0.0f);
        for (int j = 0; j < exposureCount; ++j) {
            const uint16_t* src = exposures[j]->image + rowStart * 3;
            const float* w = weights.get() + (size_t)j * width;
            for (int k = 0; k < width; ++k) {
                // weightSum holds the reciprocal by now, so a pixel's shares add up to about 1: a
                // lone weight of 0.5 gives 2 x 0.5 = 1.
                const float share = weightSum[k] * w[k];
                for (int c = 0; c < 3; ++c)
                    accum[(size_t)k * 3 + c] += ((float)src[(size_t)k * 3 + c] / 65535.0f) * share;
            }
        }

        FIRGBF* line = scanLine(bitmap, bitmapHeight, y);
        for (int k = 0; k < width; ++k) {
            const float* a = accum.get() + (size_t)k * 3;
            line[k].red = a[0];
            line[k].green = a[1];
            line[k].blue = a[2];
            const float mean = (a[0] + a[1] + a[2]) / 3.0f;
            darkest = std::min(darkest, mean);
            brightest = std::max(brightest, mean);
        }
    }
    ProgressSetEngineValue(progressCategory, 0.25f);

    // A zero range (a flat image, or no complete exposure) has nothing to
    // stretch; dividing by it would write infinities into the saved file.
    const float gamma = MP_UI_GetFloatGamma();
    const bool stretch = brightest > darkest;
    const float offset = stretch ? darkest : 0.0f;
    // With means from 0.2 to 0.7 the scale is 2, so a channel at 0.45 becomes 0.5.
    const float scale = stretch ? 1.0f / (brightest - darkest) : 1.0f;
    for (int y = firstRow; y < endRow; ++y) {
        if (y % 128 == 0)
            ProgressSetEngineValue(progressCategory, 0.4f + (float)y / progressHeight * 0.4f);
        FIRGBF* line = scanLine(bitmap, bitmapHeight, y);
        for (int k = 0; k < width; ++k) {
            // A single channel can lie below the darkest mean; without the clamp, pow would return
            // NaN for a negative base and a fractional gamma. Channels above the brightest mean
            // are not cut and can exceed 1.
            line[k].red = std::pow(std::max(0.0f, (line[k].red - offset) * scale), gamma);
            line[k].green = std::pow(std::max(0.0f, (line[k].green - offset) * scale), gamma);
            line[k].blue = std::pow(std::max(0.0f, (line[k].blue - offset) * scale), gamma);
        }
    }
    ProgressSetEngineValue(progressCategory, 0.8f);
    return MP_SUCCESS;
}
