// The RAW geometry correction: the neutral mapping, rotation with and without
// the fit, the fit's convergence, the shift, thin pictures, threads and
// in-place runs.

#include "edge_test_support.h"

#include "engine/filters/pixel_samplers.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/colour/raw_geometry.h"

#include <cmath>

using namespace edgetest;

namespace {

const Operator kGeometry{"MP_calcPixelRAWGeometry", MP_calcPixelRAWGeometry};

// Every setting neutral, centre in the middle, no fit.
std::unique_ptr<MP_Params> neutral()
{
    auto p = params(0.0f);
    for (int row : {0, 1, 2, 3, 5})
        p->p[row][0] = 0.5f;
    p->p[6][0] = p->p[6][1] = 0.5f;
    p->p[7][0] = p->p[7][1] = 0.5f;
    for (int k = 0; k < 4; ++k)
        p->p[9][k] = 0.5f;
    return p;
}

// A smooth picture with no black pixel.
Image ramp(int w, int h)
{
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.set(x, y, 1000.0f + 500.0f * (float)x, 2000.0f + 300.0f * (float)y, 30000.0f);
    return image;
}

bool black(const uint16_t* p)
{
    return p[0] == 0 && p[1] == 0 && p[2] == 0;
}

int blackCount(const Image& image)
{
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            n += black(image.at(x, y));
    return n;
}

using RAWGeometry = EdgeFixture;

}  // namespace

TEST_F(RAWGeometry, NeutralSettingsScaleAboutTheCentre)
{
    const Image src = ramp(60, 40);
    const Image out = run(kGeometry, *neutral(), src);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const float sx = 30.0f + ((float)x - 30.0f) * 0.9995f;
            const float sy = 20.0f + ((float)y - 20.0f) * 0.9995f;
            const float3 e = MP_getPixelBilinear(sx, sy, src.width, src.height, src.data.data());
            const uint16_t* o = out.at(x, y);
            ASSERT_FALSE(black(o)) << x << "," << y;
            ASSERT_NEAR(o[0], e.x * 65535.0f, 2.0f) << x << "," << y;
            ASSERT_NEAR(o[1], e.y * 65535.0f, 2.0f) << x << "," << y;
            ASSERT_NEAR(o[2], e.z * 65535.0f, 2.0f) << x << "," << y;
        }
}

TEST_F(RAWGeometry, RotationBlackensCornersUnlessFitted)
{
    const Image src = ramp(64, 48);
    auto p = neutral();
    p->p[3][0] = 0.0f;
    const Image turned = run(kGeometry, *p, src);
    EXPECT_TRUE(black(turned.at(0, 0)));
    EXPECT_TRUE(black(turned.at(63, 47)));
    EXPECT_FALSE(black(turned.at(32, 24)));
    p->p[8][0] = 1.0f;
    const Image fitted = run(kGeometry, *p, src);
    EXPECT_EQ(blackCount(fitted), 0);
    EXPECT_NE(fitted.data, turned.data);
}

TEST_F(RAWGeometry, FitSettlesJustAboveTheNeutralFactor)
{
    // Without distortion the fitted picture equals the neutral one magnified
    // by the fit: find the magnification whose map reproduces the corners.
    const Image src = ramp(50, 30);
    auto p = neutral();
    p->p[8][0] = 1.0f;
    const Image fitted = run(kGeometry, *p, src);
    EXPECT_EQ(blackCount(fitted), 0);
    // Replay the search on the map alone.
    auto outside = [&](float b) {
        MP_RAWGeometryMap map;
        MP_SetRAWGeometryMap(&map, 50, 30, p.get(), b);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 50; ++x) {
                float sx, sy;
                MP_RAWGeometrySourcePosition(map, (float)x, (float)y, &sx, &sy);
                if (!(sx >= 0.0f && sy >= 0.0f && sx < 49.0f && sy < 29.0f))
                    return true;
            }
        return false;
    };
    float trial = 5.01f, delta = 5.0f, fit = 5.01f;
    for (int i = 0; i < 20; ++i) {
        if (!outside(trial)) {
            fit = trial;
            delta = -std::fabs(delta);
        } else {
            delta = std::fabs(delta);
        }
        trial += delta;
        delta /= 2.0f;
    }
    // The last of the 20 trials moves by 5 / 2^18: the fit lies within that
    // above the smallest magnification that keeps the border inside.
    EXPECT_GE(fit, 0.9995f);
    EXPECT_LE(fit, 0.9995f + 5.0f / 262144.0f);
    auto q = neutral();
    q->p[4][0] = fit - 1.0f;
    EXPECT_EQ(run(kGeometry, *q, src).data, fitted.data);
}

TEST_F(RAWGeometry, ShiftXBlackensTheLeftFifth)
{
    const Image src = ramp(100, 20);
    auto p = neutral();
    p->p[6][0] = 1.0f;
    const Image out = run(kGeometry, *p, src);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            if (x < 19) {
                ASSERT_TRUE(black(out.at(x, y))) << x << "," << y;
            } else if (x > 21) {
                ASSERT_FALSE(black(out.at(x, y))) << x << "," << y;
            }
        }
}

TEST_F(RAWGeometry, ThinPicturesRunClean)
{
    // One pixel wide or high: no sample lies inside, the fit ends at its
    // largest trial and every pixel is black.
    for (auto [w, h] : {std::pair{1, 20}, std::pair{20, 1}, std::pair{1, 1}}) {
        auto p = neutral();
        p->p[8][0] = 1.0f;
        const Image out = run(kGeometry, *p, ramp(w, h));
        EXPECT_EQ(blackCount(out), w * h) << w << "x" << h;
    }
}

TEST_F(RAWGeometry, SameBytesAtAnyThreadCountAndInPlace)
{
    const Image src = noise(131, 97, 4);
    auto p = neutral();
    p->p[0][0] = 0.7f;
    p->p[1][0] = 0.6f;
    p->p[2][0] = 0.45f;
    p->p[3][0] = 0.3f;
    p->p[5][0] = 0.55f;
    p->p[9][0] = 0.4f;
    p->p[9][1] = 0.6f;
    p->p[9][2] = 0.3f;
    p->p[9][3] = 0.7f;
    p->p[8][0] = 1.0f;
    const Image one = runAt(1, kGeometry, *p, src, false);
    EXPECT_NE(one.data, src.data);
    for (int threads : {3, 8}) {
        EXPECT_EQ(runAt(threads, kGeometry, *p, src, false).data, one.data) << threads;
        EXPECT_EQ(runAt(threads, kGeometry, *p, src, true).data, one.data) << threads;
    }
}

TEST_F(RAWGeometry, EightPixelFormGivesTheReferenceBits)
{
    // Lens outward and inward, both perspectives, a turn, the keystones and
    // stretches on either side, with and without the fit; 61 columns leave
    // a tail of five single pixels.
    const Image src = noise(61, 37, 9);
    struct Case {
        float lens, vertical, horizontal, turn;
        float keystones[4];
        float fit;
    };
    const Case cases[] = {
        {0.7f, 0.5f, 0.5f, 0.3f, {0.5f, 0.5f, 0.5f, 0.5f}, 0.0f},
        {0.2f, 0.65f, 0.4f, 0.8f, {0.3f, 0.7f, 0.6f, 0.2f}, 1.0f},
        {0.9f, 0.35f, 0.6f, 0.45f, {0.8f, 0.2f, 0.25f, 0.9f}, 0.0f},
    };
    for (const Case& c : cases) {
        auto p = neutral();
        p->p[0][0] = c.lens;
        p->p[1][0] = c.vertical;
        p->p[2][0] = c.horizontal;
        p->p[3][0] = c.turn;
        for (int k = 0; k < 4; ++k)
            p->p[9][k] = c.keystones[k];
        p->p[8][0] = c.fit;
        MP_SetOperatorFastPath(false);
        const Image reference = run(kGeometry, *p, src);
        MP_SetOperatorFastPath(true);
        const Image fast = run(kGeometry, *p, src);
        EXPECT_EQ(fast.data, reference.data) << "lens " << c.lens << " turn " << c.turn;
    }
}

TEST_F(RAWGeometry, NoScratchWritesNothing)
{
    MP_ClearBufferForced();
    MP_SetAllocationHook([](uint64_t) { return false; });
    const Image src = ramp(30, 30);
    Image image = src;
    Image dst(30, 30, 77);
    auto p = neutral();
    EXPECT_EQ(MP_calcPixelRAWGeometry(30, 30, image.data.data(), dst.data.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
    EXPECT_EQ(dst.data, Image(30, 30, 77).data);
    EXPECT_EQ(image.data, src.data);
}
