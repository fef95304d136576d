/*
 * Tests the in-place 3 x 3 median and soft erosion on 16-bit grey planes. The median is compared
 * with a plain reference that sorts each clamped neighbourhood, the erosion with hand-worked
 * values. Both filters change the caller's plane directly, so the tests also cover repeated
 * passes, rejected arguments and a cancelled run, where the plane must not pick up the contents of
 * the scratch buffer.
 */
#include "engine/engine_init.h"
#include "engine/filters/plane_filters_3x3.h"
#include "engine/result_codes.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

class PlaneFilters : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 3, 1920, 1080); }
    void TearDown() override
    {
        // Cleared here and not in the test body, so that it also happens when a failed ASSERT
        // returns early.
        MP_UI_SetCancelRequest(0);
        MP_Release();
    }
};

using Plane3x3 = std::vector<uint16_t>;

// The median by sorting the nine clamped neighbours.
Plane3x3 referenceMedian(const Plane3x3& p, int w, int h)
{
    // A separate output keeps already filtered pixels from feeding their neighbours.
    Plane3x3 out(p.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t v[9];
            int k = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    v[k++] = p[(size_t)std::clamp(y + dy, 0, h - 1) * w + std::clamp(x + dx, 0, w - 1)];
            // Puts the fifth smallest of the nine values at index 4, which is the median; the rest
            // need not be in order.
            std::nth_element(v, v + 4, v + 9);
            out[(size_t)y * w + x] = v[4];
        }
    return out;
}

}  // namespace

TEST_F(PlaneFilters, MedianIsTheExactNeighbourhoodMedian)
{
    const int w = 13, h = 7;
    std::mt19937 rng(3);
    Plane3x3 p((size_t)w * h);
    for (uint16_t& v : p)
        v = (uint16_t)(rng() & 0xFFFF);
    const Plane3x3 expect = referenceMedian(p, w, h);
    ASSERT_EQ(MP_MT_MedianGrey16(1, w, h, p.data()), MP_SUCCESS);
    EXPECT_EQ(p, expect);
}

TEST_F(PlaneFilters, MedianRemovesIsolatedPixelsAndKeepsAnEdge)
{
    const int w = 8, h = 6;
    Plane3x3 p((size_t)w * h, 1000);
    for (int y = 0; y < h; ++y)
        for (int x = 5; x < w; ++x)
            p[(size_t)y * w + x] = 50000;  // an edge at column 5
    p[2 * w + 2] = 65535;                 // isolated bright
    p[4 * w + 1] = 0;                     // isolated dark
    // Clamping counts a corner pixel four times among its nine samples, so the other five, all
    // 1000, still win. At the edge, column 5 sees six values of 50000 and column 4 only three, so
    // neither side moves.
    p[0] = 65535;                         // bright corner
    Plane3x3 expect((size_t)w * h, 1000);
    for (int y = 0; y < h; ++y)
        for (int x = 5; x < w; ++x)
            expect[(size_t)y * w + x] = 50000;
    ASSERT_EQ(MP_MT_MedianGrey16(1, w, h, p.data()), MP_SUCCESS);
    EXPECT_EQ(p, expect);
}

TEST_F(PlaneFilters, ErosionPullsTowardsDarkerNeighboursOnly)
{
    // Centre 1000 with one darker edge neighbour (0) and one darker diagonal
    // (400): (1000 + 16 x 0 + 8 x 400) / (1 + 16 + 8) = 168.
    const int w = 5, h = 5;
    Plane3x3 p((size_t)w * h, 1000);
    p[2 * w + 1] = 0;
    p[1 * w + 3] = 400;
    ASSERT_EQ(MP_MT_ErodeGrey16Soft(1, w, h, p.data()), MP_SUCCESS);
    EXPECT_EQ(p[2 * w + 2], 168);
    // Local minima keep their value; a pixel far from darker ones too.
    EXPECT_EQ(p[2 * w + 1], 0);
    EXPECT_EQ(p[1 * w + 3], 400);
    EXPECT_EQ(p[4 * w + 4], 1000);
    // Border pixel (0, 2): its clamped neighbours are itself, so only the
    // right neighbour (column 1, value 0) pulls: 1000 / 17 = 58.
    EXPECT_EQ(p[2 * w + 0], 58);

    // Without a darker neighbour only the centre counts, 777 / 1, so three passes must not drift.
    Plane3x3 flat((size_t)w * h, 777);
    ASSERT_EQ(MP_MT_ErodeGrey16Soft(3, w, h, flat.data()), MP_SUCCESS);
    EXPECT_EQ(flat, Plane3x3((size_t)w * h, 777));
}

TEST_F(PlaneFilters, EvenAndOddIterationCountsEndInThePlane)
{
    const int w = 11, h = 9;
    std::mt19937 rng(8);
    Plane3x3 p((size_t)w * h);
    for (uint16_t& v : p)
        v = (uint16_t)(rng() & 0xFFFF);
    // Passes that swap between two buffers end in a different one for even and odd counts, so both
    // are tried. The reference feeds each full result into the next pass.
    for (const int iterations : {2, 3}) {
        Plane3x3 expect = p;
        for (int i = 0; i < iterations; ++i)
            expect = referenceMedian(expect, w, h);
        Plane3x3 got = p;
        ASSERT_EQ(MP_MT_MedianGrey16(iterations, w, h, got.data()), MP_SUCCESS);
        EXPECT_EQ(got, expect) << iterations;
    }
}

TEST_F(PlaneFilters, ChecksComeInTheirOrder)
{
    Plane3x3 p(16, 5);
    // Pointer and width are both bad here, so the result shows that the pointer is checked first.
    EXPECT_EQ(MP_MT_MedianGrey16(1, 0, 4, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_ErodeGrey16Soft(1, 4, 0, p.data()), MP_NORESOLUTION);
    EXPECT_EQ(MP_MT_ErodeGrey16Soft(1, -3, 4, p.data()), MP_NORESOLUTION);
    // A scratch buffer that cannot be had.
    EXPECT_EQ(MP_MT_MedianGrey16(1, 1 << 30, 1 << 30, p.data()), MP_OUTOFMEMORY);
    // The last request covers 2^60 pixels while p holds 16, so it has to be refused before a pixel
    // is touched.
    EXPECT_EQ(p, Plane3x3(16, 5));
}

TEST_F(PlaneFilters, ACancelledRunNeverCopiesTheScratchBufferOver)
{
    const int w = 6, h = 4;
    // Leave something recognisable in the scratch buffer first.
    auto* scratch = static_cast<uint16_t*>(MP_GetBuffer((uint64_t)w * h * 2));
    ASSERT_NE(scratch, nullptr);
    std::fill(scratch, scratch + w * h, 9);
    Plane3x3 p((size_t)w * h, 1000);
    p[8] = 65535;
    const Plane3x3 before = p;
    // The plane holds one bright pixel that a finished median would remove, and the scratch buffer
    // holds 9s. An unchanged plane therefore rules out both a completed pass and a copy back; the
    // cancelled call still reports success.
    MP_UI_SetCancelRequest(1);
    ASSERT_EQ(MP_MT_MedianGrey16(1, w, h, p.data()), MP_SUCCESS);
    EXPECT_EQ(p, before);
}
