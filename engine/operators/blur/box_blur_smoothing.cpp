/*
 * Blurs an image of three 16-bit channels per pixel and combines every blurred pixel with the
 * source pixel at the same place. The plain blur and the saturation variant share one frame and
 * part ways only after the blur; the vignette reduction alternates blur and correction, feeding
 * each result back as the next input. The workers wrap a row type holding the per-pixel formula
 * and take planes and settings from a shared job, which must be completely filled before rounds
 * start. Buffers and the job tail are obtained before the final copy, so a failure cannot leave a
 * half-written destination.
 */
#include "engine/operators/blur/box_blur_smoothing.h"

#include "engine/filters/box_blur.h"
#include "engine/float_to_int.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"

#include <cmath>

// Every driver builds its result in the blurred image itself (each pixel
// reads its own source and blurred pixel only) and copies it over the
// destination at the end.

namespace {

// The effect colour is the blurred pixel (job.rgbPlane, same layout).
struct BlurredRows {
    const MP_OperatorJob& job;
    struct Row {
        static constexpr int kReach = 0;
        const uint16_t* blurred;
        // The source colour is handed in but ignored: mixing it with the blurred pixel is left to
        // the row runner.
        float3 operator()(int x, float3) const { return MP_PixelToFloat(blurred + 3 * (int64_t)x); }
    };
    // The cast makes the whole product 64-bit; at 30000 x 30000 the offset reaches about 2.7e9
    // values, beyond a 32-bit int.
    Row at(int y) const { return Row{job.rgbPlane + (int64_t)y * job.width * 3}; }
};

void MP_BlurredMaskedWorker(TaskFuncParams task)
{
    MP_MaskedRows(task, BlurredRows{MP_JobOf(task)});
}

// Hue of the blurred pixel, the geometric mean of the two saturations and
// the lightness of the source.
struct SaturationRows {
    const MP_OperatorJob& job;
    struct Row {
        static constexpr int kReach = 0;
        const uint16_t* blurred;
        float3 operator()(int x, float3 c) const
        {
            const float3 b = MP_PixelToFloat(blurred + 3 * (int64_t)x);
            float hb, sb, lb, hs, ss, ls;
            MP_RGBtoHSL(b.x, b.y, b.z, &hb, &sb, &lb);
            MP_RGBtoHSL(c.x, c.y, c.z, &hs, &ss, &ls);
            // Preset to the grey of the source lightness, so the result is defined even if the
            // conversion stores nothing.
            float3 out{ls, ls, ls};
            // Saturations of 0.36 and 0.64 give 0.48. If either pixel is grey the product is 0, so
            // a grey source pixel takes on no colour from its surroundings.
            MP_HSLtoRGB(hb, sqrtf(ss * sb), ls, &out.x, &out.y, &out.z);
            return out;
        }
    };
    Row at(int y) const { return Row{job.rgbPlane + (int64_t)y * job.width * 3}; }
};

void MP_GaussSaturationSmoothWorker(TaskFuncParams task)
{
    MP_RunRows(task, SaturationRows{MP_JobOf(task)});
}

struct SmoothingVignetteJob : MP_OperatorJob {
    float strength = 0.0f;
};

// One correction of the vignette reduction: the working image W (job.source)
// against its blur B (job.rgbPlane), written over B pixel by pixel.
struct SmoothingVignetteRows {
    const SmoothingVignetteJob& job;
    struct Row {
        static constexpr int kReach = 0;
        const uint16_t* blurred;
        float dy2;
        float halfWidth;
        float strength;
        float3 operator()(int x, float3 c) const
        {
            float h, s, v;
            MP_RGBtoHSV(c.x, c.y, c.z, &h, &s, &v);
            const float3 b = MP_PixelToFloat(blurred + 3 * (int64_t)x);
            float hb, sbl, vb;
            MP_RGBtoHSV(b.x, b.y, b.z, &hb, &sbl, &vb);
            // The fourth root of the value weighs the pixel itself against its surroundings. With
            // v = 0.0625 and vb = 0.5, q is 0.5 and lifted about 0.277. The quotient v / (v +
            // 0.001) goes to 0 with v, so pure black stays black, and at v = 1 the pixel keeps its
            // value.
            const float q = sqrtf(sqrtf(v));
            const float lifted = vb * v / (v + 0.001f) * (1.0f - q) + q * v;
            // Below v = 1/16 the factor drops under 1 and fades the colour of dark pixels: v =
            // 0.01 gives 0.4. It depends on neither strength nor position and applies anew in each
            // iteration.
            const float saturation = MP_MinFloat(1.0f, 4.0f * sqrtf(v)) * s;
            const float dx = ((float)x - halfWidth) / halfWidth;
            // u is 0 at the centre, about 0.71 in the middle of the left edge and 1 at the top
            // left corner, so the lift grows outwards.
            const float u = sqrtf((dx * dx + dy2) / 2.0f);
            const float value = ((1.0f - u) * v + u * lifted) * strength + (1.0f - strength) * v;
            // A hue outside [0, 1) (not from a real colour) leaves the grey of the value.
            float3 out{value, value, value};
            MP_HSVtoRGB(h, saturation, value, &out.x, &out.y, &out.z);
            return out;
        }
    };
    Row at(int y) const
    {
        // Half sizes are floats, so a height of 1 gives 0.5 and not a zero divisor. The vertical
        // part is the same for the whole row and is computed once here.
        const float halfHeight = (float)job.height / 2.0f;
        const float dy = ((float)y - halfHeight) / halfHeight;
        return Row{job.rgbPlane + (int64_t)y * job.width * 3, dy * dy, (float)job.width / 2.0f, job.strength};
    }
};

// Runs without the blend, which must act once on the finished image and not in every iteration.
void MP_ReduceVignetteCorrectionWorker(TaskFuncParams task)
{
    MP_PlainRows(task, SmoothingVignetteRows{MP_JobOf<SmoothingVignetteJob>(task)});
}

// Maps a fraction of this operator onto its share of the stage: offset 0.5 and scale 0.25 turn 1
// into 0.75.
void reportProgress(float fraction)
{
    ProgressSetEngineValue(g_iProgressStageId, g_fProgressOffset + g_fProgressScale * fraction);
}

// The blend of the finished effect image (in the job's destination) with
// the source, in place, when the blend row asks for it; then the copy.
void finish(MP_OperatorJob* job, MP_Params* params, unsigned short* destination, int progressCadence)
{
    if (job->masked)
        MP_RunRounds(MP_BlurredMaskedWorker, job, params, job->height, MP_ROUND_ROWS_PER_THREAD, progressCadence);
    // Must follow the blend, which still reads the source; the two may be one buffer.
    MP_CopyScratchToDestination(job->destination, destination, MP_ImageBytes(job->width, job->height, 6));
}

// GaussSmooth and GaussSaturationSmooth share their frame.
int gaussSmooth(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
                bool saturationOnly)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const int radius = MP_BoxBlurSmoothingRadius(width, height, params->p[0][0]);
    auto* blurred = static_cast<uint16_t*>(MP_GetBuffer(MP_ImageBytes(width, height, 6)));
    if (!blurred)
        return MP_OUTOFMEMORY;
    MP_OperatorJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = blurred;
    job.rgbPlane = blurred;
    if (MP_PrepareOperatorTail(&job, params, 1) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (MP_MT_BoxBlurRGB48(radius, 4, width, height, source, blurred, 6, 6) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // This variant needs its rounds even without a blend, because the blurred image alone is not
    // yet its result.
    if (saturationOnly) {
        MP_RunRounds(MP_GaussSaturationSmoothWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD,
                     MP_PROGRESS_EVERY_WAVE);
        MP_CopyScratchToDestination(blurred, destination, MP_ImageBytes(width, height, 6));
        return MP_SUCCESS;
    }
    // The plain result is the blurred image itself.
    finish(&job, params, destination, MP_PROGRESS_EVERY_WAVE);
    // Without a blend no rounds have run after the blur, so completion is reported here.
    if (!job.masked)
        reportProgress(1.0f);
    return MP_SUCCESS;
}

}  // namespace

int MP_BoxBlurSmoothingRadius(int width, int height, float fraction)
{
    // At 4000 x 3000 a fraction of 1 gives 1440 and 0.5 gives 584. Tiny images truncate to 0: a
    // side of 2 yields at most 0.96.
    return MP_TruncToInt(MP_MinFloat((float)width, (float)height) * MP_PowFloat(fraction, 1.3f) * 0.48f);
}

int MP_calcPixelGaussSmooth(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params)
{
    return gaussSmooth(width, height, source, destination, params, false);
}

int MP_calcPixelGaussSaturationSmooth(int width, int height, unsigned short* source, unsigned short* destination,
                                      int, int, MP_Params* params)
{
    return gaussSmooth(width, height, source, destination, params, true);
}

int MP_calcPixelReduceVignette(int width, int height, unsigned short* source, unsigned short* destination, int,
                               int, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const uint64_t imageBytes = MP_ImageBytes(width, height, 6);
    MP_OperatorPlane images(2 * imageBytes);
    if (!images) {
        reportProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    uint16_t* working = images.as<uint16_t>();
    // Second half of the one allocation; the pointer counts 2-byte values, hence half the byte
    // count.
    uint16_t* blurred = working + imageBytes / 2;
    SmoothingVignetteJob job;
    job.width = width;
    job.height = height;
    if (MP_PrepareOperatorTail(&job, params, 2) != MP_SUCCESS) {
        reportProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    const int radius = MP_BoxBlurSmoothingRadius(width, height, params->p[0][0]);
    job.strength = sqrtf(params->p[0][0]);
    // 4 to 12 iterations; a setting from a file is held to that range.
    const int iterations = MP_ClampInt(MP_TruncToInt(params->p[1][0] * 8.0f + 4.0001f), 4, 12);
    // The iterations overwrite their input, so they work on a copy and leave the caller's source
    // intact for the final blend.
    std::memcpy(working, source, imageBytes);
    job.source = working;
    job.destination = blurred;
    job.rgbPlane = blurred;
    const float n = (float)iterations;
    for (int i = 0; i < iterations; ++i) {
        if (MP_MT_BoxBlurRGB48(2 * radius, 2, width, height, working, blurred, 6, 6) != MP_SUCCESS) {
            reportProgress(1.0f);
            return MP_OUTOFMEMORY;
        }
        // Blur and correction each report once per iteration: with n = 4 the first yields 0.125
        // and then 0.2475.
        reportProgress(0.5f / n + 0.95f * (float)i / n);
        MP_RunRounds(MP_ReduceVignetteCorrectionWorker, &job, params, height, MP_ROUND_ROWS_PER_THREAD, 0);
        reportProgress(0.99f / n + 0.95f * (float)i / n);
        // Skipped after the last iteration, whose result is already where finish expects it.
        if (i + 1 < iterations)
            std::memcpy(working, blurred, imageBytes);
    }
    reportProgress(0.95f);
    // Back to the caller's image: the blend must mix with the original, not with the last working
    // image.
    job.source = source;
    finish(&job, params, destination, 0);
    reportProgress(1.0f);
    return MP_SUCCESS;
}
