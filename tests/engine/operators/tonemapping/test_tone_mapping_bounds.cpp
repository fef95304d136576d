// Radii and images that reach past the tables or the image: a slider from a
// preset beyond its range, images narrower than the sampling step. Also run
// with the drivers built under AddressSanitizer and UndefinedBehaviorSanitizer.

#include "tone_mapping_fixture.h"

#include "engine/operators/frame/fast_path.h"

#include <gtest/gtest.h>

using namespace tmtest;

namespace {

class ToneMappingBounds : public ::testing::Test {
protected:
    void SetUp() override { MP_Init("", 3, 1920, 1080); }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_Release();
    }
};

// p[0][0] = 3 runs as kernelsize 500, as p[0][0] = 2 does with the same
// kernel shape; with the shape the dispatch makes for its radius (none, the
// radius being past 500) it still stays inside the tables.
TEST_F(ToneMappingBounds, PresetRadiusBeyondTheSliderIsCut)
{
    const int w = 37, h = 29;
    const Image in = noise(w, h, 21);
    for (const Member& m : kMembers) {
        auto wide = params(m.name, 2.0f, 0.5f);
        MP_Params beyond = *wide;
        beyond.p[0][0] = 3.0f;
        EXPECT_EQ(run(m, in, w, h, beyond), run(m, in, w, h, *wide)) << m.name;
        run(m, in, w, h, *params(m.name, 3.0f, 0.5f));
        beyond.p[6][1] = 50.0f;  // the masked walk
        run(m, in, w, h, beyond);
    }
    run(kMembers[0], in, w, h, *params("MP_calcPixelTMmeandiff", 3.0f, 0.5f));
    runLocal(in, w, h, *params("MP_calcPixelTMmeandiff", 3.0f, 0.5f));
}

// At r = 117 and step 13 most rows of a narrow image miss the column grid,
// and some pixels have no sample at all: they keep their compressed colour.
TEST_F(ToneMappingBounds, NarrowImagesAtALargeRadius)
{
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        for (int w = 1; w <= 12; ++w) {
            const int h = 9;
            const Image in = noise(w, h, 30 + w);
            for (const Member& m : kMembers) {
                auto p = params(m.name, 0.5f, 0.5f);
                p->tmedgeprotectmul = 0.5f;
                const Image first = run(m, in, w, h, *p);
                EXPECT_EQ(first, run(m, in, w, h, *p)) << m.name << " width " << w;
                p->p[6][1] = 70.0f;
                const Image masked = run(m, in, w, h, *p);
                EXPECT_EQ(masked, run(m, in, w, h, *p)) << m.name << " width " << w;
            }
            const auto p = params("MP_calcPixelTMmeandiff", 0.5f, 0.5f);
            EXPECT_EQ(runLocal(in, w, h, *p), runLocal(in, w, h, *p)) << "local, width " << w;
        }
    }
}

// The 3 x 3 worker on images 1 to 40 pixels wide and 1 to 4 rows high, so
// every ragged end of the sixteen-, eight- and one-pixel forms and every
// clamped row occurs, also with a luminance weight from a preset above 1:
// the fast forms give the reference's bytes.
TEST_F(ToneMappingBounds, UnitWorkerOnNarrowAndShortImages)
{
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        for (int h = 1; h <= 4; ++h) {
            for (int w = 1; w <= 40; ++w) {
                Image in = noise(w, h, 50 + w);
                in[0] = 65535;
                for (const Member& m : {kMembers[0], kMembers[1]}) {
                    for (float lumr : {0.3333f, 1.25f}) {
                        auto p = params(m.name, 0.0f, 0.5f);
                        p->tmedgeprotectmul = 0.5f;
                        p->lumr = lumr;
                        MP_SetOperatorFastPath(false);
                        const Image reference = run(m, in, w, h, *p);
                        MP_SetOperatorFastPath(true);
                        EXPECT_EQ(run(m, in, w, h, *p), reference) << m.name << " " << w << " x " << h << " " << lumr;
                    }
                }
                const auto p = params("MP_calcPixelTMmeandiff", 0.0f, 0.5f);
                MP_SetOperatorFastPath(false);
                const Image reference = runLocal(in, w, h, *p);
                MP_SetOperatorFastPath(true);
                EXPECT_EQ(runLocal(in, w, h, *p), reference) << "local " << w << " x " << h;
            }
        }
    }
}

}  // namespace
