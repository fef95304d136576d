/*
 * Exercises copying a stencil, searching the best source for one and drawing the edge view, on
 * small 16-bit RGB images. For the search, a disc is planted in a soft random texture, so the
 * right answer is known to the pixel; find() wraps the call for the fixed 160 x 120 size.
 * Positions are given relative to width and height, radii relative to the height alone. Thread
 * count, quality, fast path, debug output and the cancel request belong to the engine, so tests
 * that change them affect what runs afterwards.
 */
#include "engine/alignment/stencil_copy.h"
#include "engine/alignment/stencil_edge_view.h"
#include "engine/alignment/stencil_match.h"
#include "engine/alignment/stencil_settings.h"
#include "engine/engine_init.h"
#include "engine/filters/box_blur.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Image = std::vector<uint16_t>;

constexpr int W = 160;
constexpr int H = 120;

class Stencils : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 2, 1920, 1080); }
    void TearDown() override { MP_Release(); }
};

// Points at the first of the pixel's three samples and checks no range, so x and y must lie inside
// the image. The cast keeps the index from overflowing an int.
uint16_t* stencilPixel(Image& img, int w, int x, int y) { return &img[((size_t)y * w + x) * 3]; }

// Noise softened by a box blur and stretched back to a wide range.
Image smoothTexture(int w, int h, uint32_t seed)
{
    // The same seed gives the same sequence on any platform, so each test sees the same texture on
    // each run.
    std::mt19937 random(seed);
    Image noise((size_t)w * h * 3);
    for (uint16_t& v : noise)
        v = (uint16_t)(random() & 0xFFFF);
    Image soft(noise.size());
    MP_MT_BoxBlurRGB48(4, 2, w, h, noise.data(), soft.data(), 6, 6);
    // Averaging has drawn the noise towards the middle, so deviations from 32768 are multiplied by
    // 6: 34000 becomes 40160, while 27000 would become -1840 and is clamped to 0. The cast to int
    // lets values below the middle go negative.
    for (uint16_t& v : soft)
        v = (uint16_t)std::clamp(((int)v - 32768) * 6 + 32768, 0, 65535);
    return soft;
}

// The texture with the disc of `radius` pixels around (ax, ay) copied onto (bx, by).
Image withCopiedDisc(const Image& texture, int ax, int ay, int bx, int by, float radius)
{
    // Pixels are read from the unchanged texture and written to the copy, so overlapping discs
    // could not feed on themselves.
    Image img = texture;
    // The square is one pixel larger than the truncated radius, 15 for 14.4, and the distance test
    // trims it to a disc. Nothing is clipped, so both discs have to lie inside the image.
    const int e = (int)radius + 1;
    for (int dy = -e; dy <= e; ++dy)
        for (int dx = -e; dx <= e; ++dx)
            if ((float)(dx * dx + dy * dy) <= radius * radius)
                std::copy_n(&texture[((size_t)(ay + dy) * W + ax + dx) * 3], 3, stencilPixel(img, W, bx + dx, by + dy));
    return img;
}

struct StencilSearch {
    int result;
    float x, y;
};

// The number of stencils is taken from dx, so dy and r must be at least as long. A test may pass
// an index beyond the last stencil to have it refused.
StencilSearch find(float scale, const std::vector<float>& dx, const std::vector<float>& dy, const std::vector<float>& r,
            int index, const Image& image)
{
    // 5 lies outside the relative range and differs from the -1 of a refused search, so outputs
    // that were not written can be recognised.
    StencilSearch s{0, 5.0f, 5.0f};
    s.result = MP_StencilFindBestMatch(scale, (int)dx.size(), index, dx.data(), dy.data(), r.data(), W, H,
                                       image.data(), &s.x, &s.y);
    return s;
}

}  // namespace

TEST_F(Stencils, CopyBlendsFromTheCentreToTheRim)
{
    Image destination((size_t)W * H * 3, 0);
    const Image source((size_t)W * H * 3, 40000);
    // Radius 4 pixels at (80, 60): weight trunc((1 - (d^2 / 16)^2) x 4096).
    ASSERT_EQ(MP_CopyStencil(0.5f, 0.5f, 4.0f / H, 0.25f, 0.25f, W, H, destination.data(), source.data()),
              MP_SUCCESS);
    // At (2, 0) d^2 is 4: (4 / 16)^2 = 0.0625, the weight is 3840 and 40000 x 3840 / 4096 = 37500.
    // At (0, -3) the weight is 2800, and 27343.75 is cut to 27343. On the rim the weight is 0 and
    // the black destination shows.
    const struct {
        int dx, dy;
        int expected;
    } table[] = {{0, 0, 40000}, {2, 0, 37500}, {0, -3, 27343}, {2, 2, 30000}, {4, 0, 0}, {3, 3, 0}};
    for (const auto& c : table)
        EXPECT_EQ(stencilPixel(destination, W, 80 + c.dx, 60 + c.dy)[1], c.expected) << c.dx << "," << c.dy;

    // Radius 0 takes exactly the centre pixel, at full weight.
    std::mt19937 random(2);
    Image texture((size_t)W * H * 3);
    for (uint16_t& v : texture)
        v = (uint16_t)(random() & 0xFFFF);
    Image target((size_t)W * H * 3, 0);
    ASSERT_EQ(MP_CopyStencil(0.5f, 0.5f, 0.0f, 0.25f, 0.25f, W, H, target.data(), texture.data()), MP_SUCCESS);
    // Comparing whole images proves that no neighbour was touched either: only (80, 60) takes the
    // texture's pixel from (40, 30).
    Image expected((size_t)W * H * 3, 0);
    std::copy_n(stencilPixel(texture, W, 40, 30), 3, stencilPixel(expected, W, 80, 60));
    EXPECT_EQ(target, expected);
    EXPECT_EQ(MP_CopyStencil(0.5f, 0.5f, 0.1f, 0.2f, 0.2f, W, H, nullptr, texture.data()), MP_ZEROPOINTER);
}

TEST_F(Stencils, CopiesSkipBadStencilsAndStayInsideAtTheFarEdge)
{
    const Image source((size_t)W * H * 3, 50000);
    Image destination((size_t)W * H * 3, 0);
    // The second stencil is bad only through its source, and the third follows it in the list, so
    // the test also shows that a skipped entry does not end the loop.
    const std::vector<float> dx = {0.5f, 0.2f, 1.0f}, dy = {0.5f, 0.2f, 1.0f};
    const std::vector<float> sx = {0.25f, 1.2f, 0.5f}, sy = {0.25f, 0.5f, 0.5f}, r = {0.0f, 0.05f, 0.05f};
    MP_CopyStencils(3, dx.data(), dy.data(), r.data(), sx.data(), sy.data(), W, H, destination.data(),
                    source.data());
    EXPECT_EQ(stencilPixel(destination, W, 80, 60)[0], 50000);  // applied
    EXPECT_EQ(stencilPixel(destination, W, 32, 24)[0], 0);      // its source x lies outside [0, 1]
    // A point at relative 1 is the last column and row.
    EXPECT_EQ(stencilPixel(destination, W, W - 1, H - 1)[2], 50000);
    EXPECT_GT(stencilPixel(destination, W, W - 3, H - 1)[2], 0);
    const size_t changed = (size_t)std::count_if(destination.begin(), destination.end(), [](uint16_t v) { return v; });
    // About 34 pixels should change: the single one at the centre and the quarter of a 6-pixel
    // disc that fits into the corner. A whole disc would be about 113, so writing on past the edge
    // would break the bound.
    EXPECT_LT(changed, 3u * 60u);
    // Null arrays: nothing happens.
    Image untouched((size_t)W * H * 3, 0);
    MP_CopyStencils(3, dx.data(), nullptr, r.data(), sx.data(), sy.data(), W, H, untouched.data(), source.data());
    EXPECT_EQ(untouched, Image((size_t)W * H * 3, 0));
}

TEST_F(Stencils, SearchFindsTheCopiedDisc)
{
    const Image texture = smoothTexture(W, H, 17);
    const float radius = 0.06f;  // 7.2 pixels
    // The planted disc has twice the stencil's radius, 14.4 pixels against 7.2, so samples taken
    // somewhat outside the rim still match. The centres lie about 83 pixels apart, which keeps
    // source and copy from overlapping.
    const Image image = withCopiedDisc(texture, 40, 40, 115, 75, 2.0f * radius * H);
    const std::vector<float> dx = {115.0f / W}, dy = {75.0f / H}, r = {radius};
    for (int quality : {1, 4}) {
        for (int threads : {1, 3, 8}) {
            SCOPED_TRACE(testing::Message() << "quality " << quality << ", " << threads << " threads");
            MP_Release();
            MP_Init("", threads, 1920, 1080);
            MP_SetStencilQuality(quality);
            const StencilSearch exact = find(1.0f, dx, dy, r, 0, image);
            EXPECT_EQ(exact.result, MP_SUCCESS);
            // At full scale the result has to be the very pixel, so the floats are compared
            // exactly.
            EXPECT_EQ(exact.x, 40.0f / W);
            EXPECT_EQ(exact.y, 40.0f / H);
            // At half scale one pixel covers two of the original, hence the tolerance of 2 pixels.
            const StencilSearch reduced = find(0.5f, dx, dy, r, 0, image);
            EXPECT_EQ(reduced.result, MP_SUCCESS);
            EXPECT_LE(std::fabs(reduced.x * W - 40.0f), 2.0f);
            EXPECT_LE(std::fabs(reduced.y * H - 40.0f), 2.0f);
        }
    }
    MP_SetStencilQuality(1);
}

TEST_F(Stencils, EqualErrorsGoToTheLowerTask)
{
    // Two perfect sources: A (40, 40) and C (100, 25), which comes first in
    // row order. Columns x go to task x mod T: at 8 tasks A (task 0) beats C
    // (task 4); at 1 or 3 tasks both share a task and the earlier row wins.
    const float copy = 0.12f * H;
    const Image texture = smoothTexture(W, H, 31);
    Image image = withCopiedDisc(texture, 40, 40, 115, 75, copy);
    // The first copy did not reach the area around (40, 40), so this plants the same disc again,
    // and all three places are identical.
    image = withCopiedDisc(image, 40, 40, 100, 25, copy);
    // With 3 tasks, 40 and 100 both leave remainder 1, so one task sees both sources and meets row
    // 25 before row 40.
    for (auto [threads, x, y] : {std::tuple{8, 40, 40}, {1, 100, 25}, {3, 100, 25}}) {
        MP_Release();
        MP_Init("", threads, 1920, 1080);
        const StencilSearch s = find(1.0f, {115.0f / W}, {75.0f / H}, {0.06f}, 0, image);
        EXPECT_EQ(s.result, MP_SUCCESS) << threads;
        EXPECT_EQ(s.x, (float)x / W) << threads;
        EXPECT_EQ(s.y, (float)y / H) << threads;
    }
}

TEST_F(Stencils, SearchSameWithAndWithoutTheFastForm)
{
    // No perfect source here: the search has to weigh many near candidates.
    const Image image = smoothTexture(W, H, 41);
    const std::vector<float> dx = {0.7f, 0.3f, 1.0f}, dy = {0.4f, 0.6f, 0.0f}, r = {0.05f, 0.08f, 0.1f};
    // The error of the chosen source is compared through the printed trace, so debug output has to
    // be on.
    MP_UI_SetDebugOutput(1);
    for (int quality : {0, 1, 4, 99})
        for (float scale : {1.0f, 0.6f})
            for (int index : {0, 1, 2}) {
                SCOPED_TRACE(testing::Message() << "quality " << quality << ", scale " << scale << ", stencil " << index);
                MP_SetStencilQuality(quality);
                std::string line[2];
                StencilSearch found[2];
                // The same search runs first without and then with the fast path; the flag is also
                // the index under which the outcome is kept.
                for (int fast : {0, 1}) {
                    MP_SetOperatorFastPath(fast != 0);
                    testing::internal::CaptureStdout();
                    found[fast] = find(scale, dx, dy, r, index, image);
                    line[fast] = testing::internal::GetCapturedStdout();
                }
                EXPECT_EQ(found[1].result, found[0].result);
                EXPECT_EQ(found[1].x, found[0].x);
                EXPECT_EQ(found[1].y, found[0].y);
                // The trace carries the error of the chosen source.
                EXPECT_EQ(line[1].substr(line[1].find(" - ")), line[0].substr(line[0].find(" - ")));
            }
    MP_SetOperatorFastPath(true);
}

TEST_F(Stencils, SearchNeverOverlapsADestination)
{
    const Image texture = smoothTexture(W, H, 23);
    const Image image = withCopiedDisc(texture, 40, 40, 115, 75, 0.12f * H);
    // A second stencil sits on the best source itself, a third beside it.
    const std::vector<float> dx = {115.0f / W, 40.0f / W, 60.0f / W}, dy = {75.0f / H, 40.0f / H, 55.0f / H};
    // In pixels the radii are 7.2, 3.6 and 12. The second disc covers the perfect source, so the
    // search has to settle for a worse one.
    const std::vector<float> r = {0.06f, 0.03f, 0.1f};
    const StencilSearch s = find(1.0f, dx, dy, r, 0, image);
    ASSERT_EQ(s.result, MP_SUCCESS);
    for (size_t i = 0; i < dx.size(); ++i) {
        // Both axes are turned into pixels before measuring, because relative units differ between
        // width and height. The discs may touch but not overlap: at least 14.4, 10.8 and 19.2
        // pixels from the three destinations, the first being the stencil's own.
        const float distance = std::hypot(s.x * W - dx[i] * W, s.y * H - dy[i] * H);
        EXPECT_GE(distance, (r[i] + r[0]) * H) << i;
    }
}

TEST_F(Stencils, SearchRefusals)
{
    const Image image = smoothTexture(W, H, 5);
    // Everything masked by a huge neighbour: -3 and (-1, -1).
    const StencilSearch masked = find(1.0f, {0.3f, 0.5f}, {0.3f, 0.5f}, {0.05f, 2.0f}, 0, image);
    EXPECT_EQ(masked.result, -3);
    EXPECT_EQ(masked.x, -1.0f);
    EXPECT_EQ(masked.y, -1.0f);
    // A destination outside [0, 1], a stencil index that is not there.
    for (const StencilSearch& s : {find(1.0f, {1.5f}, {0.5f}, {0.05f}, 0, image),
                            find(1.0f, {0.5f}, {std::nanf("")}, {0.05f}, 0, image),
                            find(1.0f, {0.5f}, {0.5f}, {0.05f}, 1, image)}) {
        // The NaN case needs care in a range check: NaN is neither below 0 nor above 1, so testing
        // only for those two would let it pass.
        EXPECT_EQ(s.result, -3);
        EXPECT_EQ(s.x, -1.0f);
        EXPECT_EQ(s.y, -1.0f);
    }
    // Null arrays or outputs: -2 and the outputs untouched.
    const float d[1] = {0.5f}, r[1] = {0.05f};
    float x = 5.0f, y = 5.0f;
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, d, nullptr, r, W, H, image.data(), &x, &y), MP_ZEROPOINTER);
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, d, d, nullptr, W, H, image.data(), &x, &y), MP_ZEROPOINTER);
    // With one output null the other must stay untouched as well, which the check of y below
    // covers; the pointers are therefore tested before anything is written.
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, d, d, r, W, H, image.data(), nullptr, &y), MP_ZEROPOINTER);
    EXPECT_EQ(x, 5.0f);
    EXPECT_EQ(y, 5.0f);
}

TEST_F(Stencils, SearchTraceLine)
{
    const Image texture = smoothTexture(W, H, 17);
    const Image image = withCopiedDisc(texture, 40, 40, 115, 75, 0.12f * H);
    MP_UI_SetDebugOutput(1);
    testing::internal::CaptureStdout();
    const StencilSearch s = find(1.0f, {115.0f / W}, {75.0f / H}, {0.06f}, 0, image);
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(s.result, MP_SUCCESS);
    // regex_match has to consume the whole output, so exactly one line may be printed. Only the
    // time is left open; the error must be 0 because the planted copy is perfect.
    EXPECT_TRUE(std::regex_match(
        out, std::regex(" *[0-9]+\\.[0-9][0-9] ms - MP_StencilFindBestMatch - r=0\\.060 - ME: 0\\.000000 - Circle: 5 \n")))
        << out;
    MP_UI_SetDebugOutput(0);
    testing::internal::CaptureStdout();
    find(1.0f, {115.0f / W}, {75.0f / H}, {0.06f}, 0, image);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(Stencils, EdgeViewShowsEdgesOnly)
{
    const int w = 48, h = 36;
    // A flat image stays uniform.
    Image flat((size_t)w * h * 3, 30000), flatOut((size_t)w * h * 3, 0);
    MP_StencilEdgeView(0.5f, w, h, flat.data(), flatOut.data());
    // The value of the flat result is left open; only its uniformity is required.
    EXPECT_TRUE(std::all_of(flatOut.begin(), flatOut.end(), [&](uint16_t v) { return v == flatOut[0]; }));
    // A vertical step lights up along the step.
    Image step((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            std::fill_n(stencilPixel(step, w, x, y), 3, (uint16_t)(x < w / 2 ? 10000 : 50000));
    Image out(step.size(), 0);
    MP_StencilEdgeView(0.5f, w, h, step.data(), out.data());
    // Column 24 is the first bright one, right at the step.
    const int edge = stencilPixel(out, w, w / 2, h / 2)[1];
    EXPECT_GT(edge, 60000);
    // Columns 2 and 45 lie more than 20 pixels from the step, where the image is flat, and have to
    // stay below a quarter of the edge's brightness.
    for (int x : {2, w - 3})
        EXPECT_LT(stencilPixel(out, w, x, h / 2)[1] * 4, edge) << x;
    // Null images: nothing happens.
    Image untouched(step.size(), 0);
    MP_StencilEdgeView(0.5f, w, h, nullptr, untouched.data());
    EXPECT_EQ(untouched, Image(step.size(), 0));
}

TEST_F(Stencils, EdgeViewSameBitsAtAnyThreadCountAndInPlace)
{
    // Neither side divides evenly by 3 or 8, so the work cannot be split into equal shares: 41
    // rows leave 2 over for 3 threads and 1 for 8.
    const int w = 53, h = 41;
    const Image texture = smoothTexture(w, h, 8);
    Image first;
    for (int threads : {1, 3, 8}) {
        MP_Release();
        MP_Init("", threads, 1920, 1080);
        Image out(texture.size(), 0);
        MP_StencilEdgeView(0.7f, w, h, texture.data(), out.data());
        Image inPlace = texture;
        // Source and destination are the same buffer here, so a result equal to the separate one
        // shows that no pixel is read after it has been overwritten.
        MP_StencilEdgeView(0.7f, w, h, inPlace.data(), inPlace.data());
        EXPECT_EQ(inPlace, out) << threads;
        // The single-threaded result becomes the yardstick for the runs with 3 and 8 threads.
        if (first.empty())
            first = out;
        EXPECT_EQ(out, first) << threads;
        // Rules out a view that merely copies its input, which would pass the other comparisons.
        EXPECT_NE(out, texture);
    }
}

TEST_F(Stencils, EdgeViewUnderCancelKeepsTheDestination)
{
    const int w = 30, h = 20;
    const Image texture = smoothTexture(w, h, 8);
    // Filled with 9 rather than 0, so that clearing the destination would be noticed as well.
    Image out(texture.size(), 9);
    MP_UI_SetCancelRequest(1);
    MP_StencilEdgeView(0.5f, w, h, texture.data(), out.data());
    // Cleared right after the call, because this fixture's TearDown does not do it.
    MP_UI_SetCancelRequest(0);
    EXPECT_EQ(out, Image(texture.size(), 9));
}
