#pragma once

// The two circular stamps on a signed 16-bit map (a ghost map: negative
// values lower an exposure's merge weight, positive values raise it). The
// centre and radius are taken in whole pixels (truncated), the falloff is
// normalised by the float radius squared. Only the part of a disc inside the
// map changes; panorama callers stamp again at x - width and x + width.

#include <cstdint>

// Adds strength (clamped to -1..1) x 32767 at the centre, falling off
// quadratically to 0 at the rim; values saturate at -32767..32767. A null
// map changes nothing.
void MP_BrushAddDisc(int width, int height, float x, float y, int16_t* map, float radius, float strength);

// Blends the disc with a box blur (radius 35) of its neighbourhood, the blur
// weighing most at the centre. Outside the map the window repeats the border
// (wraps around horizontally while the deghost panorama flag is 1). Does
// nothing when its window cannot be allocated.
void MP_BrushSmoothDisc(int width, int height, float x, float y, int16_t* map, float radius);
