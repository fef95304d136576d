// The masked-worker tail (geometry opacity, layer method, opacity, geometry
// mix) against the bare worker that writes its effect directly, per pixel of a
// 3840 x 2160 image. The effect is deliberately cheap and stays inside [0, 1],
// so that the tail's own cost shows and no clamp branch is mispredicted.
// Single-threaded rows measure the cost per pixel (run pinned to one core,
// e.g. taskset -c 7); the banded runs show what remains of it on all threads.
// BM_MaskedTailPerPixelSwitch is the same sequence with the layer method
// chosen per pixel, for comparison with the method-fixed runs.
#include "engine/engine_init.h"
#include "engine/filters/masked_worker.h"
#include "engine/task_runner.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;
constexpr int kLayerRow = 2;

inline float3 effectOf(float3 o)
{
    return float3{o.x * 0.8f + 0.1f, o.y * 0.8f + 0.1f, o.z * 0.8f + 0.1f};
}

inline uint16_t store(float v)
{
    return (uint16_t)(int)(mp_blend::clamp01(v) * 65535.0f);
}

struct Image {
    Image() : src((size_t)kWidth * kHeight * 3), dst(src.size())
    {
        uint32_t seed = 1;
        for (uint16_t& v : src) {
            seed = seed * 1664525u + 1013904223u;
            v = (uint16_t)(seed >> 16);
        }
    }
    std::vector<uint16_t> src;
    std::vector<uint16_t> dst;
};

Image& image()
{
    static Image instance;
    return instance;
}

void bareRows(const uint16_t* __restrict src, uint16_t* __restrict dst, int rowBegin, int rowEnd)
{
    for (int y = rowBegin; y < rowEnd; ++y) {
        const uint16_t* s = src + (size_t)y * kWidth * 3;
        uint16_t* d = dst + (size_t)y * kWidth * 3;
        for (int x = 0; x < kWidth; ++x) {
            const float3 e = effectOf(MP_PixelToFloat(s + 3 * x));
            d[3 * x] = store(e.x);
            d[3 * x + 1] = store(e.y);
            d[3 * x + 2] = store(e.z);
        }
    }
}

void maskedRows(const MP_MaskedTail& tail, const uint16_t* src, uint16_t* dst, int rowBegin, int rowEnd)
{
    for (int y = rowBegin; y < rowEnd; ++y) {
        const size_t offset = (size_t)y * kWidth * 3;
        MP_MaskedRow(tail, y, 0, kWidth, src + offset, 3, dst + offset, 3, [](int, float3 o) { return effectOf(o); });
    }
}

// The same sequence written pixel by pixel with the method chosen per pixel.
void perPixelRows(const MP_MaskedTail& tail, const uint16_t* src, uint16_t* dst, int rowBegin, int rowEnd)
{
    for (int y = rowBegin; y < rowEnd; ++y) {
        const uint16_t* s = src + (size_t)y * kWidth * 3;
        uint16_t* d = dst + (size_t)y * kWidth * 3;
        for (int x = 0; x < kWidth; ++x) {
            const float w = tail.geometryNeeded
                                ? MP_calcGeometryMethodOpacity(x, y, kWidth, kHeight, tail.geometryRow, tail.params)
                                : 1.0f;
            if (!(w > 0.0f)) {
                memcpy(d + 3 * x, s + 3 * x, 6);
                continue;
            }
            const float3 o = MP_PixelToFloat(s + 3 * x);
            float3 b = effectOf(o);
            MP_calcLayerMethodOpacity(o, b, tail.method, tail.opacity);
            if (w < 1.0f)
                MP_calcGeometryMethodBlend(o, b, w);
            d[3 * x] = store(b.x);
            d[3 * x + 1] = store(b.y);
            d[3 * x + 2] = store(b.z);
        }
    }
}

// Multiply at 70 % through one additive set that reaches every pixel, so every
// pixel pays for the geometry lookup, the method, the opacity and the mix.
struct Tail {
    Tail()
    {
        MP_Init("", 8, 1920, 1080);
        memset(&params, 0, sizeof params);
        params.width = kWidth;
        params.height = kHeight;
        params.p[kLayerRow][0] = 3.0f;
        params.p[kLayerRow][1] = 70.0f;
        const float set[8] = {1.0f, 1.0f, 1.0f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
        memcpy(params.p[kLayerRow + 1], set, sizeof set);
        MP_PrepareMaskedTail(&tail, &params, kWidth, kHeight, kLayerRow);
    }
    MP_Params params;
    MP_MaskedTail tail;
};

Tail& fixture()
{
    static Tail instance;
    return instance;
}

void perPixelCounter(benchmark::State& state)
{
    state.counters["per_pixel"] = benchmark::Counter((double)kWidth * kHeight,
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

void BM_BareWorker(benchmark::State& state)
{
    Image& img = image();
    fixture();
    for (auto _ : state) {
        bareRows(img.src.data(), img.dst.data(), 0, kHeight);
        benchmark::ClobberMemory();
    }
    perPixelCounter(state);
}

void BM_MaskedTail(benchmark::State& state)
{
    Image& img = image();
    const MP_MaskedTail& tail = fixture().tail;
    for (auto _ : state) {
        maskedRows(tail, img.src.data(), img.dst.data(), 0, kHeight);
        benchmark::ClobberMemory();
    }
    perPixelCounter(state);
}

void BM_MaskedTailPerPixelSwitch(benchmark::State& state)
{
    Image& img = image();
    const MP_MaskedTail& tail = fixture().tail;
    for (auto _ : state) {
        perPixelRows(tail, img.src.data(), img.dst.data(), 0, kHeight);
        benchmark::ClobberMemory();
    }
    perPixelCounter(state);
}

struct BandJob {
    const MP_MaskedTail* tail;  // null: bare worker
    const uint16_t* src;
    uint16_t* dst;
};

void bandWorker(TaskFuncParams t)
{
    const BandJob* job = static_cast<const BandJob*>(t.job);
    if (job->tail)
        maskedRows(*job->tail, job->src, job->dst, t.rowBegin, t.rowEnd);
    else
        bareRows(job->src, job->dst, t.rowBegin, t.rowEnd);
}

void runBanded(benchmark::State& state, const MP_MaskedTail* tail)
{
    Image& img = image();
    BandJob job{tail, img.src.data(), img.dst.data()};
    TaskFuncParams templ{};
    templ.job = &job;
    for (auto _ : state)
        MP_RunBands(bandWorker, &templ, kHeight, 8 * 8);
    perPixelCounter(state);
}

void BM_BareWorkerBanded(benchmark::State& state)
{
    fixture();
    runBanded(state, nullptr);
}

void BM_MaskedTailBanded(benchmark::State& state)
{
    runBanded(state, &fixture().tail);
}

}  // namespace

BENCHMARK(BM_BareWorker)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaskedTail)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaskedTailPerPixelSwitch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWorkerBanded)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MaskedTailBanded)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
