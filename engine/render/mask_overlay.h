#pragma once

#include <cstdint>

// The tinted view of a 16-bit mask: the region (x0, y0)-(x1, y1) of the
// maskW x maskH mask is drawn into the viewW x viewH view (rows viewW pixels
// apart) from its corner, each mask value v as the gamma-curved grey of
// v >> 8 tinted by (tintR, tintG, tintB) / 256; with the alpha flag the grey
// is also the alpha. Pixels outside the region are left as they were. The
// region is clamped to the mask and to the view. Restarts the engine's global
// timer first; nothing more is done when a pointer is null or a size is not
// above 0.
void MP_MT_RenderMaskOverlay(int maskW, int maskH, int x0, int y0, int x1, int y1, int viewW, int viewH,
                             const uint16_t* mask, uint32_t* dst, int alpha, float gamma, int tintR, int tintG,
                             int tintB);
