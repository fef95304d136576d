#pragma once

// Whole-image passes around the alias passes of a zoom step: the work image
// mapped through a gamma table, and the 32-bit SRstack that sums alias passes
// when more of them run than 16-bit SRimage could hold.

#include <cstdint>

// Every channel value v becomes gamma table `index` at v, in place. Nothing
// for a null image, an index outside the tables or under the cancel request.
void MP_SR_MT_GammaImage(uint16_t* image, int width, int height, int index);

// stack += image, image = 0, per channel (so the next pass starts empty).
void AddToSRstack(uint16_t* image, uint32_t* stack, int width, int height);

// image = min(65535, stack / divisor). Nothing for a divisor of 0 or less.
void SRstackToFinalImage(uint16_t* image, const uint32_t* stack, int divisor, int width, int height);
