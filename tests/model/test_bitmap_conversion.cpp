/*
 * Converts small 2 x 2 FreeImage bitmaps into the engine's 16-bit RGB pixels and compares the
 * result with known colours. A table pairs each integer format with the colours of its two rows,
 * and convert runs one conversion into a pre-filled buffer and cuts that buffer into pixels. The
 * table is run single-threaded and multithreaded and must match exactly. The remaining tests cover
 * bitmaps that must leave the buffer alone, and float bitmaps, whose values are scaled by their
 * range and a gamma. The float conversions may also print their range and alter the bitmap, so the
 * tests capture stdout and build a fresh bitmap for each run.
 */
#include "model/bitmap_conversion.h"

#include "engine/settings.h"
#include "tests/support/model_test_support.h"
#include "tests/support/test_support.h"

#include <QFile>

#include <cmath>
#include <cstring>
#include <string>

using namespace modeltest;

namespace {

// Fills the output before a conversion, so that "nothing was written" can be told from "black was
// written".
constexpr uint16_t kUntouched = 0x5A5A;

struct Rgb {
    uint16_t r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Rgb.
// Without it a failed comparison would print raw bytes instead of colours.
void PrintTo(const Rgb& c, std::ostream* os) { *os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

// Converts a 2 x 2 bitmap; returns the engine pixels top row first.
std::vector<Rgb> convert(FIBITMAP* bitmap, bool multithreaded)
{
    // Four pixels of three values with no padding between rows, 12 values in total.
    std::vector<uint16_t> out(2 * 2 * 3, kUntouched);
    ConvertFiBitmapToRGB48(bitmap, out.data(), multithreaded);
    std::vector<Rgb> pixels;
    // Pixel i starts at value 3 * i, so pixel 2, the first of the bottom row, is read from values
    // 6 to 8.
    for (int i = 0; i < 4; ++i)
        pixels.push_back({out[i * 3], out[i * 3 + 1], out[i * 3 + 2]});
    return pixels;
}

// Holds a factory instead of a finished bitmap, so that each run gets a new one and cannot see
// what an earlier conversion did to it.
struct Case {
    const char* name;
    std::function<Bitmap()> make;
    Rgb top;     // every pixel of the top row
    Rgb bottom;  // every pixel of the bottom row
};

// Top row one colour, bottom row another, so that a flipped conversion shows.
std::vector<Case> cases()
{
    return {
        {"24-bit",
         [] {
             // Samples of 8 bits are multiplied by 256, not stretched to the full range: 255
             // becomes 65280, not 65535, and 128 becomes 32768. The three channels differ, so
             // swapped channels would show.
             return makeBitmap(FIT_BITMAP, 2, 2, 24, [](BYTE* p, int, int y) {
                 p[FI_RGBA_RED] = y == 0 ? 255 : 1;
                 p[FI_RGBA_GREEN] = y == 0 ? 128 : 2;
                 p[FI_RGBA_BLUE] = y == 0 ? 0 : 3;
             });
         },
         {65280, 32768, 0},
         {256, 512, 768}},
        {"32-bit with alpha",
         [] {
             // Alpha must have no influence. The top row has alpha 0 and still gives 10 * 256 =
             // 2560 for red.
             return makeBitmap(FIT_BITMAP, 2, 2, 32, [](BYTE* p, int, int y) {
                 p[FI_RGBA_RED] = y == 0 ? 10 : 40;
                 p[FI_RGBA_GREEN] = 20;
                 p[FI_RGBA_BLUE] = 30;
                 p[FI_RGBA_ALPHA] = y == 0 ? 0 : 77;
             });
         },
         {2560, 5120, 7680},
         {10240, 5120, 7680}},
        {"8-bit palette",
         [] {
             // The pixels hold palette indices here: 1 in the top row and 0 in the bottom row.
             Bitmap bitmap = makeBitmap(FIT_BITMAP, 2, 2, 8, [](BYTE* p, int, int y) { *p = y == 0 ? 1 : 0; });
             RGBQUAD* palette = FreeImage_GetPalette(bitmap.get());
             // The ramp is written first and entry 1 replaced afterwards; in the other order the
             // loop would overwrite the colour under test.
             for (int i = 0; i < 256; ++i)
                 palette[i] = RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0};
             // Palette entries store blue first, so the expected top row is 200 * 256 = 51200,
             // then 512, then 768.
             palette[1] = RGBQUAD{/*blue*/ 3, /*green*/ 2, /*red*/ 200, 0};
             return bitmap;
         },
         {51200, 512, 768},
         {0, 0, 0}},
        {"16-bit grey",
         [] {
             // Samples of 16 bits pass through unscaled, and the one grey value is repeated in the
             // three channels.
             return makeBitmap(FIT_UINT16, 2, 2, 16,
                               [](BYTE* p, int, int y) { *reinterpret_cast<uint16_t*>(p) = y == 0 ? 65535 : 1234; });
         },
         {65535, 65535, 65535},
         {1234, 1234, 1234}},
        {"RGB16",
         [] {
             return makeBitmap(FIT_RGB16, 2, 2, 48, [](BYTE* p, int, int y) {
                 auto* c = reinterpret_cast<FIRGB16*>(p);
                 *c = y == 0 ? FIRGB16{1, 32768, 65535} : FIRGB16{4, 5, 6};
             });
         },
         {1, 32768, 65535},
         {4, 5, 6}},
        {"RGBA16",
         [] {
             // The alpha values 0 and 65535 must leave the colours as they are.
             return makeBitmap(FIT_RGBA16, 2, 2, 64, [](BYTE* p, int, int y) {
                 auto* c = reinterpret_cast<FIRGBA16*>(p);
                 *c = y == 0 ? FIRGBA16{7, 8, 9, 0} : FIRGBA16{65535, 0, 1, 65535};
             });
         },
         {7, 8, 9},
         {65535, 0, 1}},
    };
}

class BitmapConversion : public ModelTest {};

}  // namespace

TEST_F(BitmapConversion, GivesExactValuesWithTheTopRowFirst)
{
    for (const Case& c : cases())
        for (bool multithreaded : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (multithreaded ? " multithreaded" : " single-threaded"));
            // Made anew for each mode, so the second run does not depend on the first.
            Bitmap bitmap = c.make();
            EXPECT_EQ(convert(bitmap.get(), multithreaded), (std::vector<Rgb>{c.top, c.top, c.bottom, c.bottom}));
        }
}

TEST_F(BitmapConversion, UnsupportedTypesAndBitmapsWithoutPixelsWriteNothing)
{
    // Three sentinels in a row: a pixel that still compares equal to this was not written.
    const Rgb untouched{kUntouched, kUntouched, kUntouched};
    Bitmap int16(FreeImage_AllocateT(FIT_INT16, 2, 2, 16));
    Bitmap real64(FreeImage_AllocateT(FIT_DOUBLE, 2, 2, 64));
    // A header without pixels: a file read with the no-pixels flag.
    const QByteArray path = QFile::encodeName(testsupport::tempDir() + "/header.png");
    // The file has to exist before the header-only load below. The temporary bitmap lives until
    // the save has returned.
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, makeRgb8(2, 2, 1, 2, 3).get(), path.constData(), 0));
    Bitmap header(FreeImage_Load(FIF_PNG, path.constData(), FIF_LOAD_NOPIXELS));
    ASSERT_TRUE(header);
    // Guards the premise: if pixels had been loaded after all, the loop below would test an
    // ordinary bitmap.
    ASSERT_FALSE(FreeImage_HasPixels(header.get()));
    for (FIBITMAP* bitmap : {int16.get(), real64.get(), header.get()})
        for (bool multithreaded : {false, true})
            EXPECT_EQ(convert(bitmap, multithreaded), std::vector<Rgb>(4, untouched));
}

TEST_F(BitmapConversion, FloatGreyIsStretchedOverItsRange)
{
    // One value everywhere: the range is widened by 0.001 and all stays at the bottom.
    Bitmap flat = makeBitmap(FIT_FLOAT, 2, 2, 32, [](BYTE* p, int, int) { *reinterpret_cast<float*>(p) = 0.3f; });
    // The conversion prints the range it measured, and that line is part of what is checked.
    testing::internal::CaptureStdout();
    EXPECT_EQ(convert(flat.get(), true), std::vector<Rgb>(4, Rgb{0, 0, 0}));
    // With a range of 0.001, ln(0.001) + 1 is about -5.9 and has no logarithm, so the addition
    // stays 0.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Min: 0.300000 | Max: 0.301000 -> add: 0.000000\r\n");

    // A range of 100 adds ln(ln(100) + 1) to the gamma; negatives count as 0.
    Bitmap wide = makeBitmap(FIT_FLOAT, 2, 2, 32, [](BYTE* p, int x, int y) {
        *reinterpret_cast<float*>(p) = y == 0 ? (x == 0 ? -5.0f : 100.0f) : 25.0f;
    });
    testing::internal::CaptureStdout();
    const std::vector<Rgb> pixels = convert(wide.get(), false);
    const std::string line = testing::internal::GetCapturedStdout();
    // ln(100) is 4.605 and ln(5.605) is about 1.72. The minimum is 0 although the darkest pixel is
    // -5. Only the leading digits are compared.
    EXPECT_NE(line.find("Min: 0.000000 | Max: 100.000000 -> add: 1.72"), std::string::npos) << line;
    EXPECT_EQ(pixels[0], (Rgb{0, 0, 0}));
    EXPECT_EQ(pixels[1], (Rgb{65535, 65535, 65535}));
    const float add = float(std::log(std::log(100.0) + 1.0));
    // 25 is a quarter of the range 0 to 100, hence 0.25. The cast cuts the fraction off, and the
    // comparison below is exact.
    const auto expected = uint16_t(powf(0.25f, 1.0f / (MP_UI_GetFloatGamma() + add)) * 65535.0f);
    EXPECT_EQ(pixels[2], (Rgb{expected, expected, expected}));
    EXPECT_EQ(*reinterpret_cast<float*>(FreeImage_GetScanLine(wide.get(), 1)), 0.0f);  // the bitmap itself changed
}

// The same bitmap gives different pixels in the two modes. Single-threaded, values above 1 are cut
// to 1, so 0, 1, 2 becomes 0, 65535, 65535. Multithreaded, they are divided by the maximum of 4
// first, giving 0, 0.25 and 0.5, and then go through the gamma.
TEST_F(BitmapConversion, RgbfIsClampedSingleThreadedAndNormalisedMultithreaded)
{
    const auto make = [] {
        return makeBitmap(FIT_RGBF, 2, 2, 96, [](BYTE* p, int, int y) {
            *reinterpret_cast<FIRGBF*>(p) = y == 0 ? FIRGBF{4.0f, 4.0f, 4.0f} : FIRGBF{0.0f, 1.0f, 2.0f};
        });
    };
    Bitmap single = make();
    const std::vector<Rgb> clamped = convert(single.get(), false);
    EXPECT_EQ(clamped[0], (Rgb{65535, 65535, 65535}));
    EXPECT_EQ(clamped[2], (Rgb{0, 65535, 65535}));

    Bitmap multi = make();
    testing::internal::CaptureStdout();
    const std::vector<Rgb> normalised = convert(multi.get(), true);
    // The text is dropped; capturing it just keeps it out of the test output.
    testing::internal::GetCapturedStdout();
    // For a maximum of 4 the addition to the gamma is ln(1.386 + 1), about 0.87.
    const float exponent = 1.0f / (MP_UI_GetFloatGamma() + float(std::log(std::log(4.0) + 1.0)));
    EXPECT_EQ(normalised[0], (Rgb{65535, 65535, 65535}));
    EXPECT_EQ(normalised[2].r, 0);
    // One step of tolerance allows for float rounding in the scaling.
    EXPECT_NEAR(normalised[2].g, powf(0.25f, exponent) * 65535.0f, 1.0);
    EXPECT_NEAR(normalised[2].b, powf(0.5f, exponent) * 65535.0f, 1.0);
}
