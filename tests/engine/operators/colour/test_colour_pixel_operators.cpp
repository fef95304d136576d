// What every per-pixel colour operator shares: reached by name, pixels
// outside a geometry set keep their value, the same bytes at 1, 3 and 8
// threads and in place, and -1 with nothing written when the geometry state
// cannot be had.
#include "tests/engine/operators/colour/colour_pixel_support.h"

#include "engine/compute/operator_registry.h"
#include "engine/operators/colour/colour_mix.h"
#include "engine/operators/colour/colour_palette.h"
#include "engine/operators/colour/colour_temperature.h"
#include "engine/operators/colour/greyscale_filter.h"
#include "engine/operators/colour/hsl_operators.h"
#include "engine/operators/colour/rgb_transform.h"
#include "engine/operators/colour/tint_red_eyes.h"
#include "engine/operators/colour/tonal_colour.h"
#include "engine/filters/geometry_sets.h"
#include "engine/scratch_buffer.h"

#include <cmath>
#include <cstdlib>

using namespace colourpix;
using colourtest::everyValue;
using colourtest::H;
using colourtest::W;

namespace {

// One entry describes one operator, and the tests loop over the table, so a new operator is
// covered by adding an entry. The settings function may write only rows below blendRow; that row
// and the geometry row after it belong to the tests.
struct PixelOperatorCase {
    const char* name;
    Driver driver;
    int blendRow;  // the geometry row follows it
    void (*settings)(MP_Params*);
};

// Heights of the six curve points, rising and then falling, so the mask depends on the pixel and
// is not the same everywhere.
const float kRamp[6] = {0.2f, 0.5f, 0.9f, 1.0f, 0.7f, 0.4f};

const PixelOperatorCase kPixelOperatorCases[] = {
    {"MP_calcPixelGreyscale", MP_calcPixelGreyscale, 6,
     [](MP_Params* p) {
         // Six different values from 0.15 to 0.9, so that two settings read in the wrong order
         // would change the picture.
         for (int k = 0; k < 6; ++k)
             p->p[k][0] = 0.15f * (float)(k + 1);
     }},
    {"MP_calcPixelColorFilter", MP_calcPixelColorFilter, 3,
     [](MP_Params* p) {
         p->p[0][0] = 0.4f;
         p->p[1][0] = 0.3f;
         p->p[2][0] = 0.6f;
     }},
    {"MP_calcPixelColorMix", MP_calcPixelColorMix, 2,
     [](MP_Params* p) {
         p->p[0][0] = 0.7f;
         p->p[1][2] = 0.9f;
         p->p[1][3] = 0.5f;
         p->p[1][4] = 0.1f;
     }},
    {"MP_calcPixelOriginalBlend", MP_calcPixelOriginalBlend, 2,
     [](MP_Params* p) {
         // Below 0.5, so this entry covers the direction away from the original.
         p->p[0][0] = 0.2f;
         setCurve(p, 1, kRamp);
     }},
    {"MP_calcPixelColorTemperature", MP_calcPixelColorTemperature, 2,
     [](MP_Params* p) {
         p->p[0][0] = 0.8f;
         setCurve(p, 1, kRamp);
     }},
    {"MP_calcPixelRGBTransform", MP_calcPixelRGBTransform, 9,
     [](MP_Params* p) {
         // Each channel has three rows of its own, 0 to 8 in all: channel 0 gets 0, 0.3 and 0.9,
         // channel 2 gets 0.2, 0.7 and 0.7.
         for (int c = 0; c < 3; ++c) {
             p->p[3 * c][0] = 0.1f * (float)c;
             p->p[3 * c + 1][0] = 0.3f + 0.2f * (float)c;
             p->p[3 * c + 2][0] = 0.9f - 0.1f * (float)c;
         }
     }},
    {"MP_calcPixelAutoRGBTransform", MP_calcPixelAutoRGBTransform, 2,
     [](MP_Params* p) {
         p->p[0][0] = 0.4f;
         p->p[1][0] = 0.5f;
     }},
    {"MP_calcPixelColorTint", MP_calcPixelColorTint, 2,
     [](MP_Params* p) {
         p->p[0][0] = 0.6f;
         setCurve(p, 1, kRamp);
     }},
    {"MP_calcPixelRedEyes", MP_calcPixelRedEyes, 1, [](MP_Params* p) { p->p[0][0] = 0.7f; }},
    {"MP_calcPixelHSL", MP_calcPixelHSL, 4,
     [](MP_Params* p) {
         p->p[0][0] = 0.3f;
         p->p[1][0] = 0.7f;
         p->p[2][0] = 0.4f;
         setCurve(p, 3, kRamp);
     }},
    {"MP_calcPixelAdjustHSL", MP_calcPixelAdjustHSL, 5,
     [](MP_Params* p) {
         p->p[0][0] = 0.8f;
         p->p[1][0] = 0.3f;
         p->p[2][0] = 0.7f;
         p->p[3][0] = 0.2f;
         p->p[4][2] = 0.7f;
         p->p[4][3] = 0.4f;
         p->p[4][4] = 0.2f;
     }},
    // Its first setting is the layer method.
    {"MP_calcPixelNegative", MP_calcPixelNegative, 0, [](MP_Params*) {}},
    {"MP_calcPixelSepia", MP_calcPixelSepia, 2,
     [](MP_Params* p) {
         // The curve is in row 0 and the colour in row 1 here, the reverse of the colour mix with
         // its amount first.
         setCurve(p, 0, kRamp);
         p->p[1][2] = 0.9f;
         p->p[1][3] = 0.6f;
         p->p[1][4] = 0.3f;
     }},
    {"MP_calcPixelGammaColor", MP_calcPixelGammaColor, 3,
     [](MP_Params* p) {
         p->p[0][0] = 0.2f;
         p->p[1][0] = 0.5f;
         p->p[2][0] = 0.9f;
     }},
    {"MP_calcPixelColorBalance", MP_calcPixelColorBalance, 3,
     [](MP_Params* p) {
         p->p[0][0] = 0.3f;
         p->p[1][0] = 0.6f;
         p->p[2][0] = 0.5f;
     }},
    {"MP_calcPixelSigmoidColor", MP_calcPixelSigmoidColor, 6,
     [](MP_Params* p) {
         for (int k = 0; k < 6; ++k)
             p->p[k][0] = 0.15f * (float)(k + 1);
     }},
    {"MP_calcPixelColorPalette", MP_calcPixelColorPalette, 8,
     [](MP_Params* p) {
         for (int k = 0; k < 8; ++k)
             p->p[k][0] = 0.1f * (float)(k + 1);
     }},
    {"MP_calcPixelColorSpectrum", MP_calcPixelColorSpectrum, 8,
     [](MP_Params* p) {
         // Falls from 0.9 to 0.2, the opposite direction to the palette entry above.
         for (int k = 0; k < 8; ++k)
             p->p[k][0] = 0.9f - 0.1f * (float)k;
     }},
    {"MP_calcPixelColorExchange", MP_calcPixelColorExchange, 3,
     [](MP_Params* p) {
         p->p[0][0] = 0.3f;
         p->p[1][0] = 0.6f;
         p->p[2][0] = 0.8f;
     }},
};

// The blend row is made opaque first, then the operator's own rows are filled in.
std::unique_ptr<MP_Params> paramsOf(const PixelOperatorCase& test)
{
    auto params = opaqueParams(test.blendRow);
    test.settings(params.get());
    return params;
}

// The processed picture that the blend with the unprocessed one starts from.
Image processed(const Image& source)
{
    Image image(source.size());
    // Gives 43690 to 65535, for example 55535 for 30000, a bright picture that is easy to tell
    // from its source.
    for (size_t i = 0; i < source.size(); ++i)
        image[i] = (uint16_t)(65535 - source[i] / 3);
    return image;
}

// The blend needs its own handling because it reads its destination; the other operators only
// write theirs.
bool isBlend(const PixelOperatorCase& test)
{
    return test.driver == MP_calcPixelOriginalBlend;
}

// The result of one call: source to a separate destination, or in place.
// The blend with the unprocessed picture changes its destination in place;
// "in place" is then the unprocessed picture held in a buffer of its own.
Image runCase(const PixelOperatorCase& test, const MP_Params& params, int threads, bool inPlace, int* result = nullptr)
{
    Image source = everyValue();
    // A zeroed destination reveals pixels that an operator failed to write. The blend would treat
    // those zeros as its processed picture, so it gets a real one.
    Image destination = isBlend(test) ? processed(source) : Image(source.size(), 0);
    if (inPlace && !isBlend(test)) {
        // Source and destination are the same buffer, so a driver must not read a pixel again
        // after writing it.
        const int r = callDriver(test.driver, threads, params, &source, &source);
        if (result)
            *result = r;
        return source;
    }
    if (inPlace) {
        Image original = source;  // a copy the call may not change
        const int r = callDriver(test.driver, threads, params, &original, &destination);
        EXPECT_EQ(original, source) << test.name;
        if (result)
            *result = r;
        return destination;
    }
    const int r = callDriver(test.driver, threads, params, &source, &destination);
    if (result)
        *result = r;
    return destination;
}

// Turns down each allocation whatever its size, which makes a shortage of memory repeatable.
bool refusePixelOperators(uint64_t)
{
    return false;
}

}  // namespace

TEST(ColourPixelOperators, AreReachedByName)
{
    // The table holds the name and the function address side by side, so a name registered for
    // another driver fails with its own message.
    for (const PixelOperatorCase& test : kPixelOperatorCases)
        EXPECT_EQ(MP_GetOperatorDriver(test.name).driver, test.driver) << test.name;
}

TEST(ColourPixelOperators, LeftHalfSetLeavesTheRightHalfAsItWas)
{
    for (const PixelOperatorCase& test : kPixelOperatorCases) {
        auto params = paramsOf(test);
        // Taken before the geometry set is added, as the picture with the effect everywhere.
        const Image full = runCase(test, *params, 4, false);
        leftHalfSet(params.get(), test.blendRow + 1);
        const Image masked = runCase(test, *params, 4, false);
        // Outside the set the starting value stays (the processed picture
        // for the blend with the unprocessed one).
        const Image start = roundTrip(isBlend(test) ? processed(everyValue()) : everyValue());
        // Counts channel values on the left that agree with the full effect. A count is used
        // because the masked pass may differ from the plain one by small steps.
        int effectLeft = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = 3 * ((size_t)y * W + x) + c;
                    // Two columns on either side of the middle are left unchecked, since the edge
                    // of the set runs there. Right of them the match must be exact.
                    if (x >= W / 2 + 2)
                        ASSERT_EQ(masked[i], start[i]) << test.name << " at " << x << ", " << y;
                    else if (x < W / 2 - 2)
                        // The plain passes of some operators use fixed point: a few steps apart.
                        effectLeft += std::abs((int)masked[i] - (int)full[i]) <= 16;
                }
        // The left half holds about 1.5 x W x H channel values, so roughly two thirds of them have
        // to agree.
        EXPECT_GT(effectLeft, W * H) << test.name << ": the left half should carry the effect";
    }
}

TEST(ColourPixelOperators, SameBytesAtOneThreeAndEightThreadsAndInPlace)
{
    for (const PixelOperatorCase& test : kPixelOperatorCases)
        for (bool masked : {false, true}) {
            auto params = paramsOf(test);
            if (masked) {
                // Here masked means another layer method and a blend of 60 instead of the opaque
                // one; no geometry set is involved.
                params->p[test.blendRow][0] = 5.0f;
                params->p[test.blendRow][1] = 60.0f;
            }
            // The single-threaded run with a separate destination is the reference for the other
            // thread counts and for the in-place call.
            const Image reference = runCase(test, *params, 1, false);
            EXPECT_NE(reference, everyValue()) << test.name;
            for (int threads : {3, 8})
                EXPECT_EQ(runCase(test, *params, threads, false), reference)
                    << test.name << (masked ? " masked" : " plain") << " at " << threads << " threads";
            EXPECT_EQ(runCase(test, *params, 3, true), reference)
                << test.name << (masked ? " masked" : " plain") << " in place";
        }
}

TEST(ColourPixelOperators, RefusedWorkingMemoryWritesNothing)
{
    for (const PixelOperatorCase& test : kPixelOperatorCases) {
        auto params = paramsOf(test);
        leftHalfSet(params.get(), test.blendRow + 1);
        Image source = everyValue();
        // The fill value 7 makes a write visible even if it were a zero; the blend again starts
        // from its processed picture.
        Image destination = isBlend(test) ? processed(source) : Image(source.size(), 7);
        const Image before = destination;
        // The engine is started here by hand because the hook must be set after MP_Init and before
        // the driver runs.
        MP_Init("", 3, 1920, 1080);
        MP_FreeGeometrySetRows();  // so the geometry preparation must allocate
        MP_SetAllocationHook(refusePixelOperators);
        // The driver takes a pointer to a block it may change, so it gets a copy.
        MP_Params block = *params;
        EXPECT_EQ(test.driver(W, H, source.data(), destination.data(), 6, 6, &block), MP_OUTOFMEMORY) << test.name;
        // Removed before the release and the next round's MP_Init, which must be able to allocate.
        // The check above is an EXPECT, so this line is reached even when it fails.
        MP_SetAllocationHook(nullptr);
        MP_Release();
        EXPECT_EQ(destination, before) << test.name;
    }
}

// Pictures with fewer rows than threads, and a single pixel.
TEST(ColourPixelOperators, TinyPicturesGiveTheSameBytesAtAnyThreadCount)
{
    // With 8 threads each size has fewer rows than threads, so some threads get no row at all.
    const struct {
        int width, height;
    } sizes[] = {{1, 1}, {3, 2}, {17, 3}};
    for (const PixelOperatorCase& test : kPixelOperatorCases)
        for (const auto& size : sizes) {
            const int pixels = size.width * size.height;
            Image source((size_t)pixels * 3);
            // The cast wraps at 65536. As 3 x 21845 = 65535, the first pixel is (4000, 25845,
            // 47690) and each further pixel is one step lower, so all of them are clearly
            // coloured.
            for (size_t i = 0; i < source.size(); ++i)
                source[i] = (uint16_t)(i * 21845 + 4000);
            std::vector<Image> results;
            for (int threads : {1, 8}) {
                Image in = source;
                // Each run gets new buffers, because the blend would otherwise start from the
                // result of the run before.
                Image out = isBlend(test) ? processed(source) : Image(source.size(), 0);
                ASSERT_EQ(callDriver(test.driver, threads, *paramsOf(test), &in, &out, size.width, size.height),
                          MP_SUCCESS)
                    << test.name;
                results.push_back(out);
            }
            EXPECT_EQ(results[0], results[1]) << test.name << " at " << size.width << " x " << size.height;
        }
}

// A first setting that is not a number (a damaged preset) has no effect.
TEST(ColourPixelOperators, SettingThatIsNotANumberKeepsThePicture)
{
    for (const PixelOperatorCase& test : kPixelOperatorCases) {
        auto params = paramsOf(test);
        // The first value means something different per operator: an amount for the mix, part of
        // the first curve point for sepia and the layer method for the negative. Each has to
        // notice it.
        params->p[0][0] = std::nanf("");
        const Image expected = isBlend(test) ? processed(everyValue()) : everyValue();
        // The destination starts as zeros, so apart from the blend an operator must still copy its
        // source; returning early without writing would fail. The copy is exact, with no rounding
        // allowed.
        EXPECT_EQ(runCase(test, *params, 3, false), expected) << test.name;
    }
}
