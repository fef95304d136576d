#pragma once

// Small numeric rules shared by the application layers. "Rounded" always
// means halves away from zero. All functions are pure.

namespace Helper {

// value when it is finite, else fallback: a NaN or infinity read from a file
// counts as missing.
float FiniteOr(float value, float fallback);

// Rounds halves away from zero: 2.5 gives 3, -2.5 gives -3.
int Round(float x);

// x rounded to n decimals; n = 0 rounds to an integer, n > 8 leaves x as it is.
float RoundToDecimals(float x, unsigned n);

// Logarithm of value to base; 0 unless base > 1 and value >= 1.
float LogBase(float base, float value);

// min <= value <= max (false when min > max).
bool IsInRange(int value, int min, int max);

// 0 <= index <= count - 1.
bool IsValidIndex(int index, int count);

// |a - b| below 1.1920929e-6.
bool IsEqualF(float a, float b);

// a + (b - a) * f rounded, never outside the span of a and b.
int LerpInt(int a, int b, float f);
unsigned short LerpU16(unsigned short a, unsigned short b, float f);

// There and back: f in [0, 0.5] runs a to b, (0.5, 1] runs b back to a;
// f outside [0, 1] gives a.
int PingPongLerpInt(int a, int b, float f);

// value shifted by whole periods (high - low + 1) into [low, high], then
// clamped into the span of low and high.
int WrapIntoRange(int value, int low, int high);

// value rounded up or down to a multiple of step, never below 0; a step of 0
// or less, or a value that is already a multiple (or not positive), stays.
int SnapToStep(int value, int step, bool up);

// Decimal digits of |n|; 1 for 0.
int DigitCount(int n);

// Degrees wrapped into [0, 360); -30 gives 330, 370 gives 10, 360 gives 0.
float WrapAngle(float degrees);

// Phase 0..1 of an animation at time t: t / period, shifted by offset and
// wrapped when offset > 0; 0 unless t > 0 and period > 0.
float AnimationPhase(float t, float period, float offset);

}  // namespace Helper
