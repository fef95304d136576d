// Comic paint: grey stays grey whatever the line colour, and a thin dark line
// comes out in the line colour while the white around it stays untinted.

#include "tests/engine/operators/painting/painting_fixture.h"

namespace {

using namespace paintingtest;

std::unique_ptr<MP_Params> comicBlock()
{
    auto p = block(5);
    p->p[0][0] = 0.1f;  // radius 5
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.0f;
    p->p[3][0] = 1.0f;
    p->p[4][2] = 1.0f;  // red lines
    p->p[4][3] = 0.0f;
    p->p[4][4] = 0.0f;
    p->p[5][1] = 100.0f;
    return p;
}

TEST(ComicPaint, GreyStaysGrey)
{
    for (uint16_t v : {0, 1, 20000, 32768, 65535}) {
        const Image out = run("MP_calcPixelComicPaint", 3, *comicBlock(), flat(30, 20, v, v, v));
        for (size_t i = 0; i < out.data.size(); i += 3) {
            ASSERT_EQ(out.data[i], out.data[i + 1]) << "grey " << v;
            ASSERT_EQ(out.data[i], out.data[i + 2]) << "grey " << v;
        }
    }
}

TEST(ComicPaint, ThinLineTakesTheLineColour)
{
    Image src = flat(40, 30, 65535, 65535, 65535);
    for (int y = 0; y < 30; ++y)
        for (int c = 0; c < 3; ++c)
            src.at(20, y, c) = 0;
    const Image out = run("MP_calcPixelComicPaint", 3, *comicBlock(), src);
    for (int y = 0; y < 30; ++y) {
        EXPECT_GE(out.at(20, y, 0), 65534) << "y " << y;
        EXPECT_LE(out.at(20, y, 1), 1) << "y " << y;
        EXPECT_LE(out.at(20, y, 2), 1) << "y " << y;
        for (int x : {0, 14, 19, 21, 26, 39}) {
            EXPECT_EQ(out.at(x, y, 0), out.at(x, y, 1)) << "x " << x << ", y " << y;
            EXPECT_EQ(out.at(x, y, 0), out.at(x, y, 2)) << "x " << x << ", y " << y;
            EXPECT_GT(out.at(x, y, 0), 40000) << "x " << x << ", y " << y;
        }
    }
}

}  // namespace
