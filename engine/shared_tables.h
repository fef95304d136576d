#pragma once

// The engine's shared scratch tables. Operators fill the entries they read at
// the start of their run and read them from their workers afterwards; one
// operator runs at a time, so no result depends on what an earlier one left.
// The float tables are twice 65,536 long so that a signed index d + 65,536
// (d in -65,535..65,535) fits.

#include <cstdint>

#define MP_SHARED_FLOAT_TABLE_SIZE 131072
#define MP_SHARED_INT_TABLE_SIZE 65536

extern float MP_SharedFloatTable1[MP_SHARED_FLOAT_TABLE_SIZE];
extern float MP_SharedFloatTable2[MP_SHARED_FLOAT_TABLE_SIZE];
extern float MP_SharedFloatTable3[MP_SHARED_FLOAT_TABLE_SIZE];
extern float MP_SharedFloatTable4[MP_SHARED_FLOAT_TABLE_SIZE];

// Three 32-bit integer tables: first, second, third (per-channel tables,
// one-dimensional weight tables).
extern int32_t MP_SharedIntTables[3][MP_SHARED_INT_TABLE_SIZE];
