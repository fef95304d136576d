#pragma once

// Iterative tone mapping: N repetitions of a base pass (local tone mapping,
// or a retinex) and a finishing pass whose radius grows with the repetition
// (soft detail for the contrast driver, soft contrast for the brilliance
// driver) on a work image, with optional steps of other families in between
// whose strengths are engine settings (MP_UI_GetTMIterParams). Then the mask
// curve of row 5 pulls the work image back towards the source and the layer
// method of row 6 and the geometry of row 7 blend it into the destination.
//
// Rows 0 to 4 go to the local pass; P = 0.99 p[1][0] + 0.01 sets the
// finishing strength. Source and destination may be one buffer; the source
// is never written otherwise.
//
// Result 0, or -1 (MP_OUTOFMEMORY) with the destination untouched when a
// buffer cannot be had or any pass fails. A cancelled run leaves the
// destination as it was.

struct MP_Params;

int MP_calcPixelTMitercontrast(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelTMiterbrillance(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The flags choose the finishing pass (brilliance: soft contrast; contrast:
// soft detail); pass kind 0 is the local tone-mapping pass, 1 the luminance
// retinex, 2 the retinex, any other none (the work image then starts as the
// source).
int MP_calcPixelTMiterCore(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params, int brilliance,
                           int contrast, int passKind);
