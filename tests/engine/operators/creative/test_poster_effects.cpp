// Posterize, pop art and psychedelic colours.

#include "tests/engine/operators/effect_test_support.h"

#include "engine/compute/operator_registry.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/scratch_buffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

constexpr const char* kPosterize = "MP_calcPixelPosterize";
constexpr const char* kPopart = "MP_calcPixelPopart";
constexpr const char* kPsycho = "MP_calcPixelPsycho";

// Curve of six points at x = 0, 0.2, ..., 1, all at height y, in row `row`.
void flatPosterCurve(MP_Params& params, int row, float y)
{
    for (int i = 0; i < 6; ++i) {
        params.p[row][2 * i] = 0.2f * (float)i;
        params.p[row][2 * i + 1] = y;
    }
}

Image pixels(std::initializer_list<std::array<uint16_t, 3>> list)
{
    Image image;
    for (const auto& p : list)
        image.insert(image.end(), p.begin(), p.end());
    return image;
}

void expectNear(const Image& a, const Image& b, int tolerance)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        ASSERT_LE(std::abs((int)a[i] - (int)b[i]), tolerance) << "value " << i << ": " << a[i] << " " << b[i];
}

bool refuseAllPoster(uint64_t)
{
    return false;
}

class PosterEffects : public EffectEngineTest {
protected:
    void TearDown() override
    {
        MP_SetAllocationHook(nullptr);
        EffectEngineTest::TearDown();
    }
};

}  // namespace

TEST_F(PosterEffects, RegisteredByName)
{
    for (const char* name : {kPosterize, kPopart, kPsycho})
        EXPECT_NE(MP_GetOperatorDriver(name).driver, nullptr) << name;
}

// Levels 0.302 apart: a luminance below the first level gets the gain 0.005,
// one in the middle is brought down to 0.302 x 0.99 + 0.005 of itself; the
// three channels of a pixel share one gain, and black stays black.
TEST_F(PosterEffects, PosterizeBringsTheLuminanceDownToItsLevel)
{
    auto params = blankParams();
    params->lumr = 0.25f;
    params->lumg = 0.5f;
    params->lumb = 0.25f;
    params->p[1][1] = 100.0f;
    const Image source = pixels({{10000, 10000, 10000}, {32768, 32768, 32768}, {0, 0, 0}, {40000, 30000, 20000}});
    const Image out = runSucceeding(kPosterize, 4, 1, source, *params);
    expectNear(Image(out.begin(), out.begin() + 9), pixels({{50, 50, 50}, {19757, 19757, 19757}, {0, 0, 0}}), 1);
    // Luminance 30000 / 65535 lies on the second level: gain 0.302 / lum x 0.99 + 0.005.
    const double gain = 0.302 / (30000.0 / 65535.0) * 0.99 + 0.005;
    EXPECT_NEAR(out[9], 40000 * gain, 2.0);
    EXPECT_NEAR(out[10], 30000 * gain, 2.0);
    EXPECT_NEAR(out[11], 20000 * gain, 2.0);

    // The masked path computes the same in floats.
    params->p[1][1] = 99.999f;
    expectNear(runSucceeding(kPosterize, 4, 1, source, *params), out, 2);
}

// Weights that sum to 1.5 would index past the table on a white picture;
// the brightest level holds for them, as for weights that sum to 1.
TEST_F(PosterEffects, PosterizeHoldsOverweightLuminanceAtTheBrightestLevel)
{
    constexpr int W = 16, H = 9;
    auto params = blankParams();
    params->lumr = 0.25f;
    params->lumg = 0.5f;
    params->lumb = 0.25f;
    params->p[1][1] = 100.0f;
    const Image white = flatImage(W, H, 65535);
    const Image expected = runSucceeding(kPosterize, W, H, white, *params);
    expectNear(expected, flatImage(W, H, (uint16_t)(65535.0 * ((1.0 - std::fmod(1.0, 0.302)) * 0.99 + 0.005))), 1);
    params->lumr = 0.5f;
    params->lumg = 0.5f;
    params->lumb = 0.5f;
    EXPECT_EQ(runSucceeding(kPosterize, W, H, white, *params), expected);
    params->p[1][1] = 50.0f;
    expectNear(runSucceeding(kPosterize, W, H, white, *params), flatImage(W, H, (65535 + expected[0]) / 2), 1);
}

// Two tiles a side on a picture 100 wide: output column j and j + 50 both
// take source column 2j (rows likewise), and nothing of the odd columns.
TEST_F(PosterEffects, PopartTilesAreReducedCopiesInTheirOwnHue)
{
    constexpr int W = 100, H = 40;
    auto params = blankParams();
    params->p[0][0] = 0.12f;  // k = 2
    params->p[1][0] = 0.3f;
    params->p[2][0] = 0.8f;
    params->p[3][0] = 0.2f;
    params->p[4][0] = 0.9f;
    params->p[5][1] = 100.0f;
    const Image source = codedImage(W, H);
    const Image out = runSucceeding(kPopart, W, H, source, *params);

    Image odd = source;
    for (int y = 0; y < H; ++y)
        for (int x = 1; x < W; x += 2)
            odd[((size_t)y * W + x) * 3] ^= 0x4321;
    EXPECT_EQ(runSucceeding(kPopart, W, H, odd, *params), out) << "odd columns are never sampled";

    Image column = source;
    for (int y = 0; y < H; ++y)
        column[((size_t)y * W + 14) * 3 + 1] ^= 0x2222;
    const Image changed = runSucceeding(kPopart, W, H, column, *params);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool same =
                std::equal(pixelAt(changed, W, x, y), pixelAt(changed, W, x, y) + 3, pixelAt(out, W, x, y));
            EXPECT_EQ(same, x != 7 && x != 57) << x << " " << y;
        }

    // Left and right tile show the same samples in different hues.
    int differing = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W / 2; ++x)
            differing += !std::equal(pixelAt(out, W, x, y), pixelAt(out, W, x, y) + 3, pixelAt(out, W, x + 50, y));
    EXPECT_GT(differing, W / 2 * H * 9 / 10);
}

// One tile whose hue offset cancels the tile hue (-0.4 turn + 0.4 turn) and
// the saturation kept: each pixel keeps its hue, all three channels scaled
// by one gain that brings the luminance down by less than a level (0.005).
TEST_F(PosterEffects, PopartSingleTileWithoutTurnKeepsTheHue)
{
    constexpr int W = 30, H = 20;
    auto params = blankParams();
    params->p[0][0] = 0.0f;
    params->p[1][0] = 0.9f;
    params->p[2][0] = 0.5f;
    params->p[4][0] = 1.0f;
    params->p[5][1] = 100.0f;
    Image source((size_t)W * H * 3);
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = (uint16_t)(20000 + (i * 7919) % 45000);
    const Image out = runSucceeding(kPopart, W, H, source, *params);
    for (size_t i = 0; i < out.size(); i += 3) {
        const double lum = (0.299 * source[i] + 0.587 * source[i + 1] + 0.114 * source[i + 2]) / 65535.0;
        const double gain = (double)out[i] / source[i];
        EXPECT_NEAR((double)out[i + 1] / source[i + 1], gain, 3e-4) << i;
        EXPECT_NEAR((double)out[i + 2] / source[i + 2], gain, 3e-4) << i;
        EXPECT_LE(gain, 1.0) << i;
        EXPECT_GE(gain * lum, lum * 0.99 - 0.005) << i;
    }
}

// A curve of 0 gives the picture back (within the float round trip); a
// curve of 1 gives the pure round trip, here a turn of a third: red to
// green, green to blue, grey stays grey.
TEST_F(PosterEffects, PsychoMixesTheTurnedHueByItsCurve)
{
    auto params = blankParams();
    params->p[0][0] = 0.5f + 1.0f / 3.0f;
    params->p[1][0] = 0.5f;
    params->p[2][0] = 0.0f;
    params->p[4][1] = 100.0f;
    flatPosterCurve(*params, 3, 0.0f);
    const Image source = codedImage(40, 30);
    expectNear(runSucceeding(kPsycho, 40, 30, source, *params), source, 1);

    flatPosterCurve(*params, 3, 1.0f);
    const Image colours = pixels({{65535, 0, 0}, {0, 40000, 0}, {30000, 30000, 30000}, {0, 0, 0}});
    // Grey has hue 0 and the saturation 0.001 / v, so the turn leaves it
    // 0.001 darker in red and blue.
    expectNear(runSucceeding(kPsycho, 4, 1, colours, *params),
               pixels({{0, 65535, 0}, {0, 0, 40000}, {29934, 30000, 29934}, {0, 0, 0}}), 2);
}

TEST_F(PosterEffects, PopartAndPsychoWithoutScratchWriteNothing)
{
    const Image source = codedImage(20, 10);
    auto params = blankParams();
    params->p[0][0] = 0.3f;
    flatPosterCurve(*params, 3, 1.0f);
    MP_ClearBufferForced();
    MP_SetAllocationHook(refuseAllPoster);
    for (const char* name : {kPopart, kPsycho}) {
        int result = 0;
        EXPECT_EQ(runOperator(name, 20, 10, source, *params, false, &result), Image(source.size(), 0x5A5A)) << name;
        EXPECT_EQ(result, MP_OUTOFMEMORY) << name;
    }
}

// Posterize, pop art and Psycho take eight pixels at a time where the processor
// can; every lane gives the scalar bits, on ragged widths, with weights and
// settings a preset may hold (hue turns far out of range fall back to the
// scalar form), plain and masked.
TEST_F(PosterEffects, VectorFormsGiveTheReferenceBits)
{
    const float nan = std::nanf("");
    const struct {
        const char* name;
        int blendRow;
        float p[5];
        float lumr, lumg, lumb;
    } cases[] = {
        {kPosterize, 1, {0.0f}, 0.299f, 0.587f, 0.114f},
        {kPosterize, 1, {0.7f}, 0.5f, 0.5f, 0.5f},
        {kPosterize, 1, {0.4f}, 3.0f, -1.0f, 0.2f},
        {kPosterize, 1, {1.02f}, 0.299f, 0.587f, 0.114f},
        {kPopart, 5, {0.0f, 0.3f, 0.6f, 0.2f, 0.5f}, 0.299f, 0.587f, 0.114f},
        {kPopart, 5, {0.12f, 0.9f, 1.0f, 0.7f, 0.0f}, 0.25f, 0.5f, 0.25f},
        {kPopart, 5, {0.5f, 0.1f, 0.0f, 1.0f, 1.0f}, 1.0f, 1.0f, 0.5f},
        {kPopart, 5, {1.0f, 0.5f, 0.5f, 0.5f, 0.8f}, 0.299f, 0.587f, 0.114f},
        {kPopart, 5, {0.3f, 400.0f, 0.5f, 0.5f, 0.5f}, 0.299f, 0.587f, 0.114f},
        {kPopart, 5, {0.3f, nan, nan, 0.5f, 0.5f}, 0.299f, 0.587f, 0.114f},
        {kPsycho, 4, {0.8f, 0.5f, 0.3f}, 0.299f, 0.587f, 0.114f},
        {kPsycho, 4, {0.1f, 0.9f, 1.0f}, 1.0f, 1.0f, 0.5f},
        {kPsycho, 4, {0.5f, 0.0f, 300.0f}, 0.299f, 0.587f, 0.114f},
        {kPsycho, 4, {nan, 0.5f, 0.5f}, -0.5f, 3.0f, 0.114f},
    };
    const uint16_t awkward[] = {0, 1, 257, 32767, 32768, 65534, 65535};
    for (const auto& c : cases)
        for (auto [w, h] : {std::pair{37, 11}, {100, 7}, {9, 3}})
            for (float opacity : {100.0f, 99.0f}) {
                SCOPED_TRACE(::testing::Message() << c.name << " p0 " << c.p[0] << " p1 " << c.p[1] << " " << w << " x "
                                                  << h << " opacity " << opacity);
                Image source = bufferCodedImage(w, h);
                for (size_t i = 0; i < source.size(); i += 5)
                    source[i] = awkward[i % 7];
                auto params = blankParams();
                for (int r = 0; r < 5; ++r)
                    params->p[r][0] = c.p[r];
                if (c.name == kPsycho) {
                    const float curve[12] = {0.0f, 0.2f, 0.2f, 0.9f, 0.4f, 0.5f, 0.6f, 1.0f, 0.8f, 0.1f, 1.0f, 0.7f};
                    std::copy(curve, curve + 12, params->p[3]);
                }
                params->lumr = c.lumr;
                params->lumg = c.lumg;
                params->lumb = c.lumb;
                params->p[c.blendRow][1] = opacity;
                MP_SetOperatorFastPath(false);
                const Image reference = runSucceeding(c.name, w, h, source, *params);
                MP_SetOperatorFastPath(true);
                EXPECT_EQ(runSucceeding(c.name, w, h, source, *params), reference);
            }
}

TEST(PosterEffectsThreads, SameBytesOnOneThreeAndEightThreadsInPlaceOrNot)
{
    constexpr int W = 53, H = 150;  // two rounds on one thread
    const Image source = codedImage(W, H);
    const struct {
        const char* name;
        int blendRow;
        void (*settings)(MP_Params&);
    } operators[] = {
        {kPosterize, 1, [](MP_Params& p) { p.p[0][0] = 0.3f; }},
        {kPopart, 5,
         [](MP_Params& p) {
             p.p[0][0] = 0.25f;
             p.p[1][0] = 0.7f;
             p.p[2][0] = 0.6f;
             p.p[3][0] = 0.4f;
             p.p[4][0] = 0.5f;
         }},
        {kPsycho, 4,
         [](MP_Params& p) {
             p.p[0][0] = 0.3f;
             p.p[1][0] = 0.7f;
             p.p[2][0] = 0.6f;
             flatPosterCurve(p, 3, 0.8f);
         }},
    };
    for (const auto& op : operators)
        for (Blend blend : {Blend::Plain, Blend::MethodAndSet}) {
            SCOPED_TRACE(::testing::Message() << op.name << " blend " << (int)blend);
            auto params = blankParams();
            op.settings(*params);
            setBlend(*params, op.blendRow, blend, 9.0f);
            expectSameOnEveryThreadCountInPlaceOrNot(op.name, W, H, source, *params);
        }
}
