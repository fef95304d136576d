#pragma once

// Gain tables of the gradation curves, shared by the family's drivers.

#define MP_GRADATION_TABLE_SIZE 65536
#define MP_GRADATION_TABLE_BYTES (MP_GRADATION_TABLE_SIZE * sizeof(float))

// Turns curve values into gains over [begin, end): entry i becomes
// value / (i / 65535), entry 0 becomes 0.
void MP_CurveToGains(float* table, int begin, int end);
