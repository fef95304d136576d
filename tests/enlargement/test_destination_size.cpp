// The destination size of an enlargement by a zoom: rounded, within the
// limits, never below 32 pixels a side.

#include "enlargement/destination_size.h"

#include <gtest/gtest.h>

TEST(DestinationSize, RoundsAndKeepsWithinTheLimits)
{
    struct Case {
        float fZoom;
        int iWidth, iHeight;
        SDestinationSize expected;
    };
    const Case cases[] = {
        {2.0f, 1920, 1080, {3840, 2160}},
        {1.0f, 1920, 1080, {1920, 1080}},
        // Halves round up (a truncating copy gave 844).
        {1.5f, 1000, 563, {1500, 845}},
        // Beyond 4,096 wide: shrunk to just below the limit.
        {3.0f, 1920, 1080, {4096, 2304}},
        // Beyond 2,560 high.
        {2.0f, 1080, 1920, {1440, 2560}},
        // Too small: grown until the short side reaches 32.
        {0.01f, 100, 50, {64, 32}},
        // Nothing to grow from.
        {0.0f, 100, 50, {32, 32}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.fZoom << " x " << test.iWidth << " x " << test.iHeight);
        const SDestinationSize size = SRDestinationSize(test.fZoom, test.iWidth, test.iHeight);
        EXPECT_EQ(size.iWidth, test.expected.iWidth);
        EXPECT_EQ(size.iHeight, test.expected.iHeight);
    }
}
