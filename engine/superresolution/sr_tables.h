#pragma once

// Lookup tables of the super-resolution engine, read by the patch-list and
// reconstruction workers: cost tables of the metric variants, tone curves,
// bucket maps of the patch-method metric aliases and gamma tables of the
// gamma aliases. The 65,536-entry curves are filled over the task runner.

#include <cstdint>

#define MP_SR_COST_TABLES 8
#define MP_SR_COST_ENTRIES 512
#define MP_SR_TONE_CURVES 17
#define MP_SR_BUCKET_MAPS 8
#define MP_SR_GAMMA_TABLES 257
#define MP_SR_CURVE_SIZE 65536

// Entry 256 + d, d = -256..255: int(pow(|d| / 256, p) x 2^24).
extern int32_t MP_SR_costTables[MP_SR_COST_TABLES][MP_SR_COST_ENTRIES];
// Curve 0 the identity, 1..16 spline curves.
extern uint16_t MP_SR_toneCurves[MP_SR_TONE_CURVES][MP_SR_CURVE_SIZE];
// Map 0 the identity, 1..7 spline curves.
extern uint16_t MP_SR_bucketMaps[MP_SR_BUCKET_MAPS][MP_SR_CURVE_SIZE];
// Table i: (u16)(pow(v / 65535, e) x 65535).
extern uint16_t MP_SR_gammaTables[MP_SR_GAMMA_TABLES][MP_SR_CURVE_SIZE];

// Cost table `index` (0..7) for the exponent; other indices are ignored.
void MP_SR_CreateCostTable(float exponent, int index);
// Tone curve `index` (0..16): pow(i / 65535, p) x 65535 truncated, or exactly
// the identity for p = 1.
void MP_SR_CreatePowerCurve(float exponent, int index);
// Entries begin..end-1 of `table`: the six-knot spline curve (x0 and x5 are
// not used: the end knots lie at -0.01 and 1.01), over min(16, threads) tasks.
void MP_SR_MT_CreateSplineCurve(int begin, int end, uint16_t* table, float x0, float x1, float x2, float x3,
                                float x4, float x5, float y0, float y1, float y2, float y3, float y4, float y5);
// Gamma table `index` (0..256) unless it was last built with the same
// exponent and mode. Mode 0: the power table; other modes: the spline curve
// (0.2, 0.2 - e), (0.4, 0.4 - 0.6e), (0.6, 0.6 + 0.6e), (0.8, 0.8 + e).
// Returns the elapsed milliseconds, also added to the "Gamma Table" total.
double MP_SR_MT_CreateGammaTable(float exponent, int index, int mode);
// Forgets every gamma table's build key, so the next request builds it.
void MP_SR_ResetGammaTables();

// Tone curve k (1..16) and bucket map t (1..7) from their knot rows.
void MP_SR_CreateToneCurve(int k);
void MP_SR_CreateBucketMap(int t);
// Identity curves for tone curve 0 and bucket map 0.
void MP_SR_CreateIdentity(uint16_t* table);
