/*
 * Tests the three sizes of the patch denoiser on tiny, synthetic and noisy images, mainly by exact
 * comparison of 16-bit output. denoiseParams fills a parameter block whose curve and opacity let
 * the full effect through; tests then change a setting and call run. The border test works out the
 * expected mean itself, while others compare runs that must agree: different thread counts, in
 * place, with and without the vector search, and through the dispatcher. The vector search switch
 * and the allocation hook are shared state, so the fixture puts both back after each test.
 */
#include "engine/compute/cpu_dispatcher.h"
#include "engine/engine_init.h"
#include "engine/operators/denoise/patch_denoise.h"
#include "engine/operators/denoise/patch_similarity.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/params.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "tests/engine/operators/denoise/noisy_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace noisystep;

struct Size {
    const char* name;
    Driver driver;
};

// The order counts: one test pairs these with an array of qualities by index, another takes the
// first two. The dispatcher test appends the name to a prefix to get the kernel's name.
const Size kSizes[] = {
    {"HD", MP_calcPixelDeNoiseHD},
    {"UHD", MP_calcPixelDeNoiseUHD},
    {"U2HD", MP_calcPixelDeNoiseU2HD},
};

void setPatchCurve(MP_Params* params, float y)
{
    // Six x, y points at x 0, 0.2 and so on up to 1, all with the same y, make a flat curve: 1
    // gives the full effect, 0 none.
    for (int k = 0; k < 6; ++k) {
        params->p[2][2 * k] = 0.2f * (float)k;
        params->p[2][2 * k + 1] = y;
    }
}

std::unique_ptr<MP_Params> denoiseParams(float strength, float quality)
{
    auto params = std::make_unique<MP_Params>();
    params->lumr = 0.3333f;
    params->lumg = 0.3334f;
    params->lumb = 0.3333f;
    params->previewscalingfactor = 1.0f;
    params->p[0][0] = strength;
    params->p[1][0] = quality;
    setPatchCurve(params.get(), 1.0f);
    // Row 3 holds the blend method and its opacity in percent; 100 keeps the blend from weakening
    // the result.
    params->p[3][0] = 0.0f;
    params->p[3][1] = 100.0f;
    return params;
}

class PatchDeNoise : public ::testing::Test {
protected:
    void TearDown() override
    {
        MP_SetAllocationHook(nullptr);
        // Tests turn the vector search off, and a failed ASSERT could leave it off for the tests
        // that follow.
        MP_SetPatchVectorSearch(true);
    }
};

TEST_F(PatchDeNoise, OnePixelComesBackThroughTheFloatRoundTrip)
{
    for (const Size& size : kSizes) {
        for (uint16_t v : {0, 257, 30001, 65535}) {
            const Image src{1, 1, {v, (uint16_t)(65535 - v), 257}};
            const Image out = run(size.driver, 3, *denoiseParams(1.0f, 1.0f), src);
            // At one pixel the only candidate is the pixel itself, so strength 1 can alter nothing
            // beyond the float conversion, which takes 257 to 256.
            EXPECT_EQ(out.data, (std::vector<uint16_t>{roundTrip(v), roundTrip(65535 - v), 256})) << size.name;
        }
    }
}

TEST_F(PatchDeNoise, ZeroCurveReturnsTheInputThroughTheFloatRoundTrip)
{
    // 65536 pixels, so the first channel holds each 16-bit value once, rising, and the third once,
    // falling.
    Image src{256, 256, std::vector<uint16_t>(256 * 256 * 3)};
    for (int i = 0; i < 256 * 256; ++i) {
        src.data[3 * i] = (uint16_t)i;
        src.data[3 * i + 1] = (uint16_t)(i * 40503);
        src.data[3 * i + 2] = (uint16_t)(65535 - i);
    }
    const float quality[] = {0.223f, 0.0f, 0.05f};  // U2HD at L = 3
    for (int s = 0; s < 3; ++s) {
        auto params = denoiseParams(0.8f, quality[s]);
        setPatchCurve(params.get(), 0.0f);
        const Image out = run(kSizes[s].driver, 4, *params, src);
        int lowered = 0;
        for (size_t i = 0; i < src.data.size(); ++i) {
            ASSERT_EQ(out.data[i], roundTrip(src.data[i])) << kSizes[s].name << " " << i;
            lowered += out.data[i] != src.data[i];
        }
        // The conversion is expected to change 512 of the 65536 values, in each of the three
        // channels.
        EXPECT_EQ(lowered, 3 * 512) << kSizes[s].name;
        // Pixel 257 holds 257 in its first channel, one of the values that drop by one.
        EXPECT_EQ(out.data[3 * 257], 256);
    }
}

// Near the border the window shrinks so that a candidate's clipped patch
// stays inside the image. With channel values at most 240 units apart every
// distance index is 0, every weight 1, and the mean is the plain average of
// the allowed candidates (formed from their offsets to the pixel).
TEST_F(PatchDeNoise, BorderWindowTakesNoCandidateOutsideTheClampedPatch)
{
    const int n = 5;
    Image src{n, n, std::vector<uint16_t>(n * n * 3)};
    // As 7 and 25 share no factor, the 25 pixels get 25 different values per channel, so a wrong
    // set of candidates is likely to show in the mean.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            for (int c = 0; c < 3; ++c)
                src.at(x, y, c) = (uint16_t)(20000 + 1000 * c + 10 * ((7 * (y * n + x) + 3 * c) % 25));

    struct Case {
        float quality;
        // The sizes this quality should lead to: K is how far a patch reaches, L how far
        // candidates lie, counted in steps along x and y together.
        int K, L;
    } cases[] = {{0.223f, 2, 3}, {0.0f, 1, 1}, {1.0f, 2, 10}};
    for (const Case& k : cases) {
        for (bool vector : {true, false}) {
            MP_SetPatchVectorSearch(vector);
            const Image out = run(MP_calcPixelDeNoiseHD, 2, *denoiseParams(1.0f, k.quality), src);
            for (int y = 0; y < n; ++y) {
                for (int x = 0; x < n; ++x) {
                    // The patch is first cut to the image around the pixel itself. At x 1 with K 2
                    // and width 5 it spans -1 to 2, which leaves dx 0 and 1 as candidates.
                    const int kx0 = std::max(-k.K, -x), kx1 = std::min(k.K, n - 1 - x);
                    const int ky0 = std::max(-k.K, -y), ky1 = std::min(k.K, n - 1 - y);
                    for (int c = 0; c < 3; ++c) {
                        const float own = MP_ChannelToFloat(src.at(x, y, c));
                        float sum = 0.0f, count = 0.0f;
                        for (int dy = -k.L; dy <= k.L; ++dy)
                            for (int dx = -k.L; dx <= k.L; ++dx) {
                                const bool inside = x + dx + kx0 >= 0 && x + dx + kx1 <= n - 1 &&
                                                    y + dy + ky0 >= 0 && y + dy + ky1 <= n - 1;
                                // Candidates form a diamond: at L 3 an offset of 2, 1 counts and
                                // 2, 2 does not.
                                if (std::abs(dx) + std::abs(dy) > k.L || !inside)
                                    continue;
                                // Summed as offsets in row order because the comparison is exact,
                                // and float sums depend on the order and size of their terms.
                                sum = sum + (MP_ChannelToFloat(src.at(x + dx, y + dy, c)) - own);
                                count = count + 1.0f;
                            }
                        ASSERT_EQ(out.at(x, y, c), MP_FloatToChannel(own + sum / count))
                            << "K " << k.K << " L " << k.L << " pixel " << x << ", " << y << " vector " << vector;
                    }
                }
            }
            // With K = 2 the centre's patch fills the image: it is its only candidate.
            if (k.K == 2) {
                EXPECT_EQ(out.at(2, 2, 0), roundTrip(src.at(2, 2, 0)));
            }
        }
    }
}

TEST_F(PatchDeNoise, LowersNoiseAndKeepsTheStep)
{
    const NoisyStep fixture;
    const Image out = run(MP_calcPixelDeNoiseHD, 4, *denoiseParams(0.5f, 0.223f), fixture.noisy);
    const double before = fixture.noiseOf(fixture.noisy);
    const double after = fixture.noiseOf(out);
    // Both ratios are taken against the clean image, so 1 means the step is fully kept.
    const double step = fixture.stepOf(out) / fixture.stepOf(fixture.clean);
    const double edge = fixture.edgeOf(out) / fixture.edgeOf(fixture.clean);
    printf("noise %.1f -> %.1f (%.1f %%), step kept %.1f %%, jump beside it %.1f %%\n", before, after,
           100.0 * after / before, 100.0 * step, 100.0 * edge);
    EXPECT_LE(after, 0.6 * before);
    EXPECT_GE(step, 0.8);
    // Candidates across the step weigh less: a plain average over the window
    // would leave less than a third of the jump between its two columns.
    EXPECT_GE(edge, 0.5);
}

TEST_F(PatchDeNoise, SameResultAtAnyThreadCountInPlaceAndWithoutVectors)
{
    const NoisyStep fixture;
    for (const Size& size : kSizes) {
        const auto params = denoiseParams(0.4f, size.driver == MP_calcPixelDeNoiseU2HD ? 0.1f : 0.5f);
        const Image reference = run(size.driver, 1, *params, fixture.noisy);
        EXPECT_NE(reference.data, fixture.noisy.data);
        EXPECT_EQ(run(size.driver, 3, *params, fixture.noisy).data, reference.data) << size.name;
        EXPECT_EQ(run(size.driver, 8, *params, fixture.noisy, true).data, reference.data) << size.name;
        // Where no vector search exists, switching it off would change nothing and the comparison
        // would prove nothing.
        if (MP_PatchVectorSearchAvailable()) {
            MP_SetPatchVectorSearch(false);
            EXPECT_EQ(run(size.driver, 8, *params, fixture.noisy).data, reference.data) << size.name;
            // Back on so that the next size takes its reference from the vector path.
            MP_SetPatchVectorSearch(true);
        }
    }
}

TEST_F(PatchDeNoise, QualityFromAPresetIsClamped)
{
    const NoisyStep fixture;
    Image small{40, 40, std::vector<uint16_t>(40 * 40 * 3)};
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            for (int c = 0; c < 3; ++c)
                small.at(x, y, c) = fixture.noisy.at(x + 100, y + 100, c);
    struct Case {
        float outside, inside;
    } cases[] = {{7.5f, 1.0f}, {-3.0f, 0.0f}, {NAN, 0.0f}};
    // U2HD is checked apart further down, since its quality sets a search radius with limits of
    // its own.
    for (const Size& size : {kSizes[0], kSizes[1]}) {
        for (const Case& c : cases) {
            EXPECT_EQ(run(size.driver, 2, *denoiseParams(0.5f, c.outside), small).data,
                      run(size.driver, 2, *denoiseParams(0.5f, c.inside), small).data)
                << size.name << " quality " << c.outside;
        }
    }
    // U2HD: the search radius is limited to 50; at radius 0 a pixel is its own only candidate.
    EXPECT_EQ(run(MP_calcPixelDeNoiseU2HD, 2, *denoiseParams(0.5f, 7.5f), small).data,
              run(MP_calcPixelDeNoiseU2HD, 2, *denoiseParams(0.5f, 1.0f), small).data);
    const Image alone = run(MP_calcPixelDeNoiseU2HD, 2, *denoiseParams(1.0f, -1.0f), small);
    for (size_t i = 0; i < small.data.size(); ++i)
        ASSERT_EQ(alone.data[i], roundTrip(small.data[i])) << i;
}

TEST_F(PatchDeNoise, MaskedWorkerAtZeroOpacityGivesTheSourceThroughTheFloatRoundTrip)
{
    const NoisyStep fixture;
    auto params = denoiseParams(0.5f, 0.223f);
    // Opacity 0 brings the result back to the source, but by way of float, so the expected bytes
    // are the converted ones.
    params->p[3][1] = 0.0f;
    std::vector<uint16_t> want = fixture.noisy.data;
    for (uint16_t& v : want)
        v = roundTrip(v);
    EXPECT_EQ(run(MP_calcPixelDeNoiseHD, 3, *params, fixture.noisy, true).data, want);
    params->p[3][1] = 50.0f;
    const Image half = run(MP_calcPixelDeNoiseHD, 3, *params, fixture.noisy);
    const Image full = run(MP_calcPixelDeNoiseHD, 3, *denoiseParams(0.5f, 0.223f), fixture.noisy);
    for (size_t i = 0; i < half.data.size(); ++i)
        ASSERT_NEAR(half.data[i], (fixture.noisy.data[i] + full.data[i]) / 2.0, 1.0) << i;
}

bool refuseAll(uint64_t)
{
    // False refuses the request, whatever its size.
    return false;
}

TEST_F(PatchDeNoise, NoFloatPlaneWritesNothing)
{
    const NoisyStep fixture;
    MP_Init("", 2, 1920, 1080);
    MP_ClearBufferForced();
    MP_SetAllocationHook(refuseAll);
    for (const Size& size : kSizes) {
        Image image = fixture.noisy;
        // 77 is a filler: after a failed allocation no value of dst may have changed.
        std::vector<uint16_t> dst(image.data.size(), 77);
        auto params = denoiseParams(0.5f, 0.223f);
        EXPECT_EQ(size.driver(256, 256, image.data.data(), dst.data(), 6, 6, params.get()), MP_OUTOFMEMORY);
        // In place the source is also the destination, so a failure after the first write would
        // have spoiled the image.
        EXPECT_EQ(size.driver(256, 256, image.data.data(), image.data.data(), 6, 6, params.get()), MP_OUTOFMEMORY);
        EXPECT_EQ(dst, std::vector<uint16_t>(image.data.size(), 77));
        EXPECT_EQ(image.data, fixture.noisy.data);
    }
    MP_SetAllocationHook(nullptr);
    MP_Release();
}

TEST_F(PatchDeNoise, ReachedByNameThroughTheDispatcher)
{
    const NoisyStep fixture;
    const auto params = denoiseParams(0.5f, 0.1f);
    for (const Size& size : kSizes) {
        const Image direct = run(size.driver, 2, *params, fixture.noisy);
        MP_Init("", 2, 1920, 1080);
        Image image = fixture.noisy;
        // MP_calcCPUKernel takes a pointer to non-const parameters, so it gets a copy.
        MP_Params copy = *params;
        const std::string name = std::string("MP_calcPixelDeNoise") + size.name;
        EXPECT_EQ(MP_calcCPUKernel(name.c_str(), 256, 256, image.data.data(), image.data.data(), 6, 6, &copy, -1,
                                   0.0f, 1.0f),
                  MP_SUCCESS);
        EXPECT_EQ(image.data, direct.data) << name;
        MP_Release();
    }
}

}  // namespace
