#include "tests/engine/operators/colour/colour_test_support.h"

#include "engine/operators/frame/operator_planes.h"
#include "engine/operators/gradation/soft_contour.h"
#include "engine/operators/gradation/soft_family.h"
#include "engine/scratch_buffer.h"

#include <cstdlib>

using namespace colourtest;

namespace {

// Runs a plane worker over all rows of `image` and returns its plane(s).
std::vector<uint16_t> planeOf(TaskFunc worker, const Image& image, int width, int height, bool invert,
                              int planes = 1)
{
    std::vector<uint16_t> plane((size_t)width * height * planes, 7);
    SoftJob job;
    job.width = width;
    job.height = height;
    job.source = image.data();
    job.luminancePlane = plane.data();
    job.invert = invert;
    job.levels[0] = 0.25f;
    job.levels[1] = 0.5f;
    job.levels[2] = 0.75f;
    job.levels[3] = 1.0f;
    TaskFuncParams task{};
    task.rowEnd = height;
    task.taskCount = 1;
    task.job = static_cast<MP_OperatorJob*>(&job);
    worker(task);
    return plane;
}

std::unique_ptr<MP_Params> softRow(float radius, float strength, int curveRow, int blendRow, float opacity = 100.0f)
{
    auto params = colourtest::blankParams();
    params->p[0][0] = radius;
    params->p[1][0] = strength;
    setFlatCurve(params.get(), curveRow, 1.0f);
    params->p[blendRow][1] = opacity;
    return params;
}

// Grey steps with some texture, so that contours and channels differ.
Image textured(int width, int height)
{
    Image image((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                image[((size_t)y * width + x) * 3 + c] =
                    (uint16_t)((x / 10 % 2 ? 40000 : 15000) + 3000 * c + 97 * ((x * 7 + y * 13) % 17));
    return image;
}

}  // namespace

TEST(SoftContour, PlaneMarksOnlyTheSignOfTheWindowMean)
{
    // A 9 x 9 grey image with the centre brighter, equal or darker than its window.
    for (int centre : {30000, 20000, 10000}) {
        Image image = flatImage(81, 20000, 20000, 20000);
        for (int c = 0; c < 3; ++c)
            image[40 * 3 + c] = (uint16_t)centre;
        const int g = centre > 20000 ? 1 : (centre < 20000 ? -1 : 0);
        EXPECT_EQ(planeOf(MP_SoftContourPlaneWorker, image, 9, 9, false)[40], g > 0 ? 32767 : (g < 0 ? 1 : 16384));
        EXPECT_EQ(planeOf(MP_SoftContourPlaneWorker, image, 9, 9, true)[40], g > 0 ? 0 : (g < 0 ? 32766 : 16383));
    }
    // A summed difference smaller than the neighbour count truncates to a neutral mean.
    Image slight = flatImage(81, 20000, 20000, 20000);
    for (int c = 0; c < 3; ++c)
        slight[41 * 3 + c] = 20010;
    EXPECT_EQ(planeOf(MP_SoftContourPlaneWorker, slight, 9, 9, false)[40], 16384);
    // A single pixel has no neighbour.
    EXPECT_EQ(planeOf(MP_SoftContourPlaneWorker, flatImage(1, 5, 5, 5), 1, 1, false)[0], 16384);
    EXPECT_EQ(planeOf(MP_SoftContourPlaneWorker, flatImage(1, 5, 5, 5), 1, 1, true)[0], 16383);
}

TEST(SoftContour, ChannelAndBorderPlanes)
{
    const Image pixel = flatImage(1, 1001, 40000, 65535);
    EXPECT_EQ(planeOf(MP_SoftChannelPlanesWorker, pixel, 1, 1, false, 3), (std::vector<uint16_t>{500, 20000, 32767}));
    EXPECT_EQ(planeOf(MP_SoftChannelPlanesWorker, pixel, 1, 1, true, 3), (std::vector<uint16_t>{32267, 12767, 0}));
    // Levels 0.25, 0.5 (columns), 0.75, 1 (rows): the rows hold their levels across, the columns between them.
    const auto border = planeOf(MP_SoftBorderPlaneWorker, flatImage(12, 0, 0, 0), 4, 3, false);
    EXPECT_EQ(border, (std::vector<uint16_t>{24575, 24575, 24575, 24575, 8191, 16384, 16384, 16383, 32767, 32767,
                                             32767, 32767}));
    // One row holds the first-row level; in one column the last-column level wins.
    EXPECT_EQ(planeOf(MP_SoftBorderPlaneWorker, flatImage(3, 0, 0, 0), 3, 1, false),
              (std::vector<uint16_t>{24575, 24575, 24575}));
    EXPECT_EQ(planeOf(MP_SoftBorderPlaneWorker, flatImage(3, 0, 0, 0), 1, 3, true)[1], 32767 - 16383);
}

TEST(SoftContour, BorderLightDarkensAndBrightensItsEdges)
{
    constexpr int w = 300, h = 150;
    const Image grey = flatImage(w * h, 32768, 32768, 32768);
    auto params = softRow(0.5f, 0.75f, 6, 7);
    params->p[2][0] = 1.0f;  // left edge darker
    params->p[3][0] = 0.0f;  // right edge brighter
    params->p[4][0] = params->p[5][0] = 0.5f;
    const Image out = run("MP_calcPixelSoftBorderlight", 3, *params, grey, true, w, h);
    const size_t middle = (size_t)(h / 2) * w;
    EXPECT_LT(out[middle * 3 + 1], 32768 * 0.9);
    EXPECT_GT(out[(middle + w - 1) * 3 + 1], 32768 * 1.1);
    EXPECT_NEAR(out[(middle + w / 2) * 3 + 1], 32768, 327);
}

TEST(SoftContour, SameBytesAtEveryThreadCountAndSignedEffects)
{
    constexpr int w = 90, h = 70;
    const Image source = textured(w, h);
    struct Case {
        const char* name;
        std::unique_ptr<MP_Params> params;
    };
    std::vector<Case> cases;
    cases.push_back({"MP_calcPixelSoftContour", softRow(0.5f, 0.9f, 2, 3)});
    cases.push_back({"MP_calcPixelSoftContour", softRow(0.5f, 0.2f, 2, 3, 70.0f)});
    cases.push_back({"MP_calcPixelSoftRGBContrast", softRow(0.5f, 0.8f, 2, 3)});
    cases.push_back({"MP_calcPixelSoftRGBContrast", softRow(0.5f, 0.8f, 2, 3, 50.0f)});
    auto border = softRow(0.3f, 0.8f, 6, 7);
    border->p[2][0] = 0.9f;
    cases.push_back({"MP_calcPixelSoftBorderlight", std::move(border)});
    auto borderMasked = softRow(0.3f, 0.2f, 6, 7, 40.0f);
    borderMasked->p[5][0] = 0.1f;
    cases.push_back({"MP_calcPixelSoftBorderlight", std::move(borderMasked)});
    for (const Case& c : cases) {
        const Image one = run(c.name, 1, *c.params, source, true, w, h);
        EXPECT_NE(one, source) << c.name;
        EXPECT_EQ(run(c.name, 3, *c.params, source, true, w, h), one) << c.name;
        EXPECT_EQ(run(c.name, 8, *c.params, source, true, w, h), one) << c.name;
    }
    // Positive contour strength lifts the bright side of a step, negative lowers it.
    const size_t bright = (size_t)(h / 2) * w + 10;  // first bright column after the step at 10
    const Image up = run("MP_calcPixelSoftContour", 3, *softRow(0.5f, 0.9f, 2, 3), source, true, w, h);
    const Image down = run("MP_calcPixelSoftContour", 3, *softRow(0.5f, 0.1f, 2, 3), source, true, w, h);
    EXPECT_GT(up[bright * 3 + 1], source[bright * 3 + 1]);
    EXPECT_LT(down[bright * 3 + 1], source[bright * 3 + 1]);
}

TEST(SoftContour, MissingPlaneOrBlurStorageLeavesTheImage)
{
    constexpr int w = 40, h = 30;
    const Image source = textured(w, h);
    MP_Init("", 3, 1920, 1080);
    ASSERT_NE(MP_GetBuffer(MP_ImageBytes(w, h, 2)), nullptr);
    MP_SetAllocationHook([](uint64_t) { return false; });
    Image image = source;
    EXPECT_EQ(MP_calcPixelSoftContour(w, h, image.data(), image.data(), 6, 6, softRow(0.5f, 0.9f, 2, 3).get()),
              MP_OUTOFMEMORY);
    EXPECT_EQ(MP_calcPixelSoftRGBContrast(w, h, image.data(), image.data(), 6, 6, softRow(0.5f, 0.8f, 2, 3).get()),
              MP_OUTOFMEMORY);
    // Border light has its plane in the scratch block, but its blur cannot have working storage.
    EXPECT_EQ(MP_calcPixelSoftBorderlight(w, h, image.data(), image.data(), 6, 6, softRow(0.3f, 0.8f, 6, 7).get()),
              MP_OUTOFMEMORY);
    MP_SetAllocationHook(nullptr);
    MP_Release();
    EXPECT_EQ(image, source);
}
