// Soft contrast, retinex and the iterative tone mapping on a 3840 x 2160
// frame at 8 engine threads. Soft contrast runs beside OpenCV's detail
// enhancement of an 8-bit copy, retinex at five scales beside OpenCV's
// Gaussian blur of a float copy at the same five sigmas; the iterative
// contrast is reported alone.
#include "bench_frame.h"

#include "engine/engine_init.h"
#include "engine/operators/gradation/soft_contrast.h"
#include "engine/operators/tonemapping/iterative_tm.h"
#include "engine/operators/tonemapping/retinex.h"
#include "engine/params.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>
#endif

namespace {

// Each engine benchmark starts from blank, sets the rows its operator reads and hands the block to
// runEngine with a small lambda that makes the call. runEngine owns the engine's start and release
// and the timed loop; the operators read the shared frame's pixels and write to its copy buffer.
// The OpenCV references convert that same frame to the depth they need before their timing starts.
constexpr int kThreads = 8;

// make_unique value-initialises the block before these fields are set, so a benchmark only fills
// in the rows it needs.
std::unique_ptr<MP_Params> blank()
{
    auto p = std::make_unique<MP_Params>();
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 0.5f;
    return p;
}

// Writes a flat curve of six points as x, y pairs: x goes to the even entries and y to the odd
// ones. For k = 3 entry 6 becomes 0.6 and entry 7 becomes y. It takes the first twelve entries of
// the row.
void curve(MP_Params* p, int row, float y)
{
    for (int k = 0; k < 6; ++k) {
        p->p[row][2 * k] = 0.2f * (float)k;
        p->p[row][2 * k + 1] = y;
    }
}

template <class Run>
void runEngine(benchmark::State& state, const MP_Params& base, Run run)
{
    MP_Init("", kThreads, 1920, 1080);
    benchframe::Frame& f = benchframe::frame();
    for (auto _ : state) {
        // The operator gets a pointer to a copy, so whatever it changes there is gone before the
        // next iteration.
        MP_Params p = base;
        run(f, &p);
        benchmark::ClobberMemory();
    }
    MP_Release();
}

void BM_SoftContrast_Defaults(benchmark::State& state)
{
    auto p = blank();
    p->p[0][0] = 0.75f;
    p->p[1][0] = 0.375f;
    // The curve row and the row whose second entry is 100 differ between operators: 2 and 3 here,
    // 5 and 6 in the two benchmarks below.
    curve(p.get(), 2, 1.0f);
    p->p[3][1] = 100.0f;
    runEngine(state, *p, [](benchframe::Frame& f, MP_Params* q) {
        MP_calcPixelSoftContrast(benchframe::kWidth, benchframe::kHeight, f.pixels.data(), f.copy.data(), 6, 6, q);
    });
}
BENCHMARK(BM_SoftContrast_Defaults)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Retinex_N5(benchmark::State& state)
{
    auto p = blank();
    p->p[0][0] = 1.0f;
    p->p[1][0] = 0.3f;
    p->p[2][0] = 0.5f;
    curve(p.get(), 5, 1.0f);
    p->p[6][1] = 100.0f;
    runEngine(state, *p, [](benchframe::Frame& f, MP_Params* q) {
        MP_calcPixelRetinex(benchframe::kWidth, benchframe::kHeight, f.pixels.data(), f.copy.data(), 6, 6, q);
    });
}
BENCHMARK(BM_Retinex_N5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TMitercontrast_Defaults(benchmark::State& state)
{
    auto p = blank();
    p->p[1][0] = 0.501f;
    p->p[2][0] = 0.25f;
    curve(p.get(), 5, 1.0f);
    p->p[6][1] = 100.0f;
    runEngine(state, *p, [](benchframe::Frame& f, MP_Params* q) {
        MP_calcPixelTMitercontrast(benchframe::kWidth, benchframe::kHeight, f.pixels.data(), f.copy.data(), 6, 6, q);
    });
}
BENCHMARK(BM_TMitercontrast_Defaults)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef QUORVEL_HAVE_OPENCV
void BM_OpenCVDetailEnhance_8UC3(benchmark::State& state)
{
    cv::setNumThreads(kThreads);
    const cv::Mat frame16(benchframe::kHeight, benchframe::kWidth, CV_16UC3, benchframe::frame().pixels.data());
    cv::Mat frame8, out;
    // 65535 / 257 is exactly 255, so the full 16-bit range maps onto the full 8-bit range.
    frame16.convertTo(frame8, CV_8UC3, 1.0 / 257.0);
    for (auto _ : state) {
        cv::detailEnhance(frame8, out);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OpenCVDetailEnhance_8UC3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCVGaussian_FiveRetinexSigmas(benchmark::State& state)
{
    cv::setNumThreads(kThreads);
    const cv::Mat frame16(benchframe::kHeight, benchframe::kWidth, CV_16UC3, benchframe::frame().pixels.data());
    cv::Mat frame32, out;
    frame16.convertTo(frame32, CV_32FC3);
    float sigma[5];
    // The longer side sets the largest scale: 3840 / 20 = 192, within the limits of 20 and 250. A
    // longer side of 300 would give 15 and be raised to 20; one of 6000 would give 300 and be cut
    // to 250.
    MP_RetinexScales(sigma, 5, std::clamp(std::max(benchframe::kWidth, benchframe::kHeight) / 20, 20, 250));
    for (auto _ : state) {
        // One iteration covers all five blurs, so the reported time is their sum. Size(0, 0) lets
        // OpenCV derive each kernel size from its sigma, which must therefore be positive.
        for (float s : sigma)
            cv::GaussianBlur(frame32, out, cv::Size(0, 0), s);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OpenCVGaussian_FiveRetinexSigmas)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace

BENCHMARK_MAIN();
