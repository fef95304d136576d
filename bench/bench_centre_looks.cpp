// Centre-based and colour looks on a 3840 x 2160 frame of 48-bit noise at 8
// engine threads. Focus at radius factor 0.1 (50 px, step 3 with multiplier
// 17.5: about 850 samples a pixel) beside OpenCV's bilateralFilter of a
// float copy with a 33-pixel window (about as many samples); chromatic zoom
// beside a bilinear remap of each channel; the per-pixel looks beside a
// frame copy.
#include "bench/bench_window_block.h"
#include "engine/compute/kernel_shape.h"
#include "engine/engine_init.h"
#include "engine/operators/blur/chromatic_zoom.h"
#include "engine/operators/blur/colour_looks.h"
#include "engine/operators/blur/focus.h"
#include "engine/operators/blur/vignette.h"
#include "engine/params.h"

#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace benchframe;

namespace {

// Times six looks through one shared harness, with a frame copy and two library filters on the
// same noise as yardsticks. Each look passes runLook its driver and a small function that fills in
// the parameters. runLook owns the engine's start and release, makes the frame, does one untimed
// run and then times the driver with a new block an iteration. The yardsticks stay outside the
// harness and start no engine.
constexpr int kThreads = 8;
constexpr int kWidth = 3840;
constexpr int kHeight = 2160;

std::vector<uint16_t> noiseFrame()
{
    std::vector<uint16_t> pixels((size_t)kWidth * kHeight * 3);
    uint32_t seed = 7;
    for (uint16_t& v : pixels) {
        seed = seed * 1664525u + 1013904223u;
        // The shift leaves 12 bits, 0 to 4095, so values lie between 20000 and 24095 and cannot
        // overflow 16 bits.
        v = (uint16_t)(20000 + (seed >> 20));
    }
    return pixels;
}

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// `set` is a plain function pointer, so the lambdas passed in must not capture anything. It is
// called once for the warm-up and once an iteration, and must write all the values its look needs
// each time.
void runLook(benchmark::State& state, Driver driver, void (*set)(MP_Params*))
{
    MP_Init("", kThreads, 1920, 1080);
    const std::vector<uint16_t> in = noiseFrame();
    std::vector<uint16_t> out(in.size());
    // One run before timing: the scratch image and the tables are then
    // touched, as the OpenCV peers' outputs are by their own warm-up run.
    auto warm = windowBlock();
    set(warm.get());
    // The cast just fits the driver's signature: `in` is a const vector, so a driver used here
    // must not write to its source.
    driver(kWidth, kHeight, const_cast<uint16_t*>(in.data()), out.data(), 6, 6, warm.get());
    for (auto _ : state) {
        // Building and filling the block is part of the timed work. For BM_Focus that includes
        // computing the kernel shape table anew in each iteration.
        auto p = windowBlock();
        set(p.get());
        driver(kWidth, kHeight, const_cast<uint16_t*>(in.data()), out.data(), 6, 6, p.get());
    }
    MP_Release();
}

void BM_Focus(benchmark::State& state)
{
    runLook(state, MP_calcPixelFocus, [](MP_Params* p) {
        // The 50 belongs to the radius factor 0.1 set below, so the two have to change together. A
        // disc of radius 50 covers about 7850 pixels, and step 3 takes one in nine, about 870.
        MP_CalcKernelShapeTable(50, p);
        p->cpu_loopstep_mulitplier = 17.5f;
        p->p[0][0] = 0.1f;
        p->p[1][0] = 0.3f;
        p->p[2][0] = p->p[2][1] = 0.5f;
        p->p[3][1] = 100.0f;
    });
}

void BM_ChromaticZoom(benchmark::State& state)
{
    runLook(state, MP_calcPixelChromaticZoom, [](MP_Params* p) {
        p->p[0][0] = 0.7f;
        p->p[1][0] = 0.4f;
        p->p[2][0] = 0.9f;
        p->p[4][0] = p->p[4][1] = 0.5f;
        p->p[5][1] = 100.0f;
    });
}

void BM_Vignette(benchmark::State& state)
{
    runLook(state, MP_calcPixelVignette, [](MP_Params* p) {
        p->p[0][0] = 0.3f;
        p->p[1][0] = 0.4f;
        p->p[3][0] = p->p[3][1] = 0.5f;
        p->p[4][2] = 1.0f;
        p->p[5][1] = 100.0f;
    });
}

void BM_CenterLight(benchmark::State& state)
{
    runLook(state, MP_calcPixelCenterLight, [](MP_Params* p) {
        p->p[0][0] = 0.8f;
        p->p[1][0] = 0.3f;
        p->p[3][0] = p->p[3][1] = 0.5f;
        p->p[4][1] = 100.0f;
    });
}

// The flat curve goes in at index 0 and the single values into rows 1 and 2; BM_BleachBypass has
// its curve at index 2 and single values in rows 0, 1 and 3.
void BM_SinCity(benchmark::State& state)
{
    runLook(state, MP_calcPixelSinCity, [](MP_Params* p) {
        fillFlatCurve(p, 0);
        p->p[1][2] = 1.0f;
        p->p[2][1] = 100.0f;
    });
}

void BM_BleachBypass(benchmark::State& state)
{
    runLook(state, MP_calcPixelBleachBypass, [](MP_Params* p) {
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.5f;
        fillFlatCurve(p, 2);
        p->p[3][1] = 100.0f;
    });
}

void BM_FrameCopy(benchmark::State& state)
{
    const std::vector<uint16_t> in = noiseFrame();
    std::vector<uint16_t> out(in.size());
    for (auto _ : state) {
        // Two bytes a value: 3840 * 2160 * 3 * 2 = 49766400 bytes an iteration.
        std::memcpy(out.data(), in.data(), in.size() * 2);
        benchmark::ClobberMemory();
    }
}

#ifdef QUORVEL_HAVE_OPENCV
void BM_OpenCvBilateral(benchmark::State& state)
{
    cv::setNumThreads(kThreads);
    const std::vector<uint16_t> in = noiseFrame();
    cv::Mat frame(kHeight, kWidth, CV_16UC3, const_cast<uint16_t*>(in.data())), floats, out;
    // Scaled to 0..1, the noise spans at most 4095 / 65535, about 0.06 a channel, well inside the
    // colour sigma of 0.25 used below.
    frame.convertTo(floats, CV_32FC3, 1.0 / 65535.0);
    // Untimed run that allocates `out`; the timed runs find it at the right size and reuse it.
    // Diameter 33 means radius 16, a disc of 797 samples.
    cv::bilateralFilter(floats, out, 33, 0.25, 25.0);
    for (auto _ : state)
        cv::bilateralFilter(floats, out, 33, 0.25, 25.0);
}

void BM_OpenCvRemap(benchmark::State& state)
{
    cv::setNumThreads(kThreads);
    const std::vector<uint16_t> in = noiseFrame();
    cv::Mat frame(kHeight, kWidth, CV_16UC3, const_cast<uint16_t*>(in.data()));
    std::vector<cv::Mat> channels, moved(3);
    // Splits the frame so that each channel is moved by a remap of its own, and the loop below
    // times three remaps an iteration.
    cv::split(frame, channels);
    cv::Mat mapX(kHeight, kWidth, CV_32FC1), mapY(kHeight, kWidth, CV_32FC1);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // remap looks up the source position for each target pixel, so dividing by 1.01
            // enlarges the picture by one percent about its centre. Column 0 reads from -1920 /
            // 1.01 + 1920, about 19.01, and column 3839 from 3820. Reads stay inside the frame, so
            // the constant border is not used.
            mapX.at<float>(y, x) = (x - kWidth / 2) / 1.01f + kWidth / 2;
            mapY.at<float>(y, x) = (y - kHeight / 2) / 1.01f + kHeight / 2;
        }
    // Untimed pass that allocates and touches the three outputs.
    for (int k = 0; k < 3; ++k)
        cv::remap(channels[k], moved[k], mapX, mapY, cv::INTER_LINEAR, cv::BORDER_CONSTANT);
    for (auto _ : state)
        for (int k = 0; k < 3; ++k)
            cv::remap(channels[k], moved[k], mapX, mapY, cv::INTER_LINEAR, cv::BORDER_CONSTANT);
}
BENCHMARK(BM_OpenCvBilateral)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCvRemap)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

// Wall-clock time is the measure because the work is spread over threads, and the calling thread's
// CPU time would leave out the others.
BENCHMARK(BM_Focus)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ChromaticZoom)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Vignette)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CenterLight)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SinCity)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BleachBypass)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
