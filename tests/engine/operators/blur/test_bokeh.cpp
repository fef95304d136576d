// Bokeh blur and bokeh light: a highlight spreads into the slot's shape, the
// neutral settings keep the picture, saturation 0 greys it, an empty slot or
// a refused rotation writes nothing, the geometry row comes back prepared
// for the full size, and the same bytes at 1, 3 and 8 threads and in place.

#include "tests/engine/operators/blur/centre_looks_fixture.h"

#include "engine/filters/geometry_sets.h"
#include "engine/operators/blur/bokeh.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/scratch_buffer.h"
#include "engine/texture_store.h"

#include <cmath>
#include <cstdlib>

namespace {

using namespace centrelooks;

// A 64 x 64 shape in the high byte of green: a ring between radius
// `inner` and `outer` (a disc for inner 0).
void installShape(int slot, double inner, double outer)
{
    auto* data = static_cast<uint16_t*>(std::malloc(64 * 64 * 6));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const double r = std::hypot(x - 31.5, y - 31.5);
            const uint16_t v = r >= inner && r <= outer ? 0xFF00 : 0;
            for (int c = 0; c < 3; ++c)
                data[(y * 64 + x) * 3 + c] = v;
        }
    MP_SetTexture(slot, 64, 64, data, 6);
}

// Shape 0 of each operator (slots 68 and 660), size, emphasis, saturation.
MP_Params bokehBlock(float size, float emphasis, float saturation = 0.5f)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.p[1][0] = size;
    p.p[2][0] = 0.4834f;
    p.p[3][0] = emphasis;
    p.p[4][0] = saturation;
    p.p[5][0] = 0.5f;
    p.p[6][1] = 100.0f;
    return p;
}

struct BokehRun {
    Image out;
    int status = 0;
    MP_Params params;
};

// Runs `driver` with shapes installed (unless `shapes` is false); `hook`
// may refuse allocations.
BokehRun bokeh(Driver driver, const MP_Params& base, const Image& src, int threads = 3, bool inPlace = false,
          bool shapes = true, MP_AllocationHook hook = nullptr)
{
    MP_Init("", threads, 1920, 1080);
    if (shapes) {
        installShape(68, 20.0, 28.0);
        installShape(660, 20.0, 28.0);
    }
    BokehRun run{src, 0, base};
    Image image = src;
    run.out = flat(src.width, src.height, 5, 6, 7);
    MP_SetAllocationHook(hook);
    run.status = driver(src.width, src.height, image.data.data(), inPlace ? image.data.data() : run.out.data.data(),
                        6, 6, &run.params);
    MP_SetAllocationHook(nullptr);
    MP_Release();
    if (inPlace)
        run.out = image;
    return run;
}

Image spot(int side)
{
    Image image = flat(side, side, 0, 0, 0);
    for (int y = side / 2 - 2; y <= side / 2 + 2; ++y)
        for (int x = side / 2 - 2; x <= side / 2 + 2; ++x)
            for (int k = 0; k < 3; ++k)
                image.at(x, y, k) = 65535;
    return image;
}

int g_warpCopies = 0;

}  // namespace

TEST(Bokeh, EmptySlotOrRefusedRotationWritesNothing)
{
    const Image src = textured(40, 30);
    for (const Driver driver : {MP_calcPixelBokehBlur, MP_calcPixelBokehLight}) {
        const BokehRun empty = bokeh(driver, bokehBlock(0.5f, 0.5f), src, 3, false, false);
        EXPECT_EQ(empty.status, MP_OUTOFMEMORY);
        EXPECT_TRUE(sameImage(flat(40, 30, 5, 6, 7), empty.out));
        // The driver's own shape copy passes; the rotation's copy is refused.
        g_warpCopies = 0;
        const BokehRun refused = bokeh(driver, bokehBlock(0.5f, 0.5f), src, 3, false, true,
                                  [](uint64_t size) { return size != 64 * 64 * 6 || ++g_warpCopies < 2; });
        EXPECT_EQ(refused.status, MP_OUTOFMEMORY);
        EXPECT_EQ(g_warpCopies, 2);
        EXPECT_TRUE(sameImage(flat(40, 30, 5, 6, 7), refused.out));
    }
}

TEST(Bokeh, ABrightSpotSpreadsIntoTheRingShape)
{
    // Working size 40 %, window 64 working pixels: the ring of radius 20..28
    // texels lies 50..70 full-size pixels from the spot.
    const BokehRun run = bokeh(MP_calcPixelBokehBlur, bokehBlock(0.5f, 0.5f), spot(201));
    ASSERT_EQ(run.status, MP_SUCCESS);
    EXPECT_GT(run.out.at(160, 100, 1), 30000);
    EXPECT_GT(run.out.at(100, 40, 1), 30000);
    EXPECT_EQ(run.out.at(100, 130, 1), 0);
    EXPECT_EQ(run.out.at(100, 185, 1), 0);
}

TEST(Bokeh, NeutralSettingsKeepThePicture)
{
    // Light at strength 0 returns the source through the float round trip.
    const Image src = textured(60, 40);
    EXPECT_TRUE(sameImage(roundTrip(src), bokeh(MP_calcPixelBokehLight, bokehBlock(0.5f, 0.0f), src).out));
    // Size 0: a soft copy, reduced and enlarged again.
    Image smooth = flat(80, 60, 0, 0, 0);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            for (int k = 0; k < 3; ++k)
                smooth.at(x, y, k) = (uint16_t)(10000 + x * 300 + y * 200 + k * 5000);
    EXPECT_LT(largestDifference(smooth, bokeh(MP_calcPixelBokehBlur, bokehBlock(0.0f, 0.5f), smooth).out), 800);
}

TEST(Bokeh, LightWithoutAWindowKeepsTheWorkingPixel)
{
    // Size 0: the plain gather has no window and keeps each small pixel, so
    // a flat grey gets the light's own curve: base 0.5^1.75, highlight
    // 0.5^5.5, bokeh colour 0.5, strength 0.5.
    const BokehRun run = bokeh(MP_calcPixelBokehLight, bokehBlock(0.0f, 0.5f), flat(40, 30, 32768, 32768, 32768));
    ASSERT_EQ(run.status, MP_SUCCESS);
    const double c = 32768.0 / 65535.0, base = std::pow(c, 1.75), highlight = std::pow(c, 5.5);
    const double expected = 0.5 * base + 0.5 * (c + c * highlight + (1.0 - c) * base);
    EXPECT_NEAR(run.out.at(20, 15, 1), expected * 65535.0, 3.0);
}

TEST(Bokeh, SaturationZeroGivesGrey)
{
    const Image out = bokeh(MP_calcPixelBokehBlur, bokehBlock(0.3f, 0.5f, 0.0f), textured(60, 40)).out;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            ASSERT_LE(std::abs(out.at(x, y, 0) - out.at(x, y, 1)), 1) << x << "," << y;
            ASSERT_LE(std::abs(out.at(x, y, 1) - out.at(x, y, 2)), 1) << x << "," << y;
        }
}

TEST(Bokeh, GeometryRowComesBackPreparedForTheFullSize)
{
    MP_Params base = bokehBlock(0.5f, 0.5f);
    ellipse(&base, 7);
    MP_Params expected = base;
    MP_Init("", 3, 1920, 1080);
    MP_MT_PrepareGeometrySets(90, 70, 7, &expected);
    MP_Release();
    const BokehRun run = bokeh(MP_calcPixelBokehBlur, base, textured(90, 70));
    ASSERT_EQ(run.status, MP_SUCCESS);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(run.params.p[7][i], expected.p[7][i]) << i;
}

TEST(Bokeh, TinyPicturesKeepOneWorkingPixel)
{
    for (const Driver driver : {MP_calcPixelBokehBlur, MP_calcPixelBokehLight}) {
        const BokehRun run = bokeh(driver, bokehBlock(0.7f, 0.5f), flat(2, 1, 30000, 20000, 10000));
        EXPECT_EQ(run.status, MP_SUCCESS);
        EXPECT_NEAR(run.out.at(1, 0, 0), 30000, 2000);
    }
}

TEST(Bokeh, SameBytesAtEveryThreadCountAndInPlace)
{
    const Image src = textured(150, 110);
    for (const Driver driver : {MP_calcPixelBokehBlur, MP_calcPixelBokehLight})
        for (const bool masked : {false, true}) {
            MP_Params p = bokehBlock(0.4f, 0.6f, 0.7f);
            p.p[4][0] = 0.7f;
            if (masked) {
                p.p[6][0] = 2.0f;
                p.p[6][1] = 80.0f;
                ellipse(&p, 7);
            }
            const Image one = bokeh(driver, p, src, 1).out;
            EXPECT_FALSE(sameImage(roundTrip(src), one));
            EXPECT_TRUE(sameImage(one, bokeh(driver, p, src, 3).out)) << masked;
            EXPECT_TRUE(sameImage(one, bokeh(driver, p, src, 8).out)) << masked;
            EXPECT_TRUE(sameImage(one, bokeh(driver, p, src, 3, true).out)) << masked;
        }
}

TEST(Bokeh, VectorGatherGivesTheReferenceBytes)
{
    // Windows of 24 working pixels on a 60-pixel copy, and a window wider
    // than the copy, with partial blocks at the right. A negative emphasis (a preset) weighs black as
    // infinity, so a texel of mask 0 over black makes the sums NaN.
    const Image src = textured(150, 110), dark = spot(150);
    const struct {
        const Image* image;
        float size, emphasis;
    } cases[] = {{&src, 0.2f, 0.6f}, {&src, 0.7f, 0.6f}, {&dark, 0.2f, -0.5f}};
    for (const Driver driver : {MP_calcPixelBokehBlur, MP_calcPixelBokehLight})
        for (const auto& c : cases) {
            const MP_Params p = bokehBlock(c.size, c.emphasis, 0.3f);
            MP_SetOperatorFastPath(false);
            const Image reference = bokeh(driver, p, *c.image).out;
            MP_SetOperatorFastPath(true);
            // The AVX-512 blocks where the processor has them, and the AVX2 blocks.
            for (const bool wide : {true, false}) {
                MP_SetOperatorWideLanes(wide);
                EXPECT_TRUE(sameImage(reference, bokeh(driver, p, *c.image).out))
                    << c.size << " " << c.emphasis << " " << wide;
            }
            MP_SetOperatorWideLanes(true);
        }
}

TEST(Bokeh, WithoutMemoryForTheFastPlanesTheReferenceGatherRuns)
{
    // A 60 x 44 working copy: its four reference planes take 42,240 bytes,
    // the fast planes with their pads more than twice that.
    const Image src = textured(150, 110);
    const MP_Params p = bokehBlock(0.2f, 0.6f, 0.3f);
    MP_SetOperatorFastPath(false);
    const Image reference = bokeh(MP_calcPixelBokehBlur, p, src).out;
    MP_SetOperatorFastPath(true);
    const BokehRun run =
        bokeh(MP_calcPixelBokehBlur, p, src, 3, false, true, [](uint64_t size) { return size <= 50000; });
    EXPECT_EQ(run.status, MP_SUCCESS);
    EXPECT_TRUE(sameImage(reference, run.out));
}
