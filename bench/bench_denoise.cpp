// The patch-similarity passes of the super-resolution engine on one noisy
// 1920 x 1080 16-bit frame (Gaussian noise of sigma 1,500, fixed seed):
// the HD denoise at the engine's default strength and quality (0.22, 0.223:
// patch radius 2, search radius 3), and at quality 1 (patch radius 2, search
// radius 10) beside OpenCV's non-local means with the same extents (template
// 5, search 21 or 7, 16-bit, NORM_L1, one h per channel). Strength 0.2 and
// h = 2,000 are near the least noise each leaves on this frame. The counter
// "noise" is the standard deviation of the result against the clean frame,
// "noise_in" that of the noisy input. The HD sharpen and the overdrive run
// on a 3840 x 2160 frame; the overdrive's single wave has five bands per
// thread at that size, so its "1 thread" run already uses five. Arguments
// are engine (or OpenCV) thread counts. The luminance denoise runs on the
// same frame at its default quality (patch radius 2, search radius 3: OpenCV's
// template 5, search 7) and at quality 1 (search radius 10: search 21), on
// the CPU and as its kernel on PoCL's CPU device (argument 0; PoCL takes the
// machine's cores).
#include "bench/bench_opencl_device.h"
#include "engine/engine_init.h"
#include "engine/operators/denoise/lum_denoise.h"
#include "engine/operators/denoise/patch_denoise.h"
#include "engine/operators/sharpen/hd_sharpen.h"
#include "engine/operators/sharpen/sharpen_overdrive.h"
#include "engine/params.h"

#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/photo.hpp>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr float kNoise = 1500.0f;

struct Frame {
    int width, height;
    std::vector<uint16_t> clean, noisy;
};

// Smooth shading, hard-edged blocks and a fine ripple, then the noise.
Frame makeFrame(int width, int height)
{
    Frame f{width, height, std::vector<uint16_t>((size_t)width * height * 3), {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                float v = 14000.0f + 18000.0f * x / width + 9000.0f * y / height + 2500.0f * c;
                if (((x / 160) + (y / 120)) % 3 == 0)
                    v += 12000.0f;
                v += 1500.0f * std::sin(x * 0.21f) * std::sin(y * 0.17f);
                f.clean[((size_t)y * width + x) * 3 + c] = (uint16_t)v;
            }
    f.noisy = f.clean;
    std::mt19937 rng(424242);
    std::normal_distribution<float> noise(0.0f, kNoise);
    for (uint16_t& v : f.noisy)
        v = (uint16_t)std::clamp((float)v + noise(rng), 0.0f, 65535.0f);
    return f;
}

const Frame& hdFrame()
{
    static const Frame frame = makeFrame(1920, 1080);
    return frame;
}

const Frame& uhdFrame()
{
    static const Frame frame = makeFrame(3840, 2160);
    return frame;
}

double noiseAgainst(const std::vector<uint16_t>& image, const std::vector<uint16_t>& clean)
{
    double sum = 0.0, sum2 = 0.0;
    for (size_t i = 0; i < image.size(); ++i) {
        const double d = (double)image[i] - clean[i];
        sum += d;
        sum2 += d * d;
    }
    const double mean = sum / image.size();
    return std::sqrt(sum2 / image.size() - mean * mean);
}

std::unique_ptr<MP_Params> patchParams(float strength, float quality, bool spareEnds)
{
    static const float kSparing[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};
    auto params = std::make_unique<MP_Params>();
    params->lumr = 0.3333f;
    params->lumg = 0.3334f;
    params->lumb = 0.3333f;
    params->previewscalingfactor = 1.0f;
    params->p[0][0] = strength;
    params->p[1][0] = quality;
    for (int k = 0; k < 6; ++k) {
        params->p[2][2 * k] = 0.2f * (float)k;
        params->p[2][2 * k + 1] = spareEnds ? kSparing[2 * k + 1] : 1.0f;
    }
    params->p[3][1] = 100.0f;
    return params;
}

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

void runDriver(benchmark::State& state, Driver driver, const Frame& frame, const MP_Params& base)
{
    MP_Init("", (int)state.range(0), 1920, 1080);
    std::vector<uint16_t> source = frame.noisy;
    std::vector<uint16_t> out(source.size());
    for (auto _ : state) {
        MP_Params params = base;
        driver(frame.width, frame.height, source.data(), out.data(), 6, 6, &params);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["noise_in"] = noiseAgainst(frame.noisy, frame.clean);
    state.counters["noise"] = noiseAgainst(out, frame.clean);
    state.SetItemsProcessed(state.iterations() * (int64_t)frame.width * frame.height);
    MP_Release();
}

void BM_DeNoiseHD_Default(benchmark::State& state)
{
    runDriver(state, MP_calcPixelDeNoiseHD, hdFrame(), *patchParams(0.22f, 0.223f, true));
}
BENCHMARK(BM_DeNoiseHD_Default)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// Patch radius 2 and search radius 10: the extents of OpenCV's template 5 and search 21.
void BM_DeNoiseHD_Patch5Search21(benchmark::State& state)
{
    runDriver(state, MP_calcPixelDeNoiseHD, hdFrame(), *patchParams(0.2f, 1.0f, false));
}
BENCHMARK(BM_DeNoiseHD_Patch5Search21)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// The luminance denoise at strength 0.5 (filter width 0.0225), which leaves
// about the noise OpenCV's h = 2,000 leaves on this frame.
void BM_DeNoiseLumHD_Default(benchmark::State& state)
{
    runDriver(state, MP_calcPixelDeNoiseLumHD, hdFrame(), *patchParams(0.5f, 0.223f, false));
}
BENCHMARK(BM_DeNoiseLumHD_Default)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DeNoiseLumHD_Patch5Search21(benchmark::State& state)
{
    runDriver(state, MP_calcPixelDeNoiseLumHD, hdFrame(), *patchParams(0.5f, 1.0f, false));
}
BENCHMARK(BM_DeNoiseLumHD_Patch5Search21)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void poclDeNoiseLum(benchmark::State& state, float quality)
{
    MP_Init("", 8, 1920, 1080);
    if (!prepareOpenCLCpuDevice()) {
        state.SkipWithError("PoCL's CPU device is not usable");
        return;
    }
    const Frame& frame = hdFrame();
    const auto base = patchParams(0.5f, quality, false);
    std::vector<uint16_t> source = frame.noisy;
    std::vector<uint16_t> out(source.size());
    MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
    auto once = [&] {
        MP_Params params = *base;
        OpenCLManager::getInstance()->executeKernel("MP_calcPixelDeNoiseLumHD", frame.width, frame.height,
                                                    source.data(), out.data(), 6, 6, &params, -1, 0.0f, 1.0f, true,
                                                    true);
    };
    once();  // the device compiles the kernel on its first run
    for (auto _ : state) {
        once();
        benchmark::DoNotOptimize(out.data());
    }
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    state.counters["noise_in"] = noiseAgainst(frame.noisy, frame.clean);
    state.counters["noise"] = noiseAgainst(out, frame.clean);
    state.SetItemsProcessed(state.iterations() * (int64_t)frame.width * frame.height);
    MP_Release();
}

void BM_DeNoiseLumHD_Pocl_Default(benchmark::State& state)
{
    poclDeNoiseLum(state, 0.223f);
}
BENCHMARK(BM_DeNoiseLumHD_Pocl_Default)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DeNoiseLumHD_Pocl_Patch5Search21(benchmark::State& state)
{
    poclDeNoiseLum(state, 1.0f);
}
BENCHMARK(BM_DeNoiseLumHD_Pocl_Patch5Search21)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef QUORVEL_HAVE_OPENCV
void openCvNlMeans(benchmark::State& state, int search, float h)
{
    cv::setNumThreads((int)state.range(0));
    const Frame& frame = hdFrame();
    const cv::Mat source(frame.height, frame.width, CV_16UC3, const_cast<uint16_t*>(frame.noisy.data()));
    cv::Mat out;
    const std::vector<float> hs(3, h);
    for (auto _ : state) {
        cv::fastNlMeansDenoising(source, out, hs, 5, search, cv::NORM_L1);
        benchmark::DoNotOptimize(out.data);
    }
    const std::vector<uint16_t> result((uint16_t*)out.data, (uint16_t*)out.data + frame.noisy.size());
    state.counters["noise_in"] = noiseAgainst(frame.noisy, frame.clean);
    state.counters["noise"] = noiseAgainst(result, frame.clean);
    state.SetItemsProcessed(state.iterations() * (int64_t)frame.width * frame.height);
}

void BM_OpenCV_NlMeans_Patch5Search21(benchmark::State& state)
{
    openCvNlMeans(state, 21, 2000.0f);
}
BENCHMARK(BM_OpenCV_NlMeans_Patch5Search21)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCV_NlMeans_Patch5Search7(benchmark::State& state)
{
    openCvNlMeans(state, 7, 2000.0f);
}
BENCHMARK(BM_OpenCV_NlMeans_Patch5Search7)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

// The super-resolution contrast step at full contrast (K = 1, L = 2).
void BM_HDSharpen_4K(benchmark::State& state)
{
    runDriver(state, MP_calcPixelHDSharpen, uhdFrame(), *patchParams(1.0f, 0.112f, true));
}
BENCHMARK(BM_HDSharpen_4K)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// The overdrive of mode 2 at sharpen 0.5 (L = 2).
void BM_SharpenOverdrive_4K(benchmark::State& state)
{
    runDriver(state, MP_SR_SharpenOverdrive, uhdFrame(), *patchParams(1.6f * std::pow(0.5f, 0.6f), 0.112f, true));
}
BENCHMARK(BM_SharpenOverdrive_4K)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
