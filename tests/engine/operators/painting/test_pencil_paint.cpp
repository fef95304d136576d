// The pencil drawings: a flat picture and a single pixel take the stroke-free
// formula, the gradation curve decides how much drawing replaces the
// picture, and strokes appear along an edge only.

#include "tests/engine/operators/painting/painting_fixture.h"

#include "engine/operators/frame/float_convention.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/operators/painting/pencil_paint.h"

namespace {

using namespace paintingtest;

std::unique_ptr<MP_Params> pencilBlock(float curve)
{
    auto p = block(25);
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.5f;
    flatCurve(p.get(), 2, curve);
    p->p[3][1] = 100.0f;
    return p;
}

TEST(PencilPaint, FlatPictureAndSinglePixelTakeTheWhiteStroke)
{
    const auto params = pencilBlock(0.5f);
    for (int size : {8, 1}) {
        const Image out = run("MP_calcPixelPencilPaint", 3, *params, flat(size, size, 20000, 40000, 60000));
        EXPECT_TRUE(sameImage(flat(size, size, 42767, 52767, 62767), out)) << size << " x " << size;
    }
    // The colour form: (c x 0 + 1) x G + c x (1 - G) through the float convention.
    const float G = 0.5f;
    auto expected = [&](uint16_t c) {
        const float v = MP_ChannelToFloat(c);
        return MP_FloatToChannel((v * 0.0f + 1.0f) * G + v * (1.0f - G));
    };
    const Image colour = run("MP_calcPixelColorPencilPaint", 3, *params, flat(8, 8, 20000, 40000, 60000));
    EXPECT_TRUE(sameImage(flat(8, 8, expected(20000), expected(40000), expected(60000)), colour));
}

TEST(PencilPaint, CurveAtZeroKeepsThePictureBitForBit)
{
    const Image src = textured(64, 48);
    EXPECT_TRUE(sameImage(src, run("MP_calcPixelPencilPaint", 3, *pencilBlock(0.0f), src)));
}

TEST(PencilPaint, CurveAtOneDrawsStrokesAlongAStepOnly)
{
    // Black left half, white right half.
    Image src = flat(80, 40, 0, 0, 0);
    for (int y = 0; y < 40; ++y)
        for (int x = 40; x < 80; ++x)
            for (int c = 0; c < 3; ++c)
                src.at(x, y, c) = 65535;
    for (const char* name : {"MP_calcPixelPencilPaint", "MP_calcPixelColorPencilPaint"}) {
        SCOPED_TRACE(name);
        auto params = pencilBlock(1.0f);
        params->p[0][0] = 1.0f;
        params->p[1][0] = 1.0f;
        const Image out = run(name, 3, *params, src);
        for (int y = 0; y < 40; ++y) {
            // Farther than the radius from the step: white paper.
            for (int x : {0, 10, 14, 66, 79})
                EXPECT_EQ(out.at(x, y, 1), 65535) << "x " << x << ", y " << y;
            // Beside the step: a dark stroke (the colour form keeps white white).
            EXPECT_LT(out.at(39, y, 1), 40000) << "y " << y;
            if (std::string(name) == "MP_calcPixelPencilPaint") {
                EXPECT_LT(out.at(40, y, 1), 40000) << "y " << y;
            }
        }
    }
}

TEST(PencilPaint, RadiusIsAtLeastTwoAndWithinTheKernelTable)
{
    auto params = pencilBlock(1.0f);
    const std::pair<float, int> table[] = {{0.0f, 2}, {0.05f, 2}, {0.5f, 12}, {1.0f, 25}, {100.0f, 500}, {-1.0f, 2}};
    for (const auto& [scale, radius] : table) {
        params->previewscalingfactor = scale;
        EXPECT_EQ(MP_PencilRadius(params.get()), radius) << "previewscalingfactor " << scale;
    }
}

TEST(PencilPaint, FastFormGivesTheReferenceBits)
{
    // Wide enough for eight-pixel spans beside the edge columns of radius 12.
    const Image src = textured(131, 40);
    auto params = pencilBlock(0.7f);
    params->previewscalingfactor = 0.5f;
    MP_CalcKernelShapeTable(12, params.get());
    for (const char* name : {"MP_calcPixelPencilPaint", "MP_calcPixelColorPencilPaint"})
        for (int panorama : {0, 1}) {
            MP_SetOperatorFastPath(false);
            const Image reference = run(name, 3, *params, src, false, nullptr, panorama);
            MP_SetOperatorFastPath(true);
            EXPECT_TRUE(sameImage(reference, run(name, 3, *params, src, false, nullptr, panorama)))
                << name << (panorama ? " panorama" : "");
        }
}

}  // namespace
