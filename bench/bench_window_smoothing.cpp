// The edge-keeping window operators on a 3840 x 2160 frame of 48-bit noise at
// 8 engine threads, each at its catalogue default: image smoothing, channel
// smoothing and veiling glare at radius factor 0.02, chromatic aberration at
// 0.4 (strength 0.5), colour clouds at 0.1 (strength 0.5). Beside each,
// OpenCV's bilateralFilter on a float copy of the frame with about as many
// samples a pixel as the operator's window (counters "samples" and
// "cv_samples"). Parameter blocks are filled as the operator dispatch fills
// them for a CPU run.
#include "bench_bilateral_window.h"
#include "bench_frame.h"

#include "engine/compute/kernel_shape.h"
#include "engine/compute/operator_catalogue.h"
#include "engine/engine_init.h"
#include "engine/float_to_int.h"
#include "engine/operators/blur/chromatic_aberration.h"
#include "engine/operators/blur/color_clouds.h"
#include "engine/operators/blur/image_smooth.h"
#include "engine/operators/blur/veiling_glare.h"
#include "engine/operators/denoise/kernel_window.h"
#include "engine/params.h"
#include "engine/settings.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// Goes to MP_Init and to the OpenCV reference, so both sides of a pair are given the same thread
// count.
constexpr int kThreads = 8;
// Used twice in block, as the multiplier in the parameters and as the scale of the kernel table's
// radius. The two have to agree, so change them together here.
constexpr float kUnitKernel = 0.5f;

// The name looks up the kernel radius. The driver pointer is both the function that is timed and
// the key by which block and windowSamples choose the operator's parameter layout and radius rule.
struct Operator {
    const char* name;
    Driver driver;
    float radius;  // p[0][0]
};

const Operator kImageSmooth{"MP_calcPixelImageSmooth", MP_calcPixelImageSmooth, 0.02f};
const Operator kChannelSmooth{"MP_calcPixelChannelSmooth", MP_calcPixelChannelSmooth, 0.02f};
const Operator kGlare{"MP_calcPixelVeilingGlare", MP_calcPixelVeilingGlare, 0.02f};
const Operator kAberration{"MP_calcPixelChromaticAberration", MP_calcPixelChromaticAberration, 0.4f};
const Operator kClouds{"MP_calcPixelColorClouds", MP_calcPixelColorClouds, 0.1f};

// The order matters: common values and a flat curve come first, then the operator's own overrides,
// and the kernel table last, because its radius is read from the filled block.
std::unique_ptr<MP_Params> block(const Operator& op)
{
    auto p = std::make_unique<MP_Params>();
    p->loopstep = 1;
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->unit_kernel_multiplier = kUnitKernel;
    p->cpu_loopstep_mulitplier = 11.375f;
    p->p[0][0] = op.radius;
    p->p[1][0] = 0.5f;
    // Writes six x and y pairs to row 2, (0, 1), (0.2, 1) and so on up to (1, 1). The branches
    // below may overwrite part or all of the row, so this has to run before them.
    for (int k = 0; k < 6; ++k) {
        p->p[2][2 * k] = 0.2f * (float)k;
        p->p[2][2 * k + 1] = 1.0f;
    }
    if (op.driver == MP_calcPixelChannelSmooth) {
        p->p[2][0] = p->p[3][0] = 0.5f;
        p->p[4][1] = 100.0f;
    } else if (op.driver == MP_calcPixelChromaticAberration) {
        // Row 2 holds a single value here instead of a curve, so the points written above are
        // cleared first.
        std::fill(std::begin(p->p[2]), std::end(p->p[2]), 0.0f);
        p->p[2][1] = 100.0f;
    } else {
        p->p[3][1] = 100.0f;
    }
    // The scaled radius is cut to a whole number and kept at 1 or more: 25 gives 12.5 and then 12,
    // while 1 gives 0.5 and would otherwise end as 0.
    MP_CalcKernelShapeTable(std::max(1, MP_TruncToInt((float)MP_getKernelRadius(op.name, p.get()) * kUnitKernel)),
                            p.get());
    return p;
}

// Samples of the window of an interior pixel.
int windowSamples(const Operator& op)
{
    auto p = block(op);
    int r = 1, s = 1;
    // Chromatic aberration has its own radius function and keeps the step s at 1; for the others
    // MP_LoopstepRadius fills in both.
    if (op.driver == MP_calcPixelChromaticAberration)
        r = MP_ChromaticAberrationRadius(p.get());
    else
        MP_LoopstepRadius(p->p[0][0], 500.0f, p.get(), &r, &s);
    MP_KernelWindow window;
    // The assumed image is four table reaches wide and high, and the sampled pixel sits two
    // reaches from the borders, so a window within that distance is not clipped.
    MP_SetKernelWindow(&window, 4 * MP_KERNEL_TABLE_REACH, 4 * MP_KERNEL_TABLE_REACH, r, s, p.get());
    int n = 0;
    MP_ForKernelWindow<true>(window, 2 * MP_KERNEL_TABLE_REACH, 2 * MP_KERNEL_TABLE_REACH,
                             [&](int, int, int64_t) { ++n; });
    return n;
}

void runOperator(benchmark::State& state, const Operator& op)
{
    MP_Init("", kThreads, 1920, 1080);
    benchframe::Frame& f = benchframe::frame();
    const auto base = block(op);
    for (auto _ : state) {
        // The driver receives a writable block, so each iteration starts from a fresh copy and
        // nothing one run changes can reach the next.
        MP_Params p = *base;
        op.driver(benchframe::kWidth, benchframe::kHeight, f.pixels.data(), f.copy.data(), 6, 6, &p);
        benchmark::ClobberMemory();
    }
    // Counted after the loop, outside the measured time, but before the engine is released.
    state.counters["samples"] = windowSamples(op);
    MP_Release();
}

#ifdef QUORVEL_HAVE_OPENCV
void openCvLike(benchmark::State& state, const Operator& op)
{
    // The engine is up only while the samples are counted and is released before the OpenCV filter
    // is timed.
    MP_Init("", kThreads, 1920, 1080);
    const int samples = windowSamples(op);
    MP_Release();
    benchframe::runOpenCVBilateral(state, benchframe::frame().pixels.data(), benchframe::kWidth, benchframe::kHeight,
                                   samples, kThreads);
}
// Registers the operator and its OpenCV counterpart next to each other. Real time is reported
// because work on other threads would be missing from the calling thread's CPU time.
#define WINDOW_BENCH(Name, op)                                                                                  \
    void BM_##Name(benchmark::State& state) { runOperator(state, op); }                                        \
    BENCHMARK(BM_##Name)->Unit(benchmark::kMillisecond)->UseRealTime();                                         \
    void BM_OpenCV_Bilateral_Like##Name(benchmark::State& state) { openCvLike(state, op); }                     \
    BENCHMARK(BM_OpenCV_Bilateral_Like##Name)->Unit(benchmark::kMillisecond)->UseRealTime();
#else
#define WINDOW_BENCH(Name, op)                                                                                  \
    void BM_##Name(benchmark::State& state) { runOperator(state, op); }                                        \
    BENCHMARK(BM_##Name)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

WINDOW_BENCH(ImageSmooth, kImageSmooth)
WINDOW_BENCH(ChannelSmooth, kChannelSmooth)
WINDOW_BENCH(VeilingGlare, kGlare)
WINDOW_BENCH(ChromaticAberration, kAberration)
WINDOW_BENCH(ColorClouds, kClouds)

}  // namespace

BENCHMARK_MAIN();
