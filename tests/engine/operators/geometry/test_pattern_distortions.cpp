// The distortions on the geometric pattern that shade or ripple as well:
// airbag, glass structure, twirl and wave distortion.

#include "tests/engine/operators/effect_test_support.h"

#include "engine/compute/cpu_dispatcher.h"
#include "engine/compute/operator_registry.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "engine/texture_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

// A small glass texture in slot 2: every texel different, wrapping badly.
void installGlassTexture(int bytesPerPixel = 6)
{
    // Both sides are odd, so the 117 texels share no simple period with the pictures under test.
    // The buffer comes from malloc and nothing here frees it after MP_SetTexture.
    const int w = 13, h = 9;
    auto* data = (uint16_t*)std::malloc((size_t)w * h * bytesPerPixel);
    // Counts 16-bit values, not bytes: 13 * 9 * 6 / 2 = 351 for six bytes per texel. With three
    // bytes per texel it is 351 / 2 = 175 after rounding down, so the loop stays inside the
    // buffer.
    const int values = w * h * bytesPerPixel / 2;
    // The multiplier is odd, so the products modulo 65536 do not repeat within the table: 0,
    // 40503, 15470 and so on.
    for (int i = 0; i < values; ++i)
        data[i] = (uint16_t)((i * 40503u) & 0xFFFF);
    MP_SetTexture(2, w, h, data, bytesPerPixel);
}

// One table entry: the operator's registered name, the parameter row that setBlend fills, and a
// function that writes the operator's own settings into a blank block.
struct Distortion {
    const char* name;
    int blendRow;
    std::function<void(MP_Params*)> set;
};

// The order matters. Tests pick the glass structure as entry 1 and the wave distortion as entry 3,
// and ProgressCadences keeps its expected counts in the same order.
const Distortion kDistortions[] = {
    {"MP_calcPixelAirbag", 3, [](MP_Params* p) { p->p[0][0] = 0.8f; p->p[1][0] = 0.2f; p->p[2][0] = 0.45f; p->p[2][1] = 0.55f; }},
    {"MP_calcPixelGlasStruct", 3, [](MP_Params* p) { p->p[0][0] = 0.3f; p->p[1][0] = 0.9f; p->p[2][0] = 0.2f; p->p[2][1] = 0.7f; }},
    {"MP_calcPixelTwirl", 4, [](MP_Params* p) { p->p[0][0] = 0.8f; p->p[1][0] = 0.1f; p->p[2][0] = 0.1f; p->p[3][0] = 0.4f; p->p[3][1] = 0.5f; }},
    {"MP_calcPixelWaveDistort", 6,
     [](MP_Params* p) {
         // Rows 0 to 4 hold single values. Row 5 takes the curve as six x, y pairs, from (0.0,
         // 0.2) to (1.0, 0.8), which is why blending only starts at row 6.
         p->p[0][0] = p->p[1][0] = p->p[2][0] = p->p[3][0] = 0.3f;
         p->p[4][0] = 0.1f;
         const float curve[12] = {0.0f, 0.2f, 0.2f, 0.9f, 0.4f, 0.5f, 0.6f, 1.0f, 0.8f, 0.3f, 1.0f, 0.8f};
         std::memcpy(p->p[5], curve, sizeof curve);
         // WaveMovesWithTimeAndCounter compares against 8, so this starting value has to stay
         // different from that.
         p->anim_count = 7.0f;
     }},
};

// Each call builds a fresh block, so a test may change its copy without affecting the next one.
// The settings go in first and the blend row after them.
std::unique_ptr<MP_Params> distortionParamsFor(const Distortion& op, Blend blend)
{
    auto params = blankParams();
    op.set(params.get());
    setBlend(*params, op.blendRow, blend, 5.0f);
    return params;
}

// Kept at file level because the callback receives only an int and a float and has nowhere else to
// count. It must be set to zero before each measured call.
int g_distortionReports = 0;

void countReport(int, float)
{
    ++g_distortionReports;
}

// Joins the engine start to the texture, in that order, so that a test restarting with another
// thread count still finds slot 2 filled.
void init(int threads)
{
    MP_Init("", threads, 1920, 1080);
    installGlassTexture();
}

// Starts on three threads with the glass texture in place. TearDown puts frame number and frame
// rate back to 0, because a test that moves the clock would otherwise change the waves of the next
// one.
class PatternDistortions : public ::testing::Test {
protected:
    void SetUp() override { init(3); }
    void TearDown() override
    {
        MP_SetFrameNumber(0);
        MP_UI_SetVideoFPS(0.0f);
        MP_Release();
    }
};

}  // namespace

// Runs 4 operators in 3 blend modes, 12 comparisons in all. The fixture's engine is released first
// because the helper varies the thread count itself, and the texture function is handed over so
// that it can fill slot 2 for its runs.
TEST_F(PatternDistortions, SameBytesOnOneThreeAndEightThreadsInPlaceOrNot)
{
    constexpr int W = 97, H = 150;
    const Image source = codedImage(W, H);
    MP_Release();
    for (const Distortion& op : kDistortions) {
        // Looked up right after the release, so finding a driver must not depend on a running
        // engine.
        EXPECT_NE(MP_GetOperatorDriver(op.name).driver, nullptr) << op.name;
        for (Blend blend : {Blend::Plain, Blend::Opacity99, Blend::MethodAndSet}) {
            SCOPED_TRACE(::testing::Message() << op.name << " mode " << (int)blend);
            expectSameOnEveryThreadCountInPlaceOrNot(op.name, W, H, source, *distortionParamsFor(op, blend),
                                                     [] { installGlassTexture(); });
        }
    }
    // Leaves a started engine behind, as SetUp did, for TearDown to reset and release.
    init(3);
}

TEST_F(PatternDistortions, GlassWithoutAUsableTextureWritesNothing)
{
    const Image source = codedImage(40, 30);
    auto params = distortionParamsFor(kDistortions[1], Blend::Plain);
    // 0 stands for an empty slot, 3 for a texture with three bytes per texel instead of six. Both
    // must be refused with the same result code.
    for (int bytesPerPixel : {0, 3}) {
        if (bytesPerPixel == 0)
            MP_FreeTexture(2);
        else
            installGlassTexture(bytesPerPixel);
        int result = 0;
        // A separate destination must still hold its 0x5A5A filling afterwards; in place, further
        // down, the picture itself must be unchanged.
        EXPECT_EQ(runOperator("MP_calcPixelGlasStruct", 40, 30, source, *params, false, &result),
                  Image(source.size(), 0x5A5A));
        EXPECT_EQ(result, MP_OUTOFMEMORY) << bytesPerPixel;
        EXPECT_EQ(runOperator("MP_calcPixelGlasStruct", 40, 30, source, *params, true, &result), source);
        EXPECT_EQ(result, MP_OUTOFMEMORY) << bytesPerPixel;
    }
}

TEST_F(PatternDistortions, GlassOfNoStrengthLeavesThePicture)
{
    const Image source = codedImage(60, 40);
    auto params = distortionParamsFor(kDistortions[1], Blend::Plain);
    // Overrides the 0.9 from the table. The other glass settings stay, so only the strength can
    // account for the picture being kept, within one unit of rounding.
    params->p[1][0] = 0.0f;
    const Image out = runOperator("MP_calcPixelGlasStruct", 60, 40, source, *params);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_LE(std::abs((int)out[i] - (int)source[i]), 1) << i;
}

TEST_F(PatternDistortions, TwirlOfATinyDiscDoesNotTurn)
{
    const Image source = codedImage(80, 60);
    auto params = blankParams();
    // Row 0 sets the size of the disc and row 1 the twist. At size 0 the two extreme twists, 0 and
    // 1, must give identical pictures.
    params->p[0][0] = 0.0f;
    params->p[3][0] = params->p[3][1] = 0.5f;
    params->p[4][1] = 100.0f;
    params->p[1][0] = 0.0f;
    const Image left = runOperator("MP_calcPixelTwirl", 80, 60, source, *params);
    params->p[1][0] = 1.0f;
    EXPECT_EQ(runOperator("MP_calcPixelTwirl", 80, 60, source, *params), left);
    // Turned inside a wide disc, the two twists differ.
    params->p[0][0] = 1.0f;
    // The twist is still 1 here from the comparison above; it goes back to 0 for the second
    // picture.
    const Image right = runOperator("MP_calcPixelTwirl", 80, 60, source, *params);
    params->p[1][0] = 0.0f;
    EXPECT_NE(runOperator("MP_calcPixelTwirl", 80, 60, source, *params), right);
}

// On a picture whose value is the normalised distance from the centre, the
// full inflation halves the distance a quarter side out and keeps it a
// whole side out; no inflation keeps every distance.
TEST_F(PatternDistortions, AirbagSamplesAtTheProfileDistance)
{
    // At 200 pixels a side, one pixel is 0.005 of the side. The tolerance of 0.003 below is
    // therefore about 0.6 of a pixel.
    constexpr int S = 200;
    Image distance((size_t)S * S * 3);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const float dx = (float)(x - S / 2) / S, dy = (float)(y - S / 2) / S;
            // The largest distance is at the corner (0, 0), about 0.707, which gives roughly 46340
            // and fits into 16 bits.
            const uint16_t v = (uint16_t)(std::sqrt(dx * dx + dy * dy) * 65535.0f);
            uint16_t* p = &distance[((size_t)y * S + x) * 3];
            p[0] = p[1] = p[2] = v;
        }
    auto params = blankParams();
    params->p[2][0] = params->p[2][1] = 0.5f;
    params->p[3][1] = 100.0f;
    params->p[0][0] = 1.0f;
    const Image inflated = runOperator("MP_calcPixelAirbag", S, S, distance, *params);
    // Pixel (150, 100) lies 0.25 from the centre and must show the value for 0.125. The next line
    // checks the same going upwards, at (100, 50), so both axes are covered.
    EXPECT_NEAR(pixelAt(inflated, S, S / 2 + S / 4, S / 2)[0] / 65535.0, 0.125, 0.003);
    EXPECT_NEAR(pixelAt(inflated, S, S / 2, S / 2 - S / 4)[1] / 65535.0, 0.125, 0.003);
    params->p[0][0] = 0.0f;
    const Image kept = runOperator("MP_calcPixelAirbag", S, S, distance, *params);
    // Row 77 lies off the centre line, so both axes enter the distance. Neighbouring pixels differ
    // by up to 328 units, so a tolerance of 40 allows about an eighth of a pixel.
    for (int x : {10, 60, 120, 190})
        EXPECT_NEAR(pixelAt(kept, S, x, 77)[0], pixelAt(distance, S, x, 77)[0], 40) << x;
}

// The stripes are six pixels wide and jump between 5000 and 60000, so even a small sideways shift
// breaks the limit of 4 at an edge. A vertical shift would not show, as each column has one value.
TEST_F(PatternDistortions, WaveWithoutAmplitudeKeepsVerticalStripes)
{
    constexpr int W = 120, H = 90;
    Image stripes((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                stripes[((size_t)y * W + x) * 3 + c] = (x / 6) % 2 ? 60000 : 5000;
    auto params = blankParams();
    params->p[0][0] = params->p[1][0] = 0.3f;
    params->p[6][1] = 100.0f;
    for (int k = 0; k < 6; ++k)
        params->p[5][2 * k] = 0.2f * (float)k;  // curve flat at 0
    const Image out = runOperator("MP_calcPixelWaveDistort", W, H, stripes, *params);
    // The top and bottom three rows are left out of both checks.
    for (int y = 3; y < H - 3; ++y)
        for (int x = 0; x < W; ++x)
            ASSERT_LE(std::abs((int)pixelAt(out, W, x, y)[0] - (int)pixelAt(stripes, W, x, y)[0]), 4)
                << x << ", " << y;

    // A curve flat at 1 brightens every pixel by the gain, 1.001 to 1.501.
    for (int k = 0; k < 6; ++k)
        params->p[5][2 * k + 1] = 1.0f;
    const Image bright = runOperator("MP_calcPixelWaveDistort", W, H, stripes, *params);
    for (int y = 3; y < H - 3; ++y)
        for (int x = 1; x < W - 1; ++x) {
            // Measured against the first output, not the stripes, so what the operator does
            // without gain cancels out. A value of 5000 may end between about 5004 and 7506; the
            // lower bound is capped at 65535 because bright pixels clip.
            const int was = pixelAt(out, W, x, y)[0], now = pixelAt(bright, W, x, y)[0];
            ASSERT_GE(now, std::min(65535, (int)(was * 1.001f) - 1)) << x << ", " << y;
            ASSERT_LE(now, (int)(was * 1.501f) + 1) << x << ", " << y;
        }
}

// The waves move with the frame time and the animation counter; luminance
// weights summing far above 1 stay inside the curve table.
TEST_F(PatternDistortions, WaveMovesWithTimeAndCounter)
{
    const Image source = codedImage(70, 50);
    auto params = distortionParamsFor(kDistortions[3], Blend::Plain);
    const Image first = runOperator("MP_calcPixelWaveDistort", 70, 50, source, *params);
    EXPECT_EQ(runOperator("MP_calcPixelWaveDistort", 70, 50, source, *params), first);
    params->anim_count = 8.0f;
    EXPECT_NE(runOperator("MP_calcPixelWaveDistort", 70, 50, source, *params), first);
    // The counter returns to 7 before the clock moves, so the next difference can come only from
    // the frame time: frame 30 at 30 frames per second.
    params->anim_count = 7.0f;
    MP_UI_SetVideoFPS(30.0f);
    MP_SetFrameNumber(30);
    EXPECT_NE(runOperator("MP_calcPixelWaveDistort", 70, 50, source, *params), first);
    // The weights now sum to 12, so white would weigh in at twelve times full scale. Only the
    // result code is checked.
    params->lumr = params->lumg = params->lumb = 4.0f;
    int result = -9;
    runOperator("MP_calcPixelWaveDistort", 70, 50, source, *params, false, &result);
    EXPECT_EQ(result, MP_SUCCESS);
}

// 1,100 rows on one thread are 17 rounds: the glass structure and the wave
// distortion report after rounds 0, 4, 8, 12 and 16, the others after 0, 8
// and 16.
TEST_F(PatternDistortions, ProgressCadences)
{
    constexpr int W = 20, H = 1100;
    // The fixture started three threads. The expected counts hold for one thread, so the engine is
    // restarted.
    MP_Release();
    init(1);
    const Image source = codedImage(W, H);
    // In the order of kDistortions: airbag, glass structure, twirl, wave distortion.
    const int expected[] = {3, 5, 3, 5};
    MP_SetProgressEngineReporter(countReport);
    for (size_t i = 0; i < std::size(kDistortions); ++i) {
        auto params = distortionParamsFor(kDistortions[i], Blend::Plain);
        Image src = source, dst(source.size());
        g_distortionReports = 0;
        EXPECT_EQ(MP_calcCPUKernel(kDistortions[i].name, W, H, src.data(), dst.data(), 6, 6, params.get(), 0, 0.0f,
                                   1.0f),
                  MP_SUCCESS);
        EXPECT_EQ(g_distortionReports, expected[i]) << kDistortions[i].name;
    }
    // Detached before TearDown so that later engine calls no longer reach the counter.
    MP_SetProgressEngineReporter(nullptr);
}
