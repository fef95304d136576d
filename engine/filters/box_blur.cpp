#include "engine/filters/box_blur.h"

#include "engine/scratch_buffer.h"

#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/task_runner.h"

#include "engine/filters/box_blur_avx2.h"

#include <emmintrin.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <utility>

// The multithreaded members work in the destination: the horizontal half
// writes its rows there (through a row copy when it reads the destination
// too) and the vertical half runs in place, keeping the input rows that its
// window still needs in a ring of r + 1 rows. The results are those of a
// separate temporary image, without a full-size allocation per call.
// With AVX2 the 16-bit kinds with 32-bit sums take the row windows from a
// row of prefix sums, eight lanes at a time, and run the vertical step in
// sixteen lanes; the sums are the same integers, so are the results.

namespace {

#define MP_ALWAYS_INLINE __attribute__((always_inline))

using boxblur_avx2::Rule;

bool g_boxBlurAvx2 = __builtin_cpu_supports("avx2");

// Factors of one pass radius: the fixed-point factor of the 16-bit members
// or the float factor of the float members.
struct Norm {
    int32_t f;
    float k;
};

// A blur kind fixes the element type, the channel layout (stride and which
// channels are blurred) and the normalisation of the two halves. A is the
// accumulator: 32 bits hold any window of up to 65,535 elements; wider
// windows take the 64-bit twin of the same kind.
template <class E, class A, int C, int Mask>
struct KindBase {
    using Elem = E;
    using Acc = A;
    static constexpr int channels = C;
    static constexpr int mask = Mask;
    static constexpr bool allChannels = Mask == (1 << C) - 1;
    static constexpr bool simd = false;
};

// Unsigned 16-bit plane: the early shift drops the low 8 bits of the sum.
template <class A>
struct Grey16Kind : KindBase<uint16_t, A, 1, 1> {
    static constexpr bool simd = sizeof(A) == 4;
    static constexpr Rule rule = Rule::Grey16;
    static Norm norm(int n) { return {65536 / n, 0.0f}; }
    static uint16_t h(A s, Norm q) { return (uint16_t)(((s >> 8) * (A)q.f) >> 8); }
    static uint16_t v(A s, Norm q) { return h(s, q); }
};

// Signed 16-bit plane: the same with arithmetic shifts, so negative sums floor.
template <class A>
struct Signed16Kind : KindBase<int16_t, A, 1, 1> {
    static constexpr bool simd = sizeof(A) == 4;
    static constexpr Rule rule = Rule::Signed16;
    static Norm norm(int n) { return {65536 / n, 0.0f}; }
    static int16_t h(A s, Norm q) { return (int16_t)(((s >> 8) * (A)q.f) >> 8); }
    static int16_t v(A s, Norm q) { return h(s, q); }
};

// Channels 1 and 3 of 16-bit RGB with the plane normalisation.
template <class A>
struct RB48Kind : KindBase<uint16_t, A, 3, 5> {
    static Norm norm(int n) { return {65536 / n, 0.0f}; }
    static uint16_t h(A s, Norm q) { return (uint16_t)(((s >> 8) * (A)q.f) >> 8); }
    static uint16_t v(A s, Norm q) { return h(s, q); }
};

// 16-bit RGB: 16777816 is 2^24 + 600, so bright values gain a level or two.
template <class A>
struct RGB48Kind : KindBase<uint16_t, A, 3, 7> {
    static constexpr bool simd = sizeof(A) == 4;
    static constexpr Rule rule = Rule::RGB48;
    static Norm norm(int n) { return {16777816 / n, 0.0f}; }
    static uint16_t h(A s, Norm q)
    {
        const uint64_t value = ((uint64_t)s * (uint64_t)(uint32_t)q.f) >> 24;
        return (uint16_t)(value > 65535u ? 65535u : value);
    }
    static uint16_t v(A s, Norm q) { return h(s, q); }
};

// Float plane: both halves scale by 1/n; the vertical half clamps at 0.
struct FloatPlaneKind : KindBase<float, float, 1, 1> {
    static Norm norm(int n) { return {0, 1.0f / (float)n}; }
    static float h(float s, Norm q) { return s * q.k; }
    static float v(float s, Norm q)
    {
        const float value = s * q.k;
        return value < 0.0f ? 0.0f : value;
    }
};

// Float RGB: raw sums across, one scaling by 1/n/n down.
struct FloatRGBKind : KindBase<float, float, 3, 7> {
    static Norm norm(int n) { return {0, 1.0f / (float)n / (float)n}; }
    static float h(float s, Norm) { return s; }
    static float v(float s, Norm q) { return s * q.k; }
};

// Calls f(integral_constant<int, c>) for every blurred channel c of kind K.
template <class K, class F>
MP_ALWAYS_INLINE inline void eachChannel(F&& f)
{
    [&]<int... I>(std::integer_sequence<int, I...>) MP_ALWAYS_INLINE {
        ((K::mask & (1 << I) ? f(std::integral_constant<int, I>{}) : void()), ...);
    }(std::make_integer_sequence<int, K::channels>{});
}

inline int boxMin(int a, int b) { return a < b ? a : b; }
inline int boxMax(int a, int b) { return a > b ? a : b; }

// Horizontal half of one row with replicated edges. The running sum starts
// as r x (column 0) + columns 0 .. r-1; for each x the column x+r is added,
// the output written and the column x-r taken away, in that order (the
// order matters to the float kinds). `in` and `out` are distinct rows.
template <class K>
void blurRow(const typename K::Elem* __restrict in, typename K::Elem* __restrict out, int w, int r, const Norm q)
{
    using A = typename K::Acc;
    constexpr int C = K::channels;
    A s[C] = {};
    eachChannel<K>([&](auto ch) MP_ALWAYS_INLINE {
        constexpr int c = decltype(ch)::value;
        s[c] = (A)r * (A)in[c];
        for (int i = 0; i < r; ++i)
            s[c] += (A)in[i * C + c];
    });
    auto step = [&](int x, int add, int sub) MP_ALWAYS_INLINE {
        eachChannel<K>([&](auto ch) MP_ALWAYS_INLINE {
            constexpr int c = decltype(ch)::value;
            s[c] += (A)in[add * C + c];
            out[x * C + c] = K::h(s[c], q);
            s[c] -= (A)in[sub * C + c];
        });
    };
    if (2 * r < w) {
        int x = 0;
        for (; x < r; ++x)
            step(x, x + r, 0);
        for (; x < w - r; ++x)
            step(x, x + r, x - r);
        for (; x < w; ++x)
            step(x, w - 1, x - r);
    } else {
        for (int x = 0; x < w; ++x)
            step(x, boxMin(x + r, w - 1), boxMax(x - r, 0));
    }
}

// The same row through prefix sums (32-bit kinds only): Q[C + e] holds the
// sum of the elements of its channel up to e, so a window is a difference
// of two entries, exact modulo 2^32. Windows clamped at an edge add the
// edge element once for every missing column.
template <class K>
void blurRowPrefix(const typename K::Elem* __restrict in, typename K::Elem* __restrict out, uint32_t* q, int w,
                   int r, const Norm norm)
{
    using A = typename K::Acc;
    constexpr int C = K::channels;
    static_assert(C == 1 || C == 3);
    if constexpr (C == 3) {
        uint32_t a0 = 0, a1 = 0, a2 = 0;
        q[0] = q[1] = q[2] = 0;
        for (int x = 0; x < w; ++x) {
            a0 += (uint32_t)(A)in[3 * x];
            a1 += (uint32_t)(A)in[3 * x + 1];
            a2 += (uint32_t)(A)in[3 * x + 2];
            q[3 * x + 3] = a0;
            q[3 * x + 4] = a1;
            q[3 * x + 5] = a2;
        }
    } else {
        uint32_t a = 0;
        q[0] = 0;
        for (int x = 0; x < w; ++x) {
            a += (uint32_t)(A)in[x];
            q[x + 1] = a;
        }
    }
    auto edge = [&](int x) {
        const int lo = boxMax(x - r, 0);
        const int hi = boxMin(x + r, w - 1);
        for (int c = 0; c < C; ++c) {
            uint32_t sum = q[(hi + 1) * C + c] - q[lo * C + c];
            sum += (uint32_t)boxMax(r - x, 0) * (uint32_t)(A)in[c];
            sum += (uint32_t)boxMax(x + r - (w - 1), 0) * (uint32_t)(A)in[(w - 1) * C + c];
            out[x * C + c] = K::h((A)sum, norm);
        }
    };
    // Columns whose window lies inside the row: [r, w - r).
    const int first = boxMin(r, w);
    const int last = boxMax(w - r, first);
    for (int x = 0; x < first; ++x)
        edge(x);
    const size_t begin = (size_t)first * C;
    const size_t count = (size_t)(last - first) * C;
    const uint32_t* upper = q + begin + (size_t)C * (r + 1);
    const uint32_t* lower = q + begin - (size_t)C * r;
    size_t done = boxblur_avx2::windowSums<K::rule>(upper, lower, out + begin, count, norm.f);
    for (; done < count; ++done)
        out[begin + done] = K::h((A)(upper[done] - lower[done]), norm);
    for (int x = last; x < w; ++x)
        edge(x);
}

// ---- SSE2 step of the vertical half for the 32-bit integer kinds -------------

// Low 32 bits of the lane products.
inline __m128i mulLow32(__m128i a, __m128i b)
{
    const __m128i even = _mm_mul_epu32(a, b);
    const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(a, 32), _mm_srli_epi64(b, 32));
    return _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                              _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
}

// Four normalised values (as 32-bit lanes) of four sums.
template <class K>
inline __m128i normalise4(__m128i s, __m128i f)
{
    if constexpr (std::is_same_v<K, RGB48Kind<uint32_t>>) {
        // (s * f) >> 24 in 64 bits, saturated at 65535.
        const __m128i even = _mm_srli_epi64(_mm_mul_epu32(s, f), 24);
        const __m128i odd = _mm_srli_epi64(_mm_mul_epu32(_mm_srli_epi64(s, 32), f), 24);
        const __m128i v = _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                                             _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
        const __m128i max = _mm_set1_epi32(65535);
        const __m128i over = _mm_cmpgt_epi32(v, max);
        return _mm_or_si128(_mm_andnot_si128(over, v), _mm_and_si128(over, max));
    } else if constexpr (std::is_same_v<K, Grey16Kind<uint32_t>>) {
        return _mm_srli_epi32(mulLow32(_mm_srli_epi32(s, 8), f), 8);
    } else {
        return _mm_srai_epi32(mulLow32(_mm_srai_epi32(s, 8), f), 8);
    }
}

// Eight 16-bit elements widened to two vectors of 32-bit lanes.
template <class K>
inline void widen8(const typename K::Elem* p, __m128i* lo, __m128i* hi)
{
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    if constexpr (std::is_signed_v<typename K::Elem>) {
        *lo = _mm_srai_epi32(_mm_unpacklo_epi16(x, x), 16);
        *hi = _mm_srai_epi32(_mm_unpackhi_epi16(x, x), 16);
    } else {
        *lo = _mm_unpacklo_epi16(x, _mm_setzero_si128());
        *hi = _mm_unpackhi_epi16(x, _mm_setzero_si128());
    }
}

// Two vectors of values in the element's range narrowed to eight elements.
template <class K>
inline __m128i narrow8(__m128i lo, __m128i hi)
{
    if constexpr (std::is_signed_v<typename K::Elem>) {
        return _mm_packs_epi32(lo, hi);
    } else {
        // 0..65535 through the signed pack: shift to -32768..32767 and back.
        const __m128i bias = _mm_set1_epi32(32768);
        const __m128i packed = _mm_packs_epi32(_mm_sub_epi32(lo, bias), _mm_sub_epi32(hi, bias));
        return _mm_xor_si128(packed, _mm_set1_epi16((short)0x8000));
    }
}

// out = v(s); s += add - sub, over n elements (the sums wrap modulo 2^32
// exactly as the scalar code does).
template <class K>
void verticalStep(typename K::Acc* __restrict s, typename K::Elem* out, const typename K::Elem* add,
                  const typename K::Elem* sub, size_t n, const Norm q)
{
    using A = typename K::Acc;
    size_t i = 0;
    if constexpr (K::simd) {
        if (g_boxBlurAvx2)
            i = boxblur_avx2::verticalStep<K::rule>(reinterpret_cast<uint32_t*>(s), out, add, sub, n, q.f);
        const __m128i f = _mm_set1_epi32(q.f);
        for (; i + 8 <= n; i += 8) {
            __m128i s0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            __m128i s1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 4));
            const __m128i o = narrow8<K>(normalise4<K>(s0, f), normalise4<K>(s1, f));
            __m128i a0, a1, b0, b1;
            widen8<K>(add + i, &a0, &a1);
            widen8<K>(sub + i, &b0, &b1);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), o);
            s0 = _mm_sub_epi32(_mm_add_epi32(s0, a0), b0);
            s1 = _mm_sub_epi32(_mm_add_epi32(s1, a1), b1);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(s + i), s0);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(s + i + 4), s1);
        }
    }
    for (; i < n; ++i) {
        const A a = (A)add[i];
        const A b = (A)sub[i];
        out[i] = K::v(s[i], q);
        s[i] += a;
        s[i] -= b;
    }
}

// Vertical half of the columns [c0, c1) with replicated edges. `sums` is the
// row of column sums of the whole image (only this range is touched). With
// a ring (in == out) the input rows that the window still needs are kept
// there before they are overwritten; the ring holds ringRows rows of this
// column range.
template <class K>
void blurColumns(const typename K::Elem* in, typename K::Elem* out, typename K::Acc* sums, typename K::Elem* ring,
                 int ringRows, int w, int h, int r, int c0, int c1, const Norm q)
{
    using A = typename K::Acc;
    using E = typename K::Elem;
    constexpr int C = K::channels;
    const size_t stride = (size_t)w * C;
    const size_t e0 = (size_t)c0 * C;
    const size_t n = (size_t)(c1 - c0) * C;
    if (n == 0)
        return;
    A* s = sums + e0;
    // Visits the blurred elements of the range.
    auto each = [&](auto&& f) MP_ALWAYS_INLINE {
        if constexpr (K::allChannels) {
            for (size_t i = 0; i < n; ++i)
                f(i);
        } else {
            for (size_t p = 0; p < n; p += C)
                eachChannel<K>([&](auto ch) MP_ALWAYS_INLINE { f(p + decltype(ch)::value); });
        }
    };
    // r x (row 0) + rows 0 .. r, clamped to the last row.
    each([&](size_t i) MP_ALWAYS_INLINE { s[i] = (A)r * (A)in[e0 + i]; });
    for (int j = 0; j <= r; ++j) {
        const E* row = in + (size_t)boxMin(j, h - 1) * stride + e0;
        each([&](size_t i) MP_ALWAYS_INLINE { s[i] += (A)row[i]; });
    }
    for (int y = 0; y < h; ++y) {
        E* o = out + (size_t)y * stride + e0;
        const E* add = in + (size_t)boxMin(y + r + 1, h - 1) * stride + e0;
        const E* sub;
        if (ring) {
            std::memcpy(ring + (size_t)(y % ringRows) * n, o, n * sizeof(E));
            sub = ring + (size_t)(boxMax(y - r, 0) % ringRows) * n;
        } else {
            sub = in + (size_t)boxMax(y - r, 0) * stride + e0;
        }
        if constexpr (K::allChannels) {
            verticalStep<K>(s, o, add, sub, n, q);
        } else {
            each([&](size_t i) MP_ALWAYS_INLINE {
                const A a = (A)add[i];
                const A b = (A)sub[i];
                o[i] = K::v(s[i], q);
                s[i] += a;
                s[i] -= b;
            });
        }
    }
}

inline int wrapIndex(int i, int size)
{
    i %= size;
    return i < 0 ? i + size : i;
}

// Wrapping halves: the window indices are taken modulo the size.
template <class K>
void blurRowWrap(const typename K::Elem* in, typename K::Elem* out, int w, int r, const Norm q)
{
    using A = typename K::Acc;
    A s = 0;
    for (int i = -r; i < r; ++i)
        s += (A)in[wrapIndex(i, w)];
    for (int x = 0; x < w; ++x) {
        s += (A)in[wrapIndex(x + r, w)];
        out[x] = K::h(s, q);
        s -= (A)in[wrapIndex(x - r, w)];
    }
}

// The columns [x0, x1) of the vertical half; sums holds the whole width.
template <class K>
void blurColumnsWrap(const typename K::Elem* in, typename K::Elem* out, typename K::Acc* sums, int w, int h, int r,
                     const Norm q, int x0, int x1)
{
    using A = typename K::Acc;
    using E = typename K::Elem;
    const size_t stride = (size_t)w;
    for (int x = x0; x < x1; ++x)
        sums[x] = 0;
    for (int j = -r; j < r; ++j) {
        const E* row = in + (size_t)wrapIndex(j, h) * stride;
        for (int x = x0; x < x1; ++x)
            sums[x] += (A)row[x];
    }
    for (int y = 0; y < h; ++y) {
        const E* add = in + (size_t)wrapIndex(y + r, h) * stride;
        const E* sub = in + (size_t)wrapIndex(y - r, h) * stride;
        E* o = out + (size_t)y * stride;
        for (int x = x0; x < x1; ++x) {
            sums[x] += (A)add[x];
            o[x] = K::v(sums[x], q);
            sums[x] -= (A)sub[x];
        }
    }
}

// ---- the multithreaded launch ----------------------------------------------

// The one job descriptor of the multithreaded members; rewritten before each
// half, only read by the tasks.
struct BlurJob {
    int width;
    int height;
    int radius;
    Norm norm;
    const void* source;
    void* destination;
    void* sums;     // one row of column sums
    void* storage;  // row copies of the horizontal half, rings of the vertical half
    int ringRows;
    uint32_t* prefix;  // one row of prefix sums per task (AVX2 rows only)
};

template <class K>
void rowsWorker(TaskFuncParams t)
{
    using E = typename K::Elem;
    const BlurJob& job = *static_cast<const BlurJob*>(t.job);
    const size_t stride = (size_t)job.width * K::channels;
    const E* in = static_cast<const E*>(job.source);
    E* out = static_cast<E*>(job.destination);
    // In place the row is copied first, so it can be read while it is written.
    E* copy = in == out ? static_cast<E*>(job.storage) + (size_t)t.taskIndex * stride : nullptr;
    uint32_t* prefix = job.prefix ? job.prefix + (size_t)t.taskIndex * (stride + K::channels) : nullptr;
    for (int y = t.rowBegin; y < t.rowEnd; ++y) {
        const E* row = in + (size_t)y * stride;
        if (copy) {
            std::memcpy(copy, row, stride * sizeof(E));
            row = copy;
        }
        if constexpr (K::simd) {
            if (prefix) {
                blurRowPrefix<K>(row, out + (size_t)y * stride, prefix, job.width, job.radius, job.norm);
                continue;
            }
        }
        blurRow<K>(row, out + (size_t)y * stride, job.width, job.radius, job.norm);
    }
}

template <class K>
void columnsWorker(TaskFuncParams t)
{
    using E = typename K::Elem;
    const BlurJob& job = *static_cast<const BlurJob*>(t.job);
    const E* in = static_cast<const E*>(job.source);
    E* out = static_cast<E*>(job.destination);
    E* ring = in == out ? static_cast<E*>(job.storage) + (size_t)job.ringRows * t.colBegin * K::channels : nullptr;
    blurColumns<K>(in, out, static_cast<typename K::Acc*>(job.sums), ring, job.ringRows, job.width, job.height,
                   job.radius, t.colBegin, t.colEnd, job.norm);
}

int boxBlurBandCount()
{
    const int n = MP_UI_GetIdealThreadCount() * MP_UI_GetJobsPerThread();
    return n > 0 ? n : 1;
}

// Rows of the ring that a vertical half of radius r needs.
int ringRowsFor(int r, int h) { return r + 1 < h ? r + 1 : h; }

// Horizontal half over all rows: N row bands, every band submitted, empty
// ones included. In place, `storage` holds N row copies.
template <class K>
void launchRows(const typename K::Elem* in, typename K::Elem* out, void* storage, uint32_t* prefix, int w, int h,
                int r)
{
    BlurJob job{w, h, r, K::norm(2 * r + 1), in, out, nullptr, storage, 0, prefix};
    TaskFuncParams t{};
    t.job = &job;
    const int n = boxBlurBandCount();
    t.taskCount = n;
    int previous = 0;
    for (int j = 1; j <= n; ++j) {
        const int end = MP_BandEnd(j, h, n);
        t.rowBegin = previous;
        t.rowEnd = end;
        t.taskIndex = j - 1;
        runTask(rowsWorker<K>, &t);
        previous = end;
    }
    waitForTasks();
}

// Vertical half: N column bands, task k from k*w/N to (k+1)*w/N. In place,
// `storage` holds the rings (ringRowsFor(r, h) rows of the whole width).
template <class K>
void launchColumns(const typename K::Elem* in, typename K::Elem* out, void* sums, void* storage, int w, int h, int r)
{
    BlurJob job{w, h, r, K::norm(2 * r + 1), in, out, sums, storage, ringRowsFor(r, h), nullptr};
    TaskFuncParams t{};
    t.job = &job;
    const int n = boxBlurBandCount();
    t.taskCount = n;
    t.rowBegin = 0;
    t.rowEnd = h;
    for (int k = 0; k < n; ++k) {
        t.colBegin = (int)((int64_t)k * w / n);
        t.colEnd = (int)((int64_t)(k + 1) * w / n);
        if (t.colEnd > w)
            t.colEnd = w;
        t.taskIndex = k;
        runTask(columnsWorker<K>, &t);
    }
    waitForTasks();
}

// Windows above 65,535 elements overflow 32-bit sums: such radii take the
// 64-bit twin, which gives the same results where both can count.
inline bool needsWideSums(int r) { return 2 * r + 1 > 65535; }

// Bytes of one row of column sums, enough for the wide accumulator.
template <class K>
size_t sumsBytes(int w)
{
    return (size_t)w * K::channels * 8;
}

// Elements of working storage for row copies (in-place horizontal halves)
// and rings of radius up to maxRadius.
template <class K>
size_t storageElements(int w, int h, int maxRadius, bool rowCopies)
{
    const int rows = boxMax(rowCopies ? boxBlurBandCount() : 0, ringRowsFor(maxRadius, h));
    return (size_t)rows * (size_t)w * K::channels;
}

// Rows of prefix sums for the AVX2 horizontal half, one per task; null
// when that path is not taken or the rows cannot be had (then every row
// takes the running-sum path, with the same results).
template <class K>
uint32_t* allocPrefixRows(int w)
{
    if constexpr (!K::simd)
        return nullptr;
    if (!g_boxBlurAvx2)
        return nullptr;
    return static_cast<uint32_t*>(
        std::malloc((size_t)boxBlurBandCount() * ((size_t)w * K::channels + K::channels) * sizeof(uint32_t)));
}

// The radii of the passes of one call, before the clamp to width - 1.
struct PassPlan {
    int count = 0;  // passes that blur
    int share = 0;  // radius of each pass (the last split pass may take less)
    int total = 0;  // the radius shared out, for split plans
    bool split = false;
    int radius(int i) const
    {
        if (!split)
            return share;
        const int64_t left = (int64_t)total - (int64_t)i * share;
        return left < share ? (int)left : share;
    }
};

// radius / passes for every pass, or no pass at all.
PassPlan evenPlan(int radius, int passes)
{
    PassPlan plan;
    if (passes <= 0 || radius / passes <= 0)
        return plan;
    plan.share = radius / passes;
    plan.count = passes;
    return plan;
}

// Shares of ceil(radius / passes), pass after pass the smaller of the share
// and what is left; passes left with nothing are skipped.
PassPlan splitPlan(int radius, int passes)
{
    PassPlan plan;
    if (passes <= 0 || radius <= 0)
        return plan;
    plan.split = true;
    plan.total = radius;
    plan.share = (int)(((int64_t)radius + passes - 1) / passes);
    const int64_t needed = ((int64_t)radius + plan.share - 1) / plan.share;
    plan.count = needed < passes ? (int)needed : passes;
    return plan;
}

// A multithreaded member: each pass blurs the rows of its input (the source
// first, the destination after) into the destination, then the columns of
// the destination in place. The working storage comes from the caller's
// temporary when it is large enough, else it is allocated for the call;
// every allocation happens before anything is written.
template <class Narrow, class Wide>
int blurMT(const PassPlan& plan, int w, int h, const typename Narrow::Elem* src, typename Narrow::Elem* dst,
           typename Narrow::Elem* callerTemp)
{
    using E = typename Narrow::Elem;
    if (plan.count == 0)
        return MP_SUCCESS;
    const int maxRadius = boxMin(plan.radius(0), w - 1);
    const size_t needed = storageElements<Narrow>(w, h, maxRadius, true);
    const size_t callerCapacity = (size_t)w * (size_t)h * Narrow::channels;
    const bool own = !(callerTemp && needed <= callerCapacity);
    // The engine's allocation hook decides for the plane this call allocates.
    void* storage = !own ? callerTemp
                         : (MP_AllocationAllowed(needed * sizeof(E)) ? std::malloc(needed * sizeof(E)) : nullptr);
    void* sums = std::malloc(sumsBytes<Narrow>(w));
    auto release = [&] {
        if (storage != callerTemp)
            std::free(storage);
        std::free(sums);
    };
    if (!storage || !sums) {
        release();
        return MP_OUTOFMEMORY;
    }
    uint32_t* prefix = allocPrefixRows<Narrow>(w);
    for (int i = 0; i < plan.count; ++i) {
        const int r = boxMin(plan.radius(i), w - 1);
        const E* in = i == 0 ? src : dst;
        if (needsWideSums(r)) {
            launchRows<Wide>(in, dst, storage, nullptr, w, h, r);
            launchColumns<Wide>(dst, dst, sums, storage, w, h, r);
        } else {
            launchRows<Narrow>(in, dst, storage, prefix, w, h, r);
            launchColumns<Narrow>(dst, dst, sums, storage, w, h, r);
        }
    }
    std::free(prefix);
    release();
    return MP_SUCCESS;
}

bool emptySize(int w, int h) { return w <= 0 || h <= 0; }

// Pass radius and count read from a parameter block: truncation, saturated
// so that no float overflows an int.
int truncSaturated(float v)
{
    if (v != v)
        return 0;
    if (v >= 2147483648.0f)
        return INT32_MAX;
    if (v <= -2147483648.0f)
        return INT32_MIN;
    return (int)v;
}

// One pass of a wrap member: its input, the temporary image of the
// horizontal half, the output and the whole row of column sums.
template <class K>
struct WrapJob {
    const typename K::Elem* in;
    typename K::Elem* temp;
    typename K::Elem* out;
    typename K::Acc* sums;
    int w, h, r;
    Norm q;
};

template <class K>
void wrapRowsWorker(TaskFuncParams t)
{
    const WrapJob<K>& job = *static_cast<const WrapJob<K>*>(t.job);
    for (int y = t.rowBegin; y < t.rowEnd; ++y)
        blurRowWrap<K>(job.in + (size_t)y * job.w, job.temp + (size_t)y * job.w, job.w, job.r, job.q);
}

template <class K>
void wrapColumnsWorker(TaskFuncParams t)
{
    const WrapJob<K>& job = *static_cast<const WrapJob<K>*>(t.job);
    blurColumnsWrap<K>(job.temp, job.out, job.sums, job.w, job.h, job.r, job.q, t.colBegin, t.colEnd);
}

// A wrap pass in bands: rows, then (after every row is done) columns, each
// band on its own rows or columns, so the integer sums are those of the
// calling-thread form.
template <class K>
void wrapPassBanded(const WrapJob<K>& job)
{
    TaskFuncParams t{};
    t.job = const_cast<WrapJob<K>*>(&job);
    const int n = boxBlurBandCount();
    t.taskCount = n;
    int previous = 0;
    for (int j = 1; j <= n; ++j) {
        const int end = MP_BandEnd(j, job.h, n);
        t.rowBegin = previous;
        t.rowEnd = end;
        t.taskIndex = j - 1;
        if (end > previous)
            runTask(wrapRowsWorker<K>, &t);
        previous = end;
    }
    waitForTasks();
    t.rowBegin = 0;
    t.rowEnd = job.h;
    for (int k = 0; k < n; ++k) {
        t.colBegin = (int)((int64_t)k * job.w / n);
        t.colEnd = (int)((int64_t)(k + 1) * job.w / n);
        t.taskIndex = k;
        if (t.colEnd > t.colBegin)
            runTask(wrapColumnsWorker<K>, &t);
    }
    waitForTasks();
}

// The wrap members run on the calling thread, or banded on the engine's
// threads, with their own temporary image and row of sums.
template <class K>
int blurWrap(const PassPlan& plan, int w, int h, const typename K::Elem* src, typename K::Elem* dst,
             int destinationBytes, bool banded = false)
{
    using E = typename K::Elem;
    const size_t bytesPer = destinationBytes > (int)sizeof(E) ? (size_t)destinationBytes : sizeof(E);
    const size_t tempBytes = (size_t)w * (size_t)h * bytesPer;
    E* temp = MP_AllocationAllowed(tempBytes) ? static_cast<E*>(std::malloc(tempBytes)) : nullptr;
    auto* sums = static_cast<typename K::Acc*>(std::malloc((size_t)w * sizeof(typename K::Acc)));
    if (!temp || !sums) {
        std::free(temp);
        std::free(sums);
        return MP_OUTOFMEMORY;
    }
    for (int i = 0; i < plan.count; ++i) {
        const int r = boxMin(plan.radius(i), w - 1);
        const Norm q = K::norm(2 * r + 1);
        const E* in = i == 0 ? src : dst;
        if (banded) {
            wrapPassBanded<K>(WrapJob<K>{in, temp, dst, sums, w, h, r, q});
            continue;
        }
        for (int y = 0; y < h; ++y)
            blurRowWrap<K>(in + (size_t)y * w, temp + (size_t)y * w, w, r, q);
        blurColumnsWrap<K>(temp, dst, sums, w, h, r, q, 0, w);
    }
    std::free(temp);
    std::free(sums);
    return MP_SUCCESS;
}

}  // namespace

bool boxblur_avx2::available() { return __builtin_cpu_supports("avx2"); }

void boxblur_avx2::setEnabled(bool enabled) { g_boxBlurAvx2 = enabled && available(); }

namespace {

int boxBlurSigned16Wrap(int width, int height, const short* source, short* destination, int destinationBytes,
                        const MP_Params* params, bool banded)
{
    if (emptySize(width, height))
        return MP_SUCCESS;
    // The radius is divided by the pass count in float before anything else.
    const int passes = truncSaturated(params->p[1][0]);
    PassPlan plan;
    if (passes > 0) {
        plan.share = truncSaturated(params->p[0][0] / params->p[1][0]);
        plan.count = plan.share > 0 ? passes : 0;
    }
    // Sums of windows wider than 65,535 need 64 bits; the radius never
    // exceeds width - 1, so the width decides.
    if (width > 32768)
        return blurWrap<Signed16Kind<int64_t>>(plan, width, height, source, destination, destinationBytes, banded);
    return blurWrap<Signed16Kind<int32_t>>(plan, width, height, source, destination, destinationBytes, banded);
}

}  // namespace

int MP_BoxBlurSigned16Wrap(int width, int height, const short* source, short* destination, int,
                           int destinationBytes, const MP_Params* params)
{
    return boxBlurSigned16Wrap(width, height, source, destination, destinationBytes, params, false);
}

int MP_MT_BoxBlurSigned16Wrap(int width, int height, const short* source, short* destination, int,
                              int destinationBytes, const MP_Params* params)
{
    return boxBlurSigned16Wrap(width, height, source, destination, destinationBytes, params, true);
}

namespace {

// One calling-thread pass after another, each from the source: rows into
// the working plane, its columns into the destination.
template <class K>
void blurSigned16Passes(int passes, int radius, int w, int h, const short* src, short* dst, short* plane,
                        typename K::Acc* sums)
{
    for (int i = 0; i < passes; ++i) {
        const int r = boxMin(radius, w - 1);
        const Norm q = K::norm(2 * r + 1);
        for (int y = 0; y < h; ++y)
            blurRow<K>(src + (size_t)y * w, plane + (size_t)y * w, w, r, q);
        blurColumns<K>(plane, dst, sums, nullptr, 0, w, h, r, 0, w, q);
    }
}

}  // namespace

int MP_BoxBlurSigned16(int width, int height, const short* source, short* destination, int, int,
                       const MP_Params* params)
{
    if (emptySize(width, height))
        return MP_SUCCESS;
    const int passes = truncSaturated(params->p[1][0]);
    const int radius = truncSaturated(params->p[0][0] / params->p[1][0]);
    // Windows wider than 65,535 samples need 64-bit sums; the radius never
    // exceeds width - 1, so the width decides.
    const bool wide = width > 32768;
    const size_t planeBytes = (size_t)width * (size_t)height * sizeof(short);
    short* plane = MP_AllocationAllowed(planeBytes) ? static_cast<short*>(std::malloc(planeBytes)) : nullptr;
    void* sums = std::malloc((size_t)width * (wide ? sizeof(int64_t) : sizeof(int32_t)));
    if (!plane || !sums) {
        std::free(plane);
        std::free(sums);
        return MP_OUTOFMEMORY;
    }
    if (passes > 0 && radius > 0) {
        if (wide)
            blurSigned16Passes<Signed16Kind<int64_t>>(passes, radius, width, height, source, destination, plane,
                                                      static_cast<int64_t*>(sums));
        else
            blurSigned16Passes<Signed16Kind<int32_t>>(passes, radius, width, height, source, destination, plane,
                                                      static_cast<int32_t*>(sums));
    }
    std::free(plane);
    std::free(sums);
    return MP_SUCCESS;
}

int MP_BoxBlurGrey16Wrap(int width, int height, const unsigned short* source, unsigned short* destination,
                         int sourceBytes, int destinationBytes, const MP_Params* params)
{
    if (emptySize(width, height))
        return MP_SUCCESS;
    const PassPlan plan = splitPlan(truncSaturated(params->p[0][0]), truncSaturated(params->p[1][0]));
    if (width > 32768)
        return blurWrap<Grey16Kind<uint64_t>>(plan, width, height, source, destination, destinationBytes);
    return blurWrap<Grey16Kind<uint32_t>>(plan, width, height, source, destination, destinationBytes);
}

int MP_MT_BoxBlurSigned16(int radius, int passes, int width, int height, const short* source, short* destination,
                          int sourceBytes, int destinationBytes)
{
    if (emptySize(width, height))
        return MP_SUCCESS;
    return blurMT<Signed16Kind<int32_t>, Signed16Kind<int64_t>>(evenPlan(radius, passes), width, height, source,
                                                                destination, nullptr);
}

int MP_MT_BoxBlurSigned16Temp(int radius, int passes, int width, int height, const short* source,
                              short* destination, int sourceBytes, int destinationBytes, short* temporary)
{
    if (!temporary)
        return MP_OUTOFMEMORY;
    if (emptySize(width, height))
        return MP_SUCCESS;
    return blurMT<Signed16Kind<int32_t>, Signed16Kind<int64_t>>(evenPlan(radius, passes), width, height, source,
                                                                destination, temporary);
}

int MP_MT_BoxBlurGrey16(int radius, int passes, int width, int height, const unsigned short* source,
                        unsigned short* destination, int sourceBytes, int destinationBytes)
{
    if (emptySize(width, height))
        return MP_SUCCESS;
    return blurMT<Grey16Kind<uint32_t>, Grey16Kind<uint64_t>>(splitPlan(radius, passes), width, height, source,
                                                              destination, nullptr);
}

int MP_MT_BoxBlurGrey16Temp(int radius, int passes, int width, int height, const unsigned short* source,
                            unsigned short* destination, int sourceBytes, int destinationBytes,
                            unsigned short* temporary)
{
    if (!temporary)
        return MP_OUTOFMEMORY;
    if (emptySize(width, height))
        return MP_SUCCESS;
    return blurMT<Grey16Kind<uint32_t>, Grey16Kind<uint64_t>>(evenPlan(radius, passes), width, height, source,
                                                              destination, temporary);
}

namespace {

int blurRGB48(int radius, int passes, int width, int height, const unsigned short* source,
              unsigned short* destination, unsigned short* temporary)
{
    const PassPlan plan = evenPlan(radius, passes);
    const int result = blurMT<RGB48Kind<uint32_t>, RGB48Kind<uint64_t>>(plan, width, height, source, destination,
                                                                        temporary);
    if (result == MP_SUCCESS && plan.count == 0 && source != destination)
        std::memcpy(destination, source, (size_t)width * (size_t)height * 6);
    return result;
}

}  // namespace

int MP_MT_BoxBlurRGB48(int radius, int passes, int width, int height, const unsigned short* source,
                       unsigned short* destination, int sourceBytes, int destinationBytes)
{
    if (emptySize(width, height))
        return -99;
    return blurRGB48(radius, passes, width, height, source, destination, nullptr);
}

int MP_MT_BoxBlurRGB48Temp(int radius, int passes, int width, int height, const unsigned short* source,
                           unsigned short* destination, int sourceBytes, int destinationBytes,
                           unsigned short* temporary)
{
    if (emptySize(width, height))
        return -99;
    if (!temporary)
        return MP_OUTOFMEMORY;
    return blurRGB48(radius, passes, width, height, source, destination, temporary);
}

int MP_MT_BoxBlurRGB48Rows(int radius, int width, int height, const unsigned short* source,
                           unsigned short* destination)
{
    if (emptySize(width, height))
        return -99;
    if (radius <= 0)
        return MP_SUCCESS;
    const int r = boxMin(radius, width - 1);
    void* storage = nullptr;
    if (source == destination) {
        storage = std::malloc(storageElements<RGB48Kind<uint32_t>>(width, 0, 0, true) * sizeof(uint16_t));
        if (!storage)
            return MP_OUTOFMEMORY;
    }
    if (needsWideSums(r)) {
        launchRows<RGB48Kind<uint64_t>>(source, destination, storage, nullptr, width, height, r);
    } else {
        uint32_t* prefix = allocPrefixRows<RGB48Kind<uint32_t>>(width);
        launchRows<RGB48Kind<uint32_t>>(source, destination, storage, prefix, width, height, r);
        std::free(prefix);
    }
    std::free(storage);
    return MP_SUCCESS;
}

int MP_MT_BoxBlurRGB48Columns(int radius, int width, int height, const unsigned short* source,
                              unsigned short* destination)
{
    if (emptySize(width, height))
        return -99;
    if (radius <= 0)
        return MP_SUCCESS;
    const int r = boxMin(radius, width - 1);
    void* storage = nullptr;
    if (source == destination) {
        storage = std::malloc(storageElements<RGB48Kind<uint32_t>>(width, height, r, false) * sizeof(uint16_t));
        if (!storage)
            return MP_OUTOFMEMORY;
    }
    void* sums = std::malloc(sumsBytes<RGB48Kind<uint32_t>>(width));
    if (!sums) {
        std::free(storage);
        return MP_OUTOFMEMORY;
    }
    if (needsWideSums(r))
        launchColumns<RGB48Kind<uint64_t>>(source, destination, sums, storage, width, height, r);
    else
        launchColumns<RGB48Kind<uint32_t>>(source, destination, sums, storage, width, height, r);
    std::free(sums);
    std::free(storage);
    return MP_SUCCESS;
}

int MP_MT_BoxBlurRB48(int radius, int passes, int width, int height, const unsigned short* source,
                      unsigned short* destination, int sourceBytes, int destinationBytes)
{
    if (emptySize(width, height))
        return MP_SUCCESS;
    return blurMT<RB48Kind<uint32_t>, RB48Kind<uint64_t>>(evenPlan(radius, passes), width, height, source,
                                                          destination, nullptr);
}

int MP_MT_BoxBlurFloatRGB(int radius, int passes, int width, int height, const float* source, float* destination,
                          int sourceBytes, int destinationBytes)
{
    if (emptySize(width, height))
        return MP_SUCCESS;
    return blurMT<FloatRGBKind, FloatRGBKind>(evenPlan(radius, passes), width, height, source, destination,
                                              nullptr);
}

int MP_BoxBlurFloatRGB(int radius, int passes, int width, int height, const float* source, float* destination,
                       int sourceBytes, int destinationBytes)
{
    if (emptySize(width, height))
        return MP_SUCCESS;
    const size_t bytesPer = destinationBytes > (int)sizeof(float) ? (size_t)destinationBytes : sizeof(float);
    float* temp = static_cast<float*>(std::malloc((size_t)width * (size_t)height * bytesPer));
    float* sums = static_cast<float*>(std::malloc((size_t)width * sizeof(float)));
    if (!temp || !sums) {
        std::free(temp);
        std::free(sums);
        return MP_OUTOFMEMORY;
    }
    const PassPlan plan = evenPlan(radius, passes);
    for (int i = 0; i < plan.count; ++i) {
        const int r = boxMin(plan.radius(i), width - 1);
        const Norm q = FloatPlaneKind::norm(2 * r + 1);
        const float* in = i == 0 ? source : destination;
        for (int y = 0; y < height; ++y)
            blurRow<FloatPlaneKind>(in + (size_t)y * width, temp + (size_t)y * width, width, r, q);
        blurColumns<FloatPlaneKind>(temp, destination, sums, nullptr, 0, width, height, r, 0, width, q);
    }
    std::free(temp);
    std::free(sums);
    return MP_SUCCESS;
}
