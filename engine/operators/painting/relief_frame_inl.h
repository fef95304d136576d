/*
 * Turns picture positions into texture samples, and texture samples into displaced, shaded source
 * colours. The mapping must run before the texture readers: it fills one table for columns and one
 * for rows, and a sample joins an entry of each into a cell. The row loops take the effect as a
 * callable, so a direct and a blended worker can share one effect and differ only in how its
 * colour is stored.
 */
#pragma once

// Inline bodies of relief_frame.h.

#include "engine/filters/masked_worker.h"
#include "engine/filters/pixel_samplers.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_planes.h"
#include "engine/result_codes.h"

#include <cmath>

inline float3 MP_ReliefStep(const MP_ReliefJob& job, int x, int y, float t)
{
    // A texture value of 0.5 leaves the position alone; with depth 10, t = 0.75 gives e = 5 and
    // fetches from 5 columns left and 5 rows down.
    const float e = (2.0f * t - 1.0f) * job.depth;
    const float3 sample = MP_getPixelBilinear((float)x - e, (float)y + e, job.width, job.height, job.source);
    // With strength 0.5, shade 1.8 and t = 0.75 the factor is 0.5 + 0.675 = 1.175, so a result can
    // exceed 1; strength 0 gives a factor of 1.
    const float k = 1.0f - job.strength + t * job.shade * job.strength;
    return {sample.x * k, sample.y * k, sample.z * k};
}

template <class Effect>
void MP_ReliefDirectRows(const TaskFuncParams& task, Effect&& effect)
{
    const MP_ReliefJob& job = MP_JobOf<MP_ReliefJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        uint16_t* out = job.destination + (int64_t)y * job.width * 3;
        for (int x = 0; x < job.width; ++x)
            MP_StoreFloatPixel(out + 3 * x, effect(x, y));
    }
}

template <class Effect>
void MP_ReliefBlendedRows(const TaskFuncParams& task, Effect&& effect)
{
    const MP_ReliefJob& job = MP_JobOf<MP_ReliefJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const int64_t row = (int64_t)y * job.width * 3;
        MP_MaskedRow(job.tail, y, 0, job.width, job.source + row, 3, job.destination + row, 3,
                     [&](int x, float3) { return effect(x, y); });
    }
}

namespace mp_relief_detail {

template <class Position>
void fillAxis(MP_ReliefAxis* axis, int count, int size, size_t stride, Position&& position)
{
    for (int i = 0; i < count; ++i) {
        const float v = position(i);
        // An infinity or NaN has no place in the tile, so it is caught before the wrap turns the
        // position into texel indices.
        if (!std::isfinite(v)) {
            axis[i] = {0, 0, 0, true};
            continue;
        }
        int i0, i1;
        const float f = mp_sampler_detail::wrapAxis(v, size, &i0, &i1);
        // The stride turns a texel index into a value offset, 3 for columns and a whole texture
        // row for rows: in a texture 100 texels wide, column 4 and row 2 give 12 and 600, which
        // add up to the texel's first value.
        axis[i] = {(size_t)i0 * stride, (size_t)i1 * stride, mp_sampler_detail::fixedFraction(f), false};
    }
}

inline mp_sampler_detail::Cell cell(const MP_ReliefJob& job, int x, int y)
{
    const MP_ReliefAxis& cx = job.columns[x];
    const MP_ReliefAxis& cy = job.rows[y];
    // One black axis is enough to make the whole pixel's cell black.
    if (cx.black || cy.black)
        return mp_sampler_detail::kBlackCell;
    return {cx.i0, cx.i1, cy.i0, cy.i1, cx.weight, cy.weight};
}

}  // namespace mp_relief_detail

template <class ColumnPosition, class RowPosition>
int MP_MapReliefTexture(MP_ReliefJob* job, ColumnPosition&& tx, RowPosition&& ty)
{
    job->axisMemory = MP_AllocOperatorPlane((uint64_t)(job->width + job->height) * sizeof(MP_ReliefAxis));
    if (!job->axisMemory)
        return MP_OUTOFMEMORY;
    auto* columns = static_cast<MP_ReliefAxis*>(job->axisMemory);
    auto* rows = columns + job->width;
    mp_relief_detail::fillAxis(columns, job->width, job->textureWidth, 3, tx);
    mp_relief_detail::fillAxis(rows, job->height, job->textureHeight, (size_t)job->textureWidth * 3, ty);
    job->columns = columns;
    job->rows = rows;
    return MP_SUCCESS;
}

inline float MP_ReliefTextureGreen8(const MP_ReliefJob& job, int x, int y)
{
    using namespace mp_sampler_detail;
    return toFloat(blend8(job.texture, mp_relief_detail::cell(job, x, y), 1));
}

inline float MP_ReliefTextureGreen16(const MP_ReliefJob& job, const uint16_t* texture, int x, int y)
{
    using namespace mp_sampler_detail;
    return toFloat(blend16(texture, mp_relief_detail::cell(job, x, y), 1));
}

inline float3 MP_ReliefTexture8(const MP_ReliefJob& job, int x, int y)
{
    using namespace mp_sampler_detail;
    const Cell k = mp_relief_detail::cell(job, x, y);
    return {toFloat(blend8(job.texture, k, 0)), toFloat(blend8(job.texture, k, 1)), toFloat(blend8(job.texture, k, 2))};
}
