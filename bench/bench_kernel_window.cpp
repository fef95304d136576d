// The kernel-window denoise operators on a 3840 x 2160 frame of 48-bit
// noise at 8 engine threads: banding at r0 = 10 and variance at slider 0.2
// (r = 5) each beside OpenCV's bilateralFilter on a float copy of the frame,
// its diameter chosen so that it takes about as many samples a pixel as the
// operator's window (counters "samples" and "cv_samples"); banding at slider
// 1 (r = 230, step 23), colour, flatten and the iterative denoise (variance
// at 0.2, five passes) for the record. Colour smooth at r0 = 10 beside the
// same bilateral reference; neon light (glow size 0.5) beside OpenCV's blur
// of the frame at the glow radius; bloom at the style composites' radius
// 0.15 for the record. Parameter blocks are filled as the
// operator dispatch fills them for a CPU run.
#include "bench_bilateral_window.h"
#include "bench_frame.h"

#include "engine/compute/kernel_shape.h"
#include "engine/compute/operator_catalogue.h"
#include "engine/engine_init.h"
#include "engine/float_to_int.h"
#include "engine/operators/denoise/banding_denoise.h"
#include "engine/operators/denoise/colour_smooth.h"
#include "engine/operators/denoise/image_bloom.h"
#include "engine/operators/denoise/neon_light.h"
#include "engine/operators/denoise/colour_denoise.h"
#include "engine/operators/denoise/flatten_denoise.h"
#include "engine/operators/denoise/iterative_denoise.h"
#include "engine/operators/denoise/variance_denoise.h"
#include "engine/operators/denoise/kernel_window.h"
#include "engine/params.h"
#include "engine/settings.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

constexpr int kThreads = 8;
constexpr float kBandingR10 = 0.04f;  // r0 = (int)(0.04 x 500 x 0.5) = 10
constexpr float kVariance = 0.2f;     // r = (int)(0.2 x 50 x 0.5) = 5

std::unique_ptr<MP_Params> windowParams(const char* name, float slider)
{
    auto p = std::make_unique<MP_Params>();
    p->loopstep = 1;
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->unit_kernel_multiplier = 0.5f;
    p->cpu_loopstep_mulitplier = 11.375f;
    p->p[0][0] = slider;
    p->p[1][0] = 0.5f;
    for (int k = 0; k < 6; ++k) {
        p->p[2][2 * k] = 0.2f * (float)k;
        p->p[2][2 * k + 1] = 1.0f;
    }
    p->p[3][1] = 100.0f;
    if (std::string(name) == "MP_calcPixelDeNoiseIterative") {  // its rows: passes, strength, curve, blend
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.5f;
        for (int k = 0; k < 6; ++k) {
            p->p[3][2 * k] = 0.2f * (float)k;
            p->p[3][2 * k + 1] = 1.0f;
        }
        p->p[4][1] = 100.0f;
    }
    if (std::string(name) == "MP_calcPixelColorSmooth") {  // a blue target
        p->p[2][2] = 0.2f;
        p->p[2][3] = 0.4f;
        p->p[2][4] = 0.9f;
    }
    if (std::string(name) == "MP_calcPixelImageBloom" || std::string(name) == "MP_calcPixelNeonLight") {
        p->p[2][0] = 0.355f;  // bloom: about 6,500 K; neon: darkening
        for (int k = 0; k < 6; ++k) {
            p->p[3][2 * k] = 0.2f * (float)k;
            p->p[3][2 * k + 1] = 1.0f;
        }
        p->p[4][1] = 100.0f;
    }
    if (std::string(name) == "MP_calcPixelNeonLight") {  // a blue neon colour
        p->p[3][2] = 0.2f;
        p->p[3][3] = 0.4f;
        p->p[3][4] = 0.9f;
    }
    MP_CalcKernelShapeTable(std::max(1, MP_TruncToInt((float)MP_getKernelRadius(name, p.get()) * 0.5f)), p.get());
    return p;
}

// Samples of the window of an interior pixel: the banding window, or the
// variance window (radius (int)(slider x 50 x 0.5), step 1).
int windowSamples(const char* name, const MP_Params& base)
{
    MP_Params p = base;
    int r = 1, s = 1;
    if (std::string(name) == "MP_calcPixelDeNoiseBanding" || std::string(name) == "MP_calcPixelColorSmooth")
        MP_LoopstepRadius(p.p[0][0], (float)MP_MAX_BL_KERNELSIZE, &p, &r, &s);
    else
        r = std::max(1, MP_TruncToInt(p.p[0][0] * (float)MP_MAX_DN_KERNELSIZE * 0.5f));
    MP_KernelWindow window;
    MP_SetKernelWindow(&window, 4 * MP_KERNEL_TABLE_REACH, 4 * MP_KERNEL_TABLE_REACH, r, s, &p);
    int n = 0;
    MP_ForKernelWindow<true>(window, 2 * MP_KERNEL_TABLE_REACH, 2 * MP_KERNEL_TABLE_REACH,
                             [&](int, int, int64_t) { ++n; });
    return n;
}

void runWindow(benchmark::State& state, const char* name, Driver driver, float slider)
{
    MP_Init("", kThreads, 1920, 1080);
    benchframe::Frame& f = benchframe::frame();
    const auto base = windowParams(name, slider);
    for (auto _ : state) {
        MP_Params p = *base;
        driver(benchframe::kWidth, benchframe::kHeight, f.pixels.data(), f.copy.data(), 6, 6, &p);
        benchmark::ClobberMemory();
    }
    if (driver == MP_calcPixelDeNoiseBanding || driver == MP_calcPixelDeNoiseVariance ||
        driver == MP_calcPixelColorSmooth)
        state.counters["samples"] = windowSamples(name, *base);
    MP_Release();
}

void BM_Banding_R10(benchmark::State& state)
{
    runWindow(state, "MP_calcPixelDeNoiseBanding", MP_calcPixelDeNoiseBanding, kBandingR10);
}
BENCHMARK(BM_Banding_R10)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Banding_Slider1(benchmark::State& state)
{
    runWindow(state, "MP_calcPixelDeNoiseBanding", MP_calcPixelDeNoiseBanding, 1.0f);
}
BENCHMARK(BM_Banding_Slider1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Colour_Slider1(benchmark::State& state)
{
    runWindow(state, "MP_calcPixelDeNoiseColor", MP_calcPixelDeNoiseColor, 1.0f);
}
BENCHMARK(BM_Colour_Slider1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Flatten_Slider1(benchmark::State& state)
{
    runWindow(state, "MP_calcPixelDeNoiseFlatten", MP_calcPixelDeNoiseFlatten, 1.0f);
}
BENCHMARK(BM_Flatten_Slider1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Variance_02(benchmark::State& state)
{
    runWindow(state, "MP_calcPixelDeNoiseVariance", MP_calcPixelDeNoiseVariance, kVariance);
}
BENCHMARK(BM_Variance_02)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Iterative_02(benchmark::State& state)
{
    runWindow(state, "MP_calcPixelDeNoiseIterative", MP_calcPixelDeNoiseIterative, kVariance);
}
BENCHMARK(BM_Iterative_02)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ColourSmooth_R10(benchmark::State& state)
{
    runWindow(state, "MP_calcPixelColorSmooth", MP_calcPixelColorSmooth, kBandingR10);
}
BENCHMARK(BM_ColourSmooth_R10)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Bloom_Composite015(benchmark::State& state)
{
    runWindow(state, "MP_calcPixelImageBloom", MP_calcPixelImageBloom, 0.15f);
}
BENCHMARK(BM_Bloom_Composite015)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr float kNeonGlowSize = 0.5f;

void BM_NeonLight(benchmark::State& state)
{
    runWindow(state, "MP_calcPixelNeonLight", MP_calcPixelNeonLight, kNeonGlowSize);
    state.counters["glow_radius"] = MP_NeonLightGlowRadius(benchframe::kWidth, benchframe::kHeight, kNeonGlowSize);
}
BENCHMARK(BM_NeonLight)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

#ifdef QUORVEL_HAVE_OPENCV
// OpenCV's bilateral filter with about as many samples a pixel as the
// operator's window.
void openCvBilateralLike(benchmark::State& state, const char* name, float slider)
{
    MP_Init("", kThreads, 1920, 1080);
    const int samples = windowSamples(name, *windowParams(name, slider));
    MP_Release();
    benchframe::runOpenCVBilateral(state, benchframe::frame().pixels.data(), benchframe::kWidth, benchframe::kHeight,
                                   samples, kThreads);
}

void BM_OpenCV_Bilateral_LikeBandingR10(benchmark::State& state)
{
    openCvBilateralLike(state, "MP_calcPixelDeNoiseBanding", kBandingR10);
}
BENCHMARK(BM_OpenCV_Bilateral_LikeBandingR10)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCV_Bilateral_LikeVariance02(benchmark::State& state)
{
    openCvBilateralLike(state, "MP_calcPixelDeNoiseVariance", kVariance);
}
BENCHMARK(BM_OpenCV_Bilateral_LikeVariance02)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCV_Bilateral_LikeColourSmoothR10(benchmark::State& state)
{
    openCvBilateralLike(state, "MP_calcPixelColorSmooth", kBandingR10);
}
BENCHMARK(BM_OpenCV_Bilateral_LikeColourSmoothR10)->Unit(benchmark::kMillisecond)->UseRealTime();

// The frame's box blur at the neon glow radius.
void BM_OpenCV_Blur_NeonGlowRadius(benchmark::State& state)
{
    const int R = (int)MP_NeonLightGlowRadius(benchframe::kWidth, benchframe::kHeight, kNeonGlowSize);
    cv::setNumThreads(kThreads);
    benchframe::Frame& f = benchframe::frame();
    const cv::Mat frame(benchframe::kHeight, benchframe::kWidth, CV_16UC3, f.pixels.data());
    cv::Mat out;
    for (auto _ : state) {
        cv::blur(frame, out, cv::Size(2 * R + 1, 2 * R + 1));
        benchmark::DoNotOptimize(out.data);
    }
    state.counters["glow_radius"] = R;
}
BENCHMARK(BM_OpenCV_Blur_NeonGlowRadius)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
#endif

}  // namespace

BENCHMARK_MAIN();
