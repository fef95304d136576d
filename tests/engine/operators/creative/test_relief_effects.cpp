#include "engine/compute/kernel_shape.h"
#include "engine/compute/operator_registry.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "tests/engine/operators/effect_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <tuple>

namespace {

// A picture of random channels, the same for every seed.
Image noiseImage(int width, int height, unsigned seed = 7)
{
    std::mt19937 random(seed);
    Image image((size_t)width * height * 3);
    for (uint16_t& v : image)
        v = (uint16_t)(random() & 0xFFFF);
    return image;
}

// Smooth shapes with edges, so that relief and thresholds have work to do.
Image shapesImage(int width, int height)
{
    Image image((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint16_t* p = &image[((size_t)y * width + x) * 3];
            const bool disc = (x - width / 3) * (x - width / 3) + (y - height / 2) * (y - height / 2) <
                              (height / 3) * (height / 3);
            p[0] = (uint16_t)(disc ? 52000 : 9000 + x * 40000 / width);
            p[1] = (uint16_t)(disc ? 30000 : 12000 + y * 30000 / height);
            p[2] = (uint16_t)((x / 9 + y / 7) % 2 ? 40000 : 20000);
        }
    return image;
}

// Curve of six points at x = 0, 0.2, ..., 1, all at height y, in row `row`.
void flatCurve(MP_Params& params, int row, float y)
{
    for (int i = 0; i < 6; ++i) {
        params.p[row][2 * i] = 0.2f * (float)i;
        params.p[row][2 * i + 1] = y;
    }
}

// The block an operator of this family gets from the catalogue: settings,
// an opacity of 100 and the kernel rows for `radius`.
std::unique_ptr<MP_Params> reliefParams(int radius)
{
    auto params = blankParams();
    params->unit_kernel_multiplier = 1.0f;
    params->kernel_exponent = 2.0f;
    params->cpu_loopstep_mulitplier = 4.0f;
    params->loopstep = 1;
    MP_CalcKernelShapeTable(radius, params.get());
    return params;
}

struct Operator {
    const char* name;
    int blendRow;
    int radius;  // the kernel rows the catalogue fills
    void (*settings)(MP_Params&);
};

const Operator kOperators[] = {
    {"MP_calcPixelWaxPaint", 3, 10,
     [](MP_Params& p) {
         p.p[0][0] = 0.2f;
         p.p[1][0] = 0.5f;
         p.p[2][0] = 0.2f;
         p.p[2][1] = 0.7f;
     }},
    {"MP_calcPixelPlastics", 3, 10,
     [](MP_Params& p) {
         p.p[0][0] = 0.2f;
         p.p[1][0] = 0.7f;
         p.p[2][0] = 0.8f;
         p.p[2][1] = 0.3f;
     }},
    {"MP_calcPixelWarp", 4, 0,
     [](MP_Params& p) {
         p.p[0][0] = 0.3f;
         p.p[1][0] = 0.6f;
         p.p[2][0] = 0.4f;
         p.p[2][1] = 0.6f;
         flatCurve(p, 3, 0.8f);
     }},
    {"MP_calcPixelBorder", 3, 0,
     [](MP_Params& p) {
         p.p[0][0] = 0.6f;
         p.p[1][0] = 0.3f;
         p.p[2][2] = 0.9f;
         p.p[2][3] = 0.2f;
         p.p[2][4] = 0.4f;
     }},
    {"MP_calcPixelBlackWhite", 3, 12,
     [](MP_Params& p) {
         p.p[0][0] = 0.025f;  // r0 = 12, loop step 1 + 12
         p.p[1][0] = 0.5f;
         flatCurve(p, 2, 0.7f);
     }},
    {"MP_calcPixelColorSolarize", 1, 0, [](MP_Params& p) { p.p[0][0] = 0.3f; }},
    {"MP_calcPixelPolygonize", 8, 6,
     [](MP_Params& p) {
         p.p[0][0] = 0.12f;
         p.p[1][0] = 0.3f;
         p.p[2][0] = 0.5f;
         p.p[3][0] = 0.0f;
         p.p[4][0] = 0.5f;
         p.p[5][0] = 0.4f;
         p.p[6][0] = 0.1f;
         p.p[7][2] = 1.0f;
     }},
};

std::unique_ptr<MP_Params> paramsFor(const Operator& op, Blend mode)
{
    auto params = reliefParams(op.radius);
    op.settings(*params);
    setBlend(*params, op.blendRow, mode, 1.0f);
    return params;
}

bool refuseAll(uint64_t)
{
    return false;
}

// Rolls every row right by `shift` columns.
Image rollColumns(const Image& image, int width, int height, int shift)
{
    Image rolled(image.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int k = 0; k < 3; ++k)
                rolled[((size_t)y * width + (x + shift) % width) * 3 + k] = image[((size_t)y * width + x) * 3 + k];
    return rolled;
}

class ReliefEffects : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 3, 1920, 1080); }
    void TearDown() override
    {
        MP_SetAllocationHook(nullptr);
        MP_SetProgressEngineReporter(nullptr);
        g_iProgressStageId = -1;
        MP_UI_SetCancelRequest(0);
        MP_UI_SetPanoramaMode(0);
        MP_Release();
    }
};

}  // namespace

TEST_F(ReliefEffects, AllSevenAreRegisteredByName)
{
    for (const Operator& op : kOperators)
        EXPECT_NE(MP_GetOperatorDriver(op.name).driver, nullptr) << op.name;
}

// A flat picture has no slope: the light falls straight on it, cos = 1, and
// the gain is T[65535] = 1 + e / 2 = 1.5005 at p1 = 0.5. Rows the operator
// does not read may hold anything.
TEST_F(ReliefEffects, WaxPaintLightsAFlatPictureByTheFullGain)
{
    constexpr int W = 40, H = 30;
    auto params = reliefParams(5);
    params->p[0][0] = 0.1f;
    params->p[1][0] = 0.5f;
    params->p[2][0] = params->p[2][1] = 0.5f;
    params->p[3][1] = 100.0f;
    const Image dark = runOperator("MP_calcPixelWaxPaint", W, H, flatImage(W, H, 20000), *params);
    EXPECT_EQ(dark, flatImage(W, H, 30010));
    EXPECT_EQ(runOperator("MP_calcPixelWaxPaint", W, H, flatImage(W, H, 50000), *params), flatImage(W, H, 65535));

    std::mt19937 random(3);
    for (int row = 5; row <= 10; ++row)
        for (float& v : params->p[row])
            v = (float)(random() % 1000) * 0.37f - 100.0f;
    EXPECT_EQ(runOperator("MP_calcPixelWaxPaint", W, H, flatImage(W, H, 20000), *params), dark);
}

TEST_F(ReliefEffects, FlatPicturesUnderPlasticsAndWarp)
{
    constexpr int W = 40, H = 30;
    auto plastics = reliefParams(5);
    plastics->p[0][0] = 0.1f;
    plastics->p[1][0] = 0.5f;
    plastics->p[2][0] = plastics->p[2][1] = 0.5f;
    plastics->p[3][1] = 100.0f;
    EXPECT_EQ(runOperator("MP_calcPixelPlastics", W, H, flatImage(W, H, 12345), *plastics), flatImage(W, H, 65535));

    // Glow 0: the streak is the ray average, which on a flat picture is the
    // pixel itself, whatever the curve takes of it.
    auto warp = reliefParams(0);
    warp->p[0][0] = 1.0f;
    warp->p[2][0] = 0.3f;
    warp->p[2][1] = 0.8f;
    flatCurve(*warp, 3, 1.0f);
    warp->p[4][1] = 100.0f;
    for (uint16_t value : {0, 777, 40000, 65535}) {
        const Image out = runOperator("MP_calcPixelWarp", W, H, flatImage(W, H, value), *warp);
        for (uint16_t v : out)
            ASSERT_LE(std::abs((int)v - (int)value), 1) << value;
    }
}

// In panorama mode the columns wrap round and the rows do not, so rolling the
// picture by some columns rolls the result alike, also when the window is
// wider than the picture (a window of 2 x 21 + 1 columns over 7) and when a
// preset asks for a radius far past the tables (p0 = 30, or 3 at x 500).
TEST_F(ReliefEffects, PanoramaRollsTheResultWithThePicture)
{
    MP_UI_SetPanoramaMode(1);
    const struct {
        const char* name;
        int blendRow;
        int radius;
        float p0;
    } cases[] = {
        {"MP_calcPixelWaxPaint", 3, 6, 0.12f},   {"MP_calcPixelWaxPaint", 3, 20, 0.4f},
        {"MP_calcPixelWaxPaint", 3, 1500, 30.0f}, {"MP_calcPixelPlastics", 3, 6, 0.12f},
        {"MP_calcPixelPlastics", 3, 20, 0.4f},   {"MP_calcPixelPlastics", 3, 1500, 30.0f},
        {"MP_calcPixelBlackWhite", 3, 6, 0.012f}, {"MP_calcPixelBlackWhite", 3, 20, 0.04f},
        {"MP_calcPixelBlackWhite", 3, 1500, 3.0f},
    };
    for (const auto& c : cases) {
        for (int width : {7, 53}) {
            SCOPED_TRACE(::testing::Message() << c.name << " radius " << c.radius << " width " << width);
            constexpr int H = 24;
            auto params = reliefParams(c.radius);
            params->p[0][0] = c.p0;
            params->p[1][0] = 0.4f;
            params->p[2][0] = 0.3f;
            params->p[2][1] = 0.9f;
            if (std::string(c.name) == "MP_calcPixelBlackWhite") {
                params->p[1][0] = 0.5f;
                flatCurve(*params, 2, 0.6f);
            }
            params->p[c.blendRow][1] = 100.0f;
            const Image source = noiseImage(width, H);
            const Image out = runOperator(c.name, width, H, source, *params);
            EXPECT_NE(out, source);
            for (int shift : {1, 3, width - 1}) {
                const Image rolled = runOperator(c.name, width, H, rollColumns(source, width, H, shift), *params);
                EXPECT_EQ(rolled, rollColumns(out, width, H, shift)) << "shift " << shift;
            }
        }
    }
}

// At the quantile 1 no bin count exceeds the sample count, so the threshold
// is 1: with the full strength every pixel below white turns black. A curve
// of 0 leaves the picture.
TEST_F(ReliefEffects, BlackWhiteThresholdAndStrength)
{
    constexpr int W = 60, H = 40;
    const Image source = shapesImage(W, H);
    auto params = reliefParams(8);
    params->p[0][0] = 0.016f;
    params->p[1][0] = 1.0f;
    params->p[3][1] = 100.0f;
    flatCurve(*params, 2, 1.0f);
    EXPECT_EQ(runOperator("MP_calcPixelBlackWhite", W, H, source, *params), Image(source.size(), 0));

    flatCurve(*params, 2, 0.0f);
    const Image same = runOperator("MP_calcPixelBlackWhite", W, H, source, *params);
    for (size_t i = 0; i < source.size(); ++i)
        ASSERT_LE(std::abs((int)same[i] - (int)source[i]), 1) << i;

    // The local median: on the bright disc pixels lie in or above the middle
    // bin and go white, on the darker ramp next to it the same.
    params->p[1][0] = 0.5f;
    flatCurve(*params, 2, 1.0f);
    const Image median = runOperator("MP_calcPixelBlackWhite", W, H, source, *params);
    std::set<uint16_t> values(median.begin(), median.end());
    EXPECT_EQ(values, (std::set<uint16_t>{0, 65535}));
}

// Black stays black; at p0 = 0 the luminance is not folded (a = 0.999), so
// the strongest channel becomes 0.999 x the luminance and the channel ratios
// stay.
TEST_F(ReliefEffects, ColorSolarizeKeepsHueAndBlack)
{
    auto params = reliefParams(0);
    params->p[1][1] = 100.0f;
    const uint16_t colours[][3] = {{0, 0, 0}, {30000, 15000, 6000}, {2000, 9000, 4500}, {65535, 65535, 65535}};
    Image source;
    for (const auto& c : colours)
        source.insert(source.end(), c, c + 3);
    const Image out = runOperator("MP_calcPixelColorSolarize", 4, 1, source, *params);
    EXPECT_EQ(out[0] + out[1] + out[2], 0);
    for (int i = 1; i < 4; ++i) {
        const uint16_t* s = &source[i * 3];
        const uint16_t* o = &out[i * 3];
        const double lum = 0.299 * s[0] + 0.587 * s[1] + 0.114 * s[2];
        const int strongest = (int)(std::max_element(s, s + 3) - s);
        EXPECT_NEAR(o[strongest], 0.999 * lum, 1.0) << i;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(o[k], (double)o[strongest] * s[k] / s[strongest], 1.5) << i << " " << k;
    }
}

// A frame c x the longer side thick on every side: 0.05 x 200 = 10 pixels
// on a 200 x 100 picture, top and bottom alike. A hard edge keeps the inside
// exactly; a soft one mixes the frame colour in near the frame only.
TEST_F(ReliefEffects, BorderIsEquallyThickOnALandscapePicture)
{
    constexpr int W = 200, H = 100;
    const Image source = codedImage(W, H);
    auto params = reliefParams(0);
    params->p[1][0] = (0.05f - 0.001f) / 0.32f;
    params->p[2][2] = 1.0f;
    params->p[2][3] = 0.5f;
    params->p[2][4] = 0.0f;
    params->p[3][1] = 100.0f;
    const Image hard = runOperator("MP_calcPixelBorder", W, H, source, *params);
    const uint16_t frame[3] = {65535, 32767, 0};
    auto isFrame = [&](const Image& image, int x, int y) {
        return std::equal(frame, frame + 3, pixelAt(image, W, x, y));
    };
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(isFrame(hard, 100, i)) << i;
        EXPECT_TRUE(isFrame(hard, 100, H - 1 - i)) << i;
        EXPECT_TRUE(isFrame(hard, i, 50)) << i;
        EXPECT_TRUE(isFrame(hard, W - 1 - i, 50)) << i;
    }
    for (int y = 11; y < H - 11; ++y)
        for (int x = 11; x < W - 11; ++x)
            ASSERT_TRUE(std::equal(pixelAt(hard, W, x, y), pixelAt(hard, W, x, y) + 3, pixelAt(source, W, x, y)))
                << x << " " << y;

    params->p[0][0] = 1.0f;
    const Image soft = runOperator("MP_calcPixelBorder", W, H, source, *params);
    EXPECT_TRUE(isFrame(soft, 100, 5));
    EXPECT_TRUE(std::equal(pixelAt(soft, W, 100, 50), pixelAt(soft, W, 100, 50) + 3, pixelAt(source, W, 100, 50)));
    EXPECT_FALSE(std::equal(pixelAt(soft, W, 100, 10), pixelAt(soft, W, 100, 10) + 3, pixelAt(source, W, 100, 10)));
    EXPECT_FALSE(isFrame(soft, 100, 10));
}

// p1 = 0 on 1920 x 1080: 5 x 2 grid cells, 20 triangles or 10 quadrilaterals,
// each of one colour, without merge, detail, outlines or relief.
TEST_F(ReliefEffects, PolygonizeFewCellsOnAFullHdPicture)
{
    constexpr int W = 1920, H = 1080;
    const Image source = shapesImage(W, H);
    auto params = reliefParams(12);
    params->p[0][0] = 0.25f;
    params->p[8][1] = 100.0f;
    for (const auto& [shape, most] : {std::pair{0.0f, 20u}, std::pair{1.0f, 10u}}) {
        params->p[3][0] = shape;
        Image sourceAfter;
        const Image out = runOperator("MP_calcPixelPolygonize", W, H, source, *params, false, nullptr, &sourceAfter);
        std::set<std::tuple<uint16_t, uint16_t, uint16_t>> colours;
        for (size_t i = 0; i < out.size(); i += 3)
            colours.insert({out[i], out[i + 1], out[i + 2]});
        EXPECT_LE(colours.size(), most) << shape;
        EXPECT_GE(colours.size(), most / 2) << shape;
        EXPECT_EQ(sourceAfter, source);
        EXPECT_EQ(runOperator("MP_calcPixelPolygonize", W, H, source, *params), out) << "the same twice";
        EXPECT_EQ(runOperator("MP_calcPixelPolygonize", W, H, source, *params, true), out) << "in place";
    }
}

// The densest grid on a square picture, and pictures so flat that a side has
// less than one cell or a single row: a result, the same every time.
TEST_F(ReliefEffects, PolygonizeDenseGridsAndThinPictures)
{
    const struct {
        int width, height;
    } sizes[] = {{400, 400}, {2000, 5}, {300, 1}, {1, 300}, {1, 1}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(::testing::Message() << s.width << " x " << s.height);
        auto params = paramsFor(kOperators[6], Blend::Plain);
        params->p[1][0] = 1.0f;
        const Image source = noiseImage(s.width, s.height);
        int result = -9;
        const Image out = runOperator("MP_calcPixelPolygonize", s.width, s.height, source, *params, false, &result);
        EXPECT_EQ(result, MP_SUCCESS);
        EXPECT_NE(out, Image(source.size(), 0x5A5A));
        EXPECT_EQ(runOperator("MP_calcPixelPolygonize", s.width, s.height, source, *params, true), out);
    }
}

TEST_F(ReliefEffects, SameBytesOnOneThreeAndEightThreadsInPlaceOrNot)
{
    constexpr int W = 67, H = 150;  // two rounds on one thread
    const Image source = shapesImage(W, H);
    MP_Release();
    for (const Operator& op : kOperators) {
        for (Blend mode : {Blend::Plain, Blend::Opacity99, Blend::MethodAndSet}) {
            SCOPED_TRACE(::testing::Message() << op.name << " mode " << (int)mode);
            expectSameOnEveryThreadCountInPlaceOrNot(op.name, W, H, source, *paramsFor(op, mode));
        }
    }
    MP_Init("", 3, 1920, 1080);
}

TEST_F(ReliefEffects, RefusedBuffersWriteNothing)
{
    constexpr int W = 50, H = 40;
    const Image source = shapesImage(W, H);
    for (const Operator& op : kOperators) {
        const std::string name = op.name;
        if (name == "MP_calcPixelBorder" || name == "MP_calcPixelColorSolarize")
            continue;  // no buffers; they fail only on the geometry state, as every operator
        SCOPED_TRACE(op.name);
        MP_ClearBufferForced();
        MP_SetAllocationHook(refuseAll);
        const auto params = paramsFor(op, Blend::Plain);
        int result = 0;
        EXPECT_EQ(runOperator(op.name, W, H, source, *params, false, &result), Image(source.size(), 0x5A5A));
        EXPECT_EQ(result, MP_OUTOFMEMORY);
        EXPECT_EQ(runOperator(op.name, W, H, source, *params, true, &result), source);
        EXPECT_EQ(result, MP_OUTOFMEMORY);
        MP_SetAllocationHook(nullptr);
    }
}

// Wax paint reports after every round inside its share of the bar; inside
// polygonize its reports land between polygonize's own 0.5 and 0.85, so the
// bar only moves forward.
TEST_F(ReliefEffects, ProgressStaysInsideTheOperatorsShare)
{
    MP_Release();
    MP_Init("", 1, 1920, 1080);
    constexpr int W = 40, H = 300;  // four rounds on one thread
    MP_SetProgressEngineReporter(recordProgress);
    auto wax = paramsFor(kOperators[0], Blend::Plain);
    Image image = shapesImage(W, H);
    g_progress.clear();
    ASSERT_EQ(MP_calcCPUKernel("MP_calcPixelWaxPaint", W, H, image.data(), image.data(), 6, 6, wax.get(), 0, 0.2f,
                               0.5f),
              MP_SUCCESS);
    ASSERT_EQ(g_progress.size(), 4u);
    for (int round = 0; round < 4; ++round)
        EXPECT_NEAR(g_progress[round], 0.2f + 0.5f * 0.25f * (float)(round + 1), 1e-6f) << round;

    auto mosaic = paramsFor(kOperators[6], Blend::Plain);
    image = shapesImage(W, H);
    g_progress.clear();
    ASSERT_EQ(MP_calcCPUKernel("MP_calcPixelPolygonize", W, H, image.data(), image.data(), 6, 6, mosaic.get(), 0,
                               0.2f, 0.5f),
              MP_SUCCESS);
    ASSERT_FALSE(g_progress.empty());
    EXPECT_TRUE(std::is_sorted(g_progress.begin(), g_progress.end()));
    EXPECT_GE(g_progress.front(), 0.2f);
    EXPECT_FLOAT_EQ(g_progress.back(), 0.7f);
    const int relief = (int)std::count_if(g_progress.begin(), g_progress.end(),
                                          [](float v) { return v > 0.2f + 0.5f * 0.5f && v < 0.2f + 0.5f * 0.84f; });
    EXPECT_EQ(relief, 3) << "the relief's rounds";
}

namespace {

int g_reports = 0;

void cancelOnFirstReport(int, float)
{
    if (++g_reports == 1)
        MP_UI_SetCancelRequest(1);
}

}  // namespace

// The streaks and the mosaic build their picture apart from the destination;
// a cancel from their first report leaves the destination's input, in place
// or not, instead of a half-built picture.
TEST_F(ReliefEffects, CancelKeepsTheDestination)
{
    MP_Release();
    MP_Init("", 1, 1920, 1080);
    constexpr int W = 50, H = 300;
    const Image source = shapesImage(W, H);
    for (int index : {2, 6}) {
        for (bool inPlace : {false, true}) {
            const Operator& op = kOperators[index];
            SCOPED_TRACE(::testing::Message() << op.name << (inPlace ? " in place" : ""));
            auto params = paramsFor(op, Blend::Plain);
            g_reports = 0;
            MP_SetProgressEngineReporter(cancelOnFirstReport);
            Image src = source, dst(source.size(), 0x5A5A);
            EXPECT_EQ(MP_calcCPUKernel(op.name, W, H, src.data(), inPlace ? src.data() : dst.data(), 6, 6,
                                       params.get(), 0, 0.0f, 1.0f),
                      MP_SUCCESS);
            EXPECT_EQ(MP_UI_GetCancelRequest(), 1);
            EXPECT_EQ(src, source);
            if (!inPlace) {
                EXPECT_EQ(dst, Image(source.size(), 0x5A5A));
            }
            MP_UI_SetCancelRequest(0);
        }
    }
}
