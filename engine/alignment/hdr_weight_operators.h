#pragma once

// The weight-map operators of exposure merging and focus stacking, run by name
// through the CPU dispatcher. Each takes a 16-bit RGB source and writes one
// u16 weight a pixel (1..65535) into a separate destination plane; the byte
// counts are not read. Results: 0, or -1 (MP_OUTOFMEMORY) when a working
// buffer cannot be had, with nothing written.

struct MP_Params;

#define MP_HDR_WEIGHT_DRIVER(Op)                                                                        \
    int MP_calcPixel##Op(int width, int height, unsigned short* source, unsigned short* destination, \
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)

// Per pixel.
MP_HDR_WEIGHT_DRIVER(HDRaverage);
MP_HDR_WEIGHT_DRIVER(FastHDRentropy);
MP_HDR_WEIGHT_DRIVER(FastHDRmaxentropy);
MP_HDR_WEIGHT_DRIVER(FastHDRabsdist);
MP_HDR_WEIGHT_DRIVER(FastHDRrgbabsdist);
MP_HDR_WEIGHT_DRIVER(FastHDRdistance);
MP_HDR_WEIGHT_DRIVER(FastHDRrgrbgb);

// Windowed: a window of radius p[0][0] x 50 on the loop-step grid, or the
// four neighbours when that radius is below one pixel.
MP_HDR_WEIGHT_DRIVER(HDRlinear);
MP_HDR_WEIGHT_DRIVER(HDRquadriclinear);
MP_HDR_WEIGHT_DRIVER(HDRloglinear);
MP_HDR_WEIGHT_DRIVER(HDRlumrgb);
MP_HDR_WEIGHT_DRIVER(HDRsatlig);
MP_HDR_WEIGHT_DRIVER(HDRlumentropy);
MP_HDR_WEIGHT_DRIVER(HDRdetail);
MP_HDR_WEIGHT_DRIVER(HDRrgbdetail);

// Focus stack: local sharpness.
MP_HDR_WEIGHT_DRIVER(HDRfocusstackpsflum);
MP_HDR_WEIGHT_DRIVER(HDRfocusstackpsfrgb);
MP_HDR_WEIGHT_DRIVER(HDRfocusstacklin);
MP_HDR_WEIGHT_DRIVER(HDRfocusstacklum);
MP_HDR_WEIGHT_DRIVER(HDRfocusstackmce);
MP_HDR_WEIGHT_DRIVER(HDRfocusstackmse);
MP_HDR_WEIGHT_DRIVER(HDRfocusstackvar);
MP_HDR_WEIGHT_DRIVER(HDRfocusstackrgb);
MP_HDR_WEIGHT_DRIVER(HDRfocusstackpyramidmce);
MP_HDR_WEIGHT_DRIVER(HDRfocusstackpyramidmse);
MP_HDR_WEIGHT_DRIVER(HDRfocusstackpyramidvar);
MP_HDR_WEIGHT_DRIVER(HDRfocusstackpyramidrgb);

// The shared cores of the neighbour-difference entries; mode 0 = mce, 1 = mse,
// 2 = var, 3 = rgb.
int MP_calcPixelHDRfocusstackCore(int mode, int width, int height, unsigned short* source,
                                  unsigned short* destination, int sourceBytesPerPixel,
                                  int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelHDRfocusstackPyramidCore(int mode, int width, int height, unsigned short* source,
                                         unsigned short* destination, int sourceBytesPerPixel,
                                         int destinationBytesPerPixel, MP_Params* params);

// Box blur of a single u16 plane: p[0][0] is the total radius, p[1][0] the
// number of iterations; destinationBytesPerPixel sizes the intermediate plane.
// Columns wrap in panorama mode, rows never.
MP_HDR_WEIGHT_DRIVER(HDRlinBlurHorVer);
