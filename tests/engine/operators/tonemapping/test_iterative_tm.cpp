/*
 * Runs the iterative tone-mapping core on a small synthetic picture and mostly compares whole
 * images byte for byte. A run starts the engine, sets the repetition count, calls the core on
 * copies of the picture and the parameters, then releases the engine. One test rebuilds a single
 * repetition from its separate passes; the others look at progress shares, skipped passes, thread
 * counts, in-place use and a refused allocation. The progress globals, the reporter and the
 * allocation hook outlive a call, so a test that sets them puts them back.
 */
#include "tests/engine/operators/colour/colour_test_support.h"

#include "engine/operators/gradation/soft_contrast.h"
#include "engine/operators/tonemapping/iterative_tm.h"
#include "engine/operators/tonemapping/tone_mapping.h"
#include "engine/progress_values.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using namespace colourtest;

namespace {

constexpr int kW = 64;
constexpr int kH = 48;

// The reporter gets no user pointer, so the fractions are gathered here; a test has to clear the
// list before it records.
std::vector<float> g_reports;

void recordReport(int, float fraction)
{
    g_reports.push_back(fraction);
}

Image scene()
{
    Image image((size_t)kW * kH * 3);
    // The brightness step lies at x = 21 (64 / 3). The largest value is 30000 + 400 * 47 + 2000 *
    // 2 + 137 * 10 = 54170, so the cast to 16 bits never wraps.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                image[((size_t)y * kW + x) * 3 + c] =
                    (uint16_t)((x < kW / 3 ? 3000 : 30000) + 400 * y + 2000 * c + 137 * ((x * 5 + y * 3) % 11));
    return image;
}

std::unique_ptr<MP_Params> iterParams(float intensity = 0.501f, float opacity = 100.0f)
{
    auto params = blankParams();
    params->p[0][0] = 0.0f;
    params->p[1][0] = intensity;
    params->p[2][0] = 0.25f;
    setFlatCurve(params.get(), 5, 1.0f);
    // Below 100 part of the source is blended back into the result.
    params->p[6][1] = opacity;
    params->previewscalingfactor = 1.0f;
    params->unit_kernel_multiplier = 0.5f;
    return params;
}

// Starts the engine on `threads` threads with N repetitions and the given optional strengths.
void start(int threads, int N, float gradation = 0.0f)
{
    MP_Init("", threads, 1920, 1080);
    // Entries not named here are zero, so gradation stays off unless the caller passes a strength.
    float values[12] = {3.0f, 1.0f};
    values[5] = gradation;
    MP_UI_SetTMIterParams(N, values);
}

Image runCore(int threads, int N, const MP_Params& base, const Image& source, bool inPlace, int brilliance,
              int contrast, int passKind, int* result = nullptr)
{
    start(threads, N);
    // The core takes the block through a non-const pointer; a copy keeps the caller's block the
    // same for the next run.
    MP_Params params = base;
    Image image = source;
    Image out(source.size(), 0);
    uint16_t* destination = inPlace ? image.data() : out.data();
    const int r =
        MP_calcPixelTMiterCore(kW, kH, image.data(), destination, 6, 6, &params, brilliance, contrast, passKind);
    if (result)
        *result = r;
    else
        EXPECT_EQ(r, MP_SUCCESS);
    MP_Release();
    if (!inPlace)
        EXPECT_EQ(image, source);  // a separate source is never written
    return inPlace ? image : out;
}

}  // namespace

TEST(IterativeToneMapping, OneRepetitionIsOneLocalAndOneFinishingPass)
{
    const Image source = scene();
    const auto params = iterParams();
    // 0.99 * 0.501 + 0.01 = 0.50599, the strength both finishing settings below are derived from.
    const float P = 0.99f * 0.501f + 0.01f;
    for (int brilliance : {0, 1}) {
        const Image core = runCore(3, 1, *params, source, false, brilliance, 1 - brilliance, 0);
        // The same by hand: D = 1 for both drivers, finishing radius R = 3.
        start(3, 1);
        MP_Params q = *params;
        setFlatCurve(&q, 5, 1.0f);
        q.p[6][0] = 0.0f;
        q.p[6][1] = 100.0f;
        Image work(source.size());
        std::vector<uint16_t> plane((size_t)kW * kH), b1(source.size()), b2(source.size());
        Image in = source;
        ASSERT_EQ(MP_calcPixelTMlocalCore(kW, kH, in.data(), work.data(), 6, 6, &q, plane.data(), b2.data()),
                  MP_SUCCESS);
        // These rows still hold the base pass's settings; clearing them leaves only the finishing
        // values set below. Row 2 gets six new knots instead.
        std::memset(q.p[0], 0, sizeof(q.p[0]));
        std::memset(q.p[1], 0, sizeof(q.p[1]));
        std::memset(q.p[3], 0, sizeof(q.p[3]));
        q.p[0][0] = 3.0f;
        q.p[3][1] = 100.0f;
        if (brilliance) {
            // P * 0.1 / 0.25 = 0.2024 stays under the cap of 0.5, so the setting becomes 0.2976.
            q.p[1][0] = 0.5f - std::min(0.5f, P * 0.1f / 0.25f);
            const float y[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
            // Even entries hold x, odd ones y: k = 2 gives the knot (0.4, 1.0).
            for (int k = 0; k < 6; ++k)
                q.p[2][2 * k + 1] = y[k], q.p[2][2 * k] = 0.2f * (float)k;
            ASSERT_EQ(MP_calcPixelSoftContrastIter(kW, kH, work.data(), work.data(), 6, 6, &q, plane.data(), b2.data(),
                                                   b1.data()),
                      MP_SUCCESS);
        } else {
            // P * 0.5 / 0.25 = 1.012 is capped at 0.5, so the setting ends at 1.0.
            q.p[1][0] = std::min(0.5f, P * 0.5f / 0.25f) + 0.5f;
            const float y[6] = {1.0f, 0.9f, 0.65f, 0.35f, 0.1f, 0.0f};
            for (int k = 0; k < 6; ++k)
                q.p[2][2 * k + 1] = y[k], q.p[2][2 * k] = 0.2f * (float)k;
            ASSERT_EQ(MP_calcPixelSoftDetailIter(kW, kH, work.data(), work.data(), 6, 6, &q, plane.data(), b2.data(),
                                                 b1.data()),
                      MP_SUCCESS);
        }
        MP_Release();
        EXPECT_EQ(core, work) << brilliance;
        // Two untouched images would also be equal, so the result must differ from the source too.
        EXPECT_NE(core, source);
    }
}

TEST(IterativeToneMapping, ProgressInEqualSharesNeverFalling)
{
    const Image source = scene();
    const auto params = iterParams();
    // With gradation on, each of the two repetitions has three shares, hence the sixths below.
    start(3, 2, 0.5f);
    MP_SetProgressEngineReporter(recordReport);
    g_iProgressStageId = 0;
    g_fProgressOffset = 0.0f;
    g_fProgressScale = 1.0f;
    g_reports.clear();
    Image image = source;
    Image out(source.size());
    MP_Params block = *params;
    EXPECT_EQ(MP_calcPixelTMitercontrast(kW, kH, image.data(), out.data(), 6, 6, &block), MP_SUCCESS);
    MP_SetProgressEngineReporter(nullptr);
    g_iProgressStageId = -1;
    // A range left narrowed would squeeze the reports of whatever runs next.
    EXPECT_EQ(g_fProgressOffset, 0.0f);
    EXPECT_EQ(g_fProgressScale, 1.0f);
    MP_Release();
    // Calling back() on an empty list is undefined, so the test stops here if nothing was
    // reported.
    ASSERT_FALSE(g_reports.empty());
    EXPECT_TRUE(std::is_sorted(g_reports.begin(), g_reports.end()));
    // Gradation and the finishing soft detail close their shares: 2/6, 3/6, 5/6 and 6/6.
    for (float end : {2.0f / 6.0f, 3.0f / 6.0f, 5.0f / 6.0f, 1.0f})
        EXPECT_TRUE(std::any_of(g_reports.begin(), g_reports.end(), [&](float r) { return std::abs(r - end) < 1e-5f; }))
            << end;
    EXPECT_LE(g_reports.back(), 1.0f + 1e-5f);
}

TEST(IterativeToneMapping, NoBasePassAndNoFinishingKeepTheSource)
{
    // Pass kind 7 runs no base pass; without a finishing flag nothing else runs and the work image is the source.
    const Image source = scene();
    EXPECT_EQ(runCore(3, 2, *iterParams(), source, false, 0, 0, 7), source);
    // With the finishing pass it is the soft detail of the source alone.
    EXPECT_NE(runCore(3, 1, *iterParams(), source, false, 0, 1, 7), source);
}

TEST(IterativeToneMapping, SameBytesAtEveryThreadCountInPlaceAndBlended)
{
    const Image source = scene();
    // Kind 2 is paired with the soft contrast finish, kinds 0 and 1 with soft detail.
    for (int passKind : {0, 1, 2})
        for (const auto& params : {iterParams(), iterParams(0.8f, 60.0f)}) {
            const Image one = runCore(1, 2, *params, source, false, passKind == 2, passKind != 2, passKind);
            EXPECT_NE(one, source);
            for (int threads : {3, 8}) {
                EXPECT_EQ(runCore(threads, 2, *params, source, false, passKind == 2, passKind != 2, passKind), one)
                    << passKind << " at " << threads;
            }
            EXPECT_EQ(runCore(8, 2, *params, source, true, passKind == 2, passKind != 2, passKind), one) << passKind;
        }
}

TEST(IterativeToneMapping, FailingPassLeavesTheDestination)
{
    // The luminance retinex cannot have its accumulation buffer: the run stops with -1.
    const Image source = scene();
    start(3, 2);
    // A buffer kept from earlier could serve the request without the hook being asked.
    MP_ClearBufferForced();
    static const uint64_t s_accumulation = (uint64_t)kW * kH * 3 * sizeof(float);
    // Only requests of exactly 64 * 48 * 3 * 4 = 36864 bytes are refused; other sizes go through.
    MP_SetAllocationHook([](uint64_t size) { return size != s_accumulation; });
    Image image = source;
    Image out(source.size(), 99);
    MP_Params block = *iterParams();
    EXPECT_EQ(MP_calcPixelTMiterCore(kW, kH, image.data(), out.data(), 6, 6, &block, 0, 1, 1), MP_OUTOFMEMORY);
    MP_SetAllocationHook(nullptr);
    MP_Release();
    EXPECT_EQ(out, Image(source.size(), 99));
    EXPECT_EQ(image, source);
}
