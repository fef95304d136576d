/*
 * Keeps one process-wide set of luminance weights and implements the 16-bit sorts, vector
 * normalisation and three colour-membership curves. Only the weight setters and getter share
 * state. Each membership curve multiplies a hue tent by saturation and value factors, then bends
 * the product with a power that depends on the tolerance d.
 */
#include "engine/pixel_math.h"

namespace {

float g_luminanceR = 0.3333f;
float g_luminanceG = 0.3334f;
float g_luminanceB = 0.3333f;

}  // namespace

void MP_InitLuminanceWeights()
{
    g_luminanceR = 0.3333f;
    g_luminanceG = 0.3334f;
    g_luminanceB = 0.3333f;
}

void MP_UI_SetLuminanceWeights(float r, float g, float b)
{
    const float sum = r + g + b;
    // (2, 1, 1) is stored as (0.5, 0.25, 0.25); a sum of zero or below skips the division and
    // stores the values as given.
    if (sum > 0.0f) {
        r /= sum;
        g /= sum;
        b /= sum;
    }
    g_luminanceR = r;
    g_luminanceG = g;
    g_luminanceB = b;
}

void MP_UI_GetLuminanceWeights(float* r, float* g, float* b)
{
    if (r)
        *r = g_luminanceR;
    if (g)
        *g = g_luminanceG;
    if (b)
        *b = g_luminanceB;
}

void MP_GetLuminancePreset(int preset, float* r, float* g, float* b)
{
    float w[3];
    switch (preset) {
    case 1: w[0] = 0.3333f; w[1] = 0.3333f; w[2] = 0.3333f; break;
    case 2: w[0] = 0.2125f; w[1] = 0.7154f; w[2] = 0.0721f; break;
    case 3: w[0] = 0.299f; w[1] = 0.587f; w[2] = 0.114f; break;
    default: return;
    }
    if (r)
        *r = w[0];
    if (g)
        *g = w[1];
    if (b)
        *b = w[2];
}

void MP_InsertionSortU16(uint16_t* values, int start, int end)
{
    for (int i = start + 1; i < end; ++i) {
        const uint16_t v = values[i];
        int j = i;
        // Never below start: values outside the range stay where they are.
        while (j > start && values[j - 1] > v) {
            values[j] = values[j - 1];
            --j;
        }
        values[j] = v;
    }
}

void MP_QuickSortU16(uint16_t* values, int start, int end)
{
    while (end - start > 15) {
        // Copied by value, since the swaps may move the middle element. Both scans stop at values
        // equal to it, which keeps them inside the range without a bounds test.
        const uint16_t pivot = values[(start + end) / 2];
        int i = start;
        int j = end;
        do {
            while (values[i] < pivot)
                ++i;
            while (pivot < values[j])
                --j;
            if (j < i)
                break;
            const uint16_t t = values[i];
            values[i] = values[j];
            values[j] = t;
            ++i;
            --j;
        } while (j >= i);
        if (start < j)
            MP_QuickSortU16(values, start, j);
        // The right part is down to one value at most and the left is already sorted, so nothing
        // remains for the insertion pass.
        if (i >= end)
            return;
        start = i;
    }
    MP_InsertionSortU16(values, start, end + 1);
}

float3* MP_NormalizeVector3(float3* result, float3* v)
{
    const float length = sqrtf(v->x * v->x + v->y * v->y + v->z * v->z);
    if (length > 0.0f) {
        v->x /= length;
        v->y /= length;
        v->z /= length;
    } else {
        v->x = v->y = v->z = 0.57735f;
    }
    *result = *v;
    return result;
}

float MP_CalcSkinWeight(float h, float s, float v, float d)
{
    // Rotates the hue so that the window does not straddle 0: h = 0.98 becomes 0.01. The
    // half-width w is at most 0.113 for d up to 1, so the window's lower edge stays at or above 0.
    float hs = h + 0.03f;
    if (hs >= 1.0f)
        hs -= 1.0f;
    const float w = (0.5f * d + 0.5f) * 0.113f;
    if (hs < 0.113f - w || hs > 0.113f + w)
        return 0.0f;
    float f = 1.0f - fabsf(0.113f - hs) / w;
    if (s < 0.35f)
        f *= sqrtf(1.0f - fabsf(0.35f - s) / 0.35f);
    else
        f *= 1.0f - fabsf(0.35f - s) / 0.65f;
    if (v < 0.6f)
        f *= 1.0f - fabsf(0.6f - v) / 0.6f;
    // The exponent runs from 1 at d = 0 to 0.15 at d = 1, where f = 0.5 is lifted to about 0.9.
    return powf(f, (1.0f - d) * 0.85f + 0.15f);
}

float MP_CalcSkyWeight(float h, float s, float v, float d)
{
    const float w = (0.5f * d + 0.5f) * 0.125f;
    if (h < 0.6f - w || h > 0.6f + w)
        return 0.0f;
    float f = 1.0f - fabsf(0.6f - h) / w;
    if (s < 0.7f)
        f *= 1.0f - fabsf(0.7f - s) / 0.7f;
    else
        f *= sqrtf(1.0f - fabsf(0.7f - s) / 0.3f);
    if (v < 0.1f)
        return 0.0f;
    const float e = v - 0.1f;
    float fv = e * f / 0.9f;
    // Extra darkening that joins without a step: the factor is 1 at v = 0.45 and 0.25 at v =
    // 0.275.
    if (v < 0.45f)
        fv *= (e / 0.35f) * (e / 0.35f);
    return powf(fv, (1.0f - d) * 0.8f + 0.2f);
}

float MP_CalcGrassWeight(float h, float s, float v, float d)
{
    const float w = (0.5f * d + 0.5f) * 0.173f;
    if (h < 0.31f - w || h > 0.31f + w)
        return 0.0f;
    float f = 0.0f;
    if (s > 0.025f)
        f = (1.0f - fabsf(0.31f - h) / w) * sqrtf((s - 0.025f) / 0.975f);
    // The fourth root rises steeply: v = 0.09 already gives about 0.5, v = 1 gives 1.
    if (v > 0.03f)
        f *= sqrtf(sqrtf((v - 0.03f) / 0.97f));
    else
        f = 0.0f;
    return powf(f, (1.0f - d) * 0.8f + 0.2f);
}
