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
//   MP_AVX2 void vector16(int x, const uint16_t* s, uint16_t* d) const
//       optionally, beside vector8: pixels x .. x + 15, the same bits, for a
//       formula whose long dependent chain leaves the core waiting unless
//       two groups run side by side.
// or, better, where the same holds for the effect colour itself,
//   MP_AVX2 void effect8(int x, const uint16_t* s, __m256 out[3]) const
//       the effect colours of pixels x .. x + 7, channel by channel, the
//       same bits as operator() gives them; the frame stores them for plain
//       rows and hands them to the masked sequence for masked rows, so both
//       run the vector form.
// A worker whose plain result is not the float convention's store of its
// effect colour gives
//   void plain(int x, const uint16_t* s, uint16_t* d) const
// and the frame calls that instead; such a worker runs with MP_PlainRows
// only and needs no effect colour unless it also runs masked.
//
// A pixel worker (reach 0, no row state) is shorter still: a struct with
//   float3 operator()(float3 c) const
// and optionally MP_AVX2 void vector8(const uint16_t* s, uint16_t* d) const
// or MP_AVX2 void effect8(const uint16_t* s, __m256 out[3]) const, run with
// MP_RunPixelRows.
//
// In vector8 and effect8, put `#pragma GCC unroll 3` before each loop over
// the three channels (and over a 3 x 3 window's rows and columns): GCC at
// -O2 leaves such loops rolled, and their arrays of registers then go
// through the stack on every call (a third of the instructions of sharpen).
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

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <type_traits>

template <class Row>
concept MP_VectorRow = requires(const Row& row, const uint16_t* s, uint16_t* d) { row.vector8(0, s, d); };

template <class Row>
concept MP_Vector16Row = requires(const Row& row, const uint16_t* s, uint16_t* d) { row.vector16(0, s, d); };

template <class Row>
concept MP_EffectRow = requires(const Row& row, const uint16_t* s, __m256* out) { row.effect8(0, s, out); };

template <class Row>
concept MP_OwnPlainRow = requires(const Row& row, const uint16_t* s, uint16_t* d) { row.plain(0, s, d); };

namespace mp_rows {

// The vector span of a row, compiled for AVX2 with the worker's vector8 or
// effect8 inlined (flatten). Returns the column after the last pixel written.
template <class Row>
MP_AVX2 __attribute__((flatten)) int vectorSpan(const Row& row, int x, int end, const uint16_t* s, uint16_t* d)
{
    if constexpr (MP_Vector16Row<Row>)
        for (; x + 16 <= end; x += 16)
            row.vector16(x, s + 3 * (int64_t)x, d + 3 * (int64_t)x);
    for (; x + 8 <= end; x += 8) {
        if constexpr (MP_VectorRow<Row>) {
            row.vector8(x, s + 3 * (int64_t)x, d + 3 * (int64_t)x);
        } else {
            __m256 out[3];
            row.effect8(x, s + 3 * (int64_t)x, out);
            mp_avx2::storeFloatPixels8(d + 3 * (int64_t)x, out[0], out[1], out[2]);
        }
    }
    return x;
}

// The effect colours of pixels x .. end - 1 (a whole number of eights) into
// three planes indexed from `first`.
template <class Row>
MP_AVX2 __attribute__((flatten)) void effectSpan(const Row& row, int x, int end, const uint16_t* s, int first,
                                                 float* const planes[3])
{
    for (; x < end; x += 8) {
        __m256 out[3];
        row.effect8(x, s + 3 * (int64_t)x, out);
#pragma GCC unroll 3
        for (int c = 0; c < 3; ++c)
            _mm256_storeu_ps(planes[c] + (x - first), out[c]);
    }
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
struct EffectPixelRow : PixelRow<Pixel> {
    MP_AVX2 void effect8(int, const uint16_t* s, __m256 out[3]) const { this->pixel.effect8(s, out); }
};

template <class Pixel>
struct PixelRows {
    const Pixel& pixel;
    auto at(int) const
    {
        if constexpr (requires(const uint16_t* s, uint16_t* d) { pixel.vector8(s, d); })
            return VectorPixelRow<Pixel>{{pixel}};
        else if constexpr (requires(const uint16_t* s, __m256* out) { pixel.effect8(s, out); })
            return EffectPixelRow<Pixel>{{pixel}};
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
        if constexpr (MP_VectorRow<std::remove_const_t<Row>> || MP_EffectRow<std::remove_const_t<Row>>) {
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
// job's tail. Where the worker has effect8 and the vector path is on, each
// run of the sequence takes the effect colours of its vector spans computed
// ahead, eight at a time.
template <class Rows>
void MP_MaskedRows(const TaskFuncParams& task, const Rows& rows)
{
    const MP_OperatorJob& job = MP_JobOf(task);
    const int width = job.width;
    const bool vector = MP_OperatorVectorPath();
    for (int y = task.rowBegin; y < task.rowEnd; ++y) {
        const auto row = rows.at(y);
        using Row = std::remove_const_t<decltype(row)>;
        const int64_t offset = (int64_t)y * width * 3;
        const uint16_t* s = job.source + offset;
        uint16_t* d = job.destination + offset;
        if constexpr (MP_EffectRow<Row>) {
            if (vector && width - 2 * Row::kReach >= 8) {
                alignas(32) float effect[3][MP_MASKED_RUN];
                float* const planes[3] = {effect[0], effect[1], effect[2]};
                for (int x = 0; x < width; x += MP_MASKED_RUN) {
                    const int end = std::min(x + MP_MASKED_RUN, width);
                    const int first = std::max(x, (int)Row::kReach);
                    const int last = first + std::max(0, std::min(end, width - Row::kReach) - first) / 8 * 8;
                    mp_rows::effectSpan(row, first, last, s, x, planes);
                    MP_MaskedRow(job.tail, y, x, end, s + 3 * (int64_t)x, 3, d + 3 * (int64_t)x, 3,
                                 [&](int i, float3 c) {
                                     if (i >= first && i < last)
                                         return float3{effect[0][i - x], effect[1][i - x], effect[2][i - x]};
                                     return row(i, c);
                                 });
                }
                continue;
            }
        }
        MP_MaskedRow(job.tail, y, 0, width, s, 3, d, 3, [&](int x, float3 c) { return row(x, c); });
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
