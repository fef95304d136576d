#pragma once

// Small numeric helpers that operator workers call per pixel or per row:
// luminance weights, 16-bit sorts for medians, float/int utilities, vector
// normalisation, RGB <-> HSV/HSL and the skin/sky/grass membership weights.
// Everything is single precision; channels are floats in [0, 1]. The colour
// conversions have twins in the OpenCL kernel source and must stay in step.

#include <cmath>
#include <cstdint>

struct float3 {
    float x, y, z;
};

// Luminance weights R, G, B (start 0.3333, 0.3334, 0.3333).
// The setter normalises by r + g + b when that sum is above 0.
void MP_UI_SetLuminanceWeights(float r, float g, float b);
// Writes each weight to its pointer when the pointer is not null.
void MP_UI_GetLuminanceWeights(float* r, float* g, float* b);
// Preset 1 equal, 2 Rec. 709, 3 Rec. 601; other presets write nothing.
void MP_GetLuminancePreset(int preset, float* r, float* g, float* b);
// Back to the start weights (engine start).
void MP_InitLuminanceWeights();

// Ascending sort of values[start .. end - 1] by insertion.
void MP_InsertionSortU16(uint16_t* values, int start, int end);
// Ascending sort of values[start .. end], end inclusive; ranges of up to 16
// values are finished by insertion.
void MP_QuickSortU16(uint16_t* values, int start, int end);

inline float MP_AbsFloat(float x) { return fabsf(x); }
inline float MP_LogFloat(float x) { return logf(x); }
inline float MP_Log2Float(float x) { return logf(x) / logf(2.0f); }
inline float MP_LogBase(float a, float b) { return logf(a) / logf(b); }
inline float MP_ExpFloat(float x) { return expf(x); }
inline float MP_SqrtFloat(float x) { return sqrtf(x); }
inline float MP_PowFloat(float base, float exponent) { return powf(base, exponent); }
inline float MP_MinFloat(float a, float b) { return a <= b ? a : b; }
inline float MP_MaxFloat(float a, float b) { return a >= b ? a : b; }
inline int MP_MinInt(int a, int b) { return a < b ? a : b; }
inline int MP_MaxInt(int a, int b) { return a > b ? a : b; }
inline float MP_SignFloat(float x) { return x == 0.0f ? 0.0f : (x > 0.0f ? 1.0f : -1.0f); }
inline float MP_ClampFloat(float x, float low, float high) { return x < low ? low : (x > high ? high : x); }
inline int MP_ClampInt(int x, int low, int high) { return x < low ? low : (x > high ? high : x); }

// Normalises v in place (a zero vector becomes (0.57735, 0.57735, 0.57735)),
// copies it into result and returns result.
float3* MP_NormalizeVector3(float3* result, float3* v);

// The branch-light swap form; 1e-20 stands in for a test for grey.
inline void MP_RGBtoHSV(float r, float g, float b, float* h, float* s, float* v)
{
    float k = 0.0f;
    if (g < b) {
        const float t = g;
        g = b;
        b = t;
        k = -1.0f;
    }
    if (r < g) {
        const float t = r;
        r = g;
        g = t;
        k = -1.0f / 3.0f - k;
    }
    const float chroma = r - (g < b ? g : b);
    *h = fabsf(k + (g - b) / (6.0f * chroma + 1e-20f));
    *s = chroma / (r + 1e-20f);
    *v = r;
}

// h outside [0, 1) writes nothing.
inline void MP_HSVtoRGB(float h, float s, float v, float* r, float* g, float* b)
{
    if (s == 0.0f) {
        *r = *g = *b = v;
        return;
    }
    const float h6 = 6.0f * h;
    const float fi = floorf(h6);
    const float f = h6 - fi;
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    if (!(fi >= 0.0f && fi <= 5.0f))
        return;
    switch ((int)fi) {
    case 0: *r = v; *g = t; *b = p; break;
    case 1: *r = q; *g = v; *b = p; break;
    case 2: *r = p; *g = v; *b = t; break;
    case 3: *r = p; *g = q; *b = v; break;
    case 4: *r = t; *g = p; *b = v; break;
    case 5: *r = v; *g = p; *b = q; break;
    default: break;
    }
}

inline void MP_RGBtoHSL(float r, float g, float b, float* h, float* s, float* l)
{
    float mx = r > g ? r : g;
    mx = mx > b ? mx : b;
    float mn = r < g ? r : g;
    mn = mn < b ? mn : b;
    *l = (mx + mn) / 2.0f;
    if (mx == mn) {
        *h = 0.0f;
        *s = 0.0f;
        return;
    }
    const float d = mx - mn;
    *s = *l > 0.5f ? d / (2.0f - mx - mn) : d / (mx + mn);
    float hue;
    if (mx == r)
        hue = (g - b) / d + (g < b ? 6.0f : 0.0f);
    else if (mx == g)
        hue = (b - r) / d + 2.0f;
    else
        hue = (r - g) / d + 4.0f;
    *h = hue / 6.0f;
}

inline float MP_hue2rgb(float p, float q, float t)
{
    if (t < 0.0f)
        t += 1.0f;
    if (t > 1.0f)
        t -= 1.0f;
    if (t < 1.0f / 6.0f)
        return p + (q - p) * 6.0f * t;
    if (t < 0.5f)
        return q;
    if (t < 2.0f / 3.0f)
        return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}

inline void MP_HSLtoRGB(float h, float s, float l, float* r, float* g, float* b)
{
    if (s == 0.0f) {
        *r = *g = *b = l;
        return;
    }
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    *r = MP_hue2rgb(p, q, h + 1.0f / 3.0f);
    *g = MP_hue2rgb(p, q, h);
    *b = MP_hue2rgb(p, q, h - 1.0f / 3.0f);
}

// Colour-membership weights in [0, 1] of an HSV colour (from MP_RGBtoHSV);
// a larger tolerance d in [0, 1] widens the hue window and flattens the curve.
float MP_CalcSkinWeight(float h, float s, float v, float d);
float MP_CalcSkyWeight(float h, float s, float v, float d);
float MP_CalcGrassWeight(float h, float s, float v, float d);
