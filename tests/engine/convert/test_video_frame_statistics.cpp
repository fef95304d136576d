/*
 * Checks per-pixel statistics over a ring of stored video frames, the split views that mix
 * unprocessed with processed pixels, and the ring that feeds the statistics. Small helpers turn a
 * few images into an array of slot pointers, pass it to the engine and compare the whole result
 * with expected levels. A mode number selects the statistic or the view. Destinations of the
 * statistic helper start at 0xBEEF, so a buffer the engine left alone can be told from a computed
 * one. The fixtures start the engine before each test and release it afterwards.
 */
#include "engine/convert/frame_history.h"
#include "engine/convert/video_frame_statistics.h"
#include "engine/engine_init.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using Image = std::vector<uint16_t>;

// Three rows are fewer than the 16 threads of the second parameter, so the statistic also runs
// with more threads than rows.
constexpr int W = 4;
constexpr int H = 3;

Image noiseImage(unsigned seed)
{
    // A fixed seed repeats the same image on every run; the cast below keeps the low 16 bits of
    // each 32-bit number.
    std::mt19937 random(seed);
    Image image((size_t)W * H * 3);
    for (uint16_t& v : image)
        v = (uint16_t)random();
    return image;
}

// A history array of `length` slots, slot k pointing at frames[k] or null.
std::vector<uint16_t*> ring(std::vector<Image*> frames)
{
    // The slots borrow the pixels of the images, so those images must outlive the returned array
    // and must not be resized.
    std::vector<uint16_t*> frameSlots(frames.size(), nullptr);
    for (size_t k = 0; k < frames.size(); ++k)
        frameSlots[k] = frames[k] ? frames[k]->data() : nullptr;
    return frameSlots;
}

// The ring length comes from the array, while `current` goes through unchecked so that a test can
// name a slot outside the ring.
Image statistic(const std::vector<uint16_t*>& frameSlots, int current, int mode)
{
    Image dst((size_t)W * H * 3, 0xBEEF);
    MP_MT_CalcTemporalStatistic(frameSlots.data(), dst.data(), W, H, current, (int)frameSlots.size(), mode);
    return dst;
}

class TemporalStatistic : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { MP_Init("", GetParam(), 1920, 1080); }
    void TearDown() override { MP_Release(); }
};

INSTANTIATE_TEST_SUITE_P(Threads, TemporalStatistic, ::testing::Values(1, 16));

// With a single filled slot, eight of the modes must give back the frame bit for bit, which noise
// proves better than a flat image would. Modes 6, 7 and 11 give levels that do not depend on the
// pixels.
TEST_P(TemporalStatistic, OneStoredFrame)
{
    Image frame = noiseImage(1);
    const auto frameSlots = ring({nullptr, &frame, nullptr, nullptr});
    for (int mode : {1, 2, 3, 4, 5, 8, 9, 10}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(statistic(frameSlots, 1, mode), frame);
    }
    EXPECT_EQ(statistic(frameSlots, 1, 6), Image(W * H * 3, 2072));  // trunc(sqrt(0.001) * 65535)
    EXPECT_EQ(statistic(frameSlots, 1, 11), Image(W * H * 3, 0));
    // The heat map of a still frame is dark grey: u = 0.008.
    const Image heat = statistic(frameSlots, 1, 7);
    for (int p = 0; p < W * H; ++p) {
        EXPECT_EQ(heat[p * 3], 61 * 256);
        EXPECT_EQ(heat[p * 3 + 1], 61 * 256);
        EXPECT_EQ(heat[p * 3 + 2], 71 * 256);
    }
}

TEST_P(TemporalStatistic, TwoFramesFarApart)
{
    // 65534 is even, so mean and midrange are exactly 32767 and no rounding rule is involved.
    Image dark(W * H * 3, 0), light(W * H * 3, 65534);
    const auto frameSlots = ring({&dark, &light});
    EXPECT_EQ(statistic(frameSlots, 1, 1), Image(W * H * 3, 32767));  // mean
    EXPECT_EQ(statistic(frameSlots, 1, 8), Image(W * H * 3, 65534));  // median: the upper middle
    EXPECT_EQ(statistic(frameSlots, 1, 9), Image(W * H * 3, 32767));  // midrange
    EXPECT_EQ(statistic(frameSlots, 1, 2), Image(W * H * 3, 0));
    EXPECT_EQ(statistic(frameSlots, 1, 3), Image(W * H * 3, 65534));
    // Far apart frames give the heat map's u >= 1: the destination keeps its pixels.
    EXPECT_EQ(statistic(frameSlots, 1, 7), Image(W * H * 3, 0xBEEF));
}

TEST_P(TemporalStatistic, OnlyFilledSlotsCountNewestFirst)
{
    Image a(W * H * 3, 2000), b(W * H * 3, 1000), c(W * H * 3, 9000);
    // Length 5 with three filled: the mean divides by 3.
    const auto sparse = ring({&a, nullptr, &b, nullptr, &c});
    // (2000 + 1000 + 9000) / 3 = 4000; dividing by the ring length of 5 would give 2400.
    EXPECT_EQ(statistic(sparse, 2, 1), Image(W * H * 3, 4000));
    // Newest is slot 1, then slot 0, then (wrapping) slot 2: weights 1, 0.25, 0.
    const auto full = ring({&a, &b, &c});
    // (1 x 1000 + 0.25 x 2000 + 0 x 9000) / 1.25 = 1200, so the weighted sum is divided by the sum
    // of the weights.
    EXPECT_EQ(statistic(full, 1, 10), Image(W * H * 3, 1200));
}

TEST_P(TemporalStatistic, EmptyHistoryAndBadArguments)
{
    const auto empty = ring({nullptr, nullptr, nullptr});
    EXPECT_EQ(statistic(empty, 0, 1), Image(W * H * 3, 0));
    // With no frame to compare, the minimum stays at the highest level, while mean and maximum
    // come out as 0.
    EXPECT_EQ(statistic(empty, 0, 2), Image(W * H * 3, 65535));
    EXPECT_EQ(statistic(empty, 0, 3), Image(W * H * 3, 0));
    for (int mode : {4, 5, 6, 7, 8, 9, 11})
        EXPECT_EQ(statistic(empty, 0, mode), Image(W * H * 3, 0xBEEF)) << mode;

    Image frame = noiseImage(3);
    const auto frameSlots = ring({&frame, &frame});
    // The valid modes run from 1 to 11; a number on either side of that range must leave the
    // destination as it was.
    for (int mode : {0, 12, -1})
        EXPECT_EQ(statistic(frameSlots, 0, mode), Image(W * H * 3, 0xBEEF)) << mode;
    EXPECT_EQ(statistic(frameSlots, 2, 1), Image(W * H * 3, 0xBEEF));   // current outside the ring
    EXPECT_EQ(statistic(frameSlots, -1, 1), Image(W * H * 3, 0xBEEF));
}

// Split views on one row, channel 0 holding the column number (x 1,000 when unprocessed).
Image splitRow(int width, int mode)
{
    Image before(width * 3), after(width * 3);
    for (int c = 0; c < width; ++c)
        for (int ch = 0; ch < 3; ++ch) {
            before[c * 3 + ch] = (uint16_t)(1000 * c);
            after[c * 3 + ch] = (uint16_t)c;
        }
    // The view is written into the processed image, so `after` is both an input and the result
    // read back below.
    MP_MT_VideoSplitView(before.data(), after.data(), width, 1, mode);
    Image firstChannel(width);
    for (int c = 0; c < width; ++c)
        firstChannel[c] = after[c * 3];
    return firstChannel;
}

// The divider halves a level and lifts it by 32767: 4000 becomes 34767, and even 65535 only
// reaches 65534, so the cast cannot overflow.
constexpr uint16_t lit(int v) { return (uint16_t)((v >> 1) + 32767); }

TEST_P(TemporalStatistic, SplitViews)
{
    // Mode 1 keeps every column in its place: unprocessed on the left, two lit divider columns at
    // 4 and 5, processed on the right.
    EXPECT_EQ(splitRow(10, 1), (Image{0, 1000, 2000, 3000, lit(4000), lit(5000), 6, 7, 8, 9}));
    // Mode 2 shows the same middle part twice: columns 2 to 5 unprocessed, then columns 2 to 5
    // processed, the first of these lit as the divider.
    EXPECT_EQ(splitRow(8, 2), (Image{2000, 3000, 4000, 5000, lit(2), 3, 4, 5}));
    // With L = 2 and R = 7 the divider at column 4 is overwritten by unprocessed column 6.
    EXPECT_EQ(splitRow(10, 2), (Image{2000, 3000, 4000, 5000, 6000, 2, 3, 4, 5, 6}));
    EXPECT_EQ(splitRow(1, 1), (Image{lit(0)}));
    EXPECT_EQ(splitRow(6, 3), (Image{0, 1, 2, 3, 4, 5}));

    // Every row of a taller frame gets the same treatment.
    const int width = 10, height = 37;
    Image before(width * height * 3, 1000), after(width * height * 3, 7);
    // 37 rows do not divide evenly among 16 threads, so a row lost between two bands would show.
    // Column 3 is the last one left of the divider.
    MP_MT_VideoSplitView(before.data(), after.data(), width, height, 1);
    for (int row = 0; row < height; ++row)
        EXPECT_EQ(after[(row * width + 3) * 3], 1000) << row;
}

class FrameRing : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 4, 1920, 1080); }
    void TearDown() override { MP_Release(); }
};

TEST_F(FrameRing, StoresAdvancesAndFeedsTheStatistic)
{
    FrameHistory history;
    history.start(3);
    EXPECT_EQ(history.length(), 3);
    EXPECT_EQ(history.currentIndex(), 0);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(history.slotArray()[k], nullptr);

    // Four frames into three slots: the fourth replaces the first.
    for (uint16_t value : {100, 200, 300, 400}) {
        // The image ends with each turn of the loop, so the checks after the loop rely on the
        // history holding its own pixels.
        const Image frame(W * H * 3, value);
        ASSERT_TRUE(history.storeCurrent(frame.data(), W, H));
        if (value != 400)
            history.advance();
    }
    EXPECT_EQ(history.currentIndex(), 0);
    EXPECT_EQ(history.slotArray()[0][0], 400);
    EXPECT_EQ(history.slotArray()[1][0], 200);
    Image mean(W * H * 3, 0);
    MP_MT_CalcTemporalStatistic(history.slotArray(), mean.data(), W, H, history.currentIndex(), history.length(), 1);
    // (400 + 200 + 300) / 3 = 300; the overwritten 100 no longer counts.
    EXPECT_EQ(mean, Image(W * H * 3, 300));

    // Frames of another size never meet the old slots.
    const Image larger(8 * 8 * 3, 5);
    // The current slot is still 0, so the larger frame lands there and the other two slots must be
    // emptied.
    ASSERT_TRUE(history.storeCurrent(larger.data(), 8, 8));
    EXPECT_EQ(history.slotArray()[1], nullptr);
    EXPECT_EQ(history.slotArray()[2], nullptr);

    // Starting again empties the slots and limits the length to between 1 and MaxLength.
    history.start(5000);
    EXPECT_EQ(history.length(), FrameHistory::MaxLength);
    EXPECT_EQ(history.slotArray()[0], nullptr);
    history.start(0);
    EXPECT_EQ(history.length(), 1);
    // In a ring of one slot, advancing wraps straight back to index 0.
    history.advance();
    EXPECT_EQ(history.currentIndex(), 0);
}

}  // namespace
