#pragma once

// Engine-wide 65,536-entry curve tables that operators read per pixel instead
// of evaluating a power function. Each builder splits the index range over the
// task runner and returns when the table is complete. The two tone-mapping
// tables remember what they were built for and skip an identical rebuild.

#include <cstdint>

#define MP_CURVE_TABLE_SIZE 65536

// Edge-protection table: 1 - (i / 65535)^exponent x amount (not clamped).
extern float MP_EdgeProtectLUT[MP_CURVE_TABLE_SIZE];
// Tone power table: (i / 65535)^(x x 0.999 + 1.001).
extern float MP_TonePowerLUT[MP_CURVE_TABLE_SIZE];
// Signed contrast table, indexed by a signed 16-bit value + 32,768.
extern int16_t MP_SignedContrastLUT[MP_CURVE_TABLE_SIZE];

// Rebuilds the edge-protection table when (exponent, amount) differs from the
// last pair asked for and amount is at least 0.001; remembers the pair either
// way (initially (-1, -1)).
void MP_MT_CalcPowerFalloffLUT(float exponent, float amount);

// Rebuilds the tone power table when x differs from the last x (initially -1).
void MP_MT_CalcTonePowerLUT(float x);

// How often each cached table has been rebuilt since engine start, so that a
// caller can see whether a run reused it.
int MP_EdgeProtectBuildCount();
int MP_TonePowerBuildCount();

// Always rebuilds the signed contrast table for strength s = 2x: with
// v = (i - 32768) / 32768, s < 1 gives sign(v) |v|^(0.5 s + 0.5) s x 32767,
// otherwise clamp(v s, -1, 1) x 32767, both truncated towards zero.
void MP_MT_CalcSignedContrastLUT(float x);

// The x a series calculation builds the table with unless the user changed
// the deghosting strength.
#define MP_SIGNED_CONTRAST_DEFAULT_X 0.5f

// Readers call this first: builds the table for the default x when nothing
// has built it yet (a writer may run before any series calculation did).
// Thread-safe; returns at once once a table exists.
void MP_EnsureSignedContrastLUT();
