// The colour operators against a plain one-pixel-at-a-time statement of
// their formula, on random images full of the awkward values (0, 1, the
// middle, the top) and channel ties, with widths that leave a ragged end of
// row for the vector path. The reference reads the two tables the driver
// filled, so this pins the pixel arithmetic, bit for bit, on both paths.
#include "tests/engine/operators/colour/colour_test_support.h"

#include "engine/operators/colour/colour_intensity.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/shared/operator_tables.h"

#include <algorithm>
#include <cmath>
#include <random>

using namespace colourtest;

namespace {

// Intensity ends after the curve blend. The two vibrance looks go on to weight that result by hue
// and saturation, and SmartVibrance scales the weight once more.
enum class Look { Intensity, Vibrance, SmartVibrance };

struct ReferenceCase {
    const char* name;
    Look look;
};

const ReferenceCase kReferenceCases[] = {{"MP_calcPixelColorIntensity", Look::Intensity},
                       {"MP_calcPixelColorVibrance", Look::Vibrance},
                       {"MP_calcPixelSmartColorVibrance", Look::SmartVibrance}};

uint16_t awkwardValue(std::mt19937& random)
{
    static const uint16_t awkward[] = {0, 1, 32767, 32768, 65534, 65535};
    // Picks 0 to 5 index the table, 6 to 9 draw any 16-bit value, so about six draws in ten hit an
    // edge.
    const uint32_t pick = random() % 10;
    return pick < 6 ? awkward[pick] : (uint16_t)(random() & 0xFFFF);
}

Image randomImage(int pixels, uint32_t seed)
{
    std::mt19937 random(seed);
    Image image((size_t)pixels * 3);
    for (int i = 0; i < pixels; ++i) {
        uint16_t* p = &image[3 * (size_t)i];
        for (int c = 0; c < 3; ++c)
            p[c] = awkwardValue(random);
        // Ties decide which channel counts as the largest.
        if (random() % 4 == 0)
            p[random() % 3] = p[random() % 3];
    }
    return image;
}

uint16_t tableIndex(float v)
{
    // The negated test also catches NaN, for which the cast below would be undefined.
    if (!(v > 0.0f))
        return 0;
    // The top is tested before the cast, since a larger float does not fit uint16_t. Below it the
    // fraction is cut off, 32767.9 giving 32767.
    return v >= 65535.0f ? 65535 : (uint16_t)v;
}

uint16_t store(float v)
{
    // NaN fails the comparison and becomes 0. After both clamps the product is truncated: 0.5
    // gives 32767.5, stored as 32767.
    v = v > 0.0f ? v : 0.0f;
    v = v < 1.0f ? v : 1.0f;
    return (uint16_t)(int)(v * 65535.0f);
}

void referencePixel(Look look, float s, const MP_Params& params, const uint16_t* in, uint16_t* out)
{
    // Maps 0 .. 65535 to 0.001 .. 1, so no channel is zero. The order of the float operations
    // matters, because the results are compared bit for bit.
    float c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = (float)in[k] * 0.000015259022f * 0.999f + 0.001f;
    const float r = c[0], g = c[1], b = c[2];
    const float l = params.lumr * r + params.lumg * g + params.lumb * b;
    float L[3];
    for (int k = 0; k < 3; ++k)
        L[k] = MP_PowerLUT[tableIndex(c[k] * 65535.0f)];
    // The scale gives the three table values the same sum as the source pixel, before the cap at
    // 1. A zero sum takes 1 instead of dividing.
    const float sum = L[0] + L[1] + L[2];
    const float scale = sum > 0.0f ? (r + g + b) / sum : 1.0f;
    // w is the curve's value at the pixel's luminance: 0 keeps the source colour, 1 takes the
    // scaled table values.
    const float w = MP_CurveLUT[tableIndex(l * 65535.0f)];
    float result[3];
    for (int k = 0; k < 3; ++k)
        result[k] = (1.0f - w) * c[k] + w * std::min(1.0f, L[k] * scale);

    if (look != Look::Intensity) {
        const float mx = std::max(r, std::max(g, b));
        const float mn = std::min(r, std::min(g, b));
        // A grey pixel has no spread. The 0.001 keeps the hue divisions finite and makes S 0.001 /
        // mx, which is 1 for black.
        float d = mx - mn;
        if (d <= 0.0f)
            d = 0.001f;
        float S = 0.0f;
        float H = 0.0f;
        if (mx != 0.0f) {
            S = d / mx;
            // Red wins a tie, then green. Another order could round differently and break the
            // exact comparison.
            if (mx == r)
                H = 60.0f * ((g - b) / d);
            else if (mx == g)
                H = 60.0f * ((b - r) / d + 2.0f);
            else
                H = 60.0f * ((r - g) / d + 4.0f);
            // Only the red branch can go below 0: -60 becomes 300.
            if (H < 0.0f)
                H += 360.0f;
        }
        // Distance from hue 210 around the circle, 0 there and 1 at hue 30. Below 30 the way
        // wraps: hue 0 gives 150 / 180.
        const float fh = H < 30.0f ? (H + 150.0f) / 180.0f : std::fabs(210.0f - H) / 180.0f;
        // From 0.5 up, s only selects the formula and hue and saturation set F. Below it, S = 0.5
        // and s = 0.3 give 1 - (0.15 + 0.12) = 0.73.
        float F = s >= 0.5f ? 1.0f - (std::sqrt(fh) + S) / 2.0f : 1.0f - (0.6f * (S * S) + 0.4f * s);
        if (look == Look::SmartVibrance)
            F *= s >= 0.5f ? 1.0f - S : S;
        // F weights the blended result against the source. It can leave 0 .. 1: s = -0.5 with S =
        // 0.5 gives 1.05, and store() clamps what comes of it.
        for (int k = 0; k < 3; ++k)
            result[k] = F * result[k] + (1.0f - F) * c[k];
    }
    for (int k = 0; k < 3; ++k)
        out[k] = store(result[k]);
}

// Runs the driver directly and returns its result; the tables it filled stay
// readable until the next operator.
Image runDriver(const ReferenceCase& test, int threads, MP_Params params, const Image& source, int width, int height)
{
    Image out(source.size(), 0);
    // The driver works on copies of the source and of the block, so the caller's own can feed the
    // reference afterwards. MP_Init is left open here; the caller pairs it with MP_Release.
    Image in = source;
    MP_Init("", threads, 1920, 1080);
    const int result = MP_calcCPUKernel(test.name, width, height, in.data(), out.data(), 6, 6, &params, -1, 0.0f,
                                        1.0f);
    EXPECT_EQ(result, MP_SUCCESS) << test.name;
    return out;
}

}  // namespace

TEST(ColourReference, PlainPassEqualsTheFormulaOnEveryPath)
{
    struct Size {
        int width, height;
    };
    const Size sizes[] = {{1, 1}, {7, 3}, {37, 23}, {64, 9}, {29, 4}};
    // 0.5 and 0.499 sit on either side of the switch in F; 2, -0.5 and 1e30 lie outside 0 .. 1.
    const float strengths[] = {0.7f, 0.5f, 0.499f, 0.3f, 2.0f, -0.5f, 1e30f};
    const float curve[12] = {0.0f, 0.2f, 0.2f, 0.9f, 0.4f, 1.0f, 0.6f, 0.7f, 0.8f, 0.4f, 1.0f, 0.1f};
    // Sixteen lanes where the processor has them, eight, scalar; a row of
    // 29 pixels takes all three.
    struct Path {
        const char* name;
        bool fast, wide;
    };
    for (const Path& path : {Path{"sixteen lanes", true, true}, Path{"eight lanes", true, false},
                             Path{"scalar", false, false}}) {
        MP_SetOperatorFastPath(path.fast);
        MP_SetOperatorWideLanes(path.wide);
        // Restarting at 1 gives all three paths the same 105 images.
        uint32_t seed = 1;
        for (const ReferenceCase& test : kReferenceCases)
            for (const Size& size : sizes)
                for (float s : strengths) {
                    auto params = blankParams();
                    params->p[0][0] = s;
                    std::copy(curve, curve + 12, params->p[1]);
                    params->p[2][1] = 100.0f;
                    const Image source = randomImage(size.width * size.height, seed++);
                    const Image out = runDriver(test, 3, *params, source, size.width, size.height);
                    // Has to run before the next driver call, which refills the tables that
                    // referencePixel reads.
                    Image expected(source.size());
                    for (size_t i = 0; i < source.size(); i += 3)
                        referencePixel(test.look, s, *params, &source[i], &expected[i]);
                    MP_Release();
                    EXPECT_EQ(out, expected) << test.name << " strength " << s << " size " << size.width << "x"
                                             << size.height << " " << path.name;
                }
    }
    // The switches outlast the test and the last path left both off, so they go back on for the
    // tests that follow.
    MP_SetOperatorFastPath(true);
    MP_SetOperatorWideLanes(true);
}

TEST(ColourReference, MaskedPassIsTheSameOnBothPaths)
{
    // The two paths are compared with each other, since referencePixel knows no mask or opacity. A
    // row of 61 is three groups of sixteen, one of eight and five single pixels.
    const int width = 61;
    const int height = 17;
    const Image source = randomImage(width * height, 99);
    for (const ReferenceCase& test : kReferenceCases)
        for (float s : {0.8f, 0.2f}) {
            auto params = blankParams();
            params->p[0][0] = s;
            setFlatCurve(params.get(), 1, 0.8f);
            params->p[2][0] = 5.0f;
            params->p[2][1] = 70.0f;
            addGeometrySet(params.get(), 3);
            MP_SetOperatorFastPath(false);
            const Image reference = runDriver(test, 2, *params, source, width, height);
            MP_Release();
            MP_SetOperatorFastPath(true);
            const Image out = runDriver(test, 2, *params, source, width, height);
            MP_Release();
            EXPECT_EQ(out, reference) << test.name << " strength " << s;
        }
}
