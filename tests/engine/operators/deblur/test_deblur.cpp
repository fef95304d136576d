/*
 * Checks the sharpening and deblurring drivers on small synthetic pictures, along with the level
 * schedule, kernel shaping and workers beneath them. Parameter builders fill a block for each
 * family of drivers, blurredEdge or uniform supplies the picture, and run starts the engine, calls
 * one driver and releases the engine again. Results are judged by the steepest step along one row
 * or by exact equality with the input or with another run. The later tests call the workers
 * directly with a hand-built job and compare the eight-wide paths with the pixel-by-pixel ones.
 * The cancel request, allocation hook, fast-path switch and noise weight table are shared state,
 * so a test that changes one has to put it back.
 */
#include "engine/compute/operator_registry.h"
#include "engine/engine_init.h"
#include "engine/operators/deblur/deblur_local.h"
#include "engine/operators/deblur/kernel_rgb_sharpen.h"
#include "engine/operators/deblur/kernel_sharpen.h"
#include "engine/operators/deblur/local_kernel_sharpen.h"
#include "engine/operators/deblur/psf_family.h"
#include "engine/operators/deblur/sr_local_kernel_sharpen.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using Image = std::vector<uint16_t>;
using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// Picture size in pixels. The buffers hold width x height x 3 values, row after row without
// padding, so channel c of pixel (x, y) is at (y x width + x) x 3 + c.
struct Size {
    int width;
    int height;
};

// Common start for the builders below. The luminance weights add up to 1, so a grey pixel's
// luminance is its own value up to rounding.
std::unique_ptr<MP_Params> baseParams()
{
    // make_unique value-initialises the block, so rows that a builder does not set, such as the
    // geometry set after the blend row, stay zero in a plain struct.
    auto params = std::make_unique<MP_Params>();
    params->lumr = 0.3333f;
    params->lumg = 0.3334f;
    params->lumb = 0.3333f;
    params->previewscalingfactor = 1.0f;
    return params;
}

// The catalogue defaults of the camera-shake effects (blend row 7).
std::unique_ptr<MP_Params> shakeParams(float radius = 0.5f, float quality = 0.4975f)
{
    auto params = baseParams();
    params->p[0][0] = radius;
    params->p[1][0] = 0.0f;
    params->p[2][0] = 0.5f;
    params->p[3][0] = 0.499f;
    params->p[4][0] = quality;
    params->p[5][0] = 0.75f;
    params->p[6][0] = 0.5f;
    params->p[7][1] = 100.0f;
    return params;
}

// What the super-resolution engine passes for a still at one step.
std::unique_ptr<MP_Params> deblurLocalParams(float radius = 0.25f)
{
    auto params = baseParams();
    const float rows[] = {radius, 0.0f, 0.5f, 0.5f, 0.5f, 0.87f, 0.5f};
    for (int k = 0; k < 7; ++k)
        params->p[k][0] = rows[k];
    params->p[7][0] = 33.0f;
    params->p[7][1] = 100.0f;
    return params;
}

// This filter has four setting rows, which puts its blend row at 4 instead of 7. A block from one
// of the builders above therefore has its opacity in a row that this filter does not take it from.
std::unique_ptr<MP_Params> localKernelParams(float radius = 0.0f, float strength = 0.5f)
{
    auto params = baseParams();
    params->p[0][0] = radius;
    params->p[1][0] = strength;
    params->p[2][0] = 0.87f;
    params->p[3][0] = 0.5f;
    params->p[4][0] = 33.0f;
    params->p[4][1] = 100.0f;
    return params;
}

// A vertical step edge blurred over a few pixels, with a faint texture so
// that no estimate is flat. grey: the three channels equal.
Image blurredEdge(Size s, bool grey = false)
{
    // The logistic curve passes 0.5 at the middle column and climbs at most about 4900 from one
    // pixel to the next (0.378 to 0.5 of 40000), which leaves sharpening room to steepen it. The
    // largest value is 8000 + 3000 + 400 + 40000 = 51400, so the cast to 16 bits cannot wrap.
    Image image((size_t)s.width * s.height * 3);
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            const float t = 1.0f / (1.0f + std::exp(-(float)(x - s.width / 2) / 2.0f));
            const int texture = ((x * 7 + y * 13) % 11) * 40;
            for (int c = 0; c < 3; ++c) {
                const int tint = grey ? 0 : c * 1500;
                image[((size_t)y * s.width + x) * 3 + c] = (uint16_t)(8000 + tint + texture + (int)(t * 40000.0f));
            }
        }
    return image;
}

Image uniform(Size s, uint16_t v)
{
    return Image((size_t)s.width * s.height * 3, v);
}

// Runs one driver inside its own MP_Init and MP_Release, so consecutive calls can use different
// thread counts and a caller needs no engine of its own. In place the driver gets the same pointer
// twice and the source buffer is returned, otherwise the separate destination is. Without a result
// pointer anything but MP_SUCCESS fails the test; with one, judging the code is left to the
// caller.
Image run(Driver driver, int threads, const MP_Params& base, const Image& src, Size s, bool inPlace,
          int* result = nullptr)
{
    MP_Init("", threads, 1920, 1080);
    // The driver takes a pointer it may write through, so it gets a copy and the caller's block
    // can serve several runs that are compared with each other.
    MP_Params params = base;
    Image image = src;
    // The 7 marks values the driver has not written: a driver that leaves the destination alone
    // returns a picture of sevens, which the out-of-memory test looks for.
    Image out(src.size(), 7);
    const int r = driver(s.width, s.height, image.data(), inPlace ? image.data() : out.data(), 6, 6, &params);
    if (result)
        *result = r;
    else
        EXPECT_EQ(r, MP_SUCCESS);
    MP_Release();
    return inPlace ? image : out;
}

// Largest step between neighbours along the middle row, green channel.
int steepestStep(const Image& image, Size s)
{
    // Stays 0 for a picture one column wide, as there is no neighbour to compare. On blurredEdge
    // the maximum lies at the middle column, where the curve is steepest and the texture adds at
    // most 280 to a step.
    int best = 0;
    const int y = s.height / 2;
    for (int x = 1; x < s.width; ++x) {
        const int a = image[((size_t)y * s.width + x - 1) * 3 + 1];
        const int b = image[((size_t)y * s.width + x) * 3 + 1];
        best = std::max(best, std::abs(b - a));
    }
    return best;
}

// The loop runs over the size of a, so b must hold at least as many values. Widening to int before
// subtracting keeps the sign of the difference.
int largestDifference(const Image& a, const Image& b)
{
    int d = 0;
    for (size_t i = 0; i < a.size(); ++i)
        d = std::max(d, std::abs((int)a[i] - (int)b[i]));
    return d;
}

}  // namespace

// Covers the schedule for a given start and ratio, then the same schedule as it is derived from a
// parameter block.
TEST(PsfLevels, FollowTheRatioDownTo1Point4)
{
    // X0 = 50, f = 0.8: values while X f^j >= 1.4; equal integer parts count once.
    const MP_PsfLevelSchedule levels = MP_PsfLevels(50.0f, 0.8f);
    // Multiplying step by step, as the schedule is expected to, gives the same float rounding as
    // the values compared exactly below. The last of the 17 values is about 1.407, just above the
    // limit, and the next would be about 1.126.
    float X = 50.0f;
    int expected = 0;
    for (; X >= 1.4f; X *= 0.8f)
        ++expected;
    ASSERT_EQ((int)levels.values.size(), expected);
    EXPECT_EQ(levels.values.size(), 17u);
    for (size_t i = 1; i < levels.values.size(); ++i)
        EXPECT_EQ(levels.values[i], levels.values[i - 1] * 0.8f);
    EXPECT_GE(levels.values.back(), 1.4f);
    // 50, 40, 32, 25, 20, 16, 13, 10, 8, 6, 5, 4, 3, 2, 2, 1, 1 (truncated)
    EXPECT_EQ(levels.distinct, 15);

    // A largest radius below 1.4 gives one level; the catalogue default gives 25.5, 12.7, 6.4, 3.2, 1.6.
    EXPECT_EQ(MP_PsfLevels(1.0f, 0.5f).values.size(), 1u);
    EXPECT_EQ(MP_PsfLevels(1.0f, 0.5f).distinct, 1);
    const auto params = shakeParams();
    MP_PsfSettings settings;
    ASSERT_TRUE(MP_ReadPsfSettings(params.get(), &settings));
    EXPECT_EQ(settings.levels.values.size(), 5u);
    EXPECT_EQ(settings.levels.distinct, 5);
    // The strength is spread over the distinct levels: 0.5 x 15 / 5 = 1.5 for each of the five.
    // Counting levels of equal integer radius twice would make this value smaller.
    EXPECT_FLOAT_EQ(settings.strength, 0.5f * 15.0f / 5.0f);

    // A level-ratio slider beyond 1 from a preset still ends the schedule.
    params->p[3][0] = 5.0f;
    ASSERT_TRUE(MP_ReadPsfSettings(params.get(), &settings));
    EXPECT_LT(settings.levels.values.size(), 100u);
}

// The radius is truncated, raised to at least 1 and then limited to 50 and to a quarter of the
// shorter side. The picture limit wins over the minimum: 40 / 4 = 10 and 6 / 4 = 1, but 3 / 4 = 0,
// which means that there is no room for a kernel.
TEST(PsfLevels, RadiusLimitedByImageAndKernel)
{
    EXPECT_EQ(MP_PsfLevelRadius(0.5f, 100, 100), 1);
    EXPECT_EQ(MP_PsfLevelRadius(30.0f, 40, 100), 10);
    EXPECT_EQ(MP_PsfLevelRadius(30.0f, 6, 100), 1);
    EXPECT_EQ(MP_PsfLevelRadius(80.0f, 1000, 1000), 50);
    EXPECT_EQ(MP_PsfLevelRadius(5.0f, 3, 100), 0);
}

// Equal weights say nothing about a direction of blur, so shaping drops them all. The kept rows
// then form an empty range, first above last, and a loop from firstRow to lastRow does not run at
// all.
TEST(PsfShape, FlatEstimateKeepsNoTap)
{
    MP_PsfKernel kernel;
    for (float& w : kernel.weights)
        w = 1.0f;
    MP_PsfShapeKernel(&kernel, 3, 3.0f, 0.1f);
    EXPECT_EQ(kernel.kept, 0);
    EXPECT_EQ(kernel.tapTotal, 0);
    EXPECT_GT(kernel.firstRow, kernel.lastRow);
}

// Most weights here are exactly zero, which must not turn into infinities or NaN while the kernel
// is shaped. The strongest weight, at the centre, is scaled to the full tap of 255.
TEST(PsfShape, ZeroEntriesAndCentreTap)
{
    MP_PsfKernel kernel;
    for (int y = -2; y <= 2; ++y)
        for (int x = -2; x <= 2; ++x)
            kernel.weight(y, x) = (x == 0 && y == 0) ? 1.0f : (x == 1 && y == 0 ? 0.9f : 0.0f);
    MP_PsfShapeKernel(&kernel, 2, 1.5f, 0.05f);
    for (float w : kernel.weights)
        EXPECT_TRUE(std::isfinite(w));
    EXPECT_EQ(kernel.tapRow(0)[0], 255);
    EXPECT_GE(kernel.kept, 1);
}

// A flat picture offers no blur to estimate, and a shorter side of 3 leaves a level radius of 0,
// so both must come back bit for bit. The run with two buffers also shows that the source is
// copied over, because its destination starts out filled with 7.
TEST(KernelSharpen, UniformAndTinyImagesUnchanged)
{
    const Size flat{48, 40};
    const Image grey = uniform(flat, 30000);
    for (Driver driver : {&MP_calcPixelKernelSharpen, &MP_calcPixelKernelRGBSharpen}) {
        EXPECT_EQ(run(driver, 3, *shakeParams(), grey, flat, true), grey);
        const Size tiny{3, 3};
        const Image small = blurredEdge(tiny);
        EXPECT_EQ(run(driver, 3, *shakeParams(), small, tiny, true), small);
        EXPECT_EQ(run(driver, 3, *shakeParams(), small, tiny, false), small);
    }
}

TEST(KernelSharpen, SharpensABlurredEdge)
{
    const Size s{96, 80};
    const Image edge = blurredEdge(s);
    for (Driver driver : {&MP_calcPixelKernelSharpen, &MP_calcPixelKernelRGBSharpen})
        EXPECT_GT(steepestStep(run(driver, 3, *shakeParams(), edge, s, true), s), steepestStep(edge, s));
}

// With three equal channels each one must go through the same arithmetic, so even a difference of
// one unit is an error. The final comparison with the input keeps the test from passing on a
// driver that does nothing.
TEST(KernelSharpen, GreyStaysGreyPerChannel)
{
    const Size s{80, 64};
    const Image out = run(&MP_calcPixelKernelRGBSharpen, 3, *shakeParams(), blurredEdge(s, true), s, true);
    bool changed = false;
    for (size_t i = 0; i < out.size(); i += 3) {
        ASSERT_EQ(out[i], out[i + 1]);
        ASSERT_EQ(out[i], out[i + 2]);
    }
    changed = out != blurredEdge(s, true);
    EXPECT_TRUE(changed);
}

// The set lies in row 8, right after the blend row. Its rectangle reaches a quarter of the width
// to each side of 0.25, so on 96 columns it ends at column 48, in the middle of the blurred edge.
// Columns from 50 on must be untouched; the two between are left out of that demand as a margin
// for the border.
TEST(KernelSharpen, GeometryLeftHalfLeavesRightHalf)
{
    const Size s{96, 64};
    const Image edge = blurredEdge(s);
    auto params = shakeParams();
    float* set = params->p[8];
    set[0] = 1.0f;   // additive
    set[1] = 0.25f;  // half-width: the left half
    set[2] = 1.0f;
    set[3] = 1.0f;   // hard edge
    set[4] = 1.0f;   // rectangle
    set[5] = 1.0f;
    set[6] = 0.25f;
    set[7] = 0.5f;
    for (Driver driver : {&MP_calcPixelKernelSharpen, &MP_calcPixelKernelRGBSharpen}) {
        const Image out = run(driver, 3, *params, edge, s, true);
        bool leftChanged = false;
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = ((size_t)y * s.width + x) * 3 + c;
                    if (x >= s.width / 2 + 2)
                        ASSERT_EQ(out[i], edge[i]) << x << "," << y;
                    else if (out[i] != edge[i])
                        leftChanged = true;
                }
        EXPECT_TRUE(leftChanged);
    }
}

// The edge must get steeper, while a flat picture may move by up to 2 units, which leaves room for
// rounding in these passes.
TEST(SuperResolutionPasses, RaiseTheEdgeAndKeepUniformImages)
{
    const Size s{96, 80};
    const Image edge = blurredEdge(s);
    const Image flat = uniform(s, 40000);
    struct Case {
        Driver driver;
        std::unique_ptr<MP_Params> params;
    };
    // The cases own their blocks through unique_ptr and cannot be copied, hence the loop by
    // reference.
    Case cases[] = {{&MP_SR_DeBlurLocal, deblurLocalParams()}, {&MP_SR_LocalKernelSharpen, localKernelParams()}};
    for (const Case& c : cases) {
        EXPECT_GT(steepestStep(run(c.driver, 3, *c.params, edge, s, true), s), steepestStep(edge, s));
        EXPECT_LE(largestDifference(run(c.driver, 3, *c.params, flat, s, true), flat), 2);
    }
}

// Uses two buffers, so an untouched destination of sevens would fail the first comparison. Here
// the flat picture has to match exactly, unlike in the super-resolution passes.
TEST(LocalKernelSharpen, UniformImageUnchangedAndEdgeRaised)
{
    const Size s{64, 48};
    auto params = localKernelParams(0.0f, 1.0f);
    params->p[4][0] = 0.0f;
    const Image flat = uniform(s, 20000);
    EXPECT_EQ(run(&MP_calcPixelLocalKernelSharpen, 3, *params, flat, s, false), flat);
    const Image edge = blurredEdge(s);
    EXPECT_GT(steepestStep(run(&MP_calcPixelLocalKernelSharpen, 3, *params, edge, s, false), s), steepestStep(edge, s));
}

// The slider maps to 1 + 9 x p: 0 gives 1, 1 gives 10 and 5 would give 46. Results outside 1 to 10
// are clamped, since a radius of 10 already fills the 21 x 21 kernel and a preset can carry values
// beyond the slider's range.
TEST(LocalKernelSharpen, RadiusCappedAtTheKernelStore)
{
    auto params = localKernelParams(0.0f);
    EXPECT_EQ(MP_LocalKernelRadius(params.get()), 1);
    params->p[0][0] = 1.0f;
    EXPECT_EQ(MP_LocalKernelRadius(params.get()), 10);
    params->p[0][0] = 5.0f;  // a preset value: would be 46
    EXPECT_EQ(MP_LocalKernelRadius(params.get()), 10);
    params->p[0][0] = -3.0f;
    EXPECT_EQ(MP_LocalKernelRadius(params.get()), 1);
}

// Every driver gives the same bits at 1, 3 and 8 threads, and in place the
// same as with two buffers (the multi-level ones with a single level that
// keeps more than one tap, since their levels compound in place by design). Odd sizes give split blocks.
TEST(BlurKernelFamily, BitIdenticalAcrossThreadsAndBuffers)
{
    const Size s{77, 61};
    const Image edge = blurredEdge(s);
    struct Case {
        const char* name;
        Driver driver;
        std::unique_ptr<MP_Params> multi;   // thread counts
        std::unique_ptr<MP_Params> single;  // in place against two buffers
    };
    Case cases[] = {
        {"KernelSharpen", &MP_calcPixelKernelSharpen, shakeParams(), shakeParams(0.0f, 1.0f)},
        {"KernelRGBSharpen", &MP_calcPixelKernelRGBSharpen, shakeParams(), shakeParams(0.0f, 1.0f)},
        {"DeBlurLocal", &MP_SR_DeBlurLocal, deblurLocalParams(), deblurLocalParams(0.05f)},
        {"LocalKernelSharpen", &MP_calcPixelLocalKernelSharpen, localKernelParams(0.3f), localKernelParams(0.3f)},
        {"SR LocalKernelSharpen", &MP_SR_LocalKernelSharpen, localKernelParams(0.3f), localKernelParams(0.3f)},
    };
    // The run on one thread is the reference for 3 and 8 threads. Both references are also checked
    // against the input, because drivers that change nothing would agree with each other
    // trivially.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image one = run(c.driver, 1, *c.multi, edge, s, true);
        EXPECT_NE(one, edge);
        EXPECT_EQ(run(c.driver, 3, *c.multi, edge, s, true), one);
        EXPECT_EQ(run(c.driver, 8, *c.multi, edge, s, true), one);
        const Image inPlace = run(c.driver, 3, *c.single, edge, s, true);
        EXPECT_NE(inPlace, edge);
        EXPECT_EQ(run(c.driver, 3, *c.single, edge, s, false), inPlace);
    }
}

// The largest radii: a 101 x 101 blur kernel and the 21 x 21 local kernel.
TEST(BlurKernelFamily, LargestRadiiStayInBounds)
{
    // A quarter of the shorter side, 204 / 4 = 51, lies just above the kernel limit of 50. A
    // smaller picture would cut the radius and the 101 x 101 kernel would go untested.
    const Size s{210, 204};
    const Image edge = blurredEdge(s);
    EXPECT_NE(run(&MP_calcPixelKernelSharpen, 3, *shakeParams(1.0f), edge, s, true), edge);
    auto deblur = deblurLocalParams(1.0f);
    EXPECT_NE(run(&MP_SR_DeBlurLocal, 3, *deblur, edge, s, true), edge);
    const Size small{45, 33};
    const Image local = blurredEdge(small);
    EXPECT_NE(run(&MP_SR_LocalKernelSharpen, 3, *localKernelParams(1.0f), local, small, true), local);
}

// The table holds 1 - w + w x sqrt(d / 65535) for detail d, so it starts at 1 - w and ends at 1.
// Two runs with the weights 0.25 and 0.5 must each leave their own weight recorded and the table
// filled for it. Both are read after run has released the engine, so they have to outlast it.
TEST(BlurKernelFamily, NoiseWeightTableRefilledOnlyOnChange)
{
    const Size s{32, 32};
    const Image edge = blurredEdge(s);
    auto params = deblurLocalParams();
    params->p[6][0] = 0.25f;
    run(&MP_SR_DeBlurLocal, 2, *params, edge, s, true);
    EXPECT_EQ(MP_PsfRecordedNoiseWeight(), 0.25f);
    EXPECT_FLOAT_EQ(MP_psfNoiseWeightTable[65535], 1.0f - 0.25f + sqrtf(65535.0f * 0.000015259022f) * 0.25f);
    run(&MP_SR_LocalKernelSharpen, 2, *localKernelParams(), edge, s, true);
    EXPECT_EQ(MP_PsfRecordedNoiseWeight(), 0.5f);
    EXPECT_FLOAT_EQ(MP_psfNoiseWeightTable[0], 0.5f);
}

// A NaN or infinite setting is no error: run still demands MP_SUCCESS, and the destination must
// receive a copy of the input instead of its sevens.
TEST(BlurKernelFamily, SettingsThatAreNotNumbersKeepTheImage)
{
    const Size s{40, 40};
    const Image edge = blurredEdge(s);
    auto shake = shakeParams();
    shake->p[2][0] = NAN;
    EXPECT_EQ(run(&MP_calcPixelKernelSharpen, 2, *shake, edge, s, false), edge);
    auto local = localKernelParams();
    local->p[1][0] = INFINITY;
    EXPECT_EQ(run(&MP_SR_LocalKernelSharpen, 2, *local, edge, s, false), edge);
}

// The hook is set once before the loop and has to last through the MP_Init and MP_Release of each
// run. One block serves all five drivers, as only the refused allocation matters here and not the
// look of a result.
TEST(BlurKernelFamily, OutOfMemoryWritesNothing)
{
    const Size s{40, 40};
    const Image edge = blurredEdge(s);
    MP_SetAllocationHook([](uint64_t) { return false; });
    for (Driver driver : {&MP_calcPixelKernelSharpen, &MP_calcPixelKernelRGBSharpen, &MP_SR_DeBlurLocal,
                          &MP_calcPixelLocalKernelSharpen, &MP_SR_LocalKernelSharpen}) {
        int result = 0;
        const Image out = run(driver, 2, *shakeParams(), edge, s, false, &result);
        EXPECT_EQ(result, MP_OUTOFMEMORY);
        EXPECT_EQ(out, Image(edge.size(), 7));
    }
    MP_SetAllocationHook(nullptr);
}

// Does the steps of run by hand, because the cancel request has to be set between MP_Init and the
// driver. A cancelled driver still returns MP_SUCCESS, and the request is taken back so that later
// tests are not cancelled too.
TEST(BlurKernelFamily, CancelledRunKeepsTheImage)
{
    const Size s{64, 64};
    const Image edge = blurredEdge(s);
    MP_Init("", 2, 1920, 1080);
    MP_UI_SetCancelRequest(1);
    Image image = edge;
    auto params = deblurLocalParams();
    EXPECT_EQ(MP_SR_DeBlurLocal(s.width, s.height, image.data(), image.data(), 6, 6, params.get()), MP_SUCCESS);
    MP_UI_SetCancelRequest(0);
    MP_Release();
    EXPECT_EQ(image, edge);
}

TEST(BlurKernelFamily, RegisteredByName)
{
    for (const char* name :
         {"MP_calcPixelKernelSharpen", "MP_calcPixelKernelRGBSharpen", "MP_calcPixelLocalKernelSharpen"})
        EXPECT_NE(MP_GetOperatorDriver(name).driver, nullptr) << name;
}

// The 8-wide interior sums of the plain worker give the pixel-by-pixel
// results of the masked worker (here without geometry sets), near the edges
// and in the interior, with exact and with float row sums.
TEST(BlurKernelFamily, EightWideSumsMatchPixelByPixel)
{
    // The eight-wide sums, in their AVX2 and their plain form, against the
    // pixel-by-pixel ones: exact sums, float sums, and float sums of rows
    // above 2^31 (bright pixels under rows of taps near their limit).
    const Size s{150, 130};
    const Image edge = blurredEdge(s);
    // Values from 60000 to 64999 under a row of eight taps of 8000 sum to between 3.84 and 4.16
    // thousand million: above 2^31, where a signed 32-bit sum would turn negative, yet below 2^32.
    Image bright = edge;
    for (uint16_t& v : bright)
        v = (uint16_t)(60000 + v % 5000);
    // A noise weight from 0.25 to 1 over the detail values, so the lanes of
    // an eight-pixel run weigh apart; the family's table is put back afterwards.
    const std::vector<float> table(std::begin(MP_psfNoiseWeightTable), std::end(MP_psfNoiseWeightTable));
    for (int d = 0; d < 65536; ++d)
        MP_psfNoiseWeightTable[d] = 0.25f + 0.75f * (float)d / 65535.0f;
    // A tap total up to 65535 times a 16-bit pixel fits in 32 bits, so 4 x 4 taps of at most 255
    // keep exact sums while 40 x 40 need floats. For 0 the weight loops below do not run and the
    // taps are written by hand.
    for (int taps : {4, 40, 0}) {  // 40 x 40 taps of 255 exceed 65535 in total
        auto kernel = std::make_unique<MP_PsfKernel>();
        std::fill(std::begin(kernel->weights), std::end(kernel->weights), 0.0f);
        for (int y = -taps / 2; y < taps / 2; ++y)
            for (int x = -taps / 2; x < taps / 2; ++x)
                kernel->weight(y, x) = 1.0f - 0.001f * (float)(x * x + y * y);
        MP_PsfShapeKernel(kernel.get(), taps > 0 ? taps / 2 : 3, 1.5f, taps == 4 ? 0.3f : 0.9f);
        if (taps == 0) {
            // Three rows of eight taps of 8000 each.
            std::fill(std::begin(kernel->taps), std::end(kernel->taps), 0);
            // First column 1 and last column 0 make an empty range, so rows outside -1 to 1
            // contribute nothing. The arrays are indexed from 0, hence the MP_PSF_MAX_RADIUS added
            // to signed offsets.
            std::fill(std::begin(kernel->firstColumn), std::end(kernel->firstColumn), 1);
            std::fill(std::begin(kernel->lastColumn), std::end(kernel->lastColumn), 0);
            kernel->firstRow = -1;
            kernel->lastRow = 1;
            for (int y = -1; y <= 1; ++y) {
                kernel->firstColumn[y + MP_PSF_MAX_RADIUS] = -4;
                kernel->lastColumn[y + MP_PSF_MAX_RADIUS] = 3;
                for (int x = -4; x <= 3; ++x)
                    kernel->taps[(y + MP_PSF_MAX_RADIUS) * MP_PSF_KERNEL_SIDE + MP_PSF_MAX_RADIUS + x] = 8000;
            }
            // Taps written by hand bypass MP_PsfShapeKernel, so the total and the choice of float
            // sums must be set to match them: 192000 is well above 65535.
            kernel->tapTotal = 3 * 8 * 8000;
            kernel->floatSums = true;
        }
        ASSERT_EQ(kernel->floatSums, taps != 4);
        const Image& source = taps == 0 ? bright : edge;
        std::vector<uint16_t> plane((size_t)s.width * s.height);
        std::vector<uint16_t> detail(plane.size());
        for (size_t i = 0; i < plane.size(); ++i) {
            plane[i] = source[3 * i + 1];
            // Neighbours lie 977 table entries apart, so the pixels of an eight-wide run get
            // different noise weights and a mixed-up lane would show.
            detail[i] = (uint16_t)(i * 977 % 65536);
        }
        MP_PsfJob job;
        job.width = s.width;
        job.height = s.height;
        job.source = source.data();
        job.luminancePlane = plane.data();
        job.detailPlane = detail.data();
        job.kernel = kernel.get();
        job.strength = 1.5f;
        job.artefactWeight = 0.75f;
        // One task covers all rows and is called directly on this thread, so no engine needs to be
        // started.
        TaskFuncParams task{};
        task.rowEnd = s.height;
        task.taskCount = 1;
        task.job = &job;
        Image plain(source.size(), 0);
        Image plainScalar(source.size(), 0);
        Image single(source.size(), 0);
        job.destination = plain.data();
        // The first run relies on the fast path being on, which is why the tests that switch it
        // off turn it on again. The same job is reused with only the destination changed, so the
        // three pictures differ by code path alone.
        MP_PSFDeconvolveWorker(task);
        MP_SetOperatorFastPath(false);
        job.destination = plainScalar.data();
        MP_PSFDeconvolveWorker(task);
        MP_SetOperatorFastPath(true);
        job.destination = single.data();
        MP_PSFDeconvolveMaskedWorker(task);
        EXPECT_EQ(plain, single) << taps;
        EXPECT_EQ(plainScalar, single) << taps;
        EXPECT_NE(plain, source) << taps;
    }
    // The recorded noise weight still names the weight of the old contents, so a table left
    // altered could be taken as already filled by a later run.
    std::copy(table.begin(), table.end(), std::begin(MP_psfNoiseWeightTable));
}

// The neighbour detail plane's eight-pixel rows against the pixel-by-pixel
// form: widths with and without a remainder, the narrowest ones, and values
// at both ends of the range.
TEST(NeighbourDetail, EightWideRowsMatchPixelByPixel)
{
    MP_Init("", 3, 1920, 1080);
    for (const Size s : {Size{1, 3}, Size{2, 2}, Size{9, 4}, Size{10, 5}, Size{37, 7}}) {
        std::vector<uint16_t> plane((size_t)s.width * s.height);
        // The multiples of 5 are tested first, so value 35 is 65535 and not 0, while value 7 is 0.
        // Both extremes thus occur close together, where a difference taken in too narrow a type
        // would wrap.
        for (size_t i = 0; i < plane.size(); ++i)
            plane[i] = i % 5 == 0 ? 65535 : i % 7 == 0 ? 0 : (uint16_t)(i * 40503u % 65536);
        std::vector<uint16_t> fast(plane.size()), reference(plane.size());
        MP_MT_CalcNeighbourDetailPlane(3, s.width, s.height, plane.data(), fast.data());
        MP_SetOperatorFastPath(false);
        MP_MT_CalcNeighbourDetailPlane(3, s.width, s.height, plane.data(), reference.data());
        MP_SetOperatorFastPath(true);
        EXPECT_EQ(fast, reference) << s.width << " x " << s.height;
    }
    MP_Release();
}

// The kernel estimate's eight offsets at a time against one at a time, for
// luminance alone, a blend with the detail plane and detail alone (which
// stays one at a time), with a radius whose row leaves a remainder.
TEST(PsfEstimate, EightOffsetsMatchOneAtATime)
{
    MP_Init("", 3, 1920, 1080);
    const Size s{96, 80};
    std::vector<uint16_t> luminance((size_t)s.width * s.height), detail(luminance.size());
    for (size_t i = 0; i < luminance.size(); ++i) {
        luminance[i] = (uint16_t)(i * 40503u % 65536);
        detail[i] = (uint16_t)(i * 977u % 65536);
    }
    // 0 uses the luminance plane alone, 1 the detail plane alone and 0.4 a mix of both.
    for (float typ : {0.0f, 0.4f, 1.0f}) {
        std::vector<float> weights[2];
        for (int fast = 0; fast < 2; ++fast) {
            MP_SetOperatorFastPath(fast == 1);
            auto kernel = std::make_unique<MP_PsfKernel>();
            // Cleared for both runs, so entries that the worker does not reach are equal and only
            // its own results decide.
            std::fill(std::begin(kernel->weights), std::end(kernel->weights), 0.0f);
            MP_PsfJob job;
            job.width = s.width;
            job.height = s.height;
            job.luminancePlane = luminance.data();
            job.detailPlane = detail.data();
            job.kernel = kernel.get();
            job.radius = 9;
            job.sampleStep = 3;
            job.typ = typ;
            TaskFuncParams task{};
            task.rowBegin = -9;
            task.rowEnd = 9;
            task.taskCount = 1;
            task.job = &job;
            MP_PSFEstimateWorker(task);
            weights[fast].assign(std::begin(kernel->weights), std::end(kernel->weights));
        }
        MP_SetOperatorFastPath(true);
        // Exact float equality: the eight-wide form has to add in an order that rounds the same
        // way as the single one, and a NaN in either would also fail here.
        EXPECT_EQ(weights[1], weights[0]) << "typ " << typ;
    }
    MP_Release();
}
