#pragma once

// Per-pixel colour looks. Each takes three u16 channels a pixel and may work
// in place; the rows go through the engine scratch image, so a cancelled run
// leaves the destination as it was. 0, or -1 when the geometry state or the
// scratch cannot be had (nothing written).
//   percentbwpoint: black, middle and white points at luminance-histogram
//     shares (p[0..2][0]) and a soft tone curve through them; blend row 3.
//   Whitebalance: channel gains that make the reference colour p[0][2..4]
//     neutral; blend row 1.
//   BleachBypass: an S-curve on luminance (strength p[0][0]), desaturation
//     p[1][0], mixed with the source by the curve of row 2; blend row 3.
//   SinCity: colours near the key p[1][2..4] stay (darkened), the rest turns
//     into the grey tone of the curve of row 0; InvSinCity the reverse;
//     blend row 2.
// The geometry sets are in the row after the blend row.

struct MP_Params;

int MP_calcPixelpercentbwpoint(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelWhitebalance(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelBleachBypass(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelSinCity(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelInvSinCity(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
