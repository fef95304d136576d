/*
 * Converts packed RGB24 frames to planar 4:2:0 in integer arithmetic. Yuv420FrameBytes gives the
 * size that the output buffer needs and refuses odd sides; Rgb24ToYuv420 does not check, so its
 * caller must. The conversion walks the picture in blocks of 2 x 2 pixels, writing four luma
 * samples and one sample in each chroma plane per block. No state is kept between calls.
 */
#include "video/frame_yuv.h"

namespace {

// Weights scaled by 2^15; each chroma row sums to 0, so grey stays at 128.
const int kShift = 15;
const int kRY = 8414, kGY = 16519, kBY = 3208;     // 0.299, 0.587, 0.114 x 219/255
const int kRU = -4857, kGU = -9535, kBU = 14392;   // -0.1687, -0.3313, 0.5 x 224/255
const int kRV = 14392, kGV = -12052, kBV = -2340;  // 0.5, -0.4187, -0.0813 x 224/255

// The half added before the shift rounds to nearest. The weights sum to 28141, so white gives 235
// and black 16.
inline unsigned char luma(const unsigned char* p)
{
    return static_cast<unsigned char>((kRY * p[0] + kGY * p[1] + kBY * p[2] + (16 << kShift) + (1 << (kShift - 1))) >> kShift);
}

}  // namespace

size_t Yuv420FrameBytes(int width, int height)
{
    if (width < 2 || height < 2 || (width & 1) || (height & 1))
        return 0;
    return size_t(width) * height * 3 / 2;
}

void Rgb24ToYuv420(const unsigned char* rgb, int width, int height, unsigned char* yuv)
{
    const size_t stride = size_t(width) * 3;
    unsigned char* yPlane = yuv;
    unsigned char* uPlane = yuv + size_t(width) * height;
    // A 4 x 2 frame has Y at 0, U at 8, V at 10 and ends at 12.
    unsigned char* vPlane = uPlane + size_t(width / 2) * (height / 2);
    for (int y = 0; y < height; y += 2) {
        const unsigned char* top = rgb + size_t(y) * stride;
        const unsigned char* bottom = top + stride;
        unsigned char* yTop = yPlane + size_t(y) * width;
        unsigned char* yBottom = yTop + width;
        unsigned char* u = uPlane + size_t(y / 2) * (width / 2);
        unsigned char* v = vPlane + size_t(y / 2) * (width / 2);
        for (int x = 0; x < width; x += 2) {
            const unsigned char* a = top + size_t(x) * 3;
            const unsigned char* b = bottom + size_t(x) * 3;
            yTop[x] = luma(a);
            yTop[x + 1] = luma(a + 3);
            yBottom[x] = luma(b);
            yBottom[x + 1] = luma(b + 3);
            // Sums of the four pixels: the weights take the mean's place.
            const int r = a[0] + a[3] + b[0] + b[3];
            const int g = a[1] + a[4] + b[1] + b[4];
            const int bl = a[2] + a[5] + b[2] + b[5];
            // The sums are four times the mean, hence the two extra shift bits. Pure blue gives
            // 240 and pure yellow 16, so the value never goes negative or past a byte.
            u[x / 2] = static_cast<unsigned char>((kRU * r + kGU * g + kBU * bl + (128 << (kShift + 2)) + (1 << (kShift + 1))) >> (kShift + 2));
            v[x / 2] = static_cast<unsigned char>((kRV * r + kGV * g + kBV * bl + (128 << (kShift + 2)) + (1 << (kShift + 1))) >> (kShift + 2));
        }
    }
}
