// Detail recovery, colour and sky smooth, image bloom and neon light.
// Parameter blocks are filled as the operator dispatch fills them before a
// CPU run (loop step 1, loop-step multiplier 11.375, unit multiplier 0.5, the
// window shape of the catalogue's radius).

#include "engine/compute/kernel_shape.h"
#include "engine/compute/operator_catalogue.h"
#include "engine/engine_init.h"
#include "engine/float_to_int.h"
#include "engine/operators/denoise/colour_smooth.h"
#include "engine/operators/denoise/detail_recover.h"
#include "engine/operators/denoise/image_bloom.h"
#include "engine/operators/denoise/neon_light.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "noisy_step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

using BlendWindowDriver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// Ties a driver to the parameter rows it reads, so the tests can loop over operators that share
// one signature but keep their curve and opacity in different rows. The name is the key handed to
// MP_getKernelRadius.
struct BlendWindowOperator {
    const char* name;
    BlendWindowDriver driver;
    int curveRow;  // -1: none
    // Column 1 of this row is the opacity in percent.
    int blendRow;
};

const BlendWindowOperator kRecover{"MP_calcPixelDeNoiseRecover", MP_calcPixelDeNoiseRecover, 2, 3};
const BlendWindowOperator kColourSmooth{"MP_calcPixelColorSmooth", MP_calcPixelColorSmooth, -1, 3};
const BlendWindowOperator kSky{"MP_calcPixelSkySmooth", MP_calcPixelSkySmooth, -1, 3};
const BlendWindowOperator kBloom{"MP_calcPixelImageBloom", MP_calcPixelImageBloom, 3, 4};
const BlendWindowOperator kNeon{"MP_calcPixelNeonLight", MP_calcPixelNeonLight, -1, 4};

// Three interleaved 16-bit channels a pixel, with no padding between rows. In an image 40 wide,
// pixel (2, 1) starts at element (1 * 40 + 2) * 3 = 126. The size_t cast makes the products run in
// that type rather than in int.
struct BlendWindowImage {
    int width, height;
    std::vector<uint16_t> data;
    BlendWindowImage(int w, int h, uint16_t fill = 0) : width(w), height(h), data((size_t)w * h * 3, fill) {}
    uint16_t* at(int x, int y) { return data.data() + ((size_t)y * width + x) * 3; }
    const uint16_t* at(int x, int y) const { return data.data() + ((size_t)y * width + x) * 3; }
};

// Gaussian noise of sigma around the colour (r, g, b) in 0..1.
BlendWindowImage noisyColour(int w, int h, float r, float g, float b, float sigma, uint32_t seed)
{
    BlendWindowImage image(w, h);
    std::mt19937 rng(seed);
    std::normal_distribution<float> n(0.0f, sigma);
    const float c[3] = {r * 65535.0f, g * 65535.0f, b * 65535.0f};
    // i % 3 picks the channel because the data is interleaved. The clamp has to come before the
    // cast, since converting a negative or too large float to uint16_t is undefined.
    for (size_t i = 0; i < image.data.size(); ++i)
        image.data[i] = (uint16_t)std::clamp(c[i % 3] + n(rng), 0.0f, 65535.0f);
    return image;
}

BlendWindowImage texture(int w, int h, uint32_t seed)
{
    BlendWindowImage image(w, h);
    std::mt19937 rng(seed);
    // Values run from 8000 to 47999, clear of both ends of the range, so a copy darkened by 10%
    // differs from its source by at least 800 units everywhere.
    for (uint16_t& v : image.data)
        v = (uint16_t)(8000 + rng() % 40000);
    return image;
}

// Radius slider, curve of constant height `curve`, no layer method, opacity 100.
std::unique_ptr<MP_Params> blendWindowParams(const BlendWindowOperator& op, float radius, float curve = 1.0f)
{
    auto p = std::make_unique<MP_Params>();
    p->loopstep = 1;
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->unit_kernel_multiplier = 0.5f;
    p->cpu_loopstep_mulitplier = 11.375f;
    p->gpu_loopstep_mulitplier = 11.375f;
    p->p[0][0] = radius;
    // Six curve nodes at x = 0, 0.2 ... 1.0, with x in the even columns and the height in the odd
    // ones: k = 3 puts 0.6 in column 6 and the height in column 7.
    if (op.curveRow >= 0)
        for (int k = 0; k < 6; ++k) {
            p->p[op.curveRow][2 * k] = 0.2f * (float)k;
            p->p[op.curveRow][2 * k + 1] = curve;
        }
    p->p[op.blendRow][1] = 100.0f;
    // Has to follow the assignment of the radius slider, because the kernel radius is worked out
    // from this block. Half of it is truncated and kept at 1 or more: a radius of 9 gives 4, a
    // radius of 1 gives 0 and is raised to 1.
    MP_CalcKernelShapeTable(std::max(1, MP_TruncToInt((float)MP_getKernelRadius(op.name, p.get()) * 0.5f)),
                            p.get());
    return p;
}

std::unique_ptr<MP_Params> smoothParams(const BlendWindowOperator& op)
{
    auto p = blendWindowParams(op, 0.02f);  // r0 = 5
    p->p[1][0] = 0.5f;
    // Columns 2 to 4 hold the target colour (0.2, 0.4, 0.9), the same blue that the colour tests
    // build their matching image around. Changing one without the other makes those tests miss the
    // target.
    p->p[2][2] = 0.2f;
    p->p[2][3] = 0.4f;
    p->p[2][4] = 0.9f;
    return p;
}

std::unique_ptr<MP_Params> bloomParams(float strength, float curve = 1.0f)
{
    auto p = blendWindowParams(kBloom, 0.04f, curve);  // r0 = 10
    p->p[1][0] = strength;
    p->p[2][0] = 0.355f;  // about 6,500 K
    return p;
}

std::unique_ptr<MP_Params> neonParams(float intensity, float darkening, float grey = 0.5f)
{
    auto p = blendWindowParams(kNeon, 0.0f);
    // For neon, row 0 is the intensity and not a radius. It replaces the 0 passed above after the
    // window table has been computed, so the table does not vary with the intensity.
    p->p[0][0] = intensity;
    p->p[1][0] = 0.2f;
    p->p[2][0] = darkening;
    p->p[3][2] = p->p[3][3] = p->p[3][4] = grey;
    return p;
}

std::unique_ptr<MP_Params> recoverParams(float radius = 0.32f)  // r0 = 8
{
    auto p = blendWindowParams(kRecover, radius);
    p->p[1][0] = 1.0f;
    return p;
}

int maxDifference(const BlendWindowImage& a, const BlendWindowImage& b)
{
    // Walks a's elements and indexes b with them, so both images need the same size. Callers
    // accept a difference of 1 where the operator's rounding may shift a value that should not
    // change.
    int d = 0;
    for (size_t i = 0; i < a.data.size(); ++i)
        d = std::max(d, std::abs((int)a.data[i] - (int)b.data[i]));
    return d;
}

// Standard deviation of channel ch over the pixels [x0, x1) x [y0, y1).
double spread(const BlendWindowImage& image, int ch, int x0, int x1, int y0, int y1)
{
    double sum = 0.0, sq = 0.0;
    const int n = (x1 - x0) * (y1 - y0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const double v = image.at(x, y)[ch];
            sum += v;
            sq += v * v;
        }
    // Variance as the mean of the squares less the square of the mean. The sums stay exact in
    // double: 1024 pixels of 65535 squared come to about 4.4e12, far below 2^53. An empty
    // rectangle would divide by zero.
    const double mean = sum / n;
    return std::sqrt(sq / n - mean * mean);
}

// Gives each test a freshly initialised engine with three threads. The allocation hook, the cancel
// request and the panorama mode are engine-wide, so they are put back after each test.
class BlendingWindowOperators : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 3, 1920, 1080); }
    void TearDown() override
    {
        // Runs even when a failed ASSERT has left the test body early, and one test relies on it
        // to remove the hook it installs.
        MP_SetAllocationHook(nullptr);
        MP_UI_SetCancelRequest(0);
        MP_UI_SetPanoramaMode(0);
        MP_Release();
    }

    // The operator on a copy of `src` into `dst` (a copy of it), or in place.
    static BlendWindowImage run(const BlendWindowOperator& op, const MP_Params& base, const BlendWindowImage& src, const BlendWindowImage* dst = nullptr,
                     bool inPlace = false)
    {
        // The driver takes a non-const block, so it works on a copy and the caller can reuse the
        // same parameters for further runs.
        MP_Params p = base;
        BlendWindowImage image = src;
        // Without a given destination the buffer starts at 4321 rather than zero, so pixels the
        // driver fails to write do not pass for black output.
        BlendWindowImage out = dst ? *dst : BlendWindowImage(src.width, src.height, 4321);
        EXPECT_EQ(op.driver(src.width, src.height, image.data.data(), inPlace ? image.data.data() : out.data.data(),
                            6, 6, &p),
                  MP_SUCCESS);
        return inPlace ? image : out;
    }
};

}  // namespace

TEST_F(BlendingWindowOperators, RecoverySameBufferGivesTheInputBack)
{
    // Recovery reads the destination as the processed image and the source as the unprocessed one.
    // With one buffer for both there is nothing to bring back.
    const BlendWindowImage src = texture(40, 36, 3);
    EXPECT_LE(maxDifference(run(kRecover, *recoverParams(), src, nullptr, true), src), 1);
}

TEST_F(BlendingWindowOperators, RecoveryPullsTexturedPixelsTowardsTheUnprocessedImage)
{
    // Left half textured, right half flat; the processed image is 10% darker.
    const int w = 64, h = 40;
    BlendWindowImage unprocessed = texture(w, h, 9);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            std::fill_n(unprocessed.at(x, y), 3, (uint16_t)40000);
    BlendWindowImage processed = unprocessed;
    for (uint16_t& v : processed.data)
        v = (uint16_t)(v * 0.9f);

    const BlendWindowImage out = run(kRecover, *recoverParams(), unprocessed, &processed);
    int moved = 0;
    // Each result has to lie between the processed and the unprocessed value, give or take 1. An
    // untouched destination would pass that too, so the moved count demands that over 100 of the
    // 7680 values rise beyond the tolerance.
    for (size_t i = 0; i < out.data.size(); ++i) {
        ASSERT_GE((int)out.data[i], (int)processed.data[i] - 1) << i;
        ASSERT_LE((int)out.data[i], (int)unprocessed.data[i] + 1) << i;
        moved += out.data[i] > processed.data[i] + 1;
    }
    EXPECT_GT(moved, 100);
    // Flat, and farther than the radius from the textured half.
    for (int y = 0; y < h; ++y)
        for (int x = w / 2 + 12; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_LE(std::abs((int)out.at(x, y)[c] - (int)processed.at(x, y)[c]), 1) << x << "," << y;
}

TEST_F(BlendingWindowOperators, RecoveryFirstRowWithoutWindowKeepsItsProcessedValue)
{
    // r0 below 4 gives r = 1 with step 4: the first row's window is empty.
    const BlendWindowImage unprocessed = texture(24, 8, 4);
    BlendWindowImage processed = unprocessed;
    for (uint16_t& v : processed.data)
        v = (uint16_t)(v / 2);
    // Halving the processed image keeps it at least 4000 units from the source, so any recovery in
    // the first row would break the exact comparison below.
    const BlendWindowImage out = run(kRecover, *recoverParams(0.05f), unprocessed, &processed);
    for (int x = 0; x < 24; ++x)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(out.at(x, 0)[c], processed.at(x, 0)[c]) << x;
    EXPECT_NE(out.data, processed.data);  // the rows below do have a window
}

TEST_F(BlendingWindowOperators, ColourSmoothCalmsOnlyTheTargetColour)
{
    const BlendWindowImage blue = noisyColour(48, 48, 0.2f, 0.4f, 0.9f, 1000.0f, 11);
    const BlendWindowImage red = noisyColour(48, 48, 0.9f, 0.1f, 0.1f, 1000.0f, 12);
    for (const BlendWindowOperator& op : {kColourSmooth, kSky}) {
        const BlendWindowImage calmed = run(op, *smoothParams(op), blue);
        // Measured on columns and rows 8 to 39 of 48, which leaves out a border wider than r0 = 5,
        // where the window would reach past the image.
        for (int c = 0; c < 3; ++c)
            EXPECT_LE(spread(calmed, c, 8, 40, 8, 40), 0.5 * spread(blue, c, 8, 40, 8, 40)) << op.name << c;
        EXPECT_LE(maxDifference(run(op, *smoothParams(op), red), red), 1) << op.name;
    }
    EXPECT_LE(maxDifference(run(kColourSmooth, *smoothParams(kColourSmooth), blue), run(kSky, *smoothParams(kSky), blue)), 1);
}

TEST_F(BlendingWindowOperators, BloomWithoutEffectReturnsTheInput)
{
    const BlendWindowImage src = texture(30, 26, 5);
    BlendWindowImage expected = src;
    // The operator converts to float and back even without an effect, so the expected values take
    // the same trip and can be compared exactly.
    for (uint16_t& v : expected.data)
        v = noisystep::roundTrip(v);
    EXPECT_EQ(run(kBloom, *bloomParams(0.0f), src).data, expected.data) << "strength 0";
    EXPECT_EQ(run(kBloom, *bloomParams(1.0f, 0.0f), src).data, expected.data) << "curve 0";
}

TEST_F(BlendingWindowOperators, BloomKeepsWhiteAndLightsTheDarkBesideIt)
{
    BlendWindowImage src(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 20; ++x)
            std::fill_n(src.at(x, y), 3, (uint16_t)65535);
    const BlendWindowImage out = run(kBloom, *bloomParams(1.0f), src);
    for (int c = 0; c < 3; ++c) {
        // White is already at full scale, so the added light must saturate and not wrap round.
        EXPECT_EQ(out.at(5, 15)[c], 65535) << c;
        // Column 21 is the second black one, two columns from the last white one at 19 and well
        // within r0 = 10. Column 39 below is 20 columns away.
        EXPECT_GT(out.at(21, 15)[c], 0) << c;
    }
    EXPECT_EQ(out.at(39, 15)[0], 0);  // beyond the radius
}

TEST_F(BlendingWindowOperators, NeonWithoutGlowDarkensByThePowerCurve)
{
    const BlendWindowImage src = texture(32, 20, 6);
    const BlendWindowImage out = run(kNeon, *neonParams(0.0f, 0.5f), src);  // exponent 3.5
    for (size_t i = 0; i < src.data.size(); ++i) {
        // With darkening 0.5 a mid value of 32768 falls to about 0.5^3.5 * 65535 = 5793.
        const double expected = std::pow(src.data[i] / 65535.0, 3.5) * 65535.0;
        ASSERT_LE(std::fabs(out.data[i] - expected), 1.0) << i;
    }
}

TEST_F(BlendingWindowOperators, NeonOnGreyAddsAQuarterOfFullScale)
{
    for (const uint16_t grey : {(uint16_t)20000, (uint16_t)60000}) {
        const BlendWindowImage src(50, 40, grey);
        const BlendWindowImage out = run(kNeon, *neonParams(0.1f, 0.0f), src);
        // The glow adds the same amount to both greys: 20000 becomes 36384, while 60000 would
        // reach 76384 and stops at 65535.
        const int expected = std::min(65535, grey + 16384);
        // The plane blur's fixed point (low bits dropped, 65536 / n truncated)
        // loses up to about 1% of the plane over its two passes.
        for (uint16_t v : out.data)
            ASSERT_NEAR(v, expected, 330) << grey;
    }
}

TEST_F(BlendingWindowOperators, NeonFailsWhenTheGlowCannotBeBlurred)
{
    const BlendWindowImage src = texture(40, 30, 7);
    BlendWindowImage dst(40, 30, 777);
    MP_Params p = *neonParams(0.3f, 0.2f);
    // The scratch (8 bytes a pixel) may be had; the blur's smaller plane not.
    MP_SetAllocationHook([](uint64_t size) { return size >= 40u * 30u * 8u; });
    BlendWindowImage image = src;
    // Called directly because run() expects MP_SUCCESS. The destination must still hold 777
    // throughout, so nothing may be written before the blur has its memory.
    EXPECT_EQ(MP_calcPixelNeonLight(40, 30, image.data.data(), dst.data.data(), 6, 6, &p), MP_OUTOFMEMORY);
    EXPECT_EQ(dst.data, BlendWindowImage(40, 30, 777).data);
}

TEST_F(BlendingWindowOperators, OutOfMemoryAndCancelLeaveTheDestination)
{
    const BlendWindowImage src = texture(30, 20, 8);
    const BlendWindowImage dst(30, 20, 777);
    // A plain array, since a vector's initializer list would have to copy the unique_ptr members.
    const std::pair<BlendWindowOperator, std::unique_ptr<MP_Params>> cases[] = {
        {kRecover, recoverParams()}, {kColourSmooth, smoothParams(kColourSmooth)}, {kSky, smoothParams(kSky)},
        {kBloom, bloomParams(1.0f)}, {kNeon, neonParams(0.3f, 0.2f)}};
    for (const auto& [op, p] : cases) {
        // Comes before the hook, so that scratch memory kept from an earlier case cannot serve the
        // request and hide the refusal.
        MP_ClearBufferForced();
        MP_SetAllocationHook([](uint64_t) { return false; });
        MP_Params block = *p;
        BlendWindowImage image = src, out = dst;
        EXPECT_EQ(op.driver(30, 20, image.data.data(), out.data.data(), 6, 6, &block), MP_OUTOFMEMORY) << op.name;
        EXPECT_EQ(out.data, dst.data) << op.name;
        MP_SetAllocationHook(nullptr);

        MP_UI_SetCancelRequest(1);
        // run() also checks the return code, so a cancelled call has to report MP_SUCCESS while
        // leaving the destination as it was.
        EXPECT_EQ(run(op, *p, src, &dst).data, dst.data) << op.name << " cancelled";
        MP_UI_SetCancelRequest(0);
    }
}

TEST_F(BlendingWindowOperators, HalfOpacityLiesHalfwayBetweenInputAndEffect)
{
    const BlendWindowImage src = noisyColour(36, 30, 0.2f, 0.4f, 0.9f, 3000.0f, 13);
    const BlendWindowImage processed = noisyColour(36, 30, 0.25f, 0.35f, 0.8f, 3000.0f, 14);
    const std::pair<BlendWindowOperator, std::unique_ptr<MP_Params>> cases[] = {
        {kRecover, recoverParams()}, {kColourSmooth, smoothParams(kColourSmooth)}, {kBloom, bloomParams(1.0f)},
        {kNeon, neonParams(0.3f, 0.3f, 0.6f)}};
    for (const auto& [op, p] : cases) {
        const BlendWindowImage* dst = op.driver == kRecover.driver ? &processed : nullptr;
        // The image that opacity 0 would give: recovery blends over the destination's content, the
        // others over the source.
        const BlendWindowImage& input = dst ? processed : src;
        const BlendWindowImage full = run(op, *p, src, dst);
        MP_Params half = *p;
        half.p[op.blendRow][1] = 50.0f;
        const BlendWindowImage mixed = run(op, half, src, dst);
        // An input of 20000 and a full effect of 30000 must give 25000 at opacity 50. The 1.5
        // leaves room for the half unit of an odd sum and for rounding.
        for (size_t i = 0; i < src.data.size(); ++i)
            ASSERT_NEAR(mixed.data[i], (input.data[i] + full.data[i]) / 2.0, 1.5) << op.name << " " << i;
    }
}

TEST_F(BlendingWindowOperators, ThreadCountsAndInPlaceGiveTheSameImage)
{
    const BlendWindowImage src = noisyColour(70, 150, 0.3f, 0.4f, 0.8f, 4000.0f, 15);
    const BlendWindowImage processed = noisyColour(70, 150, 0.3f, 0.4f, 0.7f, 2000.0f, 16);
    const std::pair<BlendWindowOperator, std::unique_ptr<MP_Params>> cases[] = {
        {kRecover, recoverParams()}, {kColourSmooth, smoothParams(kColourSmooth)}, {kSky, smoothParams(kSky)},
        {kBloom, bloomParams(0.8f)}, {kNeon, neonParams(0.3f, 0.3f, 0.6f)}};
    for (const auto& [op, p] : cases) {
        const bool recovery = op.driver == kRecover.driver;
        const BlendWindowImage* dst = recovery ? &processed : nullptr;
        std::vector<BlendWindowImage> results;
        for (int threads : {1, 3, 8}) {
            // Replaces the fixture's engine with one of the wanted thread count. The last one,
            // with 8 threads, stays up for the in-place run, which is therefore compared with
            // results[2].
            MP_Release();
            MP_Init("", threads, 1920, 1080);
            results.push_back(run(op, *p, src, dst));
        }
        EXPECT_EQ(results[0].data, results[1].data) << op.name;
        EXPECT_EQ(results[0].data, results[2].data) << op.name;
        // Recovery is left out because its destination is a second input; in place it would lose
        // the processed image.
        if (!recovery) {
            EXPECT_EQ(run(op, *p, src, nullptr, true).data, results[2].data) << op.name << " in place";
        }
    }
}
