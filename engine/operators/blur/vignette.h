#pragma once

// Lens-like brightness about a centre the user picks. Both take three u16
// channels a pixel and may work in place (each output pixel reads only its
// own source pixel). The rows go through the engine scratch image, so a
// cancelled run leaves the destination as it was. 0, or -1 when the
// geometry state or the scratch cannot be had (nothing written).
//
// Vignette: a cos-power falloff darkens (p[0][0] below 0.5) or brightens the
// border, optionally as a tinted monochrome of the luminance where the
// falloff is low. Blend row 5, geometry row 6.
// Centre light: a per-pixel gamma, one amount inside a central disc fading
// out to its rim, another growing outside it. Blend row 4, geometry row 5.

#include "engine/task_runner.h"

struct MP_Params;

int MP_calcPixelVignette(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelCenterLight(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Falloff table entries [rowBegin, rowEnd): (i / 65535)^e.
void MP_MT_CalcVignetteLUT(TaskFuncParams task);
