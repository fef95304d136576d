#pragma once

// OpenCV's bilateral window as a reference for the bilateral operators: how
// many samples a pixel a diameter takes, and the diameter that takes about as
// many as an operator's window.

#include <benchmark/benchmark.h>

#ifdef QUORVEL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace benchframe {

// Samples of OpenCV's bilateral window of diameter d: the offsets within d / 2.
inline int bilateralSamples(int d)
{
    const int radius = d / 2;
    int n = 0;
    for (int i = -radius; i <= radius; ++i)
        for (int j = -radius; j <= radius; ++j)
            n += std::sqrt((double)(i * i + j * j)) <= radius;
    return n;
}

inline int bilateralDiameterFor(int samples)
{
    int best = 1;
    for (int d = 1; d < 99; d += 2)
        if (std::abs(bilateralSamples(d) - samples) < std::abs(bilateralSamples(best) - samples))
            best = d;
    return best;
}

#ifdef QUORVEL_HAVE_OPENCV
// OpenCV's bilateralFilter on a float copy of a 48-bit frame at `threads`
// threads, its diameter taking about `samples` samples a pixel (counters
// "cv_samples" and "diameter").
inline void runOpenCVBilateral(benchmark::State& state, uint16_t* pixels, int width, int height, int samples,
                               int threads)
{
    const int d = bilateralDiameterFor(samples);
    cv::setNumThreads(threads);
    const cv::Mat frame(height, width, CV_16UC3, pixels);
    cv::Mat source, out;
    frame.convertTo(source, CV_32FC3);
    for (auto _ : state) {
        cv::bilateralFilter(source, out, d, 2000.0, 10.0);
        benchmark::DoNotOptimize(out.data);
    }
    state.counters["cv_samples"] = bilateralSamples(d);
    state.counters["diameter"] = d;
}
#endif

}  // namespace benchframe
