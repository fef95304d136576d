#pragma once

// Patch records of one 2 x 2 block: per colour channel the four low samples
// and the four samples of the matching high block, plus channel-mix records
// between pairs of channels. Flat channels and channels that repeat another
// at 8-bit precision give no record. Reads the setting SReq.

#include <cstdint>

#define MP_SR_RECORD_CAPACITY 1024  // arrays hold this many; at most one less is written

typedef int32_t MP_SR_Quad[4];  // top-left, top-right, bottom-left, bottom-right

// `low` points at low pixel (x, y), `high` at high pixel (2x, 2y). Appends
// records at *count (raised by one each) while it is below 1,023.
void MP_SR_CollectPatchRecords(const uint16_t* low, int lowWidth, const uint16_t* high, int highWidth,
                               MP_SR_Quad* lowRecords, MP_SR_Quad* highRecords, int* count, int blendSteps);
