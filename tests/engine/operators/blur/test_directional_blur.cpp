// Directional blur and sharpen by name: the sample walk along the line
// (count, spacing, stride, panorama wrap), the box-blur forms, the sharpen,
// and the same bytes at 1, 3 and 8 threads and in place.

#include "tests/engine/operators/blur/centre_looks_fixture.h"

#include "engine/operators/blur/directional_blur.h"
#include "engine/operators/frame/fast_path.h"
#include "engine/scratch_buffer.h"

#include <cmath>

namespace {

using namespace centrelooks;

// Glow (strength) g, a line from (ax, ay) to (bx, by) in fractions, curve 1.
std::unique_ptr<MP_Params> line(float g, float ax, float ay, float bx, float by, float previewScale = 1.0f)
{
    auto p = block(1);
    p->p[0][0] = g;
    p->p[1][0] = ax;
    p->p[1][1] = ay;
    p->p[1][2] = bx;
    p->p[1][3] = by;
    flatCurve(p.get(), 2, 1.0f);
    p->p[3][1] = 100.0f;
    p->previewscalingfactor = previewScale;
    return p;
}

Image dot(int width, int height, int x, int y)
{
    Image image = flat(width, height, 0, 0, 0);
    for (int k = 0; k < 3; ++k)
        image.at(x, y, k) = 65535;
    return image;
}

std::vector<int> litColumns(const Image& image, int y)
{
    std::vector<int> lit;
    for (int x = 0; x < image.width; ++x)
        if (image.at(x, y, 1) > 0)
            lit.push_back(x);
    return lit;
}

}  // namespace

TEST(DirectionalBlur, ZeroLengthLineLeavesThePicture)
{
    const Image src = textured(48, 32);
    for (const char* name : {"MP_calcPixelDirBlur", "MP_calcPixelHorBlur", "MP_calcPixelVerBlur",
                             "MP_calcPixelDirSharpen"}) {
        const float g = std::string(name) == "MP_calcPixelDirSharpen" ? 1.0f : 0.0f;
        EXPECT_TRUE(sameImage(roundTrip(src), run(name, 3, *line(g, 0.4f, 0.3f, 0.4f, 0.3f), src))) << name;
    }
}

TEST(DirectionalBlur, SampleCountAndSpacingFollowTheLineAndPreviewScale)
{
    // A bright dot at column 2000 of a black row; a horizontal line across the
    // whole 4,000-pixel width. Every pixel whose samples meet the dot gets
    // 65535 / span.
    struct Case {
        float previewScale;
        int samples, spacing;
    };
    for (const Case c : {Case{1.0f, 500, 2}, Case{0.25f, 125, 8}}) {
        const Image out = run("MP_calcPixelDirBlur", 3, *line(0.0f, 0.0f, 0.5f, 1.0f, 0.5f, c.previewScale),
                              dot(4000, 3, 2000, 1));
        const std::vector<int> lit = litColumns(out, 1);
        ASSERT_EQ((int)lit.size(), c.samples) << c.previewScale;
        for (size_t i = 1; i < lit.size(); ++i)
            ASSERT_EQ(lit[i] - lit[i - 1], c.spacing);
        // The samples of pixel x start 500 pixels before it.
        EXPECT_EQ(lit.back(), 2500);
        EXPECT_EQ(out.at(lit[0], 1, 0), (uint16_t)(65535 / c.samples));
    }
}

TEST(DirectionalBlur, VerticalLineSmearsADotIntoAStreakAQuarterOfItsLength)
{
    // A 320-pixel vertical line: 80 samples one pixel apart.
    const Image out = run("MP_calcPixelDirBlur", 3, *line(0.0f, 0.5f, 0.1f, 0.5f, 0.9f), dot(40, 400, 20, 200));
    int lit = 0, first = -1, last = -1;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 40; ++x)
            if (out.at(x, y, 0) > 0) {
                ASSERT_EQ(x, 20);
                ++lit;
                first = first < 0 ? y : first;
                last = y;
            }
    EXPECT_EQ(lit, 80);
    EXPECT_EQ(last - first, 79);
    EXPECT_EQ(first, 161);
}

TEST(DirectionalBlur, LongLinesTakeAStrideAndStayInsideTheirTable)
{
    // A quarter length of 1,300 pixels at preview scale 0.999: stride 2 over
    // a span of 499, so the average of a white surround is 500/499 of white.
    // The black pixel's difference then reaches past the curve table; it
    // reads the table's last entry and stays black.
    Image src = flat(100, 3, 65535, 65535, 65535);
    for (int k = 0; k < 3; ++k)
        src.at(50, 1, k) = 0;
    const Image out = run("MP_calcPixelDirSharpen", 3, *line(1.0f, 0.0f, 0.5f, 52.0f, 0.5f, 0.999f), src);
    EXPECT_EQ(out.at(50, 1, 0), 0);
    // In panorama mode the samples wrap once and then stop at the edge.
    const Image wrapped =
        run("MP_calcPixelDirSharpen", 3, *line(1.0f, 0.0f, 0.5f, 52.0f, 0.5f, 0.999f), src, false, nullptr, 1);
    EXPECT_EQ(wrapped.at(50, 1, 0), 0);
}

TEST(DirectionalBlur, PanoramaWrapsSamplesLeavingOnTheLeft)
{
    // A 320-pixel horizontal line: pixel 10 samples columns -30 .. 49.
    const Image src = dot(200, 5, 195, 2);
    auto p = line(0.0f, 0.1f, 0.5f, 1.7f, 0.5f);
    const Image plain = run("MP_calcPixelDirBlur", 3, *p, src);
    const Image panorama = run("MP_calcPixelDirBlur", 3, *p, src, false, nullptr, 1);
    EXPECT_EQ(plain.at(10, 2, 0), 0);
    EXPECT_EQ(panorama.at(10, 2, 0), 65535 / 80);
    // Away from the edges both agree.
    EXPECT_EQ(plain.at(180, 2, 0), panorama.at(180, 2, 0));
    // The vector walk wraps as the reference does.
    MP_SetOperatorFastPath(false);
    const Image reference = run("MP_calcPixelDirBlur", 3, *p, textured(200, 5), false, nullptr, 1);
    MP_SetOperatorFastPath(true);
    EXPECT_TRUE(sameImage(reference, run("MP_calcPixelDirBlur", 3, *p, textured(200, 5), false, nullptr, 1)));
}

TEST(DirectionalBlur, InteriorAndEdgeSamplingGiveTheSameAverage)
{
    // A diagonal line on a textured picture, glow 0: each pixel is the
    // truncated average of its samples, whichever walk computed it.
    const Image src = textured(90, 70);
    const Image out = run("MP_calcPixelDirBlur", 3, *line(0.0f, 0.1f, 0.2f, 0.6f, 0.9f), src);
    const float ex = 90.0f * 0.6f - 90.0f * 0.1f, ey = 70.0f * 0.9f - 70.0f * 0.2f;
    const float qx = ex / 4.0f, qy = ey / 4.0f;
    const int span = (int)std::sqrt(qx * qx + qy * qy);
    const float sx = qx * 1.0f / (float)span, sy = qy * 1.0f / (float)span;
    const float norm = 1.0f / (float)span * MP_FLOAT_PIXEL_UNIT;
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 90; ++x) {
            float px = (float)x - ex / 8.0f, py = (float)y - ey / 8.0f;
            int64_t sum = 0;
            for (int k = 0; k < span; ++k) {
                sum += src.at(std::clamp((int)px, 0, 89), std::clamp((int)py, 0, 69), 1);
                px += sx;
                py += sy;
            }
            ASSERT_EQ(out.at(x, y, 1), MP_FloatToChannel((float)sum * norm)) << x << "," << y;
        }
}

TEST(DirectionalBlur, BoxFormsBlurAlongTheirAxisOnly)
{
    // A horizontal line: HorBlur smooths a vertical edge, VerBlur has radius
    // 0 and mixes each pixel with its own glow only.
    Image src = flat(64, 32, 10000, 10000, 10000);
    for (int y = 0; y < 32; ++y)
        for (int x = 32; x < 64; ++x)
            for (int k = 0; k < 3; ++k)
                src.at(x, y, k) = 50000;
    auto p = line(0.0f, 0.0f, 0.5f, 1.0f, 0.5f);
    const Image hor = run("MP_calcPixelHorBlur", 3, *p, src);
    EXPECT_GT(hor.at(31, 16, 0), 20000);
    EXPECT_LT(hor.at(32, 16, 0), 40000);
    p->p[0][0] = 0.5f;
    const Image ver = run("MP_calcPixelVerBlur", 3, *p, src);
    for (const uint16_t v : {10000, 50000}) {
        const float s = MP_ChannelToFloat(v);
        const float q = std::min((s * s + s * s) * 0.707f, 1.0f);
        const uint16_t expected = MP_FloatToChannel(0.5f * s + 0.5f * q);
        EXPECT_EQ(ver.at(v == 10000 ? 5 : 60, 9, 2), expected);
    }
}

TEST(DirectionalBlur, SharpenSteepensAnEdgeAndZeroStrengthKeepsIt)
{
    // A step at column 32 across a horizontal line: the dark side is pushed
    // darker, the bright side brighter.
    Image src = flat(64, 16, 20000, 20000, 20000);
    for (int y = 0; y < 16; ++y)
        for (int x = 32; x < 64; ++x)
            for (int k = 0; k < 3; ++k)
                src.at(x, y, k) = 45000;
    auto p = line(1.0f, 0.2f, 0.5f, 0.6f, 0.5f);
    const Image sharp = run("MP_calcPixelDirSharpen", 3, *p, src);
    EXPECT_LT(sharp.at(31, 8, 0), 20000);
    EXPECT_GT(sharp.at(33, 8, 0), 45000);
    EXPECT_EQ(sharp.at(5, 8, 0), roundTrip(20000));
    p->p[0][0] = 0.0f;
    EXPECT_TRUE(sameImage(roundTrip(src), run("MP_calcPixelDirSharpen", 3, *p, src)));
}

TEST(DirectionalBlur, SameBytesAtEveryThreadCountAndInPlace)
{
    const Image src = textured(96, 64);
    for (const char* name : {"MP_calcPixelDirBlur", "MP_calcPixelHorBlur", "MP_calcPixelVerBlur",
                             "MP_calcPixelDirSharpen"})
        for (const bool masked : {false, true}) {
            auto p = line(0.6f, 0.1f, 0.3f, 0.8f, 0.9f);
            if (masked) {
                p->p[3][0] = 3.0f;
                p->p[3][1] = 70.0f;
                ellipse(p.get(), 4);
            }
            const Image one = run(name, 1, *p, src);
            EXPECT_FALSE(sameImage(src, one)) << name;
            EXPECT_TRUE(sameImage(one, run(name, 3, *p, src))) << name << masked;
            EXPECT_TRUE(sameImage(one, run(name, 8, *p, src))) << name << masked;
            EXPECT_TRUE(sameImage(one, run(name, 3, *p, src, true))) << name << masked;
            // The vector walk of interior blocks gives the reference bits.
            MP_SetOperatorFastPath(false);
            const Image reference = run(name, 3, *p, src);
            MP_SetOperatorFastPath(true);
            EXPECT_TRUE(sameImage(reference, one)) << name << masked;
        }
}

TEST(DirectionalBlur, RefusedScratchWritesNothing)
{
    const Image src = textured(32, 20);
    for (const auto driver : {MP_calcPixelDirBlur, MP_calcPixelHorBlur, MP_calcPixelDirSharpen}) {
        MP_Init("", 3, 1920, 1080);
        MP_SetAllocationHook([](uint64_t) { return false; });
        auto p = line(0.5f, 0.1f, 0.1f, 0.9f, 0.7f);
        Image image = src;
        Image out = flat(32, 20, 5, 6, 7);
        const int status = driver(32, 20, image.data.data(), out.data.data(), 6, 6, p.get());
        MP_Release();
        MP_SetAllocationHook(nullptr);
        EXPECT_EQ(status, MP_OUTOFMEMORY);
        EXPECT_TRUE(sameImage(flat(32, 20, 5, 6, 7), out));
    }
}
