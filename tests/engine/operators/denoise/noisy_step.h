#pragma once

// Test images of the denoise and sharpen operators: a horizontal gradient
// with a 20,000-unit step in the middle, clean and with Gaussian noise of
// sigma 1,500 in every channel (fixed seed), and the run of a driver at a
// given engine thread count.

#include "engine/engine_init.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/params.h"
#include "engine/result_codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace noisystep {

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

inline uint16_t roundTrip(uint16_t v)
{
    return MP_FloatToChannel(MP_ChannelToFloat(v));
}

struct Image {
    int width, height;
    std::vector<uint16_t> data;
    uint16_t& at(int x, int y, int c) { return data[((size_t)y * width + x) * 3 + c]; }
    uint16_t at(int x, int y, int c) const { return data[((size_t)y * width + x) * 3 + c]; }
};

inline Image run(Driver driver, int threads, const MP_Params& base, const Image& src, bool inPlace = false)
{
    MP_Init("", threads, 1920, 1080);
    MP_Params params = base;
    Image image = src;
    Image out{src.width, src.height, std::vector<uint16_t>(src.data.size(), 0)};
    uint16_t* dst = inPlace ? image.data.data() : out.data.data();
    EXPECT_EQ(driver(src.width, src.height, image.data.data(), dst, 6, 6, &params), MP_SUCCESS);
    MP_Release();
    return inPlace ? image : out;
}

// A parameter block of the luminance patch-similarity operators: engine
// luminance weights, full size, strength and quality, a flat curve in
// `curveRow`, opacity 100 in the blend row after it. The masked forms (curve
// row 7) get no luminance addition in their mask.
inline std::unique_ptr<MP_Params> lumPatchParams(float strength, float quality, int curveRow = 2, float curve = 1.0f)
{
    auto params = std::make_unique<MP_Params>();
    params->lumr = 0.3333f;
    params->lumg = 0.3334f;
    params->lumb = 0.3333f;
    params->previewscalingfactor = 1.0f;
    params->p[0][0] = strength;
    params->p[1][0] = quality;
    for (int k = 0; k < 6; ++k) {
        params->p[curveRow][2 * k] = 0.2f * (float)k;
        params->p[curveRow][2 * k + 1] = curve;
    }
    params->p[curveRow + 1][1] = 100.0f;
    if (curveRow == 7)
        params->p[4][0] = 0.5f;
    return params;
}

// A horizontal gradient with a 20,000-unit step in the middle, and the same
// with Gaussian noise of sigma 1,500 in every channel (fixed seed).
struct NoisyStep {
    static constexpr int kSize = 256;
    static constexpr int kEdge = 128;
    Image clean{kSize, kSize, std::vector<uint16_t>(kSize * kSize * 3)};
    Image noisy = clean;

    NoisyStep()
    {
        std::mt19937 rng(20240611);
        std::normal_distribution<float> noise(0.0f, 1500.0f);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                for (int c = 0; c < 3; ++c) {
                    const float v = 12000.0f + 60.0f * x + 2000.0f * c + (x >= kEdge ? 20000.0f : 0.0f);
                    clean.at(x, y, c) = (uint16_t)v;
                    noisy.at(x, y, c) = (uint16_t)std::clamp(v + noise(rng), 0.0f, 65535.0f);
                }
        noisy.data.resize(clean.data.size());
    }

    // Standard deviation of image - clean over the pixels at least 8 columns from the step.
    double noiseOf(const Image& image) const
    {
        double sum = 0.0, sum2 = 0.0;
        int n = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                if (std::abs(x - kEdge) < 8)
                    continue;
                for (int c = 0; c < 3; ++c) {
                    const double d = (double)image.at(x, y, c) - clean.at(x, y, c);
                    sum += d;
                    sum2 += d * d;
                    ++n;
                }
            }
        const double mean = sum / n;
        return std::sqrt(sum2 / n - mean * mean);
    }

    // Height of the step where the filter reaches across it: the mean of the
    // four columns right of the step less the four left of it (all within
    // the search's L + K = 5 columns), less the gradient's rise between them.
    // A plain average over the window would keep about a third of it.
    double stepOf(const Image& image) const
    {
        double sum = 0.0;
        for (int y = 0; y < kSize; ++y)
            for (int c = 0; c < 3; ++c)
                for (int i = 0; i < 4; ++i)
                    sum += (double)image.at(kEdge + i, y, c) - image.at(kEdge - 4 + i, y, c) - 60.0 * 4.0;
        return sum / (kSize * 3 * 4);
    }

    // The jump between the two columns beside the step, less the gradient.
    double edgeOf(const Image& image) const
    {
        double sum = 0.0;
        for (int y = 0; y < kSize; ++y)
            for (int c = 0; c < 3; ++c)
                sum += (double)image.at(kEdge, y, c) - image.at(kEdge - 1, y, c) - 60.0;
        return sum / (kSize * 3);
    }


    // The same for the luminance (the channel mean) of image and clean.
    double lumNoiseOf(const Image& image) const
    {
        double sum = 0.0, sum2 = 0.0;
        int n = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                if (std::abs(x - kEdge) < 8)
                    continue;
                double d = 0.0;
                for (int c = 0; c < 3; ++c)
                    d += ((double)image.at(x, y, c) - clean.at(x, y, c)) / 3.0;
                sum += d;
                sum2 += d * d;
                ++n;
            }
        const double mean = sum / n;
        return std::sqrt(sum2 / n - mean * mean);
    }

    // A width x height part of the noisy image from (x0, y0).
    Image crop(int x0, int y0, int width, int height) const
    {
        Image part{width, height, std::vector<uint16_t>((size_t)width * height * 3)};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c)
                    part.at(x, y, c) = noisy.at(x0 + x, y0 + y, c);
        return part;
    }
};

}  // namespace noisystep
