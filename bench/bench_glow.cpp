// The glow family at 8 engine threads: Kirlian at its catalogue defaults on
// 1920 x 1080 and 3840 x 2160, fire and smoke at mid settings on 1920 x 1080,
// all on a picture of soft rings and bars (edges in every direction). Beside
// them the accumulation alone: 8 tasks laying 1,000-step streaks from
// interleaved start pixels into one 1920 x 1080 x 3 accumulator, once as
// 64-bit fixed-point atomic adds (the form the drivers use, independent of
// the order of the adds) and once as atomic float adds.
#include "engine/compute/kernel_shape.h"
#include "engine/engine_init.h"
#include "engine/operators/frame/operator_job.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/operators/light/glow_accumulator.h"
#include "engine/operators/light/light_operators.h"
#include "engine/params.h"
#include "engine/task_runner.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kThreads = 8;

// All lengths derive from unit, so the 16:9 sizes show the same picture at different scales: unit
// is 15 at width 960, 30 at 1920 and 60 at 3840. The width must be at least 64, or unit becomes
// zero and the divisions fail.
std::vector<uint16_t> ringPicture(int width, int height)
{
    std::vector<uint16_t> image((size_t)width * height * 3);
    const int unit = width / 64;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int dx = (x - width / 3) / unit, dy = (y - height / 2) / unit;
            // Squared distances of 0 to 8 units give a ring, 9 to 26 a gap, 27 to 35 the next
            // ring.
            const bool ring = ((dx * dx + dy * dy) / 9) % 3 == 0;
            // Bars are 8 units wide with gaps of 16, in the lower third: at width 1920 the first
            // covers x = 0 to 239 and the next starts at 720.
            const bool bar = (x / (8 * unit)) % 3 == 0 && y > height * 2 / 3;
            uint16_t* p = &image[((size_t)y * width + x) * 3];
            p[0] = (uint16_t)(ring ? 58000 : 6000);
            p[1] = (uint16_t)(ring || bar ? 50000 : 5000);
            p[2] = (uint16_t)(bar ? 62000 : 9000);
        }
    return image;
}

std::unique_ptr<MP_Params> glowBlock()
{
    auto p = std::make_unique<MP_Params>();
    *p = MP_Params{};
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    // Called last, when the kernel fields above are already in the block it receives.
    MP_CalcKernelShapeTable(25, p.get());
    return p;
}

typedef int (*Driver)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

void runDriver(benchmark::State& state, Driver driver, int width, int height, const MP_Params& block)
{
    MP_Init("", kThreads, 1920, 1080);
    const std::vector<uint16_t> picture = ringPicture(width, height);
    std::vector<uint16_t> out(picture.size());
    for (auto _ : state) {
        // Block and input are copied anew for each iteration, so nothing a driver writes into its
        // arguments carries over to the next. The copies are part of the measured time; at 1920 x
        // 1080 the picture is about 12 MB.
        auto p = std::make_unique<MP_Params>(block);
        std::vector<uint16_t> in = picture;
        driver(width, height, in.data(), out.data(), 6, 6, p.get());
        benchmark::ClobberMemory();
    }
    MP_Release();
}

void BM_KirlianDefaults(benchmark::State& state)
{
    auto p = glowBlock();
    p->p[0][0] = 0.40f;
    p->p[1][0] = 0.50f;
    p->p[2][0] = 0.35f;
    p->p[3][0] = 1.0f;
    p->p[4][0] = 1.0f;
    p->p[5][0] = 0.5f;
    p->p[7][2] = p->p[7][3] = p->p[7][4] = 1.0f;
    p->p[8][1] = 100.0f;
    runDriver(state, MP_calcPixelKirlian, (int)state.range(0), (int)state.range(1), *p);
}

void BM_Fire(benchmark::State& state)
{
    auto p = glowBlock();
    for (int row : {0, 1, 2, 3, 4, 5})
        p->p[row][0] = 0.5f;
    p->p[7][2] = 1.0f;
    p->p[7][3] = 0.5f;
    p->p[7][4] = 0.1f;
    p->p[8][1] = 100.0f;
    runDriver(state, MP_calcPixelFire, 1920, 1080, *p);
}

void BM_Smoke(benchmark::State& state)
{
    auto p = glowBlock();
    // Row 1 is left out and stays zero, whereas the fire benchmark sets it and leaves row 6 at
    // zero.
    for (int row : {0, 2, 3, 4, 5, 6})
        p->p[row][0] = 0.5f;
    p->p[7][2] = p->p[7][3] = p->p[7][4] = 0.9f;
    p->p[8][1] = 100.0f;
    runDriver(state, MP_calcPixelSmoke, 1920, 1080, *p);
}

// The accumulation pattern of the aura stage without the field: every 16th
// pixel of a row casts a diagonal streak of up to 1,000 steps.
constexpr int kAccWidth = 1920;
constexpr int kAccHeight = 1080;

struct StreakJob : MP_OperatorJob {
    // Points to int64_t or float cells, depending on the worker's template argument; the two must
    // match. The benchmark's vectors own the memory.
    void* cells = nullptr;
};

// The tasks share the same rows and differ in their start columns. With 8 tasks, task 3 starts at
// x = 48, 176, 304 and so on. Streaks of different tasks can cross the same cells at the same
// time, which is why each add must be atomic.
template <bool fixedPoint>
void streakWorker(TaskFuncParams task)
{
    const StreakJob& job = MP_JobOf<StreakJob>(task);
    for (int y = task.rowBegin; y < task.rowEnd; ++y)
        for (int x = task.taskIndex * 16; x < kAccWidth; x += task.taskCount * 16) {
            float wt = 0.005f;
            // The direction depends on the start pixel alone, so both accumulator forms walk the
            // same paths.
            const float dx = std::sin((float)(x + y)) * 1.5f, dy = std::cos((float)(x * y)) * 1.5f;
            float fx = (float)x, fy = (float)y;
            for (int step = 0; step < 1000; ++step) {
                const int px = (int)fx, py = (int)fy;
                // The sign is tested on the floats because the conversion to int truncates towards
                // zero: -0.5 would become column 0 and pass as inside.
                if (fx < 0.0f || fy < 0.0f || px >= kAccWidth || py >= kAccHeight)
                    break;
                const int64_t at = ((int64_t)py * kAccWidth + px) * 3;
                for (int c = 0; c < 3; ++c) {
                    if constexpr (fixedPoint)
                        MP_GlowAdd(static_cast<int64_t*>(job.cells) + at + c, 0.7f * wt);
                    else
                        std::atomic_ref<float>(static_cast<float*>(job.cells)[at + c])
                            .fetch_add(0.7f * wt, std::memory_order_relaxed);
                }
                // Fades the streak from 0.005 to about 0.0018 after 1,000 steps.
                wt *= 0.999f;
                fx += dx;
                fy += dy;
            }
        }
}

template <bool fixedPoint>
void BM_StreakAccumulation(benchmark::State& state)
{
    MP_Init("", kThreads, 1920, 1080);
    // Just the accumulator in use gets its 6,220,800 cells; the other stays empty. The fixed-point
    // one takes about 50 MB, the float one 25 MB, so the comparison includes that difference in
    // memory.
    std::vector<int64_t> fixedCells(fixedPoint ? (size_t)kAccWidth * kAccHeight * 3 : 0);
    std::vector<float> floatCells(fixedPoint ? 0 : (size_t)kAccWidth * kAccHeight * 3);
    StreakJob job;
    job.cells = fixedPoint ? (void*)fixedCells.data() : (void*)floatCells.data();
    for (auto _ : state) {
        TaskFuncParams task = MP_OperatorTask(&job, nullptr);
        const int bands = MP_OperatorBands();
        task.taskCount = bands;
        // Works in groups of two rows per band: 8 bands make 16 rows, so 1080 rows take 68 rounds,
        // the last cut to 8 rows by the minimum below.
        for (int start = 0; start < kAccHeight; start += 2 * bands) {
            task.rowBegin = start;
            task.rowEnd = std::min(kAccHeight, start + 2 * bands);
            for (int j = 0; j < bands; ++j) {
                task.taskIndex = j;
                runTask(streakWorker<fixedPoint>, &task);
            }
            // Ends the round before the row range changes, and the last one before the cells are
            // released.
            waitForTasks();
        }
        benchmark::ClobberMemory();
    }
    MP_Release();
}

}  // namespace

// The arguments are width and height, each step having four times the pixels of the one before;
// the thread count stays fixed.
BENCHMARK(BM_KirlianDefaults)
    ->Args({960, 540})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Fire)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Smoke)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(BM_StreakAccumulation, true)->Name("BM_StreakAccumulation/fixedPointAtomic")
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(BM_StreakAccumulation, false)->Name("BM_StreakAccumulation/atomicFloat")
    ->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
