/*
 * Shifts saturation by closeness to eight reference colours, or mixes channel pairs. The palette
 * and spectrum entry points share runPalette and differ only in a flag that also moves the value;
 * their worker normalises the references once per task and then runs PalettePixel over the rows.
 * The exchange has its own job and row worker, with a scaled and a raw 16-bit path through one mix
 * function. In both, settings are checked and the job tail prepared before a pixel is written.
 */
#include "engine/operators/colour/colour_palette.h"

#include "engine/operators/colour/colour_pixel_pass.h"
#include "engine/operators/colour/hsv_degrees.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/pixel_rows.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The direction is normalised later, in the worker. The exponent sets how fast the influence falls
// off: a closeness of 0.9 still counts 0.81 at exponent 2 but only about 0.28 at 12.
struct Reference {
    float3 direction;
    int exponent;
};

// The order is tied to the settings: entry k is weighted by strength[k], which comes from p[k][0].
constexpr Reference kReferences[8] = {
    {{1.0f, 0.01f, 0.01f}, 4},  {{1.0f, 0.5f, 0.01f}, 12}, {{1.0f, 1.0f, 0.01f}, 12},
    {{0.01f, 1.0f, 0.01f}, 3},  {{0.01f, 1.0f, 1.0f}, 7},  {{0.01f, 0.01f, 1.0f}, 2},
    {{1.0f, 0.01f, 1.0f}, 12},  {{1.0f, 0.05f, 0.5f}, 12},
};

struct PaletteJob : MP_OperatorJob {
    float strength[8];
    bool darken = false;  // spectrum: the value follows the saturation
};

struct PalettePixel {
    const PaletteJob& job;
    // The normalised reference directions; paletteWorker has to fill them before the first pixel
    // is processed.
    float3 unit[8];

    float3 operator()(float3 c) const
    {
        // The offset keeps the length above zero, so black does not divide by zero but takes the
        // direction of grey.
        float3 n{c.x + 0.001f, c.y + 0.001f, c.z + 0.001f};
        const float inverse = 1.0f / std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        n.x *= inverse;
        n.y *= inverse;
        n.z *= inverse;
        float sum = 0.0f;
        for (int k = 0; k < 8; ++k) {
            const float distance =
                std::fabs(n.x - unit[k].x) + std::fabs(n.y - unit[k].y) + std::fabs(n.z - unit[k].z);
            // Turns the summed channel distance into a closeness that is 1 for an equal direction.
            // Pure red lies about 2.4 from the cyan reference, which leaves about 0.2, and the
            // seventh power takes that to about 0.00001.
            const float x = 1.0f - distance * 0.3333f;
            float power = x;
            // Starts at 1 because power already holds the first factor.
            for (int e = 1; e < kReferences[k].exponent; ++e)
                power *= x;
            sum += job.strength[k] * power;
        }
        float h, s, v;
        MP_RGBtoHSVDegrees(c.x, c.y, c.z, &h, &s, &v);
        // Scaling by the root of the saturation leaves greys almost untouched, since at s = 0 only
        // the 0.001 floor acts. With s = 0.25 and sum = 0.4 the result is 0.25 + 0.5 x 0.4 = 0.45;
        // in the spectrum case a value of 0.8 then drops to 0.6. The weights of several references
        // can add up, hence the upper clamp.
        s = std::clamp(s + std::sqrt(s) * sum, 0.001f, 1.0f);
        if (job.darken)
            v = std::clamp(v - 0.5f * sum, 0.001f, 1.0f);
        float3 out = c;
        MP_HSVDegreesToRGB(h, s, v, &out.x, &out.y, &out.z, true);
        return out;
    }
};

void paletteWorker(TaskFuncParams task)
{
    PalettePixel pixel{MP_JobOf<PaletteJob>(task), {}};
    for (int k = 0; k < 8; ++k) {
        float3 direction = kReferences[k].direction;
        MP_NormalizeVector3(&pixel.unit[k], &direction);
    }
    MP_RunPixelRows(task, pixel);
}

int runPalette(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
               bool darken)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    auto job = MP_ColourJobFor<PaletteJob>(width, height, source, destination);
    for (int k = 0; k < 8; ++k) {
        if (!MP_SettingsFinite({params->p[k][0]}))
            return MP_KeepInput(width, height, source, destination);
        // 0.5 is neutral; lower settings give a negative strength, which takes saturation away
        // and, for the spectrum, raises the value.
        job.strength[k] = 2.0f * params->p[k][0] - 1.0f;
    }
    job.darken = darken;
    // Rows 0 .. 7 hold the strengths, so the tail starts at row 8.
    if (MP_PrepareOperatorTail(&job, params, 8) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunColourPixelPass(paletteWorker, &job, params, 4);
    return MP_SUCCESS;
}

struct ExchangeJob : MP_OperatorJob {
    float amount[3];  // red-green, red-blue, green-blue
};

struct ExchangeRow {
    static constexpr int kReach = 0;
    const ExchangeJob& job;

    // The three mixes are chained, so their order matters: red-blue starts from the red that
    // red-green left, and green-blue from the results of both. With all amounts at 1, (1, 0.5, 0)
    // becomes (0.5, 1, 0), then (0, 1, 0.5), then (0, 0.5, 1). Each step keeps the sum of its two
    // channels.
    float3 mix(float3 c) const
    {
        const float a = job.amount[0], b = job.amount[1], k = job.amount[2];
        const float r1 = (1.0f - a) * c.x + a * c.y;
        const float g1 = (1.0f - a) * c.y + a * c.x;
        const float r2 = (1.0f - b) * r1 + b * c.z;
        const float b1 = (1.0f - b) * c.z + b * r1;
        const float g2 = (1.0f - k) * g1 + k * b1;
        const float b2 = (1.0f - k) * b1 + k * g1;
        return float3{r2, g2, b2};
    }
    float3 operator()(int, float3 c) const { return mix(c); }
    // On the raw values: every result is a mix of input values, so it stays
    // in 0 .. 65535 without a clamp.
    void plain(int, const uint16_t* s, uint16_t* d) const
    {
        // The store drops the fraction: the mean of 100 and 101 is written as 100 to both
        // channels.
        const float3 out = mix(float3{(float)s[0], (float)s[1], (float)s[2]});
        d[0] = (uint16_t)(int)out.x;
        d[1] = (uint16_t)(int)out.y;
        d[2] = (uint16_t)(int)out.z;
    }
};

struct ExchangeRows {
    const ExchangeJob& job;
    ExchangeRow at(int) const { return ExchangeRow{job}; }
};

void exchangeWorker(TaskFuncParams task)
{
    MP_RunRows(task, ExchangeRows{MP_JobOf<ExchangeJob>(task)});
}

}  // namespace

int MP_calcPixelColorPalette(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    return runPalette(width, height, source, destination, params, false);
}

int MP_calcPixelColorSpectrum(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    return runPalette(width, height, source, destination, params, true);
}

int MP_calcPixelColorExchange(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Has to come before the clamp below, because std::clamp passes NaN through.
    if (!MP_SettingsFinite({params->p[0][0], params->p[1][0], params->p[2][0]}))
        return MP_KeepInput(width, height, source, destination);
    auto job = MP_ColourJobFor<ExchangeJob>(width, height, source, destination);
    // Held to 0 .. 1: beyond it a mix leaves 0 .. 65535 and the plain
    // worker's store would wrap.
    for (int k = 0; k < 3; ++k)
        job.amount[k] = std::clamp(params->p[k][0], 0.0f, 1.0f);
    if (MP_PrepareOperatorTail(&job, params, 3) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_RunColourPixelPass(exchangeWorker, &job, params, 8);
    return MP_SUCCESS;
}
