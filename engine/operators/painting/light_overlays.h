#pragma once

// Light from the texture store laid over the picture as added light: a glow
// placed, sized and turned freely, a light frame, laser beams and light
// faults stretched over the whole picture. Each widens and turns its
// texture, stamps it into an empty image, adds the stamp as light (sharp
// pass), blurs the stamp heavily and adds it once more (glow pass).
//
// Textures (8- or 16-bit RGB): glow slots 600..623, border 630..653, laser
// 930..941, light fault 680..689, chosen by p[0][0]; a negative choice or one
// past the family is an empty slot.
//
// Rows read (strengths clamped to [0, 1]): p[1][0] size, p[2][0] rotation,
// p[3][0] intensity of the sharp pass (glow: of both) and the exponent of
// the power table; glow: p[4][0] hue, p[5][0] saturation, p[6][0..1] the
// stamp centre as fractions of the picture (any value, so the stamp may lie
// outside); border, laser and light fault: p[4][0] glow strength and blur,
// p[5][0] hue, p[6][0] saturation, the stamp centred; row 7 the tone curve
// over the picture's luminance, row 8 layer method and opacity, row 9
// geometry sets.
//
// Source and destination may be one buffer. Returns 0, or -1 with nothing
// written when the slot is empty or a working buffer cannot be had; a
// cancelled run leaves the destination as it came.

struct MP_Params;

int MP_calcPixelStructureGlow(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelLightBorder(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureLaser(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelFaultExposure(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
