#pragma once

// Shared set-up of the effect operator tests: images, parameter blocks, a
// run through the CPU dispatcher by name, and the check that a result does
// not depend on the thread count or on in-place use.

#include "engine/compute/cpu_dispatcher.h"
#include "engine/engine_init.h"
#include "engine/params.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

using Image = std::vector<uint16_t>;

// Every pixel different: red follows x, green y, blue both.
inline Image codedImage(int width, int height)
{
    Image image((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint16_t* p = &image[((size_t)y * width + x) * 3];
            p[0] = (uint16_t)(x * 257 + 3);
            p[1] = (uint16_t)(y * 263 + 5);
            p[2] = (uint16_t)((x * 7919 + y * 104729) & 0xFFFF);
        }
    return image;
}

// Every value taken from its place in the buffer, with no tie to x or y.
inline Image bufferCodedImage(int width, int height)
{
    Image image((size_t)width * height * 3);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = (uint16_t)((i * 7919u + i / 3 * 104729u) & 0xFFFF);
    return image;
}

inline Image flatImage(int width, int height, uint16_t value)
{
    return Image((size_t)width * height * 3, value);
}

inline std::unique_ptr<MP_Params> blankParams()
{
    auto params = std::make_unique<MP_Params>();
    *params = MP_Params{};
    params->previewscalingfactor = 1.0f;
    params->lumr = 0.299f;
    params->lumg = 0.587f;
    params->lumb = 0.114f;
    return params;
}

// Runs the operator by name on the caller's block itself; the destination is
// the source buffer when inPlace, else a separate buffer filled with 0x5A5A.
inline Image runOperatorOnBlock(const char* name, int width, int height, const Image& source, MP_Params* block,
                                bool inPlace, int progressId, int* result = nullptr, Image* sourceAfter = nullptr)
{
    Image src = source;
    Image dst(source.size(), 0x5A5A);
    const int r = MP_calcCPUKernel(name, width, height, src.data(), inPlace ? src.data() : dst.data(), 6, 6, block,
                                   progressId, 0.0f, 1.0f);
    if (result)
        *result = r;
    if (sourceAfter)
        *sourceAfter = src;
    return inPlace ? src : dst;
}

// The same on a copy of the block, so a run never changes the caller's, and
// without progress reports.
inline Image runOperator(const char* name, int width, int height, const Image& source, const MP_Params& block,
                         bool inPlace = false, int* result = nullptr, Image* sourceAfter = nullptr)
{
    auto params = std::make_unique<MP_Params>(block);
    return runOperatorOnBlock(name, width, height, source, params.get(), inPlace, -1, result, sourceAfter);
}

// A run on a copy of the block that must succeed.
inline Image runSucceeding(const char* name, int width, int height, const Image& source, const MP_Params& block,
                           bool inPlace = false, int progressId = -1)
{
    auto params = std::make_unique<MP_Params>(block);
    int result = -9;
    Image out = runOperatorOnBlock(name, width, height, source, params.get(), inPlace, progressId, &result);
    EXPECT_EQ(result, MP_SUCCESS) << name;
    return out;
}

// How the operator's blend row is set: full opacity, 99 % (the masked
// path), or full opacity with a blend method and a mask set in the next row.
enum class Blend { Plain, Opacity99, MethodAndSet };

inline void setBlend(MP_Params& params, int blendRow, Blend blend, float method)
{
    float* row = params.p[blendRow];
    row[1] = blend == Blend::Opacity99 ? 99.0f : 100.0f;
    if (blend == Blend::MethodAndSet) {
        row[0] = method;
        float* set = params.p[blendRow + 1];
        set[0] = 1.0f;
        set[1] = set[2] = 0.3f;
        set[3] = 0.5f;
        set[5] = 1.0f;
        set[6] = 0.4f;
        set[7] = 0.6f;
    }
}

// The run on one thread with two buffers is the reference: it succeeds,
// changes the picture and only reads the source. On 1, 3 and 8 threads, in
// place and with two buffers, every run must give its bytes. Each thread
// count starts its own engine, and afterStart fills what the operator reads
// from it (a texture). Wants the engine released and leaves it released.
inline void expectSameOnEveryThreadCountInPlaceOrNot(const char* name, int width, int height, const Image& source,
                                                     const MP_Params& block,
                                                     const std::function<void()>& afterStart = {},
                                                     int progressId = -1)
{
    auto start = [&](int threads) {
        MP_Init("", threads, 1920, 1080);
        if (afterStart)
            afterStart();
    };
    start(1);
    auto params = std::make_unique<MP_Params>(block);
    int result = -9;
    Image sourceAfter;
    const Image reference =
        runOperatorOnBlock(name, width, height, source, params.get(), false, progressId, &result, &sourceAfter);
    MP_Release();
    ASSERT_EQ(result, MP_SUCCESS) << name;
    EXPECT_EQ(sourceAfter, source) << "two buffers: the source is only read";
    EXPECT_NE(reference, source);
    for (int threads : {1, 3, 8}) {
        start(threads);
        EXPECT_EQ(runSucceeding(name, width, height, source, block, true, progressId), reference)
            << threads << " in place";
        EXPECT_EQ(runSucceeding(name, width, height, source, block, false, progressId), reference) << threads;
        MP_Release();
    }
}

// The progress fractions reported while recordProgress is the engine's
// reporter, in order; a test clears it before the run it looks at.
inline std::vector<float> g_progress;

inline void recordProgress(int, float fraction)
{
    g_progress.push_back(fraction);
}

// An engine on three threads for every test, and no reporter left behind.
class EffectEngineTest : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 3, 1920, 1080); }
    void TearDown() override
    {
        MP_SetProgressEngineReporter(nullptr);
        MP_Release();
    }
};

inline const uint16_t* pixelAt(const Image& image, int width, int x, int y)
{
    return &image[((size_t)y * width + x) * 3];
}
