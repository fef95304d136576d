#pragma once

// Natural cubic spline through n knots (x strictly increasing), sampled at
// count + 1 equidistant positions from start to end (the position advances by
// repeated addition) into `output`. Positions outside the knots extend the
// first or last cubic; negative values are written as 0.
//
// Returns false and writes nothing for fewer than 2 or more than 502 knots, a
// negative count or a null array.

#define MP_SPLINE_MAX_KNOTS 502

bool MP_CalcSplineSamples(float start, float end, int count, float* output, int n, const float* knotX,
                          const float* knotY);
