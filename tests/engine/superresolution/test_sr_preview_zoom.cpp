/*
 * Checks how the preview is scaled: which method the upscaling entry picks from the ratio of
 * source to target, and whether its pixels equal those of the engine's resamplers. The choice is
 * read from the debug log, the pixels from buffers the tests own. Both entries take target size,
 * source size and a source window, and must write nothing when a target side is not positive.
 */
#include "sr_test_support.h"

#include "engine/resample/region_resample.h"
#include "engine/superresolution/preview_zoom.h"

#include <string>

using namespace srtest;

namespace {

struct SrPreviewZoom : EngineThreads {
    void SetUp() override { initEngine(3); }
};

// Runs the upscaling entry with the debug output on and returns its log line.
std::string pathTaken(float tw, float th, int sw, int sh)
{
    const Image src = noiseImage(sw, sh, 1);
    // A side of zero or less counts as 1 here, which keeps a negative float out of the cast to
    // size_t.
    Image dst((size_t)(tw > 0 ? tw : 1) * (size_t)(th > 0 ? th : 1) * 3, 0);
    MP_UI_SetDebugOutput(1);
    testing::internal::CaptureStdout();
    MP_SR_MT_zoomUpscaledPicture(tw, th, tw, (float)sw, (float)sh, 0, 0, (float)sw, (float)sh, src.data(),
                                 dst.data());
    MP_UI_SetDebugOutput(0);
    return testing::internal::GetCapturedStdout();
}

}  // namespace

TEST_F(SrPreviewZoom, AreaAverageOfThreeByThreeBlocks)
{
    Image src(6 * 6 * 3);
    // The largest value is 999 x 60 = 59,940, which fits 16 bits.
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = (uint16_t)(i * 37 % 1000 * 60);
    Image dst(2 * 2 * 3, 1);
    MP_SR_MT_zoomDownscaledPicture(2, 2, 2, 6, 6, 0, 0, 6, 6, src.data(), dst.data());
    for (int ty = 0; ty < 2; ++ty)
        for (int tx = 0; tx < 2; ++tx)
            for (int c = 0; c < 3; ++c) {
                // Nine values add up to at most 539,460, which a float holds exactly, so the
                // tolerance of 1 only has to cover rounding in the result.
                float sum = 0;
                for (int y = 0; y < 3; ++y)
                    for (int x = 0; x < 3; ++x)
                        sum += src[((size_t)(ty * 3 + y) * 6 + tx * 3 + x) * 3 + c];
                EXPECT_NEAR(dst[((size_t)ty * 2 + tx) * 3 + c], sum / 9.0f, 1.0f) << tx << "," << ty << "," << c;
            }
}

TEST_F(SrPreviewZoom, PathFollowsTheRatio)
{
    // 1000 / 600 is about 1.67 and interpolates; 1000 / 500 is exactly 2 and already averages
    // areas.
    EXPECT_NE(pathTaken(600, 10, 1000, 10).find("MP_SR_MT_zoomUpscaledPicture - MP_SR_MT_zoomPreviewPictureInterpolate: "),
              std::string::npos);
    EXPECT_NE(pathTaken(500, 5, 1000, 10).find("MP_SR_MT_zoomUpscaledPicture - MP_SR_MT_zoomPreviewPictureAreaQuantize: "),
              std::string::npos);
    // Below 2 on one axis is enough for interpolation.
    EXPECT_NE(pathTaken(500, 6, 1000, 10).find("Interpolate"), std::string::npos);
    // Equal sizes need no filtering and take the simple path.
    EXPECT_NE(pathTaken(1000, 10, 1000, 10).find("MP_SR_zoomPreviewPictureSimple"), std::string::npos);
}

TEST_F(SrPreviewZoom, PathsMatchTheEngineResamplers)
{
    const Image src = noiseImage(1000, 20, 2);
    Image ours(600 * 12 * 3), reference(600 * 12 * 3);
    MP_SR_MT_zoomUpscaledPicture(600, 12, 600, 1000, 20, 0, 0, 1000, 20, src.data(), ours.data());
    MP_MT_ResampleImageBilinearCentred(600, 12, 600, 1000, 20, 0, 0, 1000, 20, src.data(), reference.data());
    // Exact equality, without tolerance: at this ratio the entry must give the resampler's own
    // result.
    EXPECT_EQ(ours, reference);
    Image ours2(500 * 10 * 3), reference2(500 * 10 * 3);
    MP_SR_MT_zoomUpscaledPicture(500, 10, 500, 1000, 20, 0, 0, 1000, 20, src.data(), ours2.data());
    MP_ResampleImageArea(500, 10, 500, 1000, 20, 0, 0, 1000, 20, src.data(), reference2.data());
    EXPECT_EQ(ours2, reference2);
    // A window of the target size is an exact copy, also off the origin.
    Image window(4 * 3 * 3);
    // The window runs from 5 to 9 and from 2 to 5, with the end excluded, so it is 4 x 3 pixels
    // like the target.
    MP_SR_MT_zoomUpscaledPicture(4, 3, 4, 1000, 20, 5, 2, 9, 5, src.data(), window.data());
    // Each row has 4 pixels x 3 channels = 12 values; the first one must equal source value (2 x
    // 1000 + 5) x 3 = 6,015.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(window[(size_t)y * 12 + x], src[((size_t)(y + 2) * 1000 + 5) * 3 + x]);
}

TEST_F(SrPreviewZoom, EmptyTargetWritesNothing)
{
    const Image src = noiseImage(8, 8, 3);
    // The buffer starts with one known value throughout, so a single stray write would show in the
    // final comparison.
    Image dst(64 * 3, 4242);
    // The bad size is used as the width in the first call and as the height in the second.
    for (float tw : {0.0f, -3.0f}) {
        MP_SR_MT_zoomUpscaledPicture(tw, 4, 4, 8, 8, 0, 0, 8, 8, src.data(), dst.data());
        MP_SR_MT_zoomDownscaledPicture(4, tw, 4, 8, 8, 0, 0, 8, 8, src.data(), dst.data());
    }
    EXPECT_EQ(dst, Image(64 * 3, 4242));
}
