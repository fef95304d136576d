// Every texture overlay against its own one-thread run: the same bytes at 3
// and 8 threads and in place, plain and blended; a refused working buffer
// gives -1 and a cancelled run leaves the pictures as they came.

#include "tests/engine/operators/painting/overlay_fixture.h"

#include "engine/progress_values.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"

#include <functional>

namespace {

using namespace overlaytest;

// Runs a table of overlay operators against themselves rather than against stored pictures, so a
// case needs settings that make its operator act, and no expected values. Each test walks cases(),
// turns an entry into a parameter block with variant() and hands it to the engine: the byte
// comparison through runOverlay, the refused and cancelled runs straight through MP_calcCPUKernel,
// with MP_Init and MP_Release around the call. The allocation hook, the progress reporter, the
// cancel flag and the stage id outlive a single call, so a test that sets one puts it back before
// the next run.
struct Case {
    const char* name;
    // Row of the layer method and opacity. variant() writes both and puts the ellipse in the row
    // after it, so set keeps to the rows before. Dust has 6: its settings end at p[5][1], the
    // layer is p[6][0] and p[6][1], the ellipse row 7.
    int layerRow;
    std::function<void(MP_Params*)> set;
};

// The list is a function-local static, built at the first call and alive until the program ends,
// so the tests can hold references into it.
const std::vector<Case>& cases()
{
    // Shared by the four operators whose curve is in row 7 and whose layer is in row 8. Each
    // std::function keeps its own copy, so the list does not depend on this local.
    auto light = [](MP_Params* p) {
        p->p[1][0] = 0.3f;
        p->p[2][0] = 0.3f;
        p->p[3][0] = 0.7f;
        p->p[4][0] = 0.6f;
        p->p[5][0] = 0.8f;
        p->p[6][0] = 0.4f;
        p->p[6][1] = 0.6f;
        flatCurve(p, 7, 0.8f);
    };
    static const std::vector<Case> all = {
        {"MP_calcPixelStructureGlow", 8, light},
        {"MP_calcPixelLightBorder", 8, light},
        {"MP_calcPixelStructureLaser", 8, light},
        {"MP_calcPixelFaultExposure", 8, light},
        {"MP_calcPixelStructureDust", 6,
         [](MP_Params* p) {
             p->p[1][0] = 0.5f;
             p->p[2][0] = 1.0f;
             p->p[3][0] = 0.9f;
             p->p[4][0] = 0.1f;
             p->p[5][0] = 0.7f;
             p->p[5][1] = 0.2f;
         }},
        {"MP_calcPixelStructureSpot", 7,
         [](MP_Params* p) {
             p->p[1][0] = 0.4f;
             p->p[2][0] = 0.6f;
             p->p[3][0] = 0.8f;
             p->p[4][0] = 0.5f;
             p->p[5][0] = 0.6f;
             p->p[5][1] = 0.4f;
             p->p[6][2] = 1.0f;
             p->p[6][3] = 0.7f;
             p->p[6][4] = 0.3f;
         }},
        {"MP_calcPixelStructureLight", 6,
         [](MP_Params* p) {
             p->p[1][0] = 0.6f;
             p->p[2][0] = 0.2f;
             p->p[3][0] = 0.7f;
             p->p[4][0] = 0.3f;
             p->p[4][1] = 0.8f;
             flatCurve(p, 5, 0.7f);
         }},
        {"MP_calcPixelStructureDouble", 6,
         [](MP_Params* p) {
             // With this choice the run first reduces the picture into the first texture slot, so
             // that step too has to give the same bytes at each thread count.
             p->p[0][0] = 0.0f;  // the picture itself
             p->p[1][0] = 0.8f;
             p->p[2][0] = 0.7f;
             p->p[3][0] = 0.6f;
             p->p[4][0] = 0.2f;
             p->p[4][1] = 0.9f;
             flatCurve(p, 5, 0.9f);
         }},
        {"MP_calcPixelStructureTone", 8,
         [](MP_Params* p) {
             p->p[1][0] = 0.7f;
             p->p[2][0] = 0.3f;
             p->p[3][0] = 0.6f;
             p->p[4][0] = 0.7f;
             p->p[5][0] = 0.4f;
             p->p[6][0] = 0.3f;
             flatCurve(p, 7, 0.8f);
         }},
        {"MP_calcPixelLightWindow", 6,
         [](MP_Params* p) {
             p->p[1][0] = 0.3f;
             p->p[2][0] = 0.2f;
             p->p[3][0] = 0.7f;
             p->p[4][0] = 0.6f;
             flatCurve(p, 5, 0.8f);
         }},
        {"MP_calcPixelStructureFirework", 8,
         [](MP_Params* p) {
             p->p[1][0] = 0.7f;
             p->p[2][0] = 0.3f;
             p->p[3][0] = 0.8f;
             p->p[4][0] = 0.6f;
             p->p[5][0] = 0.7f;
             p->p[6][0] = 0.5f;
             p->p[7][0] = 0.4f;
             p->p[7][1] = 0.6f;
         }},
        {"MP_calcPixelStructureFilmframe", 2, [](MP_Params* p) { p->p[1][0] = 0.8f; }},
        {"MP_calcPixelStructureProjection", 4,
         [](MP_Params* p) {
             p->p[1][0] = 0.7f;
             p->p[2][0] = 0.4f;
             p->p[3][0] = 1.0f;
         }},
        {"MP_calcPixelStructureVignette", 4,
         [](MP_Params* p) {
             p->p[1][0] = 0.9f;
             p->p[2][0] = 0.6f;
             p->p[3][0] = 0.3f;
             p->p[3][1] = 0.7f;
         }},
    };
    return all;
}

// The direct step, or screen at 70 % over an ellipse.
std::unique_ptr<MP_Params> variant(const Case& c, bool blended)
{
    auto p = block(1);
    c.set(p.get());
    p->p[c.layerRow][0] = blended ? 9.0f : 0.0f;
    p->p[c.layerRow][1] = blended ? 70.0f : 100.0f;
    if (blended)
        ellipse(p.get(), c.layerRow + 1);
    return p;
}

TEST(OverlayInvariance, SameBytesAtAnyThreadCountAndInPlace)
{
    // 150 rows: two waves at one thread, fewer rows than bands at 8.
    const Image src = textured(97, 150);
    for (const Case& c : cases()) {
        for (bool blended : {false, true}) {
            const auto params = variant(c, blended);
            SCOPED_TRACE(std::string(c.name) + (blended ? " blended" : " direct"));
            const Image reference = runOverlay(c.name, 1, *params, src);
            // Without this check an operator that handed the picture back unchanged would pass the
            // comparisons below.
            EXPECT_GT(largestDifference(reference, src), 0) << "the operator changes the picture";
            for (int threads : {3, 8})
                EXPECT_TRUE(sameImage(reference, runOverlay(c.name, threads, *params, src))) << threads;
            // In place, source and destination are one buffer: a row written before a neighbour
            // has read it would show up here as a difference.
            EXPECT_TRUE(sameImage(reference, runOverlay(c.name, 1, *params, src, true))) << "in place";
        }
    }
}

TEST(OverlayInvariance, RefusedBufferLeavesDestinationUntouched)
{
    const Image src = textured(40, 30);
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const auto params = variant(c, true);
        MP_Init("", 3, 1920, 1080);
        installOverlayTextures();
        // Buffers kept from earlier work are dropped first; one of them could otherwise serve the
        // run without an allocation for the hook to refuse.
        MP_ClearBufferForced();
        // The hook goes in after MP_Init and the textures, so that the setup does not meet it.
        MP_SetAllocationHook([](uint64_t) { return false; });
        Image image = src;
        Image out = flat(src.width, src.height, 123, 456, 789);
        const Image untouched = out;
        // The kernel takes the block by a non-const pointer and may rewrite it, as light texture
        // does, so it gets a copy.
        MP_Params copy = *params;
        const int result = MP_calcCPUKernel(c.name, src.width, src.height, image.data.data(), out.data.data(), 6, 6,
                                            &copy, -1, 0.0f, 1.0f);
        MP_SetAllocationHook(nullptr);
        MP_Release();
        EXPECT_EQ(result, MP_OUTOFMEMORY);
        EXPECT_TRUE(sameImage(src, image));
        EXPECT_TRUE(sameImage(untouched, out));
    }
}

void cancelOnReport(int, float)
{
    MP_UI_SetCancelRequest(1);
}

TEST(OverlayInvariance, CancelledRunLeavesThePicturesAsTheyCame)
{
    const Image src = textured(40, 700);
    for (const Case& c : cases()) {
        // A cancel set beforehand tests the run's entry; one set by the first report tests that
        // work already done is not handed over.
        for (bool early : {true, false})
            for (bool inPlace : {false, true}) {
                // Dust reports no progress, so nothing cancels it during the run.
                if (!early && std::string(c.name) == "MP_calcPixelStructureDust")
                    continue;
                SCOPED_TRACE(std::string(c.name) + (inPlace ? " in place" : "") + (early ? " before" : " during"));
                const auto params = variant(c, true);
                MP_Init("", 1, 1920, 1080);
                installOverlayTextures();
                if (early)
                    MP_UI_SetCancelRequest(1);
                else
                    MP_SetProgressEngineReporter(cancelOnReport);
                Image image = src;
                Image out = flat(src.width, src.height, 123, 456, 789);
                const Image untouched = out;
                MP_Params copy = *params;
                MP_calcCPUKernel(c.name, src.width, src.height, image.data.data(),
                                 inPlace ? image.data.data() : out.data.data(), 6, 6, &copy, 0, 0.0f, 1.0f);
                // The reporter goes before the flag is cleared, since a further report would set
                // the flag again. A flag left at 1 would cancel the next case.
                MP_SetProgressEngineReporter(nullptr);
                g_iProgressStageId = -1;
                MP_UI_SetCancelRequest(0);
                MP_Release();
                // In place this picture is also the destination, so the one comparison covers
                // both.
                EXPECT_TRUE(sameImage(src, image));
                if (!inPlace) {
                    EXPECT_TRUE(sameImage(untouched, out));
                }
            }
    }
}

}  // namespace
