/*
 * Checks the conversions between 8-bit images and the engine's 16-bit RGB working format, with
 * flips, cropping and missing input. Widening multiplies a byte by 257 and narrowing keeps the
 * high byte, so a round trip gives back the same bytes. Each test runs once per thread count, and
 * the fixture starts and releases the engine around it.
 */
#include "engine/convert/rgb8_conversion.h"
#include "engine/engine_init.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

class Rgb8Conversion : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { MP_Init("", GetParam(), 1920, 1080); }
    void TearDown() override { MP_Release(); }
};

INSTANTIATE_TEST_SUITE_P(Threads, Rgb8Conversion, ::testing::Values(1, 16, 64));

// The fixed seed gives the same frame on each call, so the thread counts are tested on equal data.
std::vector<uint8_t> noiseFrame(int width, int height)
{
    std::mt19937 random(42);
    std::vector<uint8_t> frame((size_t)width * height * 3);
    for (uint8_t& b : frame)
        b = (uint8_t)random();
    return frame;
}

TEST_P(Rgb8Conversion, Argb32TakesTheHighBytes)
{
    // The high bytes 12, 56 and 9A follow an opaque alpha of FF. In the second pixel 0x00FF gives
    // 0, which shows that the low byte is cut off and not rounded up.
    const std::vector<uint16_t> src = {0x1234, 0x5678, 0x9ABC, 0, 0xFFFF, 0x00FF};
    std::vector<uint32_t> dst(2, 0);
    MP_MT_ConvertRGB48ToARGB32(2, 1, src.data(), dst.data());
    EXPECT_EQ(dst[0], 0xFF12569Au);
    EXPECT_EQ(dst[1], 0xFF00FF00u);
}

TEST_P(Rgb8Conversion, Rgb24BecomesSixteenBitsWithFlips)
{
    const int W = 7, H = 3;  // 21 values a row: one vector step and a remainder
    const std::vector<uint8_t> src = noiseFrame(W, H);
    struct Case {
        int horizontal, vertical;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
        SCOPED_TRACE(testing::Message() << "flips " << c.horizontal << c.vertical);
        // The filler is no multiple of 257, so no converted byte can produce it and a skipped
        // value shows.
        std::vector<uint16_t> dst((size_t)W * H * 3, 0xBEEF);
        MP_MT_ConvertRGB24ToRGB48(W, H, dst.data(), src.data(), c.horizontal, c.vertical);
        for (int i = 0; i < H; ++i)
            for (int j = 0; j < W; ++j)
                for (int ch = 0; ch < 3; ++ch) {
                    // Finds the source pixel for a target pixel: flipped vertically, row 0 comes
                    // from row 2; flipped horizontally, column 0 comes from column 6.
                    const int si = c.vertical ? H - 1 - i : i;
                    const int sj = c.horizontal ? W - 1 - j : j;
                    EXPECT_EQ(dst[(i * W + j) * 3 + ch], src[(si * W + sj) * 3 + ch] * 257);
                }
    }
    // 257 repeats the byte in both halves, so the full range is reached: 255 becomes 65535, 128
    // becomes 32896.
    const uint8_t extremes[6] = {0, 255, 128, 1, 254, 255};
    std::vector<uint16_t> wide(6);
    MP_MT_ConvertRGB24ToRGB48(2, 1, wide.data(), extremes, 0, 0);
    EXPECT_EQ(wide, (std::vector<uint16_t>{0, 65535, 32896, 257, 65278, 65535}));
}

TEST_P(Rgb8Conversion, RoundTripAndWideSources)
{
    // 721 x 400: 288,400 pixels, past the first band limit; rows end off the vector step.
    const int W = 721, H = 400;
    const std::vector<uint8_t> frame = noiseFrame(W, H);
    std::vector<uint16_t> working((size_t)W * H * 3);
    std::vector<uint8_t> back(frame.size(), 0);
    MP_MT_ConvertRGB24ToRGB48(W, H, working.data(), frame.data(), 0, 0);
    MP_MT_ConvertRGB48ToRGB24(W, H, W, H, working.data(), back.data());
    EXPECT_EQ(back, frame);

    // The top-left 2 x 2 of a 3-pixel-wide source: column 2 is dropped.
    const std::vector<uint16_t> src = {0x0100, 0x0200, 0x0300, 0x0400, 0x0500, 0x0600, 0xFF00, 0xFF00, 0xFF00,
                                       0x0700, 0x0800, 0x0900, 0x0A00, 0x0B00, 0x0CFF, 0xFF00, 0xFF00, 0xFF00};
    std::vector<uint8_t> part(12, 0);
    // The first size is the part to write, the second the source, whose row length of 3 pixels
    // sets the step to the next row. The last value, 0x0CFF, gives 12 because the low byte is
    // dropped.
    MP_MT_ConvertRGB48ToRGB24(2, 2, 3, 2, src.data(), part.data());
    EXPECT_EQ(part, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_P(Rgb8Conversion, MissingImagesWriteNothing)
{
    std::vector<uint16_t> wide(12, 7);
    std::vector<uint8_t> narrow(12, 7);
    std::vector<uint32_t> argb(4, 7);
    // The calls cover a null source, a zero width, a null target and a negative height. Each must
    // return without touching the buffers filled with 7.
    MP_MT_ConvertRGB24ToRGB48(2, 2, wide.data(), nullptr, 0, 0);
    MP_MT_ConvertRGB24ToRGB48(0, 2, wide.data(), narrow.data(), 0, 0);
    MP_MT_ConvertRGB48ToRGB24(2, 2, 2, 2, wide.data(), nullptr);
    MP_MT_ConvertRGB48ToRGB24(2, -1, 2, 2, nullptr, narrow.data());
    MP_MT_ConvertRGB48ToARGB32(2, 2, nullptr, argb.data());
    EXPECT_EQ(wide, std::vector<uint16_t>(12, 7));
    EXPECT_EQ(narrow, std::vector<uint8_t>(12, 7));
    EXPECT_EQ(argb, std::vector<uint32_t>(4, 7));
}

}  // namespace
