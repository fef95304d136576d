#pragma once

// The glow family of the light effects. Each runs the glow field stage
// (glow_field.h) on a prepared copy of the picture and lets paths start at
// the pixels whose brightness differs from their surroundings:
//
// Kirlian: streaks along the slopes, fading from the pixel's colour towards
// "Farbton", added to a smoothed copy (blend row 8, region row 9).
// SoftKirlian / FluidKirlian: each pixel becomes the mean colour along its
// flow path; the fluid form doubles the horizontal pull and rises (blend
// row 3, region row 4).
// Fire: rising flame paths of light over a local-contrast copy, scaled to a
// fixed peak and added sharp and softened (blend row 8, region row 9).
// Smoke: rising, turbulent smoke paths laying down density that covers the
// picture with the smoke colour (blend row 8, region row 9).
//
// The caller fills lx and lx_max for the family's kernel radius. Source and
// destination may be one buffer; a source passed beside a destination is
// only read. 0, or -1 with the destination untouched when a buffer cannot be
// had.

struct MP_Params;

int MP_calcPixelKirlian(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelSoftKirlian(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelFluidKirlian(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelFire(int width, int height, unsigned short* source, unsigned short* destination,
                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelSmoke(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
