#pragma once

// The Gauss aura: the source darkened by a power curve (exponent
// p[2][0] x 3 + 1), a box-blurred copy of the source laid over it by a
// screen blend of strength k = p[1][0], the result stretched to the full
// luminance range by the automatic black and white point. Blur radius
// trunc(min(w, h) x p[0][0]^1.3 x 0.48) shared out over `passes` passes;
// blend row 3, geometry row 4.
//
// Afterwards the caller's block holds what the stretch read: every row 0
// except row 0 = (0, 100) and row 1 = the block's former row 4, with lummin
// and lummax of the result. Source and destination may be one buffer; the
// byte counts go to the stretch unchanged.
//
// Result 0, or -1 (MP_OUTOFMEMORY) when the blurred image or the box blur's
// storage cannot be had; then neither the destination nor the block is
// touched. The result is built in the blurred image and copied at the end,
// so a cancelled run leaves the destination as it was.

struct MP_Params;

// The driver the dispatcher runs (with 4 passes); blurs into the engine scratch.
int MP_calcPixelGaussAura(int passes, int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The iterative tone mapping's form with its own buffers: the blurred image
// (width x height x 6 bytes; it holds the unstretched result afterwards) and
// the box blur's temporary (width x height 16-bit values). -1 when the blur
// buffer is null.
int MP_calcPixelGaussAuraIter(int passes, int width, int height, unsigned short* source,
                              unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                              MP_Params* params, unsigned short* blurBuffer, unsigned short* temporary);
int MP_calcPixelGaussAuraIterBody(int passes, int width, int height, unsigned short* source,
                                  unsigned short* destination, int sourceBytesPerPixel,
                                  int destinationBytesPerPixel, MP_Params* params, unsigned short* blurBuffer,
                                  unsigned short* temporary);
