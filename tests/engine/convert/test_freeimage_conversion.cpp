/*
 * Checks the conversions between FreeImage bitmaps and the engine's packed 16-bit RGB images, in
 * both directions. The tests fill bitmaps in memory, or load one from a PNG file, convert them and
 * compare single values. FreeImage counts scan lines from the bottom while engine row 0 is the
 * top, so most checks also pin down the vertical flip. The engine has to be initialised before a
 * conversion: the fixture does it with 8 threads, the widening test itself for each thread count.
 */
#include "engine/convert/freeimage_conversion.h"
#include "engine/engine_init.h"
#include "engine/settings.h"
#include "tests/support/test_support.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Image = std::vector<uint16_t>;

class FreeImageConversion : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 8, 1920, 1080); }
    void TearDown() override { MP_Release(); }
};

// Owns the bitmap and unloads it at the end of the scope, also when an ASSERT leaves the test
// early. It must not be copied, or two destructors would unload the same bitmap.
struct Bitmap {
    explicit Bitmap(FIBITMAP* b) : bitmap(b) {}
    ~Bitmap() { FreeImage_Unload(bitmap); }
    FIBITMAP* bitmap;
    float* floats(int line) { return (float*)FreeImage_GetScanLine(bitmap, line); }
};

// Rows are packed without padding, row 0 is the top and channel 0 is red.
uint16_t at(const Image& image, int width, int row, int column, int channel)
{
    return image[((size_t)row * width + column) * 3 + channel];
}

std::string savedPath(const char* name)
{
    return (testsupport::tempDir() + "/" + name).toStdString();
}

TEST_F(FreeImageConversion, EightBitBitmapsTurnUpright)
{
    for (int bpp : {24, 32}) {
        SCOPED_TRACE(bpp);
        // Three 24-bit pixels take 9 bytes, but FreeImage pads a scan line to a multiple of 4,
        // here 12, so the converter needs the pitch. With 32 bits the fourth byte is 40 + column
        // and must not turn up in the result.
        const int W = 3, H = 2, step = bpp / 8;
        Bitmap b(FreeImage_Allocate(W, H, bpp));
        BYTE* bottom = FreeImage_GetScanLine(b.bitmap, 0);
        BYTE* top = FreeImage_GetScanLine(b.bitmap, 1);
        for (int j = 0; j < W; ++j)
            for (int k = 0; k < step; ++k) {
                bottom[j * step + k] = (BYTE)(10 * (k + 1) + j);  // B, G, R = 10, 20, 30 at column 0
                top[j * step + k] = 255;
            }
        Image dst(W * H * 3, 0);
        MP_MT_ConvertFiBitmapToRGB48(W, H, b.bitmap, (int)FreeImage_GetPitch(b.bitmap), dst.data());
        // Scan line 0 is the bottom row.
        EXPECT_EQ(at(dst, W, 1, 0, 0), 7680);
        // The byte moves into the high half of the value: green 20 x 256 = 5120, blue 10 x 256 =
        // 2560.
        EXPECT_EQ(at(dst, W, 1, 0, 1), 5120);
        EXPECT_EQ(at(dst, W, 1, 0, 2), 2560);
        EXPECT_EQ(at(dst, W, 1, 2, 0), 32 << 8);
        // White becomes 255 x 256 = 65280 and not 65535, as the low byte stays 0.
        EXPECT_EQ(at(dst, W, 0, 1, 2), 65280);
    }
}

TEST_F(FreeImageConversion, SixteenBitFileLoadsUpright)
{
    const int W = 5, H = 4;
    Bitmap made(FreeImage_AllocateT(FIT_RGB16, W, H));
    for (int k = 0; k < H; ++k) {
        FIRGB16* line = (FIRGB16*)FreeImage_GetScanLine(made.bitmap, k);
        for (int j = 0; j < W; ++j)
            line[j] = FIRGB16{(WORD)(1000 * k + j), (WORD)(65535 - j), (WORD)(k * 7)};
    }
    const std::string path = savedPath("rgb16.png");
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, made.bitmap, path.c_str()));
    Bitmap loaded(FreeImage_Load(FIF_PNG, path.c_str()));
    ASSERT_NE(loaded.bitmap, nullptr);
    // The converter is given 16-bit RGB pixels, so the file must not have come back as another
    // type.
    ASSERT_EQ(FreeImage_GetImageType(loaded.bitmap), FIT_RGB16);

    Image dst(W * H * 3, 0);
    MP_MT_ConvertFiRGB16ToRGB48(W, H, loaded.bitmap, (int)FreeImage_GetPitch(loaded.bitmap), dst.data());
    for (int k = 0; k < H; ++k)
        for (int j = 0; j < W; ++j) {
            EXPECT_EQ(at(dst, W, H - 1 - k, j, 0), 1000 * k + j);
            EXPECT_EQ(at(dst, W, H - 1 - k, j, 1), 65535 - j);
            EXPECT_EQ(at(dst, W, H - 1 - k, j, 2), k * 7);
        }
}

// Fills a one-row RGBF bitmap with `values` (three a pixel) and converts it.
Image fromFloats(const std::vector<float>& values, std::string* printed = nullptr, std::vector<float>* after = nullptr)
{
    // The number of values has to be a multiple of 3, since the division drops a remainder.
    const int W = (int)values.size() / 3;
    Bitmap b(FreeImage_AllocateT(FIT_RGBF, W, 1));
    std::copy(values.begin(), values.end(), b.floats(0));
    // The filler is neither 0 nor 65535, so a value the conversion skips stands out.
    Image dst(values.size(), 0xBEEF);
    testing::internal::CaptureStdout();
    MP_MT_ConvertFiRGBFToRGB48(W, 1, b.bitmap, (int)FreeImage_GetPitch(b.bitmap), dst.data());
    fflush(stdout);
    const std::string out = testing::internal::GetCapturedStdout();
    if (printed)
        *printed = out;
    // Read after the conversion, because it also changes the bitmap: negative values are set to 0
    // there.
    if (after)
        after->assign(b.floats(0), b.floats(0) + values.size());
    return dst;
}

// Expected 16-bit value for v in 0..1. The cast cuts the fraction off, so 0.5 with exponent 1
// gives 32767; the exact comparisons below depend on that.
uint16_t encoded(float v, float exponent)
{
    return (uint16_t)(int)(powf(v, exponent) * 65535.0f);
}

TEST_F(FreeImageConversion, FloatBitmapsAreStretchedAndGammaEncoded)
{
    const float gamma = MP_UI_GetFloatGamma();
    std::string printed;
    // A range of exactly 0..1: the exponent is 1 / gamma.
    EXPECT_EQ(fromFloats({0.0f, 0.25f, 1.0f}, &printed),
              (Image{0, encoded(0.25f, 1.0f / gamma), 65535}));
    EXPECT_EQ(printed, "Min: 0.000000 | Max: 1.000000 -> add: 0.000000\r\n");

    // 0.2..0.8 is stretched to 0..1 first.
    const Image stretched = fromFloats({0.2f, 0.5f, 0.8f});
    EXPECT_EQ(stretched[0], 0);
    // (0.5 - 0.2) / (0.8 - 0.2) is 0.5 up to float rounding, hence the tolerance of one step.
    EXPECT_NEAR(stretched[1], encoded(0.5f, 1.0f / gamma), 1);
    EXPECT_EQ(stretched[2], 65535);

    // Ranges above 1 get the extra exponent ln(ln(range) + 1).
    const Image wide = fromFloats({0.0f, 5.0f, 10.0f}, &printed);
    // For a range of 10: ln(10) = 2.302585, and ln(3.302585) = 1.194705, the figure expected in
    // the printed line.
    const float add = (float)log(log(10.0) + 1.0);
    EXPECT_EQ(wide, (Image{0, encoded(0.5f, 1.0f / (gamma + add)), 65535}));
    EXPECT_EQ(printed, "Min: 0.000000 | Max: 10.000000 -> add: 1.194705\r\n");

    // A flat bitmap maps to 0; negative values become 0 in the bitmap too.
    EXPECT_EQ(fromFloats({0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f}), Image(6, 0));
    std::vector<float> after;
    // The negative value is cleared before the range is measured. With a minimum of -3 the middle
    // value would be stretched to 3 / 4 instead of 0.
    EXPECT_EQ(fromFloats({-3.0f, 0.0f, 1.0f}, nullptr, &after), (Image{0, 0, 65535}));
    EXPECT_EQ(after, (std::vector<float>{0.0f, 0.0f, 1.0f}));
    // Flat at a magnitude where min + 0.001 rounds back to min: still 0, never NaN.
    EXPECT_EQ(fromFloats({50000.0f, 50000.0f, 50000.0f}), Image(3, 0));
}

TEST_F(FreeImageConversion, SavingFillsFloatBitmapsBottomUp)
{
    const float gamma = MP_UI_GetFloatGamma();
    const int W = 2, H = 2;
    // Engine row 0 is white, row 1 holds 0 and half grey.
    const Image src = {65535, 65535, 65535, 65535, 65535, 65535, 0, 0, 0, 32768, 32768, 32768};
    Bitmap b(FreeImage_AllocateT(FIT_RGBF, W, H));
    MP_MT_ConvertRGB48ToFiRGBF(W, H, b.bitmap, src.data());
    EXPECT_EQ(b.floats(1)[0], 1.0f);
    EXPECT_EQ(b.floats(1)[5], 1.0f);
    EXPECT_EQ(b.floats(0)[0], 0.0f);
    // Index 3 is red of the second pixel. Saving raises to gamma, the inverse of the 1 / gamma
    // used on loading a 0..1 range.
    EXPECT_FLOAT_EQ(b.floats(0)[3], powf(32768.0f / 65535.0f, gamma));

    const std::vector<float> linear = {1.0f, 0.5f, 0.0f, 0.25f, 1.0f, 1.0f,  //
                                       0.0f, 0.0f, 0.0f, 2.0f, 0.5f, 0.5f};
    Bitmap c(FreeImage_AllocateT(FIT_RGBF, W, H));
    MP_MT_ConvertFloatRGBToFiRGBF(W, H, c.bitmap, linear.data());
    EXPECT_EQ(c.floats(1)[0], 1.0f);
    EXPECT_EQ(c.floats(1)[1], powf(0.5f, gamma));
    // Values above 1 are not clipped on the way into a float bitmap.
    EXPECT_EQ(c.floats(0)[3], powf(2.0f, gamma));
}

// Widening in the values' own memory gives every value the float the bitmap
// conversion gives it, whatever the count (the halves it runs in parallel and
// the last values one by one) and the thread count.
TEST(FreeImageWidening, InPlaceGivesTheConvertedFloatsAtAnyThreadCount)
{
    const float gamma = 0.8f;
    for (int threads : {1, 3, 8}) {
        MP_Init("", threads, 1920, 1080);
        MP_UI_SetFloatGamma(gamma);
        for (uint64_t values : {uint64_t(0), uint64_t(1), uint64_t(3), uint64_t(4095), uint64_t(4097),
                                uint64_t(8193), uint64_t(300001)}) {
            // The extra float is a guard behind the last value. Its -1 can't come from the
            // conversion, as a power of a non-negative number is never negative.
            std::vector<float> block(values + 1, -1.0f);
            // The 16-bit values fill the first half of the block. Float v covers values 2v and 2v
            // + 1, so writing float 1 destroys values 2 and 3, which must have been read by then.
            auto* in = reinterpret_cast<uint16_t*>(block.data());
            for (uint64_t v = 0; v < values; ++v)
                in[v] = static_cast<uint16_t>(v * 40503u + (v >> 16));
            // The widening overwrites its source, so the expected results need a copy taken
            // beforehand.
            std::vector<uint16_t> given(in, in + values);
            MP_MT_WidenRGB48ToFileFloat(block.data(), values);
            for (uint64_t v = 0; v < values; ++v)
                ASSERT_EQ(block[v], powf((float)given[v] * 1.5259022e-05f, gamma))
                    << threads << " threads, " << values << " values, value " << v;
            EXPECT_EQ(block[values], -1.0f) << "nothing past the last value";
        }
        MP_Release();
    }
}

TEST_F(FreeImageConversion, UnsuitableBitmapsWriteNothing)
{
    Image dst(4 * 4 * 3, 0xBEEF);
    const Image untouched = dst;
    Bitmap grey(FreeImage_Allocate(4, 4, 8));
    MP_MT_ConvertFiBitmapToRGB48(4, 4, grey.bitmap, (int)FreeImage_GetPitch(grey.bitmap), dst.data());
    // Only 2 x 2 pixels where 4 x 4 are asked for; reading on would run past the bitmap.
    Bitmap small(FreeImage_AllocateT(FIT_RGB16, 2, 2));
    MP_MT_ConvertFiRGB16ToRGB48(4, 4, small.bitmap, (int)FreeImage_GetPitch(small.bitmap), dst.data());
    MP_MT_ConvertFiRGBFToRGB48(4, 4, nullptr, 48, dst.data());
    EXPECT_EQ(dst, untouched);

    Bitmap wrongType(FreeImage_AllocateT(FIT_RGB16, 4, 4));
    MP_MT_ConvertRGB48ToFiRGBF(4, 4, wrongType.bitmap, untouched.data());
    const FIRGB16* line = (const FIRGB16*)FreeImage_GetScanLine(wrongType.bitmap, 0);
    // FreeImage allocates cleared pixels and the source is non-zero, so a red of 0 speaks for an
    // untouched bitmap.
    EXPECT_EQ(line[0].red, 0);
}

}  // namespace
