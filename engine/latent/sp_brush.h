#pragma once

// The selective painter's brush: a footprint computed at the pointer from the
// picture under it (it may stop at the picture's edges), and the strokes that
// apply it to a 16-bit mask plane. Mask and picture share width x height.

#include <cstdint>

#define MP_SP_BRUSH_SIZE 1414
#define MP_SP_BRUSH_CENTRE 707

// Computes the brush plane centred on picture pixel (x, y). edgeMode 1 casts
// rays from the centre, 2 grows a region; any other mode keeps the last
// footprint. size, opacity, edgeDetect and softness are 0..1. A null picture
// or an empty size keeps the last footprint.
void MP_UI_CalcSPBrush(int edgeMode, int x, int y, int width, int height, const uint16_t* picture, float size,
                       float opacity, float edgeDetect, float softness);
// The brush plane, MP_SP_BRUSH_SIZE squared, centre cell (707, 707); the same
// pointer for the whole run.
const uint16_t* MP_UI_GetSPBrush();

// Applies the brush centred on (x, y) twice: direction 1 raises values below
// level towards it, -1 lowers values above it. A null mask does nothing.
void MP_UI_SPBrushPaintGrey16(int x, int y, int width, int height, uint16_t* mask, uint16_t level, int direction);
void MP_UI_SPBrushFillGrey16(int x, int y, int width, int height, uint16_t* mask);
void MP_UI_SPBrushEraseGrey16(int x, int y, int width, int height, uint16_t* mask);
void MP_UI_SPBrushRaiseGrey16(int x, int y, int width, int height, uint16_t* mask, uint16_t level);
void MP_UI_SPBrushLowerGrey16(int x, int y, int width, int height, uint16_t* mask, uint16_t level);
// Blurs the mask under the brush; nothing without a mask or scratch memory.
void MP_UI_SPBrushBlurGrey16(int x, int y, int width, int height, uint16_t* mask);

// Pastes source into destination: 0 copy, 1 maximum, 2 minimum, 3 absolute
// difference; another mode leaves the destination. 0, MP_ZEROPOINTER (-2)
// for a null plane, MP_NORESOLUTION (-7) for a size not above 0.
int MP_MT_CalcSPGrey16PasteBoolean(int mode, int width, int height, const uint16_t* source, uint16_t* destination);
