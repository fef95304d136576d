/*
 * Checks the in-place image and stack transforms, running each test under several thread counts.
 * Noise images are transformed, compared pixel by pixel with the coordinate each pixel should
 * reach, and then transformed back to the original. Image vectors carry no dimensions, so after a
 * quarter turn the caller has to swap width and height itself. Further tests cover 32-bit stacks,
 * a cancel request raised beforehand and null pointers.
 */
#include "sr_test_support.h"

#include "engine/superresolution/sr_transforms.h"

#include <functional>

using namespace srtest;

namespace {

// The test parameter is the thread count given to the engine.
struct SrTransforms : EngineThreads, testing::WithParamInterface<int> {
    void SetUp() override { initEngine(GetParam()); }
};

const uint16_t* pixel(const Image& image, int width, int x, int y)
{
    return image.data() + ((size_t)y * width + x) * 3;
}

bool samePixel(const uint16_t* a, const uint16_t* b)
{
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

// Sizes below one tile, around tile edges and several bands.
const int kSizes[][2] = {{1, 1}, {2, 1}, {1, 2}, {3, 3}, {15, 17}, {31, 33}, {33, 31}, {48, 64}, {67, 101}};

}  // namespace

TEST_P(SrTransforms, RotationsOfTwoPixels)
{
    // [A, B] -> left: B in row 0, A in row 1; right: A in row 0, B in row 1.
    const Image original = {1, 2, 3, 4, 5, 6};
    Image left = original;
    ASSERT_TRUE(MP_SR_MT_RotateLeftImage(left.data(), 2, 1));
    EXPECT_EQ(left, (Image{4, 5, 6, 1, 2, 3}));
    Image right = original;
    ASSERT_TRUE(MP_SR_MT_RotateRightImage(right.data(), 2, 1));
    // The turned image is one pixel wide and two high, with A above B, so its memory order is the
    // same as before.
    EXPECT_EQ(right, original);
}

TEST_P(SrTransforms, RotationsMovePixelsAndRestore)
{
    for (const auto& size : kSizes) {
        const int w = size[0], h = size[1];
        const Image original = noiseImage(w, h, (unsigned)(w * 1000 + h));
        Image left = original;
        ASSERT_TRUE(MP_SR_MT_RotateLeftImage(left.data(), w, h));
        Image right = original;
        ASSERT_TRUE(MP_SR_MT_RotateRightImage(right.data(), w, h));
        bool placed = true;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // A left turn sends (x, y) to (y, w - 1 - x) and a right turn to (h - 1 - y, x),
                // both in an image h pixels wide. In a 3 x 2 image, pixel (0, 0) lands at (0, 2)
                // and (1, 0) respectively.
                placed = placed && samePixel(pixel(left, h, y, w - 1 - x), pixel(original, w, x, y));
                placed = placed && samePixel(pixel(right, h, h - 1 - y, x), pixel(original, w, x, y));
            }
        // The flag gathers all pixels, so a failing size gives one message instead of one per
        // pixel.
        EXPECT_TRUE(placed) << w << "x" << h;
        // The left-turned image is now h wide and w high, hence the swapped arguments.
        ASSERT_TRUE(MP_SR_MT_RotateRightImage(left.data(), h, w));
        EXPECT_EQ(left, original) << w << "x" << h;
    }
}

TEST_P(SrTransforms, MirrorFlipAndHalfTurnAreInvolutions)
{
    for (const auto& size : kSizes) {
        const int w = size[0], h = size[1];
        const Image original = noiseImage(w, h, (unsigned)(w + h));
        Image mirrored = original, flipped = original, turned = original;
        MP_SR_MT_MirrorImage(mirrored.data(), w, h);
        MP_SR_MT_FlipImage(flipped.data(), w, h);
        MP_SR_MT_Rotate180Image(turned.data(), w, h);
        bool placed = true;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                placed = placed && samePixel(pixel(mirrored, w, w - 1 - x, y), pixel(original, w, x, y));
                placed = placed && samePixel(pixel(flipped, w, x, h - 1 - y), pixel(original, w, x, y));
                placed = placed && samePixel(pixel(turned, w, w - 1 - x, h - 1 - y), pixel(original, w, x, y));
            }
        EXPECT_TRUE(placed) << w << "x" << h;
        // Applying the same transform again must restore the image; odd sizes include a middle row
        // or column that has to stay in place.
        MP_SR_MT_MirrorImage(mirrored.data(), w, h);
        MP_SR_MT_FlipImage(flipped.data(), w, h);
        MP_SR_MT_Rotate180Image(turned.data(), w, h);
        EXPECT_EQ(mirrored, original);
        EXPECT_EQ(flipped, original);
        EXPECT_EQ(turned, original);
    }
}

TEST_P(SrTransforms, StacksMoveLikeImages)
{
    const int w = 37, h = 19;
    std::vector<uint32_t> stack((size_t)w * h * 3);
    for (size_t i = 0; i < stack.size(); ++i)
        stack[i] = (uint32_t)(i * 2654435761u);
    const std::vector<uint32_t> original = stack;
    ASSERT_TRUE(MP_SR_MT_RotateLeftStack(stack.data(), w, h));
    EXPECT_EQ(stack[(size_t)((w - 1) * h + 0) * 3 + 2], original[2]);  // old (0, 0) -> new (0, W-1)
    ASSERT_TRUE(MP_SR_MT_RotateRightStack(stack.data(), h, w));
    // Mirror followed by flip equals a half turn, so the half turn after them brings the stack
    // back to its start.
    MP_SR_MT_MirrorStack(stack.data(), w, h);
    MP_SR_MT_FlipStack(stack.data(), w, h);
    MP_SR_MT_Rotate180Stack(stack.data(), w, h);
    EXPECT_EQ(stack, original);
    std::vector<uint32_t> copy(stack.size());
    MP_SR_MT_CopyStack(stack.data(), copy.data(), w, h);
    EXPECT_EQ(copy, original);
}

TEST_P(SrTransforms, CancelLeavesEveryImageUnchanged)
{
    const int w = 67, h = 45;
    const Image original = noiseImage(w, h, 5);
    // The request is raised before any transform starts, so none of them may move even a single
    // pixel.
    MP_UI_SetCancelRequest(1);
    const std::vector<std::function<void(uint16_t*)>> transforms = {
        [&](uint16_t* p) { MP_SR_MT_MirrorImage(p, w, h); },
        [&](uint16_t* p) { MP_SR_MT_FlipImage(p, w, h); },
        [&](uint16_t* p) { MP_SR_MT_Rotate180Image(p, w, h); },
        [&](uint16_t* p) { EXPECT_TRUE(MP_SR_MT_RotateLeftImage(p, w, h)); },
        [&](uint16_t* p) { EXPECT_TRUE(MP_SR_MT_RotateRightImage(p, w, h)); },
        [&](uint16_t* p) { MP_SR_MT_ClearImage(p, w, h); },
        [&](uint16_t* p) { MP_SR_MT_CopyImage(noiseImage(w, h, 6).data(), p, w, h); },
    };
    for (size_t i = 0; i < transforms.size(); ++i) {
        Image image = original;
        transforms[i](image.data());
        EXPECT_EQ(image, original) << "transform " << i;
    }
}

TEST_P(SrTransforms, NullImagesAreRefused)
{
    EXPECT_FALSE(MP_SR_MT_RotateLeftImage(nullptr, 4, 4));
    EXPECT_FALSE(MP_SR_MT_RotateRightStack(nullptr, 4, 4));
    EXPECT_EQ(MP_SR_MT_MirrorImage(nullptr, 4, 4), 0.0);
    // For these two calls it is enough that they return without touching memory.
    MP_SR_MT_ClearImage(nullptr, 4, 4);
    MP_SR_MT_CopyImage(nullptr, nullptr, 4, 4);
}

INSTANTIATE_TEST_SUITE_P(Threads, SrTransforms, testing::Values(1, 3, 8));
