#pragma once

// Smear or sharpen along a line the user draws from (p[1][0], p[1][1]) to
// (p[1][2], p[1][3]), as fractions of width and height:
//   DirBlur     averages the pixels along the line's direction, over a
//               quarter of its length centred on the pixel, and mixes in a glow;
//   HorBlur     the same mix with a horizontal box blur of an eighth of the
//   VerBlur     line's horizontal (vertical) extent;
//   DirSharpen  pushes each pixel away from its directional average.
// Glow (strength for the sharpen) p[0][0]; masking curve over the source
// luminance in row 2; blend row 3, geometry row 4. Source and destination may
// be one buffer, but not the engine scratch buffer. 0, or -1 when the scratch
// buffer (or the box blur) cannot be had, with nothing written.

struct MP_Params;

int MP_calcPixelDirBlur(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelHorBlur(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelVerBlur(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelDirSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
