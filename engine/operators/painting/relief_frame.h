#pragma once

// What the relief overlays share: the job record, the texture and scratch
// checks of their drivers, the run of their direct or blended worker with
// progress after every fourth wave, and the relief step of the fabric
// family that stone builds on.
//
// A relief overlay writes every pixel into the engine scratch image first,
// because its step reads the source at shifted positions in other rows; the
// destination receives the scratch only at the end, so it may be the source.
// Textures are 8-bit RGB slots of the texture store; a negative or NaN
// choice, or one past the family, is an empty slot.

#include "engine/operators/frame/operator_job.h"
#include "engine/pixel_math.h"
#include "engine/task_runner.h"

#include <cstdint>

struct MP_Params;

// The wrapped texture cell of one picture column or row, as the wrap
// samplers compute it: element offsets of the two texels and the 14-bit
// weight; black for a position that is not finite. Every texture mapping of
// the relief overlays is separable, so a picture's columns and rows share
// these instead of wrapping each pixel's position anew.
struct MP_ReliefAxis {
    size_t i0, i1;
    int weight;
    bool black;
};

struct MP_ReliefJob : MP_OperatorJob {
    MP_ReliefJob() = default;
    MP_ReliefJob(const MP_ReliefJob&) = delete;
    MP_ReliefJob& operator=(const MP_ReliefJob&) = delete;
    ~MP_ReliefJob();
    void* axisMemory = nullptr;
    const MP_ReliefAxis* columns = nullptr;  // width entries
    const MP_ReliefAxis* rows = nullptr;     // height entries
    // The column cells as texel numbers and weights, for the vector spans of
    // a driver that has them: width entries each; a black cell reads texel
    // number textureWidth, which the span keeps at 0.
    void* columnTexelMemory = nullptr;
    const int32_t* columnTexel0 = nullptr;
    const int32_t* columnTexel1 = nullptr;
    const int32_t* columnWeight = nullptr;

    const uint8_t* texture = nullptr;  // 8-bit RGB, textureWidth x textureHeight
    const uint16_t* texture16 = nullptr;  // a 16-bit working copy, where the operator makes one
    int textureWidth = 0;
    int textureHeight = 0;
    float kx = 0.0f;  // texture texels per picture pixel
    float ky = 0.0f;
    float originX = 0.0f;  // texture position of picture column 0 and row 0, negated
    float originY = 0.0f;
    float strength = 0.0f;  // s
    float depth = 0.0f;     // d, in pixels
    float shade = 1.8f;     // the shading factor's slope over the texture value
    float light[2] = {0.0f, 0.0f};  // lx, ly
    float weights[3] = {0.0f, 0.0f, 0.0f};
};

// Reads the 8-bit RGB texture of `slot` into the job. False for an empty
// slot or one that holds anything but three bytes a pixel.
bool MP_ReadReliefTexture(MP_ReliefJob* job, int slot);

// The centred mapping: one tile spans min(width, height) / tiles pixels and
// the texture's corner sits on the picture centre. MP_SUCCESS, or
// MP_OUTOFMEMORY when the cell tables cannot be had.
int MP_CentreReliefTexture(MP_ReliefJob* job, float tiles);

// Fills the column and row cells from the texture positions tx(x) and
// ty(y). MP_SUCCESS, or MP_OUTOFMEMORY when the tables cannot be had.
template <class ColumnPosition, class RowPosition>
int MP_MapReliefTexture(MP_ReliefJob* job, ColumnPosition&& tx, RowPosition&& ty);

// Fills the job's column texel tables from its column cells. False (the
// tables stay empty) when they cannot be had.
bool MP_ReliefColumnTexels(MP_ReliefJob* job);

// The texture's green (8-bit or 16-bit texture) and its three channels at
// picture pixel (x, y).
inline float MP_ReliefTextureGreen8(const MP_ReliefJob& job, int x, int y);
inline float MP_ReliefTextureGreen16(const MP_ReliefJob& job, const uint16_t* texture, int x, int y);
inline float3 MP_ReliefTexture8(const MP_ReliefJob& job, int x, int y);

// Sets the job's size and source, gets the scratch image as its destination
// and prepares the tail of blend row `layerRow`. MP_SUCCESS, or
// MP_OUTOFMEMORY when the scratch or the geometry state cannot be had.
int MP_PrepareReliefRun(MP_ReliefJob* job, int width, int height, const uint16_t* source, MP_Params* params,
                        int layerRow);

// Runs the blended worker when the tail asks for it, else the direct one,
// over all rows, with progress after the waves 0, 4, 8, ...
void MP_RunReliefRows(MP_ReliefJob* job, MP_Params* params, TaskFunc direct, TaskFunc blended);

// Copies the scratch image to the destination (MP_StreamScratchToDestination).
// A cancelled run copies nothing, so the destination keeps what it held.
void MP_FinishReliefRun(const MP_ReliefJob* job, uint16_t* destination);

// The relief step at (x, y) from texture value t in [0, 1]: the source
// fetched from (x - e, y + e), e = (2t - 1) d, times 1 - s + t x shade x s.
inline float3 MP_ReliefStep(const MP_ReliefJob& job, int x, int y, float t);

// The pixel loop of a direct worker (store clamped to [0, 1] and truncated)
// and of a blended worker (the unclamped effect through the masked row),
// over the task's rows; effect(x, y) gives the effect colour.
template <class Effect>
void MP_ReliefDirectRows(const TaskFuncParams& task, Effect&& effect);
template <class Effect>
void MP_ReliefBlendedRows(const TaskFuncParams& task, Effect&& effect);

#include "engine/operators/painting/relief_frame_inl.h"
