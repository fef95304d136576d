#pragma once

// Two small per-pixel operators.
//
// MP_calcPixelColorTint: lifts every channel toward white by c x t, t the
// tint curve (row 1, six points) at the pixel's luminance (a high-key lift).
//   p[0][0] strength c; blend row 2, geometry row 3.
//   plain: u' = trunc(u x (1 - c t) + c t x 65535), the luminance index in
//   14-bit fixed point.
//
// MP_calcPixelRedEyes: pulls red toward the mean m of green and blue where
// red exceeds th = (1 - p[0][0]) x 5 times m: t = min(1, (R / m - th) x 0.75),
// R' = (1 - t) R + t m. Blend row 1, geometry row 2.
//
// Source and destination may be one buffer. Result 0, or -1 when the
// geometry state cannot be had (nothing written); settings that are not
// finite numbers leave the image as it is.

struct MP_Params;

int MP_calcPixelColorTint(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelRedEyes(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
