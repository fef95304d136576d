// The local tone mapping on a 3840 x 2160 frame of 48-bit noise at 8 engine
// threads. Meandiff at p[0][0] = 0.5 (kernelsize 125, step 13, r = 117)
// beside OpenCV's bilateralFilter on a float copy of the frame, its diameter
// taking about as many samples a pixel as the walk ("samples",
// "cv_samples"); meandiff's 3 x 3 worker (p[0][0] = 0) beside OpenCV's
// 3 x 3 GaussianBlur on the 16-bit frame; the other members and the local
// pass at both radii for the record. Parameter blocks are filled as the
// operator dispatch fills them for a CPU run.
#include "bench_bilateral_window.h"
#include "bench_frame.h"

#include "engine/compute/kernel_shape.h"
#include "engine/compute/operator_catalogue.h"
#include "engine/engine_init.h"
#include "engine/float_to_int.h"
#include "engine/operators/denoise/kernel_window.h"
#include "engine/operators/tonemapping/tone_mapping.h"
#include "engine/params.h"
#include "engine/settings.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// QUORVEL_BENCH_THREADS=1 gives single-thread figures beside the peers',
// for timings on a busy machine.
const int kThreads =
    std::getenv("QUORVEL_BENCH_THREADS") ? std::max(1, std::atoi(std::getenv("QUORVEL_BENCH_THREADS"))) : 8;

std::unique_ptr<MP_Params> toneParams(const char* name, float slider)
{
    auto p = std::make_unique<MP_Params>();
    p->loopstep = 1;
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->unit_kernel_multiplier = 0.5f;
    p->cpu_loopstep_mulitplier = 10.2375f;
    p->tmedgeprotectexp = 0.5f;
    p->tmedgeprotectmul = 0.5f;
    p->p[0][0] = slider;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.5f;
    for (int k = 0; k < 6; ++k) {
        p->p[5][2 * k] = 0.2f * (float)k;
        p->p[5][2 * k + 1] = 1.0f;
    }
    p->p[6][1] = 100.0f;
    MP_CalcKernelShapeTable(std::max(1, MP_TruncToInt((float)MP_getKernelRadius(name, p.get()) * 0.5f)), p.get());
    return p;
}

// Samples of the walk of an interior pixel.
int walkSamples(const MP_Params& base)
{
    MP_Params p = base;
    int r = 1, s = 1;
    MP_LoopstepRadius(p.p[0][0], (float)MP_MAX_TM_KERNELSIZE, &p, &r, &s, MP_MAX_TM_KERNELSIZE);
    MP_KernelWindow window;
    MP_SetKernelWindow(&window, 4 * MP_KERNEL_TABLE_REACH, 4 * MP_KERNEL_TABLE_REACH, r, s, &p);
    int n = 0;
    MP_ForKernelWindow<true>(window, 2 * MP_KERNEL_TABLE_REACH, 2 * MP_KERNEL_TABLE_REACH,
                             [&](int, int, int64_t) { ++n; });
    return n;
}

void runMember(benchmark::State& state, const char* name, Driver driver, float slider)
{
    MP_Init("", kThreads, 1920, 1080);
    benchframe::Frame& f = benchframe::frame();
    const auto base = toneParams(name, slider);
    for (auto _ : state) {
        MP_Params p = *base;
        driver(benchframe::kWidth, benchframe::kHeight, f.pixels.data(), f.copy.data(), 6, 6, &p);
        benchmark::ClobberMemory();
    }
    state.counters["samples"] = slider > 0.0f ? walkSamples(*base) : 9;
    MP_Release();
}

void runLocalPass(benchmark::State& state, float slider)
{
    MP_Init("", kThreads, 1920, 1080);
    benchframe::Frame& f = benchframe::frame();
    const auto base = toneParams("MP_calcPixelTMmeandiff", slider);
    std::vector<uint16_t> plane((size_t)benchframe::kWidth * benchframe::kHeight);
    std::vector<uint16_t> copy(plane.size() * 3);
    for (auto _ : state) {
        MP_Params p = *base;
        MP_calcPixelTMlocalCore(benchframe::kWidth, benchframe::kHeight, f.pixels.data(), f.copy.data(), 6, 6, &p,
                                plane.data(), copy.data());
        benchmark::ClobberMemory();
    }
    MP_Release();
}

#define TM_BENCH(Op)                                                                                      \
    void BM_##Op##_R117(benchmark::State& state) { runMember(state, "MP_calcPixel" #Op, MP_calcPixel##Op, 0.5f); } \
    BENCHMARK(BM_##Op##_R117)->Unit(benchmark::kMillisecond)->UseRealTime();                              \
    void BM_##Op##_R1(benchmark::State& state) { runMember(state, "MP_calcPixel" #Op, MP_calcPixel##Op, 0.0f); }   \
    BENCHMARK(BM_##Op##_R1)->Unit(benchmark::kMillisecond)->UseRealTime();

TM_BENCH(TMmeandiff)
TM_BENCH(TMmeanlog)
TM_BENCH(TMmeanlin)
TM_BENCH(TMmeanexp)
TM_BENCH(TMfattal)
TM_BENCH(TMintense)
TM_BENCH(TMgradlum)
TM_BENCH(TMconstgradlum)
TM_BENCH(TMsigmoid)
TM_BENCH(TMlummeangrad)

void BM_TMlocalCore_R117(benchmark::State& state)
{
    runLocalPass(state, 0.5f);
}
BENCHMARK(BM_TMlocalCore_R117)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TMlocalCore_R1(benchmark::State& state)
{
    runLocalPass(state, 0.0f);
}
BENCHMARK(BM_TMlocalCore_R1)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef QUORVEL_HAVE_OPENCV
void BM_OpenCVBilateral_MeanDiffSamples(benchmark::State& state)
{
    const auto base = toneParams("MP_calcPixelTMmeandiff", 0.5f);
    benchframe::runOpenCVBilateral(state, benchframe::frame().pixels.data(), benchframe::kWidth,
                                   benchframe::kHeight, walkSamples(*base), kThreads);
}
BENCHMARK(BM_OpenCVBilateral_MeanDiffSamples)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCVGaussian3x3(benchmark::State& state)
{
    cv::setNumThreads(kThreads);
    const cv::Mat frame(benchframe::kHeight, benchframe::kWidth, CV_16UC3, benchframe::frame().pixels.data());
    cv::Mat out;
    for (auto _ : state) {
        cv::GaussianBlur(frame, out, cv::Size(3, 3), 0.0);
        benchmark::DoNotOptimize(out.data);
    }
}
BENCHMARK(BM_OpenCVGaussian3x3)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace

BENCHMARK_MAIN();
