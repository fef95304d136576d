// The curve computed eight entries at a time against the filled table, over
// every index, for curves that overshoot, have knots out of order or on top
// of each other, or are flat.
#include "engine/filters/spline_curve.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/shared/spline_curve8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct Curve {
    const char* name;
    float x[6], y[6];
};

const Curve kCurves[] = {
    {"rising and falling", {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {0.0f, 0.3f, 0.9f, 1.0f, 0.6f, 0.2f}},
    {"straight", {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}},
    {"overshooting", {0.0f, 0.1f, 0.15f, 0.7f, 0.75f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f}},
    {"knots out of order", {0.0f, 0.6f, 0.3f, 0.8f, 0.5f, 1.0f}, {0.2f, 0.4f, 0.1f, 0.9f, 0.5f, 0.7f}},
    {"knots on top of each other", {0.0f, 0.4f, 0.4f, 0.4f, 0.9f, 1.0f}, {0.1f, 0.5f, 0.6f, 0.2f, 0.8f, 0.3f}},
    {"knots outside 0 to 1", {0.0f, -0.3f, 0.5f, 1.2f, 1.5f, 1.0f}, {0.5f, 0.0f, 1.0f, 0.3f, 0.9f, 0.4f}},
    {"knots on table positions", {0.0f, 0.0f, 13107.0f / 65535.0f, 0.5f, 52428.0f / 65535.0f, 1.0f},
     {0.9f, 0.1f, 0.8f, 0.35f, 0.6f, 0.05f}},
    {"flat", {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f}},
};

// The first index whose computed entry differs in any bit from the table's,
// or -1.
MP_AVX2 int firstDifferentEntry(const Curve& c)
{
    float row[12];
    for (int k = 0; k < 6; ++k) {
        row[2 * k] = c.x[k];
        row[2 * k + 1] = c.y[k];
    }
    std::vector<float> table(65536);
    MP_splineToFloatLUT(0, 65536, table.data(), c.x[0], c.x[1], c.x[2], c.x[3], c.x[4], c.x[5], c.y[0], c.y[1],
                        c.y[2], c.y[3], c.y[4], c.y[5]);
    const MP_SplineCurve8 curve = MP_SplineCurve8Of(row);
    for (int i = 0; i < 65536; i += 8) {
        alignas(32) float entries[8];
        _mm256_store_ps(entries, MP_SplineEntries8(curve, _mm256_add_epi32(_mm256_set1_epi32(i),
                                                                             _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7))));
        for (int k = 0; k < 8; ++k)
            if (std::memcmp(&entries[k], &table[i + k], sizeof(float)) != 0)
                return i + k;
    }
    return -1;
}

}  // namespace

TEST(SplineCurve8, GivesTheTableBitsAtEveryIndex)
{
    if (!MP_OperatorVectorPath())
        GTEST_SKIP() << "no AVX2";
    for (const Curve& curve : kCurves)
        EXPECT_EQ(firstDifferentEntry(curve), -1) << curve.name;
}
