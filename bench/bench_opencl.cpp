// Colour-space conversion of a UHD frame: the CPU driver against the same
// operator run through executeKernel on PoCL's CPU device (upload, kernel and
// read-back in every iteration, and the kernel alone inside a device chain).

#include "engine/compute/opencl_manager.h"
#include "bench/bench_opencl_device.h"
#include "engine/engine_init.h"
#include "engine/operators/blur/color_space_conversion.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <QCoreApplication>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

const int kWidth = 3840;
const int kHeight = 2160;
const char* const kName = "MP_calcPixelColorSpaceConversion";

// The fixed seed gives each benchmark the same noise. The upper 16 bits are taken because the low
// bits of such a generator repeat after short periods.
std::vector<unsigned short> frame()
{
    std::vector<unsigned short> image((size_t)kWidth * kHeight * 3);
    uint32_t seed = 1;
    for (unsigned short& value : image) {
        seed = seed * 1664525u + 1013904223u;
        value = (unsigned short)(seed >> 16);
    }
    return image;
}

// Everything not set here stays zero through the memset.
MP_Params params()
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = 4.0f;
    // The two matrices are inverses up to rounding: the first row of fromXYZ times the first
    // column of toXYZ is 1.3666 - 0.3598 - 0.0068 = 1.0000. Change them only as a pair.
    const float toXYZ[9] = {0.4360747f, 0.3850649f, 0.1430804f, 0.2225045f, 0.7168786f,
                            0.0606169f, 0.0139322f, 0.0971045f, 0.7141733f};
    const float fromXYZ[9] = {3.133856f, -1.6168667f, -0.4906146f, -0.9787684f, 1.9161415f,
                              0.033454f, 0.0719453f, -0.2289914f, 1.4052427f};
    for (int i = 0; i < 9; ++i) {
        p.p[3][i] = toXYZ[i];
        p.p[4][i] = fromXYZ[i];
    }
    return p;
}

// Source and destination are the same buffer, so each iteration converts the result of the one
// before, not the original noise.
void BM_ColorSpaceConversionCpuDriver(benchmark::State& state)
{
    std::vector<unsigned short> image = frame();
    MP_Params p = params();
    for (auto _ : state) {
        MP_calcPixelColorSpaceConversion(kWidth, kHeight, image.data(), image.data(), 6, 6, &p);
        benchmark::DoNotOptimize(image.data());
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}

// The last two arguments of executeKernel mark the start and the end of a device chain: the first
// uploads the image, the second reads it back. Both are true here, so each iteration pays for the
// full round trip.
void BM_ColorSpaceConversionPoclOnePass(benchmark::State& state)
{
    if (!prepareOpenCLCpuDevice()) {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
    std::vector<unsigned short> image = frame();
    for (auto _ : state) {
        MP_Params p = params();
        OpenCLManager::getInstance()->executeKernel(kName, kWidth, kHeight, image.data(), image.data(), 6, 6, &p, -1,
                                                    0.0f, 1.0f, true, true);
    }
    // Without this check a fallback would report the CPU driver's time as the device's. It has to
    // read the mode before the next line resets it.
    if (MP_UI_GetCalcMode() != MP_CALCMODE_OPENCL_CPU)
        state.SkipWithError("the run fell back to the CPU");
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}

// The kernel alone: the image stays on the device between the steps.
void BM_ColorSpaceConversionPoclChained(benchmark::State& state)
{
    if (!prepareOpenCLCpuDevice()) {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
    std::vector<unsigned short> image = frame();
    OpenCLManager* m = OpenCLManager::getInstance();
    MP_Params p = params();
    // Opens the chain before timing: the image is uploaded and the result stays on the device.
    m->executeKernel(kName, kWidth, kHeight, image.data(), image.data(), 6, 6, &p, -1, 0.0f, 1.0f, true, false);
    for (auto _ : state) {
        // The block is rebuilt for each step because executeKernel fills its header, so no step
        // starts from the values of the last.
        p = params();
        m->executeKernel(kName, kWidth, kHeight, image.data(), image.data(), 6, 6, &p, -1, 0.0f, 1.0f, false,
                         false);
    }
    // Closes the chain outside the timed loop, reading the image back once.
    p = params();
    m->executeKernel(kName, kWidth, kHeight, image.data(), image.data(), 6, 6, &p, -1, 0.0f, 1.0f, false, true);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}

}  // namespace

// Wall time is used because the work runs on other threads, whose CPU time the calling thread's
// clock would miss.
BENCHMARK(BM_ColorSpaceConversionCpuDriver)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ColorSpaceConversionPoclOnePass)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ColorSpaceConversionPoclChained)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Sets up the engine once for all three benchmarks, which do not initialise it themselves.
    MP_Init("", QThread::idealThreadCount(), 1920, 1080);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The manager goes while the application object still exists, since app is destroyed only on
    // return.
    OpenCLManager::destroyInstance();
    return 0;
}
