/*
 * Checks three box blur operators, Gauss smooth, saturation smooth and vignette reduction, with
 * Gauss aura joining for the run by name. A parameter block is built for an operator's row layout,
 * and a helper runs the driver in a fresh engine session and returns the buffer it wrote. The
 * results are held against a direct call of the box blur, against properties such as kept
 * lightness, or against a single-thread run. The failure test manages its session itself, because
 * it has to put an allocation hook and a cancel request between start and release.
 */
#include "engine/engine_init.h"
#include "engine/filters/box_blur.h"
#include "engine/compute/cpu_dispatcher.h"
#include "engine/operators/blur/box_blur_smoothing.h"
#include "engine/operators/blur/gauss_aura.h"
#include "engine/params.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "local_contrast_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using BoxDriver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// One row of the table that the thread and failure tests loop over; `name` appears in the failure
// trace.
struct BoxOperator {
    const char* name;
    BoxDriver driver;
    // Index of the parameter row whose second cell holds the opacity in percent. It differs by
    // operator: vignette reduction uses row 1 for a setting of its own, so its blend row is 2.
    int blendRow;
};

const BoxOperator kBoxOperators[] = {
    {"GaussSmooth", MP_calcPixelGaussSmooth, 1},
    {"GaussSaturationSmooth", MP_calcPixelGaussSaturationSmooth, 1},
    {"ReduceVignette", MP_calcPixelReduceVignette, 2},
};

// Everything not set here is zero. With blendRow 1, `second` lands in the first cell of the blend
// row, right beside the opacity; with a later blend row it is a setting in row 1 by itself.
std::unique_ptr<MP_Params> boxBlock(float fraction, int blendRow, float second = 0.0f)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = fraction;
    p->p[1][0] = second;
    p->p[blendRow][1] = 100.0f;
    return p;
}

// The destination starts at 7 rather than at the source, so rows a driver leaves out show up in
// the comparison. The block is copied because the driver takes it through a non-const pointer.
Pixels runBox(BoxDriver driver, const Pixels& in, int w, int h, const MP_Params& params, int threads, bool inPlace = false)
{
    MP_Init("", threads, 1920, 1080);
    MP_Params p = params;
    Pixels src = in;
    Pixels dst(in.size(), 7);
    EXPECT_EQ(driver(w, h, src.data(), inPlace ? src.data() : dst.data(), 6, 6, &p), MP_SUCCESS);
    MP_Release();
    return inPlace ? src : dst;
}

// A coloured image whose corners are darkened, as a lens would.
Pixels vignetted(int w, int h)
{
    Pixels img = texturedImage(w, h, 800);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Offsets from the centre are scaled to 1 at the edges. The centre keeps factor 1, the
            // middle of an edge gets 0.55, and the corner at 0, 0 would get 1 - 0.45 x 2 = 0.1 and
            // is held at 0.15. One factor for the three channels darkens a pixel while roughly
            // keeping its colour.
            const float dx = (x - w / 2.0f) / (w / 2.0f), dy = (y - h / 2.0f) / (h / 2.0f);
            const float fall = std::max(0.15f, 1.0f - 0.45f * (dx * dx + dy * dy));
            for (int c = 0; c < 3; ++c) {
                uint16_t& v = img[((size_t)y * w + x) * 3 + c];
                v = (uint16_t)((float)v * fall);
            }
        }
    return img;
}

int value(const uint16_t* pixel) { return std::max({pixel[0], pixel[1], pixel[2]}); }

}  // namespace

TEST(BoxBlurSmoothing, RadiusFollowsTheSmallerSide)
{
    // The smaller side is 100, so the radius is 100 x 1 x 0.48 = 48; the 140 plays no part.
    EXPECT_EQ(MP_BoxBlurSmoothingRadius(100, 140, 1.0f), 48);
    EXPECT_EQ(MP_BoxBlurSmoothingRadius(80, 60, 0.5f), 11);  // 60 x 0.5^1.3 x 0.48 = 11.70
    EXPECT_EQ(MP_BoxBlurSmoothingRadius(80, 60, 0.0f), 0);
    // A fraction that is not a number counts as radius 0, the same as no blur.
    EXPECT_EQ(MP_BoxBlurSmoothingRadius(80, 60, std::nanf("")), 0);
}

TEST(BoxBlurSmoothing, GaussSmoothIsTheFourPassBoxBlur)
{
    const int w = 80, h = 60;
    const Pixels in = texturedImage(w, h);
    // Radius 0 is a copy of the source.
    EXPECT_EQ(runBox(MP_calcPixelGaussSmooth, in, w, h, *boxBlock(0.0f, 1), 2), in);
    // The reference blur needs a running engine, and runBox releases its own, so this session is
    // opened and closed between two runBox calls.
    MP_Init("", 2, 1920, 1080);
    Pixels expected(in.size());
    // Radius 11 is what fraction 0.5 gives for a smaller side of 60, and 4 is the number of
    // passes. Changing the image size or the fraction means changing the 11 too.
    ASSERT_EQ(MP_MT_BoxBlurRGB48(11, 4, w, h, in.data(), expected.data(), 6, 6), MP_SUCCESS);
    MP_Release();
    const Pixels out = runBox(MP_calcPixelGaussSmooth, in, w, h, *boxBlock(0.5f, 1), 2);
    EXPECT_NE(out, in);
    EXPECT_EQ(out, expected);
    // Half opacity lies half way between source and blur.
    auto half = boxBlock(0.5f, 1);
    // The opacity sits in row 1 because that is this operator's blend row.
    half->p[1][1] = 50.0f;
    const Pixels mixed = runBox(MP_calcPixelGaussSmooth, in, w, h, *half, 2);
    for (size_t i = 0; i < in.size(); ++i)
        ASSERT_NEAR(mixed[i], (in[i] + expected[i]) / 2.0, 1.0) << i;
}

TEST(BoxBlurSmoothing, SaturationSmoothKeepsGreyAndLightness)
{
    const int w = 50, h = 40;
    Pixels grey = texturedImage(w, h);
    // Copying red into green and blue leaves no saturation to smooth, so the operator has to
    // return the picture, give or take 1 for rounding.
    for (size_t i = 0; i < grey.size(); i += 3)
        grey[i + 1] = grey[i + 2] = grey[i];
    const Pixels flat = runBox(MP_calcPixelGaussSaturationSmooth, grey, w, h, *boxBlock(0.6f, 1), 3);
    for (size_t i = 0; i < grey.size(); ++i)
        ASSERT_LE(std::abs((int)flat[i] - (int)grey[i]), 1) << i;

    // Colour: the lightness (max + min) / 2 stays the source's, the colour moves.
    const Pixels colour = texturedImage(w, h);
    const Pixels out = runBox(MP_calcPixelGaussSaturationSmooth, colour, w, h, *boxBlock(0.6f, 1), 3);
    EXPECT_NE(out, colour);
    for (size_t i = 0; i < colour.size(); i += 3) {
        // Compares max + min, twice the lightness, to stay in integers. The tolerance of 3
        // therefore stands for 1.5 steps of lightness.
        const int l0 = std::max({colour[i], colour[i + 1], colour[i + 2]}) + std::min({colour[i], colour[i + 1], colour[i + 2]});
        const int l1 = std::max({out[i], out[i + 1], out[i + 2]}) + std::min({out[i], out[i + 1], out[i + 2]});
        ASSERT_LE(std::abs(l0 - l1), 3) << i / 3;
    }
}

TEST(BoxBlurSmoothing, ReduceVignetteLiftsTheCornersAndKeepsTheCentre)
{
    const int w = 60, h = 40;
    const Pixels in = vignetted(w, h);
    // Pixel 30, 20 lies where the darkening factor is exactly 1, so it shows whether the
    // correction leaves undimmed pixels alone.
    const size_t centre = ((size_t)(h / 2) * w + w / 2) * 3;
    // Strength 0 keeps every value V = max(R, G, B).
    const Pixels kept = runBox(MP_calcPixelReduceVignette, in, w, h, *boxBlock(0.0f, 2, 0.5f), 2);
    // Compares the largest channel of each pixel and not the channels themselves, so the smaller
    // ones are free to move.
    for (size_t i = 0; i < in.size(); i += 3)
        ASSERT_LE(std::abs(value(&kept[i]) - value(&in[i])), 1) << i / 3;
    // Full strength: the centre keeps V, the dark corners come up.
    const Pixels lifted = runBox(MP_calcPixelReduceVignette, in, w, h, *boxBlock(1.0f, 2, 1.0f), 2);
    EXPECT_LE(std::abs(value(&lifted[centre]) - value(&in[centre])), 1);
    // Sums the value over the 6 x 6 pixels of the top left corner, so single textured pixels do
    // not decide the outcome. The corner must gain more than a fifth.
    long before = 0, after = 0;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            before += value(&in[((size_t)y * w + x) * 3]);
            after += value(&lifted[((size_t)y * w + x) * 3]);
        }
    EXPECT_GT(after, before + before / 5);
}

TEST(BoxBlurSmoothing, SameBitsAtAnyThreadCountAndInPlace)
{
    const int w = 70, h = 150;  // more than one round of bands at 1 thread
    const Pixels in = vignetted(w, h);
    for (const BoxOperator& op : kBoxOperators)
        for (float opacity : {100.0f, 70.0f}) {
            SCOPED_TRACE(testing::Message() << op.name << " opacity " << opacity);
            auto params = boxBlock(0.4f, op.blendRow, 0.3f);
            params->p[op.blendRow][1] = opacity;
            const Pixels one = runBox(op.driver, in, w, h, *params, 1);
            EXPECT_NE(one, in);
            EXPECT_EQ(runBox(op.driver, in, w, h, *params, 3), one);
            // Eight threads and in-place work are tested together, so a failure here alone does
            // not tell which of the two caused it.
            EXPECT_EQ(runBox(op.driver, in, w, h, *params, 8, true), one);
        }
}

TEST(BoxBlurSmoothing, RefusedMemoryAndCancelKeepTheDestination)
{
    const int w = 40, h = 30;
    const Pixels in = texturedImage(w, h);
    // Static because a lambda without captures, as the hook below is, can still read it.
    static uint64_t s_allowed;
    for (const BoxOperator& op : kBoxOperators) {
        SCOPED_TRACE(op.name);
        MP_Init("", 2, 1920, 1080);
        // Clears the buffers first, so that memory kept from earlier work does not spare the
        // driver the request the hook is meant to refuse.
        MP_ClearBufferForced();
        auto params = boxBlock(0.5f, op.blendRow, 0.5f);
        Pixels src = in, dst(in.size(), 7);
        // The working image is granted; the box blur's storage is not.
        s_allowed = (uint64_t)w * h * 6 * (op.driver == MP_calcPixelReduceVignette ? 2 : 1);
        // The hook grants exactly one size: 40 x 30 x 6 = 7200 bytes, or 14400 for vignette
        // reduction. A driver that changes the size of its working image fails earlier than
        // intended, though the expected status stays the same.
        MP_SetAllocationHook([](uint64_t size) { return size == s_allowed; });
        EXPECT_EQ(op.driver(w, h, src.data(), dst.data(), 6, 6, params.get()), MP_OUTOFMEMORY);
        EXPECT_EQ(dst, Pixels(in.size(), 7));
        // Nothing at all.
        MP_ClearBufferForced();
        MP_SetAllocationHook([](uint64_t) { return false; });
        EXPECT_EQ(op.driver(w, h, src.data(), dst.data(), 6, 6, params.get()), MP_OUTOFMEMORY);
        EXPECT_EQ(dst, Pixels(in.size(), 7));
        // The hook has to go before the cancelled run, otherwise that run could leave the
        // destination alone for lack of memory.
        MP_SetAllocationHook(nullptr);
        // A cancelled run writes nothing either.
        MP_UI_SetCancelRequest(1);
        // A cancelled run reports success, so the status does not tell a caller whether the
        // destination was written.
        EXPECT_EQ(op.driver(w, h, src.data(), dst.data(), 6, 6, params.get()), MP_SUCCESS);
        MP_UI_SetCancelRequest(0);
        EXPECT_EQ(dst, Pixels(in.size(), 7));
        EXPECT_EQ(src, in);
        MP_Release();
    }
}

TEST(BoxBlurSmoothing, TheFourRunByName)
{
    const int w = 40, h = 30;
    const Pixels in = vignetted(w, h);
    // The aura driver takes an extra leading argument. Fixing it at 4 gives the common signature,
    // and having no capture lets the lambda convert to a plain function pointer. The dispatcher's
    // result must match this value.
    auto aura = [](int width, int height, unsigned short* s, unsigned short* d, int sb, int db, MP_Params* p) {
        return MP_calcPixelGaussAura(4, width, height, s, d, sb, db, p);
    };
    const struct {
        const char* name;
        BoxDriver driver;
        int blendRow;
    } table[] = {{"MP_calcPixelGaussSmooth", MP_calcPixelGaussSmooth, 1},
                 {"MP_calcPixelGaussSaturationSmooth", MP_calcPixelGaussSaturationSmooth, 1},
                 {"MP_calcPixelReduceVignette", MP_calcPixelReduceVignette, 2},
                 {"MP_calcPixelGaussAura", aura, 3}};
    for (const auto& op : table) {
        SCOPED_TRACE(op.name);
        const auto params = boxBlock(0.6f, op.blendRow, 0.5f);
        const Pixels direct = runBox(op.driver, in, w, h, *params, 2);
        MP_Init("", 2, 1920, 1080);
        MP_Params p = *params;
        Pixels src = in, byName(in.size(), 7);
        // The prefilled 7s and the check against the source below rule out a name that is accepted
        // but does nothing.
        EXPECT_EQ(MP_calcCPUKernel(op.name, w, h, src.data(), byName.data(), 6, 6, &p, -1, 0.0f, 1.0f), MP_SUCCESS);
        MP_Release();
        EXPECT_NE(byName, in);
        EXPECT_EQ(byName, direct);
    }
}
