#pragma once

// The colour module's engine: up to ten colour layers, each selecting colours
// by a hue range, a saturation range and a value threshold with soft borders
// and moving them towards a target hue, saturation and value. Colours are
// hexcone HSV in [0, 1] (hue 0 red, 1/3 green, 2/3 blue); 16-bit channels are
// read as c x 1.5259022e-5 and written as trunc(x x 65535).
//
// Layers act one after another on the picture the earlier ones left. A layer
// builds two process-wide tables (value factor and the weight of every cell of
// a 128-level colour cube), so only one call of this file runs at a time.

#include <cstdint>

#define MP_CM_MAX_LAYERS 10

// Record modes; read by the module's cache, never by the engine.
enum : int {
    eRESULT = 2,
    eMASK = 3,
};

// One record for up to ten layers, slot i holding the layer at list position
// i. The arrays are named after the layer-settings keys they come from.
struct MP_CMParams {
    int width;
    int height;
    uint16_t* source;       // read by the first active layer
    uint16_t* destination;  // result; may equal the source
    int active[MP_CM_MAX_LAYERS];
    float m_fSrcHueMin[MP_CM_MAX_LAYERS];  // hue range start; min > max runs through red
    float m_fSrcHueMax[MP_CM_MAX_LAYERS];
    float m_fSrcSatMin[MP_CM_MAX_LAYERS];
    float m_fSrcSatMax[MP_CM_MAX_LAYERS];
    float m_fSrcVal[MP_CM_MAX_LAYERS];       // value threshold: darker colours fade out
    float m_fSrcSoftness[MP_CM_MAX_LAYERS];  // soft border, 0..1
    int m_bInverted[MP_CM_MAX_LAYERS];       // weight w becomes 1 - w
    float m_fDstHue[MP_CM_MAX_LAYERS];
    float m_fDstSat[MP_CM_MAX_LAYERS];
    float m_fDstVal[MP_CM_MAX_LAYERS];
    float m_fDstSatContrast[MP_CM_MAX_LAYERS];  // 0.5 neutral
    float m_fDstValContrast[MP_CM_MAX_LAYERS];  // 0.5 neutral
    int mode;                                   // eRESULT or eMASK
};

// Width, height, both pointers and all arrays to 0; the mode stays.
void MP_CM_ClearParams(MP_CMParams* params);

// Applies the active slots in slot order; with none active, copies the source
// into a different destination. 0, or -2 (MP_ZEROPOINTER) for a null record,
// source or destination (nothing touched then).
int MP_UI_CalcCMEffects(MP_CMParams* params);

// The selection weight x 65535 of every pixel of one layer: exactly the
// weight the layer transform uses on that picture. 0, or -2 for a null
// pointer. Width and height below 65,536.
int MP_CM_CreateGrey16MaskBySelection(float hueMin, float hueMax, float satMin, float satMax, float valThreshold,
                                      float softness, int inverted, const uint16_t* source, uint16_t* destination,
                                      int width, int height);

// 0 where the pixel's saturation and value (the largest channel) lie in both
// ranges, 65535 elsewhere; a grey pixel of value v has saturation 0.001 / v.
// 0, or -2 for a null pointer. Width and height below 65,536.
int MP_CM_CreateGrey16MaskByPickablilty(float satMin, float satMax, float valMin, float valMax,
                                        const uint16_t* source, uint16_t* destination, int width, int height);

// The weight 0..1 of one colour (r, g, b in 0..1), computed directly without
// tables. trace prints the inputs and the colour's HSV first.
float MP_CM_CalcSelectionWeight(float r, float g, float b, float hueMin, float hueMax, float satMin, float satMax,
                                float valThreshold, float softness, int inverted, int trace);

// Internal steps of the three operations above, declared for their tests:
// the value-factor table for a threshold, then the colour-cube weights (which
// read the value table of the same threshold).
void MP_CM_CreateValueTable(float valThreshold);
void MP_CM_CreateRGBTable(float hueMin, float hueMax, float satMin, float satMax, float valThreshold, float softness,
                          int inverted);
// Read access to the colour-cube table: entry (R >> 9) x 16384 + (G >> 9) x 128 + (B >> 9).
const uint16_t* MP_CM_GetRGBTable();
