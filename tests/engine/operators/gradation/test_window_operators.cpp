/*
 * Runs the erode, dilate, Doppler, artifact removal and dither operators by name on small
 * synthetic pictures and checks pixels, progress reports, refused allocations and cancelled runs.
 * A builder fills a fresh parameter block, runSucceeding or runOperator takes it through the
 * engine together with a picture, and the test reads pixels back or compares whole images.
 * Panorama mode, the cancel request and the allocation hook are set outside the parameter block
 * and outlast a call, so a test that sets one in its own body resets it at the end. The bit tests
 * near the end compare runs across thread counts, in place or not, and with the fast path on and
 * off.
 */
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/gradation/window_operators.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "tests/engine/operators/effect_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

namespace {

// The fixed seed gives the same picture for the same arguments, so two runs of an operator can be
// compared bit for bit.
Image noiseImage(int width, int height, unsigned seed = 3)
{
    std::mt19937 random(seed);
    Image image((size_t)width * height * 3);
    for (uint16_t& v : image)
        v = (uint16_t)(random() & 0xFFFF);
    return image;
}

// Curve of six points at x = 0, 0.2, ..., 1, all at height y, in row `row`.
void flatCurve(MP_Params& params, int row, float y)
{
    // Points are stored as x, y pairs, so point i takes entries 2i and 2i + 1: point 3 puts 0.6 in
    // entry 6 and y in entry 7.
    for (int i = 0; i < 6; ++i) {
        params.p[row][2 * i] = 0.2f * (float)i;
        params.p[row][2 * i + 1] = y;
    }
}

void setGrey(Image& image, int width, int x, int y, uint16_t v)
{
    // Three values per pixel, row by row: in a picture 13 wide, (4, 4) starts at (4 * 13 + 4) * 3
    // = 168. Nothing checks x and y here, so they must lie inside the picture.
    uint16_t* p = &image[((size_t)y * width + x) * 3];
    p[0] = p[1] = p[2] = v;
}

// A white 5 x 5 square at (4..8, 4..8) on black, 13 x 13.
Image whiteSquare()
{
    Image image = flatImage(13, 13, 0);
    for (int y = 4; y <= 8; ++y)
        for (int x = 4; x <= 8; ++x)
            setGrey(image, 13, x, y, 65535);
    return image;
}

// Serves erode and dilate alike. The tests below count on ten passes per unit of amount: 0.1 is
// one full pass, 0.25 is two and a half. Row 3 is the blend row that kCases names.
std::unique_ptr<MP_Params> erodeParams(float amount)
{
    auto params = ::blankParams();
    params->p[0][0] = amount;
    params->p[1][0] = 0.5f;
    flatCurve(*params, 2, 1.0f);
    params->p[3][1] = 100.0f;
    return params;
}

// The size sets the window radius; the edge test below expects 1, 5 and 10 for sizes 0, 0.5 and 1.
std::unique_ptr<MP_Params> dopplerParams(float size)
{
    auto params = ::blankParams();
    params->p[0][0] = size;
    params->p[1][0] = 0.5f;
    flatCurve(*params, 2, 1.0f);
    params->p[3][1] = 100.0f;
    return params;
}

// Row 0 weights the square sizes, row 1 limits how large they grow, and row 2 sets the levels of
// the error diffusion that follows the smoothing; 1 there means 14 levels.
std::unique_ptr<MP_Params> artifactsParams(float levels)
{
    auto params = ::blankParams();
    params->p[0][0] = 0.3f;
    params->p[1][0] = 0.5f;
    params->p[2][0] = levels;
    params->p[3][1] = 100.0f;
    return params;
}

// There is no curve here, and the blend row is 1 instead of 3. A setting of 1 gives 32 coarse
// steps, while 0 must stay within 2 units of the source.
std::unique_ptr<MP_Params> ditherParams(float levels)
{
    auto params = ::blankParams();
    params->p[0][0] = levels;
    params->p[1][1] = 100.0f;
    return params;
}

using WindowOperators = EffectEngineTest;

TEST_F(WindowOperators, ErodeDarkensTheRingOfAWhiteSquare)
{
    const Image square = whiteSquare();
    const Image out = runSucceeding("MP_calcPixelErode", 13, 13, square, *erodeParams(0.1f));
    for (int y = 4; y <= 8; ++y)
        for (int x = 4; x <= 8; ++x) {
            // One pass reaches one pixel, so only the outer ring of the square has black
            // neighbours. The inner 3 x 3 at 5..7 may lose one unit to rounding.
            const bool ring = x == 4 || x == 8 || y == 4 || y == 8;
            if (ring) {
                EXPECT_LT(pixelAt(out, 13, x, y)[0], 60000) << x << ", " << y;
            } else {
                EXPECT_GE(pixelAt(out, 13, x, y)[0], 65534) << x << ", " << y;
            }
        }
    EXPECT_EQ(pixelAt(out, 13, 0, 0)[0], 0);
}

TEST_F(WindowOperators, DilateWhitensTheBlackRingAroundIt)
{
    const Image square = whiteSquare();
    const Image out = runSucceeding("MP_calcPixelDilate", 13, 13, square, *erodeParams(0.1f));
    for (int y = 2; y <= 10; ++y)
        for (int x = 2; x <= 10; ++x) {
            // The larger of the two axis distances from the centre (6, 6): 0 to 2 is the square, 3
            // the black ring touching it, 4 the next ring. Pixel (3, 5) gives 3 and must turn
            // white; (2, 6) gives 4 and must stay black.
            const int ring = std::max(std::abs(x - 6), std::abs(y - 6));
            if (ring == 3) {
                EXPECT_GE(pixelAt(out, 13, x, y)[0], 65534) << x << ", " << y;
            } else if (ring == 4) {
                EXPECT_EQ(pixelAt(out, 13, x, y)[0], 0) << x << ", " << y;
            }
        }
}

TEST_F(WindowOperators, ErodePassesFollowTheAmount)
{
    // More passes reach further in; a negative amount returns the input.
    const Image square = whiteSquare();
    // Two passes: the first darkens the outer ring, the second carries that darkness on to (5, 5),
    // which a single pass leaves white.
    const Image two = runSucceeding("MP_calcPixelErode", 13, 13, square, *erodeParams(0.2f));
    EXPECT_LT(pixelAt(two, 13, 5, 5)[0], 65000);
    EXPECT_EQ(runSucceeding("MP_calcPixelErode", 13, 13, square, *erodeParams(-0.5f)), square);
    EXPECT_EQ(runSucceeding("MP_calcPixelDilate", 13, 13, square, *erodeParams(-0.5f)), square);
}

TEST_F(WindowOperators, PanoramaWrapsTheWindowRound)
{
    // A white last column: its right neighbour is column 0 only in panorama mode.
    const int W = 9, H = 5;
    Image image = flatImage(W, H, 0);
    for (int y = 0; y < H; ++y)
        setGrey(image, W, W - 1, y, 65535);
    for (const char* name : {"MP_calcPixelDilate", "MP_calcPixelDoppler"}) {
        // The name is a plain pointer, so it becomes a std::string to compare text instead of
        // addresses. Both settings reach one column, so column 0 can pick up white only by
        // wrapping round to column 8.
        auto params = std::string(name) == "MP_calcPixelDilate" ? erodeParams(0.1f) : dopplerParams(0.0f);
        EXPECT_EQ(pixelAt(runSucceeding(name, W, H, image, *params), W, 0, 2)[0], 0) << name;
        MP_UI_SetPanoramaMode(1);
        EXPECT_GT(pixelAt(runSucceeding(name, W, H, image, *params), W, 0, 2)[0], 1000) << name;
        // Without this reset the next name would run its unwrapped half in panorama mode.
        MP_UI_SetPanoramaMode(0);
    }
}

TEST_F(WindowOperators, DopplerPullsAcrossAnEdgeWithinItsRadius)
{
    // 10,000 | 50,000, the edge between columns 29 and 30.
    const int W = 60, H = 9;
    Image edge((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            setGrey(edge, W, x, y, x < 30 ? 10000 : 50000);
    const struct {
        float size;
        int radius;
    } cases[] = {{0.0f, 1}, {0.5f, 5}, {1.0f, 10}};
    for (const auto& c : cases) {
        const Image out = runSucceeding("MP_calcPixelDoppler", W, H, edge, *dopplerParams(c.size));
        for (int x = 0; x < W; ++x) {
            const int before = pixelAt(edge, W, x, 4)[1], after = pixelAt(out, W, x, 4)[1];
            // Columns to the nearest pixel of the other side, so 29 and 30 both give 1. With
            // radius 5, columns 25 to 34 must change while 24 and 35 must not.
            const int distance = x < 30 ? 30 - x : x - 29;
            if (distance <= c.radius) {
                EXPECT_GT(std::abs(after - before), 100) << "r " << c.radius << ", x " << x;
            } else {
                EXPECT_NEAR(after, before, 1) << "r " << c.radius << ", x " << x;
            }
            // Towards the other side, never past it.
            EXPECT_GE(after, 9999);
            EXPECT_LE(after, 50000);
        }
    }
}

TEST_F(WindowOperators, FlatPicturesComeBackWithinOneUnit)
{
    const Image flat = flatImage(31, 23, 33333);
    for (const char* name : {"MP_calcPixelDoppler", "MP_calcPixelRemoveArtifacts"}) {
        auto params = std::string(name) == "MP_calcPixelRemoveArtifacts" ? artifactsParams(0.0f) : dopplerParams(1.0f);
        const Image out = runSucceeding(name, 31, 23, flat, *params);
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], 33333, 1) << name << " at " << i;
    }
}

// The diffusion of a flat picture written out from the rule: every pixel of
// the flat image is perfectly flat (weight 65535), errors in 128 steps, the
// shares 7, 3, 5, 1 to the right, below-left, below and below-right where
// those exist.
Image referenceDiffusion(int W, int H, uint16_t value, float levels)
{
    // Holds the running picture: shares are added to pixels not yet visited, and int leaves room
    // for the sum before it is capped.
    std::vector<int> work((size_t)W * H * 3, value);
    Image out(work.size());
    const float k = 0.000015259022f;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t at = ((size_t)y * W + x) * 3 + c;
                const float v = (float)work[at] * k;
                // The cast truncates, so q is the level at or below v. For 30001 and 14 levels, v
                // * levels is about 6.41, q is 6 / 14 = 0.4286, the pixel is written as 28086, and
                // e is (int)(0.0292 * 128) = 3.
                const float q = (float)(int)(v * levels) * (1.0f / levels);
                const int e = (int)((v - q) * 128.0f);
                auto give = [&](int dx, int dy, int f) {
                    int& r = work[((size_t)(y + dy) * W + x + dx) * 3 + c];
                    // The shift by 11 divides by 2048, which is 16 shares times 128 error steps.
                    // With e = 3 the right neighbour gains (65535 * 7 * 3) >> 11 = 671 and becomes
                    // 30672.
                    r = std::min(65535, r + ((65535 * f * e) >> 11));
                };
                // Each target comes later in scan order, so a pixel is read only after its shares
                // have arrived. A share that would leave the picture is dropped, not handed to
                // another neighbour.
                if (x < W - 1)
                    give(1, 0, 7);
                if (y < H - 1) {
                    if (x >= 1)
                        give(-1, 1, 3);
                    give(0, 1, 5);
                    if (x < W - 1)
                        give(1, 1, 1);
                }
                out[at] = (uint16_t)(int)(std::min(1.0f, q) * 65535.0f);
            }
    return out;
}

TEST_F(WindowOperators, RemoveArtifactsDiffusesWithFlatnessOnAFlatPicture)
{
    // Width 1 passes errors only downwards, width 2 leaves each pixel without one side, and width
    // 7 has inner columns that give all four shares.
    for (int width : {1, 2, 7}) {
        const int H = 5;
        const Image flat = flatImage(width, H, 30001);
        const Image out = runSucceeding("MP_calcPixelRemoveArtifacts", width, H, flat, *artifactsParams(1.0f));
        EXPECT_EQ(out, referenceDiffusion(width, H, 30001, 14.0f)) << width;
    }
}

TEST_F(WindowOperators, RemoveArtifactsSmoothsNoiseAndKeepsAnEdge)
{
    // Two noisy halves; the largest square (radius 31) of the pixels measured
    // stays inside the left one.
    const int W = 200, H = 32;
    std::mt19937 random(9);
    Image image((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            setGrey(image, W, x, y, (uint16_t)((x < 100 ? 8000 : 56000) + (int)(random() % 201) - 100));
    // Scale weights falling off linearly (p0 = 1): the wide squares count.
    auto params = artifactsParams(0.0f);
    params->p[0][0] = 1.0f;
    const Image out = runSucceeding("MP_calcPixelRemoveArtifacts", W, H, image, *params);
    auto spread = [&](const Image& im) {
        int lo = 65535, hi = 0;
        // Column 59 plus radius 31 reaches column 90, short of the edge at 100. The noise spans at
        // most 200 units here, so the smoothed spread has to fall below 100.
        for (int y = 8; y < 24; ++y)
            for (int x = 4; x < 60; ++x) {
                lo = std::min<int>(lo, pixelAt(im, W, x, y)[0]);
                hi = std::max<int>(hi, pixelAt(im, W, x, y)[0]);
            }
        return hi - lo;
    };
    EXPECT_LT(spread(out), spread(image) / 2);
    // The edge pixels keep their side.
    EXPECT_LT(pixelAt(out, W, 99, 16)[0], 14000);
    EXPECT_GT(pixelAt(out, W, 100, 16)[0], 50000);
}

TEST_F(WindowOperators, RemoveArtifactsHoldsTheReachAtEleven)
{
    const Image source = noiseImage(40, 12);
    auto params = artifactsParams(0.5f);
    params->p[1][0] = 1.5f;
    const Image held = runSucceeding("MP_calcPixelRemoveArtifacts", 40, 12, source, *params);
    // Both settings must already be past the limit, so the outputs have to match exactly. A limit
    // that took effect only above 1.25 would let the two runs differ.
    params->p[1][0] = 1.25f;
    EXPECT_EQ(held, runSucceeding("MP_calcPixelRemoveArtifacts", 40, 12, source, *params));
}

TEST_F(WindowOperators, DiffusionReportsEvery1024Rows)
{
    const int W = 2, H = 2500;
    MP_SetProgressEngineReporter(recordProgress);
    for (const char* name : {"MP_calcPixelRemoveArtifacts", "MP_calcPixelDitherFS"}) {
        g_progress.clear();
        auto params = std::string(name) == "MP_calcPixelDitherFS" ? ditherParams(0.9f) : artifactsParams(0.9f);
        Image image = noiseImage(W, H);
        // The same buffer is source and destination, with 6 bytes per pixel. The last two
        // arguments are the start 0.2 and the share 0.5 onto which the operator's own progress
        // from 0 to 1 is mapped.
        ASSERT_EQ(MP_calcCPUKernel(name, W, H, image.data(), image.data(), 6, 6, params.get(), 2, 0.2f, 0.5f),
                  MP_SUCCESS);
        ASSERT_GE(g_progress.size(), 3u) << name;
        // The diffusion's three reports are counted from the end, because smoothing reports may
        // come before them.
        const size_t n = g_progress.size();
        for (int i = 0; i < 3; ++i) {
            // Rows 0, 1024 and 2048 report; 3072 would lie past the last row. Diffusion takes the
            // last 0.3 of the share, so row 1024 gives (0.4096 * 0.3 + 0.7) * 0.5 + 0.2 = 0.61144.
            const float y = 1024.0f * (float)i;
            EXPECT_FLOAT_EQ(g_progress[n - 3 + i], (y / (float)H * 0.3f + 0.7f) * 0.5f + 0.2f) << name;
        }
        if (std::string(name) == "MP_calcPixelRemoveArtifacts") {
            // The smoothing rounds before them, ending at 0.7 of the share.
            ASSERT_GE(n, 4u);
            EXPECT_FLOAT_EQ(g_progress[n - 4], 0.7f * 0.5f + 0.2f);
        }
    }
}

TEST_F(WindowOperators, ErodeReportsAfterEveryPass)
{
    MP_SetProgressEngineReporter(recordProgress);
    g_progress.clear();
    auto params = erodeParams(0.25f);  // passes of strength 1, 1 and 0.5
    Image image = noiseImage(9, 8);
    ASSERT_EQ(MP_calcCPUKernel("MP_calcPixelErode", 9, 8, image.data(), image.data(), 6, 6, params.get(), 4, 0.1f,
                               0.6f),
              MP_SUCCESS);
    // The half-strength pass counts as a whole one in the progress, so the reports are 0.3, 0.5
    // and 0.7.
    ASSERT_EQ(g_progress.size(), 3u);
    for (int k = 0; k < 3; ++k)
        EXPECT_FLOAT_EQ(g_progress[k], (float)(k + 1) / 3.0f * 0.6f + 0.1f);
}

TEST_F(WindowOperators, DitherWritesOnlyTheLevels)
{
    const Image source = noiseImage(37, 29);
    // There are 33 allowed values including black and white, truncated to integers: j = 1 gives
    // 2047 and j = 16 gives 32767.
    std::set<int> levels;
    for (int j = 0; j <= 32; ++j)
        levels.insert((int)((float)j * 65535.0f / 32.0f));
    const Image coarse = runSucceeding("MP_calcPixelDitherFS", 37, 29, source, *ditherParams(1.0f));
    for (uint16_t v : coarse)
        ASSERT_TRUE(levels.count(v)) << v;
    // The mean brightness survives the dither.
    double a = 0, b = 0;
    for (size_t i = 0; i < source.size(); ++i) {
        a += source[i];
        b += coarse[i];
    }
    // The tolerance is a little less than one step of about 2048.
    EXPECT_NEAR(a / source.size(), b / source.size(), 2000.0);

    const Image fine = runSucceeding("MP_calcPixelDitherFS", 37, 29, source, *ditherParams(0.0f));
    for (size_t i = 0; i < source.size(); ++i)
        ASSERT_NEAR(fine[i], source[i], 2) << i;
}

// Grants everything but the one size it is set to refuse.
uint64_t g_refusedBytes = 0;
bool refuseOneSize(uint64_t size)
{
    return size != g_refusedBytes;
}

TEST_F(WindowOperators, RefusedColumnTableLeavesTheDestination)
{
    const int W = 7, H = 9;
    const Image source = noiseImage(W, H);
    const struct {
        const char* name;
        std::unique_ptr<MP_Params> params;
        // Three or five times the width in 4-byte entries, 84 or 140 bytes at W = 7. It must equal
        // the operator's request exactly, because the hook grants every other size.
        uint64_t tableBytes;
    } cases[] = {
        {"MP_calcPixelErode", erodeParams(0.3f), 3 * W * 4},
        {"MP_calcPixelDoppler", dopplerParams(0.5f), 3 * W * 4},
        {"MP_calcPixelRemoveArtifacts", artifactsParams(0.9f), 5 * W * 4},
    };
    MP_UI_SetPanoramaMode(1);
    for (const auto& c : cases) {
        // Set before the hook is installed, since the hook receives only a size and reads the one
        // to refuse from this global.
        g_refusedBytes = c.tableBytes;
        MP_SetAllocationHook(refuseOneSize);
        int result = 0;
        const Image out = runOperator(c.name, W, H, source, *c.params, false, &result);
        MP_SetAllocationHook(nullptr);
        EXPECT_EQ(result, MP_OUTOFMEMORY) << c.name;
        // 0x5A5A is the fill an untouched separate destination still shows, so a write before the
        // failed allocation would be noticed.
        EXPECT_EQ(out, Image(out.size(), 0x5A5A)) << c.name;
        // The same call with the hook gone must succeed, so a refusal may not spoil later runs.
        EXPECT_EQ(runOperator(c.name, W, H, source, *c.params, false, &result).size(), source.size());
        EXPECT_EQ(result, MP_SUCCESS) << c.name;
    }
    MP_UI_SetPanoramaMode(0);
}

TEST_F(WindowOperators, CancelledRunKeepsTheDestination)
{
    const Image source = noiseImage(11, 13);
    const char* names[] = {"MP_calcPixelErode", "MP_calcPixelDilate", "MP_calcPixelDoppler",
                           "MP_calcPixelRemoveArtifacts"};
    MP_UI_SetCancelRequest(1);
    for (const char* name : names) {
        auto params = std::string(name) == "MP_calcPixelDoppler"            ? dopplerParams(0.5f)
                      : std::string(name) == "MP_calcPixelRemoveArtifacts" ? artifactsParams(0.9f)
                                                                            : erodeParams(0.3f);
        EXPECT_EQ(runOperator(name, 11, 13, source, *params), Image(source.size(), 0x5A5A)) << name;
        // In place there is no fill pattern to look for; the picture itself has to come back
        // unchanged.
        EXPECT_EQ(runOperator(name, 11, 13, source, *params, true), source) << name;
    }
    MP_UI_SetCancelRequest(0);
}

// One operator of the bit comparison. blendRow is the row setBlend writes to. settings is a plain
// function pointer, so the lambdas below cannot capture anything, and it builds a new block per
// combination, which keeps one blend from carrying over into the next.
struct Case {
    const char* name;
    int blendRow;
    std::unique_ptr<MP_Params> (*settings)();
};

const Case kCases[] = {
    {"MP_calcPixelErode", 3, [] { return erodeParams(0.25f); }},
    {"MP_calcPixelDilate", 3, [] { return erodeParams(0.17f); }},
    {"MP_calcPixelDoppler", 3, [] { return dopplerParams(1.0f); }},
    {"MP_calcPixelRemoveArtifacts", 3, [] { return artifactsParams(0.8f); }},
    {"MP_calcPixelDitherFS", 1, [] { return ditherParams(0.7f); }},
};

TEST(WindowOperatorBits, SameOnEveryThreadCountAndInPlace)
{
    const int W = 29, H = 410;
    const Image source = noiseImage(W, H, 17);
    for (const Case& test : kCases)
        for (Blend blend : {Blend::Plain, Blend::MethodAndSet})
            for (int panorama : {0, 1}) {
                // Names the combination in failures raised inside the shared helper, which would
                // otherwise not tell the 20 combinations apart.
                SCOPED_TRACE(std::string(test.name) + (panorama ? " panorama" : "") +
                             (blend == Blend::Plain ? "" : " masked"));
                auto params = test.settings();
                setBlend(*params, test.blendRow, blend, 3.0f);
                expectSameOnEveryThreadCountInPlaceOrNot(test.name, W, H, source, *params,
                                                         [&] { MP_UI_SetPanoramaMode(panorama); });
            }
}

// The eight-pixel form of the widest windows gives the reference bits.
TEST_F(WindowOperators, FastFormsGiveTheReferenceBits)
{
    // 67 is 8 * 8 + 3, so rows do not split evenly into groups of eight pixels and the leftover
    // columns are compared too.
    const int W = 67, H = 45;
    const Image source = noiseImage(W, H, 23);
    for (const char* name : {"MP_calcPixelDoppler", "MP_calcPixelErode", "MP_calcPixelRemoveArtifacts"})
        for (float size : {1.0f, 2.4f})
            for (int panorama : {0, 1}) {
                auto params = std::string(name) == "MP_calcPixelDoppler"   ? dopplerParams(size)
                              : std::string(name) == "MP_calcPixelErode" ? erodeParams(size / 4)
                                                                         : artifactsParams(size / 2.4f);
                // Artefact removal up to squares of radius 15, which fit the width.
                params->p[1][0] = std::string(name) == "MP_calcPixelRemoveArtifacts" ? 0.4f : 0.7f;
                MP_UI_SetPanoramaMode(panorama);
                MP_SetOperatorFastPath(false);
                const Image reference = runSucceeding(name, W, H, source, *params);
                // Turned back on for the second run, which also leaves it on for the tests that
                // follow.
                MP_SetOperatorFastPath(true);
                EXPECT_EQ(runSucceeding(name, W, H, source, *params), reference) << name << " " << size;
                MP_UI_SetPanoramaMode(0);
            }
}

// A panorama narrower than the Doppler window: the window wraps within one
// turn, on every thread count alike.
TEST(WindowOperatorBits, NarrowPanoramaDoppler)
{
    // Size 1 means radius 10, a window of 21 columns over a picture only 6 wide.
    auto params = dopplerParams(1.0f);
    expectSameOnEveryThreadCountInPlaceOrNot("MP_calcPixelDoppler", 6, 90, noiseImage(6, 90), *params,
                                             [] { MP_UI_SetPanoramaMode(1); });
}

}  // namespace
