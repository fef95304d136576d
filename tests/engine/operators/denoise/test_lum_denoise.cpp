/*
 * Checks the luminance denoise and sharpen drivers by comparing their output with values worked
 * out another way: the input through the float round trip, a run at one thread, or an integer
 * formula written out in the test. Most tests take an entry of one of the two operator tables,
 * build its parameters with lumParams and pass both to run with a crop of the noisy step image.
 * Tests that need an allocation hook, a mask plane or the dispatcher call MP_Init and MP_Release
 * themselves, and one calls the blend worker directly with a hand-made task.
 */
#include "engine/compute/cpu_dispatcher.h"
#include "engine/filters/mask_plane_toolkit.h"
#include "engine/operators/denoise/lum_denoise.h"
#include "engine/operators/denoise/lum_mask_denoise.h"
#include "engine/operators/denoise/lum_patch.h"
#include "engine/operators/sharpen/lum_sharpen.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "tests/engine/operators/denoise/noisy_step.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace noisystep;

// Every driver of the family with the rows of its curve and blend method.
struct LumOperator {
    // The dispatcher test passes this to MP_calcCPUKernel, and searchOf finds the size in it, so
    // it must match the name the dispatcher knows.
    const char* name;
    Driver driver;
    int curveRow;
    int blendRow;
};

// Tests pick entries by index, for example kPlain[2] for U2HD, so a new operator goes at the end.
const LumOperator kPlain[] = {
    {"MP_calcPixelDeNoiseLumHD", MP_calcPixelDeNoiseLumHD, 2, 3},
    {"MP_calcPixelDeNoiseLumUHD", MP_calcPixelDeNoiseLumUHD, 2, 3},
    {"MP_calcPixelDeNoiseLumU2HD", MP_calcPixelDeNoiseLumU2HD, 2, 3},
    {"MP_calcPixelDeNoiseLumIterHD", MP_calcPixelDeNoiseLumIterHD, 3, 4},
    {"MP_calcPixelHDLumSharpen", MP_calcPixelHDLumSharpen, 2, 3},
    {"MP_calcPixelUHDLumSharpen", MP_calcPixelUHDLumSharpen, 2, 3},
    {"MP_calcPixelU2HDLumSharpen", MP_calcPixelU2HDLumSharpen, 2, 3},
};

const LumOperator kMasked[] = {
    {"MP_calcPixelMaskDeNoiseLumHD", MP_calcPixelMaskDeNoiseLumHD, 7, 8},
    {"MP_calcPixelMaskDeNoiseArtifactsLumHD", MP_calcPixelMaskDeNoiseArtifactsLumHD, 7, 8},
    {"MP_calcPixelMaskHDLumSharpen", MP_calcPixelMaskHDLumSharpen, 7, 8},
};

std::unique_ptr<MP_Params> lumParams(const LumOperator& op, float strength, float quality, float curve = 1.0f)
{
    return lumPatchParams(strength, quality, op.curveRow, curve);
}

// What a pass that changes nothing returns: each channel still goes to float and back, which is
// not lossless (257 comes back as 256).
std::vector<uint16_t> roundTripped(std::vector<uint16_t> data)
{
    for (uint16_t& v : data)
        v = roundTrip(v);
    return data;
}

class LumDeNoise : public ::testing::Test {
protected:
    // The hook outlives a test, so it is removed here even when a failed ASSERT leaves the test
    // early.
    void TearDown() override { MP_SetAllocationHook(nullptr); }
    const NoisyStep fixture;
};

TEST_F(LumDeNoise, OnePixelAndZeroCurveGiveTheInputThroughTheRoundTrip)
{
    const Image part = fixture.crop(100, 90, 70, 45);
    for (const LumOperator& op : kPlain) {
        for (uint16_t v : {0, 257, 30001, 65535}) {
            // The second channel mirrors the first, so 0 and 65535 appear together in one pixel.
            // With no neighbour to mix in, full strength must change nothing.
            const Image one{1, 1, {v, (uint16_t)(65535 - v), 257}};
            EXPECT_EQ(run(op.driver, 2, *lumParams(op, 1.0f, 1.0f), one).data, roundTripped(one.data))
                << op.name << " value " << v;
        }
        EXPECT_EQ(run(op.driver, 3, *lumParams(op, 0.8f, 0.6f, 0.0f), part).data, roundTripped(part.data))
            << op.name;
    }
}

TEST_F(LumDeNoise, SameResultAtAnyThreadCountAndInPlace)
{
    // 70 columns: two whole blocks of the interior path and a partial one.
    const Image part = fixture.crop(90, 20, 70, 150);
    struct Case {
        const LumOperator& op;
        float quality;
    } cases[] = {{kPlain[0], 0.0f}, {kPlain[0], 0.223f}, {kPlain[0], 1.0f}, {kPlain[1], 0.0f},
                 {kPlain[2], 0.3f}, {kPlain[3], 0.5f},   {kPlain[4], 0.223f}, {kMasked[1], 0.223f}};
    for (const Case& c : cases) {
        const auto params = lumParams(c.op, 0.6f, c.quality);
        const Image reference = run(c.op.driver, 1, *params, part);
        // Without this a driver that merely copied its input would pass the comparisons below.
        EXPECT_NE(reference.data, part.data) << c.op.name;
        EXPECT_EQ(run(c.op.driver, 3, *params, part).data, reference.data) << c.op.name << " q " << c.quality;
        EXPECT_EQ(run(c.op.driver, 8, *params, part, true).data, reference.data) << c.op.name << " q " << c.quality;
    }
}

TEST_F(LumDeNoise, LowersLuminanceNoiseAndKeepsTheStep)
{
    const Image out = run(MP_calcPixelDeNoiseLumHD, 4, *lumParams(kPlain[0], 0.5f, 0.223f), fixture.noisy);
    const double before = fixture.lumNoiseOf(fixture.noisy);
    const double after = fixture.lumNoiseOf(out);
    const double step = fixture.stepOf(out) / fixture.stepOf(fixture.clean);
    printf("luminance noise %.1f -> %.1f (%.1f %%), step kept %.1f %%\n", before, after, 100.0 * after / before,
           100.0 * step);
    // The two bounds work together: an output flattened to one grey would meet the noise limit but
    // lose the step.
    EXPECT_LE(after, 0.6 * before);
    EXPECT_GE(step, 0.9);
}

TEST_F(LumDeNoise, MaskedWorkerMixesByOpacity)
{
    const LumOperator& op = kPlain[0];
    auto params = lumParams(op, 0.5f, 0.223f);
    // Row 3 is the blend row of the HD operator and column 1 its opacity in percent.
    params->p[3][1] = 0.0f;
    EXPECT_EQ(run(op.driver, 3, *params, fixture.noisy, true).data, roundTripped(fixture.noisy.data));
    params->p[3][1] = 50.0f;
    const Image half = run(op.driver, 3, *params, fixture.noisy);
    const Image full = run(op.driver, 3, *lumParams(op, 0.5f, 0.223f), fixture.noisy);
    // At 50 % a source of 1000 and a full result of 1401 ask for 1200.5, so 1200 and 1201 both
    // pass; the margin covers rounding in the blend.
    for (size_t i = 0; i < half.data.size(); ++i)
        ASSERT_NEAR(half.data[i], (fixture.noisy.data[i] + full.data[i]) / 2.0, 1.0) << i;
}

TEST_F(LumDeNoise, SettingsFromAPresetStayInRange)
{
    const Image part = fixture.crop(100, 100, 40, 40);
    const LumOperator& hd = kPlain[0];
    // Quality is held to 0 to 1 here: 7.5 must give the bytes of 1, and -3 those of 0.
    EXPECT_EQ(run(hd.driver, 2, *lumParams(hd, 0.5f, 7.5f), part).data,
              run(hd.driver, 2, *lumParams(hd, 0.5f, 1.0f), part).data);
    EXPECT_EQ(run(hd.driver, 2, *lumParams(hd, 0.5f, -3.0f), part).data,
              run(hd.driver, 2, *lumParams(hd, 0.5f, 0.0f), part).data);
    // A strength that is not a number leaves the image as it was.
    EXPECT_EQ(run(hd.driver, 2, *lumParams(hd, NAN, 0.5f), part).data, part.data);
    // U2HD below quality 0: the pixel is its own only candidate.
    EXPECT_EQ(run(MP_calcPixelDeNoiseLumU2HD, 2, *lumParams(kPlain[2], 1.0f, -1.0f), part).data,
              roundTripped(part.data));
}

// A size in bytes; a negative value makes the hook refuse every request.
int64_t g_refusedSize = -1;

bool refuseThatSize(uint64_t size)
{
    // The hook returns true to grant a request, so with a size set just the requests of exactly
    // that size fail.
    return g_refusedSize < 0 ? false : (int64_t)size != g_refusedSize;
}

// The search size of an operator, as its driver takes it.
MP_LumPatchSpec searchOf(const LumOperator& op, const MP_Params* params)
{
    MP_LumPatchSpec spec;
    const std::string name = op.name;
    if (name.find("UHD") != std::string::npos && name.find("U2HD") == std::string::npos)
        MP_LumPatchSizeUHD(params, &spec);
    else if (name.find("U2HD") != std::string::npos)
        MP_LumPatchSizeU2HD(params, &spec);
    else
        MP_LumPatchSizeHD(params, &spec);
    // The iterating operator uses the HD search with K at 1. The slot size worked out from this
    // spec depends on K, so without this line the hook would wait for a size that does not match
    // the driver's request.
    if (name.find("IterHD") != std::string::npos)
        spec.K = 1;
    return spec;
}

TEST_F(LumDeNoise, MissingWorkingImageOrDistanceBuffersWriteNothing)
{
    const int threads = 3;
    std::vector<LumOperator> all(std::begin(kPlain), std::end(kPlain));
    all.insert(all.end(), std::begin(kMasked), std::end(kMasked));
    // The first round refuses every allocation; the second grants the working image and lets the
    // driver get as far as its distance buffers.
    for (bool distanceOnly : {false, true}) {
        for (const LumOperator& op : all) {
            MP_Init("", threads, 1920, 1080);
            // Buffers kept from an earlier call could be reused without asking the hook.
            MP_ClearBufferForced();
            auto params = lumParams(op, 0.5f, 0.223f);
            const MP_LumPatchSpec spec = searchOf(op, params.get());
            // One slot per thread, four bytes per float: 1000 floats and 3 threads would be 12000
            // bytes. If this differs from what the driver requests, nothing is refused and the
            // MP_OUTOFMEMORY check fails.
            g_refusedSize = distanceOnly ? (int64_t)(threads * MP_LumPatchSlotFloats(spec.K, spec.L) * 4) : -1;
            MP_SetAllocationHook(refuseThatSize);
            Image image = fixture.noisy;
            std::vector<uint16_t> dst(image.data.size(), 77);
            EXPECT_EQ(op.driver(256, 256, image.data.data(), dst.data(), 6, 6, params.get()), MP_OUTOFMEMORY)
                << op.name << (distanceOnly ? " (distance buffers)" : "");
            EXPECT_EQ(op.driver(256, 256, image.data.data(), image.data.data(), 6, 6, params.get()), MP_OUTOFMEMORY)
                << op.name;
            EXPECT_EQ(dst, std::vector<uint16_t>(image.data.size(), 77)) << op.name;
            EXPECT_EQ(image.data, fixture.noisy.data) << op.name;
            MP_SetAllocationHook(nullptr);
            MP_Release();
        }
    }
}

// The artefact operator's mask is the 8 x 8 block grid: 0 at the block
// centres at mask strength 0.5 (so those pixels move by at most the one unit
// the arithmetic shift can take), full at the corners; every pixel is the
// source moved toward the luminance denoise by that mask.
TEST_F(LumDeNoise, ArtefactOperatorBlendsTheBlockEdges)
{
    const Image part = fixture.crop(60, 60, 64, 48);
    const LumOperator& op = kMasked[1];
    auto params = lumParams(op, 0.7f, 0.223f);
    params->p[2][0] = 0.5f;
    const Image out = run(op.driver, 3, *params, part);

    // The same pixel pass as the HD luminance denoise with those rows.
    auto plain = lumParams(kPlain[0], 0.7f, 0.223f);
    const Image denoised = run(MP_calcPixelDeNoiseLumHD, 3, *plain, part);
    MP_Init("", 3, 1920, 1080);
    std::vector<uint16_t> luminance(64 * 48), mask(64 * 48);
    MP_MT_CalcLuminancePlane(part.data.data(), nullptr, luminance.data(), 64, 48, params.get());
    // The 0.5 has to equal p[2][0] above, as this plane is compared with the mask that the driver
    // builds inside.
    MP_MT_CalcBlockGridPlane(0.5f, 0.0f, 1.0f, 3, 64, 48, luminance.data(), mask.data(), params.get());
    MP_Release();

    int centres = 0, edges = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const int m = mask[y * 64 + x];
            // Brings the 16-bit mask to a weight out of 16384, with 256 standing for a gain of 1:
            // 65535 becomes 16383.
            const int e = (256 * m) >> 10;
            const bool centre = (x % 8 == 3 || x % 8 == 4) && (y % 8 == 3 || y % 8 == 4);
            centres += centre;
            edges += m == 65535;
            for (int c = 0; c < 3; ++c) {
                const int src = part.at(x, y, c);
                // The shift rounds down for both signs. At weight 16383, 1000 moved toward 1400
                // gives 1399, while 1400 moved toward 1000 gives exactly 1000.
                const int want = std::clamp(src + (((denoised.at(x, y, c) - src) * e) >> 14), 0, 65535);
                ASSERT_EQ(out.at(x, y, c), want) << x << "," << y;
                if (centre) {
                    ASSERT_LE(std::abs(out.at(x, y, c) - src), 1) << x << "," << y;
                }
            }
        }
    EXPECT_EQ(centres, 4 * 8 * 6);
    EXPECT_GT(edges, 0);

    // Show mask at full strength with a curve of 1: the grey mask itself.
    params->p[6][0] = 1.0f;
    const Image shown = run(op.driver, 3, *params, part);
    // A curve of 1 acts as weight 16383 of 16384, so a full mask of 65535 shows as 65531 before
    // the round trip.
    for (int i = 0; i < 64 * 48; ++i)
        ASSERT_EQ(shown.data[3 * i + 1], roundTrip((uint16_t)((16383 * mask[i]) >> 14))) << i;
}

TEST_F(LumDeNoise, MaskBlendWorkerFollowsItsIntegerFormula)
{
    struct Case {
        uint16_t src, res, mask;
        // Taken in 256ths: 1.75 is 448, which with a full mask gives weight 28671, so 1000 toward
        // 5000 ends at 7999, past the result itself. Larger moves are clamped to 0 and 65535.
        float gain;
        uint16_t want;
    } cases[] = {
        {1000, 5000, 65535, 1.0f, 1000 + ((4000 * 16383) >> 14)},
        {5000, 1000, 65535, 1.0f, 5000 + ((-4000 * 16383) >> 14)},  // floor of a negative shift
        {1000, 5000, 65535, 1.75f, 1000 + ((4000 * ((448 * 65535) >> 10)) >> 14)},
        {60000, 65000, 65535, 1.75f, 65535},
        {5000, 1000, 65535, 3.0f, 0},
        {1000, 65000, 65535, 40.0f, 65535},  // a preset gain past what 32 bits hold
        {1234, 60000, 0, 1.75f, 1234},
    };
    for (const Case& c : cases) {
        const uint16_t src[3] = {c.src, c.src, c.src};
        const uint16_t res[3] = {c.res, c.res, c.res};
        uint16_t dst[3] = {0, 0, 0};
        MP_MaskBlendJob job;
        job.width = 1;
        job.height = 1;
        job.source = src;
        job.result = res;
        job.destination = dst;
        job.mask = &c.mask;
        job.gain = c.gain;
        TaskFuncParams task{};
        task.rowEnd = 1;
        task.job = static_cast<MP_OperatorJob*>(&job);
        MP_MaskBlendWorker(task);
        EXPECT_EQ(dst[0], c.want) << c.src << " -> " << c.res << " gain " << c.gain;
        // The mask holds one value per pixel while the images hold three, so the last channel is
        // checked as well.
        EXPECT_EQ(dst[2], c.want);
    }
}

TEST_F(LumDeNoise, ReachedByNameThroughTheDispatcher)
{
    const Image part = fixture.crop(100, 100, 48, 40);
    auto check = [&](const LumOperator& op) {
        const auto params = lumParams(op, 0.5f, 0.3f);
        const Image direct = run(op.driver, 2, *params, part);
        MP_Init("", 2, 1920, 1080);
        Image image = part;
        MP_Params copy = *params;
        EXPECT_EQ(MP_calcCPUKernel(op.name, 48, 40, image.data.data(), image.data.data(), 6, 6, &copy, -1, 0.0f,
                                   1.0f),
                  MP_SUCCESS);
        EXPECT_EQ(image.data, direct.data) << op.name;
        MP_Release();
    };
    for (const LumOperator& op : kPlain)
        check(op);
    for (const LumOperator& op : kMasked)
        check(op);
}

}  // namespace
