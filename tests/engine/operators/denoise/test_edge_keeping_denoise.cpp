// Variance, min/max and iterative denoise on a noisy ramp with a step, plus
// their edge cases. Window blocks are filled as the operator dispatch fills
// them for a CPU run (unit multiplier 0.5, the window shape of the
// catalogue's radius).

#include "engine/compute/cpu_dispatcher.h"
#include "engine/compute/kernel_shape.h"
#include "engine/compute/operator_catalogue.h"
#include "engine/engine_init.h"
#include "engine/float_to_int.h"
#include "engine/operators/denoise/iterative_denoise.h"
#include "engine/operators/denoise/minmax_denoise.h"
#include "engine/operators/denoise/variance_denoise.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

using EdgeKeepDriver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);
using EdgeKeepImage = std::vector<uint16_t>;

// The image is square and the brightness step begins at column 64, its exact middle, so both sides
// offer equal room for the noise measurement. Changing either value also moves the columns that
// noiseOf skips and stepKept compares.
constexpr int kSize = 128;
constexpr int kEdge = 64;

// Writes six (x, y) pairs into one parameter row, with x at 0, 0.2 up to 1.0 and y constant, so
// the curve gives the same weight over its whole range. The row needs room for at least 12 floats.
void setEdgeKeepCurve(float* row, float y)
{
    for (int k = 0; k < 6; ++k) {
        row[2 * k] = 0.2f * (float)k;
        row[2 * k + 1] = y;
    }
}

// Holds the fields the three operators share; the slider rows are left to the callers. The
// exponent is read from the engine's setting at the time of the call, so a block reflects the
// state in which it was built.
std::unique_ptr<MP_Params> edgeKeepBaseParams()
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
    return p;
}

// Fills the window shape for half the catalogue radius, but for no less than 1: a catalogue radius
// of 1 would give 0.5, which the lower bound turns into 1. The lookup receives the block, so the
// slider rows have to be set before this call.
void fillShape(const char* name, MP_Params* p)
{
    MP_CalcKernelShapeTable(std::max(1, MP_TruncToInt((float)MP_getKernelRadius(name, p) * 0.5f)), p);
}

// Row 0 takes the radius, row 1 the edge keeping, row 2 the curve and the second value of row 3
// the opacity. The shape is filled last because it is derived from the block with its radius in
// place.
std::unique_ptr<MP_Params> varianceParams(float radius, float edgeKeeping, float opacity = 100.0f)
{
    auto p = edgeKeepBaseParams();
    p->p[0][0] = radius;
    p->p[1][0] = edgeKeeping;
    setEdgeKeepCurve(p->p[2], 1.0f);
    p->p[3][1] = opacity;
    fillShape("MP_calcPixelDeNoiseVariance", p.get());
    return p;
}

// This operator gets a strength but no radius, so its rows sit one place earlier than in
// varianceParams and no window shape is filled.
std::unique_ptr<MP_Params> minMaxParams(float strength, float opacity = 100.0f)
{
    auto p = edgeKeepBaseParams();
    p->p[0][0] = strength;
    setEdgeKeepCurve(p->p[1], 1.0f);
    p->p[2][1] = opacity;
    return p;
}

// One row more than varianceParams, which puts the curve in row 3 and the opacity in row 4. The
// shape is looked up under this operator's own name, as the catalogue radius depends on the name
// as well as on the block.
std::unique_ptr<MP_Params> iterativeParams(float radius, float passes, float strength, float opacity = 100.0f)
{
    auto p = edgeKeepBaseParams();
    p->p[0][0] = radius;
    p->p[1][0] = passes;
    p->p[2][0] = strength;
    setEdgeKeepCurve(p->p[3], 1.0f);
    p->p[4][1] = opacity;
    fillShape("MP_calcPixelDeNoiseIterative", p.get());
    return p;
}

// A ramp of 60 units a pixel (channels 1 : 0.8 : 0.6) with a 20,000-unit
// step, and the same with Gaussian noise of sigma 1,000 (fixed seed): in
// every channel on its own, or as one luminance factor for all three.
struct NoisyRamp {
    EdgeKeepImage clean = EdgeKeepImage((size_t)kSize * kSize * 3);
    EdgeKeepImage noisy;

    explicit NoisyRamp(bool luminanceNoise)
    {
        // The seed fixes the generator's numbers, but std::normal_distribution may turn them into
        // different values on another standard library. The tests on this image therefore compare
        // against ratios and not against stored pixel values.
        std::mt19937 rng(4711);
        std::normal_distribution<float> noise(0.0f, 1000.0f);
        // Only sizes the second image; the loop below overwrites every element of both.
        noisy = clean;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Column 63 gets 12000 + 3780 = 15780 and column 64 gets 12000 + 3840 + 20000 =
                // 35840, so the step is far larger than the noise.
                const float v = 12000.0f + 60.0f * (float)x + (x >= kEdge ? 20000.0f : 0.0f);
                // One draw of 1000 at v = 12000 gives a factor of about 1.083, which lifts the
                // channels 12000, 9600 and 7200 alike and leaves their ratios alone. The draw is
                // made in both modes, so removing it for per-channel noise would change that
                // mode's image too.
                const float factor = 1.0f + noise(rng) / v;
                for (int c = 0; c < 3; ++c) {
                    const float value = v * (1.0f - 0.2f * (float)c);
                    const size_t i = ((size_t)y * kSize + x) * 3 + c;
                    clean[i] = (uint16_t)value;
                    const float n = luminanceNoise ? value * factor : value + noise(rng);
                    // The clamp comes before the cast because converting an out-of-range float to
                    // uint16_t is undefined.
                    noisy[i] = (uint16_t)std::clamp(n, 0.0f, 65535.0f);
                }
            }
    }

    // Standard deviation of image - clean away from the step and the borders.
    double noiseOf(const EdgeKeepImage& image) const
    {
        double sum = 0.0, sum2 = 0.0;
        int n = 0;
        for (int y = 4; y < kSize - 4; ++y)
            for (int x = 4; x < kSize - 4; ++x) {
                // Leaves out columns 59 to 69, where smoothing across the step would be counted as
                // noise.
                if (std::abs(x - kEdge) < 6)
                    continue;
                for (int c = 0; c < 3; ++c) {
                    const size_t i = ((size_t)y * kSize + x) * 3 + c;
                    const double d = (double)image[i] - clean[i];
                    sum += d;
                    sum2 += d * d;
                    ++n;
                }
            }
        const double mean = sum / n;
        // Subtracting the squared mean removes a uniform brightness offset, so an operator is
        // judged on the scatter that remains and not on a constant shift.
        return std::sqrt(sum2 / n - mean * mean);
    }

    // The rise from column kEdge - 3 to kEdge + 2 in the first channel,
    // averaged over the rows, as a share of the clean image's.
    double stepKept(const EdgeKeepImage& image) const
    {
        // Compares columns 66 and 61. In the clean image they differ by 5 x 60 + 20000 = 20300
        // before truncation, so a result of 0.8 means a rise of roughly 16240 is left. Averaging
        // over 128 rows keeps the noise out of the figure.
        auto rise = [](const EdgeKeepImage& im) {
            double sum = 0.0;
            for (int y = 0; y < kSize; ++y)
                sum += (double)im[((size_t)y * kSize + kEdge + 2) * 3] - im[((size_t)y * kSize + kEdge - 3) * 3];
            return sum / kSize;
        };
        return rise(image) / rise(clean);
    }
};

// Starts the engine for each test and shuts it down afterwards. The allocation hook and panorama
// mode are engine-wide, so TearDown resets them; otherwise a test that sets one would change the
// conditions of the next.
class EdgeKeepingDeNoise : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 3, 1920, 1080); }
    void TearDown() override
    {
        MP_SetAllocationHook(nullptr);
        MP_UI_SetPanoramaMode(0);
        MP_Release();
    }

    // Works on copies of the block and the image, so a driver that writes to either cannot disturb
    // the caller's data or a later run. The separate output starts at 4321, which makes pixels the
    // driver leaves out show up in comparisons. EXPECT is used because ASSERT cannot stand in a
    // function that returns a value.
    static EdgeKeepImage run(EdgeKeepDriver driver, const MP_Params& base, const EdgeKeepImage& src, int width, int height,
                     bool inPlace = false)
    {
        MP_Params p = base;
        EdgeKeepImage image = src;
        EdgeKeepImage out(src.size(), 4321);
        EXPECT_EQ(driver(width, height, image.data(), inPlace ? image.data() : out.data(), 6, 6, &p), MP_SUCCESS);
        return inPlace ? image : out;
    }
    static EdgeKeepImage run(EdgeKeepDriver driver, const MP_Params& base, const EdgeKeepImage& src)
    {
        return run(driver, base, src, kSize, kSize);
    }
};

// Values lie between 8000 and 47999, away from both ends of the 16-bit range. The standard fixes
// the output of std::mt19937, so a seed gives the same image everywhere.
EdgeKeepImage noise(int w, int h, uint32_t seed)
{
    EdgeKeepImage image((size_t)w * h * 3);
    std::mt19937 rng(seed);
    for (uint16_t& v : image)
        v = (uint16_t)(8000 + rng() % 40000);
    return image;
}

// Moves each pixel shift columns to the right, with the columns pushed out coming back on the
// left: at width 9 and shift 8, column 1 lands in column 0. The second modulo keeps the index in
// range for negative shifts as well.
EdgeKeepImage rolled(const EdgeKeepImage& src, int width, int height, int shift)
{
    EdgeKeepImage out(src.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            std::copy_n(&src[((size_t)y * width + x) * 3], 3,
                        &out[((size_t)y * width + ((x + shift) % width + width) % width) * 3]);
    return out;
}

}  // namespace

TEST_F(EdgeKeepingDeNoise, VarianceLowersNoiseAndKeepsTheStep)
{
    const NoisyRamp ramp(false);
    const EdgeKeepImage out = run(MP_calcPixelDeNoiseVariance, *varianceParams(0.1f, 1.0f), ramp.noisy);
    EXPECT_LE(ramp.noiseOf(out), 0.4 * ramp.noiseOf(ramp.noisy));
    EXPECT_GE(ramp.stepKept(out), 0.8);

    // A constant image has nothing to smooth, so the result may differ by one unit of rounding at
    // most, at the borders too.
    const EdgeKeepImage flat((size_t)40 * 30 * 3, 23456);
    const EdgeKeepImage same = run(MP_calcPixelDeNoiseVariance, *varianceParams(0.3f, 0.5f), flat, 40, 30);
    for (size_t i = 0; i < flat.size(); ++i)
        ASSERT_LE(std::abs((int)same[i] - (int)flat[i]), 1) << i;
}

TEST_F(EdgeKeepingDeNoise, VariancePanoramaRollsWithTheImage)
{
    // A window of about 25 columns on images wider and narrower than it.
    MP_UI_SetPanoramaMode(1);
    const auto p = varianceParams(1.0f, 0.6f);
    for (int width : {60, 9}) {
        SCOPED_TRACE(width);
        const EdgeKeepImage src = noise(width, 16, (uint32_t)width);
        const EdgeKeepImage out = run(MP_calcPixelDeNoiseVariance, *p, src, width, 16);
        // Rolling the input has to give the rolled output byte for byte, which holds only if the
        // window wraps at the sides and column 0 gets no special treatment. A shift of width - 1
        // is the same as one column to the left.
        for (int shift : {1, 4, width - 1})
            ASSERT_EQ(run(MP_calcPixelDeNoiseVariance, *p, rolled(src, width, 16, shift), width, 16),
                      rolled(out, width, 16, shift))
                << "shift " << shift;
    }
}

TEST_F(EdgeKeepingDeNoise, MinMaxKeepsBlackPixelsFlatAreasAndZeroStrength)
{
    EdgeKeepImage image((size_t)9 * 9 * 3, 30000);
    for (int c = 0; c < 3; ++c)
        image[(4 * 9 + 4) * 3 + c] = 0;  // a black pixel in a grey area
    const EdgeKeepImage out = run(MP_calcPixelDeNoiseMinMax, *minMaxParams(0.8f), image, 9, 9);
    EXPECT_EQ(out[(4 * 9 + 4) * 3], 0);
    EXPECT_EQ(out[0], 30000) << "a flat neighbourhood stays";

    // With strength 0 the output has to equal the input exactly, without even a rounding
    // difference.
    const NoisyRamp ramp(true);
    EXPECT_EQ(run(MP_calcPixelDeNoiseMinMax, *minMaxParams(0.0f), ramp.noisy), ramp.noisy);
}

TEST_F(EdgeKeepingDeNoise, MinMaxEvensLuminanceNoiseWithoutShiftingColours)
{
    const NoisyRamp ramp(true);
    const EdgeKeepImage out = run(MP_calcPixelDeNoiseMinMax, *minMaxParams(0.5f), ramp.noisy);
    EXPECT_LE(ramp.noiseOf(out), 0.6 * ramp.noiseOf(ramp.noisy));
    EXPECT_GE(ramp.stepKept(out), 0.8);
    // Checks that the three channels of a pixel are scaled together by comparing green/red and
    // blue/red before and after. One unit of rounding on a red value of 12000 moves a ratio by
    // about 0.00008, well inside the tolerance.
    for (size_t i = 0; i < out.size(); i += 3)
        for (int c = 1; c < 3; ++c)
            ASSERT_NEAR((double)out[i + c] / out[i], (double)ramp.noisy[i + c] / ramp.noisy[i], 0.001) << i;
}

TEST_F(EdgeKeepingDeNoise, MinMaxTakesTheScratchAsSourceOrDestination)
{
    const NoisyRamp ramp(true);
    const auto p = minMaxParams(0.5f);
    // The reference comes from ordinary vectors, before the test itself asks for the scratch
    // buffer.
    const EdgeKeepImage expected = run(MP_calcPixelDeNoiseMinMax, *p, ramp.noisy);
    const size_t bytes = ramp.noisy.size() * sizeof(uint16_t);
    for (bool scratchIsSource : {true, false}) {
        SCOPED_TRACE(scratchIsSource ? "scratch source" : "scratch destination");
        // Requested again on each pass, so the pointer does not depend on what the previous driver
        // call did with the buffer. It is filled with the input in both cases, but only the first
        // case reads it as the source.
        auto* scratch = (uint16_t*)MP_GetBuffer(bytes);
        ASSERT_NE(scratch, nullptr);
        EdgeKeepImage other = ramp.noisy;
        std::memcpy(scratch, ramp.noisy.data(), bytes);
        MP_Params copy = *p;
        if (scratchIsSource) {
            ASSERT_EQ(MP_calcPixelDeNoiseMinMax(kSize, kSize, scratch, other.data(), 6, 6, &copy), MP_SUCCESS);
            EXPECT_EQ(other, expected);
        } else {
            ASSERT_EQ(MP_calcPixelDeNoiseMinMax(kSize, kSize, other.data(), scratch, 6, 6, &copy), MP_SUCCESS);
            EXPECT_EQ(EdgeKeepImage(scratch, scratch + ramp.noisy.size()), expected);
        }
    }
}

TEST_F(EdgeKeepingDeNoise, IterativeLowersNoiseAndKeepsTheStep)
{
    const NoisyRamp ramp(false);
    const EdgeKeepImage out = run(MP_calcPixelDeNoiseIterative, *iterativeParams(0.2f, 0.5f, 0.5f), ramp.noisy);
    EXPECT_LE(ramp.noiseOf(out), 0.4 * ramp.noiseOf(ramp.noisy));
    EXPECT_GE(ramp.stepKept(out), 0.8);
}

TEST_F(EdgeKeepingDeNoise, IterativeWithoutItsVarianceStepWritesNothing)
{
    // The working block is granted, the variance step's buffers are not.
    static uint64_t s_workingBlock = 0;
    // At 14 bytes a pixel this is 229376 bytes. It has to match the operator's request exactly:
    // with another size the hook would refuse the working block too, and the test would end before
    // reaching the variance step.
    s_workingBlock = (uint64_t)kSize * kSize * 14;
    // Drops a buffer that is already held, so the next request has to pass the hook. The buffer is
    // cleared before the hook goes in.
    MP_ClearBufferForced();
    MP_SetAllocationHook([](uint64_t size) { return size == s_workingBlock; });
    const NoisyRamp ramp(false);
    EdgeKeepImage image = ramp.noisy;
    EdgeKeepImage dst(image.size(), 77);
    auto p = iterativeParams(0.2f, 0.5f, 0.5f);
    // The driver is called directly because the helper run expects success. The second call works
    // in place, where a partial result would damage the image itself.
    EXPECT_EQ(MP_calcPixelDeNoiseIterative(kSize, kSize, image.data(), dst.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_calcPixelDeNoiseIterative(kSize, kSize, image.data(), image.data(), 6, 6, p.get()),
              MP_OUTOFMEMORY);
    EXPECT_EQ(dst, EdgeKeepImage(image.size(), 77));
    EXPECT_EQ(image, ramp.noisy);
}

TEST_F(EdgeKeepingDeNoise, SameBytesAtAnyThreadCountAndInPlace)
{
    struct Case {
        const char* name;
        EdgeKeepDriver driver;
        std::unique_ptr<MP_Params> params;
    };
    Case cases[] = {
        {"variance", MP_calcPixelDeNoiseVariance, varianceParams(0.4f, 0.5f)},
        {"variance masked", MP_calcPixelDeNoiseVariance, varianceParams(0.4f, 0.5f, 50.0f)},
        {"min/max", MP_calcPixelDeNoiseMinMax, minMaxParams(0.7f)},
        {"min/max masked", MP_calcPixelDeNoiseMinMax, minMaxParams(0.7f, 50.0f)},
        {"iterative", MP_calcPixelDeNoiseIterative, iterativeParams(0.2f, 0.3f, 0.6f)},
        {"iterative blended", MP_calcPixelDeNoiseIterative, iterativeParams(0.2f, 0.3f, 0.6f, 50.0f)},
    };
    const EdgeKeepImage src = noise(90, 150, 17);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarts the engine with the given thread count before each run. The parameter blocks
        // belong to the cases array, so they outlive the restart.
        auto at = [&](int threads, bool inPlace) {
            MP_Release();
            MP_Init("", threads, 1920, 1080);
            return run(c.driver, *c.params, src, 90, 150, inPlace);
        };
        const EdgeKeepImage reference = at(1, false);
        // Guards the comparisons below: an operator that merely copied its input would pass them
        // all.
        EXPECT_NE(reference, src);
        EXPECT_EQ(at(3, false), reference);
        EXPECT_EQ(at(8, false), reference);
        EXPECT_EQ(at(3, true), reference);
    }
}

TEST_F(EdgeKeepingDeNoise, ReachedByNameThroughTheDispatcher)
{
    const EdgeKeepImage src = noise(40, 30, 9);
    const struct {
        const char* name;
        EdgeKeepDriver driver;
        std::unique_ptr<MP_Params> params;
    } cases[] = {
        {"MP_calcPixelDeNoiseVariance", MP_calcPixelDeNoiseVariance, varianceParams(0.3f, 0.5f)},
        {"MP_calcPixelDeNoiseMinMax", MP_calcPixelDeNoiseMinMax, minMaxParams(0.5f)},
        {"MP_calcPixelDeNoiseIterative", MP_calcPixelDeNoiseIterative, iterativeParams(0.2f, 0.2f, 0.5f)},
    };
    // Each operator runs once through its function pointer and once by name, and both have to give
    // the same bytes. The dispatched run works in place on its own copy of the image and the
    // block, so the direct result also serves as the reference for in-place use.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EdgeKeepImage direct = run(c.driver, *c.params, src, 40, 30);
        EdgeKeepImage image = src;
        MP_Params copy = *c.params;
        EXPECT_EQ(MP_calcCPUKernel(c.name, 40, 30, image.data(), image.data(), 6, 6, &copy, -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        EXPECT_EQ(image, direct);
    }
}
