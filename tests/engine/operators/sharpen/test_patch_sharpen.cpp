/*
 * Runs the patch-based sharpen drivers on synthetic pictures and checks flat areas, edges,
 * clamping at black and white, and equal output across thread counts, buffer modes and the vector
 * and plain searches. sharpenParams builds a settings block, a picture helper makes the source,
 * and runPatchSharpen starts the engine, runs one driver and releases the engine again. A test
 * that calls the dispatcher or the engine's setters directly therefore has to start and release
 * the engine itself. The vector search switch outlives a run, so a test that turns it off must
 * turn it back on before it ends.
 */
#include "engine/compute/cpu_dispatcher.h"
#include "engine/engine_init.h"
#include "engine/operators/denoise/patch_denoise.h"
#include "engine/operators/denoise/patch_similarity.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/sharpen/hd_sharpen.h"
#include "engine/operators/sharpen/sharpen_overdrive.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace {

using PatchDriver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// Rows follow each other without padding, three interleaved channels per pixel, so pixel (2, 1) of
// a picture 40 wide starts at value (40 + 2) x 3 = 126. The at methods do not check their bounds.
struct PatchImage {
    int width, height;
    std::vector<uint16_t> data;
    uint16_t& at(int x, int y, int c) { return data[((size_t)y * width + x) * 3 + c]; }
    uint16_t at(int x, int y, int c) const { return data[((size_t)y * width + x) * 3 + c]; }
};

// The curve the super-resolution engine passes: no effect at black and white.
const float kSparingCurve[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};
// The same x positions with y = 1 throughout, so the effect is not held back near black and white.
// The clamping tests need that, as kSparingCurve has no effect at the ends.
const float kFullCurve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

// Strength is in row 0, quality in row 1, the curve's six x, y pairs in row 2 and the opacity in
// row 3, element 1. The curve must point to at least 12 floats. Tests change single elements of
// the returned block to reach other paths.
std::unique_ptr<MP_Params> sharpenParams(float strength, float quality, const float* curve)
{
    auto params = std::make_unique<MP_Params>();
    params->lumr = 0.3333f;
    params->lumg = 0.3334f;
    params->lumb = 0.3333f;
    params->previewscalingfactor = 1.0f;
    params->p[0][0] = strength;
    params->p[1][0] = quality;
    std::copy(curve, curve + 12, params->p[2]);
    params->p[3][1] = 100.0f;
    return params;
}

// Starts and releases the engine around one run, so it must not be called while a test holds the
// engine open. Block and source are copied, which leaves the caller's src intact for comparison
// even in place. The result is whichever buffer the driver wrote to.
PatchImage runPatchSharpen(PatchDriver driver, int threads, const MP_Params& base, const PatchImage& src, bool inPlace = false)
{
    MP_Init("", threads, 1920, 1080);
    MP_Params params = base;
    PatchImage image = src;
    PatchImage out{src.width, src.height, std::vector<uint16_t>(src.data.size(), 0)};
    uint16_t* dst = inPlace ? image.data.data() : out.data.data();
    // EXPECT rather than ASSERT: the function returns a value, which ASSERT does not allow, and
    // the release below must run after a failure too.
    EXPECT_EQ(driver(src.width, src.height, image.data.data(), dst, 6, 6, &params), MP_SUCCESS);
    MP_Release();
    return inPlace ? image : out;
}

// What a driver gives for a pixel it leaves alone: the value after the conversion to float and
// back.
uint16_t patchRoundTrip(uint16_t v)
{
    return MP_FloatToChannel(MP_ChannelToFloat(v));
}

PatchImage flat(int width, int height, uint16_t r, uint16_t g, uint16_t b)
{
    PatchImage image{width, height, std::vector<uint16_t>((size_t)width * height * 3)};
    for (size_t i = 0; i < image.data.size(); i += 3) {
        image.data[i] = r;
        image.data[i + 1] = g;
        image.data[i + 2] = b;
    }
    return image;
}

// Mid-grey texture with noise and a vertical step at x = width / 2.
PatchImage texture(int width, int height, uint32_t seed)
{
    PatchImage image{width, height, std::vector<uint16_t>((size_t)width * height * 3)};
    std::mt19937 rng(seed);
    // The standard does not fix the algorithm of normal_distribution, so exact pixels can differ
    // between standard libraries. Tests should compare runs with each other or with a bound, not
    // with stored pixels.
    std::normal_distribution<float> noise(0.0f, 2500.0f);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                // The step is 38000 - 26000 = 12000 before noise, and the noise is drawn
                // separately for each channel.
                const float v = (x >= width / 2 ? 38000.0f : 26000.0f) + noise(rng);
                image.at(x, y, c) = (uint16_t)std::clamp(v, 0.0f, 65535.0f);
            }
    return image;
}

// Mean signed difference between column x and the one before it, so x must be at least 1.
// Averaging over 64 rows and 3 channels cuts the noise of one difference, about 3500, to about
// 255, small beside the step of 12000.
double jumpAt(const PatchImage& image, int x)
{
    double sum = 0.0;
    for (int y = 0; y < image.height; ++y)
        for (int c = 0; c < 3; ++c)
            sum += (double)image.at(x, y, c) - image.at(x - 1, y, c);
    return sum / (image.height * 3);
}

TEST(HDSharpen, FlatImageComesBackUnchanged)
{
    const PatchImage src = flat(40, 30, 30001, 257, 65535);
    // Strength 0 and full strength must agree here, since a flat picture has no detail to amplify.
    for (float strength : {0.0f, 0.5f, 1.0f}) {
        const PatchImage out = runPatchSharpen(MP_calcPixelHDSharpen, 3, *sharpenParams(strength, 1.0f, kFullCurve), src);
        for (size_t i = 0; i < src.data.size(); ++i)
            ASSERT_EQ(out.data[i], patchRoundTrip(src.data[i])) << strength << " " << i;
    }
}

// Texture close to black in the top half and close to white in the bottom
// half: sharpening pushes values past the ends, where they must stop.
PatchImage nearTheEnds(uint32_t seed)
{
    PatchImage image{48, 48, std::vector<uint16_t>(48 * 48 * 3)};
    std::mt19937 rng(seed);
    std::normal_distribution<float> noise(0.0f, 2500.0f);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            for (int c = 0; c < 3; ++c)
                image.at(x, y, c) = (uint16_t)std::clamp((y < 24 ? 2000.0f : 63500.0f) + noise(rng), 0.0f, 65535.0f);
    return image;
}

// Expects the 48 x 48 layout of nearTheEnds. A value of -500 that wrapped would become 65036 in
// the dark half and fail the first check; one past 65535 would turn dark in the bright half. A
// failed ASSERT leaves only this helper, not the calling test.
void expectClampedNotWrapped(const PatchImage& out)
{
    int black = 0, white = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            for (int c = 0; c < 3; ++c) {
                const uint16_t v = out.at(x, y, c);
                if (y < 24)
                    ASSERT_LT(v, 32768) << x << ", " << y;
                else
                    ASSERT_GT(v, 32768) << x << ", " << y;
                black += v == 0;
                white += v == 65535;
            }
    EXPECT_GT(black, 0);
    EXPECT_GT(white, 0);
}

TEST(HDSharpen, OvershootIsClampedNotWrapped)
{
    expectClampedNotWrapped(runPatchSharpen(MP_calcPixelHDSharpen, 2, *sharpenParams(1.0f, 0.5f, kFullCurve), nearTheEnds(21)));
}

TEST(HDSharpen, RaisesTheContrastOfAnEdge)
{
    const PatchImage src = texture(64, 64, 7);
    const PatchImage out = runPatchSharpen(MP_calcPixelHDSharpen, 2, *sharpenParams(0.6f, 0.223f, kSparingCurve), src);
    // texture puts its step at width / 2 = 32, the column measured here.
    EXPECT_GT(jumpAt(out, 32), 1.1 * jumpAt(src, 32));
}

TEST(HDSharpen, SameResultAtAnyThreadCountInPlaceAndWithoutVectors)
{
    const PatchImage src = texture(200, 150, 11);
    const auto params = sharpenParams(0.7f, 0.6f, kSparingCurve);
    const PatchImage reference = runPatchSharpen(MP_calcPixelHDSharpen, 1, *params, src);
    EXPECT_NE(reference.data, src.data);
    EXPECT_EQ(runPatchSharpen(MP_calcPixelHDSharpen, 3, *params, src).data, reference.data);
    EXPECT_EQ(runPatchSharpen(MP_calcPixelHDSharpen, 8, *params, src, true).data, reference.data);
    // The plain search must give the same bytes as the vector one. The check is an EXPECT, so the
    // switch is restored even if it fails.
    MP_SetPatchVectorSearch(false);
    EXPECT_EQ(runPatchSharpen(MP_calcPixelHDSharpen, 8, *params, src).data, reference.data);
    MP_SetPatchVectorSearch(true);

    // The engine was released at the end of the last helper run, so the dispatcher call needs its
    // own start.
    MP_Init("", 2, 1920, 1080);
    PatchImage image = src;
    MP_Params copy = *params;
    EXPECT_EQ(MP_calcCPUKernel("MP_calcPixelHDSharpen", 200, 150, image.data.data(), image.data.data(), 6, 6, &copy,
                               -1, 0.0f, 1.0f),
              MP_SUCCESS);
    MP_Release();
    EXPECT_EQ(image.data, reference.data);
}

TEST(HDSharpen, ContrastStepParameters)
{
    EXPECT_EQ(MP_SR_ContrastStrength(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(MP_SR_ContrastStrength(1.0f), 1.0f);
    // The mean of three powers: (0.287 + 0.5 + 0.177) / 3 = 0.321.
    EXPECT_FLOAT_EQ(MP_SR_ContrastStrength(0.5f), (powf(0.5f, 1.8f) + 0.5f + powf(0.5f, 2.5f)) / 3.0f);
    // A negative strength has to be held at 0, as a fractional power of a negative number is NaN.
    EXPECT_EQ(MP_SR_ContrastStrength(-0.4f), 0.0f);

    MP_Init("", 1, 1920, 1080);
    // Uneven weights, so that equal defaults could not pass for them. The block is compared with
    // what the getter returns, not with these literals.
    MP_UI_SetLuminanceWeights(0.2f, 0.7f, 0.1f);
    auto params = std::make_unique<MP_Params>();
    // A leftover value that the fill must reset; it is checked at the end of the test.
    params->p[4][3] = 1.0f;
    MP_SR_FillContrastParams(params.get(), 1.0f);
    float r, g, b;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    MP_Release();
    EXPECT_EQ(params->lumr, r);
    EXPECT_EQ(params->lumb, b);
    EXPECT_EQ(params->previewscalingfactor, 1.0f);
    EXPECT_FLOAT_EQ(params->p[0][0], 1.0f);
    EXPECT_EQ(MP_PatchQualityStep(params->p[1][0]), 1);
    EXPECT_EQ(std::vector<float>(params->p[2], params->p[2] + 12), std::vector<float>(kSparingCurve, kSparingCurve + 12));
    EXPECT_EQ(params->p[3][0], 0.0f);
    EXPECT_EQ(params->p[3][1], 100.0f);
    EXPECT_EQ(params->p[4][3], 0.0f);
}

TEST(SharpenOverdrive, FlatNeighbourhoodIsLeftAsItWas)
{
    // Flat on the left, texture on the right: the flat pixels away from the
    // texture keep their value whatever the strength.
    PatchImage src = texture(48, 24, 3);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            src.at(x, y, 0) = 30001;
            src.at(x, y, 1) = 20000;
            src.at(x, y, 2) = 257;
        }
    for (float strength : {0.5f, 1.6f}) {
        const PatchImage out = runPatchSharpen(MP_SR_SharpenOverdrive, 2, *sharpenParams(strength, 0.112f, kFullCurve), src);
        // Texture starts at column 24. Columns 22 and 23 are left out because their neighbourhoods
        // can reach into it.
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 22; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(out.at(x, y, c), patchRoundTrip(src.at(x, y, c))) << x << ", " << y;
        // Columns 30 to 47 of the first row lie in the texture and must change, so that a driver
        // that does nothing fails.
        EXPECT_NE(std::vector<uint16_t>(out.data.begin() + 3 * 30, out.data.begin() + 3 * 48),
                  std::vector<uint16_t>(src.data.begin() + 3 * 30, src.data.begin() + 3 * 48));
    }
}

TEST(SharpenOverdrive, SharpensTextureAndClampsAtTheEnds)
{
    const PatchImage src = texture(64, 64, 5);
    const PatchImage out = runPatchSharpen(MP_SR_SharpenOverdrive, 2, *sharpenParams(1.6f, 0.0f, kSparingCurve), src);
    EXPECT_GT(jumpAt(out, 32), 1.1 * jumpAt(src, 32));

    expectClampedNotWrapped(runPatchSharpen(MP_SR_SharpenOverdrive, 2, *sharpenParams(1.6f, 0.112f, kFullCurve), nearTheEnds(23)));
}

TEST(SharpenOverdrive, SameResultAtAnyThreadCountInPlaceAndWithoutVectors)
{
    // Above a million pixels the single wave has twice as many bands.
    const PatchImage src = texture(1100, 1000, 13);
    const auto params = sharpenParams(1.2f, 0.112f, kSparingCurve);
    const PatchImage reference = runPatchSharpen(MP_SR_SharpenOverdrive, 1, *params, src);
    EXPECT_NE(reference.data, src.data);
    EXPECT_EQ(runPatchSharpen(MP_SR_SharpenOverdrive, 3, *params, src).data, reference.data);
    EXPECT_EQ(runPatchSharpen(MP_SR_SharpenOverdrive, 8, *params, src, true).data, reference.data);
    // Results clamped at both ends come out alike from both forms too.
    const auto strong = sharpenParams(1.6f, 0.112f, kFullCurve);
    const PatchImage ends = nearTheEnds(29);
    // Taken while the vector search is still on; the plain form is compared with it below.
    const PatchImage endsReference = runPatchSharpen(MP_SR_SharpenOverdrive, 2, *strong, ends);
    MP_SetPatchVectorSearch(false);
    EXPECT_EQ(runPatchSharpen(MP_SR_SharpenOverdrive, 8, *params, src).data, reference.data);
    EXPECT_EQ(runPatchSharpen(MP_SR_SharpenOverdrive, 2, *strong, ends).data, endsReference.data);
    MP_SetPatchVectorSearch(true);
}

TEST(SharpenOverdrive, MaskedResultFollowsTheStrength)
{
    const PatchImage src = texture(64, 48, 17);
    for (float strength : {0.3f, 1.4f}) {
        auto params = sharpenParams(strength, 0.112f, kSparingCurve);
        const PatchImage plain = runPatchSharpen(MP_SR_SharpenOverdrive, 2, *params, src);
        // The source's share is 0.00001, at most 65535 x 0.00001 = 0.66 units, so the tolerance of
        // 2 covers the mix and the rounding.
        params->p[3][1] = 99.999f;  // the masked worker, with a negligible mix
        const PatchImage masked = runPatchSharpen(MP_SR_SharpenOverdrive, 2, *params, src);
        for (size_t i = 0; i < src.data.size(); ++i)
            ASSERT_NEAR(masked.data[i], plain.data[i], 2.0) << strength << " " << i;
    }
}

}  // namespace

// Preset values are outside input: a NaN or infinite strength or preview
// scale has no effect, in place or into a second buffer.
TEST(PatchOperators, NonFiniteStrengthOrScaleKeepsTheImage)
{
    const PatchImage src = texture(40, 30, 11);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct DriverCase {
        const char* name;
        PatchDriver driver;
    };
    const DriverCase drivers[] = {{"DeNoiseHD", MP_calcPixelDeNoiseHD},
                                  {"HDSharpen", MP_calcPixelHDSharpen},
                                  {"SharpenOverdrive", MP_SR_SharpenOverdrive}};
    for (const DriverCase& d : drivers)
        for (float bad : {nan, inf})
            for (int field = 0; field < 2; ++field)
                for (bool inPlace : {false, true}) {
                    SCOPED_TRACE(testing::Message() << d.name << (field ? " scale " : " strength ") << bad
                                                    << (inPlace ? " in place" : ""));
                    // The block is sound apart from the one field spoiled next, so a changed
                    // picture can be traced to that field.
                    auto params = sharpenParams(0.6f, 0.3f, kFullCurve);
                    (field ? params->previewscalingfactor : params->p[0][0]) = bad;
                    const PatchImage out = runPatchSharpen(d.driver, 3, *params, src, inPlace);
                    // Compared with the source itself, not its float round trip. The second buffer
                    // starts at zero, so a driver that returned early without copying would fail.
                    EXPECT_EQ(out.data, src.data);
                }
}
