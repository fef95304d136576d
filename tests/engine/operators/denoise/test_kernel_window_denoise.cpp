// The kernel-window denoise operators: banding, colour and flatten. Parameter
// blocks are filled as the operator dispatch fills them before a CPU run
// (loop step 1, loop-step multiplier 11.375, unit multiplier 0.5, the window
// shape of the catalogue's radius).

#include "engine/compute/cpu_dispatcher.h"
#include "engine/compute/kernel_shape.h"
#include "engine/compute/operator_catalogue.h"
#include "engine/engine_init.h"
#include "engine/float_to_int.h"
#include "engine/operators/denoise/banding_denoise.h"
#include "engine/operators/denoise/colour_denoise.h"
#include "engine/operators/denoise/flatten_denoise.h"
#include "engine/operators/denoise/kernel_window.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

using KernelWindowDriver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// Ties the driver to the name under which the catalogue and the dispatcher know it. The name also
// selects the radius when a parameter block is built, so a mismatched pair would run with another
// operator's window shape.
struct KernelWindowOperator {
    const char* name;
    KernelWindowDriver driver;
};

const KernelWindowOperator kBanding{"MP_calcPixelDeNoiseBanding", MP_calcPixelDeNoiseBanding};
const KernelWindowOperator kDeNoiseColour{"MP_calcPixelDeNoiseColor", MP_calcPixelDeNoiseColor};
const KernelWindowOperator kFlatten{"MP_calcPixelDeNoiseFlatten", MP_calcPixelDeNoiseFlatten};
// The tests that loop over this array share kernelWindowParams, so an operator added here has to
// keep radius, strength, curve and opacity in the same rows.
const KernelWindowOperator kKernelWindowOperators[] = {kBanding, kDeNoiseColour, kFlatten};

// Interleaved 16-bit pixels, three values each, with no padding between rows. The two at functions
// do not check their coordinates, so callers have to stay within width and height.
struct KernelWindowImage {
    int width, height;
    std::vector<uint16_t> data;
    KernelWindowImage(int w, int h, uint16_t fill = 0) : width(w), height(h), data((size_t)w * h * 3, fill) {}
    uint16_t* at(int x, int y) { return data.data() + ((size_t)y * width + x) * 3; }
    const uint16_t* at(int x, int y) const { return data.data() + ((size_t)y * width + x) * 3; }
    // Clamps before the cast, since converting an out-of-range float to uint16_t is undefined;
    // fractions are cut off, so 99.9 is stored as 99.
    void set(int x, int y, float r, float g, float b)
    {
        uint16_t* p = at(x, y);
        p[0] = (uint16_t)std::clamp(r, 0.0f, 65535.0f);
        p[1] = (uint16_t)std::clamp(g, 0.0f, 65535.0f);
        p[2] = (uint16_t)std::clamp(b, 0.0f, 65535.0f);
    }
};

// Values run from 8000 to 47999, which leaves room at both ends of the range so that clipping at
// the input plays no part.
KernelWindowImage kernelWindowNoise(int w, int h, uint32_t seed)
{
    KernelWindowImage image(w, h);
    std::mt19937 rng(seed);
    for (uint16_t& v : image.data)
        v = (uint16_t)(8000 + rng() % 40000);
    return image;
}

// The block of an operator run: radius slider, strength, curve 1, no layer
// method, opacity 100, the window shape for the operator's radius.
std::unique_ptr<MP_Params> kernelWindowParams(const KernelWindowOperator& op, float radius, float strength, float opacity = 100.0f)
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
    p->p[1][0] = strength;
    // A constant curve gives every brightness the same weight, so the strength alone decides the
    // effect.
    for (int k = 0; k < 6; ++k) {
        p->p[2][2 * k] = 0.2f * (float)k;
        p->p[2][2 * k + 1] = 1.0f;
    }
    p->p[3][1] = opacity;
    // Has to follow the radius assignment, because the lookup receives the block. Half the
    // catalogue radius is used, with 1 as the lower bound.
    MP_CalcKernelShapeTable(std::max(1, MP_TruncToInt((float)MP_getKernelRadius(op.name, p.get()) * 0.5f)),
                            p.get());
    return p;
}

// The engine is started with three threads for each test. TearDown undoes the hook and the
// panorama mode, which are engine-wide and would otherwise carry over into the next test.
class KernelWindowDeNoise : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 3, 1920, 1080); }
    void TearDown() override
    {
        MP_SetAllocationHook(nullptr);
        MP_UI_SetPanoramaMode(0);
        MP_Release();
    }

    // Runs the operator on a copy of `src` (in place or into a separate buffer).
    static KernelWindowImage run(const KernelWindowOperator& op, const MP_Params& base, const KernelWindowImage& src, bool inPlace = false)
    {
        // The driver takes a mutable block, so it gets a copy; tests reuse one block for several
        // runs and need it unchanged. Output pixels that stay unwritten keep the value 4321 and
        // fail the comparison.
        MP_Params p = base;
        KernelWindowImage image = src;
        KernelWindowImage out(src.width, src.height, 4321);
        EXPECT_EQ(op.driver(src.width, src.height, image.data.data(), inPlace ? image.data.data() : out.data.data(),
                            6, 6, &p),
                  MP_SUCCESS);
        return inPlace ? image : out;
    }

    // Releases the engine before starting it again with the wanted thread count. That count stays
    // in force after the call, until the next restart or TearDown.
    static KernelWindowImage runAt(int threads, const KernelWindowOperator& op, const MP_Params& base, const KernelWindowImage& src, bool inPlace)
    {
        MP_Release();
        MP_Init("", threads, 1920, 1080);
        return run(op, base, src, inPlace);
    }
};

// Gives the column a pixel lands in after the roll. The remainder of a negative number is negative
// in C++, so width is added before the second modulo: x = 0, shift = -1, width = 7 gives -1, then
// 6.
int rolledColumn(int x, int shift, int width)
{
    return ((x + shift) % width + width) % width;
}

KernelWindowImage kernelWindowRolled(const KernelWindowImage& src, int shift)
{
    KernelWindowImage out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            std::copy_n(src.at(x, y), 3, out.at(rolledColumn(x, shift, src.width), y));
    return out;
}

}  // namespace

TEST_F(KernelWindowDeNoise, RadiusAndStepRules)
{
    struct Case {
        const char* what;
        float slider;
        int radius, step;
    };
    // A banding slider of 1 asks for a radius of 250, but the window moves in steps of 23, and 10
    // x 23 = 230 is the last multiple that fits. Slider 0 still gives radius 1 and step 1, so
    // neither value drops to zero.
    const Case loopstepCases[] = {{"banding 1", 1.0f, 230, 23}, {"banding 0", 0.0f, 1, 1}};
    for (const Case& c : loopstepCases) {
        int r = 0, s = 0;
        MP_LoopstepRadius(c.slider, (float)MP_MAX_BL_KERNELSIZE, kernelWindowParams(kBanding, c.slider, 0.5f).get(), &r, &s);
        EXPECT_EQ(r, c.radius) << c.what;
        EXPECT_EQ(s, c.step) << c.what;
    }
    int r = 0, s = 0;
    MP_LoopstepRadius(1.0f, (float)MP_MAX_DN_KERNELSIZE, kernelWindowParams(kFlatten, 1.0f, 0.5f).get(), &r, &s);
    // The radius is again a whole number of steps, 8 x 3 = 24.
    EXPECT_EQ(r, 24);
    EXPECT_EQ(s, 3);

    // The colour operator has its own radius rule: a starting radius of 3 shrinks to 1 with step
    // 1, while 8 stays 8 with step 4.
    const Case colourCases[] = {{"colour r0 = 3", 0.36f, 1, 1}, {"colour r0 = 8", 1.0f, 8, 4}};
    for (const Case& c : colourCases) {
        MP_DeNoiseColorRadius(kernelWindowParams(kDeNoiseColour, c.slider, 0.5f).get(), &r, &s);
        EXPECT_EQ(r, c.radius) << c.what;
        EXPECT_EQ(s, c.step) << c.what;
    }
}

TEST_F(KernelWindowDeNoise, PresetRadiusBeyondTheTableIsClamped)
{
    // A slider of 3 asks for r0 = 750 on a shape filled out to 500 rows: the
    // window stays inside the shape and the weight table, on its step's grid.
    auto p = kernelWindowParams(kBanding, 3.0f, 0.5f);
    // Replaces the shape that kernelWindowParams filled for the slider, so it has to come after
    // that call.
    MP_CalcKernelShapeTable(MP_KERNEL_TABLE_REACH, p.get());
    int r = 0, s = 0;
    MP_LoopstepRadius(3.0f, (float)MP_MAX_BL_KERNELSIZE, p.get(), &r, &s);
    MP_KernelWindow window;
    MP_SetKernelWindow(&window, 40, 160, r, s, p.get());
    // Three conditions hold together: the radius fits the table, it is still a multiple of the
    // step after clamping, and the reach fits as well. Clamping to the table size alone could
    // break the second.
    EXPECT_LE(window.radius, MP_KERNEL_TABLE_REACH);
    EXPECT_EQ(window.radius % s, 0);
    EXPECT_LE(window.reach, MP_KERNEL_TABLE_REACH);

    const KernelWindowImage src = kernelWindowNoise(40, 160, 5);
    // Runs the whole operator on the same oversized block, to show that it completes and still
    // changes the image.
    EXPECT_NE(run(kBanding, *p, src).data, src.data);
}

TEST_F(KernelWindowDeNoise, BandingKeepsFlatAreasAndALoneWhitePixel)
{
    KernelWindowImage flat(48, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 48; ++x)
            flat.set(x, y, 30000, 20000, 10000);
    // Three different channel values are used, so a mix-up between channels would show as well as
    // a drift in brightness. One unit is allowed for rounding.
    const KernelWindowImage out = run(kBanding, *kernelWindowParams(kBanding, 0.05f, 0.5f), flat);
    for (size_t i = 0; i < out.data.size(); ++i)
        ASSERT_LE(std::abs((int)out.data[i] - (int)flat.data[i]), 1) << i;

    // Slider 0 gives the smallest window, radius 1. The white pixel has only black neighbours, and
    // its value has to come back exactly, without being averaged down.
    KernelWindowImage dot(9, 9);
    dot.set(4, 4, 65535, 65535, 65535);
    const KernelWindowImage lone = run(kBanding, *kernelWindowParams(kBanding, 0.0f, 0.5f), dot);
    EXPECT_EQ(lone.at(4, 4)[0], 65535);
    EXPECT_EQ(lone.at(4, 4)[1], 65535);
    EXPECT_EQ(lone.at(4, 4)[2], 65535);
}

TEST_F(KernelWindowDeNoise, BandingSmoothsASteppedRampAndKeepsTheEdge)
{
    // 40 units a pixel rounded to steps of 256, a 15,000-unit edge at column 128.
    constexpr int W = 256, H = 24, kEdge = 128;
    // The line before rounding, which serves as the yardstick for the result. It runs from 10080
    // at column 127 to 25120 at column 128.
    auto straight = [](int x) { return 5000.0f + 40.0f * (float)x + (x >= kEdge ? 15000.0f : 0.0f); };
    KernelWindowImage ramp(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Rounding to multiples of 256 turns a slope of 40 into flat treads six or seven
            // columns wide, each at most 128 units off the line. A window of radius 10 spans
            // several of them and can even them out.
            const float v = std::round(straight(x) / 256.0f) * 256.0f;
            ramp.set(x, y, v, v, v);
        }
    // r0 = (int)(0.04 x 500 x 0.5) = 10.
    const KernelWindowImage out = run(kBanding, *kernelWindowParams(kBanding, 0.04f, 0.5f), ramp);

    // Root mean square distance of the green channel from the unrounded line. It leaves out 16
    // columns at each side and columns 113 to 143 around the edge, where the window meets the
    // border or the jump.
    auto sawtooth = [&](const KernelWindowImage& image) {
        double sum2 = 0.0;
        int n = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 16; x < W - 16; ++x) {
                if (std::abs(x - kEdge) < 16)
                    continue;
                const double d = (double)image.at(x, y)[1] - straight(x);
                sum2 += d * d;
                ++n;
            }
        return std::sqrt(sum2 / n);
    };
    const double before = sawtooth(ramp), after = sawtooth(out);
    EXPECT_LE(after, 0.5 * before) << before << " -> " << after;
    // Checked row by row, so one blurred row cannot hide in an average. The input jumps from 9984
    // to 25088, which is 15104, and at least 13594 of it has to remain.
    for (int y = 0; y < H; ++y) {
        const int edgeIn = ramp.at(kEdge, y)[1] - ramp.at(kEdge - 1, y)[1];
        const int edgeOut = out.at(kEdge, y)[1] - out.at(kEdge - 1, y)[1];
        ASSERT_GE(edgeOut, 0.9 * edgeIn) << "row " << y;
    }
}

TEST_F(KernelWindowDeNoise, ColourTakesOutChromaNoiseAtConstantLuminance)
{
    constexpr int W = 128, H = 64;
    KernelWindowImage noisy(W, H);
    std::mt19937 rng(777);
    std::normal_distribution<float> n(0.0f, 1000.0f);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Red rises from 24000 to 55750 while the noise-free ratios stay at 0.5 and 0.25
            // everywhere. Any scatter in the ratios therefore comes from the noise, although the
            // brightness changes across the image.
            const float r = 24000.0f + 250.0f * (float)x;
            noisy.set(x, y, r + n(rng), 0.5f * r + n(rng), 0.25f * r + n(rng));
        }
    const KernelWindowImage out = run(kDeNoiseColour, *kernelWindowParams(kDeNoiseColour, 1.0f, 1.0f), noisy);

    // Standard deviation of one channel's ratio to red over the whole image. Red starts at 24000
    // with a noise sigma of 1000, so the divisor stays far from zero.
    auto spread = [&](const KernelWindowImage& image, int c) {
        double sum = 0.0, sum2 = 0.0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const double q = (double)image.at(x, y)[c] / image.at(x, y)[0];
                sum += q;
                sum2 += q * q;
            }
        const double mean = sum / (W * H);
        return std::sqrt(sum2 / (W * H) - mean * mean);
    };
    for (int c : {1, 2}) {
        SCOPED_TRACE(c == 1 ? "G/R" : "B/R");
        EXPECT_LE(spread(out, c), 0.6 * spread(noisy, c));
    }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The weights have to match lumr, lumg and lumb in kernelWindowParams, or the
            // comparison would measure a different luminance from the one the operator is given.
            // The tolerance of 0.1 percent is about 14 units at the dark end.
            auto luminance = [&](const KernelWindowImage& image) {
                const uint16_t* p = image.at(x, y);
                return 0.3333 * p[0] + 0.3334 * p[1] + 0.3333 * p[2];
            };
            ASSERT_NEAR(luminance(out), luminance(noisy), 0.001 * luminance(noisy)) << x << ", " << y;
        }

    // Strength 0 has to return the input bytes unchanged.
    EXPECT_EQ(run(kDeNoiseColour, *kernelWindowParams(kDeNoiseColour, 1.0f, 0.0f), noisy).data, noisy.data);
}

TEST_F(KernelWindowDeNoise, FlattenEvensFlatAreasAndKeepsALoneBrightPixel)
{
    const auto p = kernelWindowParams(kFlatten, 0.2f, 0.5f);
    // Flat grey is not returned unchanged here: it drops by 66 units at 32768 and by 60 at 655.
    // The expected values are exact and apply to every pixel, so a border treated differently from
    // the middle would fail too.
    for (auto [grey, expected] : {std::pair{32768, 32702}, std::pair{655, 595}}) {
        const KernelWindowImage flat(20, 20, (uint16_t)grey);
        const KernelWindowImage out = run(kFlatten, *p, flat);
        EXPECT_EQ(out.data, std::vector<uint16_t>(out.data.size(), (uint16_t)expected)) << grey;
    }
    // One bright pixel on a dark ground has to keep its three values exactly; they differ from one
    // another, so swapped channels would be noticed.
    KernelWindowImage dark(21, 21, 2000);
    dark.set(10, 10, 60000, 50000, 40000);
    const KernelWindowImage out = run(kFlatten, *p, dark);
    EXPECT_EQ(std::vector<uint16_t>(out.at(10, 10), out.at(10, 10) + 3),
              std::vector<uint16_t>(dark.at(10, 10), dark.at(10, 10) + 3));
}

TEST_F(KernelWindowDeNoise, PanoramaRollsWithTheImage)
{
    // Sliders giving windows of about 100, 18 and 50 columns; the narrow
    // images are smaller than the window, so it wraps more than once.
    MP_UI_SetPanoramaMode(1);
    struct Case {
        KernelWindowOperator op;
        float slider;
        int width;
    };
    // Each operator appears once with an image wider than its window and once with a narrower one.
    const Case cases[] = {{kBanding, 0.2f, 130}, {kBanding, 0.2f, 23}, {kDeNoiseColour, 1.0f, 40},
                          {kDeNoiseColour, 1.0f, 7},    {kFlatten, 1.0f, 70}, {kFlatten, 1.0f, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.op.name << " width " << c.width);
        const auto p = kernelWindowParams(c.op, c.slider, 0.7f);
        const KernelWindowImage src = kernelWindowNoise(c.width, 20, (uint32_t)c.width);
        const KernelWindowImage out = run(c.op, *p, src);
        // The roll has to carry over to the output byte for byte, so a pixel's result may not
        // depend on its distance from column 0. The last shift, width - 1, equals one column to
        // the left.
        for (int shift : {1, 5, c.width - 1}) {
            const KernelWindowImage shiftedOut = run(c.op, *p, kernelWindowRolled(src, shift));
            ASSERT_EQ(shiftedOut.data, kernelWindowRolled(out, shift).data) << "shift " << shift;
        }
    }
}

TEST_F(KernelWindowDeNoise, WithoutPanoramaTheRightEdgeStaysOutOfColumnZero)
{
    // The two inputs differ only in column 15. Column 0 would see that difference if the window
    // wrapped round, so equal results there show that it stops at the border. The smallest slider
    // is used because a wide window could reach from one side to the other without wrapping.
    for (const KernelWindowOperator& op : kKernelWindowOperators) {
        SCOPED_TRACE(op.name);
        const auto p = kernelWindowParams(op, 0.0f, 0.5f);
        KernelWindowImage plain = kernelWindowNoise(16, 8, 3);
        KernelWindowImage white = plain;
        for (int y = 0; y < 8; ++y)
            white.set(15, y, 65535, 65535, 65535);
        const KernelWindowImage a = run(op, *p, plain), b = run(op, *p, white);
        for (int y = 0; y < 8; ++y)
            ASSERT_EQ(std::vector<uint16_t>(a.at(0, y), a.at(0, y) + 3),
                      std::vector<uint16_t>(b.at(0, y), b.at(0, y) + 3))
                << "row " << y;
    }
}

TEST_F(KernelWindowDeNoise, SameBytesAtAnyThreadCountAndInPlace)
{
    // Opacity 50 takes the masked workers.
    const KernelWindowImage src = kernelWindowNoise(150, 170, 11);
    for (const KernelWindowOperator& op : kKernelWindowOperators) {
        for (float opacity : {100.0f, 50.0f}) {
            SCOPED_TRACE(::testing::Message() << op.name << " opacity " << opacity);
            const auto p = kernelWindowParams(op, 0.6f, 0.6f, opacity);
            // The single-threaded run into a separate buffer is the reference; the runs with 3 and
            // 8 threads and the in-place run have to match it byte for byte.
            const KernelWindowImage reference = runAt(1, op, *p, src, false);
            // Rules out an operator that just copies the image, for which the comparisons below
            // would mean nothing.
            EXPECT_NE(reference.data, src.data);
            for (int threads : {3, 8})
                EXPECT_EQ(runAt(threads, op, *p, src, false).data, reference.data) << threads << " threads";
            EXPECT_EQ(runAt(3, op, *p, src, true).data, reference.data) << "in place";
        }
    }
}

TEST_F(KernelWindowDeNoise, MaskedWorkerAtHalfOpacityLiesHalfWay)
{
    const KernelWindowImage src = kernelWindowNoise(60, 50, 21);
    for (const KernelWindowOperator& op : kKernelWindowOperators) {
        SCOPED_TRACE(op.name);
        // Both runs share slider and strength and differ only in opacity, which is 100 by default
        // here.
        const KernelWindowImage full = run(op, *kernelWindowParams(op, 0.4f, 0.8f), src);
        const KernelWindowImage half = run(op, *kernelWindowParams(op, 0.4f, 0.8f, 50.0f), src);
        // The masked formulas differ from the plain ones in their rounding
        // and, for the colour gain, in where the 0.001 term is added.
        for (size_t i = 0; i < src.data.size(); ++i) {
            // With a source value of 20000 and a full result of 20400 the midpoint is 20200, and
            // the half-opacity result may lie 2 + 80.8 = 82.8 units away from it.
            const double mid = 0.5 * (src.data[i] + full.data[i]);
            ASSERT_NEAR(half.data[i], mid, 2.0 + 0.004 * mid) << i;
        }
    }
}

TEST_F(KernelWindowDeNoise, RefusedMemoryWritesNothing)
{
    // Without this a buffer held from earlier could satisfy the request, and the hook would not be
    // asked.
    MP_ClearBufferForced();
    MP_SetAllocationHook([](uint64_t) { return false; });
    const KernelWindowImage src = kernelWindowNoise(30, 30, 8);
    for (const KernelWindowOperator& op : kKernelWindowOperators) {
        SCOPED_TRACE(op.name);
        KernelWindowImage image = src;
        KernelWindowImage dst(30, 30, 77);
        auto p = kernelWindowParams(op, 0.3f, 0.5f);
        // A refused request has to be reported before the first pixel is written. The separate
        // destination keeps its marker value 77, and the in-place call leaves the source image as
        // it was.
        EXPECT_EQ(op.driver(30, 30, image.data.data(), dst.data.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
        EXPECT_EQ(op.driver(30, 30, image.data.data(), image.data.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
        EXPECT_EQ(dst.data, KernelWindowImage(30, 30, 77).data);
        EXPECT_EQ(image.data, src.data);
    }
}

TEST_F(KernelWindowDeNoise, ReachedByNameThroughTheDispatcher)
{
    const KernelWindowImage src = kernelWindowNoise(40, 30, 9);
    // The dispatcher has to find each operator by its catalogue name and give the same bytes as
    // the direct call. It is run in place on copies, so the shared source and block stay usable
    // for the next round.
    for (const KernelWindowOperator& op : kKernelWindowOperators) {
        SCOPED_TRACE(op.name);
        const auto p = kernelWindowParams(op, 0.3f, 0.5f);
        const KernelWindowImage direct = run(op, *p, src);
        KernelWindowImage image = src;
        MP_Params copy = *p;
        EXPECT_EQ(MP_calcCPUKernel(op.name, 40, 30, image.data.data(), image.data.data(), 6, 6, &copy, -1, 0.0f,
                                   1.0f),
                  MP_SUCCESS);
        EXPECT_EQ(image.data, direct.data);
    }
}
