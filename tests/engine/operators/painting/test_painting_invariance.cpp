// Every painting operator against its own one-thread run: the same bytes at
// 3 and 8 threads and in place, in the direct and the blended step, with
// panorama mode off and on; and a refused working buffer gives -1 with the
// destination untouched. Hatching's strokes depend on min(4, threads), so it
// is compared at 4 and 8 threads and in place at one count.

#include "tests/engine/operators/painting/painting_fixture.h"

#include "engine/progress_values.h"
#include "engine/scratch_buffer.h"

#include <cmath>
#include <functional>

namespace {

using namespace paintingtest;

// Puts the painting operators through the same checks as one another: byte equality, refused
// memory, settings that are not numbers, and cancelling. A case's make() builds a block,
// paintingVariant() adds the layer row, and the tests pass the result to run() or, where they need
// the hook, the reporter or the cancel flag, to MP_calcCPUKernel between their own MP_Init and
// MP_Release. Results are compared with another run of the same operator or with the source, so no
// pictures are stored. Hatching is singled out by isHatching() wherever its strokes or its
// handling of the destination call for another expectation.
struct PaintingCase {
    const char* name;
    // Row that takes the layer method in [0] and the opacity in [1]; the ellipse of the blended
    // step follows in the next row. For the pencil that is row 3 and row 4, after its curve in row
    // 2.
    int layerRow;
    // Builds the whole block instead of filling a given one, because the size passed to block()
    // differs between the cases.
    std::function<std::unique_ptr<MP_Params>()> make;
};

// Built once and kept, so references to its entries stay valid. The blocks themselves are not
// kept: make() runs anew for each variant.
const std::vector<PaintingCase>& paintingCases()
{
    static const std::vector<PaintingCase> all = {
        {"MP_calcPixelPencilPaint", 3,
         [] {
             // The size given to block() goes with the radius the run arrives at, here 6. A new
             // scaling factor or radius setting needs a matching size.
             auto p = block(6);
             p->previewscalingfactor = 0.25f;  // radius 6
             p->p[0][0] = 0.6f;
             p->p[1][0] = 0.4f;
             flatCurve(p.get(), 2, 0.8f);
             return p;
         }},
        {"MP_calcPixelColorPencilPaint", 3,
         [] {
             auto p = block(6);
             p->previewscalingfactor = 0.25f;
             p->p[0][0] = 0.3f;
             p->p[1][0] = 0.7f;
             flatCurve(p.get(), 2, 0.6f);
             return p;
         }},
        {"MP_calcPixelOilpaint", 1,
         [] {
             auto p = block(10);
             // The radius is 500 times this setting: 0.02 x 500 = 10, the size given to block()
             // above.
             p->p[0][0] = 0.02f;  // radius 10, step 1
             return p;
         }},
        {"MP_calcPixelComicPaint", 5,
         [] {
             auto p = block(5);
             p->p[0][0] = 0.1f;
             p->p[1][0] = 0.5f;
             p->p[2][0] = 0.5f;
             p->p[3][0] = 0.5f;
             p->p[4][2] = 0.1f;
             p->p[4][3] = 0.2f;
             // The line colour sits in this row beside the layer row; the test of settings that
             // are not numbers spoils p[4][3].
             p->p[4][4] = 0.6f;
             return p;
         }},
        {"MP_calcPixelLightPaint", 5,
         [] {
             auto p = block(1);
             p->previewscalingfactor = 0.3f;
             p->p[0][0] = 0.5f;
             p->p[1][0] = 0.1f;
             p->p[2][0] = 0.3f;
             p->p[3][0] = 0.3f;
             p->p[4][0] = 0.6f;
             return p;
         }},
        {"MP_calcPixelHatching", 4,
         [] {
             auto p = block(1);
             p->p[0][0] = 0.5f;
             p->p[1][0] = 0.5f;
             p->p[2][0] = 0.7f;
             p->p[3][0] = 1.0f;
             return p;
         }},
        {"MP_calcPixelPainting", 2,
         [] {
             auto p = block(1);
             p->p[0][0] = 0.3f;
             p->p[1][0] = 0.1f;
             return p;
         }},
        {"MP_calcPixelOelbild", 4,
         [] {
             auto p = block(5);
             p->p[0][0] = 0.1f;  // wax radius 5
             p->p[1][0] = 0.3f;
             p->p[2][0] = 0.3f;
             p->p[3][0] = 0.5f;
             p->p[3][1] = 0.5f;
             return p;
         }},
        {"MP_calcPixelPaintbrush", 7,
         [] {
             auto p = block(5);
             p->p[0][0] = 0.2f;
             p->p[1][0] = 0.05f;  // 9 passes
             p->p[2][0] = 0.1f;   // radius 19 down to 4
             p->p[3][0] = 0.7f;
             p->p[4][0] = 0.3f;
             p->p[5][0] = 0.4f;  // with the wax finish
             p->p[6][0] = 0.3f;
             p->p[6][1] = 0.7f;
             return p;
         }},
        {"MP_calcPixelAquaPaintbrush", 7,
         [] {
             auto p = block(1);
             p->previewscalingfactor = 0.25f;  // radius 32 down to 2
             p->p[0][0] = 0.5f;
             p->p[1][0] = 0.3f;
             p->p[2][0] = 0.6f;
             p->p[3][0] = 0.5f;
             p->p[4][0] = 0.5f;
             p->p[5][0] = 0.3f;
             p->p[6][0] = 0.2f;
             return p;
         }},
        {"MP_calcPixelChalkPaint", 6,
         [] {
             auto p = block(1);
             p->p[0][0] = 0.4f;
             p->p[1][0] = 0.6f;
             p->p[2][0] = 0.3f;
             p->p[3][0] = 0.2f;
             p->p[4][0] = 0.4f;
             p->p[5][2] = 0.9f;
             p->p[5][3] = 0.8f;
             p->p[5][4] = 0.6f;
             return p;
         }},
    };
    return all;
}

// The direct step (layer method 0, opacity 100) or the blended one (screen
// at 70 % over an ellipse).
std::unique_ptr<MP_Params> paintingVariant(const PaintingCase& c, bool blended)
{
    // Each call gets a fresh block, so a test may overwrite settings in one variant without
    // touching another. The layer row is written after make(), and would replace a value set
    // there.
    auto p = c.make();
    p->p[c.layerRow][0] = blended ? 9.0f : 0.0f;
    p->p[c.layerRow][1] = blended ? 70.0f : 100.0f;
    if (blended)
        ellipse(p.get(), c.layerRow + 1);
    return p;
}

bool isHatching(const PaintingCase& c)
{
    // The name is a plain character pointer; the std::string makes this a comparison of the text
    // and not of two addresses.
    return std::string(c.name) == "MP_calcPixelHatching";
}

TEST(PaintingInvariance, SameBytesAtAnyThreadCountAndInPlace)
{
    // 150 rows: two waves at one thread, fewer rows than bands at 8.
    const Image src = textured(97, 150);
    for (const PaintingCase& c : paintingCases()) {
        // The reference is taken anew for each panorama mode and each step, so a result is
        // compared only with runs of the same mode.
        for (int panorama : {0, 1}) {
            for (bool blended : {false, true}) {
                const auto params = paintingVariant(c, blended);
                SCOPED_TRACE(std::string(c.name) + (blended ? " blended" : " direct") +
                             (panorama ? " panorama" : ""));
                // Hatching starts at 4 threads because min(4, 4) and min(4, 8) are both 4, while 1
                // thread would give other strokes than 8.
                const int first = isHatching(c) ? 4 : 1;
                const Image reference = run(c.name, first, *params, src, false, nullptr, panorama);
                // Guards the comparisons below: an operator that did nothing would give equal
                // bytes at each thread count.
                EXPECT_GT(largestDifference(reference, src), 0) << "the operator changes the picture";
                for (int threads : {3, 8}) {
                    // min(4, 3) is 3, so three threads draw other strokes than the reference and a
                    // difference would be no error.
                    if (isHatching(c) && threads == 3)
                        continue;
                    EXPECT_TRUE(sameImage(reference, run(c.name, threads, *params, src, false, nullptr, panorama)))
                        << threads << " threads";
                }
                // Uses the reference's own thread count, so that sharing one buffer for source and
                // destination is the only change.
                EXPECT_TRUE(sameImage(reference, run(c.name, first, *params, src, true, nullptr, panorama)))
                    << "in place";
            }
        }
    }
}

// The run has to get its working buffer before it writes to the destination. In place this matters
// most, since a write made before the refusal would damage the source itself.
TEST(PaintingInvariance, RefusedBufferLeavesDestinationUntouched)
{
    const Image src = textured(40, 30);
    for (const PaintingCase& c : paintingCases()) {
        for (bool inPlace : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (inPlace ? " in place" : ""));
            const auto params = paintingVariant(c, true);
            MP_Init("", 3, 1920, 1080);
            installPaintingTextures();
            // Empties the kept buffers, so that the run has to ask for memory and meets the hook
            // set next.
            MP_ClearBufferForced();
            MP_SetAllocationHook([](uint64_t) { return false; });
            Image image = src;
            Image out = flat(src.width, src.height, 123, 456, 789);
            const Image untouched = out;
            MP_Params copy = *params;
            const int result = MP_calcCPUKernel(c.name, src.width, src.height, image.data.data(),
                                                inPlace ? image.data.data() : out.data.data(), 6, 6, &copy, -1,
                                                0.0f, 1.0f);
            // Lifted before MP_Release and before the next case's MP_Init, which would otherwise
            // run with allocations refused.
            MP_SetAllocationHook(nullptr);
            MP_Release();
            EXPECT_EQ(result, MP_OUTOFMEMORY);
            EXPECT_TRUE(sameImage(src, image)) << "the source is unchanged";
            // In place the run never receives out, so comparing it would prove nothing.
            if (!inPlace) {
                EXPECT_TRUE(sameImage(untouched, out)) << "the destination is untouched";
            }
        }
    }
}

TEST(PaintingInvariance, SettingsThatAreNotNumbers)
{
    // Radius, region size, curve or line colour not a number: the picture passes unchanged.
    // Strengths and sizes not a number count as 0, as any value outside [0, 1] is clamped.
    const Image src = textured(40, 30);
    // A NaN fails both v < 0 and v > 1, so a clamp made of such comparisons can let it through,
    // and converting it to an integer is undefined in C++. Each operator therefore needs a settled
    // outcome for it.
    const float nan = std::nanf("");
    for (const PaintingCase& c : paintingCases()) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        // The direct step keeps layer blending out, so the result depends on the spoiled setting.
        auto params = paintingVariant(c, false);
        if (name == "MP_calcPixelOelbild") {
            // The twin block differs from params in the spoiled setting alone. Equal pictures then
            // show that NaN counts as 0 without anyone having to know what 0 looks like.
            auto zero = paintingVariant(c, false);
            params->p[1][0] = nan;
            zero->p[1][0] = 0.0f;
            EXPECT_TRUE(sameImage(run(c.name, 3, *zero, src), run(c.name, 3, *params, src)));
            continue;
        }
        if (name == "MP_calcPixelLightPaint" || name == "MP_calcPixelHatching") {
            auto zero = paintingVariant(c, false);
            // Both settings are spoiled in one run, and both are 0 in the twin.
            params->p[2][0] = nan;
            zero->p[2][0] = 0.0f;
            params->p[3][0] = nan;
            zero->p[3][0] = 0.0f;
            EXPECT_TRUE(sameImage(run(c.name, 3, *zero, src), run(c.name, 3, *params, src)));
            continue;
        }
        if (name == "MP_calcPixelPaintbrush" || name == "MP_calcPixelAquaPaintbrush" ||
            name == "MP_calcPixelChalkPaint") {
            auto zero = paintingVariant(c, false);
            // Rows 1 to 4 are replaced together; rows 0, 5 and 6 keep the case's values, so the
            // operator still runs with its other settings.
            for (int row : {1, 2, 3, 4}) {
                params->p[row][0] = nan;
                zero->p[row][0] = 0.0f;
            }
            EXPECT_TRUE(sameImage(run(c.name, 3, *zero, src), run(c.name, 3, *params, src)));
            continue;
        }
        if (name == "MP_calcPixelComicPaint")
            params->p[4][3] = nan;
        else if (name == "MP_calcPixelOilpaint" || name == "MP_calcPixelPainting")
            params->p[0][0] = nan;
        else
            params->p[2][7] = nan;
        // Reached by the pencils, oil paint, comic paint and painting. For the two pencils p[2][7]
        // is one entry of the curve that flatCurve filled, so a single bad entry is enough to pass
        // the picture through.
        EXPECT_TRUE(sameImage(src, run(c.name, 3, *params, src)));
    }
}

void cancelPaintingOnReport(int, float)
{
    // Takes no account of category or fraction, so the first report cancels. Later reports set the
    // same flag again, which changes nothing.
    MP_UI_SetCancelRequest(1);
}

TEST(PaintingInvariance, CancelledRunLeavesThePicturesAsTheyCame)
{
    // Cancelled before the run, and from the first progress report (as the
    // progress window's Escape does), after the first wave or stage. 700
    // rows at one thread: several waves; hatching's first chunk of strokes.
    const Image src = textured(40, 700);
    for (const PaintingCase& c : paintingCases()) {
        for (bool early : {true, false})
        for (bool inPlace : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (inPlace ? " in place" : "") + (early ? " before" : " during"));
            // The blended step is used so that the run also has a layer to apply after the
            // painting.
            const auto params = paintingVariant(c, true);
            MP_Init("", 1, 1920, 1080);
            installPaintingTextures();
            if (early)
                MP_UI_SetCancelRequest(1);
            else
                MP_SetProgressEngineReporter(cancelPaintingOnReport);
            Image image = src;
            Image out = flat(src.width, src.height, 123, 456, 789);
            const Image untouched = out;
            MP_Params copy = *params;
            // The run gets category 0 and the share from 0 to 1, since the late cancel depends on
            // a report arriving.
            MP_calcCPUKernel(c.name, src.width, src.height, image.data.data(),
                             inPlace ? image.data.data() : out.data.data(), 6, 6, &copy, 0, 0.0f, 1.0f);
            // Taken out before the flag is cleared below, because one more report would raise it
            // again and cancel the next case.
            MP_SetProgressEngineReporter(nullptr);
            // The stage id stays stored after the run, and the engine's own passes report on it
            // too; -1 sets it back.
            g_iProgressStageId = -1;
            MP_UI_SetCancelRequest(0);
            MP_Release();
            EXPECT_TRUE(sameImage(src, image));
            // Hatching draws into a copy of the source in the destination: a
            // run cancelled there hands back that copy whole.
            if (!inPlace && !(isHatching(c) && !early)) {
                // Hatching cancelled before the run comes here as well: it has not yet copied the
                // source, so 123, 456, 789 must still be there.
                EXPECT_TRUE(sameImage(untouched, out));
            } else if (!inPlace) {
                // Reached by hatching alone, cancelled during the run with a separate destination.
                // A single stroke left in the copy would fail the comparison.
                EXPECT_TRUE(sameImage(src, out));
            }
        }
    }
}

}  // namespace
