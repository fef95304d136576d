// The banding denoise at r0 = 10 on a 1920 x 1080 frame of a gradient with
// fine noise: the kernel on PoCL's CPU device through executeKernel (upload,
// kernel and read-back in every iteration, and the kernel alone inside a
// device chain) beside the CPU driver at 8 engine threads, given the header
// executeKernel fills, and OpenCV's bilateralFilter on a float copy with about
// as many samples a pixel as the kernel's window (counters "samples" and
// "cv_samples").

#include "bench/bench_bilateral_window.h"
#include "bench/bench_opencl_device.h"

#include "engine/compute/opencl_manager.h"
#include "engine/engine_init.h"
#include "engine/operators/denoise/banding_denoise.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/settings.h"

#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

const int kWidth = 1920;
const int kHeight = 1080;
const int kThreads = 8;
const char* const kName = "MP_calcPixelDeNoiseBanding";

std::vector<unsigned short> gradientFrame()
{
    std::vector<unsigned short> image((size_t)kWidth * kHeight * 3);
    uint32_t seed = 11;
    for (size_t i = 0; i < image.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        const size_t x = i / 3 % kWidth;
        image[i] = (unsigned short)(8000 + 25 * x + (seed >> 22));
    }
    return image;
}

// Slider 0.04: r0 = (int)(0.04 x 500 x 0.5) = 10 at the engine's unit
// multiplier; strength 0.5, curve 1, no layer method, opacity 100.
MP_Params bandingBlock()
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.loopstep = 1;
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = 4.0f;
    p.p[0][0] = 0.04f;
    p.p[1][0] = 0.5f;
    for (int k = 0; k < 6; ++k) {
        p.p[2][2 * k] = 0.2f * (float)k;
        p.p[2][2 * k + 1] = 1.0f;
    }
    p.p[3][1] = 100.0f;
    return p;
}

// The block with the header executeKernel fills, from a device run.
MP_Params filledBlock()
{
    std::vector<unsigned short> image = gradientFrame();
    MP_Params p = bandingBlock();
    OpenCLManager::getInstance()->executeKernel(kName, kWidth, kHeight, image.data(), image.data(), 6, 6, &p, -1,
                                                0.0f, 1.0f, true, true);
    return p;
}

// Samples of the kernel's window of an interior pixel.
int windowSamples(const MP_Params& p)
{
    const int r0 = (int)(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    const int s = p.loopstep + r0 / (int)p.gpu_loopstep_mulitplier;
    const int r = r0 - r0 % s < 1 ? 1 : r0 - r0 % s;
    int n = 0;
    for (int ky = -r; ky <= r; ky += s)
        n += 2 * (p.lx[MP_MAX_KERNEL_HEIGHT + ky] / s) + 1;
    return n;
}

bool startDevice(benchmark::State& state)
{
    if (!prepareOpenCLCpuDevice()) {
        state.SkipWithError("no OpenCL CPU device");
        return false;
    }
    MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
    return true;
}

void BM_BandingR10PoclOnePass(benchmark::State& state)
{
    if (!startDevice(state))
        return;
    const std::vector<unsigned short> input = gradientFrame();
    std::vector<unsigned short> out(input.size());
    for (auto _ : state) {
        MP_Params p = bandingBlock();
        OpenCLManager::getInstance()->executeKernel(kName, kWidth, kHeight, const_cast<unsigned short*>(input.data()),
                                                    out.data(), 6, 6, &p, -1, 0.0f, 1.0f, true, true);
    }
    if (MP_UI_GetCalcMode() != MP_CALCMODE_OPENCL_CPU)
        state.SkipWithError("the run fell back to the CPU");
    state.counters["samples"] = windowSamples(filledBlock());
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}

// The kernel alone: the image stays on the device between the steps.
void BM_BandingR10PoclKernelOnly(benchmark::State& state)
{
    if (!startDevice(state))
        return;
    std::vector<unsigned short> image = gradientFrame();
    OpenCLManager* m = OpenCLManager::getInstance();
    MP_Params p = bandingBlock();
    m->executeKernel(kName, kWidth, kHeight, image.data(), image.data(), 6, 6, &p, -1, 0.0f, 1.0f, true, false);
    for (auto _ : state) {
        p = bandingBlock();
        m->executeKernel(kName, kWidth, kHeight, image.data(), image.data(), 6, 6, &p, -1, 0.0f, 1.0f, false, false);
    }
    p = bandingBlock();
    m->executeKernel(kName, kWidth, kHeight, image.data(), image.data(), 6, 6, &p, -1, 0.0f, 1.0f, false, true);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}

void BM_BandingR10CpuDriver8Threads(benchmark::State& state)
{
    if (!startDevice(state))
        return;
    const MP_Params filled = filledBlock();
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_Init("", kThreads, 1920, 1080);
    const std::vector<unsigned short> input = gradientFrame();
    std::vector<unsigned short> out(input.size());
    for (auto _ : state) {
        MP_Params p = filled;
        MP_calcPixelDeNoiseBanding(kWidth, kHeight, const_cast<unsigned short*>(input.data()), out.data(), 6, 6, &p);
        benchmark::ClobberMemory();
    }
    MP_Init("", QThread::idealThreadCount(), 1920, 1080);
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}

#ifdef QUORVEL_HAVE_OPENCV
void BM_BandingR10OpenCVBilateral(benchmark::State& state)
{
    if (!startDevice(state))
        return;
    const int samples = windowSamples(filledBlock());
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    std::vector<unsigned short> input = gradientFrame();
    benchframe::runOpenCVBilateral(state, input.data(), kWidth, kHeight, samples, kThreads);
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}
#endif

}  // namespace

BENCHMARK(BM_BandingR10PoclOnePass)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BandingR10PoclKernelOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BandingR10CpuDriver8Threads)->Unit(benchmark::kMillisecond)->UseRealTime();
#ifdef QUORVEL_HAVE_OPENCV
BENCHMARK(BM_BandingR10OpenCVBilateral)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif
