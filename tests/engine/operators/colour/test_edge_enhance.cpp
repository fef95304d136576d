// The edge-enhancing operators: the radius rule, flat pictures, detail gain,
// the colour gate, empty windows, panorama wrap, threads and in-place runs.

#include "edge_test_support.h"

#include "engine/operators/colour/edge_enhance.h"
#include "engine/operators/colour/edge_neighbourhood.h"

#include <cmath>

using namespace edgetest;

namespace {

const Operator kEnhance{"MP_calcPixelEnhance", MP_calcPixelEnhance};
const Operator kColorEnhance{"MP_calcPixelColorEnhance", MP_calcPixelColorEnhance};
const Operator kArtworkEnhance{"MP_calcPixelArtworkEnhance", MP_calcPixelArtworkEnhance};
const Operator kOperators[] = {kEnhance, kColorEnhance, kArtworkEnhance};

// Enhance with detail 1, micro 0 and the curve at 1; colour enhance with a red
// reference; artwork at power position 0.
std::unique_ptr<MP_Params> opParams(const Operator& op, float radius)
{
    // The rows differ between the operators, so the driver pointer picks the layout. The row set
    // to 100 here is 4 for the two enhancers and 2 for artwork; the thread test later overrides
    // that same entry and puts its geometry set in the row after it.
    auto p = params(radius);
    if (op.driver == MP_calcPixelEnhance) {
        p->p[1][0] = 1.0f;
        // Six curve points as x, y pairs: x runs 0, 0.2, ... 1.0 and y stays at 1, so the curve
        // treats no brightness differently from another.
        for (int k = 0; k < 6; ++k) {
            p->p[3][2 * k] = 0.2f * (float)k;
            p->p[3][2 * k + 1] = 1.0f;
        }
        p->p[4][1] = 100.0f;
    } else if (op.driver == MP_calcPixelColorEnhance) {
        p->p[3][2] = 1.0f;
        p->p[4][1] = 100.0f;
    } else {
        p->p[2][1] = 100.0f;
    }
    shape(op.name, p.get());
    return p;
}

// Root mean square deviation from the row's own mean, so a plain shift in brightness does not
// count as detail. Columns run from x0 up to but not including x1, and x1 must be greater than x0
// because both sums are divided by the width.
double rmsOfRow(const Image& image, int y, int x0, int x1, int channel)
{
    double mean = 0.0, square = 0.0;
    for (int x = x0; x < x1; ++x)
        mean += image.at(x, y)[channel];
    mean /= (x1 - x0);
    for (int x = x0; x < x1; ++x) {
        const double d = image.at(x, y)[channel] - mean;
        square += d * d;
    }
    return std::sqrt(square / (x1 - x0));
}

using EdgeEnhance = EdgeFixture;

}  // namespace

TEST_F(EdgeEnhance, RadiusAndStepRule)
{
    // Slider 0.5 gives radius 120, which is ten steps of 12, while 0.02 gives radius 5 walked one
    // pixel at a time. At slider 0 the radius is still 1, and a loop step of 3 is kept even though
    // it is larger than that radius; the empty top window test builds on this case.
    struct Case {
        float slider;
        int loopstep;
        int radius, step;
    } cases[] = {{0.5f, 1, 120, 12}, {0.0f, 1, 1, 1}, {0.0f, 3, 1, 3}, {0.02f, 1, 5, 1}};
    for (const Case& c : cases) {
        auto p = params(c.slider);
        p->loopstep = c.loopstep;
        int radius = 0, step = 0;
        MP_EdgeNeighbourhoodRadius(p.get(), &radius, &step);
        EXPECT_EQ(radius, c.radius) << c.slider;
        EXPECT_EQ(step, c.step) << c.slider;
    }
}

TEST_F(EdgeEnhance, FlatPictureKeepsItsValues)
{
    const Image src = flat(40, 30, 30000, 20000, 10000);
    for (const Operator& op : {kEnhance, kColorEnhance}) {
        SCOPED_TRACE(op.name);
        // With 30000 the picture is reddish; with 20000 red equals green, so the colour enhance
        // also meets a hue away from its red reference. A difference of 1 is allowed for the trip
        // through float.
        for (uint16_t c : {(uint16_t)30000, (uint16_t)20000}) {
            const Image red = flat(40, 30, c, 20000, 10000);
            const Image out = run(op, *opParams(op, 0.02f), red);
            for (size_t i = 0; i < out.data.size(); ++i)
                ASSERT_LE(std::abs((int)out.data[i] - (int)red.data[i]), 1) << i;
        }
    }
    // The artwork mean is the flat value or one less: factor 1 or 1 + P[1].
    const float p1 = -powf(1.0f / 65535.0f, 0.501f);
    // P[1] is about -0.0039, so a channel of 30000 may come out near 30000 or near 29884. Both are
    // accepted for each value separately, because rounding in the mean decides which side a pixel
    // falls on.
    const Image out = run(kArtworkEnhance, *opParams(kArtworkEnhance, 0.02f), src);
    for (size_t i = 0; i < out.data.size(); ++i) {
        const float c = MP_ChannelToFloat(src.data[i]);
        const int one = MP_FloatToChannel(c);
        const int lower = MP_FloatToChannel(c * (1.0f + p1));
        ASSERT_TRUE(out.data[i] == one || out.data[i] == lower) << i << " " << out.data[i];
    }
}

TEST_F(EdgeEnhance, EnhanceRaisesDetailAndLeavesFlatAreas)
{
    // A +-5 % sine of period 8 on the left, a flat area on the right.
    Image src(72, 24);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            // The sine swings by about 1638 around 32768 and fills columns 0 to 31, which is four
            // whole periods.
            const float v = x < 32 ? 32768.0f * (1.0f + 0.05f * sinf(2.0f * 3.14159265f * (float)x / 8.0f)) : 32768.0f;
            src.set(x, y, v, v, v);
        }
    const Image out = run(kEnhance, *opParams(kEnhance, 0.02f), src);
    // Columns 0 to 23 hold three whole periods, so the mean is not skewed by a partial wave. They
    // end eight columns before the flat part, more than the radius of 5. The first and last rows
    // are included because their windows are cut off by the picture border.
    for (int y : {0, 11, 23})
        for (int c = 0; c < 3; ++c)
            EXPECT_GE(rmsOfRow(out, y, 0, 24, c), 1.2 * rmsOfRow(src, y, 0, 24, c));
    for (int y = 0; y < src.height; ++y)
        for (int x = 40; x < src.width; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_LE(std::abs((int)out.at(x, y)[c] - 32768), 1) << x << "," << y;
}

TEST_F(EdgeEnhance, ColorEnhanceWorksOnlyNearTheReference)
{
    // Two patches with the same luminance detail: red on top, blue below.
    Image src(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const float detail = (x + y) % 3 == 0 ? 6000.0f : 0.0f;
            if (y < 16)
                src.set(x, y, 40000.0f + detail, 3000.0f + 0.1f * detail, 3000.0f + 0.1f * detail);
            else
                src.set(x, y, 3000.0f + 0.1f * detail, 3000.0f + 0.1f * detail, 40000.0f + detail);
        }
    auto p = opParams(kColorEnhance, 0.02f);
    p->p[2][0] = 0.5f;
    const Image out = run(kColorEnhance, *p, src);
    int redChanged = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            for (int c = 0; c < 3; ++c) {
                const int d = std::abs((int)out.at(x, y)[c] - (int)src.at(x, y)[c]);
                // Blue rows may move by rounding only. Rows 12 to 15 are not counted at all, since
                // a radius-5 window there reaches into the blue patch. The count is of channel
                // values, not pixels: 12 rows of 32 pixels give at most 1152.
                if (y >= 16)
                    ASSERT_LE(d, 1) << x << "," << y;
                else if (y < 12 && d > 50)
                    ++redChanged;
            }
    EXPECT_GT(redChanged, 100);
}

TEST_F(EdgeEnhance, EmptyTopWindowKeepsTheColour)
{
    // Radius 1 with loop step 3: the top row's window starts below the radius.
    // Reddish noise, so that the colour enhance works on every pixel.
    Image src = noise(20, 12, 5);
    for (size_t i = 0; i < src.data.size(); i += 3) {
        // Red ends up between 30000 and 62767, which still fits 16 bits, while green and blue are
        // at most 1638, so every pixel stays strongly red.
        src.data[i] = (uint16_t)(30000 + src.data[i] / 2);
        src.data[i + 1] /= 40;
        src.data[i + 2] /= 40;
    }
    for (const Operator& op : kOperators) {
        SCOPED_TRACE(op.name);
        auto p = opParams(op, 0.0f);
        p->loopstep = 3;
        const Image out = run(op, *p, src);
        // The source value is compared after its own trip through float, because that conversion
        // can lower a value by one even when the operator adds nothing.
        for (int x = 0; x < src.width; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out.at(x, 0)[c], roundTrip(src.at(x, 0)[c])) << x;
        // Row 5 must differ somewhere in red; otherwise an operator that did nothing would also
        // pass the top row check.
        bool changed = false;
        for (int x = 0; x < src.width; ++x)
            changed = changed || out.at(x, 5)[0] != roundTrip(src.at(x, 5)[0]);
        EXPECT_TRUE(changed);
    }
}

TEST_F(EdgeEnhance, PanoramaRollsWithTheInput)
{
    // Panorama mode is global state rather than part of the parameters, so it applies to each run
    // below.
    MP_UI_SetPanoramaMode(1);
    // 6 columns: narrower than the radius-10 window.
    for (int width : {48, 6}) {
        const Image src = noise(width, 14, 11);
        for (const Operator& op : kOperators) {
            SCOPED_TRACE(op.name);
            auto p = opParams(op, 0.04f);
            const Image out = run(op, *p, src);
            // Rolling the input must roll the output by the same amount, byte for byte, so a
            // column's result may not depend on where the row starts, including through the order
            // of float sums. At width 6 a radius-10 window spans 21 columns and goes round the
            // picture more than once.
            for (int shift : {1, 5, 17}) {
                const Image shifted = run(op, *p, rolled(src, shift));
                ASSERT_EQ(shifted.data, rolled(out, shift).data) << width << " shift " << shift;
            }
        }
    }
}

TEST_F(EdgeEnhance, SameBytesAtAnyThreadCountAndInPlace)
{
    // Neither 97 nor 61 divides evenly by 3 or 8, so the threads cannot all get equal shares.
    const Image src = noise(97, 61, 3);
    for (const Operator& op : kOperators) {
        SCOPED_TRACE(op.name);
        for (bool masked : {false, true}) {
            auto p = opParams(op, 0.03f);
            if (masked) {
                // Layer method and a geometry set in the operator's geometry row.
                const int blend = op.driver == MP_calcPixelArtworkEnhance ? 2 : 4;
                p->p[blend][0] = 3.0f;
                p->p[blend][1] = 60.0f;
                float* set = p->p[blend + 1];
                set[0] = 1.0f;
                set[1] = set[2] = 0.25f;
                set[3] = 1.0f;
                set[5] = 1.0f;
                set[6] = set[7] = 0.5f;
            }
            // The single-threaded run into a separate buffer is the reference. It must differ from
            // the source, or the comparisons below would hold for an operator that does nothing.
            const Image one = runAt(1, op, *p, src, false);
            EXPECT_NE(one.data, src.data);
            for (int threads : {3, 8}) {
                EXPECT_EQ(runAt(threads, op, *p, src, false).data, one.data) << threads << " masked " << masked;
                // In place, a window that read neighbours already overwritten would give other
                // bytes than the reference.
                EXPECT_EQ(runAt(threads, op, *p, src, true).data, one.data) << threads << " masked " << masked;
            }
        }
    }
}

TEST_F(EdgeEnhance, NoPlaneWritesNothing)
{
    // Buffers kept from earlier runs are dropped before the hook starts refusing; otherwise a
    // driver could reuse one and never ask for memory.
    MP_ClearBufferForced();
    MP_SetAllocationHook([](uint64_t) { return false; });
    const Image src = noise(30, 30, 8);
    for (const Operator& op : kOperators) {
        SCOPED_TRACE(op.name);
        Image image = src;
        Image dst(30, 30, 77);
        auto p = opParams(op, 0.1f);
        // The driver is called directly because its return code matters here. The fill of 77 shows
        // that no output pixel was touched before the failure was noticed.
        EXPECT_EQ(op.driver(30, 30, image.data.data(), dst.data.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
        EXPECT_EQ(dst.data, Image(30, 30, 77).data);
        EXPECT_EQ(image.data, src.data);
    }
}

TEST_F(EdgeEnhance, PresetRadiusBeyondTheTableStaysInside)
{
    // A preset slider of 3 asks for radius 750: the window is held to the
    // 1,001 x 1,001 table and to the half-widths the caller filled.
    const Image src = noise(40, 30, 12);
    for (const Operator& op : kOperators) {
        SCOPED_TRACE(op.name);
        auto p = opParams(op, 3.0f);
        // The pixel values are not pinned. The point is that each run completes with a radius far
        // larger than the 40 x 30 picture, first with ordinary borders and then with wrapping
        // columns.
        const Image out = run(op, *p, src);
        EXPECT_EQ(out.data.size(), src.data.size());
        MP_UI_SetPanoramaMode(1);
        run(op, *p, src);
        // The mode outlasts the run, so it is reset here to let the next operator start without
        // wrapping.
        MP_UI_SetPanoramaMode(0);
    }
}
