#include "sr_quality.h"
#include "sr_test_support.h"
#include "zoom_panel_start.h"

#include "engine/resample/region_resample.h"
#include "engine/superresolution/preview_zoom.h"
#include "engine/superresolution/sr_patch_cache.h"
#include "engine/superresolution/sr_patch_memory.h"
#include "engine/superresolution/sr_reconstruction.h"
#include "engine/superresolution/sr_state.h"
#include "tests/support/photo_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

using namespace srtest;

namespace {

struct SrEntry : EngineThreads {
    void TearDown() override
    {
        MP_SR_freeImageMemory();
        EngineThreads::TearDown();
    }
};

Image result(int& width, int& height)
{
    const uint16_t* data = MP_SR_getFinalImage(&width, &height);
    return data ? Image(data, data + (size_t)width * height * 3) : Image();
}

// Soft gradients and hard-edged shapes: what an enlargement has to keep
// apart.
Image syntheticPhoto(int width, int height)
{
    Image image((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double fx = (double)x / width, fy = (double)y / height;
            const double disc = std::hypot(fx - 0.35, fy - 0.45) < 0.22 ? 1.0 : 0.0;
            const double bar = (fx > 0.62 && fx < 0.8 && fy > 0.1 && fy < 0.9) ? 1.0 : 0.0;
            const double base[3] = {0.2 + 0.5 * fx, 0.3 + 0.4 * fy, 0.6 - 0.3 * fx};
            for (int c = 0; c < 3; ++c) {
                double v = base[c] + 0.35 * disc * (c == 0 ? 1.0 : -0.5) - 0.3 * bar;
                v = std::clamp(v, 0.0, 1.0);
                image[((size_t)y * width + x) * 3 + c] = (uint16_t)(v * 65535.0);
            }
        }
    return image;
}

// A photograph-like picture: the synthetic photo under a fine texture of
// smoothed noise, so most blocks are searched and many patches compete.
Image texturedPhoto(int width, int height)
{
    Image image = syntheticPhoto(width, height);
    const Image noise = noiseImage(width + 2, height + 2, 5);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                int64_t sum = 0;
                for (int dy = 0; dy < 3; ++dy)
                    for (int dx = 0; dx < 3; ++dx)
                        sum += noise[((size_t)(y + dy) * (width + 2) + x + dx) * 3 + c];
                uint16_t& v = image[((size_t)y * width + x) * 3 + c];
                v = (uint16_t)std::clamp<int64_t>(v + (sum / 9 - 32768) / 6, 0, 65535);
            }
    return image;
}

// A photograph's density of detail: the photo-like scene, whose blocks
// reach many classes and find long runs of patches, with a patch of hard
// single-pixel checks that no patch matches well.
Image detailedScene(int width, int height)
{
    Image image = photoscene::PhotoScene(width, height);
    for (int y = height / 8; y < height / 8 + 12 && y < height; ++y)
        for (int x = width / 2; x < width / 2 + 12 && x < width; ++x)
            for (int c = 0; c < 3; ++c)
                image[((size_t)y * width + x) * 3 + c] = (uint16_t)(((x + y + c) & 1) ? 61000 : 3000);
    return image;
}

uint64_t fingerprint(const Image& image)
{
    uint64_t hash = 14695981039346656037ull;
    for (uint16_t v : image)
        hash = (hash ^ v) * 1099511628211ull;
    return hash;
}

TEST_F(SrEntry, ZoomTwoDoublesInOneStepWithoutFinalScaling)
{
    initEngine(4);
    MP_UI_SetDebugOutput(1);
    const Image source = syntheticPhoto(1000, 500);
    testing::internal::CaptureStdout();
    enlarge(ZoomSettings().neutral(), source.data(), 1000, 500);
    const std::string log = testing::internal::GetCapturedStdout();
    int w = 0, h = 0;
    EXPECT_FALSE(result(w, h).empty());
    EXPECT_EQ(w, 2000);
    EXPECT_EQ(h, 1000);
    for (const char* line : {"SR_zoom 2.000000 corrected to 2.000000 \r\n", "zoom         = 2.000000\r\n",
                             "recalcTable  = 1\r\n", "It:0 (x2) - (1000|500) -> (2000|1000)",
                             "ms SuperResolution (Thr: ", "ms Color normalization (Thr: ", "ms FillBorder \r\n",
                             "ms Calc Superresolution\r\n", "Gesamt"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    EXPECT_EQ(log.find("Copy Image to ImageBuffer"), std::string::npos);
    EXPECT_EQ(log.find("It:1"), std::string::npos);
}

TEST_F(SrEntry, ZoomBelowOneTakesTheDownscalePath)
{
    initEngine(3);
    MP_UI_SetDebugOutput(1);
    const Image source = noiseImage(200, 100, 4);
    testing::internal::CaptureStdout();
    ZoomSettings settings;
    settings.zoom = 0.5f;
    enlarge(settings, source.data(), 200, 100);
    const std::string log = testing::internal::GetCapturedStdout();
    int w = 0, h = 0;
    EXPECT_FALSE(result(w, h).empty());
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 50);
    EXPECT_NE(log.find("MP_SR_MT_zoomDownscaledPicture - "), std::string::npos);
    EXPECT_NE(log.find("Sharpen (downscale, sharpen 0.350000)"), std::string::npos);
    EXPECT_EQ(log.find("SuperResolution (Thr"), std::string::npos);
}

TEST_F(SrEntry, ZoomOneReturnsTheInput)
{
    initEngine(2);
    const Image source = noiseImage(100, 100, 5);
    ZoomSettings settings;
    settings.zoom = 1.0f;
    enlarge(settings.neutral(), source.data(), 100, 100);
    int w = 0, h = 0;
    EXPECT_EQ(result(w, h), source);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 100);
}

TEST_F(SrEntry, SettingsFromOutsideAreClamped)
{
    initEngine(2);
    const Image source = syntheticPhoto(40, 30);
    ZoomSettings wild;
    wild.zoom = std::numeric_limits<float>::quiet_NaN();
    wild.sharpen = std::numeric_limits<float>::infinity();
    enlarge(wild, source.data(), 40, 30);
    int w = 0, h = 0;
    EXPECT_EQ(result(w, h), source);  // no zoom and no usable sharpen strength

    wild = ZoomSettings();
    wild.multiexp = 40;
    wild.symalias = 40;
    wild.qualityalias = 40;
    wild.gammaalias = 100000;  // not a power of two: its passes add nothing
    wild.gammaaliasps = 0;
    wild.SRpm = 1000;
    wild.SRpcbit = 31;
    wild.SRpclen = 3;
    wild.SRpstp = -5.0f;
    enlarge(wild, source.data(), 40, 30);
    EXPECT_FALSE(result(w, h).empty());
    EXPECT_EQ(w, 80);
    EXPECT_EQ(h, 60);
}

Image enlargedAt(int threads, const Image& source, int width, int height, int searchtype = 0)
{
    initEngine(threads);
    ZoomSettings settings;
    settings.searchtype = searchtype;
    settings.grain = 0.3f;  // the grain too must not depend on the split
    enlarge(settings, source.data(), width, height);
    int w = 0, h = 0;
    Image out = result(w, h);
    MP_SR_freeImageMemory();
    MP_Release();
    return out;
}

TEST_F(SrEntry, SameFrameGivesTheSameBytesAtAnyThreadCount)
{
    for (const Image& source : {syntheticPhoto(96, 64), texturedPhoto(96, 64), detailedScene(96, 64)})
        for (int type = 0; type < 3; ++type) {
            const Image one = enlargedAt(1, source, 96, 64, type);
            ASSERT_EQ(one.size(), (size_t)192 * 128 * 3);
            EXPECT_EQ(enlargedAt(3, source, 96, 64, type), one) << "search type " << type;
            EXPECT_EQ(enlargedAt(8, source, 96, 64, type), one) << "search type " << type;
        }
    // Above 250,000 pixels a pack is cut into more tasks than threads, at 8
    // threads more than the frame has runs of columns.
    const Image large = detailedScene(640, 400);
    const Image one = enlargedAt(1, large, 640, 400);
    EXPECT_EQ(enlargedAt(3, large, 640, 400), one);
    EXPECT_EQ(enlargedAt(8, large, 640, 400), one);
}

// The bytes of a still and of a video frame at the start values, recorded
// once: a faster search must find exactly the patches it found before, with
// the vector walk and without.
TEST_F(SrEntry, PhotographLikeFramesGiveTheRecordedBytes)
{
    struct Case {
        const char* name;
        Image source;
        int width, height;
        uint64_t still, video;
    };
    const Case cases[] = {
        {"textured photo", texturedPhoto(128, 96), 128, 96, 17488399896710247778ull, 7424079022097322120ull},
        {"detailed scene", detailedScene(160, 120), 160, 120, 15098087065622545831ull, 8028911263930491064ull},
    };
    initEngine(3);
    for (const Case& c : cases)
        for (int vector : {1, 0}) {
            MP_SR_setVectorSearch(vector);
            enlarge(ZoomSettings(), c.source.data(), c.width, c.height);
            int w = 0, h = 0;
            EXPECT_EQ(fingerprint(result(w, h)), c.still) << c.name << ", vector walk " << vector;

            MP_UI_SetVideoProcessing(1);
            ASSERT_EQ(MP_SR_allocThreadedPatchMemory(), 1);
            ASSERT_EQ(MP_SR_AllocPatchMemory(), 1);
            ZoomSettings video;
            video.sequenceMem = 1;
            enlarge(video, c.source.data(), c.width, c.height);
            video.recalcTable = 0;
            enlarge(video, c.source.data(), c.width, c.height);
            MP_UI_SetVideoProcessing(0);
            EXPECT_EQ(fingerprint(result(w, h)), c.video) << c.name << ", vector walk " << vector;
            MP_SR_freePatchCache();
        }
    MP_SR_setVectorSearch(1);
}

TEST_F(SrEntry, VideoFramesKeepThePatchMemoryAndMatchTheStillResult)
{
    const Image source = syntheticPhoto(64, 48);
    initEngine(3);
    enlarge(ZoomSettings(), source.data(), 64, 48);
    int w = 0, h = 0;
    const Image still = result(w, h);

    ASSERT_EQ(MP_SR_allocThreadedPatchMemory(), 1);
    ASSERT_EQ(MP_SR_AllocPatchMemory(), 1);
    ZoomSettings video;
    video.sequenceMem = 1;
    for (int frame = 0; frame < 2; ++frame) {
        video.recalcTable = frame == 0 ? 1 : 0;
        enlarge(video, source.data(), 64, 48);
        EXPECT_EQ(result(w, h), still) << "frame " << frame;
        EXPECT_NE(MP_SR_patchList.keys, nullptr);
        EXPECT_EQ(MP_SR_threadedPatchMemory, 1);
    }
}

TEST_F(SrEntry, VectorWalkFindsWhatTheScalarWalkFinds)
{
    initEngine(3);
    // The gamma-set driver (the start values), the one-image driver, two
    // metric variants, the second's costs gathered from its table, and many
    // probes: runs of more than a thousand patches.
    struct Case {
        int gammaaliasps, multiexp, SRbc;
    };
    for (const Image& source : {syntheticPhoto(96, 64), texturedPhoto(96, 64), detailedScene(96, 64)})
        for (const Case& c : {Case{99, 0, 20}, Case{1, 0, 20}, Case{99, 1, 20}, Case{99, 0, 2000}}) {
            ZoomSettings settings;
            settings.gammaaliasps = c.gammaaliasps;
            settings.multiexp = c.multiexp;
            settings.SRbc = c.SRbc;
            MP_SR_setVectorSearch(0);
            enlarge(settings, source.data(), 96, 64);
            int w = 0, h = 0;
            const Image scalar = result(w, h);
            MP_SR_setVectorSearch(1);
            enlarge(settings, source.data(), 96, 64);
            EXPECT_EQ(result(w, h), scalar) << "gammaaliasps " << c.gammaaliasps << ", multiexp " << c.multiexp
                                            << ", SRbc " << c.SRbc;
        }
}

TEST_F(SrEntry, StillsKeepThePatchMemoryUntilTheFlush)
{
    const Image first = syntheticPhoto(64, 48), second = noiseImage(80, 40, 9);
    initEngine(3);
    enlarge(ZoomSettings(), first.data(), 64, 48);
    int w = 0, h = 0;
    const Image fresh = result(w, h);
    const uint16_t* keys = MP_SR_patchList.keys;
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(MP_SR_threadedPatchMemory, 1);

    // What an earlier picture left in the kept memory changes nothing.
    enlarge(ZoomSettings(), second.data(), 80, 40);
    enlarge(ZoomSettings(), first.data(), 64, 48);
    EXPECT_EQ(result(w, h), fresh);
    EXPECT_EQ(MP_SR_patchList.keys, keys);
    MP_SR_freeImageMemory();  // as a save does after taking the result
    EXPECT_EQ(MP_SR_patchList.keys, keys);

    MP_SR_freePatchCache();
    EXPECT_EQ(MP_SR_patchList.keys, nullptr);
    EXPECT_EQ(MP_SR_threadedPatchMemory, 0);
    enlarge(ZoomSettings(), first.data(), 64, 48);
    EXPECT_EQ(result(w, h), fresh);
    MP_Release();
    EXPECT_EQ(MP_SR_patchList.keys, nullptr);
}

// The first enlargement of a process, in a child started afresh: 0 when the
// second enlargement of the same picture gives the same bytes. Nothing the
// engine builds on its first run may change a result; what the engine reads
// from outside (the luminance weights) is the caller's to keep.
int firstEnlargementEqualsTheSecond()
{
    initEngine(3);
    const Image source = syntheticPhoto(96, 64);
    enlarge(ZoomSettings(), source.data(), 96, 64);
    int w = 0, h = 0;
    const Image first = result(w, h);
    enlarge(ZoomSettings(), source.data(), 96, 64);
    const Image second = result(w, h);
    size_t differing = 0;
    int largest = 0;
    for (size_t i = 0; i < first.size() && i < second.size(); ++i)
        if (first[i] != second[i]) {
            ++differing;
            largest = std::max(largest, std::abs((int)first[i] - (int)second[i]));
        }
    if (first.size() != (size_t)192 * 128 * 3 || second.size() != first.size() || differing) {
        fprintf(stderr, "%zu of %zu values differ, the largest by %d\n", differing, first.size(), largest);
        return 1;
    }
    return 0;
}

TEST_F(SrEntry, FirstEnlargementOfAProcessEqualsTheLaterOnes)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(firstEnlargementEqualsTheSecond()), ::testing::ExitedWithCode(0), "");
}

TEST_F(SrEntry, EnlargementBeatsBilinearOnAHalvedImage)
{
    initEngine(4);
    const int width = 128, height = 96;
    const Image original = syntheticPhoto(width, height);
    const Image half = halveByArea(original, width, height);
    // The reference is the engine's uncentred bilinear; a centred bilinear
    // scores higher than the start values on this picture, as it does on
    // photographs (the benchmark compares with those).
    Image bilinear(original.size()), centred(original.size());
    ASSERT_EQ(MP_MT_ResampleImageBilinear(width, height, width, width / 2, height / 2, 0, 0, width / 2, height / 2,
                                          half.data(), bilinear.data()),
              0);
    const double plain = psnr(bilinear.data(), original, width, height);
    RecordProperty("psnr_bilinear", std::to_string(plain));
    ASSERT_EQ(MP_SR_MT_zoomPreviewPictureInterpolate(width, height, width, width / 2, height / 2, 0, 0, width / 2,
                                                     height / 2, half.data(), centred.data()),
              0);
    RecordProperty("psnr_centred_bilinear", std::to_string(psnr(centred.data(), original, width, height)));
    for (int type = 0; type < 3; ++type) {
        ZoomSettings settings;
        settings.searchtype = type;
        enlarge(settings, half.data(), width / 2, height / 2);
        int w = 0, h = 0;
        const Image enlarged = result(w, h);
        ASSERT_EQ(w, width);
        ASSERT_EQ(h, height);
        const double engine = psnr(enlarged.data(), original, width, height);
        RecordProperty("psnr_type" + std::to_string(type), std::to_string(engine));
        EXPECT_GT(engine, plain) << "search type " << type;
    }
}

}  // namespace
