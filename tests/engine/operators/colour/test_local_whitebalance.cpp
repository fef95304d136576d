// The local white balance: a uniform cast, grey and black neighbourhoods,
// empty top windows, panorama wrap, threads and in-place runs.

#include "edge_test_support.h"

#include "engine/operators/colour/local_whitebalance.h"

using namespace edgetest;

namespace {

const Operator kBalance{"MP_calcPixelLocalWhitebalance", MP_calcPixelLocalWhitebalance};

// The radius goes in through params, the strength is in row 1 and the opacity in row 2. A geometry
// set, where a test wants one, starts in row 3.
std::unique_ptr<MP_Params> balanceParams(float radius, float strength)
{
    auto p = params(radius);
    p->p[1][0] = strength;
    p->p[2][1] = 100.0f;
    shape(kBalance.name, p.get());
    return p;
}

using LocalWhitebalance = EdgeFixture;

}  // namespace

TEST_F(LocalWhitebalance, UniformCastIsPushedBack)
{
    // Means (1, 0.5, 0.5): illuminant (1, 0.25, 0.25), w' = 1.5, b = 0.225.
    const Image src = flat(33, 27, 65535, 32768, 32768);
    // The in-place run must give the same values, although the operator then writes into the
    // picture from which it takes the neighbourhood means.
    for (bool inPlace : {false, true}) {
        const Image out = run(kBalance, *balanceParams(0.03f, 0.5f), src, inPlace);
        for (size_t i = 0; i < out.data.size(); i += 3) {
            // The factors agree with 1 + b x ((w' - i)^2 - 1), where i is the illuminant of the
            // channel. Red gives 1 + 0.225 x (0.25 - 1) = 0.83125, and green and blue give 1 +
            // 0.225 x (1.5625 - 1) = 1.12656.
            ASSERT_NEAR(out.data[i], 65535.0 * 0.83125, 2.0) << i;
            ASSERT_NEAR(out.data[i + 1], 32768.0 * 1.12656, 2.0) << i;
            ASSERT_NEAR(out.data[i + 2], 32768.0 * 1.12656, 2.0) << i;
        }
    }
}

TEST_F(LocalWhitebalance, GreyOrBlackNeighbourhoodChangesNothing)
{
    // Grey steps of different brightness, and black.
    Image grey(40, 30);
    for (int y = 0; y < grey.height; ++y)
        for (int x = 0; x < grey.width; ++x) {
            // The integer divisions make tiles of 7 x 5 pixels with the values 2000, 17000, 32000
            // and 47000. Windows across a tile border mix brightnesses, but the three channel
            // means stay equal.
            const float v = (float)((x / 7 + y / 5) % 4) * 15000.0f + 2000.0f;
            grey.set(x, y, v, v, v);
        }
    // Black adds the case in which the channel means are all zero.
    for (const Image& src : {grey, flat(20, 20, 0, 0, 0)}) {
        const Image out = run(kBalance, *balanceParams(0.05f, 1.0f), src);
        for (size_t i = 0; i < out.data.size(); ++i)
            ASSERT_LE(std::abs((int)out.data[i] - (int)src.data[i]), 1) << i;
    }
}

TEST_F(LocalWhitebalance, EmptyTopWindowKeepsTheColour)
{
    const Image src = noise(20, 12, 5);
    auto p = balanceParams(0.0f, 1.0f);
    // Together with the radius of 0, this step leaves the windows of the top row without a sample,
    // so no cast can be estimated there.
    p->loopstep = 3;
    const Image out = run(kBalance, *p, src);
    for (int x = 0; x < src.width; ++x)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(out.at(x, 0)[c], roundTrip(src.at(x, 0)[c])) << x;
    // A pixel further down must change, or an operator that does nothing would pass.
    EXPECT_NE(out.at(3, 5)[0], roundTrip(src.at(3, 5)[0]));
}

TEST_F(LocalWhitebalance, PanoramaRollsWithTheInput)
{
    MP_UI_SetPanoramaMode(1);
    // Rolling the input and then running must equal running and then rolling, which fails if any
    // column is treated as a border. With a width of 6, the shift of 17 goes round the picture
    // almost three times.
    for (int width : {48, 6}) {
        const Image src = noise(width, 14, 11);
        auto p = balanceParams(0.04f, 0.8f);
        const Image out = run(kBalance, *p, src);
        for (int shift : {1, 5, 17})
            ASSERT_EQ(run(kBalance, *p, rolled(src, shift)).data, rolled(out, shift).data)
                << width << " shift " << shift;
    }
}

TEST_F(LocalWhitebalance, SameBytesAtAnyThreadCountAndInPlace)
{
    // The 61 rows divide evenly by neither 3 nor 8, so the threads cannot all get equal shares.
    const Image src = noise(97, 61, 3);
    for (bool masked : {false, true}) {
        auto p = balanceParams(0.03f, 0.7f);
        if (masked) {
            p->p[2][0] = 3.0f;
            p->p[2][1] = 60.0f;
            float* set = p->p[3];
            set[0] = 1.0f;
            set[1] = set[2] = 0.25f;
            set[3] = 1.0f;
            set[5] = 1.0f;
            set[6] = set[7] = 0.5f;
        }
        // One thread writing to a separate picture gives the reference for all other runs.
        const Image one = runAt(1, kBalance, *p, src, false);
        EXPECT_NE(one.data, src.data);
        for (int threads : {3, 8}) {
            EXPECT_EQ(runAt(threads, kBalance, *p, src, false).data, one.data) << threads << " masked " << masked;
            EXPECT_EQ(runAt(threads, kBalance, *p, src, true).data, one.data) << threads << " masked " << masked;
        }
    }
}

TEST_F(LocalWhitebalance, NoScratchOrPlaneWritesNothing)
{
    // Buffers kept from earlier runs are dropped before the hook starts to refuse, so that none of
    // them can serve the request.
    MP_ClearBufferForced();
    MP_SetAllocationHook([](uint64_t) { return false; });
    const Image src = noise(30, 30, 8);
    Image image = src;
    Image dst(30, 30, 77);
    auto p = balanceParams(0.1f, 0.5f);
    EXPECT_EQ(MP_calcPixelLocalWhitebalance(30, 30, image.data.data(), dst.data.data(), 6, 6, p.get()),
              MP_OUTOFMEMORY);
    // The in-place call matters most here, because a partial write would destroy the caller's only
    // copy of the picture.
    EXPECT_EQ(MP_calcPixelLocalWhitebalance(30, 30, image.data.data(), image.data.data(), 6, 6, p.get()),
              MP_OUTOFMEMORY);
    EXPECT_EQ(dst.data, Image(30, 30, 77).data);
    EXPECT_EQ(image.data, src.data);
}
