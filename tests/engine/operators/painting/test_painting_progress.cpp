// Progress of the painting drivers through the dispatcher's share: the
// pencil after every wave of its rows, light paint after the edges, each glow
// step and the end, hatching after every chunk of strokes, the brush strokes
// after every fourth pass.

#include "tests/engine/operators/painting/painting_fixture.h"

#include "engine/progress_values.h"

namespace {

using namespace paintingtest;

std::vector<float> g_paintingReports;

void recordPaintingReport(int, float fraction)
{
    g_paintingReports.push_back(fraction);
}

std::vector<float> progressOf(const char* name, const MP_Params& params, const Image& src)
{
    MP_Init("", 1, 1920, 1080);
    installPaintingTextures();
    g_paintingReports.clear();
    MP_SetProgressEngineReporter(recordPaintingReport);
    MP_Params copy = params;
    Image image = src;
    Image out = src;
    // The operator's share is [0.5, 0.7] of category 3.
    EXPECT_EQ(MP_calcCPUKernel(name, src.width, src.height, image.data.data(), out.data.data(), 6, 6, &copy, 3,
                               0.5f, 0.2f),
              MP_SUCCESS);
    // The engine's own passes report on the stored category too.
    MP_SetProgressEngineReporter(nullptr);
    g_iProgressStageId = -1;
    MP_Release();
    return g_paintingReports;
}

TEST(PaintingProgress, PencilAfterEveryWave)
{
    auto params = block(2);
    params->previewscalingfactor = 0.0f;
    params->p[3][1] = 100.0f;
    // 640 rows at one thread: ten waves of 64 rows.
    const std::vector<float> reports = progressOf("MP_calcPixelPencilPaint", *params, textured(8, 640));
    ASSERT_EQ(reports.size(), 10u);
    for (int k = 0; k < 10; ++k)
        EXPECT_FLOAT_EQ(reports[k], 0.5f + 0.2f * (float)(k + 1) / 10.0f) << "wave " << k;
}

TEST(PaintingProgress, LightPaintAfterEdgesGlowStepsAndEnd)
{
    auto params = block(1);
    params->previewscalingfactor = 0.1f;
    params->p[3][0] = 0.12f;  // two glow steps
    params->p[5][1] = 100.0f;
    const std::vector<float> reports = progressOf("MP_calcPixelLightPaint", *params, textured(20, 200));
    const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f};
    ASSERT_EQ(reports.size(), 4u);
    for (int k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(reports[k], 0.5f + 0.2f * expected[k]);
}

TEST(PaintingProgress, HatchingAfterEveryChunk)
{
    auto params = block(1);
    params->p[0][0] = 1.0f;
    params->p[4][1] = 100.0f;
    // (300 + 300) x 250 = 150,000 strokes: chunks at 0, 65,536 and 131,072.
    const std::vector<float> reports = progressOf("MP_calcPixelHatching", *params, textured(300, 300));
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_FLOAT_EQ(reports[0], 0.5f);
    EXPECT_FLOAT_EQ(reports[1], 0.5f + 0.2f * (65536.0f / 150000.0f));
    EXPECT_FLOAT_EQ(reports[2], 0.5f + 0.2f * (131072.0f / 150000.0f));
}

TEST(PaintingProgress, BrushStrokesAfterEveryFourthPass)
{
    // Nine passes: reports after passes 1, 5 and 9 of 0.9 of the share; the
    // final blend reports nothing.
    auto params = block(5);
    params->p[1][0] = 0.045f;
    params->p[2][0] = 0.05f;
    params->p[7][1] = 100.0f;
    const std::vector<float> reports = progressOf("MP_calcPixelPaintbrush", *params, textured(40, 30));
    ASSERT_EQ(reports.size(), 3u);
    for (int k = 0; k < 3; ++k)
        EXPECT_FLOAT_EQ(reports[k], 0.5f + 0.2f * ((float)(4 * k + 1) / 9.0f * 0.9f)) << "report " << k;
}

}  // namespace
