// The 3 x 3 sharpen and sub-sharpen: the preview's sharpen values on flat
// areas, soft edges and black pixels; the sub-sharpen's cap, its m = 0 case
// and its geometry sets.

#include "engine/compute/cpu_dispatcher.h"
#include "engine/engine_init.h"
#include "engine/operators/frame/float_convention.h"
#include "engine/operators/sharpen/luminance_stretch_sharpen.h"
#include "engine/params.h"
#include "engine/result_codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

using StretchDriver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);
using StretchImage = std::vector<uint16_t>;

// Builds the block that previewSharpen and subSharpen start from. make_unique value-initialises
// it, so settings not written here or by those two keep their initial values. The three weights
// sum to 1, so a grey pixel's luminance is its own level.
std::unique_ptr<MP_Params> luminanceWeights()
{
    auto p = std::make_unique<MP_Params>();
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->previewscalingfactor = 1.0f;
    return p;
}

// The preview's values: strength 0.4, flat curve, no layer method, opacity 100.
std::unique_ptr<MP_Params> previewSharpen(float opacity = 100.0f)
{
    auto p = luminanceWeights();
    p->p[0][0] = 0.4f;
    // Six curve points stored as x, y pairs in row 1: x runs 0, 0.2 up to 1.0 and y stays at 1, so
    // the curve treats dark and bright pixels alike.
    for (int k = 0; k < 6; ++k) {
        p->p[1][2 * k] = 0.2f * (float)k;
        p->p[1][2 * k + 1] = 1.0f;
    }
    p->p[2][1] = opacity;
    return p;
}

// Strength s goes to row 0 and m to row 1, the row that holds the curve in previewSharpen, so the
// two blocks are not interchangeable.
std::unique_ptr<MP_Params> subSharpen(float s, float m)
{
    auto p = luminanceWeights();
    p->p[0][0] = s;
    p->p[1][0] = m;
    return p;
}

// One additive geometry set around the image centre in `row`.
void addGeometrySet(MP_Params* params, int row)
{
    // Writes seven of the row's first eight elements; element 4 keeps the value it had.
    float* set = params->p[row];
    set[0] = 1.0f;
    set[1] = set[2] = 0.25f;
    set[3] = 1.0f;
    set[5] = 1.0f;
    set[6] = set[7] = 0.5f;
}

// The standard fixes the output of mt19937, so a seed gives the same picture with any standard
// library.
StretchImage noise(int w, int h, uint32_t seed)
{
    StretchImage image((size_t)w * h * 3);
    std::mt19937 rng(seed);
    for (uint16_t& v : image)
        v = (uint16_t)(rng() % 65536);
    return image;
}

class StretchSharpen : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 3, 1920, 1080); }
    void TearDown() override { MP_Release(); }

    // The driver works on copies of the block and the picture, so base and src can be used again
    // for the next run. The separate output starts at 4321 so that a pixel the driver fails to
    // write shows up in the comparison. In place, the same pointer is passed as source and target.
    static StretchImage run(StretchDriver driver, const MP_Params& base, const StretchImage& src, int width, int height,
                     bool inPlace = false)
    {
        MP_Params p = base;
        StretchImage image = src;
        StretchImage out(src.size(), 4321);
        EXPECT_EQ(driver(width, height, image.data(), inPlace ? image.data() : out.data(), 6, 6, &p), MP_SUCCESS);
        return inPlace ? image : out;
    }
};

}  // namespace

TEST_F(StretchSharpen, FlatAreaPassesOnlyTheRoundTrip)
{
    for (uint16_t grey : {257, 20000, 65535}) {
        const StretchImage flat((size_t)12 * 10 * 3, grey);
        const StretchImage out = run(MP_calcPixelSharpen, *previewSharpen(), flat, 12, 10);
        // The expected value is the grey after one trip to float and back, not the grey itself,
        // because that conversion happens even where there is nothing to sharpen.
        EXPECT_EQ(out, StretchImage(flat.size(), MP_FloatToChannel(MP_ChannelToFloat(grey)))) << grey;
    }
}

TEST_F(StretchSharpen, SoftEdgeGetsSteeperDarkerBelowAndBrighterAbove)
{
    // 20,000 units over 8 pixels, from column 16 to column 24.
    constexpr int W = 40, H = 6;
    StretchImage edge((size_t)W * H * 3);
    // Column 16 gives 20000, column 20 gives 30000 and column 24 onwards 40000, in steps of 2500.
    auto level = [](int x) { return (uint16_t)(20000 + 2500 * std::clamp(x - 16, 0, 8)); };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            std::fill_n(&edge[((size_t)y * W + x) * 3], 3, level(x));
    const StretchImage out = run(MP_calcPixelSharpen, *previewSharpen(), edge, W, H);
    // Row 2 stands for all rows, since they are filled alike, and green for the three equal
    // channels.
    auto at = [&](const StretchImage& im, int x) { return (int)im[((size_t)2 * W + x) * 3 + 1]; };
    int steepestIn = 0, steepestOut = 0;
    for (int x = 1; x < W; ++x) {
        steepestIn = std::max(steepestIn, at(edge, x) - at(edge, x - 1));
        steepestOut = std::max(steepestOut, at(out, x) - at(out, x - 1));
    }
    // The steepest input step is 2500, so the output needs a step of at least 2750.
    EXPECT_GE(steepestOut, 1.1 * steepestIn);
    // Column 16 is the foot of the ramp: a 3 x 3 mean there is (20000 + 20000 + 22500) / 3 =
    // 20833, above the pixel, so sharpening must push it down. Column 24 is the mirror case at the
    // top.
    EXPECT_LT(at(out, 16), at(edge, 16)) << "dark side";
    EXPECT_GT(at(out, 24), at(edge, 24)) << "bright side";
}

TEST_F(StretchSharpen, BlackPixelAmongGreyStaysBlack)
{
    StretchImage image((size_t)5 * 5 * 3, 30000);
    std::fill_n(&image[(2 * 5 + 2) * 3], 3, (uint16_t)0);
    for (float opacity : {100.0f, 60.0f}) {
        const StretchImage out = run(MP_calcPixelSharpen, *previewSharpen(opacity), image, 5, 5);
        EXPECT_EQ(StretchImage(&out[(2 * 5 + 2) * 3], &out[(2 * 5 + 2) * 3] + 3), StretchImage(3, 0)) << opacity;
    }
}

TEST_F(StretchSharpen, SubSharpenSaturatesAndBarelyMovesBrightPixelsWithoutNeighbourhood)
{
    StretchImage image((size_t)3 * 3 * 3, 10000);
    std::fill_n(&image[4 * 3], 3, (uint16_t)64000);
    // The centre lies 54000 above its neighbours and strength 4 drives it far past white, so it
    // must stop at 65535 rather than wrap.
    const StretchImage out = run(MP_calcPixelSubSharpen, *subSharpen(4.0f, 1.0f), image, 3, 3);
    EXPECT_EQ(StretchImage(&out[4 * 3], &out[4 * 3] + 3), StretchImage(3, 65535));

    const StretchImage src = noise(50, 40, 3);
    const StretchImage same = run(MP_calcPixelSubSharpen, *subSharpen(1.0f, 0.0f), src, 50, 40);
    for (size_t i = 0; i < src.size(); i += 3) {
        // Uses the weights of luminanceWeights, so it picks out the bright half by the same
        // luminance. Darker pixels are skipped because the bound below is claimed for bright ones
        // alone.
        const double Y = 0.3333 * src[i] + 0.3334 * src[i + 1] + 0.3333 * src[i + 2];
        if (Y <= 32768.0)
            continue;
        // A channel at 50000 may move by 0.003 x 50000 + 1 = 151 units.
        for (int c = 0; c < 3; ++c)
            ASSERT_LE(std::abs((int)same[i + c] - (int)src[i + c]), 0.003 * src[i + c] + 1.0) << i;  // + truncation
    }
}

TEST_F(StretchSharpen, SubSharpenOutsideItsGeometryKeepsThePixel)
{
    const StretchImage src = noise(40, 40, 5);
    auto p = subSharpen(1.0f, 1.0f);
    addGeometrySet(p.get(), 2);
    const StretchImage out = run(MP_calcPixelSubSharpen, *p, src, 40, 40);
    EXPECT_EQ(StretchImage(out.begin(), out.begin() + 3), StretchImage(src.begin(), src.begin() + 3)) << "corner, opacity 0";
    // Pixel (20, 20) starts at value (20 x 40 + 20) x 3 = 2460. It must change, or the corner
    // check would also pass for a driver that merely copies.
    const size_t centre = ((size_t)20 * 40 + 20) * 3;
    EXPECT_NE(StretchImage(out.begin() + centre, out.begin() + centre + 3),
              StretchImage(src.begin() + centre, src.begin() + centre + 3));
}

TEST_F(StretchSharpen, SameBytesAtAnyThreadCountAndInPlace)
{
    struct Case {
        const char* name;
        StretchDriver driver;
        std::unique_ptr<MP_Params> params;
    };
    auto geometry = subSharpen(0.8f, 0.7f);
    addGeometrySet(geometry.get(), 2);
    // The cases own their blocks; the geometry block is moved in, so the local pointer is empty
    // from here on.
    Case cases[] = {
        {"sharpen", MP_calcPixelSharpen, previewSharpen()},
        {"sharpen masked", MP_calcPixelSharpen, previewSharpen(50.0f)},
        {"sub-sharpen", MP_calcPixelSubSharpen, subSharpen(0.8f, 0.7f)},
        {"sub-sharpen geometry", MP_calcPixelSubSharpen, std::move(geometry)},
    };
    const StretchImage src = noise(70, 150, 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto at = [&](int threads, bool inPlace) {
            // SetUp has already started the engine with 3 threads, so it is released before each
            // start with another count. TearDown releases the last one.
            MP_Release();
            MP_Init("", threads, 1920, 1080);
            return run(c.driver, *c.params, src, 70, 150, inPlace);
        };
        const StretchImage reference = at(1, false);
        // Without this, a driver that copies its input would pass the comparisons below.
        EXPECT_NE(reference, src);
        EXPECT_EQ(at(3, false), reference);
        EXPECT_EQ(at(8, false), reference);
        EXPECT_EQ(at(3, true), reference);
    }
}

TEST_F(StretchSharpen, ReachedByNameThroughTheDispatcher)
{
    const StretchImage src = noise(30, 20, 2);
    const std::pair<const char*, StretchDriver> drivers[] = {{"MP_calcPixelSharpen", MP_calcPixelSharpen},
                                                      {"MP_calcPixelSubSharpen", MP_calcPixelSubSharpen}};
    for (const auto& [name, driver] : drivers) {
        SCOPED_TRACE(name);
        // Both drivers get the preview block. For the sub-sharpen its first curve x, 0, lands
        // where m is read, so this run has m = 0.
        const auto p = previewSharpen();
        const StretchImage direct = run(driver, *p, src, 30, 20);
        StretchImage image = src;
        MP_Params copy = *p;
        // The dispatcher runs in place while the direct call wrote to a second buffer, so equal
        // pictures also show that the two modes agree.
        EXPECT_EQ(MP_calcCPUKernel(name, 30, 20, image.data(), image.data(), 6, 6, &copy, -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        EXPECT_EQ(image, direct);
    }
}
