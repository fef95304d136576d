// Local contour and colour contrast: the two window operators that steer a
// pixel by the bilateral mean of its own neighbourhood.

#include "engine/compute/cpu_dispatcher.h"
#include "engine/engine_init.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/blur/color_contrast.h"
#include "engine/operators/blur/local_contour.h"
#include "engine/operators/blur/local_contrast.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "local_contrast_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using ContourDriver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// Ties an operator's function to the name used by the dispatcher and in failure messages, so one
// test body can loop over several operators.
struct ContourOperator {
    const char* name;
    ContourDriver driver;
    float neutral;  // p[1][0] without effect
};

const ContourOperator kContour{"MP_calcPixelLocalContour", MP_calcPixelLocalContour, 0.5f};
const ContourOperator kContrast{"MP_calcPixelColorContrast", MP_calcPixelColorContrast, 0.25f};
const ContourOperator kBoth[] = {kContour, kContrast};

// Radius in pixels, strength p[1][0], flat curve at 1.
std::unique_ptr<MP_Params> contourBlock(float pixels, float strength)
{
    // The block stores the radius as a fraction of 500 px: 4 becomes 0.008.
    auto p = localContrastBlock(pixels / 500.0f, strength);
    // The kernel rows must be built for the same radius. Fractions are cut off, and anything below
    // 1 px is raised to 1 so the table has a usable shape.
    MP_CalcKernelShapeTable(std::max(1, (int)pixels), p.get());
    return p;
}

// A layer method at 70 % opacity and one geometry set in row 4.
void addContourMask(MP_Params* p)
{
    // Takes the operators through their masked blend instead of the plain one. It changes rows 3
    // and 4 only, so radius, strength and kernel shape stay as contourBlock() set them.
    p->p[3][0] = 3.0f;
    p->p[3][1] = 70.0f;
    float* set = p->p[4];
    set[0] = 1.0f;
    set[1] = set[2] = 0.25f;
    set[3] = 1.0f;
    set[5] = 1.0f;
    set[6] = set[7] = 0.5f;
}

// One complete run between MP_Init and MP_Release. The block comes by value, so a caller can reuse
// its own for the next run. In place, source and destination are the same buffer and that buffer
// is returned.
Pixels runContour(const ContourOperator& op, int w, int h, const Pixels& in, MP_Params params, int threads = 2,
          bool inPlace = false, int panorama = 0)
{
    MP_Init("", threads, 1920, 1080);
    MP_UI_SetPanoramaMode(panorama);
    Pixels src = in;
    Pixels dst(in.size(), 0);
    EXPECT_EQ(op.driver(w, h, src.data(), inPlace ? src.data() : dst.data(), 6, 6, &params), MP_SUCCESS) << op.name;
    // Panorama mode is engine-wide, so it is switched off again before the next run, which may
    // expect plain borders.
    MP_UI_SetPanoramaMode(0);
    MP_Release();
    return inPlace ? src : dst;
}

// Repeats the integer arithmetic exactly, because one test compares it with the operator's own
// plane without tolerance. Weights become whole 1/16384 steps; with weights that sum to 1 the
// total stays near 65535 * 16384, which still fits a 32-bit int.
int contourLuminance(const uint16_t* px)
{
    float r, g, b;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    return (int)((px[0] * (int)(r * 16384) + px[1] * (int)(g * 16384) + px[2] * (int)(b * 16384)) >> 14);
}

Pixels flatImage(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    Pixels img((size_t)w * h * 3);
    for (size_t i = 0; i < img.size(); i += 3) {
        img[i] = r;
        img[i + 1] = g;
        img[i + 2] = b;
    }
    return img;
}

}  // namespace

TEST(LocalContour, NeutralStrengthFlatAreasAndBlack)
{
    constexpr int W = 40, H = 30;
    const Pixels in = texturedImage(W, H);
    // s = 0: the round trip through fractions may lower a channel by one unit.
    const Pixels neutral = runContour(kContour, W, H, in, *contourBlock(4.0f, 0.5f));
    // This loop and the next allow only a loss of 0 or 1: 20000 may come back as 19999, never as
    // 20001.
    for (size_t i = 0; i < in.size(); ++i)
        ASSERT_LE((int)in[i] - (int)neutral[i], 1) << i;
    for (size_t i = 0; i < in.size(); ++i)
        ASSERT_GE((int)in[i] - (int)neutral[i], 0) << i;

    // A pixel equal to its neighbourhood mean keeps its value at any strength;
    // black channels never move.
    const Pixels flat = flatImage(W, H, 50000, 20000, 0);
    // The two ends of the slider, on either side of the neutral 0.5, so both directions of the
    // effect are covered.
    for (float s : {0.0f, 1.0f}) {
        const Pixels out = runContour(kContour, W, H, flat, *contourBlock(4.0f, s));
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_LE(std::abs((int)out[i] - (int)flat[i]), 1) << s << " " << i;
    }
    Pixels blackBlue(in);
    for (size_t i = 0; i < blackBlue.size(); i += 3)
        blackBlue[i + 2] = 0;
    for (float s : {0.0f, 1.0f}) {
        const Pixels out = runContour(kContour, W, H, blackBlue, *contourBlock(4.0f, s));
        // Exact, unlike the flat case: each channel moves in proportion to its own square, so zero
        // stays zero whatever the gain of the pixel is.
        for (size_t i = 2; i < out.size(); i += 3)
            ASSERT_EQ(out[i], 0) << s << " " << i;
    }
}

TEST(LocalContour, StepEdgeBrightensOrDarkensBothSides)
{
    constexpr int W = 30, H = 12;
    Pixels edge((size_t)W * H * 3);
    // i / 3 is the pixel index, and its remainder by W the column: columns 0 to 14 get 20000,
    // columns 15 to 29 get 40000.
    for (size_t i = 0; i < edge.size(); ++i)
        edge[i] = (i / 3) % W < W / 2 ? 20000 : 40000;
    const int y = H / 2;
    auto px = [&](const Pixels& img, int x) { return (int)img[((size_t)y * W + x) * 3 + 1]; };
    const Pixels up = runContour(kContour, W, H, edge, *contourBlock(3.0f, 1.0f));
    const Pixels down = runContour(kContour, W, H, edge, *contourBlock(3.0f, 0.0f));
    // The pixels on either side of the step. The effect has the same sign on both, it does not
    // push them apart; the margin of 20 units keeps rounding from deciding the result.
    for (int x : {W / 2 - 1, W / 2}) {
        EXPECT_GT(px(up, x), px(edge, x) + 20) << x;
        EXPECT_LT(px(down, x), px(edge, x) - 20) << x;
    }
    // Far from the edge the window is flat.
    EXPECT_NEAR(px(up, 0), 20000, 1);
    // Columns 0 and 29 lie at least 14 px from the step, far outside a radius of 3, so only
    // rounding may show.
    EXPECT_NEAR(px(up, W - 1), 40000, 1);

    // One gain k a pixel, each channel moving by k c^2: the gain of green
    // predicts red and blue on a coloured edge.
    Pixels coloured((size_t)W * H * 3);
    for (size_t i = 0; i < coloured.size(); i += 3) {
        // Both halves have channels in the ratio 6 : 3 : 1, so the edge changes brightness but not
        // colour.
        const double level = (i / 3) % W < W / 2 ? 0.5 : 0.9;
        coloured[i] = (uint16_t)(level * 60000);
        coloured[i + 1] = (uint16_t)(level * 30000);
        coloured[i + 2] = (uint16_t)(level * 10000);
    }
    const Pixels out = runContour(kContour, W, H, coloured, *contourBlock(3.0f, 0.8f));
    for (int x : {W / 2 - 2, W / 2 - 1, W / 2, W / 2 + 1}) {
        const size_t i = ((size_t)y * W + x) * 3;
        const double g = coloured[i + 1] / 65535.0;
        // Solves out = g + k * g * g for the gain. Red is twice green and so moves four times as
        // far, blue a third of green and moves a ninth as far.
        const double k = (out[i + 1] / 65535.0 - g) / (g * g);
        EXPECT_GT(k, 0.0) << x;
        for (int c : {0, 2}) {
            const double v = coloured[i + c] / 65535.0;
            // One unit of rounding in green grows to four in red, which is where the tolerance
            // comes from. Values above full scale are cut at 1.
            EXPECT_NEAR(out[i + c], std::min(1.0, v + k * v * v) * 65535.0, 4.0) << x << " " << c;
        }
    }
}

TEST(ColorContrast, NeutralStrengthAndFlatSaturation)
{
    constexpr int W = 30, H = 20;
    // s = 0, curve 1: J = l c / (l + 0.001) per channel.
    const Pixels in = texturedImage(W, H);
    const Pixels neutral = runContour(kContrast, W, H, in, *contourBlock(4.0f, 0.25f));
    for (size_t i = 0; i < in.size(); i += 3) {
        // The factor l / (l + 0.001) hardly matters in bright pixels, 0.998 at l = 0.5, but halves
        // a pixel at l = 0.001.
        const double l = contourLuminance(&in[i]) / 65535.0;
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(neutral[i + c], in[i + c] * l / (l + 0.001), 1.0) << i;
    }

    // A flat colour equals its local means: J = c ((s/7) c + (1 - s/7) l) / (l + 0.001),
    // so s > 0 lifts the channels above the luminance and lowers those below.
    const Pixels flat = flatImage(W, H, 40000, 25000, 12000);
    const double l = contourLuminance(flat.data()) / 65535.0;
    for (float p10 : {1.0f, 0.0f}) {
        // The slider maps to s = (p10 - 0.25) * 8, so 1 gives s = 6 and 0 gives s = -2; divided by
        // 7 that is about 0.857 and -0.286.
        const double s7 = (p10 - 0.25) * 8.0 / 7.0;
        const Pixels out = runContour(kContrast, W, H, flat, *contourBlock(4.0f, p10));
        for (size_t i = 0; i < out.size(); i += 3)
            for (int c = 0; c < 3; ++c) {
                const double v = flat[c] / 65535.0;
                // For positive s7 the bracket leans towards the channel itself, for negative s7
                // beyond the luminance to the other side. The result can leave the range from 0 to
                // 1, hence the clamp.
                const double J = std::clamp(v * (s7 * v + (1.0 - s7) * l) / (l + 0.001), 0.0, 1.0);
                ASSERT_NEAR(out[i + c], J * 65535.0, 1.5) << p10 << " " << c;
            }
        const bool more = p10 > 0.25f;
        // Comparing two truth values tests both directions at once: red must rise and blue fall
        // for strength 1, and the reverse for strength 0.
        EXPECT_EQ(out[0] > flat[0], more);
        EXPECT_EQ(out[2] < flat[2], more);
    }
}

TEST(LocalContour, ScratchKeepsThePlaneAndTheResult)
{
    constexpr int W = 26, H = 18;
    const Pixels in = texturedImage(W, H);
    // Does not use runContour(), because the scratch has to be looked at while the engine is still
    // running.
    MP_Init("", 3, 1920, 1080);
    Pixels src = in, dst(in.size());
    ASSERT_EQ(MP_calcPixelLocalContour(W, H, src.data(), dst.data(), 6, 6, contourBlock(3.0f, 0.9f).get()), MP_SUCCESS);
    // Asks for one 16-bit value a pixel, 936 bytes, and expects the shared buffer with the last
    // operator's content still in it. It has to be read before the next operator runs and
    // overwrites it.
    const auto* plane = static_cast<const uint16_t*>(MP_GetBuffer((uint64_t)W * H * 2));
    for (int i = 0; i < W * H; ++i)
        ASSERT_EQ(plane[i], contourLuminance(&in[(size_t)i * 3])) << i;
    ASSERT_EQ(MP_calcPixelColorContrast(W, H, src.data(), dst.data(), 6, 6, contourBlock(3.0f, 0.9f).get()), MP_SUCCESS);
    // After colour contrast the same buffer starts with the finished RGB picture, six bytes a
    // pixel.
    const auto* result = static_cast<const uint16_t*>(MP_GetBuffer((uint64_t)W * H * 6));
    EXPECT_EQ(Pixels(result, result + in.size()), dst);
    EXPECT_NE(dst, in);
    MP_Release();
}

TEST(LocalContour, SameBytesAtAnyThreadCountInPlaceAndMasked)
{
    constexpr int W = 37, H = 150;
    const Pixels in = texturedImage(W, H);
    for (const ContourOperator& op : kBoth)
        for (bool masked : {false, true})
            for (int panorama : {0, 1}) {
                SCOPED_TRACE(testing::Message() << op.name << " masked " << masked << " panorama " << panorama);
                auto p = contourBlock(4.0f, 0.9f);
                if (masked)
                    addContourMask(p.get());
                // The one-thread run is the reference. H is large against the radius, so several
                // threads get separate bands whose windows reach into their neighbours' rows,
                // which would reveal any dependence on the split.
                const Pixels one = runContour(op, W, H, in, *p, 1, false, panorama);
                EXPECT_NE(one, in);
                EXPECT_EQ(runContour(op, W, H, in, *p, 3, false, panorama), one);
                EXPECT_EQ(runContour(op, W, H, in, *p, 8, false, panorama), one);
                EXPECT_EQ(runContour(op, W, H, in, *p, 3, true, panorama), one);
            }
}

// The window operators take their interior means eight pixels at a time; each
// lane must end on the bits of the pixel-by-pixel mean, at every radius and
// sampling step, with and without the panorama wrap.
TEST(LocalContour, EightLaneMeansGiveThePixelByPixelBytes)
{
    // Wide enough that even a radius of 30 leaves a long run of columns whose windows do not touch
    // the border, which is where the eight-pixel means apply.
    constexpr int W = 150, H = 64;
    const Pixels in = texturedImage(W, H, 4000);
    const ContourOperator localContrast{"MP_calcPixelLocalContrast", MP_calcPixelLocalContrast, 0.25f};
    for (const ContourOperator& op : {kContour, kContrast, localContrast})
        for (float pixels : {3.0f, 11.0f, 30.0f})
            for (int loopstep : {1, 3})
                for (int panorama : {0, 1}) {
                    SCOPED_TRACE(testing::Message() << op.name << " radius " << pixels << " loopstep " << loopstep
                                                    << " panorama " << panorama);
                    auto p = contourBlock(pixels, 0.9f);
                    p->loopstep = loopstep;
                    // The switch is global and must be set before each run. Every round ends with
                    // the fast path on, so the tests that follow run with it.
                    MP_SetOperatorFastPath(false);
                    const Pixels scalar = runContour(op, W, H, in, *p, 3, false, panorama);
                    MP_SetOperatorFastPath(true);
                    const Pixels vector = runContour(op, W, H, in, *p, 3, false, panorama);
                    EXPECT_NE(scalar, in);
                    EXPECT_EQ(vector, scalar);
                }
}

TEST(LocalContour, MaskedHalfOpacityIsHalfTheEffect)
{
    constexpr int W = 40, H = 30;
    const Pixels in = texturedImage(W, H);
    for (const ContourOperator& op : kBoth) {
        auto p = contourBlock(3.0f, 0.9f);
        const Pixels effect = runContour(op, W, H, in, *p);
        p->p[3][1] = 50.0f;
        const Pixels half = runContour(op, W, H, in, *p);
        // Half opacity must land midway: source 20000 and full effect 26000 give 23000. Two units
        // are left because both runs round their results.
        for (size_t i = 0; i < in.size(); ++i)
            ASSERT_NEAR(half[i], (in[i] + effect[i]) / 2.0, 2.0) << op.name << " " << i;
    }
}

TEST(LocalContour, PanoramaRollsWithTheImage)
{
    constexpr int W = 31, H = 20;
    const Pixels in = texturedImage(W, H);
    // Moves every row k columns to the right; what leaves on the right comes back on the left, so
    // with k = 1 column 30 goes to column 0.
    auto roll = [&](const Pixels& img, int k) {
        Pixels r(img.size());
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < 3; ++c)
                    r[((size_t)y * W + (x + k) % W) * 3 + c] = img[((size_t)y * W + x) * 3 + c];
        return r;
    };
    for (const ContourOperator& op : kBoth) {
        // A window wider than the image wraps more than once.
        for (float pixels : {6.0f, 40.0f}) {
            auto p = contourBlock(pixels, 0.9f);
            const Pixels base = runContour(op, W, H, in, *p, 3, false, 1);
            // Rolling before or after the operator gives the same picture only if no column is
            // treated as a border. A window that stopped at column 0 would leave a trace that does
            // not move along with the picture.
            for (int k : {1, 7, W - 1})
                EXPECT_EQ(runContour(op, W, H, roll(in, k), *p, 3, false, 1), roll(base, k))
                    << op.name << " " << pixels << " roll " << k;
        }
    }
}

TEST(LocalContour, LargestRadiiStayInsideTheTables)
{
    // p[0][0] = 30 from a preset, with the widest lx the block can carry.
    constexpr int W = 24, H = 18;
    const Pixels in = texturedImage(W, H);
    for (const ContourOperator& op : kBoth)
        for (int panorama : {0, 1}) {
            auto p = contourBlock(3.0f, 0.9f);
            // Set after contourBlock(), which has built a table for 3 px, so radius and table
            // disagree on purpose.
            p->p[0][0] = 30.0f;
            // Half-widths of 32767, the largest value of a short, on a picture 24 px wide: the
            // operator has to bound the row widths itself and may not rely on the table.
            for (short& h : p->lx)
                h = 32767;
            p->lx_max = 32767;
            const Pixels out = runContour(op, W, H, in, *p, 3, false, panorama);
            EXPECT_NE(out, in) << op.name;
        }
}

TEST(LocalContour, RefusedBuffersAndCancelLeaveTheDestination)
{
    constexpr int W = 30, H = 20;
    const Pixels in = texturedImage(W, H);
    // Static so that the hook below can count it down without a capture.
    static int allowed = 0;
    for (const ContourOperator& op : kBoth) {
        auto p = contourBlock(3.0f, 0.9f);
        addContourMask(p.get());
        // With 0 the first request is refused; with 1 the first succeeds and the second fails, so
        // the operator must give up with part of its memory in hand.
        for (int grant : {0, 1}) {
            MP_Init("", 2, 1920, 1080);
            // Buffers kept from earlier runs would satisfy the operator without a request, and the
            // hook would never be asked.
            MP_ClearBufferForced();
            allowed = grant;
            // Once the count is used up it goes negative and all further requests are refused too.
            MP_SetAllocationHook([](uint64_t) { return allowed-- > 0; });
            Pixels src = in, dst(in.size(), 777);
            MP_Params params = *p;
            EXPECT_EQ(op.driver(W, H, src.data(), dst.data(), 6, 6, &params), MP_OUTOFMEMORY) << op.name << grant;
            MP_SetAllocationHook(nullptr);
            // The filler 777 must survive in every sample: the destination may be written only
            // once all memory is there.
            EXPECT_EQ(dst, Pixels(in.size(), 777)) << op.name;
            MP_Release();
        }
        MP_Init("", 2, 1920, 1080);
        MP_UI_SetCancelRequest(1);
        Pixels src = in, dst(in.size(), 777);
        MP_Params params = *p;
        // The return code is not checked here; what counts for a cancelled run is that the
        // destination keeps its filler.
        op.driver(W, H, src.data(), dst.data(), 6, 6, &params);
        MP_UI_SetCancelRequest(0);
        EXPECT_EQ(dst, Pixels(in.size(), 777)) << op.name << " cancelled";
        MP_Release();
    }
}

TEST(LocalContour, DispatchedByName)
{
    constexpr int W = 20, H = 16;
    const Pixels in = texturedImage(W, H);
    for (const ContourOperator& op : kBoth) {
        auto p = contourBlock(3.0f, 0.9f);
        const Pixels direct = runContour(op, W, H, in, *p);
        MP_Init("", 2, 1920, 1080);
        Pixels src = in, dst(in.size(), 0);
        // The operator is chosen by its name as a string, so this fails if the name is unknown to
        // the dispatcher or leads to another operator than the direct call.
        EXPECT_EQ(MP_calcCPUKernel(op.name, W, H, src.data(), dst.data(), 6, 6, p.get(), 0, 0.0f, 1.0f), MP_SUCCESS)
            << op.name;
        MP_Release();
        EXPECT_EQ(dst, direct) << op.name;
    }
}
