#pragma once

// Parameter checks that the colour and exposure drivers share. Slider values
// and curve points come from presets and projects; a value that is not a
// finite number has no meaning for any curve, so such a call has no effect.

#include <cstdint>
#include <initializer_list>

struct MP_Params;

// True when every value is a finite number.
bool MP_AllFinite(std::initializer_list<float> values);

// True when the six curve points of parameter row `row` are finite numbers.
bool MP_CurveRowFinite(const MP_Params* params, int row);

// The result of a call without effect: the destination holds the source
// (nothing to do when they are the same buffer). Returns MP_SUCCESS.
int MP_KeepSourceImage(int width, int height, const uint16_t* source, uint16_t* destination);
