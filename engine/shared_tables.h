#pragma once

// Engine-wide scratch tables for curves and power tables. An operator fills
// the entries it reads at the start of its work and reads them from its
// workers afterwards; operators run one at a time, and no result depends on
// what an earlier operator left in them. The float tables hold 131,072
// entries so that signed indices d + 65,536 fit.

#include <cstdint>

#define MP_SHARED_FLOAT_TABLE_SIZE 131072
#define MP_SHARED_INT_TABLE_SIZE 65536

extern float MP_SharedFloatTable1[MP_SHARED_FLOAT_TABLE_SIZE];
extern float MP_SharedFloatTable2[MP_SHARED_FLOAT_TABLE_SIZE];
extern float MP_SharedFloatTable3[MP_SHARED_FLOAT_TABLE_SIZE];
extern float MP_SharedFloatTable4[MP_SHARED_FLOAT_TABLE_SIZE];
// First, second and third int table.
extern int32_t MP_SharedIntTables[3][MP_SHARED_INT_TABLE_SIZE];
