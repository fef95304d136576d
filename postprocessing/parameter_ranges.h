#pragma once

// The values the effect controls give each parameter kind. Every slider,
// point, line end and colour is a relative value 0..1; a curve point may lie
// anywhere (curve files set them without bound, and the curve tables bound
// what comes out); a layer block holds a blend-mode number 0..47 and an
// opacity 0..100; a geometry set holds its direction 0, 1 or 2 and seven
// relative values. Preset files are outside input, and a value past these
// ranges can make an operator loop for hours (a scatter with millions of
// passes), so reading clamps to them.

// The blend-mode numbers of the layer combo box run from 0 to this minus 1.
inline constexpr int kBlendModeCount = 48;

// Clamps the 256 values of a block of `kind` into its controls' ranges: a
// blend number that names no mode becomes 0 (normal), as the operators treat
// it; a geometry direction other than 0, 1 or 2 becomes 0 (an empty slot);
// NaN becomes 0, an infinite curve point too. True when a value changed; an
// unknown kind changes nothing.
bool ClampParameterValues(int kind, float* values);
