/*
 * Runs the shift, rotation and zoom searches on synthetic exposures whose displacement from the
 * master is known, and checks the result code, the match scores, the valid rectangle and the image
 * itself. The helper run() puts the three calls behind one signature and gathers all they return
 * in an SOutcome, so that two searches can be compared as a whole. The scene builders describe a
 * displacement by saying which scene point an output pixel reads. The engine, its quality setting
 * and its cancel request are shared by the tests, so whoever changes them has to put them back.
 */
#include "engine/alignment/rigid_search.h"

#include "alignment_test_images.h"
#include "engine/alignment/align_settings.h"
#include "engine/alignment/alignment_samplers.h"
#include "engine/alignment/alignment_search_frame.h"
#include "engine/engine_init.h"
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

using namespace alignment_test;

namespace {

// Brings the engine up with three threads for each test. The cancel request is cleared before the
// release, so a test that ends with it raised does not cancel the searches of the next one.
class RigidSearch : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 3, 1920, 1080); }
    void TearDown() override
    {
        MP_UI_SetCancelRequest(0);
        MP_Release();
    }
};

struct SOutcome {
    // The start values are ones the tests expect from no search: 99 stays if a worker never stored
    // its outcome, and -1 if a search never wrote its scores.
    int result = 99;
    float before = -1, after = -1;
    int rect[4] = {0, 0, 0, 0};
    std::vector<uint16_t> image;
    // Scores are compared as floats without tolerance, so equality means the same matches counted
    // and the same pixels written, not merely a similar alignment.
    bool operator==(const SOutcome& o) const
    {
        return result == o.result && before == o.before && after == o.after && rect[0] == o.rect[0] &&
               rect[1] == o.rect[1] && rect[2] == o.rect[2] && rect[3] == o.rect[3] && image == o.image;
    }
};

enum class Search { Scroll, Rotate, Zoom };

// The image is taken by value because the searches rewrite it in place; the caller's copy stays as
// the input to compare with. The master and the reference bitmap are only read.
SOutcome run(Search search, int g, std::vector<uint16_t> image, const std::vector<uint16_t>& master, int w, int h,
             const std::vector<uint8_t>& reference, bool ownBuffer = false)
{
    SOutcome out;
    // The rectangle starts as the whole picture: left 0, top 0, right w, bottom h. The cancel test
    // relies on this, since a search that gives up has to leave these values standing.
    out.rect[2] = w;
    out.rect[3] = h;
    // Eight bytes a pixel when the caller side supplies the work memory, for instance 393,216
    // bytes at 256 x 192. Otherwise the search gets a null pointer and has to manage its own. The
    // vector lives until run() returns and so outlasts the search.
    std::vector<uint8_t> work(ownBuffer ? size_t(w) * h * 8 : 0);
    uint8_t* buffer = ownBuffer ? work.data() : nullptr;
    switch (search) {
    case Search::Scroll:
        out.result = AlignScroll(g, buffer, master.data(), image.data(), w, h, 1.0f, &out.before, &out.after,
                                 &out.rect[0], &out.rect[1], &out.rect[2], &out.rect[3], reference.data());
        break;
    case Search::Rotate:
        out.result = AlignRotate(1, g, buffer, master.data(), image.data(), w, h, 1, &out.before, &out.after,
                                 &out.rect[0], &out.rect[1], &out.rect[2], &out.rect[3], reference.data());
        break;
    case Search::Zoom:
        out.result = AlignZoom(1, g, buffer, master.data(), image.data(), w, h, 1, &out.before, &out.after,
                               &out.rect[0], &out.rect[1], &out.rect[2], &out.rect[3], reference.data());
        break;
    }
    // Moved only after the search is done, because the search writes through image.data().
    out.image = std::move(image);
    return out;
}

constexpr int kW = 256, kH = 192;

// The scene moved 5 pixels right and 3 up, a darker exposure.
std::vector<uint16_t> shifted()
{
    // The lambda maps an output pixel to the scene point it shows, so the signs look reversed:
    // output x = 105 reads scene x = 100, which puts that detail 5 pixels further right, and
    // output y = 47 reads scene y = 50, 3 pixels further up.
    return exposure(kW, kH, [](float x, float y, float& sx, float& sy) { sx = x - 5; sy = y + 3; }, 0.7f);
}

// Turns the scene about the image centre (128, 96). With 1.2 degrees, the pixel 100 to the right
// of the centre reads the scene 99.98 to the right and 2.09 above it.
std::vector<uint16_t> turned(float degrees)
{
    const float a = degrees * 3.14159265f / 180.0f, cx = kW / 2.0f, cy = kH / 2.0f;
    return exposure(kW, kH, [=](float x, float y, float& sx, float& sy) {
        sx = cx + std::cos(a) * (x - cx) + std::sin(a) * (y - cy);
        sy = cy - std::sin(a) * (x - cx) + std::cos(a) * (y - cy);
    });
}

std::vector<uint16_t> scaled(float zoom)
{
    const float cx = kW / 2.0f, cy = kH / 2.0f;
    return exposure(kW, kH, [=](float x, float y, float& sx, float& sy) {
        sx = (x - cx) / zoom + cx;
        sy = (y - cy) / zoom + cy;
    });
}

}  // namespace

TEST_F(RigidSearch, ShiftFindsTheMovedSceneAndMovesTheRectangle)
{
    const std::vector<uint16_t> master = exposure(kW, kH);
    const std::vector<uint8_t> reference = referenceBitmap(master, kW, kH);
    const SOutcome moved = run(Search::Scroll, 0, shifted(), master, kW, kH, reference);
    EXPECT_EQ(moved.result, MP_ALIGN_OK);
    EXPECT_GT(moved.after, moved.before);
    // The search undoes the shift by moving the image 5 left and 3 down, and the rectangle goes
    // along: (0, 0, 256, 192) becomes (-5, 3, 251, 195). It keeps its size and is not clipped to
    // the picture.
    EXPECT_EQ(moved.rect[0], -5);
    EXPECT_EQ(moved.rect[1], 3);
    EXPECT_EQ(moved.rect[2], 251);
    EXPECT_EQ(moved.rect[3], 195);

    const SOutcome same = run(Search::Scroll, 0, master, master, kW, kH, reference);
    // An image that already matches is reported with its own code and a score of exactly 1, and
    // its pixels are not resampled.
    EXPECT_EQ(same.result, MP_ALIGN_NOT_NEEDED);
    EXPECT_EQ(same.before, 1.0f);
    EXPECT_EQ(same.image, master);

    const std::vector<uint16_t> grey(size_t(kW) * kH * 3, 30000);
    EXPECT_EQ(run(Search::Scroll, 0, grey, master, kW, kH, reference).result, MP_ALIGN_NO_INFORMATION);
    // Rotation and zoom only refuse a black or a white image.
    EXPECT_NE(run(Search::Rotate, 0, grey, master, kW, kH, reference).result, MP_ALIGN_NO_INFORMATION);
    const std::vector<uint16_t> black(size_t(kW) * kH * 3, 0);
    EXPECT_EQ(run(Search::Zoom, 0, black, master, kW, kH, reference).result, MP_ALIGN_NO_INFORMATION);
}

TEST_F(RigidSearch, MissingImagesAndBuffers)
{
    const std::vector<uint16_t> master = exposure(32, 24);
    std::vector<uint16_t> image = master;
    const std::vector<uint8_t> reference = referenceBitmap(master, 32, 24);
    float before = 0, after = 0;
    // 7 is neither 0 nor a side of the 32 x 24 picture, so the checks below can tell a written
    // value from one left alone.
    int l = 7, t = 7, r = 7, b = 7;
    EXPECT_EQ(AlignScroll(0, nullptr, nullptr, image.data(), 32, 24, 1, &before, &after, &l, &t, &r, &b,
                          reference.data()),
              MP_ALIGN_NULL_IMAGE);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(r, 32);  // the shift search resets the rectangle before anything else
    EXPECT_EQ(AlignRotate(1, 0, nullptr, master.data(), nullptr, 32, 24, 0, &before, &after, &l, &t, &r, &b,
                          reference.data()),
              MP_ALIGN_NULL_IMAGE);
    // Both images are there and only the reference bitmap is null. That is reported as missing
    // memory, not as a missing image.
    EXPECT_EQ(AlignZoom(1, 0, nullptr, master.data(), image.data(), 32, 24, 0, &before, &after, &l, &t, &r, &b,
                        nullptr),
              MP_ALIGN_NO_MEMORY);
}

TEST_F(RigidSearch, RotationAndZoomBringTheSceneBack)
{
    const std::vector<uint16_t> master = exposure(kW, kH);
    const std::vector<uint8_t> reference = referenceBitmap(master, kW, kH);

    const SOutcome rotated = run(Search::Rotate, 0, turned(1.2f), master, kW, kH, reference);
    EXPECT_EQ(rotated.result, MP_ALIGN_OK);
    EXPECT_GT(rotated.after, rotated.before);
    EXPECT_GT(rotated.rect[0], 0);  // the turned-in corners are cut away
    EXPECT_LT(rotated.rect[2], kW);

    const SOutcome enlarged = run(Search::Zoom, 0, scaled(1.03f), master, kW, kH, reference);
    EXPECT_EQ(enlarged.result, MP_ALIGN_OK);
    EXPECT_GT(enlarged.after, enlarged.before);
    EXPECT_GT(enlarged.rect[0], 0);  // scaling an enlarged image down reads beyond its edges
    EXPECT_LT(enlarged.rect[2], kW);

    const SOutcome reduced = run(Search::Zoom, 0, scaled(0.97f), master, kW, kH, reference);
    EXPECT_EQ(reduced.result, MP_ALIGN_OK);
    // Undoing a reduction enlarges the image, which reads only inside it: the edge 128 pixels from
    // the centre reads at about 128 x 0.97 = 124. Nothing is cut, unlike in the two cases above.
    EXPECT_EQ(reduced.rect[0], 0);
    EXPECT_EQ(reduced.rect[1], 0);
    EXPECT_EQ(reduced.rect[2], kW);
    EXPECT_EQ(reduced.rect[3], kH);
}

TEST_F(RigidSearch, RotationAnglesAtQualityOne)
{
    // 10 steps up to 5 degrees, coarse every 2nd: 0.2, 0.8, 1.8, 3.2 and 5 degrees.
    ASSERT_EQ(MP_AlignRotateCoarseStep(), 2);
    // The angles grow with the square of the step: 5 x (step / 10)^2 gives 0.2 at step 2, 1.8 at
    // step 6 and 5 at step 10. Small angles are thus sampled more finely than large ones.
    const float coarse[5] = {0.2f, 0.8f, 1.8f, 3.2f, 5.0f};
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(MP_AlignRotateAngle(2 * (k + 1)) * 180.0f / 3.14159265f, coarse[k], 1e-5f);
    MP_SetAlignQuality(4);
    EXPECT_EQ(MP_AlignRotateCoarseStep(), 7);  // 325 steps
    EXPECT_NEAR(MP_AlignRotateAngle(325) * 180.0f / 3.14159265f, 8.0f, 1e-5f);
    // Neither SetUp nor TearDown sets the quality, so it is put back to the 1 that the range test
    // below counts on.
    MP_SetAlignQuality(1);
}

TEST_F(RigidSearch, ShiftRangeAtQualityOne)
{
    // 1000 x 800, quality 1: offsets up to (1000 + 800) / 2 x 0.1 = 90.
    const int w = 1000, h = 800;
    const std::vector<uint16_t> master = exposure(w, h);
    const std::vector<uint8_t> reference = referenceBitmap(master, w, h);
    auto movedBy = [&](int dx) {
        return exposure(w, h, [dx](float x, float y, float& sx, float& sy) { sx = x - float(dx); sy = y; });
    };
    // 88 is just inside the limit of 90, so the full shift has to be found.
    const SOutcome inside = run(Search::Scroll, 1, movedBy(88), master, w, h, reference);
    EXPECT_EQ(inside.result, MP_ALIGN_OK);
    EXPECT_EQ(inside.rect[0], -88);
    // The true shift of 94 is out of reach. Which offset the search settles on instead is left
    // open; the test only demands that it does not go beyond -90.
    const SOutcome outside = run(Search::Scroll, 1, movedBy(94), master, w, h, reference);
    EXPECT_GE(outside.rect[0], -90);
}

TEST_F(RigidSearch, ConcurrentSearchesMatchSerialOnesAtEveryThreadCount)
{
    const std::vector<uint16_t> master = exposure(kW, kH);
    const std::vector<uint8_t> reference = referenceBitmap(master, kW, kH);
    const std::vector<uint16_t> inputs[4] = {shifted(), turned(1.2f), scaled(1.03f), turned(-0.8f)};
    const Search searches[4] = {Search::Scroll, Search::Rotate, Search::Zoom, Search::Rotate};

    std::vector<SOutcome> expected;
    // The yardstick is made one search at a time, with -1 as the second argument and with an own
    // work buffer for searches 0 and 2. The parallel runs below pass k and no buffer, so the
    // comparison also shows that neither choice changes the outcome.
    for (int k = 0; k < 4; ++k)
        expected.push_back(run(searches[k], -1, inputs[k], master, kW, kH, reference, k % 2 == 0));
    for (int threads : {1, 3, 8}) {
        // The engine is already up, from SetUp or from the previous round, so it is released
        // before it starts with another thread count. All workers have been joined by then.
        MP_Release();
        MP_Init("", threads, 1920, 1080);
        // Each worker writes only its own element, and the elements are read after the join, so no
        // lock is needed.
        SOutcome outcomes[4];
        std::vector<std::thread> workers;
        // The index k is captured by value because the loop goes on changing it while the threads
        // start. What is captured by reference outlives the join.
        for (int k = 0; k < 4; ++k)
            workers.emplace_back([&, k] { outcomes[k] = run(searches[k], k, inputs[k], master, kW, kH, reference); });
        for (std::thread& worker : workers)
            worker.join();
        for (int k = 0; k < 4; ++k) {
            // Checked separately, because two searches that failed alike would also compare equal.
            EXPECT_EQ(outcomes[k].result, MP_ALIGN_OK) << threads << " threads, search " << k;
            EXPECT_TRUE(outcomes[k] == expected[size_t(k)]) << threads << " threads, search " << k;
        }
    }
}

TEST_F(RigidSearch, CancelLeavesImageAndRectangleAlone)
{
    const std::vector<uint16_t> master = exposure(kW, kH);
    const std::vector<uint8_t> reference = referenceBitmap(master, kW, kH);
    const std::vector<uint16_t> inputs[3] = {shifted(), turned(1.2f), scaled(1.03f)};
    const Search searches[3] = {Search::Scroll, Search::Rotate, Search::Zoom};
    // Raised before a search starts, so each one meets the request at its very beginning.
    MP_UI_SetCancelRequest(1);
    for (int k = 0; k < 3; ++k) {
        for (int g : {0, -1}) {
            const SOutcome outcome = run(searches[k], g, inputs[k], master, kW, kH, reference);
            EXPECT_EQ(outcome.result, MP_ALIGN_NO_IMPROVEMENT) << k;
            EXPECT_EQ(outcome.image, inputs[k]) << k;
            EXPECT_EQ(outcome.rect[0], 0);
            EXPECT_EQ(outcome.rect[1], 0);
            EXPECT_EQ(outcome.rect[2], kW);
            EXPECT_EQ(outcome.rect[3], kH);
        }
    }
    // A cancel arriving while a search runs ends it the same way.
    std::thread canceller([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        MP_UI_SetCancelRequest(1);
    });
    // The delayed thread raises the request about a millisecond after it starts, so clearing it
    // here lets the search begin normally.
    MP_UI_SetCancelRequest(0);
    const SOutcome late = run(Search::Zoom, 0, inputs[2], master, kW, kH, reference);
    // Joined before the test ends; otherwise the request could be raised after TearDown has
    // cleared it.
    canceller.join();
    // Timing decides whether the request arrives before the search is finished, so both results
    // are accepted. What must hold in either case is that a search that gave up has not touched
    // the image.
    EXPECT_TRUE(late.result == MP_ALIGN_NO_IMPROVEMENT || late.result == MP_ALIGN_OK);
    if (late.result != MP_ALIGN_OK) {
        EXPECT_EQ(late.image, inputs[2]);
    }
}

TEST_F(RigidSearch, TinyImagesEndCleanly)
{
    for (auto [w, h] : {std::pair{1, 1}, std::pair{2, 3}, std::pair{7, 5}}) {
        std::vector<uint16_t> master(size_t(w) * h * 3);
        for (size_t i = 0; i < master.size(); ++i)
            master[i] = uint16_t((i * 7919) % 65536);
        const std::vector<uint8_t> reference = referenceBitmap(master, w, h);
        // The samples in reverse order, so the image differs from its master even at 1 x 1, where
        // the three channels change from 0, 7919, 15838 to 15838, 7919, 0.
        std::vector<uint16_t> image(master.rbegin(), master.rend());
        for (Search search : {Search::Scroll, Search::Rotate, Search::Zoom}) {
            const SOutcome outcome = run(search, 0, image, master, w, h, reference);
            EXPECT_LE(outcome.result, 0) << w << " x " << h;
            EXPECT_GE(outcome.result, MP_ALIGN_NO_IMPROVEMENT);
            // No particular code is expected at these sizes, only that any ending other than OK
            // leaves the pixels as they were.
            if (outcome.result != MP_ALIGN_OK) {
                EXPECT_EQ(outcome.image, image);
            }
        }
    }
}

TEST_F(RigidSearch, SamplersCountOnlyWhatTheyMayCount)
{
    // Uniform bitmaps: turned samples that leave the bitmap are misses for
    // the bounded sampler and not counted by the full one.
    const int w = 120, h = 80;
    const std::vector<uint8_t> flat(size_t(w) * h, 2);
    const float angle = 0.3f;
    // Both bitmaps are the same and uniform, so a sample that lands inside matches. Only samples
    // that fall outside can pull the score below 1.
    EXPECT_LT(MP_CalcRotatedMTBMatch(flat.data(), flat.data(), w, h, angle, w / 2.0f, h / 2.0f, 0.0f), 1.0f);
    EXPECT_EQ(MP_CalcRotatedMTBMatchFull(flat.data(), flat.data(), w, h, angle, w / 2.0f, h / 2.0f, 0.0f), 1.0f);
    EXPECT_EQ(MP_CalcZoomedMTBMatch(flat.data(), flat.data(), w, h, 0.9f, 30.0f, 20.0f, 0.0f), 1.0f);
    // Nothing lands inside: 0, never a division by zero.
    EXPECT_EQ(MP_CalcRotatedMTBMatchFull(flat.data(), flat.data(), w, h, 3.1f, 5000.0f, 5000.0f, 0.0f), 0.0f);
    EXPECT_EQ(MP_CalcZoomedMTBMatch(flat.data(), flat.data(), w, h, 50.0f, 5000.0f, 5000.0f, 0.0f), 0.0f);

    // Images of 30,000 pixels or more take the direct zoom path.
    const int wide = 30000;
    std::vector<uint8_t> a(size_t(wide) * 3), b(size_t(wide) * 3);
    for (size_t i = 0; i < a.size(); ++i) {
        a[i] = uint8_t(i % 5);
        // Bands of 300 columns alternate between equal and one higher: columns 0 to 299 agree, 300
        // to 599 differ. Of the 100 bands 50 differ, hence the score of 0.5 below.
        b[i] = uint8_t((i % wide) / 300 % 2 ? a[i] + 1 : a[i]);  // every other sampled column differs
    }
    EXPECT_EQ(MP_CalcZoomedMTBMatch(a.data(), a.data(), wide, 3, 1.0f, wide / 2.0f, 1.5f, 0.0f), 1.0f);
    // The last argument asks for 0.9, which this pair cannot reach, and the score still comes back
    // as the exact half.
    const float partial = MP_CalcZoomedMTBMatch(a.data(), b.data(), wide, 3, 1.0f, wide / 2.0f, 1.5f, 0.9f);
    EXPECT_EQ(partial, 0.5f);  // no early stop on the direct path
}
