// Every tonal operator, plain and masked, gives the same bytes on 1, 3 and 8
// threads and in place, on a full-range image and on one with fewer rows
// than threads.
#include "tests/engine/operators/colour/tonal_test_support.h"

#include "engine/operators/colour/bw_point.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/colour/light_shadow.h"

#include <limits>
#include <random>
#include <string>

using namespace colourtest;
using namespace tonaltest;

namespace {

// One row of the operator table that the tests below loop over. paramsFor turns the sliders, blend
// row and levels into a parameter block, and call runs the operator on it with the given source
// and destination; passing one pointer for both is the in-place run.
struct Case {
    const char* name;  // dispatcher name, or a direct entry's label
    std::function<int(int, int, uint16_t*, uint16_t*, MP_Params*)> call;
    // The non-finite test overwrites the last entry, so a case in cases() without levels needs at
    // least one slider.
    std::vector<std::pair<int, float>> sliders;  // row, p[row][0]
    // With -1 there is no row to hold an opacity, and the tests run the case in plain mode only.
    int blendRow;                                // -1: no blend row
    bool levels;                                 // reads lummin, lummax
};

// The lambda keeps the pointer and not a copy of the text, so the name has to outlive the returned
// function; the string literals passed here do.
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

// Adapts the entry with two extra buffers to the common signature. Both live on this stack frame,
// so their contents are gone when the call returns.
int lightShadowIter(int w, int h, uint16_t* s, uint16_t* d, MP_Params* p)
{
    uint16_t work[3];
    uint16_t prefilter[3];
    return MP_calcPixelLightShadowIter(w, h, s, d, 6, 6, p, work, prefilter);
}

// Builds the table afresh on each call, in the same order, which the thread test needs to match
// results by position. Where a case has sliders and a blend row, the blend row directly follows
// the last slider row.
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

// For example, MP_calcPixelmanualbwpoint in masked mode gets p[0][0] = 0.3, p[1][0] = 0.7, p[2][0]
// = 9 and p[2][1] = 60, with the geometry set added from row 3. Plain mode keeps the opacity at
// 100 and adds no set.
std::unique_ptr<MP_Params> paramsFor(const Case& c, Mode mode)
{
    auto params = blankParams();
    if (c.levels) {
        params->lummin = 0.15f;
        params->lummax = 0.85f;
    }
    for (const auto& s : c.sliders)
        params->p[s.first][0] = s.second;
    // Without this guard a blend row of -1 would index before the first row.
    if (c.blendRow >= 0) {
        params->p[c.blendRow][1] = mode == Mode::Plain ? 100.0f : 60.0f;
        if (mode == Mode::Masked) {
            params->p[c.blendRow][0] = 9.0f;
            addGeometrySet(params.get(), c.blendRow + 1);
        }
    }
    return params;
}

// The C++ standard fixes the number sequence of mt19937, so a seed gives the same picture on each
// platform and a failure can be repeated.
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
        // Picks 0 to 5 index the table, so about six values in ten are awkward ones; picks 6 to 9
        // draw a second number over the full range.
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
    // Every run of one engine start: (case, mode, image) in order, separate
    // destination, then the same in place.
    auto runAll = [&](int threads, bool inPlace) {
        std::vector<Image> results;
        MP_Init("", threads, 1920, 1080);
        for (const Case& c : cases())
            for (Mode mode : {Mode::Plain, Mode::Opacity, Mode::Masked}) {
                // The comparison loop below has to skip the same combinations, or its running
                // index would pair results of different cases.
                if (c.blendRow < 0 && mode != Mode::Plain)
                    continue;
                const auto base = paramsFor(c, mode);
                for (const auto& image : images) {
                    // The call gets a writable block and, in place, overwrites its source, so each
                    // run starts from its own copies.
                    MP_Params params = *base;
                    Image source = image.image;
                    Image out(source.size(), 0);
                    const int result = c.call(image.width, image.height, source.data(),
                                              inPlace ? source.data() : out.data(), &params);
                    EXPECT_EQ(result, MP_SUCCESS) << c.name;
                    results.push_back(inPlace ? source : out);
                }
            }
        MP_Release();
        return results;
    };
    // One thread with a separate destination is the yardstick for the other thread counts and for
    // the in-place run.
    const std::vector<Image> reference = runAll(1, false);
    const struct {
        int threads;
        bool inPlace;
    } variants[] = {{3, false}, {8, false}, {8, true}};
    for (const auto& v : variants) {
        const std::vector<Image> results = runAll(v.threads, v.inPlace);
        // Two cases run in one mode and eleven in three, each on two images: (2 + 33) x 2 = 70
        // results. The assertion stops the test before a shorter list could be indexed past its
        // end.
        ASSERT_EQ(results.size(), reference.size());
        size_t k = 0;
        for (const Case& c : cases())
            for (Mode mode : {Mode::Plain, Mode::Opacity, Mode::Masked}) {
                if (c.blendRow < 0 && mode != Mode::Plain)
                    continue;
                for (const auto& image : images) {
                    // An operator that did nothing would pass the equality check below on all
                    // variants, so the reference must also differ from its input.
                    EXPECT_NE(reference[k], image.image) << c.name << " mode " << (int)mode;
                    EXPECT_EQ(results[k], reference[k]) << c.name << " mode " << (int)mode << " width " << image.width
                                                        << " threads " << v.threads << (v.inPlace ? " in place" : "");
                    ++k;
                }
            }
    }
}

// The fast forms (computed stretch in place of the table, AVX2 spans of the
// curves) give the bytes of the reference forms, on widths with a ragged end,
// with crossed or nearly equal levels, active clips and luminance weights the
// vector luma cannot hold.
TEST(TonalOperators, FastFormsGiveTheReferenceBytes)
{
    // The first word of an added label is not just text: "crossed" and "narrow" are searched for
    // below and select the levels. These cases leave the levels flag off because their levels are
    // written there, after paramsFor.
    std::vector<Case> all = cases();
    // Crossed levels, clips on both sides, and weights beyond the vector luma.
    all.push_back({"crossed MP_calcPixelbwpoint", named("MP_calcPixelbwpoint"), {}, -1, false});
    all.push_back({"crossed MP_calcHalfBWPoint", halfBWPoint, {}, -1, false});
    all.push_back({"narrow MP_calcPixelbwpoint", named("MP_calcPixelbwpoint"), {}, -1, false});
    all.push_back({"crossed MP_calcPixelManualRGBpoint", named("MP_calcPixelManualRGBpoint"),
                   {{0, 1.2f}, {1, 0.0f}, {2, 0.9f}, {3, 0.1f}, {4, 0.0f}, {5, 1.0f}}, 6, false});
    all.push_back({"clipping MP_calcPixelLightShadow", named("MP_calcPixelLightShadow"),
                   {{0, 0.5f}, {1, 0.4f}, {2, 0.3f}, {3, 0.6f}}, 4, false});
    // Works on copies of the block and the image, so the reference, fast and in-place runs all
    // start from the same input.
    auto once = [](const Case& c, const MP_Params& base, const Image& source, int width, int height, bool inPlace) {
        MP_Params params = base;
        Image image = source;
        Image out(source.size(), 0);
        EXPECT_EQ(c.call(width, height, image.data(), inPlace ? image.data() : out.data(), &params), MP_SUCCESS);
        return inPlace ? image : out;
    };
    for (const Case& c : all) {
        // Weights beyond the vector luma matter where the luminance is taken.
        const bool luminance = std::string(c.name).find("LightShadow") != std::string::npos;
        for (float lumr : {0.299f, 1.7f}) {
            // The heavy weight runs only for labels that contain "LightShadow"; a new case that
            // takes the luminance needs that text in its label to be covered.
            if (lumr > 1.0f && !luminance)
                continue;
            auto params = paramsFor(c, Mode::Plain);
            params->lumr = lumr;
            if (std::string(c.name).rfind("crossed", 0) == 0) {
                params->lummin = 0.7f;
                params->lummax = 0.2f;
            }
            // A range so narrow that the stretch leaves the int range before the clamp.
            if (std::string(c.name).rfind("narrow", 0) == 0) {
                // These are neighbouring floats, 2^-24 apart, so dividing by the range multiplies
                // by 16777216. A value 0.5 above the lower level becomes about 8388608 times full
                // scale, or 5.5e11 in 16-bit steps, against an int limit of 2147483647.
                params->lummin = 0.5f;
                params->lummax = 0.50000006f;
            }
            MP_Init("", 3, 1920, 1080);
            // With eight floats to an AVX2 register, 1 does not fill a vector, 9 leaves one pixel
            // over, 37 leaves five and 64 leaves none.
            for (int width : {1, 9, 37, 64}) {
                const int height = 3;
                const Image source = awkwardNoise(width * height, (uint32_t)width);
                // The switch outlives the call, so it is set before each group of runs; the loop
                // leaves it on for whatever runs next.
                MP_SetOperatorFastPath(false);
                const Image reference = once(c, *params, source, width, height, false);
                MP_SetOperatorFastPath(true);
                EXPECT_EQ(once(c, *params, source, width, height, false), reference)
                    << c.name << " width " << width << " lumr " << lumr;
                EXPECT_EQ(once(c, *params, source, width, height, true), reference)
                    << c.name << " width " << width << " lumr " << lumr << " in place";
            }
            MP_Release();
        }
    }
}

// A slider or level from a preset that is not a finite number has no meaning
// for any table: the image stays as it is.
TEST(TonalOperators, NonFiniteSettingLeavesTheImageUnchanged)
{
    const Image source = noise(37 * 5, 9);
    MP_Init("", 4, 1920, 1080);
    for (const Case& c : cases())
        for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
            auto params = paramsFor(c, Mode::Plain);
            // Level cases have an empty slider list, and back() on an empty vector is undefined,
            // so the levels have to be tested first.
            if (c.levels)
                params->lummax = bad;
            else
                params->p[c.sliders.back().first][0] = bad;
            Image image = source;
            // The fill of 7 tells a copied image from an untouched destination: an operator that
            // returned early without writing would leave the sevens and fail the comparison with
            // the source.
            Image out(source.size(), 7);
            EXPECT_EQ(c.call(37, 5, image.data(), out.data(), params.get()), MP_SUCCESS) << c.name;
            EXPECT_EQ(out, source) << c.name << " " << bad;
        }
    MP_Release();
}
