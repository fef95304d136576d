// Enlargement at the zoom panel's start values, beside OpenCV's resize of the
// same frame (bilinear, bicubic, Lanczos):
// - a video frame, 960 x 540 -> 1920 x 1080 and 1920 x 1080 -> 3840 x 2160,
//   with the patch memory kept across frames as a video job keeps it;
// - a still, 1920 x 1080 -> 3840 x 2160, as a still save calls it;
// with the time of every stage, on 8 engine threads;
// - the quality on photographs halved by area averaging and enlarged again,
//   as PSNR on luminance beside OpenCV's bilinear, bicubic and Lanczos. The
//   photographs are the pictures of QUORVEL_BENCH_PHOTOS when it names a
//   folder, else natural-looking pictures made here.
// Also the reconstruction time of each search type and a big-pattern pass.

#include "engine/engine_init.h"
#include "engine/settings.h"
#include "engine/superresolution/big_pattern_matching.h"
#include "engine/superresolution/preview_zoom.h"
#include "engine/superresolution/sr_patch_cache.h"
#include "engine/superresolution/sr_patch_memory.h"
#include "engine/superresolution/sr_state.h"
#include "tests/engine/superresolution/sr_quality.h"
#include "tests/engine/superresolution/zoom_panel_start.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using Image = std::vector<uint16_t>;

struct Picture {
    Image pixels;
    int width = 0, height = 0;
    std::string name;
};

Picture loadPicture(const std::string& path)
{
    Picture picture;
    picture.name = std::filesystem::path(path).filename().string();
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(path.c_str(), 0);
    FIBITMAP* loaded = format == FIF_UNKNOWN ? nullptr : FreeImage_Load(format, path.c_str(), 0);
    FIBITMAP* rgb = loaded ? FreeImage_ConvertToRGB16(loaded) : nullptr;
    if (rgb) {
        picture.width = (int)FreeImage_GetWidth(rgb);
        picture.height = (int)FreeImage_GetHeight(rgb);
        picture.pixels.resize((size_t)picture.width * picture.height * 3);
        for (int y = 0; y < picture.height; ++y) {
            const FIRGB16* row = (const FIRGB16*)FreeImage_GetScanLine(rgb, picture.height - 1 - y);
            for (int x = 0; x < picture.width; ++x) {
                uint16_t* p = &picture.pixels[((size_t)y * picture.width + x) * 3];
                p[0] = row[x].red;
                p[1] = row[x].green;
                p[2] = row[x].blue;
            }
        }
        FreeImage_Unload(rgb);
    }
    if (loaded)
        FreeImage_Unload(loaded);
    return picture;
}

// Smooth value noise: a lattice of random values every `cell` pixels,
// interpolated with a smoothstep.
struct ValueNoise {
    int cell, columns;
    std::vector<float> lattice;
    ValueNoise(int width, int height, int cell_, std::mt19937& random) : cell(cell_)
    {
        columns = width / cell + 2;
        lattice.resize((size_t)columns * (height / cell + 2));
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        for (float& v : lattice)
            v = unit(random);
    }
    float at(int x, int y) const
    {
        const int cx = x / cell, cy = y / cell;
        auto smooth = [](float t) { return t * t * (3.0f - 2.0f * t); };
        const float fx = smooth((float)(x % cell) / (float)cell), fy = smooth((float)(y % cell) / (float)cell);
        const float* r0 = &lattice[(size_t)cy * columns + cx];
        const float* r1 = r0 + columns;
        return (r0[0] * (1 - fx) + r0[1] * fx) * (1 - fy) + (r1[0] * (1 - fx) + r1[1] * fx) * fy;
    }
};

// A natural-looking picture: a sky-to-ground gradient, fractal texture of
// several octaves, soft hills and hard-edged objects with their own texture.
Picture madePhotograph(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<ValueNoise> octaves;
    for (int cell : {96, 48, 24, 12, 6, 3})
        octaves.emplace_back(width, height, cell, random);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    struct Shape {
        float x, y, rx, ry, r, g, b;
        bool box;
    };
    std::vector<Shape> shapes;
    for (int i = 0; i < 14; ++i)
        shapes.push_back({unit(random) * width, unit(random) * height, 8 + unit(random) * width / 8,
                          8 + unit(random) * height / 8, unit(random), unit(random), unit(random), i % 3 == 0});
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.name = "made_" + std::to_string(seed);
    picture.pixels.resize((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float texture = 0.0f, amplitude = 0.5f;
            for (const ValueNoise& n : octaves) {
                texture += amplitude * n.at(x, y);
                amplitude *= 0.6f;
            }
            const float horizon = 0.45f * height + 0.12f * height * octaves[0].at(x, 0);
            float rgb[3];
            if ((float)y < horizon) {
                const float t = (float)y / horizon;
                rgb[0] = 0.35f + 0.3f * t;
                rgb[1] = 0.5f + 0.25f * t;
                rgb[2] = 0.85f - 0.1f * t;
                for (float& v : rgb)
                    v += 0.05f * texture;
            } else {
                rgb[0] = 0.35f + 0.25f * texture;
                rgb[1] = 0.42f + 0.3f * texture;
                rgb[2] = 0.2f + 0.15f * texture;
            }
            for (const Shape& s : shapes) {
                const float dx = ((float)x - s.x) / s.rx, dy = ((float)y - s.y) / s.ry;
                const bool inside = s.box ? std::fabs(dx) < 1 && std::fabs(dy) < 1 : dx * dx + dy * dy < 1;
                if (!inside)
                    continue;
                const float shade = 0.8f + 0.3f * octaves[4].at(x, y) - (s.box ? 0.0f : 0.25f * (dx + dy));
                rgb[0] = s.r * shade;
                rgb[1] = s.g * shade;
                rgb[2] = s.b * shade;
            }
            for (int c = 0; c < 3; ++c)
                picture.pixels[((size_t)y * width + x) * 3 + c] =
                    (uint16_t)std::lround(std::clamp(rgb[c], 0.0f, 1.0f) * 65535.0f);
        }
    return picture;
}

std::vector<Picture> photographs()
{
    std::vector<Picture> pictures;
    const char* folder = getenv("QUORVEL_BENCH_PHOTOS");
    if (folder && std::filesystem::is_directory(folder)) {
        std::vector<std::string> paths;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_regular_file())
                paths.push_back(entry.path().string());
        std::sort(paths.begin(), paths.end());
        for (const std::string& path : paths) {
            Picture p = loadPicture(path);
            if (!p.pixels.empty())
                pictures.push_back(std::move(p));
        }
    }
    if (pictures.empty())
        for (unsigned seed : {1u, 2u, 3u})
            pictures.push_back(madePhotograph(768, 512, seed));
    return pictures;
}

// A frame of the requested size: the first photograph, cut or repeated.
Image frameOf(int width, int height)
{
    const Picture photo = photographs().front();
    Image frame((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int sx = (x / photo.width) % 2 ? photo.width - 1 - x % photo.width : x % photo.width;
            const int sy = (y / photo.height) % 2 ? photo.height - 1 - y % photo.height : y % photo.height;
            std::copy_n(&photo.pixels[((size_t)sy * photo.width + sx) * 3], 3, &frame[((size_t)y * width + x) * 3]);
        }
    return frame;
}

void reportStages(benchmark::State& state, const double* totals)
{
    for (int t = 0; t < MP_SR_TIMING_COUNT; ++t)
        if (totals[t] > 0.0)
            state.counters[std::string("ms ") + MP_SR_TimingName(t)] = totals[t] / (double)state.iterations();
}

// Video frames: the patch memory allocated once before the first frame, the
// tables built for frame 0 only.
void BM_EnlargeVideoFrame(benchmark::State& state)
{
    const int width = (int)state.range(0), height = (int)state.range(1);
    MP_Init("", 8, 1920, 1080);
    MP_UI_SetDebugOutput(0);
    MP_UI_SetVideoProcessing(1);
    const Image frame = frameOf(width, height);
    double totals[MP_SR_TIMING_COUNT] = {};
    MP_SR_allocThreadedPatchMemory();
    MP_SR_AllocPatchMemory();
    srtest::ZoomSettings video;
    video.sequenceMem = 1;
    srtest::enlarge(video, frame.data(), width, height);  // frame 0 builds the tables
    video.recalcTable = 0;
    for (auto _ : state) {
        srtest::enlarge(video, frame.data(), width, height);
        for (int t = 0; t < MP_SR_TIMING_COUNT; ++t)
            totals[t] += MP_SR_timing[t];
    }
    reportStages(state, totals);
    MP_UI_SetVideoProcessing(0);
    MP_SR_freeImageMemory();
    MP_SR_freePatchCache();
    MP_Release();
}
BENCHMARK(BM_EnlargeVideoFrame)->Args({960, 540})->Args({1920, 1080})->Unit(benchmark::kMillisecond)->UseRealTime();

// Stills one after another, each call as a still save makes it; the time is
// that of a still after the first.
void BM_EnlargeStill(benchmark::State& state)
{
    const int width = (int)state.range(0), height = (int)state.range(1);
    MP_Init("", 8, 1920, 1080);
    MP_UI_SetDebugOutput(0);
    const Image image = frameOf(width, height);
    double totals[MP_SR_TIMING_COUNT] = {};
    srtest::enlarge(srtest::ZoomSettings(), image.data(), width, height);  // the still before
    for (auto _ : state) {
        srtest::enlarge(srtest::ZoomSettings(), image.data(), width, height);
        for (int t = 0; t < MP_SR_TIMING_COUNT; ++t)
            totals[t] += MP_SR_timing[t];
    }
    reportStages(state, totals);
    MP_SR_freeImageMemory();
    MP_SR_freePatchCache();
    MP_Release();
}
BENCHMARK(BM_EnlargeStill)->Args({1920, 1080})->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef QUORVEL_HAVE_OPENCV
// OpenCV's resize of the same frame to twice its size: 1 bilinear,
// 2 bicubic, 4 Lanczos (its interpolation codes).
void BM_OpenCVResize(benchmark::State& state)
{
    const int width = (int)state.range(0), height = (int)state.range(1);
    const int method = (int)state.range(2);
    cv::setNumThreads(8);
    Image frame = frameOf(width, height);
    const cv::Mat small(height, width, CV_16UC3, frame.data());
    cv::Mat big;
    for (auto _ : state) {
        cv::resize(small, big, cv::Size(2 * width, 2 * height), 0, 0, method);
        benchmark::DoNotOptimize(big.data);
    }
}
BENCHMARK(BM_OpenCVResize)
    ->ArgsProduct({{960}, {540}, {cv::INTER_LINEAR, cv::INTER_CUBIC, cv::INTER_LANCZOS4}})
    ->ArgsProduct({{1920}, {1080}, {cv::INTER_LINEAR, cv::INTER_CUBIC, cv::INTER_LANCZOS4}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
#endif

// Reconstruction time of one 960 x 540 -> 1920 x 1080 frame in search types
// 0, 1 and 2 at otherwise start values.
void BM_SearchType(benchmark::State& state)
{
    MP_Init("", 8, 1920, 1080);
    MP_UI_SetDebugOutput(0);
    const Image frame = frameOf(960, 540);
    MP_SR_allocThreadedPatchMemory();
    MP_SR_AllocPatchMemory();
    srtest::ZoomSettings video;
    video.sequenceMem = 1;
    video.searchtype = (int)state.range(0);
    double reconstruction = 0.0;
    for (auto _ : state) {
        srtest::enlarge(video, frame.data(), 960, 540);
        video.recalcTable = 0;
        reconstruction += MP_SR_timing[MP_SR_T_CALC_SR_PIXEL];
    }
    state.counters["ms reconstruction"] = reconstruction / (double)state.iterations();
    MP_SR_freeImageMemory();
    MP_SR_freePatchCache();
    MP_Release();
}
BENCHMARK(BM_SearchType)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// One big-pattern pass, block size 4 on the grid of mode 3, of an enlarged
// frame against its unenlarged base image, on 1 and on 8 threads; the
// results of both are compared once.
Image g_bigPatternResult[2];
void BM_BigPatternPass(benchmark::State& state)
{
    const int threads = (int)state.range(0);
    const int width = (int)state.range(1), height = width * 9 / 16;
    MP_Init("", threads, 1920, 1080);
    MP_UI_SetDebugOutput(0);
    const Image base = frameOf(width, height);
    Image enlarged((size_t)4 * width * height * 3);
    MP_SR_MT_zoomUpscaledPicture(2 * width, 2 * height, 2 * width, width, height, 0, 0, width, height, base.data(),
                                 enlarged.data());
    MP_SR_AllocImageMemory(width, height, 0);
    MP_SR_base.SRbaseImage = base.data();
    MP_SR_base.SRbaseWidth = width;
    MP_SR_base.SRbaseHeight = height;
    MP_SR_values.SRbps = 8;  // n = 4
    MP_SR_settings.SRbpgs = 3;
    MP_SR_settings.SRbpty = 1;
    MP_SR_settings.SRbpvh = 255;
    MP_SR_values.SRbpvl = 0;
    MP_SR_values.SRbppw = 1;
    MP_SR_settings.SRbpbw = 1;
    MP_SR_settings.SRbpbm = 5;
    MP_SR_resetBigPatternCounts();
    for (auto _ : state) {
        std::copy(enlarged.begin(), enlarged.end(), MP_SR_SRimage.data);
        MP_SR_ApplyBigPatternMatching();
    }
    const MP_SR_BigPatternCounts counts = MP_SR_getBigPatternCounts();
    state.counters["rejected before a cost %"] =
        counts.candidates > 0 ? 100.0 * (double)(counts.candidates - counts.costed) / (double)counts.candidates : 0.0;
    Image& keep = g_bigPatternResult[threads == 1 ? 0 : 1];
    keep.assign(MP_SR_SRimage.data, MP_SR_SRimage.data + enlarged.size());
    if (!g_bigPatternResult[0].empty() && !g_bigPatternResult[1].empty())
        state.counters["same result on 1 and 8 threads"] = g_bigPatternResult[0] == g_bigPatternResult[1] ? 1 : 0;
    MP_SR_base = MP_SR_BaseImage{};
    MP_SR_freeImageMemory();
    MP_Release();
}
BENCHMARK(BM_BigPatternPass)->Args({1, 320})->Args({8, 320})->Args({8, 960})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// PSNR of the luminance (0.299, 0.587, 0.114) against the original, a
// one-pixel frame left out.
double lumaPsnr(const uint16_t* image, const Image& original, int width, int height)
{
    auto luma = [](const uint16_t* p) { return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]; };
    double sum = 0.0;
    int64_t count = 0;
    for (int y = 1; y < height - 1; ++y)
        for (int x = 1; x < width - 1; ++x) {
            const size_t i = ((size_t)y * width + x) * 3;
            const double d = luma(image + i) - luma(&original[i]);
            sum += d * d;
            ++count;
        }
    const double mse = sum / (double)count;
    return mse > 0.0 ? 10.0 * std::log10(65535.0 * 65535.0 / mse) : 200.0;
}

void BM_QualityOnPhotographs(benchmark::State& state)
{
    MP_Init("", 8, 1920, 1080);
    MP_UI_SetDebugOutput(0);
    const char* names[4] = {"engine", "bilinear", "bicubic", "lanczos"};
    double sums[4] = {};
    int photos = 0;
    for (auto _ : state) {
        for (const Picture& photo : photographs()) {
            const int w = photo.width & ~1, h = photo.height & ~1;
            if (w < 8 || h < 8)
                continue;
            Image original((size_t)w * h * 3);
            for (int y = 0; y < h; ++y)
                std::copy_n(&photo.pixels[(size_t)y * photo.width * 3], (size_t)w * 3, &original[(size_t)y * w * 3]);
            const Image half = srtest::halveByArea(original, w, h);
            srtest::enlarge(srtest::ZoomSettings(), half.data(), w / 2, h / 2);
            int ew = 0, eh = 0;
            const uint16_t* enlarged = MP_SR_getFinalImage(&ew, &eh);
            if (!enlarged || ew != w || eh != h)
                continue;
            double values[4] = {lumaPsnr(enlarged, original, w, h), 0.0, 0.0, 0.0};
#ifdef QUORVEL_HAVE_OPENCV
            const cv::Mat small(h / 2, w / 2, CV_16UC3, const_cast<uint16_t*>(half.data()));
            const int methods[3] = {cv::INTER_LINEAR, cv::INTER_CUBIC, cv::INTER_LANCZOS4};
            for (int m = 0; m < 3; ++m) {
                cv::Mat big;
                cv::resize(small, big, cv::Size(w, h), 0, 0, methods[m]);
                values[m + 1] = lumaPsnr((const uint16_t*)big.data, original, w, h);
            }
#endif
            printf("%-16s engine %6.2f dB  bilinear %6.2f dB  bicubic %6.2f dB  lanczos %6.2f dB\n",
                   photo.name.c_str(), values[0], values[1], values[2], values[3]);
            for (int k = 0; k < 4; ++k)
                sums[k] += values[k];
            ++photos;
        }
    }
    for (int k = 0; k < 4 && photos > 0; ++k)
        state.counters[std::string("psnr ") + names[k]] = sums[k] / photos;
    MP_SR_freeImageMemory();
    MP_SR_freePatchCache();
    MP_Release();
}
BENCHMARK(BM_QualityOnPhotographs)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
