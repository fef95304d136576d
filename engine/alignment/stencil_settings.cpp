/*
 * Holds the stencil search settings as globals and replaces them a whole row at a time, so ring
 * count, density and ring factors stay matched.
 */
#include "engine/alignment/stencil_settings.h"

int MP_stencil_ring_count = 5;
float MP_stencil_spoke_density = 0.25f;
float MP_stencil_outer_ring_factor = 1.0f;
float MP_stencil_inner_ring_factor = 0.75f;

namespace {

void setRow(int rings, float density, float outer)
{
    MP_stencil_ring_count = rings;
    MP_stencil_spoke_density = density;
    MP_stencil_outer_ring_factor = outer;
    // Same in every row, so it is restored here instead of being passed in.
    MP_stencil_inner_ring_factor = 0.75f;
}

}  // namespace

void MP_SetStencilQuality(int quality)
{
    if (quality < 0 || quality == 0 || quality == 100)
        setRow(3, 0.2f, 1.0f);
    else if (quality == 1)
        setRow(5, 0.25f, 1.0f);
    else if (quality == 2)
        setRow(7, 0.3f, 1.0f);
    else if (quality == 3)
        setRow(9, 0.35f, 1.1f);
    else if (quality == 4)
        setRow(11, 0.4f, 1.2f);
    else if (quality == 99)
        setRow(2, 0.1f, 1.0f);
}
