#pragma once

// The fast shape of an operator worker: the pixel formula is written once
// and the frame runs it over the rows of a band, with every choice (plain or
// masked, vector or scalar) made once per band instead of per pixel.
//
// A row worker is a small struct whose at(y) returns the worker of row y
// (holding what the row needs: row pointers, band row buffers); that row
// object gives
//   float3 operator()(int x, float3 c) const
//       the effect colour of pixel x from its source colour c (float
//       convention); the scalar form and the reference;
//   static constexpr int kReach
//       columns the formula reads on either side of x (0 for a pixel worker,
//       1 for a 3 x 3 worker);
// and, where its arithmetic gives the same bits eight pixels at a time,
//   MP_AVX2 void vector8(int x, const uint16_t* s, uint16_t* d) const
//       the plain results of pixels x .. x + 7 (s and d point at pixel x);
//       it is called only where the whole reach lies inside the row, so it
//       needs no edge rule, and only when MP_OperatorVectorPath() is true.
// A worker whose plain result is not the float convention's store of its
// effect colour gives
//   void plain(int x, const uint16_t* s, uint16_t* d) const
// and the frame calls that instead; such a worker runs with MP_PlainRows
// only and needs no effect colour unless it also runs masked.
//
// A pixel worker (reach 0, no row state) is shorter still: a struct with
//   float3 operator()(float3 c) const
// and optionally MP_AVX2 void vector8(const uint16_t* s, uint16_t* d) const,
// run with MP_RunPixelRows.
//
// Example, a worker that halves every channel:
//   struct Half {
//       float3 operator()(float3 c) const { return float3{0.5f * c.x, 0.5f * c.y, 0.5f * c.z}; }
//   };
//   void halfWorker(TaskFuncParams task) { MP_RunPixelRows(task, Half{}); }

#include "engine/filters/masked_worker.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/operator_job.h"
#include "engine/operators/frame/rgb48_avx2.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/task_runner.h"

#include <concepts>
#include <cstdint>
#include <type_traits>

template <class Row>
concept MP_VectorRow = requires(const Row& row, const uint16_t* s, uint16_t* d) { row.vector8(0, s, d); };

template <class Row>
concept MP_OwnPlainRow = requires(const Row& row, const uint16_t* s, uint16_t* d) { row.plain(0, s, d); };

namespace mp_rows {

// The vector span of a row, compiled for AVX2 with the worker's vector8
// inlined. Returns the column after the last pixel written.
template <class Row>
MP_AVX2 int vectorSpan(const Row& row, int x, int end, const uint16_t* s, uint16_t* d)
{
    for (; x + 8 <= end; x += 8)
        row.vector8(x, s + 3 * (int64_t)x, d + 3 * (int64_t)x);
    return x;
}

template <class Row>
inline void plainPixel(const Row& row, int x, const uint16_t* s, uint16_t* d)
{
    if constexpr (MP_OwnPlainRow<Row>)
        row.plain(x, s + 3 * (int64_t)x, d + 3 * (int64_t)x);
    else
        MP_StoreFloatPixel(d + 3 * (int64_t)x, row(x, MP_PixelToFloat(s + 3 * (int64_t)x)));
}

// A pixel worker as a row worker of reach 0.
template <class Pixel>
struct PixelRow {
    static constexpr int kReach = 0;
    const Pixel& pixel;
    float3 operator()(int, float3 c) const { return pixel(c); }
};

template <class Pixel>
struct VectorPixelRow : PixelRow<Pixel> {
    MP_AVX2 void vector8(int, const uint16_t* s, uint16_t* d) const { this->pixel.vector8(s, d); }
};

template <class Pixel>
struct PixelRows {
    const Pixel& pixel;
    auto at(int) const
    {
        if constexpr (requires(const uint16_t* s, uint16_t* d) { pixel.vector8(s, d); })
            return VectorPixelRow<Pixel>{{pixel}};
        else
            return PixelRow<Pixel>{pixel};
    }
};

}  // namespace mp_rows

// Plain rows of the band: the job's source into its destination (RGB, three
// values a pixel, width job.width). Vector spans where the worker has them
// and the vector path is on, the scalar form everywhere else.
template <class Rows>
void MP_PlainRows(const TaskFuncParams& task, const Rows& rows)
{
    const MP_OperatorJob& job = MP_JobOf(task);
    const int width = job.width;
    const bool vector = MP_OperatorVectorPath();
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const auto row = rows.at(y);
        using Row = decltype(row);
        const uint16_t* s = job.source + (int64_t)y * width * 3;
        uint16_t* d = job.destination + (int64_t)y * width * 3;
        int x = 0;
        if constexpr (MP_VectorRow<std::remove_const_t<Row>>) {
            const int reach = Row::kReach;
            if (vector && width - 2 * reach >= 8) {
                for (; x < reach; ++x)
                    mp_rows::plainPixel(row, x, s, d);
                x = mp_rows::vectorSpan(row, x, width - reach, s, d);
            }
        }
        for (; x < width; ++x)
            mp_rows::plainPixel(row, x, s, d);
    }
}

// Masked rows of the band through the masked sequence (MP_MaskedRow) with the
// job's tail.
template <class Rows>
void MP_MaskedRows(const TaskFuncParams& task, const Rows& rows)
{
    const MP_OperatorJob& job = MP_JobOf(task);
    const int width = job.width;
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const auto row = rows.at(y);
        const int64_t offset = (int64_t)y * width * 3;
        MP_MaskedRow(job.tail, y, 0, width, job.source + offset, 3, job.destination + offset, 3,
                     [&](int x, float3 c) { return row(x, c); });
    }
}

// The band's rows, plain or masked as the job says.
template <class Rows>
void MP_RunRows(const TaskFuncParams& task, const Rows& rows)
{
    if (MP_JobOf(task).masked)
        MP_MaskedRows(task, rows);
    else
        MP_PlainRows(task, rows);
}

// A pixel worker over the band's rows, plain or masked as the job says.
template <class Pixel>
void MP_RunPixelRows(const TaskFuncParams& task, const Pixel& pixel)
{
    MP_RunRows(task, mp_rows::PixelRows<Pixel>{pixel});
}
