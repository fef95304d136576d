#pragma once

#include <cstdint>

// A perspective view into an equirectangular panorama (longitude along x,
// latitude along y) looking at yaw and pitch (radians) with the given zoom;
// the vertical field is half the horizontal one. Drawn in blocks of 16 x 16
// (32 x 32 from a width of 1,600): blocks away from the seam and the poles
// interpolate their corners' source positions, the others are computed per
// pixel. Blocks are clipped at the picture's edge, so any W and H work (the
// viewer uses multiples of 32). Nothing is drawn when src or dst is null, a
// size is not above 0 or the view is undefined (zoom not above 0, an angle not finite).
void MP_MT_RenderPanoramaView(float yaw, float pitch, float zoom, int W, int H, int stride, int srcW, int srcH,
                              const uint16_t* src, uint32_t* dst);
