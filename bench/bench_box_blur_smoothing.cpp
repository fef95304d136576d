// Whole-image box-blur operators and the stencil search on a 3840 x 2160
// frame at 8 engine threads (and 1, where every task runs on the calling
// thread, for instruction counts):
//   GaussSmooth at p[0][0] = 1 (radius 1036, four passes of 259) beside
//   OpenCV's blur run four times with the same window;
//   the Gauss aura with the dispatcher's four passes;
//   the stencil best match (quality 1, radius 0.03) on a smooth texture,
//   with its AVX2 groups and without (fast 1, 0), beside OpenCV's
//   matchTemplate (TM_SQDIFF) of the disc's bounding square.
#include "engine/alignment/stencil_match.h"
#include "engine/alignment/stencil_settings.h"
#include "engine/engine_init.h"
#include "engine/filters/box_blur.h"
#include "engine/operators/blur/box_blur_smoothing.h"
#include "engine/operators/blur/gauss_aura.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/settings.h"

#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Times engine filters against library peers that work on the same input. The input starts as one
// noise frame, and the texture for the stencil search is made from it by softening and stretching.
// Each engine benchmark calls MP_Init with its own thread count, prepares its buffers and
// parameters, loops, and ends with MP_Release. The texture has to be fetched before that MP_Init,
// because making it starts and releases the engine itself. The peers hold no engine and set their
// own thread count.
constexpr int kWidth = 3840;
constexpr int kHeight = 2160;
constexpr int kThreads = 8;
constexpr float kStencilRadius = 0.03f;

// The fixed start value gives the same frame on each run. The product wraps modulo 2^32, and the
// upper 16 bits are taken because the low bits of such a generator repeat after short periods.
std::vector<uint16_t> noiseImage()
{
    std::vector<uint16_t> v((size_t)kWidth * kHeight * 3);
    uint32_t x = 12345;
    for (uint16_t& e : v) {
        x = x * 1664525u + 1013904223u;
        e = (uint16_t)(x >> 16);
    }
    return v;
}

const std::vector<uint16_t>& sourceImage()
{
    // Built on the first call and shared from then on, so callers that need a writable frame take
    // a copy.
    static const std::vector<uint16_t> image = noiseImage();
    return image;
}

// Noise softened and stretched back: a texture without flat stretches.
const std::vector<uint16_t>& textureImage()
{
    static const std::vector<uint16_t> image = [] {
        std::vector<uint16_t> noise = noiseImage(), soft(noise.size());
        // The engine runs here just for the softening. A caller that already had it running would
        // find it released on return from the first call.
        MP_Init("", kThreads, 1920, 1080);
        MP_MT_BoxBlurRGB48(6, 2, kWidth, kHeight, noise.data(), soft.data(), 6, 6);
        MP_Release();
        for (uint16_t& v : soft) {
            // Stretches the distance from mid grey eightfold: 33768 becomes 1000 * 8 + 32768 =
            // 40768, while 40000 becomes 90624 and is cut to 65535 below. The sum is signed
            // because dark values go below zero.
            const int s = ((int)v - 32768) * 8 + 32768;
            // The limits come before the narrowing cast, which would otherwise wrap 90624 to 25088
            // and put false edges into the texture.
            v = (uint16_t)(s < 0 ? 0 : (s > 65535 ? 65535 : s));
        }
        return soft;
    }();
    return image;
}

// Parameter block for both blur operators; `fraction` goes into p[0][0], and slots not written
// here stay zero.
std::unique_ptr<MP_Params> block(float fraction)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = fraction;
    p->p[1][0] = 0.6f;
    p->p[2][0] = 0.3f;
    p->p[1][1] = 100.0f;
    p->p[3][1] = 100.0f;
    return p;
}

void BM_GaussSmooth(benchmark::State& state)
{
    MP_Init("", (int)state.range(0), 1920, 1080);
    MP_UI_SetDebugOutput(0);
    // The copy keeps the shared frame out of the operator's reach. Filling dst with zeros touches
    // its pages before the timing.
    std::vector<uint16_t> src = sourceImage(), dst(src.size(), 0);
    const auto params = block(1.0f);
    for (auto _ : state) {
        // The operator gets a writable block, so each iteration starts from a new copy and nothing
        // written into it can reach the next one.
        MP_Params p = *params;
        MP_calcPixelGaussSmooth(kWidth, kHeight, src.data(), dst.data(), 6, 6, &p);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
    MP_Release();
}

void BM_GaussAura(benchmark::State& state)
{
    MP_Init("", (int)state.range(1), 1920, 1080);
    MP_UI_SetDebugOutput(0);
    std::vector<uint16_t> src = sourceImage(), dst(src.size(), 0);
    // Benchmark arguments are integers, so the fraction arrives as a percentage: 10 becomes 0.1
    // and 100 becomes 1.0.
    const auto params = block((float)state.range(0) / 100.0f);
    for (auto _ : state) {
        MP_Params p = *params;
        MP_calcPixelGaussAura(4, kWidth, kHeight, src.data(), dst.data(), 6, 6, &p);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
    MP_Release();
}

void BM_StencilFindBestMatch(benchmark::State& state)
{
    // Must stay ahead of MP_Init: the first call runs its own MP_Init and MP_Release, which would
    // end an engine started here.
    const std::vector<uint16_t>& image = textureImage();
    MP_Init("", (int)state.range(0), 1920, 1080);
    MP_UI_SetDebugOutput(0);
    MP_SetStencilQuality(1);
    MP_SetOperatorFastPath(state.range(1) != 0);
    const float dx = 0.5f, dy = 0.5f, r = kStencilRadius;
    float sx = 0, sy = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            MP_StencilFindBestMatch(1.0f, 1, 0, &dx, &dy, &r, kWidth, kHeight, image.data(), &sx, &sy));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
    // Turns the fast path back on, so that a run with fast 0 does not carry its setting into later
    // benchmarks.
    MP_SetOperatorFastPath(true);
    MP_Release();
}

#ifdef QUORVEL_HAVE_OPENCV
void BM_OpenCVBlurFourTimes(benchmark::State& state)
{
    cv::setNumThreads(kThreads);
    std::vector<uint16_t> src = sourceImage();
    cv::Mat in(kHeight, kWidth, CV_16UC3, src.data());
    // Both buffers are filled before the timing, so the first iteration does not pay for their
    // page faults.
    cv::Mat a(kHeight, kWidth, CV_16UC3, cv::Scalar::all(0)), b(kHeight, kWidth, CV_16UC3, cv::Scalar::all(0));
    // Takes the radius from the engine's own helper, so the peer follows it: 1036 / 4 = 259, a
    // window of 519 x 519.
    const int pass = MP_BoxBlurSmoothingRadius(kWidth, kHeight, 1.0f) / 4;
    const cv::Size window(2 * pass + 1, 2 * pass + 1);
    for (auto _ : state) {
        // The passes alternate between the two buffers, in to a, a to b, b to a, a to b. `in` is
        // never written, so each iteration blurs the same picture and the result ends in b.
        cv::blur(in, a, window, cv::Point(-1, -1), cv::BORDER_REPLICATE);
        cv::blur(a, b, window, cv::Point(-1, -1), cv::BORDER_REPLICATE);
        cv::blur(b, a, window, cv::Point(-1, -1), cv::BORDER_REPLICATE);
        cv::blur(a, b, window, cv::Point(-1, -1), cv::BORDER_REPLICATE);
        benchmark::DoNotOptimize(b.data);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}

void BM_OpenCVMatchTemplate(benchmark::State& state)
{
    cv::setNumThreads(kThreads);
    std::vector<uint16_t> image = textureImage();
    cv::Mat rgb16(kHeight, kWidth, CV_16UC3, image.data()), in;
    // matchTemplate takes 8-bit or 32-bit float images, not 16-bit ones, hence the float copy made
    // outside the timing.
    rgb16.convertTo(in, CV_32FC3);
    // 0.03 * 2160 = 64.8 is cut to 64, which makes the square 129 x 129 around the frame's centre.
    const int r = (int)(kStencilRadius * (float)kHeight);
    // The rectangle alone is a view into the large frame; clone gives the square its own compact
    // storage.
    const cv::Mat square = in(cv::Rect(kWidth / 2 - r, kHeight / 2 - r, 2 * r + 1, 2 * r + 1)).clone();
    cv::Mat result;
    for (auto _ : state) {
        cv::matchTemplate(in, square, result, cv::TM_SQDIFF);
        benchmark::DoNotOptimize(result.data);
        benchmark::ClobberMemory();
    }
    // Counts the frame's pixels, not the 3712 x 2032 positions of the result, so the rate compares
    // directly with the stencil search.
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}
#endif

}  // namespace

BENCHMARK(BM_GaussSmooth)->Arg(kThreads)->Arg(1)->ArgName("threads")->UseRealTime()->Unit(benchmark::kMillisecond);
#ifdef QUORVEL_HAVE_OPENCV
BENCHMARK(BM_OpenCVBlurFourTimes)->UseRealTime()->Unit(benchmark::kMillisecond);
#endif
BENCHMARK(BM_GaussAura)
    ->Args({10, kThreads})
    ->Args({100, kThreads})
    ->Args({100, 1})
    ->ArgNames({"radius_percent", "threads"})
    ->UseRealTime()->Unit(benchmark::kMillisecond);
// The order of each pair must match range(0) for threads and range(1) for the fast path.
BENCHMARK(BM_StencilFindBestMatch)
    ->Args({kThreads, 1})
    ->Args({kThreads, 0})
    ->Args({1, 1})
    ->ArgNames({"threads", "fast"})
    ->UseRealTime()->Unit(benchmark::kMillisecond);
#ifdef QUORVEL_HAVE_OPENCV
BENCHMARK(BM_OpenCVMatchTemplate)->UseRealTime()->Unit(benchmark::kMillisecond);
#endif

BENCHMARK_MAIN();
