/*
 * Defines the tables' storage once; static duration means they start zeroed and stay off the
 * stack.
 */
#include "engine/shared_tables.h"

float MP_SharedFloatTable1[MP_SHARED_FLOAT_TABLE_SIZE];
float MP_SharedFloatTable2[MP_SHARED_FLOAT_TABLE_SIZE];
float MP_SharedFloatTable3[MP_SHARED_FLOAT_TABLE_SIZE];
float MP_SharedFloatTable4[MP_SHARED_FLOAT_TABLE_SIZE];
int32_t MP_SharedIntTables[3][MP_SHARED_INT_TABLE_SIZE];
