#pragma once

// The sums of each column's pixels over a few RGB rows, one plane of 32-bit
// sums a channel: what a 3 x 3 worker adds per output row before it adds
// three neighbouring columns. Integer sums, the same on either path; the
// AVX2 form runs where MP_OperatorVectorPath() says so.

#include <cstdint>

// planes[c][x] = rows[0][3x + c] + ... + rows[rowCount - 1][3x + c], for
// rowCount 1 .. 3 and x in [0, width).
void MP_ColumnSums(const uint16_t* const* rows, int rowCount, int width, int32_t* const planes[3]);
