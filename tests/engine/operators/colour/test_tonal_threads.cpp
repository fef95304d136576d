// Every tonal operator, plain and masked, gives the same bytes on 1, 3 and 8
// threads and in place, on a full-range image and on one with fewer rows
// than threads.
#include "tests/engine/operators/colour/tonal_test_support.h"

#include "engine/operators/colour/bw_point.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/colour/light_shadow.h"

#include <random>
#include <string>

using namespace colourtest;
using namespace tonaltest;

namespace {

struct Case {
    const char* name;  // dispatcher name, or a direct entry's label
    std::function<int(int, int, uint16_t*, uint16_t*, MP_Params*)> call;
    std::vector<std::pair<int, float>> sliders;  // row, p[row][0]
    int blendRow;                                // -1: no blend row
    bool levels;                                 // reads lummin, lummax
};

std::function<int(int, int, uint16_t*, uint16_t*, MP_Params*)> named(const char* name)
{
    return [name](int w, int h, uint16_t* s, uint16_t* d, MP_Params* p) {
        return MP_calcCPUKernel(name, w, h, s, d, 6, 6, p, -1, 0.0f, 1.0f);
    };
}

int halfBWPoint(int w, int h, uint16_t* s, uint16_t* d, MP_Params* p)
{
    return MP_calcHalfBWPoint(w, h, s, d, 6, 6, p);
}

int lightShadowIter(int w, int h, uint16_t* s, uint16_t* d, MP_Params* p)
{
    uint16_t work[3];
    uint16_t prefilter[3];
    return MP_calcPixelLightShadowIter(w, h, s, d, 6, 6, p, work, prefilter);
}

std::vector<Case> cases()
{
    return {
        {"MP_calcPixelbwpoint", named("MP_calcPixelbwpoint"), {}, -1, true},
        {"MP_calcHalfBWPoint", halfBWPoint, {}, -1, true},
        {"MP_calcPixelautomaticbwpoint", named("MP_calcPixelautomaticbwpoint"), {}, 0, true},
        {"MP_calcPixelmanualbwpoint", named("MP_calcPixelmanualbwpoint"), {{0, 0.3f}, {1, 0.7f}}, 2, false},
        {"MP_calcPixelManualRGBpoint", named("MP_calcPixelManualRGBpoint"),
         {{0, 0.3f}, {1, 0.7f}, {2, 0.1f}, {3, 0.9f}, {4, 0.5f}, {5, 0.4f}}, 6, false},
        {"MP_calcPixelWeighedRGB", named("MP_calcPixelWeighedRGB"), {{0, 0.4f}, {1, 0.5f}, {2, 0.6f}}, 3, false},
        {"MP_calcPixelWeighedBW", named("MP_calcPixelWeighedBW"), {{0, 0.3f}}, 1, false},
        {"MP_calcPixelHalfWeighedBW", named("MP_calcPixelHalfWeighedBW"), {{0, 0.3f}}, 1, false},
        {"MP_calcPixelLightShadow", named("MP_calcPixelLightShadow"), {{0, 0.8f}, {1, 0.2f}, {2, 0.7f}, {3, 0.3f}}, 4,
         false},
        {"MP_calcPixelLightShadowIter", lightShadowIter, {{2, 0.7f}, {3, 0.3f}}, 4, false},
        {"MP_calcPixelColorLightShadow", named("MP_calcPixelColorLightShadow"), {{0, 0.7f}, {1, 0.3f}}, 2, false},
        {"MP_calcPixelBalanceShadowLight", named("MP_calcPixelBalanceShadowLight"), {{0, 0.6f}, {1, 0.4f}}, 2, false},
        {"MP_calcPixelBalanceRGBShadowLight", named("MP_calcPixelBalanceRGBShadowLight"),
         {{0, 0.6f}, {1, 0.4f}, {2, 0.5f}, {3, 0.5f}, {4, 0.3f}, {5, 0.8f}}, 6, false},
    };
}

enum class Mode { Plain, Opacity, Masked };

std::unique_ptr<MP_Params> paramsFor(const Case& c, Mode mode)
{
    auto params = blankParams();
    if (c.levels) {
        params->lummin = 0.15f;
        params->lummax = 0.85f;
    }
    for (const auto& s : c.sliders)
        params->p[s.first][0] = s.second;
    if (c.blendRow >= 0) {
        params->p[c.blendRow][1] = mode == Mode::Plain ? 100.0f : 60.0f;
        if (mode == Mode::Masked) {
            params->p[c.blendRow][0] = 9.0f;
            addGeometrySet(params.get(), c.blendRow + 1);
        }
    }
    return params;
}

Image noise(int pixels, uint32_t seed)
{
    std::mt19937 random(seed);
    Image image((size_t)pixels * 3);
    for (uint16_t& v : image)
        v = (uint16_t)(random() & 0xFFFF);
    return image;
}

// Noise full of the awkward values 0, 1, the middle and the top.
Image awkwardNoise(int pixels, uint32_t seed)
{
    static const uint16_t awkward[] = {0, 1, 32767, 32768, 65534, 65535};
    std::mt19937 random(seed);
    Image image((size_t)pixels * 3);
    for (uint16_t& v : image) {
        const uint32_t pick = random() % 10;
        v = pick < 6 ? awkward[pick] : (uint16_t)(random() & 0xFFFF);
    }
    return image;
}

}  // namespace

TEST(TonalOperators, SameBytesAtAnyThreadCountAndInPlace)
{
    const struct {
        Image image;
        int width, height;
    } images[] = {{everyValue(), W, H}, {noise(37 * 5, 3), 37, 5}};
    for (const Case& c : cases())
        for (Mode mode : {Mode::Plain, Mode::Opacity, Mode::Masked}) {
            if (c.blendRow < 0 && mode != Mode::Plain)
                continue;
            const auto params = paramsFor(c, mode);
            for (const auto& image : images) {
                const std::string label = std::string(c.name) + " mode " + std::to_string((int)mode) + " width " +
                                          std::to_string(image.width);
                const Outcome reference = runDriver(c.call, 1, *params, image.image, image.width, image.height);
                ASSERT_EQ(reference.result, MP_SUCCESS) << label;
                EXPECT_NE(reference.image, image.image) << label;
                for (int threads : {3, 8}) {
                    const Outcome result = runDriver(c.call, threads, *params, image.image, image.width, image.height);
                    EXPECT_EQ(result.image, reference.image) << label << " threads " << threads;
                }
                const Outcome inPlace = runDriver(c.call, 8, *params, image.image, image.width, image.height, true);
                EXPECT_EQ(inPlace.image, reference.image) << label << " in place";
            }
        }
}

// The fast forms (computed stretch in place of the table, AVX2 spans of the
// curves) give the bytes of the reference forms, on widths with a ragged end,
// with crossed levels, active clips and luminance weights the vector luma
// cannot hold.
TEST(TonalOperators, FastFormsGiveTheReferenceBytes)
{
    std::vector<Case> all = cases();
    // Crossed levels, clips on both sides, and weights beyond the vector luma.
    all.push_back({"crossed MP_calcPixelbwpoint", named("MP_calcPixelbwpoint"), {}, -1, false});
    all.push_back({"crossed MP_calcHalfBWPoint", halfBWPoint, {}, -1, false});
    all.push_back({"crossed MP_calcPixelManualRGBpoint", named("MP_calcPixelManualRGBpoint"),
                   {{0, 1.2f}, {1, 0.0f}, {2, 0.9f}, {3, 0.1f}, {4, 0.0f}, {5, 1.0f}}, 6, false});
    all.push_back({"clipping MP_calcPixelLightShadow", named("MP_calcPixelLightShadow"),
                   {{0, 0.5f}, {1, 0.4f}, {2, 0.3f}, {3, 0.6f}}, 4, false});
    for (const Case& c : all) {
        for (float lumr : {0.299f, 1.7f}) {
            auto params = paramsFor(c, Mode::Plain);
            params->lumr = lumr;
            if (std::string(c.name).rfind("crossed", 0) == 0) {
                params->lummin = 0.7f;
                params->lummax = 0.2f;
            }
            for (int width : {1, 7, 8, 9, 37, 64}) {
                const int height = 3;
                const Image source = awkwardNoise(width * height, (uint32_t)width);
                MP_SetOperatorFastPath(false);
                const Outcome reference = runDriver(c.call, 3, *params, source, width, height);
                MP_SetOperatorFastPath(true);
                const Outcome fast = runDriver(c.call, 3, *params, source, width, height);
                const Outcome inPlace = runDriver(c.call, 3, *params, source, width, height, true);
                EXPECT_EQ(fast.image, reference.image) << c.name << " width " << width << " lumr " << lumr;
                EXPECT_EQ(inPlace.image, reference.image) << c.name << " width " << width << " lumr " << lumr;
            }
        }
    }
}
