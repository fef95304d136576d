#pragma once

// Geometry sets: up to 32 soft-edged shapes per operator, each additive (the
// effect shows inside it) or subtractive (the effect is taken away inside it),
// stored as eight floats per set in the operator's geometry row:
//   p[row][8s + 0] kind (0 none, 1 additive, 2 subtractive)
//   p[row][8s + 1] half-width, fraction of the width     p[row][8s + 2] half-height
//   p[row][8s + 3] hardness of the edge                   p[row][8s + 4] shape (diamond .. rectangle)
//   p[row][8s + 5] opacity of the set                     p[row][8s + 6], [8s + 7] centre x, y
//
// The preparation turns a row into separable lookup state (one engine-wide
// state, kept between calls); the per-pixel opacity then costs one integer
// addition and one table lookup per set that reaches the pixel's row.

#include "engine/params.h"

#include <cstdint>

#define MP_GEOMETRY_FALLOFF_SIZE 16384
#define MP_GEOMETRY_FIXED_ONE 268435456u  // 2^28: a shape term of 1

// Sets that reach one image row, in slot order.
struct MP_GeometryRowSets {
    uint8_t add[MP_MAX_GEOMETRYSETS];
    uint8_t sub[MP_MAX_GEOMETRYSETS];
    uint8_t addCount;
    uint8_t subCount;
};

struct MP_GeometryState {
    // Per slot, 2 x termCapacity entries: 2k the column term of x = k, 2k + 1 the
    // row term of y = k; a term is d^n x 2^28 for a distance d <= 1, else 2 x 2^28.
    uint32_t* terms[MP_MAX_GEOMETRYSETS];
    int64_t termCapacity;
    // Per slot, the falloff at L = i / 16383 and the (edge, shape, opacity) it was built for.
    float* falloff[MP_MAX_GEOMETRYSETS];
    float falloffKey[MP_MAX_GEOMETRYSETS][3];
    MP_GeometryRowSets* rows;
    int64_t rowCapacity;
};

// The prepared state; workers read it, only the preparation writes it.
extern MP_GeometryState MP_geometryState;

// Prepares geometry row `row` of params for a width x height image: fills
// geometry_addidx/addam, geometry_subidx/subam and geometry_needed (the number
// of sets whose kind is not 0), converts the values of those sets in place (so
// a filled block is prepared once) and builds the lookup state, in passes of
// min(16, thread count) bands. A row out of 0..MP_MAX_PARAMETER-1 has no sets.
// Result: MP_SUCCESS; MP_OUTOFMEMORY when the state cannot be allocated (the
// block is then left as it was and the driver returns -1); MP_ZEROPOINTER for
// a null block.
int MP_MT_PrepareGeometrySets(int width, int height, int row, MP_Params* params);

// Grows the per-slot term arrays to 2 x max(width, height) entries and the row
// lists to `height` rows where they are smaller (grown arrays lose their
// contents). MP_SUCCESS or MP_OUTOFMEMORY (everything is freed then).
int MP_AllocGeometrySetRows(int width, int height);

// Frees all geometry state; engine start and end call it.
void MP_FreeGeometrySetRows();

namespace mp_geometry {

// The larger of `best` and the falloff of `slot` at (x, y), when the set reaches the pixel.
inline float reach(const MP_GeometryState& state, int slot, int x, int y, float best)
{
    const uint32_t* terms = state.terms[slot];
    const uint32_t column = terms[2 * (int64_t)x];
    if (column < MP_GEOMETRY_FIXED_ONE) {
        const uint32_t sum = column + terms[2 * (int64_t)y + 1];
        if (sum < MP_GEOMETRY_FIXED_ONE) {
            const float value = state.falloff[slot][sum >> 14];
            if (value > best)
                best = value;
        }
    }
    return best;
}

}  // namespace mp_geometry

// Geometry opacity in [0, 1] of pixel (x, y) of the image last prepared: the
// largest additive falloff covering the pixel (0 when the row has additive sets
// but none covers it, 1 when it has none) minus the largest subtractive one;
// below 0.0025 gives 0. Reads only the prepared state and geometry_addam of
// params; width, height and row are not used.
inline float MP_calcGeometryMethodOpacity(int x, int y, int width, int height, int row, const MP_Params* params)
{
    (void)width;
    (void)height;
    (void)row;
    const MP_GeometryState& state = MP_geometryState;
    const MP_GeometryRowSets& sets = state.rows[y];
    float a = -1.0f;
    for (int i = 0; i < sets.addCount; ++i)
        a = mp_geometry::reach(state, sets.add[i], x, y, a);
    float u = -1.0f;
    for (int i = 0; i < sets.subCount; ++i)
        u = mp_geometry::reach(state, sets.sub[i], x, y, u);
    if (a < 0.0f)
        a = params->geometry_addam > 0 ? 0.0f : 1.0f;
    if (u >= 0.0f)
        a = a - u;
    if (a < MP_GEOMETRY_LOW_CLIPPING)
        return 0.0f;
    return a > 1.0f ? 1.0f : a;
}

// MP_calcGeometryMethodOpacity of pixels x0 .. x0+n-1 of row y into w[0 .. n-1],
// with the row's lists and row terms read once.
inline void MP_calcGeometryOpacityRun(int x0, int n, int y, const MP_Params* params, float* w)
{
    const MP_GeometryState& state = MP_geometryState;
    const MP_GeometryRowSets& sets = state.rows[y];
    const float none = params->geometry_addam > 0 ? 0.0f : 1.0f;
    for (int i = 0; i < n; ++i)
        w[i] = -1.0f;
    for (int k = 0; k < sets.addCount; ++k) {
        const int slot = sets.add[k];
        const uint32_t* columns = state.terms[slot] + 2 * (int64_t)x0;
        const uint32_t rowTerm = state.terms[slot][2 * (int64_t)y + 1];
        const float* falloff = state.falloff[slot];
        for (int i = 0; i < n; ++i) {
            const uint32_t column = columns[2 * i];
            const uint32_t sum = column + rowTerm;
            if (column < MP_GEOMETRY_FIXED_ONE && sum < MP_GEOMETRY_FIXED_ONE) {
                const float value = falloff[sum >> 14];
                if (value > w[i])
                    w[i] = value;
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        float a = w[i] < 0.0f ? none : w[i];
        float u = -1.0f;
        for (int k = 0; k < sets.subCount; ++k)
            u = mp_geometry::reach(state, sets.sub[k], x0 + i, y, u);
        if (u >= 0.0f)
            a = a - u;
        w[i] = a < MP_GEOMETRY_LOW_CLIPPING ? 0.0f : (a > 1.0f ? 1.0f : a);
    }
}
