// The centre-based and colour looks by name through the CPU dispatcher: the
// same bytes at 1, 3 and 8 threads and in place, plain and blended over an
// ellipse; a run cancelled before it starts writes nothing, and the two
// that build their result in the scratch buffer write nothing when the
// cancel arrives during the main pass either.

#include "tests/engine/operators/blur/centre_looks_fixture.h"

#include "engine/progress_values.h"

#include <functional>

namespace {

using namespace centrelooks;

// One operator as the dispatcher knows it. `set` fills the operator's own rows, while the blend
// row and the ellipse are left to `variant`.
struct Case {
    const char* name;
    int blendRow;
    std::function<void(MP_Params*)> set;
    // True for operators that finish their result in the scratch buffer before touching the
    // destination. This adds the cancel during the main pass to their test, so setting it for an
    // operator that writes rows directly would make that test fail.
    bool throughScratch = false;
};

// Writes each height with its x, spaced 0.2 apart, so six values cover 0 to 1 and fill cells 0 to
// 11 of the row. Fewer values would leave the remaining points as they were.
void curve(MP_Params* p, int row, std::initializer_list<float> y)
{
    int k = 0;
    for (const float v : y) {
        p->p[row][2 * k] = 0.2f * (float)k;
        p->p[row][2 * k + 1] = v;
        ++k;
    }
}

const std::vector<Case>& cases()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid for both tests.
    static const std::vector<Case> all = {
        {"MP_calcPixelChromaticZoom", 5,
         [](MP_Params* p) {
             p->p[0][0] = 0.8f;
             p->p[1][0] = 0.3f;
             p->p[2][0] = 1.0f;
             p->p[4][0] = 0.4f;
             p->p[4][1] = 0.6f;
         },
         true},
        {"MP_calcPixelVignette", 5,
         [](MP_Params* p) {
             p->p[0][0] = 0.9f;
             p->p[1][0] = 0.8f;
             p->p[2][0] = 0.4f;
             p->p[3][0] = 0.45f;
             p->p[3][1] = 0.55f;
             p->p[4][2] = 1.0f;
             p->p[4][3] = 0.3f;
         }},
        {"MP_calcPixelCenterLight", 4,
         [](MP_Params* p) {
             p->p[0][0] = 0.8f;
             p->p[1][0] = 0.2f;
             p->p[2][0] = 0.6f;
             p->p[3][0] = 0.5f;
             p->p[3][1] = 0.4f;
         }},
        {"MP_calcPixelFocus", 3,
         [](MP_Params* p) {
             p->p[0][0] = 0.02f;  // radius 10
             p->p[1][0] = 0.3f;
             p->p[2][0] = 0.6f;
             p->p[2][1] = 0.3f;
         },
         true},
        {"MP_calcPixelpercentbwpoint", 3,
         [](MP_Params* p) {
             p->p[0][0] = 0.6f;
             p->p[1][0] = 0.4f;
             p->p[2][0] = 0.7f;
         }},
        {"MP_calcPixelWhitebalance", 1,
         [](MP_Params* p) {
             p->p[0][2] = 0.6f;
             p->p[0][3] = 0.4f;
             p->p[0][4] = 0.3f;
         }},
        {"MP_calcPixelBleachBypass", 3,
         [](MP_Params* p) {
             p->p[0][0] = 0.6f;
             p->p[1][0] = 0.5f;
             // This curve rises and falls again, so a lookup that mixes up points changes the
             // picture.
             curve(p, 2, {0.2f, 0.5f, 0.9f, 1.0f, 0.7f, 0.4f});
         }},
        {"MP_calcPixelSinCity", 2,
         [](MP_Params* p) {
             curve(p, 0, {0.0f, 0.15f, 0.45f, 0.6f, 0.8f, 1.0f});
             p->p[1][2] = 0.9f;
             p->p[1][3] = 0.2f;
             p->p[1][4] = 0.1f;
         }},
        {"MP_calcPixelInvSinCity", 2,
         [](MP_Params* p) {
             curve(p, 0, {0.1f, 0.2f, 0.3f, 0.6f, 0.8f, 0.9f});
             p->p[1][2] = 0.1f;
             p->p[1][3] = 0.3f;
             p->p[1][4] = 0.9f;
         }},
    };
    return all;
}

// The operator's settings go in first and the blend cells after them, so the blend values win if a
// case ever touches its blend row. The ellipse takes the row after it: the vignette blends in row
// 5 and has its ellipse in row 6.
std::unique_ptr<MP_Params> variant(const Case& c, bool blended)
{
    auto p = block(10);
    c.set(p.get());
    p->p[c.blendRow][0] = blended ? 9.0f : 0.0f;
    p->p[c.blendRow][1] = blended ? 70.0f : 100.0f;
    if (blended)
        ellipse(p.get(), c.blendRow + 1);
    return p;
}

// Installed as the progress reporter, it asks for the cancel at the first report, when the run is
// already under way. The reported stage and fraction do not matter.
void cancelOnReport(int, float)
{
    MP_UI_SetCancelRequest(1);
}

}  // namespace

TEST(CentreLooksInvariance, SameBytesAtAnyThreadCountAndInPlace)
{
    const Image src = textured(61, 300);  // several rounds at every count
    for (const Case& c : cases())
        for (const bool blended : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (blended ? " blended" : " plain"));
            const auto p = variant(c, blended);
            // The single-thread picture is the reference. It must also differ from the source, or
            // an operator that does nothing would pass the comparisons below.
            const Image one = run(c.name, 1, *p, src);
            EXPECT_NE(largestDifference(src, one), 0);
            EXPECT_TRUE(sameImage(one, run(c.name, 3, *p, src)));
            EXPECT_TRUE(sameImage(one, run(c.name, 8, *p, src)));
            EXPECT_TRUE(sameImage(one, run(c.name, 3, *p, src, true)));
        }
}

TEST(CentreLooksInvariance, CancelledRunWritesNothing)
{
    const Image src = textured(40, 700);
    for (const Case& c : cases())
        for (const bool early : {true, false}) {
            if (!early && !c.throughScratch)
                continue;  // pixel looks write their rows as they go
            for (const bool inPlace : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + (inPlace ? " in place" : "") + (early ? " before" : " during"));
                auto p = variant(c, true);
                // One thread and 700 rows make the moment of the cancel repeatable. The request or
                // the reporter is set after the start and before the kernel call.
                MP_Init("", 1, 1920, 1080);
                if (early)
                    MP_UI_SetCancelRequest(1);
                else
                    MP_SetProgressEngineReporter(cancelOnReport);
                Image image = src;
                // Three different channel values make a stray write visible even if it puts a
                // channel in the wrong place.
                Image out = flat(src.width, src.height, 123, 456, 789);
                // The returned status is left unchecked; the buffers alone decide.
                MP_calcCPUKernel(c.name, src.width, src.height, image.data.data(),
                                 inPlace ? image.data.data() : out.data.data(), 6, 6, p.get(), 0, 0.0f, 1.0f);
                // The reporter, the stage number and the cancel request outlive the call, so they
                // are reset here or the next case would start with them.
                MP_SetProgressEngineReporter(nullptr);
                g_iProgressStageId = -1;
                MP_UI_SetCancelRequest(0);
                MP_Release();
                // For an in-place run this buffer is also the destination, so the one check covers
                // both the source and the output.
                EXPECT_TRUE(sameImage(src, image));
                if (!inPlace)
                    EXPECT_TRUE(sameImage(flat(src.width, src.height, 123, 456, 789), out));
            }
        }
}
