#pragma once

// Parameter checks that the colour and exposure drivers share. Slider values
// and curve points come from presets and projects; a value that is not a
// finite number has no meaning for any curve, so such a call has no effect.

// MP_SettingsFinite and MP_KeepInput of the operator frame are the checks
// for single values and the result without effect.

struct MP_Params;

// True when the six curve points of parameter row `row` are finite numbers.
bool MP_CurveRowFinite(const MP_Params* params, int row);
