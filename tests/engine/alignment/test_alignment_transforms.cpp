/*
 * Runs the image transforms on random pictures and compares the results pixel by pixel. Most tests
 * do so once with a group number from 0 up, which works in bands, and once with -1, which works
 * directly; both must give the same picture. Images are rows of three 16-bit values per pixel.
 * Mind the argument order: shift and copy take the source before the target, warp and zoom the
 * target before the source.
 */
#include "engine/alignment/alignment_transforms.h"

#include "engine/engine_init.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// The engine calls take no handle, so their state is shared by the process, and each test brackets
// its work with its own init and release.
class AlignmentTransforms : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 3, 1920, 1080); }
    void TearDown() override { MP_Release(); }
};

// The fixed seed gives the same picture in each run. Noise makes neighbouring pixels differ almost
// everywhere, so a result that is off by one pixel shows.
std::vector<uint16_t> randomImage(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<uint16_t> image(size_t(width) * height * 3);
    for (uint16_t& v : image)
        v = uint16_t(random());
    return image;
}

// The pointer goes into the vector's own storage and nothing is checked: x and y must lie inside
// the image and the vector must outlive the use.
const uint16_t* pixel(const std::vector<uint16_t>& image, int width, int x, int y)
{
    return &image[(size_t(y) * width + x) * 3];
}

bool samePixel(const uint16_t* a, const uint16_t* b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

}  // namespace

TEST_F(AlignmentTransforms, ShiftReplicatesTheEdges)
{
    const int w = 10, h = 10;
    const std::vector<uint16_t> source = randomImage(w, h, 1);
    for (int g : {0, -1}) {
        std::vector<uint16_t> target(source.size(), 0);
        MP_ShiftImageInGroup(g, 3, -2, w, h, source.data(), target.data());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Target (x, y) takes source (x + 3, y - 2), clamped to the image. Target (8, 1)
                // would need (11, -1) and gets (9, 0).
                const int sx = std::min(x + 3, w - 1), sy = std::max(y - 2, 0);
                ASSERT_TRUE(samePixel(pixel(target, w, x, y), pixel(source, w, sx, sy))) << x << "," << y;
            }
        // Target rows 0..2 hold source row 0; target columns 7..9 source column 9.
        for (int y = 0; y <= 2; ++y)
            EXPECT_TRUE(samePixel(pixel(target, w, 0, y), pixel(source, w, 3, 0)));
        for (int x = 7; x <= 9; ++x)
            EXPECT_TRUE(samePixel(pixel(target, w, x, 5), pixel(source, w, 9, 3)));
    }
    std::vector<uint16_t> left(source.size(), 0);
    // The opposite signs reach the other two edges: columns 0 to 4 all take source column 0, and
    // row 9 would need row 10 and stays at 9.
    MP_ShiftImageInGroup(1, -4, 1, w, h, source.data(), left.data());
    for (int x = 0; x < w; ++x)
        EXPECT_TRUE(samePixel(pixel(left, w, x, 9), pixel(source, w, std::max(x - 4, 0), 9)));
}

TEST_F(AlignmentTransforms, IdentityMappingsReproduceTheSource)
{
    const int w = 37, h = 23;
    const std::vector<uint16_t> source = randomImage(w, h, 2);
    // Corners are x, y pairs in the order top left, top right, bottom left, bottom right. The far
    // edges are w and h, not w - 1 and h - 1.
    const float corners[8] = {0, 0, float(w), 0, 0, float(h), float(w), float(h)};
    for (int g : {2, -1}) {
        std::vector<uint16_t> warped(source.size(), 0), zoomed(source.size(), 0), copied(source.size(), 0);
        MP_WarpQuadInGroup(g, 0, w, h, corners, warped.data(), source.data());
        MP_ZoomImageInGroup(g, 0, w, h, corners, zoomed.data(), source.data());
        MP_CopyImageInGroup(MP_UI_GetIdealThreadCount(), g, w, h, source.data(), copied.data());
        EXPECT_EQ(warped, source) << g;
        EXPECT_EQ(zoomed, source) << g;
        EXPECT_EQ(copied, source) << g;
    }
    // Zoom 1 about another centre is the same rectangle.
    std::vector<uint16_t> zoomed(source.size(), 0);
    // Each corner p becomes (p - c) * z + c. For the right edge that is (37 - 11.5) * 1 + 11.5 =
    // 37, exact in float, so the pictures can be compared for equality.
    const float cx = 11.5f, cy = 4.0f, z = 1.0f;
    const float about[8] = {(0 - cx) * z + cx, (0 - cy) * z + cy, (w - cx) * z + cx, (0 - cy) * z + cy,
                            (0 - cx) * z + cx, (h - cy) * z + cy, (w - cx) * z + cx, (h - cy) * z + cy};
    MP_ZoomImageInGroup(0, 0, w, h, about, zoomed.data(), source.data());
    EXPECT_EQ(zoomed, source);
}

TEST_F(AlignmentTransforms, BandedAndDirectRowsAgree)
{
    const int w = 61, h = 47;
    const std::vector<uint16_t> source = randomImage(w, h, 3);
    // The corners are positions in the source that the target's corners show. A rectangle inside
    // the image is thus enlarged, and one reaching beyond it is reduced.
    const float turned[8] = {2.5f, -1.0f, 60.0f, 3.0f, -1.5f, 44.0f, 58.0f, 49.0f};
    const float enlarged[8] = {3.2f, 2.1f, 57.9f, 2.1f, 3.2f, 44.4f, 57.9f, 44.4f};
    const float reduced[8] = {-2.0f, -3.0f, 63.0f, -3.0f, -2.0f, 50.0f, 63.0f, 50.0f};
    for (int interpolation : {0, 1}) {
        for (const float* corners : {turned, enlarged, reduced}) {
            // Both start with the same filler, so pixels that neither call writes compare equal
            // and a pixel that only one of them writes stands out.
            std::vector<uint16_t> banded(source.size(), 7), direct(source.size(), 7);
            MP_WarpQuadInGroup(5, interpolation, w, h, corners, banded.data(), source.data());
            MP_WarpQuadInGroup(-1, interpolation, w, h, corners, direct.data(), source.data());
            EXPECT_EQ(banded, direct);
            // Without the refill, pixels the zoom leaves alone would still hold the warp's result.
            std::fill(banded.begin(), banded.end(), 7);
            std::fill(direct.begin(), direct.end(), 7);
            MP_ZoomImageInGroup(5, interpolation, w, h, corners, banded.data(), source.data());
            MP_ZoomImageInGroup(-1, interpolation, w, h, corners, direct.data(), source.data());
            EXPECT_EQ(banded, direct);
        }
    }
    // A reduced zoom leaves the rows and columns it cannot reach unwritten.
    std::vector<uint16_t> target(source.size(), 7);
    // The source rectangle starts at (-2, -3), so target row 0 falls on source row -3, outside the
    // image. Pixel (30, 0) keeps its 7 although its column, near source 30, does exist.
    MP_ZoomImageInGroup(0, 0, w, h, reduced, target.data(), source.data());
    // The temporary vector lives until the end of the full expression, so the pointer holds for
    // the comparison.
    EXPECT_TRUE(samePixel(pixel(target, w, 0, 0), std::vector<uint16_t>{7, 7, 7}.data()));
    EXPECT_TRUE(samePixel(pixel(target, w, 30, 0), std::vector<uint16_t>{7, 7, 7}.data()));
}

TEST_F(AlignmentTransforms, CancelledBandsWriteNothingUnlessRunToCompletion)
{
    const int w = 16, h = 12;
    const std::vector<uint16_t> source = randomImage(w, h, 4);
    std::vector<uint16_t> target(source.size(), 0);
    // The request stays set until it is taken back. The banded shift obeys it and leaves the
    // target at zero, while the copy to completion ignores it and fills the whole target.
    MP_UI_SetCancelRequest(1);
    MP_ShiftImageInGroup(0, 1, 1, w, h, source.data(), target.data());
    EXPECT_EQ(target, std::vector<uint16_t>(source.size(), 0));
    MP_CopyImageInGroupToCompletion(MP_UI_GetIdealThreadCount(), 0, w, h, source.data(), target.data());
    // Taken back before the last check. An ASSERT in place of the EXPECT above could return early
    // and leave the request set.
    MP_UI_SetCancelRequest(0);
    EXPECT_EQ(target, source);
}
