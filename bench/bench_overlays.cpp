// The texture light overlays on a 3840 x 2160 picture (a colour gradient
// with fixed-seed noise) at 8 engine threads, with small synthetic textures
// of the families' sizes: glow (p[1][0] = 0.5, a square of 4,819 pixels),
// light fault (the picture's size x 1.25) and spot (p[1][0] = 0.5, a square
// of 5,779 pixels) beside OpenCV's resize of the texture to the stamp
// rectangle plus add onto the frame; the overlays also turn, recolour, blur
// and add a second time, so only the ratio is read. Dust (128 particles of
// 768 pixels) and the light texture are reported alone. Film frame (a 1,024
// texture over the frame) beside OpenCV's resize of the texture plus
// multiply, projection beside OpenCV's remap of the frame; tone, firework,
// vignette and window light alone. Projection and its peer also at one
// thread.
#include "engine/engine_init.h"
#include "engine/operators/painting/dust_overlay.h"
#include "engine/operators/painting/firework_overlay.h"
#include "engine/operators/painting/light_overlays.h"
#include "engine/operators/painting/light_spot.h"
#include "engine/operators/painting/light_textures.h"
#include "engine/operators/painting/texture_frames.h"
#include "engine/operators/painting/tone_texture.h"
#include "engine/operators/painting/window_light.h"
#include "engine/params.h"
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

// The engine runs and the OpenCV runs share this picture size and thread count, so their ratio
// compares equal work; the one-thread projection pair passes its own count.
constexpr int kWidth = 3840;
constexpr int kHeight = 2160;
constexpr int kThreads = 8;

// Built on the first call and kept for the life of the process, so every benchmark gets the same
// pixels. The runners copy it, because the drivers take a non-const input pointer.
const std::vector<uint16_t>& frame()
{
    static const std::vector<uint16_t> pixels = [] {
        std::vector<uint16_t> p((size_t)kWidth * kHeight * 3);
        uint32_t seed = 7;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                for (int c = 0; c < 3; ++c) {
                    // A linear congruential step that relies on unsigned wrap-around. Only the top
                    // 12 bits are used below, as noise from 0 to 4095, because the low bits of
                    // such a generator repeat after short periods.
                    seed = seed * 1664525u + 1013904223u;
                    const int v = (x * 40000) / kWidth + (y * 20000) / kHeight + c * 2000 + (int)(seed >> 20);
                    // Near the last pixel the ramps reach 39989 + 19990, the third channel adds
                    // 4000 and the noise up to 4095: 68074 in all. Without the clamp the cast
                    // would wrap that to 2538, a dark dot in the brightest corner.
                    p[((size_t)y * kWidth + x) * 3 + c] = (uint16_t)(v > 65535 ? 65535 : v);
                }
        return p;
    }();
    return pixels;
}

// A warm disc of 8-bit RGB falling off from the centre.
std::vector<uint8_t> disc(int side)
{
    std::vector<uint8_t> data((size_t)side * side * 3);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // The half-pixel offset measures from pixel centres, so the disc is symmetric for even
            // and odd sides alike.
            const float dx = ((float)x + 0.5f) / (float)side - 0.5f, dy = ((float)y + 0.5f) / (float)side - 0.5f;
            // Falls from 1 at the centre to 0 at half the side. The corners lie farther out, and
            // fmax holds them at 0, since casting a negative float to uint8_t is undefined. At a
            // distance of 0.25, f is 0.5 and the pixel becomes 127, 95, 45.
            const float f = std::fmax(0.0f, 1.0f - 2.0f * std::sqrt(dx * dx + dy * dy));
            uint8_t* p = &data[((size_t)y * side + x) * 3];
            p[0] = (uint8_t)(255.0f * f);
            p[1] = (uint8_t)(190.0f * f);
            p[2] = (uint8_t)(90.0f * f);
        }
    return data;
}

void setTexture8(int slot, int side)
{
    const std::vector<uint8_t> data = disc(side);
    // The store gets a malloc copy because the vector frees its own memory when this function
    // returns.
    void* copy = std::malloc(data.size());
    std::memcpy(copy, data.data(), data.size());
    MP_SetTexture(slot, side, side, copy, 3);
}

// Runs after MP_Init in every benchmark run. The first three sides, 1000, 1024 and 600, are the
// ones the OpenCV stamp runs pass to disc(), so a change here needs the same change there.
void installTextures()
{
    setTexture8(600, 1000);
    setTexture8(680, 1024);
    setTexture8(740, 600);
    auto* dust = static_cast<uint16_t*>(std::malloc(512 * 512 * 6));
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            // The 128-pixel tile repeats four times each way across the 512 texture.
            const int tx = x % 128, ty = y % 128;
            // A speck is a disc of radius just under 20 around the tile's centre, or the tile's
            // diagonal from 21 to 127, which stands in for a scratch. Both are dark on a white
            // ground.
            const bool speck = (tx - 64) * (tx - 64) + (ty - 64) * (ty - 64) < 400 || (tx == ty && tx > 20);
            uint16_t* p = dust + ((size_t)y * 512 + x) * 3;
            p[0] = p[1] = p[2] = speck ? 8000 : 65535;
        }
    // The last argument follows the pixel format: 6 bytes for 16-bit RGB here, 3 for the 8-bit
    // discs.
    MP_SetTexture(61, 512, 512, dust, 6);
    auto* light = static_cast<uint16_t*>(std::malloc(512 * 512 * 6));
    for (int i = 0; i < 512 * 512; ++i) {
        // Red ramps across and green ramps down. The largest value is 511 * 128 = 65408, which
        // still fits in 16 bits.
        light[3 * i] = (uint16_t)((i % 512) * 128);
        light[3 * i + 1] = (uint16_t)((i / 512) * 128);
        light[3 * i + 2] = 30000;
    }
    MP_SetTexture(110, 512, 512, light, 6);
    // Tone, firework, film frame, projection, vignette and window light at
    // their families' sizes.
    setTexture8(140, 128);
    setTexture8(720, 512);
    setTexture8(300, 1024);
    setTexture8(340, 1024);
    setTexture8(240, 320);
    setTexture8(790, 1000);
}

// Starts from an all-zero block, sets the first entry of rows 1 to layerRow - 1 to 0.5 and puts
// 100 into entry 1 of layerRow. With layerRow 8, rows 1 to 7 get 0.5 and p[8][1] gets 100, while
// row 0 stays zero. The benchmarks then overwrite the entries they need, so this call has to come
// first.
MP_Params overlayBlock(int layerRow)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    for (int row = 1; row < layerRow; ++row)
        p.p[row][0] = 0.5f;
    p.p[layerRow][1] = 100.0f;
    return p;
}

// Fills entries 0 to 11 of the row with six pairs, positions 0, 0.2 up to 1.0, each followed by
// the same value, which makes a flat curve. It also replaces the 0.5 that overlayBlock left in
// entry 0, so it must run after overlayBlock.
void curve(MP_Params* p, int row, float value)
{
    for (int k = 0; k < 6; ++k) {
        p->p[row][2 * k] = 0.2f * (float)k;
        p->p[row][2 * k + 1] = value;
    }
}

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// Sets up the engine, its textures and the buffers outside the timed loop, so just the driver call
// and a small block copy are measured. Each call pairs its own MP_Init with MP_Release, which lets
// runs with different thread counts follow one another.
void runDriver(benchmark::State& state, Driver driver, const MP_Params& block, int threads = kThreads)
{
    MP_Init("", threads, 1920, 1080);
    installTextures();
    std::vector<uint16_t> in = frame();
    std::vector<uint16_t> out(in.size());
    for (auto _ : state) {
        // The driver gets a non-const pointer, so a fresh copy makes each iteration start from the
        // same settings.
        MP_Params params = block;
        driver(kWidth, kHeight, in.data(), out.data(), 6, 6, &params);
        benchmark::DoNotOptimize(out.data());
    }
    // One iteration is 8.2944 megapixels, and kIsRate divides the sum by the elapsed time: at 100
    // ms an iteration this reads about 82.9.
    state.counters["Mpx/s"] = benchmark::Counter((double)kWidth * kHeight * (double)state.iterations() / 1e6,
                                                 benchmark::Counter::kIsRate);
    MP_Release();
}

void BM_StructureGlow(benchmark::State& state)
{
    MP_Params p = overlayBlock(8);
    p.p[3][0] = 0.8f;
    // Row 6 now holds 0.5 in entries 0 and 1, since overlayBlock filled entry 0 alone.
    p.p[6][1] = 0.5f;
    curve(&p, 7, 0.9f);
    runDriver(state, MP_calcPixelStructureGlow, p);
}

void BM_FaultExposure(benchmark::State& state)
{
    MP_Params p = overlayBlock(8);
    curve(&p, 7, 0.9f);
    runDriver(state, MP_calcPixelFaultExposure, p);
}

void BM_StructureSpot(benchmark::State& state)
{
    MP_Params p = overlayBlock(7);
    p.p[5][1] = 0.5f;
    // Entry 0 of this row keeps its 0.5; entries 2 to 4 would otherwise stay zero.
    p.p[6][2] = p.p[6][3] = p.p[6][4] = 1.0f;
    runDriver(state, MP_calcPixelStructureSpot, p);
}

void BM_StructureDust(benchmark::State& state)
{
    MP_Params p = overlayBlock(6);
    p.p[1][0] = 1.0f;  // 128 particles
    p.p[2][0] = 1.0f;  // of 768 pixels
    p.p[3][0] = 0.9f;
    runDriver(state, MP_calcPixelStructureDust, p);
}

void BM_StructureLight(benchmark::State& state)
{
    MP_Params p = overlayBlock(6);
    curve(&p, 5, 0.8f);
    runDriver(state, MP_calcPixelStructureLight, p);
}

void BM_StructureTone(benchmark::State& state)
{
    MP_Params p = overlayBlock(8);
    p.p[2][0] = 0.3f;
    curve(&p, 7, 0.9f);
    runDriver(state, MP_calcPixelStructureTone, p);
}

void BM_StructureFirework(benchmark::State& state)
{
    MP_Params p = overlayBlock(8);
    p.p[7][1] = 0.5f;
    runDriver(state, MP_calcPixelStructureFirework, p);
}

void BM_StructureFilmframe(benchmark::State& state)
{
    MP_Params p = overlayBlock(2);
    // Replaces the 0.5 from overlayBlock(2), whose loop fills row 1 alone.
    p.p[1][0] = 1.0f;
    runDriver(state, MP_calcPixelStructureFilmframe, p);
}

void BM_StructureProjection(benchmark::State& state)
{
    runDriver(state, MP_calcPixelStructureProjection, overlayBlock(4));
}

// One thread, for a steadier ratio on a busy machine.
void BM_StructureProjectionOneThread(benchmark::State& state)
{
    runDriver(state, MP_calcPixelStructureProjection, overlayBlock(4), 1);
}

void BM_StructureVignette(benchmark::State& state)
{
    MP_Params p = overlayBlock(4);
    p.p[3][1] = 0.5f;
    runDriver(state, MP_calcPixelStructureVignette, p);
}

void BM_LightWindow(benchmark::State& state)
{
    MP_Params p = overlayBlock(6);
    curve(&p, 5, 0.8f);
    runDriver(state, MP_calcPixelLightWindow, p);
}

#ifdef QUORVEL_HAVE_OPENCV
// The 1,024 texture resized to the frame and multiplied into it.
void BM_CvFilmframe(benchmark::State& state)
{
    cv::setNumThreads(kThreads);
    const std::vector<uint8_t> bytes = disc(1024);
    // This Mat only wraps the bytes without copying them, so the vector must outlive it. The cast
    // drops const for the constructor; convertTo just reads.
    cv::Mat texture8(1024, 1024, CV_8UC3, (void*)bytes.data());
    cv::Mat texture;
    // Scaling by 256 moves 8-bit values into the 16-bit range, so 255 becomes 65280.
    texture8.convertTo(texture, CV_16UC3, 256.0);
    std::vector<uint16_t> in = frame();
    cv::Mat picture(kHeight, kWidth, CV_16UC3, in.data());
    cv::Mat out;
    cv::Mat stretched;
    for (auto _ : state) {
        cv::resize(texture, stretched, cv::Size(kWidth, kHeight), 0, 0, cv::INTER_LINEAR);
        // The scale brings the product of two 16-bit values back into 16 bits: 40000 * 65280 /
        // 65535 is about 39844.
        cv::multiply(picture, stretched, out, 1.0 / 65535.0);
        benchmark::DoNotOptimize(out.data);
    }
    state.counters["Mpx/s"] = benchmark::Counter((double)kWidth * kHeight * (double)state.iterations() / 1e6,
                                                 benchmark::Counter::kIsRate);
}

// The frame remapped through float maps that enlarge it about its centre.
void cvProjectionRemap(benchmark::State& state, int threads)
{
    // OpenCV's thread count holds for the whole process, so each run sets it again; otherwise the
    // one-thread run would slow the ones after it.
    cv::setNumThreads(threads);
    std::vector<uint16_t> in = frame();
    cv::Mat picture(kHeight, kWidth, CV_16UC3, in.data());
    cv::Mat mapX(kHeight, kWidth, CV_32FC1), mapY(kHeight, kWidth, CV_32FC1);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // The map names the source position for each output pixel. Column 0 reads from 384 and
            // column 3839 from about 3455, so the middle 80 percent fills the frame, an
            // enlargement of 1.25, and no lookup leaves the picture.
            mapX.at<float>(y, x) = ((float)x / kWidth - 0.5f) * 0.8f * kWidth + 0.5f * kWidth;
            mapY.at<float>(y, x) = ((float)y / kHeight - 0.5f) * 0.8f * kHeight + 0.5f * kHeight;
        }
    cv::Mat out;
    for (auto _ : state) {
        cv::remap(picture, out, mapX, mapY, cv::INTER_LINEAR);
        benchmark::DoNotOptimize(out.data);
    }
    state.counters["Mpx/s"] = benchmark::Counter((double)kWidth * kHeight * (double)state.iterations() / 1e6,
                                                 benchmark::Counter::kIsRate);
}

void BM_CvProjectionRemap(benchmark::State& state)
{
    cvProjectionRemap(state, kThreads);
}

void BM_CvProjectionRemapOneThread(benchmark::State& state)
{
    cvProjectionRemap(state, 1);
}

// Real time is reported because CPU time would by default count the main thread alone and miss the
// worker threads.
BENCHMARK(BM_CvFilmframe)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CvProjectionRemap)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CvProjectionRemapOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// The texture resized to the stamp rectangle and the frame's part of it
// added onto the frame, both 16-bit RGB.
void cvStampAndAdd(benchmark::State& state, int textureSide, int stampWidth, int stampHeight)
{
    cv::setNumThreads(kThreads);
    const std::vector<uint8_t> bytes = disc(textureSide);
    cv::Mat texture8(textureSide, textureSide, CV_8UC3, (void*)bytes.data());
    cv::Mat texture;
    texture8.convertTo(texture, CV_16UC3, 256.0);
    std::vector<uint16_t> in = frame();
    cv::Mat picture(kHeight, kWidth, CV_16UC3, in.data());
    cv::Mat out;
    cv::Mat stamp;
    // The middle of the stamp, the size of the frame. The stamp must be at least as large as the
    // frame both ways, or the rectangle leaves it and OpenCV throws. A 4800 x 2700 stamp gives the
    // offsets 480 and 270.
    const cv::Rect visible((stampWidth - kWidth) / 2, (stampHeight - kHeight) / 2, kWidth, kHeight);
    for (auto _ : state) {
        cv::resize(texture, stamp, cv::Size(stampWidth, stampHeight), 0, 0, cv::INTER_LINEAR);
        // stamp(visible) is a view and copies nothing. The 16-bit add saturates, so 60000 + 30000
        // gives 65535 instead of wrapping.
        cv::add(picture, stamp(visible), out);
        benchmark::DoNotOptimize(out.data);
    }
    state.counters["Mpx/s"] = benchmark::Counter((double)kWidth * kHeight * (double)state.iterations() / 1e6,
                                                 benchmark::Counter::kIsRate);
}

void BM_CvGlowStamp(benchmark::State& state)
{
    // 3840 * (2.49 * 0.5 + 0.01) = 4819.2, cut to 4819. The inner 0.5 is the p[1][0] of
    // BM_StructureGlow, so the two must change together.
    const int side = (int)(3840.0f * (2.49f * 0.5f + 0.01f));
    cvStampAndAdd(state, 1000, side, side);
}

void BM_CvFaultStamp(benchmark::State& state)
{
    cvStampAndAdd(state, 1024, (int)(kWidth * 1.25f), (int)(kHeight * 1.25f));
}

void BM_CvSpotStamp(benchmark::State& state)
{
    // Half the side is computed first and then doubled, so the result is even: 5779.2 / 1174 * 587
    // = 2889.6, cut to 2889, gives 5778. The inner 0.5 repeats the p[1][0] of BM_StructureSpot.
    const int side = 2 * (int)(3840.0f * (2.99f * 0.5f + 0.01f) / 1174.0f * 587.0f);
    cvStampAndAdd(state, 600, side, side);
}

BENCHMARK(BM_CvGlowStamp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CvFaultStamp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CvSpotStamp)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

// With no fixed iteration count, the library repeats each run until its minimum time is reached.
BENCHMARK(BM_StructureGlow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FaultExposure)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StructureSpot)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StructureDust)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StructureLight)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StructureTone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StructureFirework)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StructureFilmframe)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StructureProjection)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StructureProjectionOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StructureVignette)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LightWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
