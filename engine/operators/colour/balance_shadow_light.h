#pragma once

// Shadow and light balance: levels a picture from its own darkest and
// brightest fractions. The statistics sample every g-th pixel of every g-th
// row (g = 1, 2, 3, 4 for a shorter side up to 500, 1000, 1500, beyond),
// find the mean level below which the shadow fraction and above which the
// highlight fraction of the samples lie (0.25 % each at amount 1), average
// the colours of those dark and bright samples, and turn the averages into a
// black and a white level per channel; each channel is then stretched
// between its levels through MP_SharedIntTables.
//
//   MP_calcPixelBalanceShadowLight ("Normalisieren")  p[0][0] shadows,
//       p[1][0] highlights; the averages are reshaped by a power that depends
//       on the darkest and brightest average. Blend row 2, geometry row 3.
//   MP_calcPixelBalanceRGBShadowLight  shadows and highlights of red p[0][0],
//       p[1][0], green p[2][0], p[3][0], blue p[4][0], p[5][0]; the averages
//       as they are. Blend row 6, geometry row 7.
//
// A slider x is the amount 2x (0.5 is 100 %). Source and destination may be
// one buffer; the byte counts are not read. Result 0, or -1 when the
// geometry state cannot be had (nothing written). A slider that is not a
// finite number leaves the image as it is.

#include <cstdint>

struct MP_Params;

int MP_calcPixelBalanceShadowLight(int width, int height, unsigned short* source, unsigned short* destination,
                                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelBalanceRGBShadowLight(int width, int height, unsigned short* source, unsigned short* destination,
                                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

struct MP_BalanceLevels {
    int step = 1;          // sampling step g
    int64_t samples = 0;   // ceil(height / g) x ceil(width / g)
    float black[3] = {0.0f, 0.0f, 0.0f};
    float white[3] = {1.0f, 1.0f, 1.0f};
};

// The sampling step of a width x height picture.
int MP_BalanceSampleStep(int width, int height);

// Statistics, targets and levels of either driver (perChannel: the RGB one)
// for the picture and the sliders of the block. Reads nothing else.
MP_BalanceLevels MP_CalcBalanceLevels(int width, int height, const uint16_t* source, const MP_Params* params,
                                      bool perChannel);
