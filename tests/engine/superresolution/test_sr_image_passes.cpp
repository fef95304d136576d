/*
 * Checks passes that rewrite a 16-bit RGB image in place: colour normalisation, the summing and
 * dividing of stacked passes, and grain. Normalisation works on the engine's own MP_SR_SRimage,
 * which must be allocated first, while the others get the test's buffers. Each test starts the
 * engine itself, because the thread count is fixed at that point.
 */
#include "sr_test_support.h"

#include "engine/superresolution/sr_colour_normalisation.h"
#include "engine/superresolution/sr_grain.h"
#include "engine/superresolution/sr_stack.h"
#include "engine/superresolution/sr_state.h"

#include <array>
#include <vector>

using namespace srtest;

namespace {

using Pixel = std::array<uint16_t, 3>;

struct SrImagePasses : EngineThreads {
    void TearDown() override
    {
        MP_SR_freeImageMemory();
        EngineThreads::TearDown();
    }
};

TEST_F(SrImagePasses, ColourNormalisationKeepsBrightnessAndTakesTheReferenceColour)
{
    initEngine(2);
    struct Case {
        Pixel reference;
        Pixel expected;
    };
    // The grey pixel's channel sum of 90,000 is shared out in the reference's proportions:
    // 20000/10000/0 sums to 30,000, so each channel is tripled. A black reference has no
    // proportions and gives black.
    const Case cases[] = {
        {{20000, 10000, 0}, {60000, 30000, 0}},
        {{0, 0, 0}, {0, 0, 0}},
        {{30000, 30000, 30000}, {30000, 30000, 30000}},
        {{65535, 0, 0}, {65535, 0, 0}},  // 90,000 in red is clipped
    };
    for (const Case& c : cases) {
        ASSERT_EQ(MP_SR_AllocImageMemory(2, 2, 0), 1);  // SRimage 4 x 4 of grey 30,000
        std::fill(MP_SR_SRimage.data, MP_SR_SRimage.data + 4 * 4 * 3, 30000);
        // A single reference pixel means all 16 output pixels must come out alike.
        const Image reference = {c.reference[0], c.reference[1], c.reference[2]};
        MP_SR_MT_ColorNormalization(reference.data(), 1, 1, -1, 0.0f, 1.0f);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ((Pixel{MP_SR_SRimage.data[i * 3], MP_SR_SRimage.data[i * 3 + 1], MP_SR_SRimage.data[i * 3 + 2]}),
                      c.expected)
                << "pixel " << i << " against " << c.reference[0] << "/" << c.reference[1] << "/" << c.reference[2];
    }
}

TEST_F(SrImagePasses, StackSumsPassesAndDividesWithClamp)
{
    initEngine(3);
    Image image = {1, 2, 3, 40000, 50000, 60000};
    std::vector<uint32_t> stack(6, 0);
    AddToSRstack(image.data(), stack.data(), 2, 1);
    // Adding clears the image for the next pass, which is why it is refilled before the second
    // call.
    EXPECT_EQ(image, Image(6, 0));
    image = {1, 2, 3, 40000, 50000, 60000};
    AddToSRstack(image.data(), stack.data(), 2, 1);
    EXPECT_EQ(stack, (std::vector<uint32_t>{2, 4, 6, 80000, 100000, 120000}));

    SRstackToFinalImage(image.data(), stack.data(), 0, 2, 1);  // divisor 0: unchanged
    EXPECT_EQ(image, Image(6, 0));
    stack[0] = 300000;
    SRstackToFinalImage(image.data(), stack.data(), 4, 2, 1);
    // 300,000 / 4 = 75,000 is clamped to 65,535, and 6 / 4 is cut to 1, not rounded to 2.
    EXPECT_EQ(image, (Image{65535, 1, 1, 20000, 25000, 30000}));
}

Image grained(int threads, int frame, float strength, int space)
{
    initEngine(threads);
    MP_SetFrameNumber(frame);
    Image image = noiseImage(97, 61, 5);
    MP_SR_MT_AddGrain(image.data(), strength, space, 97, 61);
    MP_SetFrameNumber(0);
    // TearDown releases the engine again, so MP_Release has to tolerate a repeated call.
    MP_Release();
    return image;
}

TEST_F(SrImagePasses, GrainOfAFrameIsTheSameAtAnyThreadCount)
{
    for (int space = 0; space < 3; ++space) {
        const Image one = grained(1, 17, 0.05f, space);
        EXPECT_EQ(grained(3, 17, 0.05f, space), one) << "space " << space;
        EXPECT_EQ(grained(8, 17, 0.05f, space), one) << "space " << space;
        // Another frame number must change the grain; together with the check against the bare
        // noise, this keeps a pass that does nothing from succeeding.
        EXPECT_NE(grained(3, 18, 0.05f, space), one) << "space " << space;
        EXPECT_NE(one, noiseImage(97, 61, 5)) << "space " << space;
    }
}

TEST_F(SrImagePasses, GrainOfStrengthZeroOrUnknownSpaceChangesNothing)
{
    EXPECT_EQ(grained(2, 3, 0.0f, 0), noiseImage(97, 61, 5));
    EXPECT_EQ(grained(2, 3, 0.05f, 3), noiseImage(97, 61, 5));
    initEngine(2);
    Image black(3 * 16, 0);
    // Even at strength 0.5, grain in space 0 leaves black pixels black.
    MP_SR_MT_AddGrain(black.data(), 0.5f, 0, 4, 4);
    EXPECT_EQ(black, Image(3 * 16, 0));
}

}  // namespace
