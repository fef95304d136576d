#pragma once

// The exact median of a 3 x 3 window, in the two forms the small-neighbourhood
// denoisers use: row sorts for clamped borders and the 19-exchange network for
// wrapped ones. Both give the same value; they are written with min and max
// only, so a row loop over them vectorises. The median and the gap-fill
// denoise share them through MP_MedianRow; the 3 x 3 plane filters use the
// row sorts.

#include "engine/operators/frame/neighbour_addressing.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstdint>

namespace mp_median {

// Eight unsigned 16-bit values. SSE2 compares signed words only, so the
// values are held with their top bit flipped, which keeps their order.
struct Lanes {
    __m128i v;
};

inline Lanes load(const uint16_t* p)
{
    return Lanes{_mm_xor_si128(_mm_loadu_si128((const __m128i*)p), _mm_set1_epi16((short)0x8000))};
}

inline void store(uint16_t* p, Lanes a)
{
    _mm_storeu_si128((__m128i*)p, _mm_xor_si128(a.v, _mm_set1_epi16((short)0x8000)));
}

inline uint16_t lo(uint16_t a, uint16_t b) { return std::min(a, b); }
inline uint16_t hi(uint16_t a, uint16_t b) { return std::max(a, b); }
inline int lo(int a, int b) { return std::min(a, b); }
inline int hi(int a, int b) { return std::max(a, b); }
inline Lanes lo(Lanes a, Lanes b) { return Lanes{_mm_min_epi16(a.v, b.v)}; }
inline Lanes hi(Lanes a, Lanes b) { return Lanes{_mm_max_epi16(a.v, b.v)}; }

template <class T>
inline void exchange(T& a, T& b)
{
    const T l = lo(a, b);
    b = hi(a, b);
    a = l;
}

}  // namespace mp_median

// Window rows t (top), c (centre), b (bottom), each left, centre, right.
// Each row is sorted with three exchanges; the median is the median of the
// largest row minimum, the median of the row middles and the smallest row
// maximum.
template <class T>
inline T MP_MedianRowSorts(T t0, T t1, T t2, T c0, T c1, T c2, T b0, T b1, T b2)
{
    using namespace mp_median;
    exchange(t1, t2);
    exchange(t0, t1);
    exchange(t1, t2);
    exchange(c1, c2);
    exchange(c0, c1);
    exchange(c1, c2);
    exchange(b1, b2);
    exchange(b0, b1);
    exchange(b1, b2);
    exchange(c1, b1);
    const T least = hi(hi(t0, c0), b0);
    const T most = lo(lo(t2, c2), b2);
    const T mid = hi(c1, lo(t1, b1));
    return hi(lo(least, mid), lo(hi(least, mid), most));
}

// Slots 0..8 hold the window top row to bottom row, each left to right; the
// exchanges leave the smaller value in the first slot of a pair, and slot 4
// ends as the median.
template <class T>
inline T MP_MedianNetwork(T s0, T s1, T s2, T s3, T s4, T s5, T s6, T s7, T s8)
{
    using namespace mp_median;
    exchange(s1, s2);
    exchange(s4, s5);
    exchange(s7, s8);
    exchange(s0, s1);
    exchange(s3, s4);
    exchange(s6, s7);
    exchange(s1, s2);
    exchange(s4, s5);
    exchange(s7, s8);
    exchange(s0, s3);
    exchange(s5, s8);
    exchange(s4, s7);
    exchange(s3, s6);
    exchange(s1, s4);
    exchange(s2, s5);
    exchange(s4, s7);
    exchange(s4, s2);
    exchange(s6, s4);
    exchange(s4, s2);
    return s4;
}

// The median at flat index i of three RGB rows whose left and right
// neighbours lie `left` and `right` values away; get(p) reads the value (or
// the eight values) at p.
template <bool Wrap, class Get>
inline auto MP_MedianAt(Get get, const uint16_t* up, const uint16_t* row, const uint16_t* down, int64_t i,
                        int64_t left, int64_t right)
{
    if constexpr (Wrap)
        return MP_MedianNetwork(get(up + i + left), get(up + i), get(up + i + right), get(row + i + left),
                                get(row + i), get(row + i + right), get(down + i + left), get(down + i),
                                get(down + i + right));
    else
        return MP_MedianRowSorts(get(up + i + left), get(up + i), get(up + i + right), get(row + i + left),
                                 get(row + i), get(row + i + right), get(down + i + left), get(down + i),
                                 get(down + i + right));
}

template <bool Wrap>
inline uint16_t MP_MedianAt(const uint16_t* up, const uint16_t* row, const uint16_t* down, int64_t i, int64_t left,
                            int64_t right)
{
    return MP_MedianAt<Wrap>([](const uint16_t* p) { return *p; }, up, row, down, i, left, right);
}

// Channel medians of one RGB row of `width` pixels into out (width x 3
// values), from the rows above and below (already clamped by the caller).
// Columns beyond the edges wrap (Wrap, the panorama workers, with the
// network) or repeat the edge column (row sorts). out must not alias the rows.
template <bool Wrap>
inline void MP_MedianRow(const uint16_t* up, const uint16_t* row, const uint16_t* down, int width, uint16_t* out)
{
    const int64_t last = (int64_t)(width - 1) * 3;
    auto edge = [&](int x) {
        const int64_t left = (int64_t)(MP_NeighbourColumn(x - 1, width, Wrap) - x) * 3;
        const int64_t right = (int64_t)(MP_NeighbourColumn(x + 1, width, Wrap) - x) * 3;
        for (int c = 0; c < 3; ++c)
            out[(int64_t)x * 3 + c] = MP_MedianAt<Wrap>(up, row, down, (int64_t)x * 3 + c, left, right);
    };
    edge(0);
    int64_t i = 3;
    for (; i + 8 <= last; i += 8) {
        using mp_median::load;
        mp_median::store(out + i, MP_MedianAt<Wrap>(load, up, row, down, i, -3, 3));
    }
    for (; i < last; ++i)
        out[i] = MP_MedianAt<Wrap>(up, row, down, i, -3, 3);
    if (width > 1)
        edge(width - 1);
}
