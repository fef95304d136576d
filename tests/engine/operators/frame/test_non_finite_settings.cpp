// Settings come from presets: a NaN or infinite value in any setting an
// operator reads counts as no effect, so the image comes back unchanged
// (the patch operators and the basic tools have their own tests of this).

#include "engine/engine_init.h"
#include "engine/operators/blur/color_space_conversion.h"
#include "engine/operators/creative/mandelbrot.h"
#include "engine/params.h"
#include "engine/result_codes.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

constexpr int W = 24;
constexpr int H = 16;

// Addresses one value as p[row][element] in MP_Params; the lists in the cases name the values that
// the test breaks one at a time.
struct Setting {
    int row;
    int element;
};

struct Case {
    const char* name;
    Driver driver;
    std::vector<Setting> settings;
};

// Builds the common starting settings: 0.5 in rows 0 to 7, then 0 and 100 in row 8. Each run takes
// a fresh block, so a bad value from one run cannot leak into the next.
std::unique_ptr<MP_Params> effectParams()
{
    auto p = std::make_unique<MP_Params>();
    for (int k = 0; k < 8; ++k)
        for (int i = 0; i < 9; ++i)
            p->p[k][i] = 0.5f;
    p->p[8][0] = 0.0f;
    p->p[8][1] = 100.0f;
    return p;
}

std::vector<uint16_t> gradient()
{
    std::vector<uint16_t> image((size_t)W * H * 3);
    // The values wrap at 16 bits: i = 373 gives 65529, while i = 374 gives 65702, which is stored
    // as 166.
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = (uint16_t)(1000 + 173 * i);
    return image;
}

}  // namespace

TEST(NonFiniteSettings, KeepTheImage)
{
    const Case cases[] = {
        {"Mandelbrot",
         MP_calcPixelMandelbrot,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {6, 1}, {7, 2}, {7, 3}, {7, 4}}},
        {"ColorSpaceConversion", MP_calcPixelColorSpaceConversion, {{3, 0}, {3, 4}, {3, 8}, {4, 0}, {4, 5}}},
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    MP_Init("", 2, 1920, 1080);
    const std::vector<uint16_t> src = gradient();
    for (const Case& c : cases) {
        {
            // The settings as given do change the image.
            auto params = effectParams();
            std::vector<uint16_t> image = src;
            ASSERT_EQ(c.driver(W, H, image.data(), image.data(), 6, 6, params.get()), MP_SUCCESS);
            // Without this check a driver that did nothing at all would pass the loops below.
            EXPECT_NE(image, src) << c.name;
        }
        for (const Setting& s : c.settings)
            for (float bad : {nan, inf, -inf})
                for (bool inPlace : {false, true}) {
                    SCOPED_TRACE(::testing::Message() << c.name << " p[" << s.row << "][" << s.element << "] = "
                                                      << bad << (inPlace ? " in place" : ""));
                    auto params = effectParams();
                    params->p[s.row][s.element] = bad;
                    std::vector<uint16_t> image = src;
                    // The filler 7 shows whether a separate destination is written: a driver that
                    // returned early without copying the source would leave sevens behind and fail
                    // the comparison.
                    std::vector<uint16_t> other(src.size(), 7);
                    uint16_t* dst = inPlace ? image.data() : other.data();
                    EXPECT_EQ(c.driver(W, H, image.data(), dst, 6, 6, params.get()), MP_SUCCESS);
                    // In place, the buffer read is also the result, so the comparison picks the
                    // buffer the driver was told to write.
                    EXPECT_EQ(inPlace ? image : other, src);
                }
    }
    MP_Release();
}
