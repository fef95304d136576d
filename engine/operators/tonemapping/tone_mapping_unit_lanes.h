#pragma once

// The 3 x 3 worker's body for eight or sixteen lanes, written once. It has
// no target of its own: it is always inlined into the eight-lane (AVX2) and
// sixteen-lane (AVX-512) entry points, which give it their instructions.
// GCC's vector operators carry the arithmetic; the steps they lack go
// through the processors' builtins (an intrinsic would refuse to inline
// into a body without the target). Each step is the one the intrinsics
// take, in the same order, so the bits do not depend on the width.

// Included by tone_mapping_unit_avx2.h after MP_TMUnitRows.

#include <type_traits>

// The registers as GCC vectors: __m256 and __m512 without may_alias, which
// a template argument would drop.
typedef float MP_TMVec8 __attribute__((vector_size(32)));
typedef float MP_TMVec16 __attribute__((vector_size(64)));

template <class F>
struct MP_TMFloatsOf {
    F x, y, z;
};

// What a member's lane-wise tone step sees of the pixels.
template <class F>
struct MP_TMLanesOf {
    F lum0;
    F d, lum, dist;  // the sums
    F r, g, b;       // colour sums (members with MP_TM_COLOUR_SUMS)
    F det, diff;     // detail and difference sums (members with them)
    F inv, lumsum, lumdist;
};

using MP_TMFloat8 = MP_TMFloatsOf<MP_TMVec8>;
using MP_TMLanes8 = MP_TMLanesOf<MP_TMVec8>;
using MP_TMFloat16 = MP_TMFloatsOf<MP_TMVec16>;
using MP_TMLanes16 = MP_TMLanesOf<MP_TMVec16>;

#define MP_TM_LANE_STEP static inline __attribute__((always_inline))

// The registers of N lanes and the steps without a vector operator.
template <int N>
struct MP_TMWidth {
    static_assert(N == 8 || N == 16, "eight or sixteen lanes");
    static constexpr int lanes = N;
    using F = std::conditional_t<N == 8, MP_TMVec8, MP_TMVec16>;
    using I = decltype(F{} > F{});  // N ints; comparisons give all ones where true
    using Floats = MP_TMFloatsOf<F>;
    using Lanes = MP_TMLanesOf<F>;

    // A constant as a vector constant; any other value by a broadcast (a
    // vector of N copies built here, without the target, would be put
    // together lane by lane).
    MP_TM_LANE_STEP F set(float v)
    {
        typedef float Single __attribute__((vector_size(16)));
        if (__builtin_constant_p(v)) {
            if constexpr (N == 8)
                return F{v, v, v, v, v, v, v, v};
            else
                return F{v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v};
        }
        if constexpr (N == 8)
            return __builtin_ia32_vbroadcastss_ps256(Single{v, v, v, v});
        else
            return __builtin_ia32_broadcastss512(Single{v, v, v, v}, F{}, (unsigned short)0xFFFF);
    }
    MP_TM_LANE_STEP F load(const float* p)
    {
        F v;
        __builtin_memcpy(&v, p, sizeof v);
        return v;
    }
    MP_TM_LANE_STEP void store(float* p, F v) { __builtin_memcpy(p, &v, sizeof v); }
    // Truncation as cvttps: out-of-range lanes give 0x80000000.
    MP_TM_LANE_STEP I trunc(F v)
    {
        if constexpr (N == 8)
            return (I)__builtin_ia32_cvttps2dq256(v);
        else
            return (I)__builtin_ia32_cvttps2dq512_mask(v, I{}, (unsigned short)0xFFFF, 4);
    }
    MP_TM_LANE_STEP F min(F a, F b)
    {
        if constexpr (N == 8)
            return __builtin_ia32_minps256(a, b);
        else
            return __builtin_ia32_minps512_mask(a, b, F{}, (unsigned short)0xFFFF, 4);
    }
    MP_TM_LANE_STEP F max(F a, F b)
    {
        if constexpr (N == 8)
            return __builtin_ia32_maxps256(a, b);
        else
            return __builtin_ia32_maxps512_mask(a, b, F{}, (unsigned short)0xFFFF, 4);
    }
    MP_TM_LANE_STEP F sqrt(F v)
    {
        if constexpr (N == 8)
            return __builtin_ia32_sqrtps256(v);
        else
            return __builtin_ia32_sqrtps512_mask(v, F{}, (unsigned short)0xFFFF, 4);
    }
    MP_TM_LANE_STEP F abs(F v) { return (F)((I)v & 0x7FFFFFFF); }
    MP_TM_LANE_STEP bool any(I mask)
    {
        if constexpr (N == 8)
            return __builtin_ia32_movmskps256((F)mask) != 0;
        else
            return __builtin_ia32_cvtd2mask512(mask) != 0;
    }
    MP_TM_LANE_STEP F gather(const float* table, I index)
    {
        if constexpr (N == 8)
            return __builtin_ia32_gathersiv8sf(F{}, table, index, (F)(index == index), 4);
        else
            return __builtin_ia32_gathersiv16sf(F{}, table, index, (unsigned short)0xFFFF, 4);
    }
    // Table entries where mask is set, src elsewhere; lanes outside the mask
    // read nothing.
    MP_TM_LANE_STEP F gather(F src, const float* table, I index, I mask)
    {
        if constexpr (N == 8)
            return __builtin_ia32_gathersiv8sf(src, table, index, (F)mask, 4);
        else
            return __builtin_ia32_gathersiv16sf(src, table, index, __builtin_ia32_cvtd2mask512(mask), 4);
    }
    // mp_avx2::truncToInt: NaN gives 0, values from 2^31 saturate.
    MP_TM_LANE_STEP I truncToInt(F v)
    {
        const I t = trunc((F)((I)v & (v == v)));
        return v >= set(2147483648.0f) ? I{} + 0x7FFFFFFF : t;
    }
};

#undef MP_TM_LANE_STEP

// The sums of the interior pixels x .. x + N - 1 over their 3 x 3
// neighbourhoods: the centre, then the opposite pairs left-right, up-down and
// the two diagonals, each pair added before it joins the sums. The
// luminance differences are whole numbers below 2^24, so in floats they are
// exact as in integers.
template <class W, class M>
inline __attribute__((always_inline)) typename W::Lanes MP_TMUnitSums(const MP_TMUnitRows& rows, int x, float wc,
                                                                     typename W::F* centreL)
{
    using F = typename W::F;
    using I = typename W::I;
    constexpr bool colour = (M::Sums & MP_TM_COLOUR_SUMS) != 0;
    constexpr bool detail = (M::Sums & MP_TM_DETAIL_SUMS) != 0;
    constexpr bool difference = (M::Sums & MP_TM_DIFFERENCE_SUMS) != 0;
    const F L0f = W::load(rows.lum[1] + x);
    *centreL = L0f;
    const F zero{};

    typename W::Lanes s;
    s.r = s.g = s.b = zero;
    s.det = zero;
    s.diff = zero;
    {
        const F w0 = W::set(wc * MP_RangeWeightLUT[0]);
        s.d = w0;
        s.lum = L0f * w0;
        s.dist = zero;
        if constexpr (colour) {
            s.r = W::load(rows.r[1] + x) * w0;
            s.g = W::load(rows.g[1] + x) * w0;
            s.b = W::load(rows.b[1] + x) * w0;
        }
    }
    // Each pair: the two neighbours' rows and columns, their edges' weights
    // and weighted distances.
    auto pair = [&](int ra, int xa, int rb, int xb, const float* wA, const float* dA, const float* wB,
                    const float* dB) __attribute__((always_inline)) {
        const F La = W::load(rows.lum[ra] + xa), Lb = W::load(rows.lum[rb] + xb);
        const F wa = W::load(wA), wb = W::load(wB);
        auto add = [&](F acc, F va, F vb) __attribute__((always_inline)) { return acc + (va * wa + vb * wb); };
        s.d = s.d + (wa + wb);
        s.lum = add(s.lum, La, Lb);
        s.dist = s.dist + (W::load(dA) + W::load(dB));
        if constexpr (colour) {
            s.r = add(s.r, W::load(rows.r[ra] + xa), W::load(rows.r[rb] + xb));
            s.g = add(s.g, W::load(rows.g[ra] + xa), W::load(rows.g[rb] + xb));
            s.b = add(s.b, W::load(rows.b[ra] + xa), W::load(rows.b[rb] + xb));
        }
        if constexpr (detail || difference) {
            const F ea = L0f - La, eb = L0f - Lb;
            if constexpr (detail) {
                // The root of |e| from the table, negative where the
                // neighbour is brighter.
                auto root = [&](F Ln, F en) __attribute__((always_inline)) {
                    const I brighter = Ln > L0f;
                    const I dn = W::trunc(W::abs(en));
                    return (F)((I)W::gather(MP_SqrtLUT, dn) ^ (brighter & (I)W::set(-0.0f)));
                };
                s.det = add(s.det, root(La, ea), root(Lb, eb));
            }
            if constexpr (difference)
                s.diff = add(s.diff, ea, eb);
        }
    };
    pair(1, x - 1, 1, x + 1, rows.acrossW + x - 1, rows.acrossD + x - 1, rows.acrossW + x, rows.acrossD + x);
    pair(0, x, 2, x, rows.verticalW[0] + x, rows.verticalD[0] + x, rows.verticalW[1] + x, rows.verticalD[1] + x);
    pair(0, x - 1, 2, x + 1, rows.fallingW[0] + x - 1, rows.fallingD[0] + x - 1, rows.fallingW[1] + x,
         rows.fallingD[1] + x);
    pair(0, x + 1, 2, x - 1, rows.risingW[0] + x, rows.risingD[0] + x, rows.risingW[1] + x - 1,
         rows.risingD[1] + x - 1);
    return s;
}

// The centre colours of the lanes from the widened rows.
template <class W>
inline __attribute__((always_inline)) typename W::Floats MP_TMUnitCentre(const MP_TMUnitRows& rows, int x)
{
    const typename W::F unit = W::set(MP_FLOAT_PIXEL_UNIT);
    return typename W::Floats{W::load(rows.r[1] + x) * unit, W::load(rows.g[1] + x) * unit,
                              W::load(rows.b[1] + x) * unit};
}

// The worker up to the member's tone step: the sums, the centre's
// luminance (L0, and lum0 in s), the highlight-compressed colour b of the
// centre colour c0 and the sums' statistics.
template <class W, class M>
inline __attribute__((always_inline)) void MP_TMUnitFront(const MP_TMJob& job, const MP_TMUnitRows& rows, int x,
                                                         float wc, const typename W::Floats& c0,
                                                         typename W::Lanes* lanes, typename W::I* L0,
                                                         typename W::Floats* compressed)
{
    using F = typename W::F;
    using I = typename W::I;
    F L0f;
    typename W::Lanes s = MP_TMUnitSums<W, M>(rows, x, wc, &L0f);
    *L0 = W::trunc(L0f);
    const F unit = W::set(MP_FLOAT_PIXEL_UNIT);
    const F one = W::set(1.0f);
    const F zero{};
    const F to16 = W::set(65535.0f);
    s.lum0 = L0f * unit;

    // Highlight compression.
    typename W::Floats b = c0;
    {
        const F v = W::set(job.threshold);
        const F g = s.lum0 - W::set(1.0f - job.threshold);
        const I above = g > zero;
        // Most pixels lie below the threshold: no division and no table
        // reads for them.
        if (W::any(above)) {
            const F t = g / v;
            const F u = one - t;
            // The channels come from 16-bit values: c x 65535 lies in
            // [0, 65536), where the plain truncation is the table index.
            // Only the lanes above read the table: on a noisy frame its
            // reads miss the cache.
            auto channel = [&](F c) __attribute__((always_inline)) {
                const F p = W::gather(c, MP_TonePowerLUT, W::trunc(c * to16), above);
                return above ? t * p + u * c : c;
            };
            b = typename W::Floats{channel(c0.x), channel(c0.y), channel(c0.z)};
        }
    }
    s.inv = one / s.d;
    const F n = s.inv * unit;
    s.lumsum = s.lum * n;
    s.lumdist = s.dist * n;
    *lanes = s;
    *compressed = b;
}

// MP_CurveLUT[L0] without a table read (spline_curve8.h).
template <class W>
inline __attribute__((always_inline)) typename W::F MP_TMCurveLanes(const MP_TMJob& job, typename W::I L0)
{
    if constexpr (W::lanes == 8)
        return (typename W::F)MP_SplineEntries8(job.curve, (__m256i)L0);
    else
        return (typename W::F)MP_SplineEntries16(job.curve, (__m512i)L0);
}

// The worker after the tone step e: brightness damping and dark
// compression, edge protection and the intensity curve; the channels in
// 16-bit units, ready to store.
template <class W>
inline __attribute__((always_inline)) MP_TMFloatsOf<typename W::I> MP_TMUnitBack(
    const MP_TMJob& job, const typename W::Lanes& s, typename W::I L0, const typename W::Floats& c0,
    const typename W::Floats& b, const typename W::Floats& e)
{
    using F = typename W::F;
    const F one = W::set(1.0f);
    const F zero{};
    const F to16 = W::set(65535.0f);

    // Brightness damping and dark compression, edge protection.
    const F q = (W::set(job.lumg) * e.y + W::set(job.lumr) * e.x) + W::set(job.lumb) * e.z;
    const F Q = W::min(W::max(q, zero), one);
    const F a = one - W::set(MP_TM_DAMPBRIGHTNESS) * Q;
    F h = (W::set(0.5f) - s.lum0) * W::set(2.0f);
    h = (h * h) * h;
    const F e6 = h * h;
    const F ke = (one - e6) * a;
    const F kb = (one - a) * (one - e6) + e6;
    auto mix = [&](F ec, F bc) __attribute__((always_inline)) { return ke * ec + kb * bc; };
    typename W::Floats res{mix(e.x, b.x), mix(e.y, b.y), mix(e.z, b.z)};
    if (job.edgeProtect) {
        const F p = W::gather(MP_EdgeProtectLUT, W::truncToInt((s.lumdist * W::set(job.strength)) * to16) & 0xFFFF);
        const F u = one - p;
        auto protect = [&](F rc, F bc) __attribute__((always_inline)) { return p * rc + u * bc; };
        res = typename W::Floats{protect(res.x, b.x), protect(res.y, b.y), protect(res.z, b.z)};
    }

    // The intensity curve in 16-bit units.
    const F g = to16 * MP_TMCurveLanes<W>(job, L0);
    const F keep = to16 - g;
    auto channel = [&](F cc, F rc) __attribute__((always_inline)) {
        return W::trunc(W::min(W::max(keep * cc + g * rc, zero), to16));
    };
    return MP_TMFloatsOf<typename W::I>{channel(c0.x, res.x), channel(c0.y, res.y), channel(c0.z, res.z)};
}

// Edges x = 0 .. n - 1 joining a[x] and b[x], N at a time while N remain:
// w = spatial x the range weight of |a - b|, and |a - b| x w. The range
// weight is computed as the table was filled, 1 / (|a - b| x unit + 0.001)
// in the same float steps, so it is the table's entry: on a noisy frame the
// gathers from the 256 KB table missed the cache more often than a division
// costs. Returns the first edge left.
template <class W>
inline __attribute__((always_inline)) int MP_TMWeighEdgeLanes(const float* a, const float* b, int n, float spatial,
                                                              float* weight, float* dist)
{
    using F = typename W::F;
    const F sp = W::set(spatial);
    const F unit = W::set(MP_FLOAT_PIXEL_UNIT);
    const F offset = W::set(0.001f);
    const F one = W::set(1.0f);
    int x = 0;
    for (; x + W::lanes <= n; x += W::lanes) {
        const F d = W::abs(W::load(a + x) - W::load(b + x));
        const F w = sp * (one / (d * unit + offset));
        W::store(weight + x, w);
        W::store(dist + x, d * w);
    }
    return x;
}

