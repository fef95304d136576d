// Every stage that enlarges places its output where a centred interpolation
// does: the offset that best aligns it with OpenCV's bicubic enlargement is 0.

#include "sr_test_support.h"
#include "zoom_panel_start.h"

#include "engine/result_codes.h"
#include "engine/superresolution/preview_zoom.h"
#include "engine/superresolution/sr_colour_normalisation.h"
#include "engine/superresolution/sr_patch_cache.h"
#include "engine/superresolution/sr_state.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace srtest;

namespace {

constexpr int kWidth = 160, kHeight = 120;

// A few wide soft blobs. With `constantSum` every pixel has the same channel
// sum, so the picture lives in its colour alone.
Image blobs(bool constantSum)
{
    struct Blob {
        float x, y, radius, r, g, b;
    };
    // Amplitudes are signed and added to a base of 30,000. At the centre of the first blob,
    // ignoring the other two, the pixel becomes (54000, 21000, 36000).
    const Blob list[] = {{45, 40, 22, 24000, -9000, 6000},
                         {110, 70, 28, -12000, 15000, 4000},
                         {70, 95, 18, 8000, 3000, -16000}};
    Image image((size_t)kWidth * kHeight * 3);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            float c[3] = {30000, 30000, 30000};
            for (const Blob& b : list) {
                const float d2 = ((float)x - b.x) * ((float)x - b.x) + ((float)y - b.y) * ((float)y - b.y);
                // The radius acts as a standard deviation: one radius from the centre the weight
                // is exp(-0.5), about 0.61, so a blob has no edge where the enlargers could differ
                // sharply.
                const float w = std::exp(-d2 / (2.0f * b.radius * b.radius));
                c[0] += w * b.r;
                c[1] += w * b.g;
                c[2] += w * b.b;
            }
            if (constantSum) {
                // Spreads the error of the sum evenly over the channels, which keeps their
                // differences. (54000, 21000, 36000) sums to 111,000, so the shift is -7,000 and
                // the pixel becomes (47000, 14000, 29000), sum 90,000. Rounding to integers can
                // still move the sum slightly.
                const float shift = (90000.0f - c[0] - c[1] - c[2]) / 3.0f;
                for (float& v : c)
                    v += shift;
            }
            for (int k = 0; k < 3; ++k)
                image[((size_t)y * kWidth + x) * 3 + k] = (uint16_t)std::lround(std::clamp(c[k], 0.0f, 65535.0f));
        }
    return image;
}

cv::Mat asMat(const Image& image, int width, int height)
{
    // The Mat header only borrows the vector's memory; clone() gives the result its own pixels, so
    // it may outlive the image and the const_cast never leads to a write.
    return cv::Mat(height, width, CV_16UC3, const_cast<uint16_t*>(image.data())).clone();
}

// OpenCV's bicubic doubling, moved by (dx, dy) output pixels.
cv::Mat shiftedBicubic(const cv::Mat& source, double dx, double dy)
{
    // The matrix maps source to output coordinates, and warpAffine inverts it itself. Source pixel
    // x covers outputs 2x and 2x + 1, whose middle is 2x + 0.5: pixel 10 belongs at 20.5. Without
    // the 0.5 the reference would sit half an output pixel off and every centred stage would seem
    // shifted.
    const cv::Mat move = (cv::Mat_<double>(2, 3) << 2.0, 0.0, 0.5 + dx, 0.0, 2.0, 0.5 + dy);
    cv::Mat out;
    cv::warpAffine(source, out, move, cv::Size(source.cols * 2, source.rows * 2), cv::INTER_CUBIC,
                   cv::BORDER_REPLICATE);
    return out;
}

struct Offset {
    double dx, dy;
};

// The offset in [-1, 1] (steps of 0.25 output pixels) with the least squared
// difference to the bicubic doubling, away from the border.
Offset bestOffset(const uint16_t* enlarged, const Image& source)
{
    const cv::Mat src = asMat(source, kWidth, kHeight);
    // The margin keeps the edge rows and columns out of the sum, since stages may treat borders
    // differently from BORDER_REPLICATE.
    const int w = 2 * kWidth, h = 2 * kHeight, margin = 8;
    Offset best{0, 0};
    double least = std::numeric_limits<double>::max();
    // 9 x 9 candidates are tried, dy in the outer loop. Multiples of 0.25 are exact in binary, so
    // the tests can compare the winner with 0.0 without a tolerance.
    for (int j = -4; j <= 4; ++j)
        for (int i = -4; i <= 4; ++i) {
            const cv::Mat reference = shiftedBicubic(src, 0.25 * i, 0.25 * j);
            double sum = 0.0;
            for (int y = margin; y < h - margin; ++y) {
                const uint16_t* r = reference.ptr<uint16_t>(y);
                // x counts channel values, not pixels: with w = 320 it runs from 24 to 935.
                for (int x = margin * 3; x < (w - margin) * 3; ++x) {
                    const double d = (double)enlarged[(size_t)y * w * 3 + x] - (double)r[x];
                    sum += d * d;
                }
            }
            // On a tie the earlier candidate stays. A flat picture would therefore give (-1, -1)
            // and fail the tests instead of passing as aligned.
            if (sum < least) {
                least = sum;
                best = {0.25 * i, 0.25 * j};
            }
        }
    return best;
}

struct SrAlignment : EngineThreads {
    void SetUp() override { initEngine(3); }
    void TearDown() override
    {
        // The stage's buffers are freed while the engine is still up; the base class releases it
        // last.
        MP_SR_freeImageMemory();
        MP_SR_freePatchCache();
        EngineThreads::TearDown();
    }
};

TEST_F(SrAlignment, EnlargementWithoutSharpeningLinesUpWithBicubic)
{
    const Image source = blobs(false);
    ZoomSettings settings;
    enlarge(settings.neutral(), source.data(), kWidth, kHeight);
    int w = 0, h = 0;
    const uint16_t* out = MP_SR_getFinalImage(&w, &h);
    ASSERT_NE(out, nullptr);
    // bestOffset reads a frame of exactly twice the source size, so a wrong size has to end the
    // test before the comparison.
    ASSERT_EQ(w, 2 * kWidth);
    ASSERT_EQ(h, 2 * kHeight);
    const Offset o = bestOffset(out, source);
    EXPECT_EQ(o.dx, 0.0);
    EXPECT_EQ(o.dy, 0.0);
}

TEST_F(SrAlignment, ColourNormalisationTakesTheColourFromTheMatchingPlace)
{
    // SRimage holds the bicubic doubling turned grey (channel sums kept); all
    // its colour must come from the normalisation against the source.
    const Image source = blobs(true);
    const cv::Mat bicubic = shiftedBicubic(asMat(source, kWidth, kHeight), 0.0, 0.0);
    ASSERT_EQ(MP_SR_AllocImageMemory(kWidth, kHeight, 0), 1);
    uint16_t* image = MP_SR_SRimage.data;
    for (int y = 0; y < 2 * kHeight; ++y)
        for (int x = 0; x < 2 * kWidth; ++x) {
            const uint16_t* p = bicubic.ptr<uint16_t>(y) + x * 3;
            // With constant channel sums this is about 30,000 everywhere, so the grey image holds
            // practically no trace of where the blobs are. An offset found later can only stem
            // from the normalisation.
            const uint16_t grey = (uint16_t)(((int)p[0] + p[1] + p[2]) / 3);
            uint16_t* q = image + ((size_t)y * 2 * kWidth + x) * 3;
            q[0] = q[1] = q[2] = grey;
        }
    // Works in place on MP_SR_SRimage, so `image` holds the coloured result afterwards.
    MP_SR_MT_ColorNormalization(source.data(), kWidth, kHeight, -1, 0.0f, 1.0f);
    const Offset o = bestOffset(image, source);
    EXPECT_EQ(o.dx, 0.0);
    EXPECT_EQ(o.dy, 0.0);
}

TEST_F(SrAlignment, PreviewZoomLinesUpWithBicubic)
{
    const Image source = blobs(false);
    Image out((size_t)4 * kWidth * kHeight * 3);
    // Asks for the whole source at exactly twice its size, with rows packed, which is the layout
    // bestOffset expects.
    ASSERT_EQ(MP_SR_MT_zoomUpscaledPicture(2 * kWidth, 2 * kHeight, 2 * kWidth, kWidth, kHeight, 0, 0, kWidth,
                                           kHeight, source.data(), out.data()),
              MP_SUCCESS);
    const Offset o = bestOffset(out.data(), source);
    EXPECT_EQ(o.dx, 0.0);
    EXPECT_EQ(o.dy, 0.0);
}

}  // namespace
