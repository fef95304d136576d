/*
 * Checks the polar warp by comparing destination pixels with the source positions they should be
 * read from. The settings follow the image pointers in the order rotation, twist, zoom, centre x,
 * centre y and wrap; 0.5, 0.5, 0, 0.5, 0.5 is neutral. Gradients show where a pixel came from,
 * since each channel encodes a coordinate, while noise serves for exact comparisons between two
 * runs. Destination buffers are often prefilled with a marker value, so a pixel that is not
 * written shows up.
 */
#include "tests/engine/statistics/statistics_fixtures.h"

#include "engine/filters/polar_warp.h"
#include "engine/result_codes.h"
#include "engine/shared_tables.h"

#include <cmath>
#include <cstdlib>

using namespace stats_test;

namespace {

// Channel values rise along x (red), along y (green) and both (blue).
std::vector<uint16_t> gradient(int w, int h)
{
    std::vector<uint16_t> image((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = pixel(image, w, x, y);
            // The values must stay within 16 bits for the gradient to remain linear. Sides up to
            // 72 pixels fit, as 1000 + 71 x 900 = 64900; one more column or row would wrap.
            p[0] = (uint16_t)(1000 + x * 900);
            p[1] = (uint16_t)(1000 + y * 900);
            p[2] = (uint16_t)(1000 + (x + y) * 400);
        }
    return image;
}

// The same seed gives the same picture, so separate runs can be compared exactly.
std::vector<uint16_t> noise(int w, int h, unsigned seed)
{
    std::vector<uint16_t> image((size_t)w * h * 3);
    for (auto& v : image) {
        seed = seed * 1664525u + 1013904223u;
        v = (uint16_t)(seed >> 16);
    }
    return image;
}

class PolarWarp : public EngineTest {};

TEST_F(PolarWarp, NeutralSettingsKeepThePicture)
{
    const int w = 64, h = 48;
    std::vector<uint16_t> src = gradient(w, h), dst(src.size());
    // The tolerance of 40 allows for rounding in the trip through polar coordinates. Red and green
    // rise by 900 per pixel, so it corresponds to a shift of less than a twentieth of a pixel.
    ASSERT_EQ(MP_MT_PolarWarp(w, h, src.data(), dst.data(), 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0), MP_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(dst[i], src[i], 40) << i;

    // The sine table it built on the way.
    EXPECT_EQ(MP_SharedFloatTable1[0], 0.0f);
    // The table spans a full turn in 65536 steps, so index 16384 is a quarter turn and 32768 a
    // half. It is filled by the warp, so these checks must follow the call.
    EXPECT_NEAR(MP_SharedFloatTable1[16384], 1.0f, 1e-6f);
    EXPECT_NEAR(MP_SharedFloatTable1[32768], 0.0f, 1e-4f);
}

TEST_F(PolarWarp, AQuarterMoreRotationTurnsAQuarter)
{
    // rotation 0.75: destination (x, y) reads the source at (cx - dy, cy + dx).
    const int w = 64, h = 64;
    std::vector<uint16_t> src = gradient(w, h), dst(src.size());
    ASSERT_EQ(MP_MT_PolarWarp(w, h, src.data(), dst.data(), 0.75f, 0.5f, 0.0f, 0.5f, 0.5f, 0), MP_SUCCESS);
    // The range keeps away from the edges so that the rotated position stays inside the source: sx
    // = 64 - y runs from 14 to 56, and sy equals x.
    for (int y = 8; y < 56; y += 7)
        for (int x = 8; x < 56; x += 5) {
            // For example, destination (8, 8) reads the source at (56, 8), so red should be near
            // 1000 + 56 x 900 = 51400 and green near 8200.
            const float sx = 32.0f - (y - 32.0f), sy = 32.0f + (x - 32.0f);
            const uint16_t* p = pixel(dst, w, x, y);
            EXPECT_NEAR(p[0], 1000 + sx * 900, 60) << x << ", " << y;
            EXPECT_NEAR(p[1], 1000 + sy * 900, 60) << x << ", " << y;
        }
}

TEST_F(PolarWarp, OutsideTheSourceIsBlackUnlessItWraps)
{
    // Zoom -0.5 doubles the radius: the corners read far outside.
    const int w = 40, h = 30;
    // The destination starts at 1, so black outside the source has to be written rather than left
    // over. With the centre at (20, 15) and the radius doubled, the corner (0, 0) reads near (-20,
    // -15).
    std::vector<uint16_t> src = flatImage(w, h, 500, 600, 700), dst(src.size(), 1);
    ASSERT_EQ(MP_MT_PolarWarp(w, h, src.data(), dst.data(), 0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 0), MP_SUCCESS);
    const uint16_t* corner = pixel(dst, w, 0, 0);
    EXPECT_EQ(corner[0] + corner[1] + corner[2], 0);
    const uint16_t* centre = pixel(dst, w, 20, 15);
    EXPECT_EQ(centre[1], 600);

    // With wrapping on, that same corner takes its colour from inside the picture; as the picture
    // is flat, any wrapped position gives 700.
    ASSERT_EQ(MP_MT_PolarWarp(w, h, src.data(), dst.data(), 0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 1), MP_SUCCESS);
    EXPECT_EQ(pixel(dst, w, 0, 0)[2], 700);
}

TEST_F(PolarWarp, InPlaceEqualsTwoBuffers)
{
    const int w = 37, h = 29;
    const std::vector<uint16_t> src = noise(w, h, 11);
    std::vector<uint16_t> separate(src.size()), inPlace = src;
    ASSERT_EQ(MP_MT_PolarWarp(w, h, src.data(), separate.data(), 0.3f, 0.9f, 0.4f, 0.4f, 0.6f, 1), MP_SUCCESS);
    // Source and destination are the same buffer. The results can only agree if no row is read
    // after it has been overwritten.
    ASSERT_EQ(MP_MT_PolarWarp(w, h, inPlace.data(), inPlace.data(), 0.3f, 0.9f, 0.4f, 0.4f, 0.6f, 1), MP_SUCCESS);
    EXPECT_EQ(inPlace, separate);
}

TEST(PolarWarpThreads, EveryRowIsWrittenWhateverTheThreadCount)
{
    // One thread runs 300 rows in 4 passes, five threads in one.
    const int w = 23, h = 300;
    const std::vector<uint16_t> src = noise(w, h, 5);
    // The two buffers start with different markers, so a row skipped in both runs would still make
    // them differ.
    std::vector<uint16_t> one(src.size(), 7), five(src.size(), 9);
    MP_Init("", 1, 1920, 1080);
    ASSERT_EQ(MP_MT_PolarWarp(w, h, src.data(), one.data(), 0.6f, 0.2f, 0.1f, 0.5f, 0.5f, 1), MP_SUCCESS);
    // A second MP_Init changes the thread count without a release in between; the single
    // MP_Release at the end covers both.
    MP_Init("", 5, 1920, 1080);
    ASSERT_EQ(MP_MT_PolarWarp(w, h, src.data(), five.data(), 0.6f, 0.2f, 0.1f, 0.5f, 0.5f, 1), MP_SUCCESS);
    MP_Release();
    EXPECT_EQ(one, five);
}

TEST_F(PolarWarp, TinyCancelledAndImpossibleImages)
{
    std::vector<uint16_t> one = {100, 200, 300}, out = {1, 1, 1};
    EXPECT_EQ(MP_MT_PolarWarp(1, 1, one.data(), out.data(), 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0), MP_SUCCESS);
    EXPECT_EQ(out, one);

    std::vector<uint16_t> src = noise(16, 16, 3), dst(src.size(), 42);
    const std::vector<uint16_t> before = dst;
    MP_UI_SetCancelRequest(1);
    // A cancelled warp still reports MP_SUCCESS and leaves the destination as it was, so the
    // return code does not tell a caller whether the picture was made.
    EXPECT_EQ(MP_MT_PolarWarp(16, 16, src.data(), dst.data(), 0.6f, 0.5f, 0.0f, 0.5f, 0.5f, 0), MP_SUCCESS);
    EXPECT_EQ(dst, before);
    MP_UI_SetCancelRequest(0);

    // No temporary image for this size: nothing is read or written.
    EXPECT_EQ(MP_MT_PolarWarp(1 << 20, 1 << 20, src.data(), dst.data(), 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0),
              MP_OUTOFMEMORY);
    // The requested size is 2^40 pixels while both buffers hold 256, so the call must give up
    // before it touches either of them.
    EXPECT_EQ(dst, before);
    EXPECT_EQ(MP_MT_PolarWarp(16, 16, nullptr, dst.data(), 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0), MP_ZEROPOINTER);
}

}  // namespace

// A zoom of -1 divides by zero; NaN settings come from broken presets.
// Neither may reach a sample position: every pixel reads black.
TEST_F(PolarWarp, DegenerateSettingsGiveBlackInsteadOfWildReads)
{
    const int w = 24, h = 18;
    const std::vector<uint16_t> source = gradient(w, h);
    const float nan = std::nanf("");
    struct Case {
        const char* label;
        float rotation, twist, zoom, cx, cy;
    };
    // The scale follows 1 / (1 + zoom): -0.5 gives 2, and -1 leaves a zero divisor. The second row
    // keeps the twist neutral so that the zoom acts alone, and each NaN row spoils a single
    // setting.
    const Case cases[] = {
        {"zoom -1", 0.75f, 0.3f, -1.0f, 0.5f, 0.5f},
        {"zoom -1, no twist", 0.75f, 0.5f, -1.0f, 0.5f, 0.5f},
        {"NaN zoom", 0.75f, 0.5f, nan, 0.5f, 0.5f},
        {"NaN centre", 0.75f, 0.5f, 0.0f, nan, 0.5f},
        {"NaN rotation", nan, 0.5f, 0.0f, 0.5f, 0.5f},
        {"NaN twist", 0.75f, nan, 0.0f, 0.5f, 0.5f},
    };
    // Wrapping must not turn an invalid position into a valid one, so black is expected in both
    // modes.
    for (int wrap = 0; wrap <= 1; ++wrap)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.label) + (wrap ? ", wrapped" : ""));
            // 777 is neither black nor cleared memory, so each pixel must actually be written as
            // 0.
            std::vector<uint16_t> out(source.size(), 777);
            ASSERT_EQ(MP_MT_PolarWarp(w, h, source.data(), out.data(), c.rotation, c.twist, c.zoom, c.cx, c.cy, wrap),
                      MP_SUCCESS);
            for (uint16_t v : out)
                ASSERT_EQ(v, 0);
        }
}
