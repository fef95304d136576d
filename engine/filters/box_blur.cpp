#include "engine/filters/box_blur.h"

#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/task_runner.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// Factors of one pass radius: the fixed-point factor of the 16-bit members
// or the float factor of the float members.
struct Norm {
    int32_t f;
    float k;
};

// A blur kind fixes the element types, the channel layout (stride and which
// channels are blurred) and the normalisation of the two halves. A is the
// accumulator: 32 bits hold any window of up to 65,535 elements; wider
// windows take the 64-bit twin of the same kind.
template <class E, class T, class A, int C, int Mask>
struct KindBase {
    using Elem = E;  // source and destination element
    using Tmp = T;   // element of the temporary image
    using Acc = A;
    static constexpr int channels = C;
    static constexpr int mask = Mask;
    static constexpr bool allChannels = Mask == (1 << C) - 1;
};

// Unsigned 16-bit plane: the early shift drops the low 8 bits of the sum.
template <class A>
struct Grey16Kind : KindBase<uint16_t, uint16_t, A, 1, 1> {
    static Norm norm(int n) { return {65536 / n, 0.0f}; }
    static uint16_t h(A s, const Norm& q) { return (uint16_t)(((s >> 8) * (A)q.f) >> 8); }
    static uint16_t v(A s, const Norm& q) { return h(s, q); }
};

// Signed 16-bit plane: the same with arithmetic shifts, so negative sums floor.
template <class A>
struct Signed16Kind : KindBase<int16_t, int16_t, A, 1, 1> {
    static Norm norm(int n) { return {65536 / n, 0.0f}; }
    static int16_t h(A s, const Norm& q) { return (int16_t)(((s >> 8) * (A)q.f) >> 8); }
    static int16_t v(A s, const Norm& q) { return h(s, q); }
};

// Channels 1 and 3 of 16-bit RGB with the plane normalisation.
template <class A>
struct RB48Kind : KindBase<uint16_t, uint16_t, A, 3, 5> {
    static Norm norm(int n) { return {65536 / n, 0.0f}; }
    static uint16_t h(A s, const Norm& q) { return (uint16_t)(((s >> 8) * (A)q.f) >> 8); }
    static uint16_t v(A s, const Norm& q) { return h(s, q); }
};

// 16-bit RGB: 16777816 is 2^24 + 600, so bright values gain a level or two.
template <class A>
struct RGB48Kind : KindBase<uint16_t, uint16_t, A, 3, 7> {
    static Norm norm(int n) { return {16777816 / n, 0.0f}; }
    static uint16_t h(A s, const Norm& q)
    {
        const uint64_t value = ((uint64_t)s * (uint64_t)(uint32_t)q.f) >> 24;
        return (uint16_t)(value > 65535u ? 65535u : value);
    }
    static uint16_t v(A s, const Norm& q) { return h(s, q); }
};

// Float plane: both halves scale by 1/n; the vertical half clamps at 0.
struct FloatPlaneKind : KindBase<float, float, float, 1, 1> {
    static Norm norm(int n) { return {0, 1.0f / (float)n}; }
    static float h(float s, const Norm& q) { return s * q.k; }
    static float v(float s, const Norm& q)
    {
        const float value = s * q.k;
        return value < 0.0f ? 0.0f : value;
    }
};

// Float RGB: raw sums across, one scaling by 1/n/n down.
struct FloatRGBKind : KindBase<float, float, float, 3, 7> {
    static Norm norm(int n) { return {0, 1.0f / (float)n / (float)n}; }
    static float h(float s, const Norm&) { return s; }
    static float v(float s, const Norm& q) { return s * q.k; }
};

// Calls f(integral_constant<int, c>) for every blurred channel c of kind K.
template <class K, class F>
inline void eachChannel(F&& f)
{
    [&]<int... I>(std::integer_sequence<int, I...>) {
        ((K::mask & (1 << I) ? f(std::integral_constant<int, I>{}) : void()), ...);
    }(std::make_integer_sequence<int, K::channels>{});
}

inline int imin(int a, int b) { return a < b ? a : b; }
inline int imax(int a, int b) { return a > b ? a : b; }

// Horizontal half of one row with replicated edges. The running sum starts
// as r x (column 0) + columns 0 .. r-1; for each x the column x+r is added,
// the output written and the column x-r taken away, in that order (the
// order matters to the float kinds).
template <class K>
void blurRow(const typename K::Elem* in, typename K::Tmp* out, int w, int r, const Norm& q)
{
    using A = typename K::Acc;
    constexpr int C = K::channels;
    A s[C] = {};
    eachChannel<K>([&](auto ch) {
        constexpr int c = decltype(ch)::value;
        s[c] = (A)r * (A)in[c];
        for (int i = 0; i < r; ++i)
            s[c] += (A)in[i * C + c];
    });
    auto step = [&](int x, int add, int sub) {
        eachChannel<K>([&](auto ch) {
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
            step(x, imin(x + r, w - 1), imax(x - r, 0));
    }
}

// Vertical half of the columns [c0, c1) with replicated edges; `sums` is the
// row of column sums of the whole image (only this range is touched).
template <class K>
void blurColumns(const typename K::Tmp* in, typename K::Elem* out, typename K::Acc* sums, int w, int h, int r,
                 int c0, int c1, const Norm& q)
{
    using A = typename K::Acc;
    using T = typename K::Tmp;
    using E = typename K::Elem;
    constexpr int C = K::channels;
    const size_t stride = (size_t)w * C;
    const size_t e0 = (size_t)c0 * C;
    const size_t e1 = (size_t)c1 * C;
    if constexpr (K::allChannels) {
        A* __restrict s = sums;
        for (size_t e = e0; e < e1; ++e)
            s[e] = (A)r * (A)in[e];
        for (int j = 0; j <= r; ++j) {
            const T* row = in + (size_t)imin(j, h - 1) * stride;
            for (size_t e = e0; e < e1; ++e)
                s[e] += (A)row[e];
        }
        for (int y = 0; y < h; ++y) {
            const T* __restrict add = in + (size_t)imin(y + r + 1, h - 1) * stride;
            const T* __restrict sub = in + (size_t)imax(y - r, 0) * stride;
            E* __restrict o = out + (size_t)y * stride;
            for (size_t e = e0; e < e1; ++e) {
                o[e] = K::v(s[e], q);
                s[e] += (A)add[e];
                s[e] -= (A)sub[e];
            }
        }
    } else {
        auto forEach = [&](auto&& f) {
            for (size_t p = e0; p < e1; p += C)
                eachChannel<K>([&](auto ch) { f(p + decltype(ch)::value); });
        };
        forEach([&](size_t e) { sums[e] = (A)r * (A)in[e]; });
        for (int j = 0; j <= r; ++j) {
            const T* row = in + (size_t)imin(j, h - 1) * stride;
            forEach([&](size_t e) { sums[e] += (A)row[e]; });
        }
        for (int y = 0; y < h; ++y) {
            const T* add = in + (size_t)imin(y + r + 1, h - 1) * stride;
            const T* sub = in + (size_t)imax(y - r, 0) * stride;
            E* o = out + (size_t)y * stride;
            forEach([&](size_t e) {
                o[e] = K::v(sums[e], q);
                sums[e] += (A)add[e];
                sums[e] -= (A)sub[e];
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
void blurRowWrap(const typename K::Elem* in, typename K::Tmp* out, int w, int r, const Norm& q)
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

template <class K>
void blurColumnsWrap(const typename K::Tmp* in, typename K::Elem* out, typename K::Acc* sums, int w, int h, int r,
                     const Norm& q)
{
    using A = typename K::Acc;
    const size_t stride = (size_t)w;
    for (int x = 0; x < w; ++x)
        sums[x] = 0;
    for (int j = -r; j < r; ++j) {
        const typename K::Tmp* row = in + (size_t)wrapIndex(j, h) * stride;
        for (int x = 0; x < w; ++x)
            sums[x] += (A)row[x];
    }
    for (int y = 0; y < h; ++y) {
        const typename K::Tmp* add = in + (size_t)wrapIndex(y + r, h) * stride;
        const typename K::Tmp* sub = in + (size_t)wrapIndex(y - r, h) * stride;
        typename K::Elem* o = out + (size_t)y * stride;
        for (int x = 0; x < w; ++x) {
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
    void* sums;
};

BlurJob g_job;

template <class K>
void rowsWorker(TaskFuncParams t)
{
    const BlurJob& job = *static_cast<const BlurJob*>(t.job);
    const size_t stride = (size_t)job.width * K::channels;
    const auto* in = static_cast<const typename K::Elem*>(job.source);
    auto* out = static_cast<typename K::Tmp*>(job.destination);
    for (int y = t.rowBegin; y < t.rowEnd; ++y)
        blurRow<K>(in + (size_t)y * stride, out + (size_t)y * stride, job.width, job.radius, job.norm);
}

template <class K>
void columnsWorker(TaskFuncParams t)
{
    const BlurJob& job = *static_cast<const BlurJob*>(t.job);
    blurColumns<K>(static_cast<const typename K::Tmp*>(job.source), static_cast<typename K::Elem*>(job.destination),
                   static_cast<typename K::Acc*>(job.sums), job.width, job.height, job.radius, t.colBegin,
                   t.colEnd, job.norm);
}

int bandCount()
{
    const int n = MP_UI_GetIdealThreadCount() * MP_UI_GetJobsPerThread();
    return n > 0 ? n : 1;
}

// Horizontal half over all rows: N row bands, every band submitted, empty
// ones included.
template <class K>
void launchRows(const typename K::Elem* in, typename K::Tmp* out, int w, int h, int r)
{
    g_job = BlurJob{w, h, r, K::norm(2 * r + 1), in, out, nullptr};
    TaskFuncParams t{};
    t.job = &g_job;
    const int n = bandCount();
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

// Vertical half: N column bands, task k from k*w/N to (k+1)*w/N.
template <class K>
void launchColumns(const typename K::Tmp* in, typename K::Elem* out, typename K::Acc* sums, int w, int h, int r)
{
    g_job = BlurJob{w, h, r, K::norm(2 * r + 1), in, out, sums};
    TaskFuncParams t{};
    t.job = &g_job;
    const int n = bandCount();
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

// Runs the passes of a multithreaded member. The temporary and the column
// sums are ready; each pass clamps its radius to width - 1.
template <class Narrow, class Wide>
void runPassesMT(const PassPlan& plan, int w, int h, const typename Narrow::Elem* src, typename Narrow::Elem* dst,
                 typename Narrow::Tmp* temp, void* sums)
{
    for (int i = 0; i < plan.count; ++i) {
        const int r = plan.radius(i) >= w ? w - 1 : plan.radius(i);
        const typename Narrow::Elem* in = i == 0 ? src : dst;
        if (needsWideSums(r)) {
            launchRows<Wide>(in, temp, w, h, r);
            launchColumns<Wide>(temp, dst, static_cast<typename Wide::Acc*>(sums), w, h, r);
        } else {
            launchRows<Narrow>(in, temp, w, h, r);
            launchColumns<Narrow>(temp, dst, static_cast<typename Narrow::Acc*>(sums), w, h, r);
        }
    }
}

// A multithreaded member: own or caller's temporary, then the passes.
template <class Narrow, class Wide>
int blurMT(const PassPlan& plan, int w, int h, const typename Narrow::Elem* src, typename Narrow::Elem* dst,
           int destinationBytes, typename Narrow::Tmp* callerTemp)
{
    using T = typename Narrow::Tmp;
    T* temp = callerTemp;
    if (!temp) {
        const size_t element = sizeof(T) * Narrow::channels;
        const size_t bytesPer = destinationBytes > (int)element ? (size_t)destinationBytes : element;
        temp = static_cast<T*>(std::malloc((size_t)w * (size_t)h * bytesPer));
        if (!temp)
            return MP_OUTOFMEMORY;
    }
    void* sums = nullptr;
    if (plan.count > 0) {
        sums = std::malloc(sumsBytes<Narrow>(w));
        if (!sums) {
            if (!callerTemp)
                std::free(temp);
            return MP_OUTOFMEMORY;
        }
    }
    runPassesMT<Narrow, Wide>(plan, w, h, src, dst, temp, sums);
    std::free(sums);
    if (!callerTemp)
        std::free(temp);
    return MP_SUCCESS;
}

bool emptySize(int w, int h) { return w <= 0 || h <= 0; }

// Float versions of the pass radius and count read from a parameter block:
// truncation, saturated so that no float overflows an int.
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

// The wrap members run on the calling thread with their own temporary and row of sums.
template <class K>
int blurWrap(const PassPlan& plan, int w, int h, const typename K::Elem* src, typename K::Elem* dst,
             int destinationBytes)
{
    using T = typename K::Tmp;
    const size_t bytesPer = destinationBytes > (int)sizeof(T) ? (size_t)destinationBytes : sizeof(T);
    T* temp = static_cast<T*>(std::malloc((size_t)w * (size_t)h * bytesPer));
    auto* sums = static_cast<typename K::Acc*>(std::malloc((size_t)w * sizeof(typename K::Acc)));
    if (!temp || !sums) {
        std::free(temp);
        std::free(sums);
        return MP_OUTOFMEMORY;
    }
    for (int i = 0; i < plan.count; ++i) {
        const int r = plan.radius(i) >= w ? w - 1 : plan.radius(i);
        const Norm q = K::norm(2 * r + 1);
        const typename K::Elem* in = i == 0 ? src : dst;
        for (int y = 0; y < h; ++y)
            blurRowWrap<K>(in + (size_t)y * w, temp + (size_t)y * w, w, r, q);
        blurColumnsWrap<K>(temp, dst, sums, w, h, r, q);
    }
    std::free(temp);
    std::free(sums);
    return MP_SUCCESS;
}

}  // namespace

int MP_BoxBlurSigned16Wrap(int width, int height, const short* source, short* destination, int sourceBytes,
                           int destinationBytes, const MP_Params* params)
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
        return blurWrap<Signed16Kind<int64_t>>(plan, width, height, source, destination,
                                               destinationBytes);
    return blurWrap<Signed16Kind<int32_t>>(plan, width, height, source, destination, destinationBytes);
}

int MP_BoxBlurGrey16Wrap(int width, int height, const unsigned short* source, unsigned short* destination,
                         int sourceBytes, int destinationBytes, const MP_Params* params)
{
    if (emptySize(width, height))
        return MP_SUCCESS;
    const PassPlan plan = splitPlan(truncSaturated(params->p[0][0]), truncSaturated(params->p[1][0]));
    if (width > 32768)
        return blurWrap<Grey16Kind<uint64_t>>(plan, width, height, source, destination,
                                              destinationBytes);
    return blurWrap<Grey16Kind<uint32_t>>(plan, width, height, source, destination, destinationBytes);
}

int MP_MT_BoxBlurSigned16(int radius, int passes, int width, int height, const short* source, short* destination,
                          int sourceBytes, int destinationBytes)
{
    if (emptySize(width, height))
        return MP_SUCCESS;
    const PassPlan plan = evenPlan(radius, passes);
    return blurMT<Signed16Kind<int32_t>, Signed16Kind<int64_t>>(plan, width, height, source,
                                                                destination, destinationBytes, nullptr);
}

int MP_MT_BoxBlurSigned16Temp(int radius, int passes, int width, int height, const short* source,
                              short* destination, int sourceBytes, int destinationBytes, short* temporary)
{
    if (!temporary)
        return MP_OUTOFMEMORY;
    if (emptySize(width, height))
        return MP_SUCCESS;
    const PassPlan plan = evenPlan(radius, passes);
    return blurMT<Signed16Kind<int32_t>, Signed16Kind<int64_t>>(plan, width, height, source,
                                                                destination, destinationBytes, temporary);
}

int MP_MT_BoxBlurGrey16(int radius, int passes, int width, int height, const unsigned short* source,
                        unsigned short* destination, int sourceBytes, int destinationBytes)
{
    if (emptySize(width, height))
        return MP_SUCCESS;
    const PassPlan plan = splitPlan(radius, passes);
    return blurMT<Grey16Kind<uint32_t>, Grey16Kind<uint64_t>>(plan, width, height, source,
                                                              destination, destinationBytes, nullptr);
}

int MP_MT_BoxBlurGrey16Temp(int radius, int passes, int width, int height, const unsigned short* source,
                            unsigned short* destination, int sourceBytes, int destinationBytes,
                            unsigned short* temporary)
{
    if (!temporary)
        return MP_OUTOFMEMORY;
    if (emptySize(width, height))
        return MP_SUCCESS;
    const PassPlan plan = evenPlan(radius, passes);
    return blurMT<Grey16Kind<uint32_t>, Grey16Kind<uint64_t>>(plan, width, height, source,
                                                              destination, destinationBytes, temporary);
}

namespace {

int blurRGB48(int radius, int passes, int width, int height, const unsigned short* source,
              unsigned short* destination, int destinationBytes, unsigned short* temporary)
{
    const PassPlan plan = evenPlan(radius, passes);
    const int result = blurMT<RGB48Kind<uint32_t>, RGB48Kind<uint64_t>>(plan, width, height, source,
                                                                        destination, destinationBytes, temporary);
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
    return blurRGB48(radius, passes, width, height, source, destination, destinationBytes, nullptr);
}

int MP_MT_BoxBlurRGB48Temp(int radius, int passes, int width, int height, const unsigned short* source,
                           unsigned short* destination, int sourceBytes, int destinationBytes,
                           unsigned short* temporary)
{
    if (emptySize(width, height))
        return -99;
    if (!temporary)
        return MP_OUTOFMEMORY;
    return blurRGB48(radius, passes, width, height, source, destination, destinationBytes, temporary);
}

int MP_MT_BoxBlurRGB48Rows(int radius, int width, int height, const unsigned short* source,
                           unsigned short* destination)
{
    if (emptySize(width, height))
        return -99;
    if (radius <= 0)
        return MP_SUCCESS;
    const int r = radius >= width ? width - 1 : radius;
    if (needsWideSums(r))
        launchRows<RGB48Kind<uint64_t>>(source, destination, width, height, r);
    else
        launchRows<RGB48Kind<uint32_t>>(source, destination, width, height, r);
    return MP_SUCCESS;
}

int MP_MT_BoxBlurRGB48Columns(int radius, int width, int height, const unsigned short* source,
                              unsigned short* destination)
{
    if (emptySize(width, height))
        return -99;
    if (radius <= 0)
        return MP_SUCCESS;
    const int r = radius >= width ? width - 1 : radius;
    void* sums = std::malloc(sumsBytes<RGB48Kind<uint32_t>>(width));
    if (!sums)
        return MP_OUTOFMEMORY;
    if (needsWideSums(r))
        launchColumns<RGB48Kind<uint64_t>>(source, destination, static_cast<uint64_t*>(sums), width, height, r);
    else
        launchColumns<RGB48Kind<uint32_t>>(source, destination, static_cast<uint32_t*>(sums), width, height, r);
    std::free(sums);
    return MP_SUCCESS;
}

int MP_MT_BoxBlurRB48(int radius, int passes, int width, int height, const unsigned short* source,
                      unsigned short* destination, int sourceBytes, int destinationBytes)
{
    if (emptySize(width, height))
        return MP_SUCCESS;
    const PassPlan plan = evenPlan(radius, passes);
    return blurMT<RB48Kind<uint32_t>, RB48Kind<uint64_t>>(plan, width, height, source, destination,
                                                          destinationBytes, nullptr);
}

int MP_MT_BoxBlurFloatRGB(int radius, int passes, int width, int height, const float* source, float* destination,
                          int sourceBytes, int destinationBytes)
{
    if (emptySize(width, height))
        return MP_SUCCESS;
    const PassPlan plan = evenPlan(radius, passes);
    return blurMT<FloatRGBKind, FloatRGBKind>(plan, width, height, source, destination,
                                              destinationBytes, nullptr);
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
        const int r = plan.radius(i) >= width ? width - 1 : plan.radius(i);
        const Norm q = FloatPlaneKind::norm(2 * r + 1);
        const float* in = i == 0 ? source : destination;
        for (int y = 0; y < height; ++y)
            blurRow<FloatPlaneKind>(in + (size_t)y * width, temp + (size_t)y * width, width, r, q);
        blurColumns<FloatPlaneKind>(temp, destination, sums, width, height, r, 0, width, q);
    }
    std::free(temp);
    std::free(sums);
    return MP_SUCCESS;
}
