// The neighbourhood colour operators and the RAW passes on a 3840 x 2160
// frame of 48-bit noise at 8 engine threads: enhance at radius slider 0.05
// beside OpenCV's bilateralFilter on a float copy with about as many samples
// a pixel; the local white balance at the same radius for the record; the RAW
// geometry (lens and rotation) beside OpenCV's warpAffine (bilinear, 16-bit);
// the RAW pre-pass beside OpenCV's 3 x 3 blur followed by transform. The
// geometry pair runs once more at one thread, timed by the process's CPU
// time, which a loaded machine disturbs less than the wall time at eight.
#include "bench_bilateral_window.h"
#include "bench_frame.h"

#include "engine/compute/kernel_shape.h"
#include "engine/compute/operator_catalogue.h"
#include "engine/engine_init.h"
#include "engine/float_to_int.h"
#include "engine/operators/colour/edge_enhance.h"
#include "engine/operators/colour/edge_neighbourhood.h"
#include "engine/operators/colour/local_whitebalance.h"
#include "engine/operators/colour/raw_geometry.h"
#include "engine/operators/colour/raw_pre_pass.h"
#include "engine/params.h"
#include "engine/settings.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

namespace {

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

constexpr int kThreads = 8;
constexpr float kRadius = 0.05f;  // k0 = 12, step 2, radius 12

// Common base of the parameter blocks. Everything not set here or by the caller stays zero from
// the memset, so a new operator must fill each row it needs.
std::unique_ptr<MP_Params> block()
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    // windowBlock repeats this 0.5 when it sizes the kernel table; change both together.
    p->unit_kernel_multiplier = 0.5f;
    p->cpu_loopstep_mulitplier = 11.375f;
    return p;
}

// Lays out the rows for the named operator. Any name other than MP_calcPixelEnhance gets the white
// balance layout, where the last row is 2 instead of 4.
std::unique_ptr<MP_Params> windowBlock(const char* name)
{
    auto p = block();
    p->p[0][0] = kRadius;
    if (std::strcmp(name, "MP_calcPixelEnhance") == 0) {
        p->p[1][0] = 1.0f;
        // Six pairs, (0, 1), (0.2, 1) and so on up to (1, 1): the second value is 1 throughout, so
        // no position is favoured.
        for (int k = 0; k < 6; ++k) {
            p->p[3][2 * k] = 0.2f * (float)k;
            p->p[3][2 * k + 1] = 1.0f;
        }
        p->p[4][1] = 100.0f;
    } else {
        p->p[1][0] = 0.5f;
        p->p[2][1] = 100.0f;
    }
    // Must come after the rows are filled, because the radius is computed from the block. The max
    // keeps the table radius at 1 or more: a kernel radius of 1 gives 0.5, which truncates to 0
    // and is raised to 1.
    MP_CalcKernelShapeTable(std::max(1, MP_TruncToInt((float)MP_getKernelRadius(name, p.get()) * 0.5f)), p.get());
    return p;
}

std::unique_ptr<MP_Params> geometryBlock()
{
    auto p = block();
    // Sets the shared middle value first; rows 0 and 3 are then overwritten below, so the loop has
    // to stay ahead of them.
    for (int row : {0, 1, 2, 3, 5})
        p->p[row][0] = 0.5f;
    p->p[0][0] = 0.7f;  // lens
    p->p[3][0] = 0.3f;  // rotation
    p->p[6][0] = p->p[6][1] = 0.5f;
    p->p[7][0] = p->p[7][1] = 0.5f;
    for (int k = 0; k < 4; ++k)
        p->p[9][k] = 0.5f;
    return p;
}

std::unique_ptr<MP_Params> prePassBlock()
{
    auto p = block();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 1.0f;
    p->p[2][0] = p->p[2][1] = p->p[2][2] = 1.0f;
    // Entries 0, 4 and 8 are the diagonal of a 3 x 3 matrix stored by rows, so both rows hold the
    // identity, like the matrix in the OpenCV peer.
    for (int row : {3, 4})
        for (int k : {0, 4, 8})
            p->p[row][k] = 1.0f;
    return p;
}

// Counts the samples by running the engine's own window walk with a callback that only increments,
// so the figure follows the radius and step the operator derives from the same block.
int windowSamples(const MP_Params& base)
{
    MP_Params p = base;
    int r = 1, s = 1;
    MP_EdgeNeighbourhoodRadius(&p, &r, &s);
    MP_KernelWindow window;
    // The imagined picture is four reaches wide and high and the pixel sits at its centre, two
    // reaches from the borders, so the edges do not clip the count.
    MP_SetKernelWindow(&window, 4 * MP_KERNEL_TABLE_REACH, 4 * MP_KERNEL_TABLE_REACH, r, s, &p);
    int n = 0;
    MP_ForKernelWindow<true>(window, 2 * MP_KERNEL_TABLE_REACH, 2 * MP_KERNEL_TABLE_REACH,
                             [&](int, int, int64_t) { ++n; });
    return n;
}

// Times a driver on the shared noise frame. The result goes to the frame's second buffer, so every
// iteration reads the same input.
void runDriver(benchmark::State& state, Driver driver, const MP_Params& base)
{
    MP_Init("", kThreads, 1920, 1080);
    benchframe::Frame& f = benchframe::frame();
    for (auto _ : state) {
        // A fresh copy per run keeps anything the driver writes into its block from reaching the
        // next iteration.
        MP_Params p = base;
        driver(benchframe::kWidth, benchframe::kHeight, f.pixels.data(), f.copy.data(), 6, 6, &p);
        benchmark::ClobberMemory();
    }
    MP_Release();
}

void BM_Enhance_005(benchmark::State& state)
{
    const auto p = windowBlock("MP_calcPixelEnhance");
    runDriver(state, MP_calcPixelEnhance, *p);
    // Set after the timed loop, so counting does not add to the measured time.
    state.counters["samples"] = windowSamples(*p);
}
// The work is spread over engine threads, which the calling thread's CPU clock does not see, so
// wall time is used.
BENCHMARK(BM_Enhance_005)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LocalWhitebalance_005(benchmark::State& state)
{
    const auto p = windowBlock("MP_calcPixelLocalWhitebalance");
    runDriver(state, MP_calcPixelLocalWhitebalance, *p);
    state.counters["samples"] = windowSamples(*p);
}
BENCHMARK(BM_LocalWhitebalance_005)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RAWGeometry_LensRotation(benchmark::State& state)
{
    runDriver(state, MP_calcPixelRAWGeometry, *geometryBlock());
}
BENCHMARK(BM_RAWGeometry_LensRotation)->Unit(benchmark::kMillisecond)->UseRealTime();

// CPU time summed over all threads of the process, in seconds: 2 s and 500,000,000 ns give 2.5. It
// stands for the duration of a pass only when one thread does the work.
double processSeconds()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

void BM_RAWGeometry_LensRotation_OneThreadCPU(benchmark::State& state)
{
    MP_Init("", 1, 1920, 1080);
    benchframe::Frame& f = benchframe::frame();
    const auto base = geometryBlock();
    for (auto _ : state) {
        MP_Params p = *base;
        const double start = processSeconds();
        MP_calcPixelRAWGeometry(benchframe::kWidth, benchframe::kHeight, f.pixels.data(), f.copy.data(), 6, 6, &p);
        // Manual timing needs this call in every iteration; the block copy above lies outside the
        // measured span.
        state.SetIterationTime(processSeconds() - start);
        benchmark::ClobberMemory();
    }
    MP_Release();
}
BENCHMARK(BM_RAWGeometry_LensRotation_OneThreadCPU)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_CombinedPrePass(benchmark::State& state)
{
    runDriver(state, MP_calcPixelCombinedPrePass, *prePassBlock());
}
BENCHMARK(BM_CombinedPrePass)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef QUORVEL_HAVE_OPENCV
void BM_OpenCV_Bilateral_LikeEnhance(benchmark::State& state)
{
    // The engine is started only to derive the sample count and released again before OpenCV is
    // timed.
    MP_Init("", kThreads, 1920, 1080);
    const int samples = windowSamples(*windowBlock("MP_calcPixelEnhance"));
    MP_Release();
    benchframe::runOpenCVBilateral(state, benchframe::frame().pixels.data(), benchframe::kWidth, benchframe::kHeight,
                                   samples, kThreads);
}
BENCHMARK(BM_OpenCV_Bilateral_LikeEnhance)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCV_WarpAffine16(benchmark::State& state)
{
    cv::setNumThreads(kThreads);
    benchframe::Frame& f = benchframe::frame();
    // The matrix wraps the shared frame without copying it, so the source must stay unwritten.
    const cv::Mat source(benchframe::kHeight, benchframe::kWidth, CV_16UC3, f.pixels.data());
    cv::Mat out;
    // Turns by 4.4 degrees about the centre at scale 1. The output keeps the source size, so the
    // corners are cut off.
    const cv::Mat turn =
        cv::getRotationMatrix2D(cv::Point2f(benchframe::kWidth / 2.0f, benchframe::kHeight / 2.0f), 4.4, 1.0);
    for (auto _ : state) {
        cv::warpAffine(source, out, turn, source.size(), cv::INTER_LINEAR);
        benchmark::DoNotOptimize(out.data);
    }
}
BENCHMARK(BM_OpenCV_WarpAffine16)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCV_WarpAffine16_OneThreadCPU(benchmark::State& state)
{
    // OpenCV's thread count outlives this function, hence the reset to kThreads after the loop.
    cv::setNumThreads(1);
    benchframe::Frame& f = benchframe::frame();
    const cv::Mat source(benchframe::kHeight, benchframe::kWidth, CV_16UC3, f.pixels.data());
    cv::Mat out;
    const cv::Mat turn =
        cv::getRotationMatrix2D(cv::Point2f(benchframe::kWidth / 2.0f, benchframe::kHeight / 2.0f), 4.4, 1.0);
    for (auto _ : state) {
        const double start = processSeconds();
        cv::warpAffine(source, out, turn, source.size(), cv::INTER_LINEAR);
        state.SetIterationTime(processSeconds() - start);
        benchmark::DoNotOptimize(out.data);
    }
    cv::setNumThreads(kThreads);
}
BENCHMARK(BM_OpenCV_WarpAffine16_OneThreadCPU)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_OpenCV_Blur3Transform(benchmark::State& state)
{
    cv::setNumThreads(kThreads);
    benchframe::Frame& f = benchframe::frame();
    const cv::Mat source(benchframe::kHeight, benchframe::kWidth, CV_16UC3, f.pixels.data());
    cv::Mat blurred, out;
    const cv::Matx33f m(1, 0, 0, 0, 1, 0, 0, 0, 1);
    for (auto _ : state) {
        // Both outputs are allocated in the first iteration and reused afterwards, since size and
        // type do not change.
        cv::blur(source, blurred, cv::Size(3, 3));
        cv::transform(blurred, out, m);
        benchmark::DoNotOptimize(out.data);
    }
}
BENCHMARK(BM_OpenCV_Blur3Transform)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace

BENCHMARK_MAIN();
