// The 3 x 3 denoisers on a 3840 x 2160 frame at 1 and 8 threads: the median
// beside OpenCV's medianBlur (3 x 3, 16-bit, three channels), the average
// and the sub-average beside OpenCV's 3 x 3 GaussianBlur of the same frame,
// and gap-fill at ten passes. All are near the memory floor; read them as
// ratios to their reference at the same thread count (the argument: engine
// or OpenCV threads).
#include "bench/bench_frame.h"
#include "engine/engine_init.h"
#include "engine/operators/denoise/average_denoise.h"
#include "engine/operators/denoise/gapfill_denoise.h"
#include "engine/operators/denoise/median_denoise.h"
#include "engine/operators/denoise/sub_average_denoise.h"
#include "engine/params.h"

#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <algorithm>
#include <memory>

using namespace benchframe;

namespace {

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

std::unique_ptr<MP_Params> denoiseParams(float p00, float p10, int curveRow)
{
    auto params = std::make_unique<MP_Params>();
    params->lumr = 0.3333f;
    params->lumg = 0.3334f;
    params->lumb = 0.3333f;
    for (int k = 0; k < 6; ++k) {
        params->p[curveRow][2 * k] = 0.2f * (float)k;
        params->p[curveRow][2 * k + 1] = 1.0f;
    }
    params->p[0][0] = p00;
    params->p[1][0] = p10;
    params->p[2][1] = 100.0f;
    params->p[4][1] = 100.0f;
    return params;
}

void runDriver(benchmark::State& state, Driver driver, const MP_Params& base)
{
    MP_Init("", (int)state.range(0), 1920, 1080);
    Frame& f = frame();
    // One untimed call: the scratch block is then allocated and paged in,
    // as on every frame after the first.
    MP_Params warm = base;
    driver(kWidth, kHeight, f.pixels.data(), f.copy.data(), 6, 6, &warm);
    for (auto _ : state) {
        MP_Params params = base;
        driver(kWidth, kHeight, f.pixels.data(), f.copy.data(), 6, 6, &params);
    }
    MP_Release();
}

void BM_DeNoiseMedian(benchmark::State& state)
{
    runDriver(state, MP_calcPixelDeNoiseMedian, *denoiseParams(1.0f, 0.0f, 1));
}

// The exposure series' form: an amount below 1 and a curve that spares the
// darkest and brightest tones, so every pixel is mixed.
void BM_DeNoiseMedianMixed(benchmark::State& state)
{
    auto params = denoiseParams(0.8f, 0.0f, 1);
    const float curve[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};
    std::copy(curve, curve + 12, params->p[1]);
    runDriver(state, MP_calcPixelDeNoiseMedian, *params);
}

void BM_DeNoiseAverage(benchmark::State& state)
{
    runDriver(state, MP_calcPixelDeNoiseAverage, *denoiseParams(1.0f, 0.0f, 1));
}

void BM_SubDeNoiseAverage(benchmark::State& state)
{
    runDriver(state, MP_calcPixelSubDeNoiseAverage, *denoiseParams(1.0f, 1.0f, 3));
}

void BM_DeNoiseGapfillTenPasses(benchmark::State& state)
{
    auto params = denoiseParams(0.2f, 1.0f, 3);
    params->p[2][0] = 0.5f;
    runDriver(state, MP_calcPixelDeNoiseGapfill, *params);
}

#ifdef QUORVEL_HAVE_OPENCV
void runOpenCV(benchmark::State& state, void (*filter)(const cv::Mat&, cv::Mat&))
{
    cv::setNumThreads((int)state.range(0));
    Frame& f = frame();
    const cv::Mat in(kHeight, kWidth, CV_16UC3, f.pixels.data());
    cv::Mat out(kHeight, kWidth, CV_16UC3, f.copy.data());
    for (auto _ : state)
        filter(in, out);
}

void BM_OpenCVMedianBlur(benchmark::State& state)
{
    runOpenCV(state, [](const cv::Mat& in, cv::Mat& out) { cv::medianBlur(in, out, 3); });
}

void BM_OpenCVGaussianBlur(benchmark::State& state)
{
    runOpenCV(state, [](const cv::Mat& in, cv::Mat& out) { cv::GaussianBlur(in, out, cv::Size(3, 3), 0); });
}
#endif

}  // namespace

#define SMALL_DENOISE_BENCH(fn) \
    BENCHMARK(fn)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()

BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
SMALL_DENOISE_BENCH(BM_DeNoiseMedian);
SMALL_DENOISE_BENCH(BM_DeNoiseMedianMixed);
SMALL_DENOISE_BENCH(BM_DeNoiseAverage);
SMALL_DENOISE_BENCH(BM_SubDeNoiseAverage);
SMALL_DENOISE_BENCH(BM_DeNoiseGapfillTenPasses);
#ifdef QUORVEL_HAVE_OPENCV
SMALL_DENOISE_BENCH(BM_OpenCVMedianBlur);
SMALL_DENOISE_BENCH(BM_OpenCVGaussianBlur);
#endif

BENCHMARK_MAIN();
