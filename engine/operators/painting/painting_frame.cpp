/*
 * Turns preset numbers into bounded radii, kernel widths and texture slots, fills the difference
 * tables and starts the random sequence for the painting operators. Row passes go on to the
 * frame's round scheduler.
 */
#include "engine/operators/painting/painting_frame.h"

#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/round_cadences.h"
#include "engine/params.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>

void MP_RunPaintingRows(TaskFunc worker, MP_OperatorJob* job, MP_Params* params, int height, int cadence)
{
    MP_RunRounds(worker, job, params, height, MP_ROUND_ROWS_PER_THREAD, cadence);
}

int MP_PaintingReach(float radius)
{
    if (!(radius > 0.0f))
        return 0;
    // The limit is tested before the cast, since converting a float beyond the range of int is
    // undefined.
    if (radius >= (float)MP_PAINTING_REACH)
        return MP_PAINTING_REACH;
    return (int)radius;
}

void MP_FillPaintingDiffTable(int begin, int end, float* table, float exponent)
{
    for (int k = begin; k < end; ++k) {
        table[MP_PAINTING_DIFF_CENTRE + k] = powf((float)k * MP_FLOAT_PIXEL_UNIT, exponent);
        table[k] = powf((float)(65535 - k) * MP_FLOAT_PIXEL_UNIT, exponent);
    }
}

int MP_PaintingHalfWidth(const MP_Params* params, int dy)
{
    const int h = params->lx[MP_MAX_KERNEL_HEIGHT + dy];
    return h < 0 ? 0 : (h > MP_PAINTING_REACH ? MP_PAINTING_REACH : h);
}

int MP_PaintingTextureSlot(float choice, int count, int first)
{
    if (!(choice >= 0.0f))
        return -1;
    // The added 0.05 absorbs rounding just below a whole index: choice 0.5 of 5 textures gives
    // 2.05, hence index 2.
    const float index = choice * (float)(count - 1) + 0.05f;
    if (!(index < (float)count))
        return -1;
    return first + (int)index;
}

void MP_PaintingRandomStart(int reseeds)
{
    MP_SetRandomSeed(0x12345678);
    for (int i = 0; i < reseeds; ++i) {
        const int r1 = MP_Random();
        const int r2 = MP_Random();
        // The masks keep the seed a non-negative int: draws 1 and 2 give 65536 + 2 = 65538.
        MP_SetRandomSeed(((r1 & 0x7FFF) << 16) + (r2 & 0x7FFF));
    }
}
