/*
 * Enlarges a small block of pixels into bordered cells, walking cell by cell and choosing frame,
 * border or fill for each output pixel.
 */
#include "engine/render/magnifier.h"

void MP_RenderMagnifier(int outW, int outH, int cols, int rows, const uint32_t* src, uint32_t* dst)
{
    if (!src || !dst || cols <= 0 || rows <= 0 || outW <= 0 || outH <= 0)
        return;
    // Integer division: with fewer output pixels than cells the cell size is 0 and nothing is
    // drawn.
    const int cellW = outW / cols;
    const int cellH = outH / rows;
    const uint32_t white = 0xFFFFFFFFu;
    const uint32_t grey = 0xFF2E2E2Eu;
    for (int ri = 0; ri < rows; ++ri) {
        for (int ci = 0; ci < cols; ++ci) {
            // For 11 columns the centre is column 5; for 10 it is also 5, right of the middle.
            const bool centre = ci == cols / 2 && ri == rows / 2;
            const uint32_t inside = 0xFF000000u | src[(int64_t)ri * cols + ci];
            for (int k = 0; k < cellH; ++k) {
                const int Y = ri * cellH + k;
                uint32_t* out = dst + (int64_t)Y * outW;
                for (int l = 0; l < cellW; ++l) {
                    const int X = ci * cellW + l;
                    // The outer frame is tested first and so wins over the grey border.
                    if (X == 0 || Y == 0 || X == outW - 1 || Y == outH - 1)
                        out[X] = white;
                    else if (l == 0 || l == cellW - 1 || k == 0 || k == cellH - 1)
                        out[X] = centre ? white : grey;
                    else
                        out[X] = inside;
                }
            }
        }
    }
}
