// The relief overlays on a 3840 x 2160 picture (a colour gradient with
// fixed-seed noise) at 8 engine threads, direct step (no layer method, full
// opacity, no geometry). Cloth beside OpenCV's remap of the 16-bit frame by
// the same kind of displacement map (bilinear, border replicated, maps built
// outside the timing), also both at one thread; stone, paper, metal, wave,
// puzzle and micro-structure alone. Textures are synthetic 8-bit ripples of
// the sizes the program ships (512 x 512, wave 1,024 x 1,024,
// micro-structure 256 x 256).
#include "engine/engine_init.h"
#include "engine/operators/painting/fabric_relief.h"
#include "engine/operators/painting/lit_relief.h"
#include "engine/operators/painting/micro_structure.h"
#include "engine/operators/painting/paper_relief.h"
#include "engine/operators/painting/puzzle_relief.h"
#include "engine/operators/painting/stone_relief.h"
#include "engine/params.h"
#include "engine/settings.h"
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
#include <memory>
#include <vector>

namespace {

// Each engine benchmark passes its driver and layer row to runDriver, which starts the engine,
// fills the texture slots, builds a parameter block and times repeated calls on a copy of one
// shared picture. MP_Init opens each of these runs and MP_Release closes it, so the thread count
// is set anew each time. The OpenCV runs bypass the engine and time cv::remap with maps computed
// from the same ripple function that fills the textures.
constexpr int kWidth = 3840;
constexpr int kHeight = 2160;
constexpr int kThreads = 8;

std::vector<uint16_t> picture(int width, int height)
{
    std::vector<uint16_t> pixels((size_t)width * height * 3);
    uint32_t seed = 7;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                seed = seed * 1664525u + 1013904223u;
                // The shift leaves noise of 0 to 4095. In the bottom right corner the third
                // channel starts at 39989 + 19990 + 4000 = 63979, so noise above 1556 passes 65535
                // and must be clamped before the cast, which would otherwise wrap to a dark value.
                const int v = (x * 40000) / width + (y * 20000) / height + c * 2000 + (int)(seed >> 20);
                pixels[((size_t)y * width + x) * 3 + c] = (uint16_t)(v > 65535 ? 65535 : v);
            }
    return pixels;
}

// Built on the first call and kept until exit. Users that need a writable buffer take a copy, as
// runDriver and openCVRemap do.
const std::vector<uint16_t>& frame()
{
    static const std::vector<uint16_t> pixels = picture(kWidth, kHeight);
    return pixels;
}

// The sine term keeps the value between 0.5 and 254.5, so the cast gives 0 to 254 and cannot
// overflow. The channel number changes both the phase and the vertical frequency, so the three
// channels differ.
uint8_t ripple(int x, int y, int c)
{
    return (uint8_t)(127.5f + 127.0f * std::sin(0.05f * (float)x + 0.031f * (float)y * (float)(c + 1) + (float)c));
}

// Fills a square of interleaved 8-bit RGB, 786432 bytes at size 512. The block comes from malloc
// and is not released here once MP_SetTexture has the pointer.
void setRipple(int slot, int size)
{
    auto* data = static_cast<uint8_t*>(std::malloc((size_t)size * size * 3));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            for (int c = 0; c < 3; ++c)
                data[((size_t)y * size + x) * 3 + c] = ripple(x, y, c);
    MP_SetTexture(slot, size, size, data, 3);
}

void installTextures()
{
    for (int slot : {4, 18, 25, 33, 200})
        setRipple(slot, 512);
    setRipple(400, 1024);
    for (int slot = 1000; slot < 1007; ++slot)
        setRipple(slot, 256);
}

// The layer row differs between drivers, so the caller names it.
std::unique_ptr<MP_Params> reliefBlock(int layerRow)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 17.5f;
    p->p[1][0] = 0.4f;
    p->p[2][0] = 0.6f;
    p->p[3][0] = 0.5f;
    p->p[3][1] = 0.7f;
    p->p[4][0] = 0.3f;
    p->p[4][1] = 0.6f;
    p->p[5][0] = 0.5f;
    p->p[5][1] = 0.5f;
    // These writes must follow the presets above, because the row may be one of them: with
    // layerRow 4 they replace 0.3 and 0.6 by 0 and 100. Rows 6 and 9 have no preset to replace.
    p->p[layerRow][0] = 0.0f;
    p->p[layerRow][1] = 100.0f;
    return p;
}

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

void runDriver(benchmark::State& state, Driver driver, int layerRow, int threads = kThreads)
{
    MP_Init("", threads, 1920, 1080);
    installTextures();
    const auto block = reliefBlock(layerRow);
    std::vector<uint16_t> in = frame();
    std::vector<uint16_t> out(in.size());
    for (auto _ : state) {
        // A fresh copy for each call, so anything the driver writes into its block cannot reach
        // the next iteration. The copy is timed too, but is tiny beside a whole picture.
        MP_Params params = *block;
        driver(kWidth, kHeight, in.data(), out.data(), 6, 6, &params);
        benchmark::DoNotOptimize(out.data());
    }
    // kIsRate divides the total by the elapsed time. One iteration counts 8.2944 megapixels, so 20
    // ms per call would read as about 415 Mpx/s.
    state.counters["Mpx/s"] = benchmark::Counter((double)kWidth * kHeight * (double)state.iterations() / 1e6,
                                                 benchmark::Counter::kIsRate);
    MP_Release();
}

void BM_ClothDirect(benchmark::State& state)
{
    runDriver(state, MP_calcPixelStructureCloth, 4);
}
// One thread, for a steadier ratio on a busy machine.
void BM_ClothDirectOneThread(benchmark::State& state)
{
    runDriver(state, MP_calcPixelStructureCloth, 4, 1);
}
void BM_Stone(benchmark::State& state)
{
    runDriver(state, MP_calcPixelStructureStone, 6);
}
void BM_Paper(benchmark::State& state)
{
    runDriver(state, MP_calcPixelStructurePaper, 4);
}
void BM_Metal(benchmark::State& state)
{
    runDriver(state, MP_calcPixelStructureMetal, 5);
}
void BM_Wave(benchmark::State& state)
{
    runDriver(state, MP_calcPixelStructureWave, 4);
}
void BM_Puzzle(benchmark::State& state)
{
    runDriver(state, MP_calcPixelStructurePuzzle, 4);
}

void BM_MicroStructure(benchmark::State& state)
{
    runDriver(state, MP_calcPixelAddMicroStructure, 9);
}

// UseRealTime bases the iteration count and the rate on wall time. The default, the CPU time of
// the main thread, would leave out work done on other threads.
BENCHMARK(BM_ClothDirect)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ClothDirectOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Stone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Paper)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Metal)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Wave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Puzzle)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MicroStructure)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef QUORVEL_HAVE_OPENCV
// The same displacement as the cloth run: the tiled texture's green moves
// each pixel by up to 10 pixels along the diagonal.
void openCVRemap(benchmark::State& state, int threads)
{
    cv::setNumThreads(threads);
    std::vector<uint16_t> in = frame();
    // The Mat only wraps the vector's memory, so the vector must outlive it.
    const cv::Mat source(kHeight, kWidth, CV_16UC3, in.data());
    cv::Mat mapX(kHeight, kWidth, CV_32FC1), mapY(kHeight, kWidth, CV_32FC1);
    // Three texture tiles span the picture height: k is about 0.711 texels per pixel, and the
    // pattern repeats every 720 pixels.
    const float k = 512.0f * 3.0f / (float)kHeight;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const int tx = ((int)((float)x * k) % 512 + 512) % 512, ty = ((int)((float)y * k) % 512 + 512) % 512;
            // Maps a byte to a shift of -10 to just under +10 pixels. At (0, 0) the green ripple
            // is 234, so e is about 8.35 and the maps read from (-8.35, 8.35), left of the
            // picture, where the replicated border supplies the value.
            const float e = (2.0f * (float)ripple(tx, ty, 1) / 255.0f - 1.0f) * 10.0f;
            mapX.at<float>(y, x) = (float)x - e;
            mapY.at<float>(y, x) = (float)y + e;
        }
    // Left empty: the first remap allocates it, and later ones reuse the memory because size and
    // type stay the same.
    cv::Mat out;
    for (auto _ : state) {
        cv::remap(source, out, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        benchmark::DoNotOptimize(out.data);
    }
    state.counters["Mpx/s"] = benchmark::Counter((double)kWidth * kHeight * (double)state.iterations() / 1e6,
                                                 benchmark::Counter::kIsRate);
}
void BM_OpenCVRemap(benchmark::State& state)
{
    openCVRemap(state, kThreads);
}
void BM_OpenCVRemapOneThread(benchmark::State& state)
{
    openCVRemap(state, 1);
}
BENCHMARK(BM_OpenCVRemap)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCVRemapOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace

BENCHMARK_MAIN();
