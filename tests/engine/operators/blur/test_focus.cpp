/*
 * Checks the focus operator in two ways: single pixels against a double precision model, and whole
 * pictures by how much they change with distance from the centre. focus() fills a parameter block,
 * apply() runs the operator on it, and referenceFocus() and meanChange() judge what comes back.
 * The last two tests drive the limits: a radius far beyond the kernel tables, and refused
 * allocations, which must leave both pictures untouched.
 */
#include "tests/engine/operators/blur/centre_looks_fixture.h"

#include "engine/operators/blur/focus.h"
#include "engine/scratch_buffer.h"

#include <cmath>

namespace {

using namespace centrelooks;

// Radius `radius` px at full size (the block's kernel shape for it), sharp
// zone p[1][0], centre (cx, cy).
std::unique_ptr<MP_Params> focus(int radius, float zone, float cx = 0.5f, float cy = 0.5f)
{
    auto p = block(radius);
    // The radius travels as a fraction of 500 px, so 3 becomes 0.006. It has to agree with the
    // radius given to block(), which shapes the kernel rows.
    p->p[0][0] = (float)radius / 500.0f;
    p->p[1][0] = zone;
    p->p[2][0] = cx;
    p->p[2][1] = cy;
    p->p[3][1] = 100.0f;
    return p;
}

// A linear congruential generator that wraps at 32 bits. The upper 16 bits are taken because the
// low bits of such a generator repeat after short periods. The fixed seed gives the same picture
// on every run.
Image noise(int width, int height, uint32_t seed = 11)
{
    Image image{width, height, std::vector<uint16_t>((size_t)width * height * 3)};
    for (uint16_t& v : image.data) {
        seed = seed * 1664525u + 1013904223u;
        v = (uint16_t)(seed >> 16);
    }
    return image;
}

// Weights are cut to whole 1/16384 steps before the sum, so 0.3 counts as 4915, and the shift then
// drops the remainder.
int focusLuminance(const Image& image, int x, int y, const MP_Params& p)
{
    const int64_t l = ((int64_t)image.at(x, y, 0) * (int)(p.lumr * 16384) +
                       (int64_t)image.at(x, y, 1) * (int)(p.lumg * 16384) +
                       (int64_t)image.at(x, y, 2) * (int)(p.lumb * 16384)) >> 14;
    return (int)std::clamp<int64_t>(l, 0, 65535);
}

// The plain result of one pixel in double precision: every window sample
// inside the picture (step 1), weighted by range and distance.
std::array<int, 3> referenceFocus(const Image& src, const MP_Params& p, int radius, int x, int y)
{
    const int G = focusLuminance(src, x, y, p);
    double sum[3] = {0, 0, 0}, total = 0.0;
    for (int dy = -radius; dy <= radius; ++dy) {
        // Entry 500 of lx is the centre row, so row dy sits at 500 + dy and holds its half-width;
        // a radius above 500 would index before the table.
        const int H = p.lx[500 + dy];
        for (int dx = -H; dx <= H; ++dx) {
            const int sx = x + dx, sy = y + dy;
            // Samples outside are left out of total as well, so a corner pixel gets a true mean of
            // the part of the window that exists.
            if (sx < 0 || sy < 0 || sx >= src.width || sy >= src.height)
                continue;
            const int n = focusLuminance(src, sx, sy, p);
            // Equal luminance weighs 1 / 0.25 = 4, a full-range difference 1 / 1.25 = 0.8. A
            // sample at distance radius is further scaled by exp(-0.5), about 0.61.
            const double w = 1.0 / (std::abs(n - G) / 65535.0 + 0.25) *
                             std::exp(-(dx * dx + dy * dy) / (2.0 * radius * radius));
            total += w;
            for (int k = 0; k < 3; ++k)
                sum[k] += w * src.at(sx, sy, k);
        }
    }
    const double m = std::min(src.width, src.height);
    // The sharp zone sets h: 0 gives 0.01 and 1 gives 2. u and v are in units of the shorter side,
    // so the zone is round on any picture shape.
    const double h = 2.0 - std::pow(1.0 - p.p[1][0], 0.33) * 1.99;
    const double u = ((double)x / src.width - p.p[2][0]) * (src.width / m);
    const double v = ((double)y / src.height - p.p[2][1]) * (src.height / m);
    const double d = u * u + v * v + h * h;
    // Share of the source that is kept. At the centre d = h * h, hence a = 1; for h = 0.01 and a
    // distance of 0.1 it is only about 0.0001.
    const double a = h * h * h * h / (d * d);
    std::array<int, 3> out{};
    for (int k = 0; k < 3; ++k)
        out[k] = (int)(src.at(x, y, k) * a + (1.0 - a) * sum[k] / total);
    return out;
}

// Mean absolute channel difference over the ring from <= r < to, with r in units of the shorter
// side. The ring must hold at least one pixel, otherwise the division is 0 / 0.
double meanChange(const Image& a, const Image& b, double cx, double cy, double from, double to)
{
    double sum = 0.0;
    int count = 0;
    const double m = std::min(a.width, a.height);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const double r = std::hypot(x - cx, y - cy) / m;
            if (r < from || r >= to)
                continue;
            for (int k = 0; k < 3; ++k)
                sum += std::abs((int)a.at(x, y, k) - (int)b.at(x, y, k));
            ++count;
        }
    return sum / (3.0 * count);
}

}  // namespace

TEST(Focus, PixelsMatchTheWeightedMeanAtTheBordersAndInside)
{
    const Image src = textured(24, 20);
    const auto p = focus(3, 0.2f, 0.3f, 0.6f);
    const Image out = apply(MP_calcPixelFocus, *p, src);
    for (const auto& [x, y] : {std::pair{0, 0}, {23, 19}, {0, 19}, {23, 0}, {1, 10}, {12, 2}, {12, 10}, {22, 17}}) {
        const auto expected = referenceFocus(src, *p, 3, x, y);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out.at(x, y, k), expected[k], 2) << x << "," << y << " channel " << k;
    }
}

TEST(Focus, TheCentreStaysAndTheBlurGrowsOutwards)
{
    // Noise has no flat areas, so the change in a ring follows the strength of the blur there and
    // not the picture content.
    const Image src = noise(120, 80);
    const Image out = apply(MP_calcPixelFocus, *focus(4, 0.5f), src);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(out.at(60, 40, k), src.at(60, 40, k));
    // The ring starts at 0.02, which is 1.6 px here, to leave out the centre pixel that never
    // changes.
    const double near = meanChange(src, out, 60, 40, 0.02, 0.15);
    const double middle = meanChange(src, out, 60, 40, 0.15, 0.35);
    const double far = meanChange(src, out, 60, 40, 0.45, 2.0);
    EXPECT_LT(near, middle);
    EXPECT_LT(middle, far);
    // Almost no sharp zone: just off the centre the change is already near
    // the far one.
    const Image blurred = apply(MP_calcPixelFocus, *focus(4, 0.0f), src);
    EXPECT_GT(meanChange(src, blurred, 60, 40, 0.02, 0.15), 0.9 * meanChange(src, blurred, 60, 40, 0.45, 2.0));
    EXPECT_GT(meanChange(src, blurred, 60, 40, 0.02, 0.15), 3.0 * near);
}

TEST(Focus, RadiusBeyondTheTablesIsClamped)
{
    // p[0][0] = 30 asks for 15,000 px; the block's shape is that of 500,
    // whose centre row has the odd half-width 501.
    auto p = focus(500, 0.3f, 0.2f, 0.9f);
    EXPECT_EQ(p->lx[500], 501);
    p->p[0][0] = 30.0f;
    const Image src = textured(70, 50);
    int status = -5;
    const Image out = apply(MP_calcPixelFocus, *p, src, 3, &status);
    EXPECT_EQ(status, MP_SUCCESS);
    EXPECT_NE(largestDifference(src, out), 0);
}

TEST(Focus, RefusedPlaneOrScratchWritesNothing)
{
    const Image src = textured(30, 20);
    // Static, so the hooks can read it without a capture. One 16-bit value a pixel makes 1200
    // bytes; the hooks refuse everything, only this size, and everything but this size.
    static const uint64_t planeBytes = 30 * 20 * 2;
    const MP_AllocationHook hooks[] = {[](uint64_t) { return false; },
                                       [](uint64_t size) { return size != planeBytes; },
                                       [](uint64_t size) { return size == planeBytes; }};
    for (const MP_AllocationHook hook : hooks) {
        MP_Init("", 3, 1920, 1080);
        MP_SetAllocationHook(hook);
        auto p = focus(3, 0.2f);
        Image image = src;
        Image out = flat(30, 20, 5, 6, 7);
        const int status = MP_calcPixelFocus(30, 20, image.data.data(), out.data.data(), 6, 6, p.get());
        MP_SetAllocationHook(nullptr);
        MP_Release();
        EXPECT_EQ(status, MP_OUTOFMEMORY);
        EXPECT_TRUE(sameImage(flat(30, 20, 5, 6, 7), out));
        EXPECT_TRUE(sameImage(src, image));
    }
}
