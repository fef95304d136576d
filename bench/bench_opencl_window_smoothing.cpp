// Chromatic aberration (radius 0.4, strength 0.5) and colour clouds (radius
// 0.1, strength 0.5), their catalogue defaults, on a 3840 x 2160 frame of a
// gradient with fine noise: the kernels on PoCL's CPU device through
// executeKernel (upload, kernel and read-back in every iteration) beside the
// CPU drivers at 8 engine threads, given the header executeKernel fills.

#include "bench/bench_opencl_device.h"

#include "engine/compute/cpu_dispatcher.h"
#include "engine/compute/opencl_manager.h"
#include "engine/engine_init.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/settings.h"

#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

const int kWidth = 3840;
const int kHeight = 2160;
const int kThreads = 8;

// A horizontal grey ramp with separate noise in each channel. The largest value is 8000 + 12 x
// 3839 + 1023 = 55091, so nothing wraps at 16 bits.
std::vector<unsigned short> gradientFrame()
{
    std::vector<unsigned short> image((size_t)kWidth * kHeight * 3);
    uint32_t seed = 11;
    for (size_t i = 0; i < image.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        // Turns the value index into a column: i = 11521 is pixel 3840, which is column 0 of the
        // second row.
        const size_t x = i / 3 % kWidth;
        image[i] = (unsigned short)(8000 + 12 * x + (seed >> 22));
    }
    return image;
}

// Builds the settings for the operator called name. Strength sits in row 1 for both; the radius
// and the rows after it differ.
MP_Params windowBlock(const char* name)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.loopstep = 1;
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = 4.0f;
    p.p[1][0] = 0.5f;
    // Chromatic aberration has no curve, so its opacity is in row 2. Any other name gets the
    // colour clouds layout, with the curve in row 2 and the opacity in row 3.
    if (std::strcmp(name, "MP_calcPixelChromaticAberration") == 0) {
        p.p[0][0] = 0.4f;
        p.p[2][1] = 100.0f;
    } else {
        p.p[0][0] = 0.1f;
        // Six x, y pairs from (0, 1) to (1, 1) in steps of 0.2: a flat curve that weights all
        // inputs alike.
        for (int k = 0; k < 6; ++k) {
            p.p[2][2 * k] = 0.2f * (float)k;
            p.p[2][2 * k + 1] = 1.0f;
        }
        p.p[3][1] = 100.0f;
    }
    return p;
}

// Input and output are separate buffers, so each iteration filters the same picture instead of
// smoothing an already smoothed one.
void runOnDevice(benchmark::State& state, const char* name)
{
    if (!prepareOpenCLCpuDevice()) {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
    const std::vector<unsigned short> input = gradientFrame();
    std::vector<unsigned short> out(input.size());
    for (auto _ : state) {
        // A fresh block each time, because executeKernel writes to its header.
        MP_Params p = windowBlock(name);
        OpenCLManager::getInstance()->executeKernel(name, kWidth, kHeight, const_cast<unsigned short*>(input.data()),
                                                    out.data(), 6, 6, &p, -1, 0.0f, 1.0f, true, true);
    }
    // Must come before the mode is reset, or a run that fell back to the CPU would pass for a
    // device run.
    if (MP_UI_GetCalcMode() != MP_CALCMODE_OPENCL_CPU)
        state.SkipWithError("the run fell back to the CPU");
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}

// Times the CPU driver directly, without executeKernel around it. One untimed pass through
// executeKernel first supplies the header values the driver needs.
void runDriver(benchmark::State& state, const char* name)
{
    if (!prepareOpenCLCpuDevice()) {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    // The header executeKernel fills, from a CPU-mode run.
    std::vector<unsigned short> input = gradientFrame();
    std::vector<unsigned short> out(input.size());
    MP_Params filled = windowBlock(name);
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    OpenCLManager::getInstance()->executeKernel(name, kWidth, kHeight, input.data(), out.data(), 6, 6, &filled, -1,
                                                0.0f, 1.0f, true, true);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    // Only now is the engine set to 8 threads, after the header has been filled, so the timed loop
    // runs at the stated thread count.
    MP_Init("", kThreads, 1920, 1080);
    for (auto _ : state) {
        // The driver gets a copy, so anything it changes in the block does not reach the next
        // iteration.
        MP_Params p = filled;
        MP_calcCPUKernel(name, kWidth, kHeight, input.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f);
        benchmark::ClobberMemory();
    }
    // Puts the engine back to one thread per logical core, so the 8-thread setting does not carry
    // over to later benchmarks.
    MP_Init("", QThread::idealThreadCount(), 1920, 1080);
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}

// The name given here selects both the settings and the operator, so it must match the string
// compared in windowBlock exactly; a misspelling would silently pick the colour clouds settings.
void BM_ChromaticAberrationPoclOnePass(benchmark::State& state)
{
    runOnDevice(state, "MP_calcPixelChromaticAberration");
}
void BM_ChromaticAberrationCpuDriver8Threads(benchmark::State& state)
{
    runDriver(state, "MP_calcPixelChromaticAberration");
}
void BM_ColorCloudsPoclOnePass(benchmark::State& state)
{
    runOnDevice(state, "MP_calcPixelColorClouds");
}
void BM_ColorCloudsCpuDriver8Threads(benchmark::State& state)
{
    runDriver(state, "MP_calcPixelColorClouds");
}

}  // namespace

// The device runs first: a driver run re-initialises the engine, which
// forgets the device's allocation limit.
BENCHMARK(BM_ChromaticAberrationPoclOnePass)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ColorCloudsPoclOnePass)->Unit(benchmark::kMillisecond)->UseRealTime();
// Benchmarks run in the order of registration, so a new device benchmark belongs above this line.
BENCHMARK(BM_ChromaticAberrationCpuDriver8Threads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ColorCloudsCpuDriver8Threads)->Unit(benchmark::kMillisecond)->UseRealTime();
