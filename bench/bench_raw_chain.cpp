// The series' RAW adjustment chain in place on a 3840 x 2160 frame (an
// untouched record, and four colour steps one at a time), and a quarter turn
// of a 6000 x 4000 exposure's four planes beside OpenCV's rotate of its RGB
// plane.
#include "engine/engine_init.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "model/raw_module_data.h"

#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kChainWidth = 3840;
constexpr int kChainHeight = 2160;
constexpr int kTurnWidth = 6000;
constexpr int kTurnHeight = 4000;

std::vector<uint16_t> rippleFrame(int width, int height)
{
    std::vector<uint16_t> frame(size_t(width) * height * 3);
    uint32_t seed = 12345;
    for (size_t i = 0; i < frame.size(); ++i) {
        // The unsigned product wraps modulo 2^32, and the fixed seed gives the same frame on every
        // run. Only the top four bits are used, adding 0 to 15 to a ramp that ends at 59999, so
        // the largest sample is 60014 and fits 16 bits.
        seed = seed * 1664525u + 1013904223u;
        frame[i] = uint16_t((i * 7 % 60000) + (seed >> 28));
    }
    return frame;
}

// Both chain benchmarks come through here and differ only in the record they pass, so their times
// can be compared directly.
void runChain(benchmark::State& state, const SRawModuleData& record)
{
    MP_Init("", 1, 1920, 1080);
    std::vector<uint16_t> frame = rippleFrame(kChainWidth, kChainHeight);
    CExposureSeries series;
    series.m_iWidth = kChainWidth;
    series.m_iHeight = kChainHeight;
    for (auto _ : state) {
        // Source and destination are the same buffer and the frame is not refilled, so each pass
        // after the first starts from the previous result.
        series.CalcRAWAdjustOnBuffer(record, kChainWidth, kChainHeight, frame.data(), frame.data(), -1, 0.0f, 1.0f,
                                     1.0f);
        benchmark::DoNotOptimize(frame.data());
    }
    // Items are pixels, not samples: 3840 x 2160 gives 8,294,400 a pass.
    state.SetItemsProcessed(state.iterations() * int64_t(kChainWidth) * kChainHeight);
}

void BM_RawChainNeutral(benchmark::State& state)
{
    SRawModuleData record;
    record.SetNeutral();
    runChain(state, record);
}
BENCHMARK(BM_RawChainNeutral)->Unit(benchmark::kMicrosecond);

// 0 colour balance, 1 vibrance, 2 intensity, 3 hue.
void BM_RawChainColourStep(benchmark::State& state)
{
    // The two tables are read with the same index and must stay in step: argument 2 sets value 50
    // and is labelled ColorIntensity. Everything else in the record stays neutral, which leaves
    // one step to measure.
    static constexpr int kValue[4] = {12, 49, 50, 58};
    static const char* const kName[4] = {"ColorBalance", "ColorVibrance", "ColorIntensity", "HSL"};
    SRawModuleData record;
    record.SetNeutral();
    record.SetValue(kValue[state.range(0)], 0.7f);
    state.SetLabel(kName[state.range(0)]);
    runChain(state, record);
}
// DenseRange includes both ends, so the arguments are 0 to 3, exactly the valid indices of the
// tables.
BENCHMARK(BM_RawChainColourStep)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_ExposureRotateLeft(benchmark::State& state)
{
    MP_Init("", 1, 1920, 1080);
    CExposure exposure;
    exposure.m_iWidth = kTurnWidth;
    exposure.m_iHeight = kTurnHeight;
    exposure.m_iPreviewWidth = kTurnWidth / 4;
    exposure.m_iPreviewHeight = kTurnHeight / 4;
    // A quarter of each side is a sixteenth of the area: 24,000,000 / 16 = 1,500,000, which equals
    // 1500 x 1000. Changing the divisor of the preview sides means changing this one too.
    const size_t full = size_t(kTurnWidth) * kTurnHeight, preview = full / 16;
    exposure.m_pRGB = static_cast<uint16_t*>(std::calloc(full * 3, 2));
    exposure.m_pPaintedWeightMap = static_cast<int16_t*>(std::calloc(full, 2));
    exposure.m_pPreviewRGB = static_cast<uint16_t*>(std::calloc(preview * 3, 2));
    exposure.m_pPaintedWeightMapPreview = static_cast<int16_t*>(std::calloc(preview, 2));
    // Written planes, as a loaded exposure has them: untouched ones would time
    // their first page faults, not the turn.
    std::fill_n(exposure.m_pRGB, full * 3, uint16_t(1000));
    std::fill_n(exposure.m_pPaintedWeightMap, full, int16_t(7));
    std::fill_n(exposure.m_pPreviewRGB, preview * 3, uint16_t(1000));
    std::fill_n(exposure.m_pPaintedWeightMapPreview, preview, int16_t(7));
    for (auto _ : state) {
        // The turns add up on one exposure, so landscape and portrait inputs alternate. The plane
        // pointer is read again after each turn, so the plane need not keep its address.
        exposure.RotateLeft();
        benchmark::DoNotOptimize(exposure.m_pRGB);
    }
    // Only full-size pixels are counted, although the preview planes are turned as well; the count
    // per pass thus equals that of the OpenCV benchmark.
    state.SetItemsProcessed(state.iterations() * int64_t(full));
}
BENCHMARK(BM_ExposureRotateLeft)->Unit(benchmark::kMillisecond);

#ifdef QUORVEL_HAVE_OPENCV
void BM_OpenCVRotate16UC3(benchmark::State& state)
{
    // One thread, to match the single engine thread given to MP_Init above.
    cv::setNumThreads(1);
    cv::Mat source(kTurnHeight, kTurnWidth, CV_16UC3, cv::Scalar(1000, 2000, 3000));
    cv::Mat turned;
    for (auto _ : state) {
        // The source stays unchanged, so each pass turns the same landscape picture. OpenCV
        // allocates the target on the first pass and reuses it afterwards, since size and type
        // stay the same.
        cv::rotate(source, turned, cv::ROTATE_90_COUNTERCLOCKWISE);
        benchmark::DoNotOptimize(turned.data);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kTurnWidth) * kTurnHeight);
}
BENCHMARK(BM_OpenCVRotate16UC3)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
