// Exposure alignment on a 6000 x 4000 pair at 8 engine threads, quality 1:
// the shift search beside OpenCV's phase correlation of the same pair, the
// rotation search beside OpenCV's ECC (Euclidean motion, quarter size), and
// the zoom search and the micro mesh (on a copy bent by up to 2 pixels) on
// their own. Each iteration aligns a
// fresh copy of the moved exposure; the copy is not timed.
#include "engine/alignment/align_settings.h"
#include "engine/alignment/mesh_alignment.h"
#include "engine/alignment/rigid_search.h"
#include "engine/engine_init.h"
#include "engine/settings.h"
#include "tests/engine/alignment/alignment_test_images.h"

#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif
#ifdef QUORVEL_HAVE_OPENCV_VIDEO
#include <opencv2/video/tracking.hpp>
#endif

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kThreads = 8;

struct SPair {
    std::vector<uint16_t> master, shifted, turned, scaled, bent;
    std::vector<uint8_t> reference;
};

// Builds the test images once, on first use, and shares them between the benchmarks. The engine
// runs here only for the reference bitmap and is released again, so this has to finish before a
// benchmark starts the engine for itself.
const SPair& pair()
{
    static SPair p = [] {
        SPair s;
        using alignment_test::exposure;
        // The turn is 1.2 degrees, about 0.0209 radians, around the image centre.
        const float cx = kWidth / 2.0f, cy = kHeight / 2.0f, a = 1.2f * 3.14159265f / 180.0f;
        s.master = exposure(kWidth, kHeight);
        // The function receives one position and gives another: (100, 100) becomes (63, 123).
        s.shifted = exposure(kWidth, kHeight, [](float x, float y, float& sx, float& sy) { sx = x - 37; sy = y + 23; },
                             0.7f);
        s.turned = exposure(kWidth, kHeight, [=](float x, float y, float& sx, float& sy) {
            sx = cx + std::cos(a) * (x - cx) + std::sin(a) * (y - cy);
            sy = cy - std::sin(a) * (x - cx) + std::cos(a) * (y - cy);
        });
        s.scaled = exposure(kWidth, kHeight, [=](float x, float y, float& sx, float& sy) {
            // A point 1030 pixels right of the centre maps to 1000 pixels right of it; the centre
            // stays put.
            sx = (x - cx) / 1.03f + cx;
            sy = (y - cy) / 1.03f + cy;
        });
        s.bent = exposure(kWidth, kHeight, [](float x, float y, float& sx, float& sy) {
            // The horizontal offset is 0 at the top and bottom edge and 2 pixels at half height;
            // the vertical one peaks at 1.5 pixels at half width.
            sx = x + 2.0f * std::sin(3.14159265f * y / kHeight);
            sy = y + 1.5f * std::sin(3.14159265f * x / kWidth);
        });
        MP_Init("", kThreads, 1920, 1080);
        s.reference = alignment_test::referenceBitmap(s.master, kWidth, kHeight);
        MP_Release();
        return s;
    }();
    return p;
}

// Runs a search on copies of the moved image, with the engine started once around the whole loop,
// so start and release are not timed. The search gets the work buffer, master, image and reference
// in that order.
template <class Search>
void runSearch(benchmark::State& state, const std::vector<uint16_t>& moved, Search search)
{
    // Fetched before MP_Init, since the first call starts and releases the engine itself.
    const SPair& p = pair();
    MP_Init("", kThreads, 1920, 1080);
    MP_UI_SetDebugOutput(0);
    MP_SetAlignQuality(1);
    std::vector<uint8_t> work(size_t(kWidth) * kHeight * 8);
    std::vector<uint16_t> image(moved.size());
    int result = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The search gets the image writable, so without a new copy a later iteration could start
        // from an already aligned one.
        image = moved;
        state.ResumeTiming();
        result = search(work.data(), p.master.data(), image.data(), p.reference.data());
        benchmark::DoNotOptimize(image.data());
    }
    // Reports the return value of the last iteration only.
    state.counters["result"] = result;
    MP_Release();
}

void BM_AlignScroll(benchmark::State& state)
{
    runSearch(state, pair().shifted, [](uint8_t* work, const uint16_t* master, uint16_t* image, const uint8_t* ref) {
        float before = 0, after = 0;
        int l, t, r, b;
        return AlignScroll(0, work, master, image, kWidth, kHeight, 1.0f, &before, &after, &l, &t, &r, &b, ref);
    });
}

void BM_AlignRotate(benchmark::State& state)
{
    runSearch(state, pair().turned, [](uint8_t* work, const uint16_t* master, uint16_t* image, const uint8_t* ref) {
        float before = 0, after = 0;
        int l = 0, t = 0, r = kWidth, b = kHeight;
        return AlignRotate(1, 0, work, master, image, kWidth, kHeight, 1, &before, &after, &l, &t, &r, &b, ref);
    });
}

void BM_AlignZoom(benchmark::State& state)
{
    runSearch(state, pair().scaled, [](uint8_t* work, const uint16_t* master, uint16_t* image, const uint8_t* ref) {
        float before = 0, after = 0;
        int l = 0, t = 0, r = kWidth, b = kHeight;
        return AlignZoom(1, 0, work, master, image, kWidth, kHeight, 1, &before, &after, &l, &t, &r, &b, ref);
    });
}

void BM_AlignMikro(benchmark::State& state)
{
    runSearch(state, pair().bent, [](uint8_t* work, const uint16_t* master, uint16_t* image, const uint8_t* ref) {
        float before = 0, after = 0;
        return AlignMikro(0, work, master, image, kWidth, kHeight, 1, &before, &after, ref);
    });
}

#ifdef QUORVEL_HAVE_OPENCV
// The first matrix only wraps the vector's memory, and the cast is possible because that memory is
// just read. A reduction of 4 turns 6000 x 4000 into 1500 x 1000 by area averaging; 1 keeps the
// size.
cv::Mat greyOf(const std::vector<uint16_t>& rgb, int width, int height, int reduce)
{
    cv::Mat image(height, width, CV_16UC3, const_cast<uint16_t*>(rgb.data()));
    cv::Mat grey, reduced, result;
    cv::cvtColor(image, grey, cv::COLOR_RGB2GRAY);
    if (reduce > 1)
        cv::resize(grey, reduced, cv::Size(width / reduce, height / reduce), 0, 0, cv::INTER_AREA);
    else
        reduced = grey;
    // Maps 0..65535 to 0..1 as 32-bit floats; phaseCorrelate needs a floating-point type.
    reduced.convertTo(result, CV_32F, 1.0 / 65535.0);
    return result;
}

void BM_OpenCVPhaseCorrelate(benchmark::State& state)
{
    const SPair& p = pair();
    cv::setNumThreads(kThreads);
    // Converted outside the loop, so only the correlation is timed.
    const cv::Mat a = greyOf(p.master, kWidth, kHeight, 1), b = greyOf(p.shifted, kWidth, kHeight, 1);
    for (auto _ : state) {
        const cv::Point2d shift = cv::phaseCorrelate(a, b);
        benchmark::DoNotOptimize(shift);
    }
}
#endif

#ifdef QUORVEL_HAVE_OPENCV_VIDEO
void BM_OpenCVFindTransformECC(benchmark::State& state)
{
    const SPair& p = pair();
    cv::setNumThreads(kThreads);
    const cv::Mat a = greyOf(p.master, kWidth, kHeight, 4), b = greyOf(p.turned, kWidth, kHeight, 4);
    for (auto _ : state) {
        // findTransformECC refines the matrix in place, so each iteration starts again from the
        // identity; otherwise it would start from the previous result.
        cv::Mat warp = cv::Mat::eye(2, 3, CV_32F);
        // Stops after 50 iterations or when the gain in correlation falls below 0.00001.
        const double rho = cv::findTransformECC(
            a, b, warp, cv::MOTION_EUCLIDEAN,
            cv::TermCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 50, 1e-5), cv::noArray(), 5);
        benchmark::DoNotOptimize(rho);
    }
}
#endif

}  // namespace

// Wall-clock time is used because the work is spread over several threads, which the CPU time of
// the calling thread would not show.
BENCHMARK(BM_AlignScroll)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AlignRotate)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AlignZoom)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AlignMikro)->Unit(benchmark::kMillisecond)->UseRealTime();
#ifdef QUORVEL_HAVE_OPENCV
BENCHMARK(BM_OpenCVPhaseCorrelate)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif
#ifdef QUORVEL_HAVE_OPENCV_VIDEO
BENCHMARK(BM_OpenCVFindTransformECC)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

BENCHMARK_MAIN();
