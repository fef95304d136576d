/*
 * Tests the mask operators, which write a selection into a shared accumulated plane and touch the
 * image only when a display strength is set. An operator computes its mask in a work plane and
 * intersects it with the accumulated plane by the minimum, so successive calls narrow the
 * selection. Planes must be allocated for the exact image size before a masking call, and the
 * tests renew them wherever a mask has to be seen on its own. The planes, the cancel flag and the
 * thread count are engine state, which the fixture sets up and clears.
 */
#include "engine/compute/cpu_dispatcher.h"
#include "engine/compute/operator_registry.h"
#include "engine/engine_init.h"
#include "engine/filters/mask_plane_toolkit.h"
#include "engine/mask_planes.h"
#include "engine/operators/mask/mask_operators.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Plane = std::vector<uint16_t>;
using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// The name omits the prefix MP_calcPixel, which the dispatcher test puts in front to look the
// operator up.
struct NamedDriver {
    const char* name;
    Driver driver;
};

// MP_calcPixelMaskRemove is left out because it succeeds without planes, while all drivers listed
// here must refuse to run.
const NamedDriver kMaskingDrivers[] = {
    {"MaskDetail", MP_calcPixelMaskDetail},         {"MaskNonDetail", MP_calcPixelMaskNonDetail},
    {"MaskLuminance", MP_calcPixelMaskLuminance},   {"MaskSaturation", MP_calcPixelMaskSaturation},
    {"MaskColor", MP_calcPixelMaskColor},           {"MaskHighlights", MP_calcPixelMaskHighlights},
    {"MaskMidtones", MP_calcPixelMaskMidtones},     {"MaskShadows", MP_calcPixelMaskShadows},
    {"MaskChannelR", MP_calcPixelMaskChannelR},     {"MaskChannelG", MP_calcPixelMaskChannelG},
    {"MaskChannelB", MP_calcPixelMaskChannelB},     {"MaskMinMax", MP_calcPixelMaskMinMax},
    {"MaskGradation", MP_calcPixelMaskGradation},   {"MaskGradient", MP_calcPixelMaskGradient},
    {"MaskVignette", MP_calcPixelMaskVignette},     {"MaskSkin", MP_calcPixelMaskSkin},
    {"MaskProtectSkin", MP_calcPixelMaskProtectSkin}, {"MaskSky", MP_calcPixelMaskSky},
    {"MaskGrass", MP_calcPixelMaskGrass},           {"MaskArtifacts", MP_calcPixelMaskArtifacts},
};

class MaskOperators : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_Init("", 4, 1920, 1080);
        std::memset(&params, 0, sizeof params);
        // In 14-bit fixed point the three weights become 5460, 5462 and 5460, together 16382 and
        // not 16384. A white pixel's luminance is therefore 65527, slightly below full scale.
        params.lumr = 0.3333f;
        params.lumg = 0.3334f;
        params.lumb = 0.3333f;
        params.previewscalingfactor = 1.0f;
    }
    void TearDown() override
    {
        // The cancel flag outlives a test body, so it is cleared here before the next test starts
        // an operator.
        MP_UI_SetCancelRequest(0);
        MP_Release();
    }

    // A fresh, fully selected accumulated mask for w x h.
    void freshPlanes(int w, int h)
    {
        // Frees first, so that nothing of an earlier selection remains; a new accumulated plane
        // holds 65535 throughout.
        MP_FreeMaskPlanes();
        MP_AllocMaskPlanes(w, h);
        // A failed ASSERT leaves this helper only and not the calling test.
        ASSERT_NE(MP_GetMaskPlane(), nullptr);
    }
    // Returns a copy, so the values stay valid after later runs or a new allocation. The planes
    // must exist with this size.
    Plane accumulated(int w, int h) const { return Plane(MP_GetMaskPlane(), MP_GetMaskPlane() + (size_t)w * h); }
    // The work plane shows the mask of the latest operator before it was combined with earlier
    // ones.
    Plane work(int w, int h) const { return Plane(MP_GetMaskWorkPlane(), MP_GetMaskWorkPlane() + (size_t)w * h); }

    // Neutral sliders of the luminance family: curve 0.5 (power 1),
    // coupling 0.5 (none), no blur, no invert, no display.
    void neutralLuminanceRows()
    {
        params.p[0][0] = 0.5f;
        params.p[1][0] = 0.0f;
        params.p[2][0] = 0.5f;
        params.p[3][0] = 0.0f;
        params.p[4][0] = 0.0f;
    }

    MP_Params params;
};

// A horizontal grey ramp from 0 to 65535.
Plane greyRamp(int w, int h)
{
    // The width must be at least 2, because w - 1 is a divisor. With w = 64 column 1 holds 65535 /
    // 63 = 1040 and column 63 holds 65535.
    Plane img((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[((size_t)y * w + x) * 3 + c] = (uint16_t)((int64_t)x * 65535 / (w - 1));
    return img;
}

// The colour parts are expected in 0 to 1 and are cut to whole numbers, so 0.5 becomes 32767.
Plane solid(int w, int h, float r, float g, float b)
{
    Plane img((size_t)w * h * 3);
    for (size_t i = 0; i < img.size(); i += 3) {
        img[i] = (uint16_t)(r * 65535.0f);
        img[i + 1] = (uint16_t)(g * 65535.0f);
        img[i + 2] = (uint16_t)(b * 65535.0f);
    }
    return img;
}

// Repeats the way of a displayed value to float and back. The cast cuts off the fraction, so a
// product that lands just under v gives v - 1, and a test against the raw plane value could fail.
uint16_t throughFloat(int v) { return (uint16_t)(int)((float)v * (1.0f / 65535.0f) * 65535.0f); }

}  // namespace

TEST_F(MaskOperators, WithoutMaskPlanesEveryOperatorButRemoveFailsAndChangesNothing)
{
    const int w = 6, h = 4;
    Plane src = greyRamp(w, h);
    // 77 is a marker value; if it is still there after the call, the driver did not write to the
    // destination.
    Plane dst(src.size(), 77);
    params.p[4][0] = 1.0f;  // a display strength that would paint
    for (const NamedDriver& d : kMaskingDrivers) {
        EXPECT_EQ(d.driver(w, h, src.data(), dst.data(), 6, 6, &params), MP_ZEROPOINTER) << d.name;
        EXPECT_EQ(dst, Plane(src.size(), 77)) << d.name;
    }
    // Removing planes that do not exist is a success and not an error.
    EXPECT_EQ(MP_calcPixelMaskRemove(w, h, src.data(), dst.data(), 6, 6, &params), MP_SUCCESS);

    // Planes made for another image size count as missing.
    MP_AllocMaskPlanes(w + 1, h);
    for (const NamedDriver& d : kMaskingDrivers)
        EXPECT_EQ(d.driver(w, h, src.data(), dst.data(), 6, 6, &params), MP_ZEROPOINTER) << d.name;
    EXPECT_EQ(dst, Plane(src.size(), 77));

    // Remove drops the planes.
    EXPECT_EQ(MP_calcPixelMaskRemove(w, h, src.data(), dst.data(), 6, 6, &params), MP_SUCCESS);
    EXPECT_EQ(MP_GetMaskPlane(), nullptr);
}

// First runs with two buffers and no display, where the destination has to keep its marker, then
// in place with full display, where the mask is painted over the picture.
TEST_F(MaskOperators, LuminanceMaskNarrowsTheAccumulatedPlaneAndLeavesTheImage)
{
    const int w = 64, h = 8;
    const Plane src = greyRamp(w, h);
    Plane dst(src.size(), 5);
    freshPlanes(w, h);
    neutralLuminanceRows();
    ASSERT_EQ(MP_calcPixelMaskLuminance(w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &params),
              MP_SUCCESS);
    EXPECT_EQ(dst, Plane(src.size(), 5));
    const Plane mask = accumulated(w, h);
    EXPECT_EQ(mask[0], 0);
    // 65532 is the top value of a normalised plane here, a little under the 65535 of a fresh one.
    EXPECT_EQ(mask[w - 1], 65532);
    for (int x = 1; x < w; ++x)
        EXPECT_GE(mask[x], mask[x - 1]) << x;
    // Against a fully selected plane the minimum is the normalised work plane.
    EXPECT_EQ(mask, work(w, h));

    // In place with display 1: the accumulated mask painted as grey.
    Plane img = src;
    params.p[4][0] = 1.0f;
    // New planes are needed, or the second mask would be combined with the first.
    freshPlanes(w, h);
    ASSERT_EQ(MP_calcPixelMaskLuminance(w, h, img.data(), img.data(), 6, 6, &params), MP_SUCCESS);
    const Plane painted = accumulated(w, h);
    for (int i = 0; i < w * h; ++i)
        ASSERT_EQ(img[(size_t)i * 3 + 1], throughFloat(painted[i])) << i;
}

// Computes the expected intersection by hand: the bright mask, the inverted mask from the work
// plane, their minimum and a final normalisation. The operators must reach the same plane through
// two calls in a row. Display is 0 throughout, so running in place leaves the ramp unchanged
// between the calls.
TEST_F(MaskOperators, SuccessiveMasksIntersect)
{
    const int w = 40, h = 6;
    Plane src = greyRamp(w, h);
    neutralLuminanceRows();
    MP_Params bright = params;
    MP_Params dark = params;
    dark.p[3][0] = 1.0f;  // invert

    freshPlanes(w, h);
    MP_calcPixelMaskLuminance(w, h, src.data(), src.data(), 6, 6, &bright);
    Plane a = accumulated(w, h);
    freshPlanes(w, h);
    MP_calcPixelMaskLuminance(w, h, src.data(), src.data(), 6, 6, &dark);
    // Read from the work plane, since this is the operand that the second call feeds into the
    // minimum.
    const Plane b = work(w, h);

    // From here the two calls share one accumulated plane, with no renewal between them.
    freshPlanes(w, h);
    MP_calcPixelMaskLuminance(w, h, src.data(), src.data(), 6, 6, &bright);
    MP_calcPixelMaskLuminance(w, h, src.data(), src.data(), 6, 6, &dark);
    for (size_t i = 0; i < a.size(); ++i)
        a[i] = std::min(a[i], b[i]);
    // The minimum of two opposite ramps peaks near one half, so it has to be normalised again to
    // match the operator's result.
    MP_MT_NormalizeMaskPlane(a.data(), w, h, &params);
    EXPECT_EQ(accumulated(w, h), a);
    // Bright and dark together leave the midtones (the inverted 65532 is 3).
    const Plane both = accumulated(w, h);
    EXPECT_EQ(both[0], 0);
    // The peak near one half is stretched to 65532, which roughly doubles the 3 at the bright end
    // and leaves it well below 16.
    EXPECT_LT(both[w - 1], 16);
    EXPECT_EQ(*std::max_element(both.begin(), both.end()), 65532);
}

TEST_F(MaskOperators, MinMaxSelectsALuminanceBand)
{
    // Both bounds at 0.3: the band [0.2997, 0.3007] of L / 65535.
    const int w = 4, h = 1;
    Plane src((size_t)w * 3);
    // The band runs from about 19641 to 19706. The four greys have luminances 19597, 19667, 19697
    // and 19757, so the second and third are inside and the others just outside.
    const uint16_t greys[w] = {19600, 19670, 19700, 19760};
    for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c)
            src[(size_t)x * 3 + c] = greys[x];
    params.p[0][0] = 0.3f;
    params.p[1][0] = 0.3f;
    params.p[3][0] = 0.5f;
    freshPlanes(w, h);
    ASSERT_EQ(MP_calcPixelMaskMinMax(w, h, src.data(), src.data(), 6, 6, &params), MP_SUCCESS);
    const float lo = 0.3f * 0.999f, hi = 0.3f * 0.999f + 0.001f;
    Plane expect(w);
    for (int x = 0; x < w; ++x) {
        // Uses the summed fixed-point weights, 5460 + 5462 + 5460 = 16382, so that the expected
        // luminance is cut in the same way as the operator's.
        const float l = (float)((16382 * greys[x]) >> 14) / 65535.0f;
        expect[x] = (lo <= l && l <= hi) ? 65532 : 0;
    }
    // Checks the expectation itself: two greys must be selected, or the comparison below would not
    // test both bounds.
    ASSERT_EQ(std::count(expect.begin(), expect.end(), 65532), 2);
    EXPECT_EQ(accumulated(w, h), expect);
}

TEST_F(MaskOperators, GeometricMasksDrawInRelativeCoordinates)
{
    // Gradient with both points equal: a round spot around the point.
    const int w = 41, h = 41;
    Plane img(w * h * 3, 0);
    params.p[0][0] = 0.5f;
    params.p[3][0] = params.p[3][2] = 0.5f;
    params.p[3][1] = params.p[3][3] = 0.5f;
    freshPlanes(w, h);
    ASSERT_EQ(MP_calcPixelMaskGradient(w, h, img.data(), img.data(), 6, 6, &params), MP_SUCCESS);
    Plane spot = accumulated(w, h);
    const int c = 20;  // x / 41 is near 0.5 at 20.5; compare symmetric offsets
    for (int d = 1; d < 15; ++d)
        EXPECT_EQ(spot[(size_t)c * w + c + d], spot[(size_t)(c + d) * w + c]) << d;
    EXPECT_GT(spot[(size_t)c * w + c], 60000);
    EXPECT_EQ(spot[0], 0);
    EXPECT_EQ(img, Plane(w * h * 3, 0));  // no display

    // Vignette with radius 0: only within 1/100 of the size around the centre.
    const int n = 200;
    Plane big(n * n * 3, 0);
    // Clears the sliders only; the luminance weights and the preview scale stay set.
    std::memset(&params.p, 0, sizeof params.p);
    params.p[3][0] = 0.5f;
    params.p[3][1] = 0.5f;
    freshPlanes(n, n);
    ASSERT_EQ(MP_calcPixelMaskVignette(n, n, big.data(), big.data(), 6, 6, &params), MP_SUCCESS);
    const Plane v = accumulated(n, n);
    // The centre keeps the full 65535, so unlike the luminance mask this one is not stretched to
    // 65532.
    EXPECT_EQ(v[100 * n + 100], 65535);
    // One pixel is 1/200 of the size, and 1/200 x 100 = 0.5, so the value is one half, 32767. At
    // two pixels the term reaches 1 and the mask is 0.
    EXPECT_EQ(v[100 * n + 101], (uint16_t)((1.0f - sqrtf((1.0f / n) * (1.0f / n) * 10000.0f)) * 65535.0f));
    EXPECT_EQ(v[100 * n + 102], 0);
    EXPECT_EQ(v[102 * n + 100], 0);
    // The diagonal neighbours are at 0.707 and still keep 0.293, so the whole 3 x 3 block is above
    // zero.
    EXPECT_EQ(std::count_if(v.begin(), v.end(), [](uint16_t x) { return x > 0; }), 9);  // the 3 x 3 around it

    // The inverted vignette intersected with the plain one: min(v, 1 - v),
    // so the centre drops out and nothing exceeds one half.
    params.p[1][0] = 1.0f;
    // The planes are deliberately not renewed here, since the plain vignette must still be in the
    // accumulated plane. At the centre min(1, 0) is 0, and beside it min(0.5, 0.5) gives the
    // maximum 32767.
    ASSERT_EQ(MP_calcPixelMaskVignette(n, n, big.data(), big.data(), 6, 6, &params), MP_SUCCESS);
    const Plane after = accumulated(n, n);
    EXPECT_EQ(after[100 * n + 100], 0);
    EXPECT_EQ(*std::max_element(after.begin(), after.end()), 32767);
}

TEST_F(MaskOperators, ColourClassifiersFindSkinSkyAndGrass)
{
    const int w = 12, h = 10;
    float r, g, b;
    MP_HSVtoRGB(0.083f, 0.35f, 0.6f, &r, &g, &b);
    Plane skin = solid(w, h, r, g, b);
    MP_HSVtoRGB(0.6f, 0.7f, 0.8f, &r, &g, &b);
    Plane sky = solid(w, h, r, g, b);
    MP_HSVtoRGB(0.31f, 0.8f, 0.7f, &r, &g, &b);
    Plane grass = solid(w, h, r, g, b);
    params.p[0][0] = 0.5f;

    // high tells whether the classifier should select the solid colour, checked as above 30000, or
    // reject it, checked as below 2000.
    struct Case {
        const char* name;
        Driver driver;
        Plane* image;
        bool high;
    };
    const Case cases[] = {
        {"skin on skin", MP_calcPixelMaskSkin, &skin, true},
        {"skin on sky", MP_calcPixelMaskSkin, &sky, false},
        {"protect skin on skin", MP_calcPixelMaskProtectSkin, &skin, false},
        {"protect skin on sky", MP_calcPixelMaskProtectSkin, &sky, true},
        {"sky on sky", MP_calcPixelMaskSky, &sky, true},
        {"grass on grass", MP_calcPixelMaskGrass, &grass, true},
        {"grass on skin", MP_calcPixelMaskGrass, &skin, false},
    };
    params.p[4][1] = 1.0f;  // horizon at the bottom for the sky
    for (const Case& k : cases) {
        freshPlanes(w, h);
        ASSERT_EQ(k.driver(w, h, k.image->data(), k.image->data(), 6, 6, &params), MP_SUCCESS) << k.name;
        // Samples column 5 of row 1, which is above the horizon of the sky mask; the other
        // classifiers see the same colour everywhere.
        const uint16_t top = accumulated(w, h)[1 * w + 5];
        if (k.high)
            EXPECT_GT(top, 30000) << k.name;
        else
            EXPECT_LT(top, 2000) << k.name;
    }

    // Horizon at half height: the lower half of the sky mask is 0.
    params.p[4][1] = 0.5f;
    freshPlanes(w, h);
    ASSERT_EQ(MP_calcPixelMaskSky(w, h, sky.data(), sky.data(), 6, 6, &params), MP_SUCCESS);
    const Plane m = accumulated(w, h);
    EXPECT_GT(m[5], 30000);
    // Starts at row 6, so row 5, which lies right on the horizon, is left unchecked.
    for (int y = h / 2 + 1; y < h; ++y)
        for (int x = 0; x < w; ++x)
            EXPECT_EQ(m[(size_t)y * w + x], 0) << x << "," << y;
}

TEST_F(MaskOperators, DetailMasksSeparateTextureFromFlatAreas)
{
    const int w = 32, h = 16;
    Plane img((size_t)w * h * 3, 30000);
    // The fixed seed gives the same noise in each run, so the thresholds below do not depend on
    // chance.
    std::mt19937 rng(6);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x) {
            const uint16_t v = (uint16_t)(rng() & 0xFFFF);
            for (int c = 0; c < 3; ++c)
                img[((size_t)y * w + x) * 3 + c] = v;
        }
    params.p[0][0] = 0.5f;
    params.p[2][0] = 0.5f;
    // Mean of the mask over the textured (left) and the flat (right) half,
    // away from the boundary.
    auto halves = [&](const Plane& m) {
        double textured = 0, flat = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < 12; ++x) {
                // Columns 0 to 11 are compared with 20 to 31. The eight columns around the edge at
                // 16 are left out, because a detail measure taken over neighbours could mix both
                // halves there.
                textured += m[(size_t)y * w + x];
                flat += m[(size_t)y * w + w - 1 - x];
            }
        return std::pair<double, double>(textured / (12 * h), flat / (12 * h));
    };
    freshPlanes(w, h);
    ASSERT_EQ(MP_calcPixelMaskDetail(w, h, img.data(), img.data(), 6, 6, &params), MP_SUCCESS);
    const auto detail = halves(accumulated(w, h));
    EXPECT_GT(detail.first, 30000);
    EXPECT_LT(detail.second, 1000);
    freshPlanes(w, h);
    ASSERT_EQ(MP_calcPixelMaskNonDetail(w, h, img.data(), img.data(), 6, 6, &params), MP_SUCCESS);
    const auto nonDetail = halves(accumulated(w, h));
    // The inverse mask is judged by a ratio, since noise can contain single spots with little
    // local contrast.
    EXPECT_LT(nonDetail.first, nonDetail.second / 4);
    EXPECT_GT(nonDetail.second, 50000);

    // The artefact mask is the 8 x 8 block grid: high at block corners.
    params.p[3][0] = 0.0f;
    freshPlanes(w, h);
    ASSERT_EQ(MP_calcPixelMaskArtifacts(w, h, img.data(), img.data(), 6, 6, &params), MP_SUCCESS);
    const Plane grid = accumulated(w, h);
    EXPECT_EQ(grid[0], 65532);
    // Column 8 begins a block and row 7 ends one, so this pixel touches a block corner; column 4
    // of row 3 is in the middle of a block.
    EXPECT_EQ(grid[7 * w + 8], 65532);
    EXPECT_LT(grid[3 * w + 4], 1000);
}

TEST_F(MaskOperators, GradationCurveAndValueMasks)
{
    const int w = 32, h = 2;
    Plane src = greyRamp(w, h);
    // Gradation through the straight line: the luminance mask again.
    float* row4 = params.p[4];
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    // The six points lie on y = x, with the two ends pushed 0.01 beyond the range.
    const float ys[6] = {-0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f};
    for (int k = 0; k < 6; ++k) {
        row4[2 * k] = xs[k];
        row4[2 * k + 1] = ys[k];
    }
    params.p[1][0] = 0.5f;  // coupling none
    freshPlanes(w, h);
    ASSERT_EQ(MP_calcPixelMaskGradation(w, h, src.data(), src.data(), 6, 6, &params), MP_SUCCESS);
    const Plane gradation = accumulated(w, h);
    MP_Params lum = params;
    // Row 4 holds curve points for the gradation but the display strength for the luminance mask,
    // so the copy is cleared before its own sliders are set.
    std::memset(&lum.p, 0, sizeof lum.p);
    lum.p[0][0] = 0.5f;
    lum.p[2][0] = 0.5f;
    freshPlanes(w, h);
    ASSERT_EQ(MP_calcPixelMaskLuminance(w, h, src.data(), src.data(), 6, 6, &lum), MP_SUCCESS);
    const Plane luminance = accumulated(w, h);
    // Allows 8 units, because the curve only approximates the straight line. The two picture rows
    // are alike, so the first is enough.
    for (int x = 0; x < w; ++x)
        EXPECT_NEAR(gradation[x], luminance[x], 8) << x;

    // Highlights, midtones and shadows peak where they should.
    struct Case {
        const char* name;
        Driver driver;
        // The column with the full value, or -1 for the midtones, which are checked by dark ends
        // and a bright middle instead.
        int peak;
    };
    for (const Case k : {Case{"highlights", MP_calcPixelMaskHighlights, w - 1}, Case{"shadows", MP_calcPixelMaskShadows, 0},
                         Case{"midtones", MP_calcPixelMaskMidtones, -1}}) {
        freshPlanes(w, h);
        ASSERT_EQ(k.driver(w, h, src.data(), src.data(), 6, 6, &lum), MP_SUCCESS) << k.name;
        const Plane m = accumulated(w, h);
        if (k.peak >= 0) {
            EXPECT_EQ(m[k.peak], 65532) << k.name;
        } else {
            EXPECT_EQ(m[0], 0) << k.name;
            EXPECT_LT(m[w - 1], 64) << k.name;  // the ramp's top luminance is just below 1
            EXPECT_GT(m[w / 2], 60000) << k.name;
        }
    }
}

TEST_F(MaskOperators, ColourAndChannelMasks)
{
    const int w = 3, h = 1;
    // One red, one green and one blue pixel, so the index of a pixel is also the index of its
    // strong channel.
    Plane src = {60000, 1000, 1000, 1000, 60000, 1000, 1000, 1000, 60000};
    params.p[0][0] = 0.5f;
    params.p[2][0] = 0.5f;
    struct Case {
        const char* name;
        Driver driver;
        int selected;
    };
    for (const Case k : {Case{"red", MP_calcPixelMaskChannelR, 0}, Case{"green", MP_calcPixelMaskChannelG, 1},
                         Case{"blue", MP_calcPixelMaskChannelB, 2}}) {
        freshPlanes(w, h);
        ASSERT_EQ(k.driver(w, h, src.data(), src.data(), 6, 6, &params), MP_SUCCESS) << k.name;
        const Plane m = accumulated(w, h);
        for (int x = 0; x < w; ++x)
            EXPECT_EQ(m[x], x == k.selected ? 65532 : 0) << k.name << " " << x;
    }
    // The colour mask picks the target colour; saturation finds colour.
    params.p[5][2] = 1000.0f / 65535.0f;
    params.p[5][3] = 60000.0f / 65535.0f;
    params.p[5][4] = 1000.0f / 65535.0f;
    freshPlanes(w, h);
    ASSERT_EQ(MP_calcPixelMaskColor(w, h, src.data(), src.data(), 6, 6, &params), MP_SUCCESS);
    EXPECT_EQ(accumulated(w, h), (Plane{0, 65532, 0}));
    // A grey, a red and a black pixel, which covers no colour, strong colour and a maximum of 0.
    Plane greyAndRed = {30000, 30000, 30000, 60000, 1000, 1000, 0, 0, 0};
    freshPlanes(w, h);
    ASSERT_EQ(MP_calcPixelMaskSaturation(w, h, greyAndRed.data(), greyAndRed.data(), 6, 6, &params), MP_SUCCESS);
    const Plane sat = accumulated(w, h);
    EXPECT_LT(sat[0], 300);  // grey: a range of 0 counts as 0.001
    EXPECT_EQ(sat[1], 65532);
    EXPECT_EQ(sat[2], 0);  // black: max 0
}

// Cancelling counts as success and not as an error. The display strength is set to 1 so that
// painting would show up in the picture if the operator went on after the request.
TEST_F(MaskOperators, ACancelledRunLeavesTheAccumulatedPlane)
{
    const int w = 16, h = 4;
    Plane src = greyRamp(w, h);
    neutralLuminanceRows();
    params.p[4][0] = 1.0f;
    freshPlanes(w, h);
    const Plane img = src;
    MP_UI_SetCancelRequest(1);
    EXPECT_EQ(MP_calcPixelMaskLuminance(w, h, src.data(), src.data(), 6, 6, &params), MP_SUCCESS);
    EXPECT_EQ(MP_calcPixelMaskVignette(w, h, src.data(), src.data(), 6, 6, &params), MP_SUCCESS);
    // The accumulated plane must be fully selected as after allocation, with no half-finished mask
    // combined into it.
    EXPECT_EQ(accumulated(w, h), Plane((size_t)w * h, 65535));
    EXPECT_EQ(src, img);
}

// No planes exist in the loop, so the missing-plane code returned for each name shows that the
// dispatcher passes a driver's result on. The registry lookup is compared with the function
// pointer as well.
TEST_F(MaskOperators, TheDispatcherRunsEveryMaskOperatorByName)
{
    const int w = 6, h = 4;
    Plane src = greyRamp(w, h);
    Plane dst(src.size(), 77);
    for (const NamedDriver& d : kMaskingDrivers) {
        const std::string name = std::string("MP_calcPixel") + d.name;
        EXPECT_EQ(MP_GetOperatorDriver(name.c_str()).driver, d.driver) << name;
        EXPECT_EQ(MP_calcCPUKernel(name.c_str(), w, h, src.data(), dst.data(), 6, 6, &params, -1, 0.0f, 1.0f),
                  MP_ZEROPOINTER)
            << name;
    }
    freshPlanes(w, h);
    EXPECT_EQ(MP_calcCPUKernel("MP_calcPixelMaskRemove", w, h, src.data(), dst.data(), 6, 6, &params, -1, 0.0f, 1.0f),
              MP_SUCCESS);
    EXPECT_EQ(MP_GetMaskPlane(), nullptr);
    // Neither the refused calls nor the removal may write to a separate destination.
    EXPECT_EQ(dst, Plane(src.size(), 77));
}
