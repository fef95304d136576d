// Enlargement at the zoom panel's start values on photographs, beside
// OpenCV's and ffmpeg's Lanczos resize of the same picture to twice its size:
// - a video frame, 960 x 540 -> 1920 x 1080 and 1920 x 1080 -> 3840 x 2160,
//   with the patch memory kept across frames as a video job keeps it;
// - a still, 1920 x 1080 -> 3840 x 2160, as a still save calls it;
// each on a mosaic of photographs (label "photographs") and on the synthetic
// frame, one picture mirrored to fill (label "synthetic frame"), which
// leaves the search little to do. On 8 engine threads, with the time of
// every stage ("ms Calc Super-Resolution Pixel" is the reconstruction; "ms
// overdrive" is also inside "ms Deblur-sharpen") and "x lanczos opencv" and
// "x lanczos ffmpeg", the enlargement's time over each Lanczos time measured
// in the same run ("ms lanczos ..."). The photographs are the pictures of
// QUORVEL_BENCH_PHOTOS when it names a folder, else the four colour sample
// photographs of python3-skimage when it is installed, else natural-looking
// pictures made here (QUORVEL_BENCH_PHOTOS=made asks for those); the first
// line of the output and every label say which;
// - the quality on those photographs halved by area averaging and enlarged
//   again, as PSNR on luminance beside OpenCV's bilinear, bicubic and Lanczos.
// Also the reconstruction time of each search type and a big-pattern pass.
// A crop for callgrind, 640 x 360 from the middle of the 1080p mosaic:
// --benchmark_filter='BM_EnlargeVideoFrame/640/360/2' --benchmark_min_time=0.0001
// (frame 0, which builds the tables, and one frame after it).

#include "bench/bench_photographs.h"
#include "engine/engine_init.h"
#include "engine/settings.h"
#include "engine/superresolution/big_pattern_matching.h"
#include "engine/superresolution/preview_zoom.h"
#include "engine/superresolution/sr_patch_cache.h"
#include "engine/superresolution/sr_patch_memory.h"
#include "engine/superresolution/sr_state.h"
#include "tests/engine/superresolution/sr_quality.h"
#include "tests/engine/superresolution/zoom_panel_start.h"

#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

using benchphoto::frameOf;
using benchphoto::Image;
using benchphoto::Picture;
using benchphoto::photographs;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Runs a program with an argument list; true when it exited with 0.
bool runProgram(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Milliseconds ffmpeg's Lanczos scaler takes for one frame of 16-bit RGB to
// twice its size: a run of 21 frames less a run of 1, so the start, the
// probing and the reading of the file count for nothing. Best of two.
double ffmpegLanczosMs(const Image& frame, int width, int height)
{
    const std::string path =
        (std::filesystem::temp_directory_path() / ("bench-sr-" + std::to_string(getpid()) + ".rgb48")).string();
    if (FILE* f = fopen(path.c_str(), "wb")) {
        fwrite(frame.data(), sizeof(uint16_t), frame.size(), f);
        fclose(f);
    }
    auto run = [&](int frames) {
        const Clock::time_point start = Clock::now();
        const bool ok = runProgram({"ffmpeg", "-hide_banner", "-nostdin", "-v", "error", "-threads", "8",
                                    "-filter_threads", "8", "-f", "rawvideo", "-pix_fmt", "rgb48le", "-s",
                                    std::to_string(width) + "x" + std::to_string(height), "-stream_loop",
                                    std::to_string(frames - 1), "-i", path, "-vf",
                                    "scale=" + std::to_string(2 * width) + ":" + std::to_string(2 * height) +
                                        ":flags=lanczos",
                                    "-pix_fmt", "rgb48le", "-f", "null", "-"});
        return ok ? msSince(start) : -1.0;
    };
    double best = -1.0;
    for (int k = 0; k < 2; ++k) {
        const double one = run(1), many = run(21);
        if (one >= 0.0 && many >= 0.0 && (best < 0.0 || (many - one) / 20.0 < best))
            best = std::max(0.0, (many - one) / 20.0);
    }
    std::filesystem::remove(path);
    return best;
}

#ifdef QUORVEL_HAVE_OPENCV
// Milliseconds of OpenCV's Lanczos resize to twice the size on 8 threads,
// best of five.
double opencvLanczosMs(const Image& frame, int width, int height)
{
    cv::setNumThreads(8);
    const cv::Mat small(height, width, CV_16UC3, const_cast<uint16_t*>(frame.data()));
    cv::Mat big;
    double best = -1.0;
    for (int k = 0; k < 5; ++k) {
        const Clock::time_point start = Clock::now();
        cv::resize(small, big, cv::Size(2 * width, 2 * height), 0, 0, cv::INTER_LANCZOS4);
        const double ms = msSince(start);
        if (best < 0.0 || ms < best)
            best = ms;
    }
    return best;
}
#endif

// The time of every stage, the overdrive apart, and the enlargement's time
// beside both Lanczos resizes of the same frame.
struct StageTotals {
    double stage[MP_SR_TIMING_COUNT] = {};
    double overdrive = 0.0;
    double wall = 0.0;

    void add(double ms)
    {
        for (int t = 0; t < MP_SR_TIMING_COUNT; ++t)
            stage[t] += MP_SR_timing[t];
        overdrive += MP_SR_overdriveTiming;
        wall += ms;
    }
};

void report(benchmark::State& state, const StageTotals& totals, const Image& frame, int width, int height)
{
    const double n = (double)state.iterations();
    for (int t = 0; t < MP_SR_TIMING_COUNT; ++t)
        if (totals.stage[t] > 0.0)
            state.counters[std::string("ms ") + MP_SR_TimingName(t)] = totals.stage[t] / n;
    if (totals.overdrive > 0.0)
        state.counters["ms overdrive"] = totals.overdrive / n;
    const double enlargement = totals.wall / n;
#ifdef QUORVEL_HAVE_OPENCV
    const double opencv = opencvLanczosMs(frame, width, height);
    state.counters["ms lanczos opencv"] = opencv;
    if (opencv > 0.0)
        state.counters["x lanczos opencv"] = enlargement / opencv;
#endif
    const double ffmpeg = ffmpegLanczosMs(frame, width, height);
    if (ffmpeg > 0.0) {
        state.counters["ms lanczos ffmpeg"] = ffmpeg;
        state.counters["x lanczos ffmpeg"] = enlargement / ffmpeg;
    }
    state.SetLabel(benchphoto::contentName((int)state.range(2)));
}

// Video frames: the patch memory allocated once before the first frame, the
// tables built for frame 0 only.
void BM_EnlargeVideoFrame(benchmark::State& state)
{
    const int width = (int)state.range(0), height = (int)state.range(1);
    MP_Init("", 8, 1920, 1080);
    MP_UI_SetDebugOutput(0);
    MP_UI_SetVideoProcessing(1);
    const Image frame = frameOf((int)state.range(2), width, height);
    StageTotals totals;
    MP_SR_allocThreadedPatchMemory();
    MP_SR_AllocPatchMemory();
    srtest::ZoomSettings video;
    video.sequenceMem = 1;
    srtest::enlarge(video, frame.data(), width, height);  // frame 0 builds the tables
    video.recalcTable = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        srtest::enlarge(video, frame.data(), width, height);
        totals.add(msSince(start));
    }
    MP_UI_SetVideoProcessing(0);
    MP_SR_freeImageMemory();
    MP_SR_freePatchCache();
    MP_Release();
    report(state, totals, frame, width, height);
}
BENCHMARK(BM_EnlargeVideoFrame)
    ->ArgsProduct({{960}, {540}, {benchphoto::kPhotographs, benchphoto::kSynthetic}})
    ->ArgsProduct({{1920}, {1080}, {benchphoto::kPhotographs, benchphoto::kSynthetic}})
    ->Args({640, 360, benchphoto::kPhotographs})
    ->Args({640, 360, benchphoto::kMosaicCrop})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Stills one after another, each call as a still save makes it; the time is
// that of a still after the first.
void BM_EnlargeStill(benchmark::State& state)
{
    const int width = (int)state.range(0), height = (int)state.range(1);
    MP_Init("", 8, 1920, 1080);
    MP_UI_SetDebugOutput(0);
    const Image image = frameOf((int)state.range(2), width, height);
    StageTotals totals;
    srtest::enlarge(srtest::ZoomSettings(), image.data(), width, height);  // the still before
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        srtest::enlarge(srtest::ZoomSettings(), image.data(), width, height);
        totals.add(msSince(start));
    }
    MP_SR_freeImageMemory();
    MP_SR_freePatchCache();
    MP_Release();
    report(state, totals, image, width, height);
}
BENCHMARK(BM_EnlargeStill)
    ->ArgsProduct({{1920}, {1080}, {benchphoto::kPhotographs, benchphoto::kSynthetic}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

#ifdef QUORVEL_HAVE_OPENCV
// OpenCV's resize of the same frame to twice its size: 1 bilinear,
// 2 bicubic, 4 Lanczos (its interpolation codes).
void BM_OpenCVResize(benchmark::State& state)
{
    const int width = (int)state.range(0), height = (int)state.range(1);
    const int method = (int)state.range(2);
    cv::setNumThreads(8);
    Image frame = frameOf(benchphoto::kPhotographs, width, height);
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
    const Image frame = frameOf(benchphoto::kPhotographs, 960, 540);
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
    const Image base = frameOf(benchphoto::kPhotographs, width, height);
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
