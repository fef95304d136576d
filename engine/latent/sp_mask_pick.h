#pragma once

// Masks picked from one position of the picture: every pixel that resembles
// the picked place in colour, brightness or fine detail gets a value that
// falls linearly with the difference, up to the tolerance. The comparison
// runs on the engine's create-mask buffer (create_mask_buffer.h). Mask and
// picture are width x height; x and y are in picture pixels; tolerance 0..1.

#include <cstdint>

// type 1 colour, 2 luminance, 3 detail; add 1 max-combines into the mask,
// anything else rewrites every mask pixel. -99 for another type.
int MP_UI_CreateMaskAtPos(int type, int add, int x, int y, int width, int height, uint16_t* mask,
                          const uint16_t* picture, float tolerance);

// 0; MP_ZEROPOINTER (-2) for a null mask or picture; MP_OUTOFMEMORY (-1)
// when the scratch test or the create-mask buffer finds no memory. On
// failure the mask is untouched.
int MP_UI_CreateMaskAtPosFromColor(int replace, int x, int y, int width, int height, uint16_t* mask,
                                   const uint16_t* picture, float tolerance);
int MP_UI_CreateMaskAtPosFromLuminance(int replace, int x, int y, int width, int height, uint16_t* mask,
                                       const uint16_t* picture, float tolerance);
// The reference pixel is taken at (x, y) clamped to the picture.
int MP_UI_CreateMaskAtPosFromDetail(int replace, int x, int y, int width, int height, uint16_t* mask,
                                    const uint16_t* picture, float tolerance);

// Integer mean of each channel over the (2 radius + 1)^2 square centred on
// (x, y), indices clamped to the picture; 0 for a null picture; a null
// output is skipped.
void MP_GetAreaAverageRGB48(int x, int y, int width, int height, const uint16_t* picture, int radius, int* out0,
                            int* out1, int* out2);
