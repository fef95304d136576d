// Chalk paint: the paper tone of a flat picture, chalk along an edge, and
// the smoothing stage failing. Thread counts, in-place runs, refused buffers
// and cancels are in the painting family's invariance table.

#include "tests/engine/operators/painting/painting_fixture.h"

#include "engine/operators/frame/fast_path.h"
#include "engine/operators/frame/operator_passes.h"
#include "engine/scratch_buffer.h"

namespace {

using namespace paintingtest;

std::unique_ptr<MP_Params> chalkBlock()
{
    auto p = block(1);
    p->p[0][0] = 0.0f;
    p->p[1][0] = 1.0f;
    p->p[2][0] = 0.0f;
    p->p[4][0] = 0.5f;
    p->p[5][2] = 1.0f;  // red paper
    p->p[6][1] = 100.0f;
    return p;
}

TEST(ChalkPaint, FlatPictureShowsThePaperTone)
{
    // No edges, no chalk: 40000 x 0.5 + the paper x 65535 x 0.5 everywhere.
    const Image src = flat(45, 33, 40000, 40000, 40000);
    EXPECT_TRUE(sameImage(flat(45, 33, 52767, 20000, 20000), run("MP_calcPixelChalkPaint", 3, *chalkBlock(), src)));
}

// A step from an orange half (channel sum 100,000) to a blue one (55,000).
Image step()
{
    Image src = flat(90, 40, 60000, 30000, 10000);
    for (int y = 0; y < src.height; ++y)
        for (int x = src.width / 2; x < src.width; ++x) {
            src.at(x, y, 0) = 5000;
            src.at(x, y, 1) = 10000;
            src.at(x, y, 2) = 40000;
        }
    return src;
}

// Pixels farther than the widest cone (7 pixels here) from the step keep
// the paper tone. Along it the chalk takes the hue of its side at full
// brightness, (65535, 32767, 10922) on the orange side and (8191, 16383,
// 65535) on the blue one, so it lifts green over the orange paper tone
// (62767, 15000, 5000) and lifts blue and lowers red on the blue paper tone
// (35267, 5000, 20000).
void expectChalkAlongTheStep(const Image& src, const Image& out)
{
    const int edge = src.width / 2;
    int chalked[2] = {0, 0};
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const bool left = x < edge;
            const uint16_t paper[3] = {(uint16_t)(int)(src.at(x, y, 0) * 0.5f + 32767.5f),
                                       (uint16_t)(src.at(x, y, 1) / 2), (uint16_t)(src.at(x, y, 2) / 2)};
            if (x < edge - 8 || x >= edge + 8) {
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(out.at(x, y, c), paper[c]) << x << ", " << y;
                continue;
            }
            if (out.at(x, y, 0) == paper[0] && out.at(x, y, 1) == paper[1] && out.at(x, y, 2) == paper[2])
                continue;
            ++chalked[left ? 0 : 1];
            if (left) {
                EXPECT_GT(out.at(x, y, 1), paper[1]) << x << ", " << y;
            } else {
                EXPECT_GT(out.at(x, y, 2), paper[2]) << x << ", " << y;
                EXPECT_LT(out.at(x, y, 0), paper[0]) << x << ", " << y;
            }
        }
    EXPECT_GT(chalked[0], src.height) << "chalk on the orange side";
    EXPECT_GT(chalked[1], src.height) << "chalk on the blue side";
}

TEST(ChalkPaint, ChalkFollowsTheEdge)
{
    const Image src = step();
    expectChalkAlongTheStep(src, run("MP_calcPixelChalkPaint", 3, *chalkBlock(), src));
}

TEST(ChalkPaint, GrainChoiceOutsideTheSlotsIsEmpty)
{
    const Image src = step();
    for (float choice : {-0.5f, 1.5f, std::nanf("")}) {
        SCOPED_TRACE(choice);
        auto params = chalkBlock();
        params->p[0][0] = choice;
        expectRefused("MP_calcPixelChalkPaint", *params, src);
    }
}

TEST(ChalkPaint, TinyPictures)
{
    // Cones wider than the picture, one row or column, fewer rows than bands.
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{1, 37}, std::pair{29, 1}, std::pair{5, 3}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        const Image src = textured(w, h);
        EXPECT_TRUE(sameImage(run("MP_calcPixelChalkPaint", 1, *chalkBlock(), src),
                              run("MP_calcPixelChalkPaint", 8, *chalkBlock(), src)));
    }
}

TEST(ChalkPaint, FailedSmoothingReadsTheSource)
{
    // The min/max denoise refuses its band rows; the later stages read the
    // unsmoothed picture instead of an unfilled one, in place as well.
    if (!MP_OperatorVectorPath())
        GTEST_SKIP() << "the denoise takes a full plane without the vector path";
    const Image src = step();
    for (bool inPlace : {false, true}) {
        MP_Init("", 3, 1920, 1080);
        installPaintingTextures();
        static uint64_t refused;
        refused = (uint64_t)MP_OperatorBands() * 3 * src.width * 2;
        MP_SetAllocationHook([](uint64_t size) { return size != refused; });
        Image image = src;
        Image out = flat(src.width, src.height, 0, 0, 0);
        auto params = chalkBlock();
        const int result = MP_calcCPUKernel("MP_calcPixelChalkPaint", src.width, src.height, image.data.data(),
                                            inPlace ? image.data.data() : out.data.data(), 6, 6, params.get(), -1,
                                            0.0f, 1.0f);
        MP_SetAllocationHook(nullptr);
        MP_Release();
        EXPECT_EQ(result, MP_SUCCESS);
        expectChalkAlongTheStep(src, inPlace ? image : out);
    }
}

}  // namespace
