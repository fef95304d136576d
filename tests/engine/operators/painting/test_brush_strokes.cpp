// Brush and watercolour strokes: stamps that paint nothing, the wax finish
// and its threshold, and values from presets (texture choice, strength).
// Thread counts, in-place runs, refused buffers and cancels are in the
// painting family's invariance table.

#include "tests/engine/operators/painting/painting_fixture.h"

#include "engine/operators/frame/fast_path.h"

#include <algorithm>
#include <functional>

namespace {

using namespace paintingtest;

std::unique_ptr<MP_Params> paintbrushBlock()
{
    auto p = block(5);
    p->p[0][0] = 0.3f;
    p->p[1][0] = 0.0f;  // 5 passes
    p->p[2][0] = 0.08f;  // radius 15 down to 3
    p->p[3][0] = 0.8f;
    p->p[4][0] = 0.2f;
    p->p[6][0] = 0.2f;
    p->p[6][1] = 0.8f;
    p->p[7][1] = 100.0f;
    return p;
}

std::unique_ptr<MP_Params> aquaBlock()
{
    auto p = block(1);
    p->previewscalingfactor = 0.25f;
    p->p[0][0] = 0.6f;
    p->p[1][0] = 0.2f;
    p->p[2][0] = 0.6f;
    p->p[3][0] = 0.5f;
    p->p[5][0] = 0.2f;
    p->p[7][1] = 100.0f;
    return p;
}

// Every stamp texel of alpha 3: green 896, never 1,024.
void faintStamps()
{
    installPaintingTextures();
    for (int slot = 440; slot <= 471; ++slot)
        setStamp(slot, 64, 64, [](int, int) { return 3; });
    for (int slot = 770; slot <= 785; ++slot)
        setStamp(slot, 128, 128, [](int, int) { return 3; });
}

TEST(BrushStrokes, StampsWithoutShapePaintNothing)
{
    const Image src = textured(83, 61);
    const Image brushed = run("MP_calcPixelPaintbrush", 3, *paintbrushBlock(), src, false, nullptr, 0, faintStamps);
    EXPECT_TRUE(sameImage(src, brushed));
    // Watercolour paper stays white where no stamp paints.
    const Image aqua = run("MP_calcPixelAquaPaintbrush", 3, *aquaBlock(), src, false, nullptr, 0, faintStamps);
    EXPECT_TRUE(sameImage(flat(src.width, src.height, 65535, 65535, 65535), aqua));
}

// Square stamps of full alpha.
void fullStamps()
{
    installPaintingTextures();
    for (int slot = 440; slot <= 471; ++slot)
        setStamp(slot, 64, 64, [](int, int) { return 255; });
}

TEST(BrushStrokes, FlatPictureTakesTheStrokeArithmetic)
{
    // 40007 everywhere: each stamp's colour is 40007 >> 3 = 5000, painted as
    // 40000. At full strength one stamp brings a pixel there; at half
    // strength the 14-bit mix and the 8-bit alpha step it 40007 -> 40003 ->
    // 40001 -> 40000.
    const Image src = flat(70, 50, 40007, 40007, 40007);
    for (const auto& [strength, steps] :
         {std::pair{1.0f, std::vector<int>{40007, 40000}}, std::pair{0.5f, std::vector<int>{40007, 40003, 40001, 40000}}}) {
        SCOPED_TRACE(strength);
        auto params = paintbrushBlock();
        params->p[3][0] = strength;
        const Image out = run("MP_calcPixelPaintbrush", 3, *params, src, false, nullptr, 0, fullStamps);
        int done = 0;
        for (size_t i = 0; i < out.data.size(); ++i) {
            ASSERT_NE(std::find(steps.begin(), steps.end(), (int)out.data[i]), steps.end()) << "value " << i;
            done += out.data[i] == 40000;
        }
        EXPECT_GT(done, (int)out.data.size() / 2);
    }
}

TEST(BrushStrokes, StrokesFollowThePicture)
{
    // A two-colour picture: every stroke is painted in a mean of the colours
    // under it, so each channel stays within the two colours' range, and the
    // halves far from the edge keep their own colour up to the >> 3 means.
    Image src = flat(120, 80, 48000, 16000, 8000);
    for (int y = 0; y < src.height; ++y)
        for (int x = src.width / 2; x < src.width; ++x) {
            src.at(x, y, 0) = 8000;
            src.at(x, y, 1) = 24000;
            src.at(x, y, 2) = 56000;
        }
    const Image out = run("MP_calcPixelPaintbrush", 3, *paintbrushBlock(), src);
    EXPECT_GT(largestDifference(src, out), 1000) << "strokes cross the edge";
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            ASSERT_TRUE(out.at(x, y, 0) >= 7990 && out.at(x, y, 0) <= 48000) << x << ", " << y;
            ASSERT_TRUE(out.at(x, y, 2) >= 7990 && out.at(x, y, 2) <= 56000) << x << ", " << y;
        }
    EXPECT_NEAR(out.at(5, 40, 0), 48000, 16);
    EXPECT_NEAR(out.at(115, 40, 2), 56000, 16);
}

TEST(BrushStrokes, WaxFinishAboveOnePercent)
{
    const Image src = textured(83, 61);
    auto params = paintbrushBlock();
    const Image strokes = run("MP_calcPixelPaintbrush", 3, *params, src);
    params->p[5][0] = 0.01f;
    EXPECT_TRUE(sameImage(strokes, run("MP_calcPixelPaintbrush", 3, *params, src))) << "0.01: no wax stage";

    // Above: the wax paint over the strokes, with the block the stage gets.
    params->p[5][0] = 0.6f;
    ellipse(params.get(), 8);
    MP_Params wax = *params;
    wax.p[0][0] = 0.1f;
    wax.p[1][0] = 0.5f;
    wax.p[2][0] = params->p[6][0];
    wax.p[2][1] = params->p[6][1];
    wax.p[3][0] = 0.0f;
    wax.p[3][1] = params->p[5][0] * 100.0f;
    std::memcpy(wax.p[4], params->p[8], sizeof wax.p[4]);
    auto plain = paintbrushBlock();
    ellipse(plain.get(), 8);  // the strokes themselves blend by the same geometry
    const Image expected = run("MP_calcPixelWaxPaint", 3, wax, run("MP_calcPixelPaintbrush", 3, *plain, src));
    EXPECT_GT(largestDifference(expected, run("MP_calcPixelPaintbrush", 3, *plain, src)), 0);
    EXPECT_TRUE(sameImage(expected, run("MP_calcPixelPaintbrush", 3, *params, src)));
}

TEST(BrushStrokes, ValuesFromPresets)
{
    const Image src = textured(50, 40);
    // A negative or too large brush choice is an empty slot: -1, nothing written.
    for (const char* name : {"MP_calcPixelPaintbrush", "MP_calcPixelAquaPaintbrush"}) {
        for (float choice : {-0.5f, 1.5f, std::nanf("")}) {
            SCOPED_TRACE(std::string(name) + " choice " + std::to_string(choice));
            auto params = std::string(name) == "MP_calcPixelPaintbrush" ? paintbrushBlock() : aquaBlock();
            params->p[0][0] = choice;
            expectRefused(name, *params, src);
        }
    }
    // Strengths, sizes and counts above 1 act as 1 (a strength of 3 would
    // overflow the 14-bit blend).
    auto one = paintbrushBlock();
    auto three = paintbrushBlock();
    one->p[3][0] = 1.0f;
    three->p[3][0] = 3.0f;
    EXPECT_TRUE(sameImage(run("MP_calcPixelPaintbrush", 3, *one, src), run("MP_calcPixelPaintbrush", 3, *three, src)));
    auto aquaOne = aquaBlock();
    auto aquaBig = aquaBlock();
    for (int row : {1, 2, 3, 4, 5, 6}) {
        aquaOne->p[row][0] = 1.0f;
        aquaBig->p[row][0] = 7.0f;
    }
    EXPECT_TRUE(
        sameImage(run("MP_calcPixelAquaPaintbrush", 3, *aquaOne, src), run("MP_calcPixelAquaPaintbrush", 3, *aquaBig, src)));
}

// Stamps with every alpha near the shape's threshold of 4, and full ones.
void thresholdStamps()
{
    installPaintingTextures();
    auto alpha = [](int x, int y) { return (x * 5 + y * 3) % 11 == 0 ? 255 : (x + 2 * y) % 9; };
    for (int slot = 440; slot <= 471; ++slot)
        setStamp(slot, 64, 64, alpha);
    for (int slot = 770; slot <= 785; ++slot)
        setStamp(slot, 128, 128, alpha);
}

TEST(BrushStrokes, VectorSpansGiveTheScalarBytes)
{
    // Stamps of many widths, clipped at every side, so that spans end in
    // scalar tails; full and partial strength; alphas around the threshold.
    const Image src = textured(131, 77);
    std::vector<std::pair<const char*, std::unique_ptr<MP_Params>>> cases;
    cases.emplace_back("MP_calcPixelPaintbrush", paintbrushBlock());
    cases.emplace_back("MP_calcPixelPaintbrush", paintbrushBlock());
    cases.back().second->p[3][0] = 1.0f;
    cases.emplace_back("MP_calcPixelAquaPaintbrush", aquaBlock());
    for (const auto& [name, params] : cases) {
        SCOPED_TRACE(name);
        for (auto textures : {installPaintingTextures, thresholdStamps}) {
            MP_SetOperatorFastPath(false);
            const Image scalar = run(name, 3, *params, src, false, nullptr, 0, textures);
            MP_SetOperatorFastPath(true);
            EXPECT_GT(largestDifference(scalar, src), 0);
            EXPECT_TRUE(sameImage(scalar, run(name, 3, *params, src, false, nullptr, 0, textures)));
        }
    }
}

TEST(BrushStrokes, TinyPictures)
{
    // Stamps far larger than the picture, one row or column, fewer rows than
    // bands; watercolour brushes of the least radius 2 (scale 0).
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<MP_Params>()>>> cases = {
        {"MP_calcPixelPaintbrush", paintbrushBlock},
        {"MP_calcPixelAquaPaintbrush", aquaBlock},
        {"MP_calcPixelAquaPaintbrush", [] {
             auto p = aquaBlock();
             p->previewscalingfactor = 0.0f;
             return p;
         }}};
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{1, 37}, std::pair{29, 1}, std::pair{5, 3}}) {
        const Image src = textured(w, h);
        for (const auto& [name, make] : cases) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(w) + " x " + std::to_string(h));
            const auto params = make();
            EXPECT_TRUE(sameImage(run(name, 1, *params, src), run(name, 8, *params, src)));
        }
    }
}

}  // namespace
