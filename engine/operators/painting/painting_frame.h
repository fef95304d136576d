#pragma once

// What the painting, relief and texture operators add to the operator frame.
//
// Row-band schedule: a pass over the rows runs in max(1, height / (64 N))
// waves of T bands (N the engine thread count, T = N x jobs per thread),
// waiting after every wave and reporting the row reached through the
// dispatcher's progress values (MP_RunRounds of the frame).
//
// Blended and direct step: the frame's masked and plain rows. A driver reads
// its layer row with MP_PrepareOperatorTail; job.masked is then the blended
// step (a layer method above 0, an opacity below 1 or a geometry set), else
// the direct step. The blended step takes the effect colour in the float
// convention, blends it by the layer method and opacity, mixes it with the
// source by the geometry weight and stores it truncated; a pixel of weight 0
// keeps its source colour through the float round trip.
//
// Values that come from presets are clamped before they index a table, size
// a loop or reach past the kernel shape table.

#include "engine/operators/frame/operator_job.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/task_runner.h"

#include <cstdint>

struct MP_Params;

// The kernel shape table lx covers row offsets -500 .. 500.
#define MP_PAINTING_REACH 500
// Signed difference tables: entry 65536 + (neighbour - centre).
#define MP_PAINTING_DIFF_CENTRE 65536

// The row-band schedule over rows [0, height) with progress after every
// wave, or (cadence MP_PROGRESS_NEVER) without progress.
void MP_RunPaintingRows(TaskFunc worker, MP_OperatorJob* job, MP_Params* params, int height,
                        int cadence = MP_PROGRESS_EVERY_WAVE);

// A strength or choice from a preset, clamped to [0, 1]; NaN gives 0.
inline float MP_PaintingUnit(float v)
{
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

// A radius in pixels, truncated and clamped to [0, MP_PAINTING_REACH]; NaN gives 0.
int MP_PaintingReach(float radius);

// Entries [begin, end) of both halves of a signed difference table of
// 131,072 floats: D[65536 + k] = (k / 65535)^exponent and
// D[k] = ((65535 - k) / 65535)^exponent, so a difference -d reads the value
// of d - 1.
void MP_FillPaintingDiffTable(int begin, int end, float* table, float exponent);

// The texture slot of a choice from a preset among `count` textures from
// slot `first`: first + trunc(choice x (count - 1) + 0.05); -1 (an empty
// slot) for a negative or NaN choice and for one past the last texture.
int MP_PaintingTextureSlot(float choice, int count, int first);

// The random start of the stamped operators: the engine generator reseeded
// with 0x12345678, then `reseeds` times with ((r1 & 0x7FFF) << 16) +
// (r2 & 0x7FFF) of two further draws.
void MP_PaintingRandomStart(int reseeds);

// Half-width of the kernel row dy (lx[500 + dy]), limited to [0, 500].
int MP_PaintingHalfWidth(const MP_Params* params, int dy);
