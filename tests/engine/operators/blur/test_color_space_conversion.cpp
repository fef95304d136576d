/*
 * Checks a conversion that sends 16-bit pixels through two 3 x 3 matrices in fixed point. Single
 * pixels built from matrices() and convert() pin exact results and the clamps at both ends. A
 * taller picture then checks that the rows are all written and the source stays untouched. MP_Init
 * comes first in both tests, because the helpers do not call it.
 */
#include "engine/engine_init.h"
#include "engine/operators/blur/color_space_conversion.h"
#include "engine/params.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

using Pixel = std::array<unsigned short, 3>;

// Zeroes the block first, so everything but the two matrices is 0. Both are stored row by row.
MP_Params matrices(const float (&m1)[9], const float (&m2)[9])
{
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    for (int i = 0; i < 9; ++i) {
        params.p[3][i] = m1[i];
        params.p[4][i] = m2[i];
    }
    return params;
}

// Source and destination are the same buffer here, so the single-pixel cases also cover converting
// in place.
Pixel convert(Pixel in, MP_Params params)
{
    std::vector<unsigned short> image(in.begin(), in.end());
    EXPECT_EQ(MP_calcPixelColorSpaceConversion(1, 1, image.data(), image.data(), 6, 6, &params), 0);
    return {image[0], image[1], image[2]};
}

const float kUnit[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

}  // namespace

TEST(ColorSpaceConversion, FixedPointArithmeticAndClamps)
{
    MP_Init("", 3, 1920, 1080);
    const float toXYZ[9] = {0.4360747f, 0.3850649f, 0.1430804f, 0.2225045f, 0.7168786f,
                            0.0606169f, 0.0139322f, 0.0971045f, 0.7141733f};
    const float fromXYZ[9] = {3.133856f, -1.6168667f, -0.4906146f, -0.9787684f, 1.9161415f,
                              0.033454f, 0.0719453f, -0.2289914f, 1.4052427f};
    // Red takes blue, green stays, blue takes twice red: 40000, 20000, 1000 gives 1000, 20000 and
    // 80000, which clamps to 65535.
    const float swapAndBoost[9] = {0, 0, 1, 0, 1, 0, 2, 0, 0};
    const float negative[9] = {-1, 0, 0, 0, 1, 0, 0, 0, 1};

    struct Case {
        const char* what;
        Pixel in;
        MP_Params params;
        Pixel out;
    };
    const Case cases[] = {
        {"unit matrices keep white", {65535, 65535, 65535}, matrices(kUnit, kUnit), {65535, 65535, 65535}},
        {"unit matrices keep any value", {1, 32768, 65534}, matrices(kUnit, kUnit), {1, 32768, 65534}},
        {"there and back loses only the coefficient truncation", {65535, 65535, 65535},
         matrices(toXYZ, fromXYZ), {65456, 65489, 65390}},
        {"above 65535 clamps, channels move", {40000, 20000, 1000}, matrices(kUnit, swapAndBoost),
         {1000, 20000, 65535}},
        {"negative results become 0", {5000, 6000, 7000}, matrices(kUnit, negative), {0, 6000, 7000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(convert(c.in, c.params), c.out) << c.what;
}

TEST(ColorSpaceConversion, SeparateDestinationAndBandsCoverEveryRow)
{
    MP_Init("", 4, 1920, 1080);
    const int w = 5, h = 613;  // rounds of bands over an odd height
    const float halve[9] = {0.5f, 0, 0, 0, 0.5f, 0, 0, 0, 0.5f};
    MP_Params params = matrices(halve, kUnit);
    // Prefilled with 1, so a row that is never written fails the comparison below.
    std::vector<unsigned short> source((size_t)w * h * 3), destination(source.size(), 1);
    // 37 is odd, so the 9195 values all differ and a misplaced row shows.
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = (unsigned short)(i * 37 % 65536);
    const std::vector<unsigned short> original = source;
    MP_calcPixelColorSpaceConversion(w, h, source.data(), destination.data(), 6, 6, &params);
    EXPECT_EQ(source, original);
    for (size_t i = 0; i < source.size(); ++i)
        ASSERT_EQ(destination[i], source[i] / 2) << i;  // 512 x v >> 8 >> 12 x 4096 = v / 2
}
