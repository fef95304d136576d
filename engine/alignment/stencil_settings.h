#pragma once

// Search settings of the stencil best match: the number of rings and the
// spoke density of the sampled disc, and the outer and inner ring radii as
// factors of the stencil radius. Engine start sets the quality-1 row.

extern int MP_stencil_ring_count;
extern float MP_stencil_spoke_density;
extern float MP_stencil_outer_ring_factor;
extern float MP_stencil_inner_ring_factor;

// Qualities below 0, 0 and 100 share the coarsest row; 1 to 4 grow finer; 99
// is the quick row. Any other quality leaves the settings as they are.
void MP_SetStencilQuality(int quality);
