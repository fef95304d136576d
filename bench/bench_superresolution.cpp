// Enlargement of one video frame at the zoom panel's start values: 960 x 540
// -> 1920 x 1080 and 1920 x 1080 -> 3840 x 2160 on 8 threads, the patch
// memory kept across frames as a video job keeps it, with the time of every
// stage and the peak memory; and the quality on real photographs
// (QUORVEL_BENCH_PHOTOS: a folder of pictures) halved by area averaging and
// enlarged again in search types 0, 1 and 2, as PSNR beside the engine's
// bilinear zoom and, where OpenCV is present, its Lanczos. Also the
// reconstruction time of each search type and a big-pattern pass.

#include "engine/engine_init.h"
#include "engine/settings.h"
#include "engine/superresolution/big_pattern_matching.h"
#include "engine/superresolution/preview_zoom.h"
#include "engine/superresolution/sr_patch_memory.h"
#include "engine/superresolution/sr_state.h"
#include "tests/engine/superresolution/sr_quality.h"
#include "tests/engine/superresolution/zoom_panel_start.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Image = std::vector<uint16_t>;

struct Picture {
    Image pixels;
    int width = 0, height = 0;
};

Picture loadPicture(const std::string& path)
{
    Picture picture;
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

std::vector<std::string> photoPaths()
{
    std::vector<std::string> paths;
    const char* folder = getenv("QUORVEL_BENCH_PHOTOS");
    if (!folder || !std::filesystem::is_directory(folder))
        return paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file())
            paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

// A frame of the requested size: the first photograph stretched, or soft
// synthetic shapes without one.
Image frameOf(int width, int height)
{
    Image frame((size_t)width * height * 3);
    const std::vector<std::string> paths = photoPaths();
    const Picture photo = paths.empty() ? Picture{} : loadPicture(paths.front());
    if (!photo.pixels.empty()) {
        MP_SR_MT_zoomUpscaledPicture(width, height, width, photo.width, photo.height, 0, 0, photo.width,
                                     photo.height, photo.pixels.data(), frame.data());
        return frame;
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                const double v = 0.5 + 0.25 * std::sin(x * 0.013 * (c + 1)) * std::cos(y * 0.021) +
                                 0.2 * ((x / 97 + y / 61) % 2);
                frame[((size_t)y * width + x) * 3 + c] = (uint16_t)(std::clamp(v, 0.0, 1.0) * 65535.0);
            }
    return frame;
}

// Peak resident memory of the process in MiB.
double peakMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

void BM_Enlarge(benchmark::State& state)
{
    const int width = (int)state.range(0), height = (int)state.range(1);
    MP_Init("", 8, 1920, 1080);
    MP_UI_SetDebugOutput(0);
    const Image frame = frameOf(width, height);
    double totals[MP_SR_TIMING_COUNT] = {};
    MP_SR_allocThreadedPatchMemory();
    MP_SR_AllocPatchMemory();
    srtest::ZoomSettings video;
    video.sequenceMem = 1;
    for (auto _ : state) {
        srtest::enlarge(video, frame.data(), width, height);
        video.recalcTable = 0;
        for (int t = 0; t < MP_SR_TIMING_COUNT; ++t)
            totals[t] += MP_SR_timing[t];
    }
    for (int t = 0; t < MP_SR_TIMING_COUNT; ++t)
        if (totals[t] > 0.0)
            state.counters[std::string("ms ") + MP_SR_TimingName(t)] = totals[t] / (double)state.iterations();
    state.counters["peak MiB"] = peakMiB();
    MP_SR_freeImageMemory();
    MP_Release();
}
BENCHMARK(BM_Enlarge)->Args({960, 540})->Args({1920, 1080})->Unit(benchmark::kMillisecond)->UseRealTime();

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

void BM_QualityOnPhotographs(benchmark::State& state)
{
    MP_Init("", 8, 1920, 1080);
    MP_UI_SetDebugOutput(0);
    double engineSum = 0.0, bilinearSum = 0.0, lanczosSum = 0.0;
    int photos = 0;
    for (auto _ : state) {
        engineSum = bilinearSum = lanczosSum = 0.0;
        photos = 0;
        for (const std::string& path : photoPaths()) {
            Picture photo = loadPicture(path);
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
            Image bilinear(original.size());
            MP_SR_MT_zoomPreviewPictureInterpolate(w, h, w, w / 2, h / 2, 0, 0, w / 2, h / 2, half.data(),
                                                   bilinear.data());
            double types[3];
            for (int type = 0; type < 3; ++type) {
                srtest::ZoomSettings settings;
                settings.searchtype = type;
                srtest::enlarge(settings, half.data(), w / 2, h / 2);
                types[type] = srtest::psnr(MP_SR_getFinalImage(nullptr, nullptr), original, w, h);
            }
            const double e = types[0];
            const double b = srtest::psnr(bilinear.data(), original, w, h);
            double l = 0.0;
#ifdef QUORVEL_HAVE_OPENCV
            cv::Mat small(h / 2, w / 2, CV_16UC3, const_cast<uint16_t*>(half.data()));
            cv::Mat big;
            cv::resize(small, big, cv::Size(w, h), 0, 0, cv::INTER_LANCZOS4);
            l = srtest::psnr((const uint16_t*)big.data, original, w, h);
#endif
            printf("%-24s types 0/1/2 %6.2f %6.2f %6.2f dB  bilinear %6.2f dB  lanczos %6.2f dB\n",
                   std::filesystem::path(path).filename().c_str(), types[0], types[1], types[2], b, l);
            engineSum += e;
            bilinearSum += b;
            lanczosSum += l;
            ++photos;
        }
    }
    if (photos > 0) {
        state.counters["psnr engine"] = engineSum / photos;
        state.counters["psnr bilinear"] = bilinearSum / photos;
        state.counters["psnr lanczos"] = lanczosSum / photos;
    }
    MP_SR_freeImageMemory();
    MP_Release();
}
BENCHMARK(BM_QualityOnPhotographs)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
