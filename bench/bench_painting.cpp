// The painting operators on a 3840 x 2160 picture (a colour gradient with
// fixed-seed noise) at 8 engine threads. Pencil and colour pencil run at
// full size (radius 25, about 2,000 samples a pixel) beside OpenCV's
// pencilSketch on an 8-bit copy; comic (radius 5) beside OpenCV's
// stylization. Pencil also at 1 thread, for its scaling, and through the
// back end on PoCL's CPU device beside the CPU at 960 x 540 (the device
// evaluates a power per sample). Oil at p[0][0] = 0.1 (radius 50, step 3),
// light paint and hatching are reported alone.
// The brush strokes on a 24-megapixel picture (6000 x 4000) at 1 and 8
// threads: Paintbrush with 100 passes, AquaPaintbrush with 21; region
// painting, oil picture and chalk on the 3840 x 2160 frame. Their textures
// are small synthetic stamps and a noise grain.
#include "bench/bench_opencl_device.h"
#include "engine/compute/kernel_shape.h"
#include "engine/compute/opencl_manager.h"
#include "engine/engine_init.h"
#include "engine/operators/painting/brush_strokes.h"
#include "engine/operators/painting/chalk_paint.h"
#include "engine/operators/painting/comic_paint.h"
#include "engine/operators/painting/hatching.h"
#include "engine/operators/painting/light_paint.h"
#include "engine/operators/painting/oil_paint.h"
#include "engine/operators/painting/oil_picture.h"
#include "engine/operators/painting/pencil_paint.h"
#include "engine/operators/painting/region_painting.h"
#include "engine/params.h"
#include "engine/settings.h"
#include "engine/texture_store.h"

#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/photo.hpp>
#endif

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The size of the cached frame; the brush stroke and back end runs choose their own sizes and call
// picture() directly.
constexpr int kWidth = 3840;
constexpr int kHeight = 2160;

// The ramps are scaled by width and height, so each size spans the same brightness range, while
// the noise follows pixel order and lands differently for each width. The same size always gives
// the same pixels.
std::vector<uint16_t> picture(int width, int height)
{
    std::vector<uint16_t> pixels((size_t)width * height * 3);
    uint32_t seed = 7;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                seed = seed * 1664525u + 1013904223u;
                // Multiplying before dividing keeps the ramp smooth in integers, and x * 40000
                // fits a 32-bit int up to x = 53687. The sum can pass 65535 near the last pixel,
                // hence the clamp on the next line.
                const int v = (x * 40000) / width + (y * 20000) / height + c * 2000 + (int)(seed >> 20);
                pixels[((size_t)y * width + x) * 3 + c] = (uint16_t)(v > 65535 ? 65535 : v);
            }
    return pixels;
}

const std::vector<uint16_t>& frame()
{
    static const std::vector<uint16_t> pixels = picture(kWidth, kHeight);
    return pixels;
}

// Builds the settings shared by the painting benchmarks, with every p entry zero; callers then
// fill the rows their driver reads. The radius only goes into the kernel shape table, so a caller
// whose own entries imply a radius must pass the matching one.
std::unique_ptr<MP_Params> paintingBlock(int radius)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = 2.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 17.5f;
    p->gpu_loopstep_mulitplier = 17.5f;
    // Comes last because the call receives the block itself, with the exponent and multipliers
    // already set.
    MP_CalcKernelShapeTable(radius, p.get());
    return p;
}

std::unique_ptr<MP_Params> pencilBlock()
{
    auto p = paintingBlock(25);
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.5f;
    // Six pairs at positions 0 to 1.0, all with the value 0.8: a flat curve in entries 0 to 11 of
    // row 2.
    for (int k = 0; k < 6; ++k) {
        p->p[2][2 * k] = 0.2f * (float)k;
        p->p[2][2 * k + 1] = 0.8f;
    }
    p->p[3][1] = 100.0f;
    return p;
}

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// Measures a driver on the cached frame, with set-up and copies of the picture outside the timing.
// It installs no textures, so benchmarks that need them use runLarge or their own loop.
void runDriver(benchmark::State& state, Driver driver, const MP_Params& block, int threads)
{
    MP_Init("", threads, 1920, 1080);
    std::vector<uint16_t> in = frame();
    std::vector<uint16_t> out(in.size());
    for (auto _ : state) {
        // A new copy for each iteration, since the driver could write to the block through its
        // pointer.
        MP_Params params = block;
        driver(kWidth, kHeight, in.data(), out.data(), 6, 6, &params);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["Mpx/s"] = benchmark::Counter((double)kWidth * kHeight * (double)state.iterations() / 1e6,
                                                 benchmark::Counter::kIsRate);
    MP_Release();
}

void BM_PencilPaint(benchmark::State& state)
{
    // The temporary block lives until the end of this full expression, so the reference stays
    // valid for the whole run.
    runDriver(state, MP_calcPixelPencilPaint, *pencilBlock(), (int)state.range(0));
}

void BM_ColorPencilPaint(benchmark::State& state)
{
    runDriver(state, MP_calcPixelColorPencilPaint, *pencilBlock(), 8);
}

void BM_ComicPaint(benchmark::State& state)
{
    auto p = paintingBlock(5);
    p->p[0][0] = 0.1f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.5f;
    p->p[5][1] = 100.0f;
    runDriver(state, MP_calcPixelComicPaint, *p, 8);
}

void BM_Oilpaint(benchmark::State& state)
{
    // The radius 50 belongs to the p[0][0] below; nothing here derives one from the other, so
    // change both together.
    auto p = paintingBlock(50);
    p->p[0][0] = 0.1f;
    p->p[1][1] = 100.0f;
    runDriver(state, MP_calcPixelOilpaint, *p, 8);
}

void BM_LightPaint(benchmark::State& state)
{
    auto p = paintingBlock(1);
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.2f;
    p->p[3][0] = 0.5f;
    p->p[4][0] = 0.5f;
    p->p[5][1] = 100.0f;
    runDriver(state, MP_calcPixelLightPaint, *p, 8);
}

void BM_Hatching(benchmark::State& state)
{
    auto p = paintingBlock(1);
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.7f;
    p->p[3][0] = 0.8f;
    p->p[4][1] = 100.0f;
    runDriver(state, MP_calcPixelHatching, *p, 8);
}

// A round 16-bit stamp (alpha in the green's high byte) in `slot`.
void setRoundStamp(int slot, int size)
{
    auto* data = static_cast<uint16_t*>(std::malloc((size_t)size * size * 6));
    // The centre lies between pixels for even sizes, at 31.5 for 64. The size must be at least 2,
    // as c is the divisor below.
    const float c = 0.5f * (float)(size - 1);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot((float)x - c, (float)y - c) / c;
            // The stamp is opaque out to three quarters of the radius and then fades linearly to
            // zero at the rim. At d = 0.875 this gives 0.125 * 4 * 255 = 127.5, cut to 127; the
            // corners come out negative and are held at 0.
            const int alpha = std::min(255, std::max(0, (int)((1.0f - d) * 4.0f * 255.0f)));
            uint16_t* p = data + ((size_t)y * size + x) * 3;
            p[0] = p[2] = 0;
            // Shifts alpha into the high byte and leaves the low byte zero; the largest value, 255
            // * 256 = 65280, still fits.
            p[1] = (uint16_t)(alpha * 256);
        }
    MP_SetTexture(slot, size, size, data, 6);
}

void installTextures()
{
    // The slots 449 and 777 are the ones that the p[0][0] of BM_Paintbrush and BM_AquaPaintbrush
    // select, so changing either value there calls for a stamp in the new slot.
    setRoundStamp(440 + 9, 64);
    setRoundStamp(770 + 7, 128);
    auto* grain = static_cast<uint8_t*>(std::malloc(512 * 512 * 3));
    uint32_t seed = 5;
    for (int i = 0; i < 512 * 512 * 3; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // The top seven bits add 0 to 127, so the grain stays between 96 and 223. The generator
        // steps for every channel, which makes the noise coloured.
        grain[i] = (uint8_t)(96 + (seed >> 25));
    }
    MP_SetTexture(510, 512, 512, grain, 3);
}

// Range 0: threads; range 1: the picture's width, its height two thirds of
// it (6000 for 24 megapixels; 1500 for instruction counts under callgrind).
void runLarge(benchmark::State& state, Driver driver, const MP_Params& block)
{
    const int threads = (int)state.range(0);
    const int width = (int)state.range(1);
    // Evaluated from left to right: 6000 * 2 / 3 = 4000, and 1500 gives 1000. Writing 2 / 3 first
    // would give zero.
    const int height = width * 2 / 3;
    MP_Init("", threads, 1920, 1080);
    installTextures();
    // Made anew for every run instead of cached. At 6000 x 4000 the input and the output take 144
    // MB each.
    std::vector<uint16_t> in = picture(width, height);
    std::vector<uint16_t> out(in.size());
    for (auto _ : state) {
        MP_Params params = block;
        driver(width, height, in.data(), out.data(), 6, 6, &params);
        benchmark::DoNotOptimize(out.data());
    }
    MP_Release();
}

void BM_Paintbrush(benchmark::State& state)
{
    auto p = paintingBlock(5);
    p->p[0][0] = 0.3f;  // slot 449
    p->p[1][0] = 1.0f;  // 100 passes
    p->p[2][0] = 0.5f;  // radius 96 down to 19
    p->p[3][0] = 0.8f;
    p->p[7][1] = 100.0f;
    runLarge(state, MP_calcPixelPaintbrush, *p);
}

void BM_AquaPaintbrush(benchmark::State& state)
{
    auto p = paintingBlock(1);
    p->p[0][0] = 0.5f;  // slot 777
    p->p[1][0] = 1.0f;  // 21 passes
    p->p[2][0] = 0.6f;
    p->p[3][0] = 0.5f;
    p->p[5][0] = 0.3f;
    p->p[7][1] = 100.0f;
    runLarge(state, MP_calcPixelAquaPaintbrush, *p);
}

// Follows the same steps as runDriver but adds installTextures after MP_Init, which runDriver does
// not do. It sets no Mpx/s counter, so only the time is reported.
void BM_ChalkPaint(benchmark::State& state)
{
    auto p = paintingBlock(1);
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.2f;
    p->p[4][0] = 0.4f;
    p->p[5][2] = 0.9f;
    p->p[5][3] = 0.85f;
    p->p[5][4] = 0.7f;
    p->p[6][1] = 100.0f;
    MP_Init("", 8, 1920, 1080);
    installTextures();
    std::vector<uint16_t> in = frame();
    std::vector<uint16_t> out(in.size());
    for (auto _ : state) {
        MP_Params params = *p;
        MP_calcPixelChalkPaint(kWidth, kHeight, in.data(), out.data(), 6, 6, &params);
        benchmark::DoNotOptimize(out.data());
    }
    MP_Release();
}

void BM_Painting(benchmark::State& state)
{
    auto p = paintingBlock(1);
    p->p[0][0] = 0.3f;
    p->p[1][0] = 0.1f;
    p->p[2][1] = 100.0f;
    runDriver(state, MP_calcPixelPainting, *p, 8);
}

void BM_Oelbild(benchmark::State& state)
{
    auto p = paintingBlock(5);
    p->p[0][0] = 0.1f;
    p->p[1][0] = 0.3f;
    p->p[2][0] = 0.3f;
    p->p[3][0] = 0.5f;
    p->p[3][1] = 0.5f;
    p->p[4][1] = 100.0f;
    runDriver(state, MP_calcPixelOelbild, *p, 8);
}

// Pencil through executeKernel at 960 x 540, on the device (range 1) or the CPU (range 0).
void BM_PencilBackEnd(benchmark::State& state)
{
    const bool device = state.range(0) != 0;
    MP_Init("", 8, 1920, 1080);
    // The device is prepared only for the device run, because the test stops at a false first
    // operand.
    if (device && !prepareOpenCLCpuDevice()) {
        state.SkipWithError("PoCL's CPU device is not usable");
        return;
    }
    // The mode is set through an engine-wide call, not in the block, so it is put back to NONE
    // after the loop.
    MP_UI_SetCalcForceMode(device ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_CPU);
    const int w = 960, h = 540;
    std::vector<uint16_t> in = picture(w, h);
    std::vector<uint16_t> out(in.size());
    for (auto _ : state) {
        // Building the block, kernel shape table included, falls inside the timing. It costs the
        // device run and the CPU run alike.
        auto p = pencilBlock();
        OpenCLManager::getInstance()->executeKernel("MP_calcPixelPencilPaint", w, h, in.data(), out.data(), 6, 6,
                                                    p.get(), -1, 0.0f, 1.0f, true, true);
    }
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_Release();
}

#ifdef QUORVEL_HAVE_OPENCV
// Keeps the high byte of each 16-bit value, so 40000 becomes 156. The flat loop works because a
// newly created Mat stores its rows without gaps.
cv::Mat frame8()
{
    const std::vector<uint16_t>& f = frame();
    cv::Mat m(kHeight, kWidth, CV_8UC3);
    for (size_t i = 0; i < f.size(); ++i)
        m.data[i] = (uint8_t)(f[i] >> 8);
    return m;
}

// The 8-bit conversion happens before the loop and is not timed. The three numbers are the
// library's own defaults, and OpenCV's thread count is left as it is.
void BM_CvPencilSketch(benchmark::State& state)
{
    const cv::Mat src = frame8();
    cv::Mat grey, colour;
    for (auto _ : state)
        cv::pencilSketch(src, grey, colour, 60.0f, 0.07f, 0.02f);
}

void BM_CvStylization(benchmark::State& state)
{
    const cv::Mat src = frame8();
    cv::Mat dst;
    for (auto _ : state)
        cv::stylization(src, dst, 60.0f, 0.45f);
}

// A fixed count of two keeps these slow runs short, where the library would otherwise choose the
// number itself.
BENCHMARK(BM_CvPencilSketch)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_CvStylization)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
#endif

BENCHMARK(BM_PencilPaint)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_ColorPencilPaint)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_ComicPaint)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_Oilpaint)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_LightPaint)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_Hatching)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
// The product of both lists gives four runs: the first list is range(0), the threads, and the
// second range(1), the width.
BENCHMARK(BM_Paintbrush)->ArgsProduct({{1, 8}, {6000, 1500}})->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_AquaPaintbrush)->ArgsProduct({{1, 8}, {6000, 1500}})->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ChalkPaint)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_Painting)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_Oelbild)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
// Argument 0 is the CPU run and 1 the device run.
BENCHMARK(BM_PencilBackEnd)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
