#pragma once

// Three whole-image operators on an iterated box blur whose radius follows
// the smaller image side (r = trunc(min(w, h) x p[0][0]^1.3 x 0.48), neither
// the preview scale nor the kernel rows), never cut into stripes:
//
//   MP_calcPixelGaussSmooth            the blurred image (4 passes of r / 4);
//                                      blend row 1, geometry row 2
//   MP_calcPixelGaussSaturationSmooth  hue of the blurred image, saturation
//                                      the geometric mean of both, lightness
//                                      of the source; blend row 1, geometry row 2
//   MP_calcPixelReduceVignette         lifts dark regions towards their
//                                      blurred surroundings, more towards the
//                                      corners, in 4..12 iterations (p[1][0]);
//                                      strength sqrt(p[0][0]); blend row 2,
//                                      geometry row 3
//
// Source and destination may be one buffer; the byte counts are not read
// (6 a pixel). Result 0, or -1 (MP_OUTOFMEMORY) when a working image or the
// box blur's storage cannot be had; the destination is then not written.
// The result is built apart and copied at the end, so a cancelled run leaves
// the destination as it was.

struct MP_Params;

// The shared radius rule.
int MP_BoxBlurSmoothingRadius(int width, int height, float fraction);

int MP_calcPixelGaussSmooth(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelGaussSaturationSmooth(int width, int height, unsigned short* source, unsigned short* destination,
                                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelReduceVignette(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
