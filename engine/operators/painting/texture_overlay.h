#pragma once

// What the texture overlays share: their job record, the stamp that draws a
// 16-bit texture scaled into a target rectangle, the light compositor with
// its HSV recolouring, and the two tables of the light overlays.
//
// The record lives on the driver's stack for one run and is handed to the
// workers through the task record; workers only read it. Blend method,
// opacity and geometry come from the frame's tail (job.tail), the masked or
// plain choice from job.masked.
//
// Tables of one run: the curve W of the tone-curve row in the second shared
// float table, the power table P = (i / 65535)^exponent in the first.

#include "engine/operators/frame/operator_job.h"
#include "engine/task_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

struct MP_Params;

struct MP_TextureOverlayJob : MP_OperatorJob {
    int textureWidth = 0;
    int textureHeight = 0;
    const uint16_t* texture = nullptr;  // 16-bit RGB, read by the stamp
    uint16_t* stamp = nullptr;          // the stamp image read by the compositor
    float hueShift = 0.0f;              // in turns, -0.5 .. 0.5
    float saturationOffset = 0.0f;      // added to the stamp colour's saturation
    float intensity = 0.0f;             // factor on the stamp colour
    int columnBegin = 0;                // the rectangle's columns clipped to [0, width]
    int columnEnd = 0;
    int rectX0 = 0;  // target rectangle, not clipped
    int rectX1 = 0;
    int rectY0 = 0;
    int rectY1 = 0;
};

// A position or size from a preset as an int: truncated, NaN 0, held within
// +-2^30 so that sums of two such values cannot overflow.
int MP_OverlayCoordinate(float value);

// Entries [rowBegin, rowEnd) of W (row 7 curve) and of P (job.exponent).
void MP_MT_CalcLightTextureLUTs(TaskFuncParams task);

// Rows of the band: destination pixel (x, y) of the rectangle becomes the
// texture sampled bilinearly at its place, where the texture position lies
// strictly inside the texture (the rectangle's first column and the
// texture's last row and column are not drawn).
void MP_TextureStampWorker(TaskFuncParams task);
// The same over the task's columns, writing every column of a drawn row.
void MP_FaultExposureStampWorker(TaskFuncParams task);

// Runs `stamp` into job.destination, which must hold zeros (a zeroed
// plane), over the clipped rows of the rectangle in thread count x
// jobs-per-thread bands, the clipped columns in the task record. Fills
// columnBegin and columnEnd.
void MP_RunTextureStamp(TaskFunc stamp, MP_TextureOverlayJob* job, MP_Params* params);

// The light compositor: masked (blend tail and geometry) and plain.
void MP_LightTextureBlendWorker(TaskFuncParams task);
void MP_LightTextureWorker(TaskFuncParams task);

// The HSV recolouring of a texture colour (channels in [0, 1]) shared by the
// overlay compositors: saturation moved by `saturationOffset` and held in
// [0.001, 1], hue turned by `hueShift` turns when `turn` is set. The light
// compositors clamp the value to [0, 1] (`clampValue`) and, for a positive
// offset, mix the new colour back toward the old by the old colour's mean.
struct MP_OverlayRecolour {
    float saturationOffset;
    float hueShift;
    bool turn;
    bool clampValue;
    bool mixBack;
    inline __attribute__((always_inline)) void apply(const float in[3], float out[3]) const;
};

inline void MP_OverlayRecolour::apply(const float in[3], float out[3]) const
{
    const float r = in[0], g = in[1], b = in[2];
    const float mx = std::max(r, std::max(g, b));
    const float mn = std::min(r, std::min(g, b));
    float d = mx - mn;
    if (d <= 0.0f)
        d = 0.001f;
    float h = 0.0f, sat = 0.0f, v = 0.0f;
    if (mx != 0.0f) {
        if (r == mx)
            h = (g - b) / d;
        else if (g == mx)
            h = 2.0f + (b - r) / d;
        else
            h = 4.0f + (r - g) / d;
        h *= 60.0f;
        if (h < 0.0f)
            h += 360.0f;
        sat = d / mx;
        v = mx;
    }
    if (clampValue)
        v = std::clamp(v, 0.0f, 1.0f);
    sat += saturationOffset;
    if (sat > 1.0f)
        sat = 1.0f;
    if (!(sat >= 0.001f))
        sat = 0.001f;
    if (turn) {
        h += hueShift * 360.0f;
        if (h < 0.0f)
            h += 360.0f;
        if (h >= 360.0f)
            h -= 360.0f;
    }
    const float sector = h * 0.016666666f;
    const float fi = floorf(sector);
    const float f = sector - fi;
    const float p = (1.0f - sat) * v;
    const float q = (1.0f - f * sat) * v;
    const float t = (1.0f - (1.0f - f) * sat) * v;
    switch ((int)fi) {
    case 0: out[0] = v; out[1] = t; out[2] = p; break;
    case 1: out[0] = q; out[1] = v; out[2] = p; break;
    case 2: out[0] = p; out[1] = v; out[2] = t; break;
    case 3: out[0] = p; out[1] = q; out[2] = v; break;
    case 4: out[0] = t; out[1] = p; out[2] = v; break;
    default: out[0] = v; out[1] = p; out[2] = q; break;
    }
    if (mixBack && saturationOffset > 0.0f) {
        const float m = (r + g + b) * 0.33333f;
        for (int c = 0; c < 3; ++c)
            out[c] = (1.0f - m) * out[c] + m * in[c];
    }
}

// The driver's texture as a 16-bit copy (8-bit slots widened as v x 256),
// null when the slot is empty or the copy cannot be had; free it with
// MP_FreeOperatorPlane.
uint16_t* MP_WidenedTextureCopy(int slot, int* width, int* height);
