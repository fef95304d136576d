// The composite looks on a 3840 x 2160 frame at 8 engine threads: the
// Dragan style (nine steps, local contrast up to radius 500) and Ageing, each
// beside every one of its steps run alone with the working copy the chain
// hands it, so the difference shows the chain's own cost (its working image
// and final copy or blend); and Daytime beside a plain frame copy.
#include "bench/bench_frame.h"
#include "engine/compute/kernel_shape.h"
#include "engine/compute/operator_registry.h"
#include "engine/engine_init.h"
#include "engine/operators/styles/style_chain.h"
#include "engine/operators/styles/style_operators.h"
#include "engine/params.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace benchframe;

namespace {

constexpr int kThreads = 8;

std::unique_ptr<MP_Params> lookBlock()
{
    auto p = std::make_unique<MP_Params>();
    *p = MP_Params{};
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    MP_CalcKernelShapeTable(50, p.get());
    return p;
}

std::unique_ptr<MP_Params> draganBlock()
{
    auto p = lookBlock();
    p->p[0][0] = 0.7f;
    p->p[1][0] = 0.6f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.3f;
    p->p[4][1] = 100.0f;
    return p;
}

std::unique_ptr<MP_Params> agingBlock()
{
    auto p = lookBlock();
    p->p[0][0] = 0.7f;
    p->p[1][0] = 0.3f;
    p->p[2][2] = 1.0f;
    p->p[2][3] = 0.8f;
    p->p[2][4] = 0.5f;
    p->p[3][1] = 100.0f;
    return p;
}

std::unique_ptr<MP_Params> daytimeBlock()
{
    auto p = lookBlock();
    p->p[0][0] = 7.5f / 24.0f;
    for (int j = 0; j < 6; ++j) {
        p->p[1][2 * j] = 0.2f * (float)j;
        p->p[1][2 * j + 1] = 1.0f;
    }
    p->p[2][1] = 100.0f;
    return p;
}

struct RecordedStep {
    std::string name;
    std::unique_ptr<MP_Params> copy;
};
std::vector<RecordedStep> g_benchStyleSteps;

void recordBenchStep(const char* name, const MP_Params* copy)
{
    g_benchStyleSteps.push_back({name, std::make_unique<MP_Params>(*copy)});
}

// The working copies a look hands its steps (they do not depend on the picture).
std::vector<RecordedStep> stepsOf(MP_OperatorDriver look, MP_Params* block)
{
    std::vector<uint16_t> small(64 * 48 * 3, 30000);
    g_benchStyleSteps.clear();
    MP_SetStyleStepHook(recordBenchStep);
    auto copy = std::make_unique<MP_Params>(*block);
    look(64, 48, small.data(), small.data(), 6, 6, copy.get());
    MP_SetStyleStepHook(nullptr);
    return std::move(g_benchStyleSteps);
}

void runLook(benchmark::State& state, MP_OperatorDriver look, std::unique_ptr<MP_Params> (*makeBlock)())
{
    MP_Init("", kThreads, 1920, 1080);
    Frame& f = frame();
    auto block = makeBlock();
    for (auto _ : state) {
        auto copy = std::make_unique<MP_Params>(*block);
        look(kWidth, kHeight, f.pixels.data(), f.copy.data(), 6, 6, copy.get());
        benchmark::ClobberMemory();
    }
}

// Step `state.range(0)` of the look alone, in place on a copy of the frame.
void runStep(benchmark::State& state, MP_OperatorDriver look, std::unique_ptr<MP_Params> (*makeBlock)())
{
    MP_Init("", kThreads, 1920, 1080);
    Frame& f = frame();
    auto block = makeBlock();
    const std::vector<RecordedStep> steps = stepsOf(look, block.get());
    const RecordedStep& step = steps.at((size_t)state.range(0));
    const MP_OperatorDriver driver = MP_GetOperatorDriver(step.name.c_str()).driver;
    state.SetLabel(step.name);
    f.copy = f.pixels;
    for (auto _ : state) {
        auto copy = std::make_unique<MP_Params>(*step.copy);
        driver(kWidth, kHeight, f.copy.data(), f.copy.data(), 6, 6, copy.get());
        benchmark::ClobberMemory();
    }
}

void BM_StyleDragan(benchmark::State& state)
{
    runLook(state, MP_calcPixelStyleDragan, draganBlock);
}
void BM_StyleDraganStep(benchmark::State& state)
{
    runStep(state, MP_calcPixelStyleDragan, draganBlock);
}
void BM_Aging(benchmark::State& state)
{
    runLook(state, MP_calcPixelAging, agingBlock);
}
void BM_AgingStep(benchmark::State& state)
{
    runStep(state, MP_calcPixelAging, agingBlock);
}
void BM_Daytime(benchmark::State& state)
{
    runLook(state, MP_calcPixelDaytime, daytimeBlock);
}

}  // namespace

BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StyleDragan)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StyleDraganStep)->DenseRange(0, 8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Aging)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AgingStep)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Daytime)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
