/*
 * Runs the big pattern matching on a 5 x 5 image small enough to work out by hand. The fixture
 * fills a pattern and a slightly brighter MP_SR_SRimage, and pass() adds the matches to its
 * weighted sums and weights. Tests adjust the limits in the engine's global settings before a
 * pass. The last test runs the whole stage instead, which takes its pattern from MP_SR_base and
 * writes into MP_SR_SRimage.
 */
#include "sr_test_support.h"

#include "engine/superresolution/big_pattern_matching.h"
#include "engine/superresolution/sr_state.h"

#include <algorithm>
#include <vector>

using namespace srtest;

namespace {

// One grid window (n = 2 at (2, 2) of a 5 x 5 SRimage) against a 5 x 5
// pattern: the target is the pattern 5 % brighter, so it passes the
// minimum, maximum and deviation tests and costs a little.
struct SrBigPatterns : EngineThreads {
    static constexpr int kSide = 5;
    Image pattern = Image(kSide * kSide * 3);
    std::vector<uint64_t> values = std::vector<uint64_t>(kSide * kSide * 3, 0);
    std::vector<uint32_t> weights = std::vector<uint32_t>(kSide * kSide * 3, 0);

    void SetUp() override
    {
        initEngine(2);
        // The reset comes before the assignments below, which it would otherwise overwrite.
        MP_SR_ResetSettings();
        MP_SR_settings.SRbpvh = 511;
        MP_SR_settings.SRbpgs = 1;
        MP_SR_values.SRbpvl = 0;
        MP_SR_values.SRbppw = 0;
        // 7 and 25 share no factor, so (i * 7) % 25 takes each value from 0 to 24 once and all
        // pixels differ. They range from 10,000 to 30,424; 5 % more is at most 31,945, well inside
        // 16 bits.
        for (int i = 0; i < kSide * kSide; ++i)
            for (int c = 0; c < 3; ++c)
                pattern[i * 3 + c] = (uint16_t)(10000 + 37 * ((i * 7) % 25) * 23);
        ASSERT_EQ(MP_SR_AllocImageMemory(3, 3, 0), 1);  // 6 x 6, used as 5 x 5
        // Only the recorded size shrinks: rows are now 5 pixels apart and use the first 75 of the
        // 108 values.
        MP_SR_SRimage.width = MP_SR_SRimage.height = kSide;
        for (int i = 0; i < kSide * kSide * 3; ++i)
            MP_SR_SRimage.data[i] = (uint16_t)std::min(65535, pattern[i] * 105 / 100);
    }
    void TearDown() override
    {
        // The base may point into this fixture's pattern vector, so it is cleared before that
        // vector is destroyed.
        MP_SR_base = MP_SR_BaseImage{};
        MP_SR_freeImageMemory();
        EngineThreads::TearDown();
    }
    void pass(int patternWidth = kSide)
    {
        MP_SR_CalcBigPatternMatching(2, pattern.data(), patternWidth, kSide, values.data(), weights.data());
    }
    uint32_t weight(int x, int y) const { return weights[(y * kSide + x) * 3]; }
};

TEST_F(SrBigPatterns, DistanceWeighsTheCentreMostAndTheNearEdgesLeast)
{
    MP_SR_settings.SRbpbm = 1;
    pass();
    // The window spans 0 to 3 on both axes, offsets -2 to +1 from (2, 2). Each weight is 3 minus
    // the larger of the two absolute offsets: (0, 2) gets 3 - 2 = 1, (3, 3) gets 3 - 1 = 2.
    const uint32_t expected[4][4] = {{1, 1, 1, 1}, {1, 2, 2, 2}, {1, 2, 3, 2}, {1, 2, 2, 2}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(weight(x, y), expected[y][x]) << x << "," << y;
            EXPECT_EQ(values[(y * kSide + x) * 3], (uint64_t)expected[y][x] * pattern[(y * kSide + x) * 3]);
        }
    EXPECT_EQ(weight(4, 4), 0u);  // outside the window
}

TEST_F(SrBigPatterns, LimitsThatLeaveNoRoomAcceptNothing)
{
    struct Case {
        int upper, lowerMode, width;
        const char* what;
    };
    const Case cases[] = {{0, 0, kSide, "upper limit 0"},
                          {511, 3, kSide, "lower limit equal to the upper"},
                          {511, 0, 4, "pattern only 2n wide"}};
    for (const Case& c : cases) {
        MP_SR_settings.SRbpvh = c.upper;
        MP_SR_values.SRbpvl = c.lowerMode == 3 ? c.upper : 0;
        // Passes add to the weights, so a wrongly accepted match must not carry over into the next
        // case.
        std::fill(weights.begin(), weights.end(), 0u);
        pass(c.width);
        EXPECT_EQ(std::count(weights.begin(), weights.end(), 0u), (long)weights.size()) << c.what;
    }
}

TEST_F(SrBigPatterns, WeightSumsPassTheGuardWithoutWrapping)
{
    MP_SR_settings.SRbpbm = 0;  // every pixel weighs n = 2
    weights[0] = 65534;         // the first pixel of the window, below 65,535 - 0
    pass();
    // The guard looks at the sum before adding, so 65,534 + 2 goes past 65,535; a 16-bit sum would
    // have wrapped to 0.
    EXPECT_EQ(weights[0], 65536u);
}

TEST_F(SrBigPatterns, UnmatchedChannelsKeepTheirBaseValue)
{
    // A flat enlarged image is never searched.
    std::fill(MP_SR_SRimage.data, MP_SR_SRimage.data + kSide * kSide * 3, 20000);
    // No pattern value equals 20,000, so the counts below tell kept values from copied ones.
    MP_SR_base = MP_SR_BaseImage{pattern.data(), kSide, kSide, kSide, kSide, kSide, kSide};
    MP_SR_values.SRbps = 1;
    MP_SR_settings.SRbpty = 1;
    MP_SR_settings.SRbpbw = 1;
    MP_SR_ApplyBigPatternMatching();
    EXPECT_EQ(std::count(MP_SR_SRimage.data, MP_SR_SRimage.data + kSide * kSide * 3, 20000), kSide * kSide * 3);
    // With SRbpbw at 0 unmatched channels get 32,767 instead of keeping their value.
    MP_SR_settings.SRbpbw = 0;
    MP_SR_ApplyBigPatternMatching();
    EXPECT_EQ(std::count(MP_SR_SRimage.data, MP_SR_SRimage.data + kSide * kSide * 3, 32767), kSide * kSide * 3);
    MP_SR_values.SRbps = 0;  // no block size: the stage does nothing
    std::fill(MP_SR_SRimage.data, MP_SR_SRimage.data + kSide * kSide * 3, 20000);
    // SRbpbw is still 0, so a stage that ran would leave 32,767 here.
    MP_SR_ApplyBigPatternMatching();
    EXPECT_EQ(std::count(MP_SR_SRimage.data, MP_SR_SRimage.data + kSide * kSide * 3, 20000), kSide * kSide * 3);
}

}  // namespace
