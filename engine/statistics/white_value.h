#pragma once

// White of a light source or of a picture, as red, green and blue gains.
// Null outputs are skipped.

#include <cstdint>

// Gains of a black-body-like light of `kelvin`, from fitted curves: each
// channel is clamped to [0, 255] and written as (channel / 255)^2.
void MP_CalcColorTemperatureRGB(float kelvin, float* red, float* green, float* blue);

// Average colour of the picture (16-bit RGB) over every fourth row and column,
// the last four columns left out, each in [0, 1]. Logs one line. A picture
// without samples (null, or 4 pixels wide or less) reports neutral white 1, 1, 1.
void MP_GetWhiteValueFromPicture(float width, float height, const uint16_t* picture, float* red, float* green,
                                 float* blue);

// The engine's white-value entry: with a temperature of 0 or more the
// colour-temperature gains; below 0 the white measured from the picture, each
// value squared. Returns the blue value.
float MP_GetWhiteValue(float temperature, float width, float height, const uint16_t* picture, float* red,
                       float* green, float* blue);
