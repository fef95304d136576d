/*
 * Turns a texture into a coarse colour cube and recolours the picture with it. The driver checks
 * the settings and the slot, has the cube built from the texture's histograms and hue saturation,
 * grades it into a second cube and applies that to a work copy. The copy then goes to the
 * destination directly or through the masked blend. The destination stays unwritten until the copy
 * is finished, apart from the cases that pass the input through.
 */
#include "engine/operators/colour/colour_harmonic.h"

#include "engine/operators/colour/bw_point.h"
#include "engine/operators/colour/colour_lut3d.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "engine/texture_store.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kHarmonicLevels = 65536;
constexpr int kHueBins = 360;
constexpr int kGrid = 17;
constexpr int kFirstSlot = 950;
constexpr int kTextures = 30;

// Takes a hue on a 0 to 1 scale: 0.5 gives bin 179 and 1 gives bin 359. The clamp keeps the index
// inside the bin arrays.
int hueBin(float h)
{
    const int bin = (int)(h * 359.0f);
    return bin < 0 ? 0 : (bin > 359 ? 359 : bin);
}

// Quantile levels of one channel from its running counts: the lowest level
// whose count passes the threshold (reaches it in the upper half of k).
void quantiles(const int32_t* cumulative, int64_t pixels, int n, int* levels)
{
    for (int k = 0; k < n; ++k) {
        // With 1600 pixels and n = 17, k = 4 gives a threshold of 400 and k = 16 gives all 1600. n
        // must be at least 2.
        const int64_t threshold = (int64_t)k * pixels / (n - 1);
        // Both comparisons are needed. At k = 0 a count that merely reaches 0 would always pick
        // level 0 instead of the darkest level in use, and at the last k no count can exceed the
        // total.
        const bool reach = k >= n / 2;
        int v = 0;
        while (v < kHarmonicLevels && !(reach ? cumulative[v] >= threshold : cumulative[v] > threshold))
            ++v;
        levels[k] = v;
    }
}

}  // namespace

int MP_calcColorLUTFromTexture(const unsigned short* texture, int width, int height, float* table, int N, int mode)
{
    // N below 2 would make the N - 1 divisions here and in quantiles divide by zero.
    if (!texture || !table || width < 1 || height < 1 || N < 2)
        return MP_OUTOFMEMORY;
    MP_OperatorPlane counters((uint64_t)3 * kHarmonicLevels * sizeof(int32_t));
    MP_OperatorPlane levelPlane((uint64_t)3 * N * sizeof(int));
    if (!counters || !levelPlane)
        return MP_OUTOFMEMORY;
    int32_t* histogram[3] = {counters.as<int32_t>(), counters.as<int32_t>() + kHarmonicLevels,
                             counters.as<int32_t>() + 2 * kHarmonicLevels};
    std::memset(counters.as<int32_t>(), 0, (size_t)3 * kHarmonicLevels * sizeof(int32_t));

    const int64_t pixels = (int64_t)width * height;
    double bins[kHueBins] = {};
    const float unit = 1.0f / 65535.0f;
    for (int64_t i = 0; i < pixels; ++i) {
        const unsigned short* p = texture + 3 * i;
        ++histogram[0][p[0]];
        ++histogram[1][p[1]];
        ++histogram[2][p[2]];
        float h, s, v;
        MP_RGBtoHSV(p[0] * unit, p[1] * unit, p[2] * unit, &h, &s, &v);
        // Saturation is summed rather than pixels counted, so a grey pixel adds nothing to the bin
        // its hue falls in.
        bins[hueBin(h)] += s;
    }
    int* levels[3];
    for (int c = 0; c < 3; ++c) {
        // After this loop entry v holds the number of pixels at or below v, which is the form
        // quantiles expects.
        for (int v = 1; v < kHarmonicLevels; ++v)
            histogram[c][v] += histogram[c][v - 1];
        levels[c] = levelPlane.as<int>() + c * N;
        quantiles(histogram[c], pixels, N, levels[c]);
    }

    // Saturation by hue, circularly smoothed over +-60 bins.
    for (double& bin : bins)
        bin *= 30.0 / (double)pixels;
    // The squared triangle weights give 1 at the centre, 0.25 at 30 bins and 0 at 60. Dividing by
    // their sum makes the result a weighted mean. As the bins were scaled by 30 / pixels, a mean
    // of one thirtieth of the pixels per bin at full saturation already reaches 1.
    double weightSum = 0.0;
    double weights[121];
    for (int d = -60; d <= 60; ++d) {
        const double w = (60.0 - std::abs(d)) / 60.0;
        weights[d + 60] = w * w;
        weightSum += w * w;
    }
    float hueWeight[kHueBins];
    for (int j = 0; j < kHueBins; ++j) {
        // Adding kHueBins before the remainder keeps the index positive: j = 0 with d = -60 reads
        // bin 300.
        double sum = 0.0;
        for (int d = -60; d <= 60; ++d)
            sum += weights[d + 60] * bins[(j + d + kHueBins) % kHueBins];
        hueWeight[j] = (float)MP_ClampFloat((float)(sum / weightSum), 0.0f, 1.0f);
    }

    // A median at 32768 gives exponent 1, one at 16384 gives 1.275 and darkens the channel. Over
    // all levels the exponent stays positive, between about 0.45 and 1.55.
    float exponent[3];
    for (int c = 0; c < 3; ++c)
        exponent[c] = (0.5f - (float)levels[c][N / 2] / 65536.0f) * 1.1f + 1.0f;

    const float step = 1.0f / (float)(N - 1);
    for (int k = 0; k < N; ++k)
        for (int j = 0; j < N; ++j)
            for (int i = 0; i < N; ++i) {
                const float r = (float)i * step, g = (float)j * step, b = (float)k * step;
                // The base mixes two values from 0 to 1, so powf never sees a negative one. For
                // red at 0.5 with a median of 16384 it is 0.1 + 0.3 = 0.4, and the exponent 1.275
                // brings it to about 0.31.
                float out[3] = {
                    powf((float)levels[0][i] / 65536.0f * 0.4f + r * 0.6f, exponent[0]),
                    powf((float)levels[1][j] / 65536.0f * 0.4f + g * 0.6f, exponent[1]),
                    powf((float)levels[2][k] / 65536.0f * 0.4f + b * 0.6f, exponent[2]),
                };
                if (mode == 2) {
                    float h, s, v;
                    // The hue is taken from the plain grid colour, before the texture has moved
                    // it.
                    MP_RGBtoHSV(r, g, b, &h, &s, &v);
                    const float luma = 0.299f * out[0] + 0.587f * out[1] + 0.114f * out[2];
                    // The fourth root lifts small weights, 0.0625 to 0.5, so a hue turns mostly
                    // grey only where the texture hardly has it.
                    const float w = powf(hueWeight[hueBin(h)], 0.25f);
                    for (float& channel : out)
                        channel = w * channel + (1.0f - w) * luma;
                }
                float* entry = table + 3 * ((int64_t)i + (int64_t)N * j + (int64_t)N * N * k);
                entry[0] = out[0];
                entry[1] = out[1];
                entry[2] = out[2];
            }
    return MP_SUCCESS;
}

int MP_calcPixelColorHarmonic(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float choice = params->p[0][0];
    const float strength = params->p[1][0];
    // This must come before the casts and powf calls below, which need finite numbers.
    if (!MP_SettingsFinite({choice, strength, params->p[2][0], params->p[3][0], params->p[4][0], params->p[5][0],
                            params->p[6][0]}))
        return MP_KeepInput(width, height, source, destination);
    // The 0.05 makes up for float error: a choice of 2/29 may multiply back to just under 2 and
    // would otherwise truncate to 1.
    const int slot = kFirstSlot + MP_ClampInt((int)(choice * 29.0f + 0.05f), 0, kTextures - 1);
    const auto* texture = static_cast<const unsigned short*>(MP_GetTextureData(slot));
    // The tables read 16-bit RGB; a slot without it has no texture to follow.
    if (!texture || MP_GetTextureBytesPerPixel(slot) != 6)
        return MP_KeepInput(width, height, source, destination);

    const uint64_t tableBytes = (uint64_t)kGrid * kGrid * kGrid * 3 * sizeof(float);
    MP_OperatorPlane textureTable(tableBytes);
    MP_OperatorPlane gradedTable(tableBytes);
    if (!textureTable || !gradedTable)
        return MP_OUTOFMEMORY;

    MP_BWPointJob job = MP_BWPointJobFor(width, height, source, destination);
    // Row 7 is the blend row. Its state is prepared ahead of the texture scan, so a failure here
    // costs little time.
    if (MP_PrepareOperatorTail(&job, params, 7) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    MP_ReportOperatorProgress(0.01f);
    // A table that could not be built is never graded or applied.
    if (MP_calcColorLUTFromTexture(texture, MP_GetTextureWidth(slot), MP_GetTextureHeight(slot),
                                   textureTable.as<float>(), kGrid, 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_ReportOperatorProgress(0.1f);

    // The grading's controls at their neutral values except strength,
    // brightness, contrast, saturation and the skin and sky protections.
    const float t = (float)MP_LUT3D_TEMPERATURE_NEUTRAL;
    // The entries are positional. Strength 0 passes contrast and saturation unchanged; strength 1
    // raises contrast to the power 0.5, so 0.25 becomes 0.5.
    float settings[MP_LUT3D_SETTINGS] = {
        strength, params->p[2][0], powf(params->p[3][0], 1.0f - 0.5f * strength),
        powf(params->p[4][0], 1.0f - 0.25f * strength), 0.0f, 1.0f, 0.0f,
        0.5f, 0.5f,                    // shadow and mid-tone gain
        0.5f, 0.5f, 0.5f, t, 0.5f,     // balance of the whole range
        0.5f, 0.5f, 0.5f, t, 0.5f,     // of the shadows
        0.5f, 0.5f, 0.5f, t, 0.5f,     // of the highlights
        1.0f,                          // mixer in HSV
    };
    // The initialiser ends at entry 24 and this loop continues from there; 49 to 52 keep the value
    // 0.
    for (int i = 25; i < 49; ++i)
        settings[i] = 0.5f;
    // The controls run the other way round from the settings: a control of 1 becomes 0, no
    // protection.
    settings[53] = 1.0f - params->p[6][0];
    settings[54] = 1.0f - params->p[5][0];
    MP_GradeLUT3D(kGrid, textureTable.as<float>(), gradedTable.as<float>(), settings);

    // The work image lives in the engine's scratch block, which stays
    // allocated between calls: a fresh frame-sized plane would cost its page
    // faults on every frame. Nothing below uses the block itself.
    const uint64_t imageBytes = MP_ImageBytes(width, height, 6);
    auto* image = static_cast<uint16_t*>(MP_GetBuffer(imageBytes));
    if (!image)
        return MP_OUTOFMEMORY;
    // The table is applied in place, so it works on a copy; the masked blend still needs the
    // untouched source.
    MP_CopyFrame(source, image, imageBytes);
    MP_ReportOperatorProgress(0.2f);
    MP_calcLUTtoImage(width, height, kGrid, gradedTable.as<float>(), 0, image);
    MP_ReportOperatorProgress(0.6f);
    if (job.masked) {
        // A cancel request skips the blend: the destination is left unwritten and the call still
        // returns success.
        if (!MP_UI_GetCancelRequest()) {
            job.effect = image;
            MP_RunRowPass(MP_BlendEffectImageWorker, &job, params, height);
        }
    } else {
        MP_CopyScratchToDestination(image, destination, imageBytes);
    }
    MP_ReportOperatorProgress(1.0f);
    return MP_SUCCESS;
}
