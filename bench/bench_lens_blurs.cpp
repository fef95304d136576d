// Directional, radial, bokeh and tilt-shift blurs on a 3840 x 2160 16-bit RGB
// image. OpenCV's filter2D is the reference in the same run: for the
// directional blur with the 250-tap row kernel that a horizontal 1,000-pixel
// line averages, for the bokeh blur with a disc of its 64-pixel window on the
// same 40 % working copy. Radial blur and tilt-shift are reported alone.
#include "engine/compute/kernel_shape.h"
#include "engine/engine_init.h"
#include "engine/operators/blur/bokeh.h"
#include "engine/operators/blur/directional_blur.h"
#include "engine/operators/blur/radial_blur.h"
#include "engine/operators/blur/tilt_operators.h"
#include "engine/params.h"
#include "engine/resample/region_resample.h"
#include "engine/texture_store.h"

#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Each engine benchmark fills a parameter block and passes it with its operator to runDriver,
// which owns the engine's start and release, the disc texture, the destination and the timed loop.
// The source is one noise image, built on first use and shared with the OpenCV references, which
// have loops of their own. All loops count full-frame pixels as items, so the rates can be
// compared.
constexpr int kWidth = 3840;
constexpr int kHeight = 2160;

// The fixed seed repeats the same noise in each run. The upper 16 bits are taken because the low
// bits of such a generator repeat after short periods.
std::vector<uint16_t>& sourceImage()
{
    static std::vector<uint16_t> image = [] {
        std::vector<uint16_t> v((size_t)kWidth * kHeight * 3);
        uint32_t x = 12345;
        for (uint16_t& e : v) {
            x = x * 1664525u + 1013904223u;
            e = (uint16_t)(x >> 16);
        }
        return v;
    }();
    return image;
}

// Zeroes the whole block first, so a benchmark sets only the rows its operator needs and the rest
// hold no stray values. The three luminance weights add up to 1.
MP_Params baseBlock()
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.loopstep = 1;
    p.kernel_exponent = 2.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.cpu_loopstep_mulitplier = 17.5f;
    return p;
}

// Centre 31.5 is the middle of indices 0 to 63, so the disc is symmetric: radius 30 covers columns
// 2 to 61 at its widest and leaves two dark ones on either side. The buffer is 64 x 64 texels of
// three 16-bit channels, 24,576 bytes, and is not freed here after MP_SetTexture gets it.
void installDisc(int slot)
{
    auto* data = static_cast<uint16_t*>(std::malloc(64 * 64 * 6));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const uint16_t v = std::hypot(x - 31.5, y - 31.5) <= 30.0 ? 0xFF00 : 0;
            for (int c = 0; c < 3; ++c)
                data[(y * 64 + x) * 3 + c] = v;
        }
    MP_SetTexture(slot, 64, 64, data, 6);
}

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

void runDriver(benchmark::State& state, Driver driver, const MP_Params& block)
{
    MP_Init("", 8, 1920, 1080);
    installDisc(68);
    std::vector<uint16_t>& src = sourceImage();
    std::vector<uint16_t> dst(src.size(), 0);
    // One run before timing: the scratch block and the tables are then
    // touched, as OpenCV's destination is.
    MP_Params warm = block;
    driver(kWidth, kHeight, src.data(), dst.data(), 6, 6, &warm);
    for (auto _ : state) {
        // The driver takes a writable block, so each run gets a fresh copy and starts from the
        // same settings.
        MP_Params params = block;
        driver(kWidth, kHeight, src.data(), dst.data(), 6, 6, &params);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
    MP_Release();
}

void BM_DirBlur1000(benchmark::State& state)
{
    MP_Params p = baseBlock();
    for (int k = 0; k < 6; ++k) {
        p.p[2][2 * k] = 0.2f * (float)k;
        p.p[2][2 * k + 1] = 1.0f;
    }
    p.p[1][0] = 0.2f;
    p.p[1][1] = 0.5f;
    // The end points are fractions of the frame: x runs from 0.2 x 3840 = 768 to 1768 at one
    // height, which makes the line horizontal and 1,000 pixels long.
    p.p[1][2] = 0.2f + 1000.0f / kWidth;
    p.p[1][3] = 0.5f;
    p.p[3][1] = 100.0f;
    runDriver(state, MP_calcPixelDirBlur, p);
}

void BM_RadialBlur(benchmark::State& state)
{
    MP_Params p = baseBlock();
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.4f;
    // The 100 goes in the row after the operator's last one, so its index differs: 2 here, 3 for
    // the directional blur, 6 for bokeh and 4 for tilt-shift.
    p.p[2][1] = 100.0f;
    runDriver(state, MP_calcPixelRadialBlur, p);
}

void BM_BokehBlur(benchmark::State& state)
{
    MP_Params p = baseBlock();
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.4834f;
    p.p[3][0] = 0.5f;
    p.p[4][0] = 0.5f;
    p.p[5][0] = 0.5f;
    p.p[6][1] = 100.0f;
    runDriver(state, MP_calcPixelBokehBlur, p);
}

void BM_TiltShift(benchmark::State& state)
{
    MP_Params p = baseBlock();
    p.p[0][0] = 0.1f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.4f;
    p.p[3][0] = 0.0f;
    p.p[3][1] = 0.5f;
    p.p[3][2] = 1.0f;
    p.p[3][3] = 0.5f;
    p.p[4][1] = 100.0f;
    // Called once before runDriver, so its cost is not timed.
    MP_CalcKernelShapeTable(50, &p);
    runDriver(state, MP_calcPixelTiltShift, p);
}

#ifdef QUORVEL_HAVE_OPENCV
void BM_OpenCVLineFilter(benchmark::State& state)
{
    cv::setNumThreads(8);
    cv::Mat in(kHeight, kWidth, CV_16UC3, sourceImage().data());
    cv::Mat out(kHeight, kWidth, CV_16UC3, cv::Scalar::all(0));
    // 250 equal weights that sum to 1, so the filter averages without changing brightness.
    const cv::Mat kernel(1, 250, CV_32F, cv::Scalar(1.0f / 250.0f));
    for (auto _ : state) {
        cv::filter2D(in, out, -1, kernel, cv::Point(-1, -1), 0.0, cv::BORDER_REPLICATE);
        benchmark::DoNotOptimize(out.data);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}

void BM_OpenCVDiscFilterOnWorkingCopy(benchmark::State& state)
{
    cv::setNumThreads(8);
    const int sw = (int)(kWidth * 0.4f), sh = (int)(kHeight * 0.4f);
    std::vector<uint16_t> reduced((size_t)sw * sh * 3);
    MP_Init("", 8, 1920, 1080);
    // The engine runs only for this reduction to 1536 x 864, which happens before the loop and is
    // not part of the figure.
    MP_MT_ResampleImage((float)sw, (float)sh, (float)sw, kWidth, kHeight, 0, 0, kWidth, kHeight,
                        sourceImage().data(), reduced.data());
    MP_Release();
    cv::Mat in(sh, sw, CV_16UC3, reduced.data());
    cv::Mat out(sh, sw, CV_16UC3, cv::Scalar::all(0));
    cv::Mat disc(64, 64, CV_32F, cv::Scalar(0.0f));
    cv::circle(disc, cv::Point(32, 32), 30, cv::Scalar(1.0f), -1);
    // The filled circle holds about 2,800 ones; undivided, the sums would saturate the 16-bit
    // output.
    disc /= cv::sum(disc)[0];
    for (auto _ : state) {
        cv::filter2D(in, out, -1, disc, cv::Point(-1, -1), 0.0, cv::BORDER_REPLICATE);
        benchmark::DoNotOptimize(out.data);
        benchmark::ClobberMemory();
    }
    // Counts the full frame, not the 1,327,104 pixels filtered, to match the items of the bokeh
    // benchmark.
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}

BENCHMARK(BM_OpenCVLineFilter)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCVDiscFilterOnWorkingCopy)->UseRealTime()->Unit(benchmark::kMillisecond);
#endif

BENCHMARK(BM_DirBlur1000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BokehBlur)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RadialBlur)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TiltShift)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
