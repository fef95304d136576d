// The 56 gradient pictures: where each family is white and how its reach
// shrinks in the first four and grows in the last four.

#include "gui/selective/sp_gradients.h"

#include <gtest/gtest.h>

namespace {

int gradientGrey(int number, int x, int y)
{
    return qGray(SePa_GradientPicture(number).pixel(x, y));
}

}  // namespace

TEST(GradientPictures, FamiliesAreWhereTheirNamesSay)
{
    EXPECT_TRUE(SePa_GradientPicture(0).isNull());
    EXPECT_TRUE(SePa_GradientPicture(57).isNull());
    EXPECT_EQ(SePa_GradientPicture(56).size(), QSize(80, 80));
    EXPECT_EQ(SePa_GradientName(7), "Gradient07");

    struct Case {
        int number;
        int whiteX, whiteY;  // a place that is white
        int blackX, blackY;  // a place that is black
    };
    const Case cases[] = {
        {1, 40, 0, 40, 79},   // white at the top
        {8, 40, 79, 40, 0},   // white at the bottom
        {9, 0, 40, 79, 40},   // left
        {16, 79, 40, 0, 40},  // right
        {17, 0, 0, 79, 79},   // upper-left
        {24, 79, 0, 0, 79},   // upper-right
        {25, 0, 79, 79, 0},   // lower-left
        {32, 79, 79, 0, 0},   // lower-right
        {33, 40, 40, 40, 0},  // a horizontal band in the centre
        {40, 40, 0, 40, 40},  // black band in the centre on white
        {41, 40, 40, 0, 40},  // a vertical band
        {49, 40, 40, 0, 0},   // a disc
        {56, 0, 0, 40, 40},   // black disc on white
    };
    for (const Case& c : cases) {
        EXPECT_GT(gradientGrey(c.number, c.whiteX, c.whiteY), 240) << c.number;
        EXPECT_LT(gradientGrey(c.number, c.blackX, c.blackY), 15) << c.number;
    }
    // The reach shrinks over the first four and grows over the last four.
    EXPECT_GT(gradientGrey(1, 40, 30), gradientGrey(2, 40, 30));
    EXPECT_GT(gradientGrey(3, 40, 15), gradientGrey(4, 40, 15));
    EXPECT_LT(gradientGrey(5, 40, 50), gradientGrey(6, 40, 50));
}
