// The compare view's split line: its geometry over an image area, and the
// pointer handling through the dock's real picture.

#include "compare_dock_fixture.h"

#include <QPushButton>
#include <QTest>

#include <cmath>

namespace {

// An image area from (0, 0) to (w, h), inclusive, as the view sets it.
CCompareSplit SplitOver(int w, int h, unsigned orientation, float position)
{
    CCompareSplit split;
    BoundedRect rect;
    // The upper end of a range is exclusive: SetRangeX(0, 201) lets Maximize() reach x = 200.
    // Without the + 1 the area would end one pixel short.
    rect.SetRangeX(0, w + 1);
    rect.SetRangeY(0, h + 1);
    rect.Maximize();
    split.SetImageRect(rect);
    split.m_uOrientation = orientation;
    split.m_fPosition.SetValue(position);
    return split;
}

TEST(CompareSplitGeometry, ImageAreaIsInclusiveAndEmptyBelowTenPixels)
{
    const CCompareSplit split = SplitOver(200, 100, CCompareSplit::eVERTICAL, 0.5f);
    EXPECT_EQ(split.m_rImage.ToRect(), QRect(QPoint(0, 0), QPoint(200, 100)));
    EXPECT_FALSE(split.IsImageRectEmpty());

    CCompareSplit tiny = SplitOver(200, 100, CCompareSplit::eVERTICAL, 0.5f);
    BoundedRect small;
    small.SetRangeX(0, 300);
    small.SetRangeY(0, 300);
    small.SetValues(20, 20, 29, 200);  // 9 pixels wide
    tiny.SetImageRect(small);
    EXPECT_TRUE(tiny.IsImageRectEmpty());
    float line[4];
    // The array is uninitialised, so the sum below relies on GetRelativeLine() writing all four
    // values even for an empty area.
    tiny.GetRelativeLine(line);
    EXPECT_EQ(line[0] + line[1] + line[2] + line[3], 0.0f);
}

TEST(CompareSplitGeometry, DiagonalSpanIsTheWidthAcrossTheDiagonal)
{
    for (auto [w, h] : {std::pair{200, 100}, std::pair{100, 100}, std::pair{90, 300}}) {
        const CCompareSplit split = SplitOver(w, h, CCompareSplit::eDIAGONAL1, 0.5f);
        // A corner beside the diagonal lies w * h / sqrt(w * w + h * h) from it, and there is one
        // on each side, hence the factor 2. For 200 x 100 that is 40000 / 223.6, about 178.9.
        EXPECT_NEAR(split.GetSpan(), 2.0 * w * h / std::sqrt(double(w) * w + double(h) * h), 1e-3) << w << "x" << h;
    }
    EXPECT_FLOAT_EQ(SplitOver(200, 100, CCompareSplit::eVERTICAL, 0.5f).GetSpan(), 200.0f);
    EXPECT_FLOAT_EQ(SplitOver(200, 100, CCompareSplit::eHORIZONTAL, 0.5f).GetSpan(), 100.0f);
}

TEST(CompareSplitGeometry, LineStaysAMarginInsideItsSpan)
{
    struct Case {
        unsigned orientation;
        float position;
        QLine expected;
    };
    // Over a width of 200 the margin of 10 limits x to 10..190; over a height of 100 it limits y
    // to 10..90.
    const Case cases[] = {
        {CCompareSplit::eVERTICAL, 0.0f, QLine(10, 0, 10, 100)},
        {CCompareSplit::eVERTICAL, 1.0f, QLine(190, 0, 190, 100)},
        {CCompareSplit::eVERTICAL, 0.5f, QLine(100, 0, 100, 100)},
        {CCompareSplit::eHORIZONTAL, 0.0f, QLine(0, 90, 200, 90)},  // position 0 is at the bottom
        {CCompareSplit::eHORIZONTAL, 1.0f, QLine(0, 10, 200, 10)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitOver(200, 100, c.orientation, c.position).GetSplitLine(), c.expected)
            << c.orientation << " at " << c.position;

    // Diagonals: 20 pixels from the corner they approach, clipped to the area.
    const struct {
        unsigned orientation;
        float position;
        QPoint corner;
    } diagonals[] = {{CCompareSplit::eDIAGONAL1, 0.0f, {0, 0}},
                     {CCompareSplit::eDIAGONAL1, 1.0f, {200, 100}},
                     {CCompareSplit::eDIAGONAL2, 0.0f, {0, 100}},
                     {CCompareSplit::eDIAGONAL2, 1.0f, {200, 0}}};
    for (const auto& d : diagonals) {
        const CCompareSplit split = SplitOver(200, 100, d.orientation, d.position);
        // Without a margin the two extreme lines would pass through opposite corners. These lie on
        // different sides of their lines, so only the size of the distance counts.
        EXPECT_NEAR(std::fabs(split.DistanceToLine(d.corner)), 20.0f, 1.5f) << d.orientation << " at " << d.position;
        const QLine line = split.GetSplitLine();
        for (const QPoint& end : {line.p1(), line.p2()})
            EXPECT_TRUE(split.m_rImage.ToRect().contains(end)) << end.x() << "," << end.y();
    }
}

TEST(CompareSplitGeometry, SpanOfAtMostTwiceTheMarginKeepsTheLineCentred)
{
    for (float position : {0.0f, 1.0f}) {
        // With a width of 20 the lower limit 10 and the upper limit 20 - 10 meet, so positions 0
        // and 1 both give x = 10.
        EXPECT_EQ(SplitOver(20, 100, CCompareSplit::eVERTICAL, position).GetSplitLine(), QLine(10, 0, 10, 100));
        // A 28 x 28 area spans about 39.6 across its diagonal: within twice 20.
        const CCompareSplit square = SplitOver(28, 28, CCompareSplit::eDIAGONAL2, position);
        ASSERT_LE(square.GetSpan(), 40.0f);
        EXPECT_NEAR(square.DistanceToLine(QPoint(14, 14)), 0.0f, 1.0f);
    }
}

TEST(CompareSplitGeometry, RelativeLineIsInFractionsOfTheArea)
{
    float line[4];
    // 0.25 of 200 is x = 50, clear of both margins, and comes back as 0.25. The margin cuts
    // positions off at the ends and does not squeeze the range: 10 + 0.25 * 180 would be 55, a
    // fraction of 0.275.
    SplitOver(200, 100, CCompareSplit::eVERTICAL, 0.25f).GetRelativeLine(line);
    EXPECT_FLOAT_EQ(line[0], 0.25f);
    EXPECT_FLOAT_EQ(line[1], 0.0f);
    EXPECT_FLOAT_EQ(line[2], 0.25f);
    EXPECT_FLOAT_EQ(line[3], 1.0f);
}

// Sends mouse input to the picture label of a shown dock and reads the result from that dock's
// split. The tests rely on the line starting upright.
class CompareSplitPointerTest : public CompareDockTest
{
protected:
    void SetUp() override
    {
        CompareDockTest::SetUp();
        ShowDock(dock);
        label = dock.m_pCompareLabel;
        area = Split(dock).m_rImage.ToRect();
        // From 101 pixels on, a click at a quarter of the width is at least 25 from the left edge,
        // clear of the margin of 10. A failure here keeps the test body from running.
        ASSERT_GT(area.width(), 100);
    }
    int LineX() const { return Split(dock).GetSplitLine().x1(); }
    // Worked out anew on each call, so after a drag it gives the line's new place.
    QPoint OnLine() const { return Split(dock).GetSplitCentre(); }

    CCompareDockWidget dock{nullptr, {}};
    CCompareLabel* label = nullptr;
    QRect area;
};

TEST_F(CompareSplitPointerTest, DraggedLineStopsTenPixelsInsideTheSpan)
{
    Hover(label, OnLine());
    ASSERT_TRUE(Split(dock).m_bHovered);
    Press(label, OnLine());
    ASSERT_TRUE(Split(dock).m_bDragging);
    DragTo(label, QPoint(-50, OnLine().y()));
    EXPECT_EQ(LineX(), area.left() + 10);
    DragTo(label, QPoint(area.right() + 80, OnLine().y()));
    // right() - left() is the span between the inclusive edges; width() would be one more. For an
    // area of 0..200 the line stops at 190.
    EXPECT_EQ(LineX(), area.left() + (area.right() - area.left()) - 10);
    Release(label, QPoint(area.right() + 80, OnLine().y()));
    EXPECT_FALSE(Split(dock).m_bDragging);
}

TEST_F(CompareSplitPointerTest, ClickAwayFromTheLineMovesItUnderThePointerAndDragsOn)
{
    const QPoint click(area.left() + area.width() / 4, area.center().y());
    // Hovering first shows that the point is not on the line, so the press has to move the line
    // and not just grab it.
    Hover(label, click);
    ASSERT_FALSE(Split(dock).m_bHovered);
    Press(label, click);
    EXPECT_NEAR(LineX(), click.x(), 1);
    EXPECT_TRUE(Split(dock).m_bDragging);
    DragTo(label, click + QPoint(30, 5));
    EXPECT_NEAR(LineX(), click.x() + 30, 1);
    // The picture follows: left of the new line red, right of it blue.
    const QImage picture = Picture(dock);
    // The line is now at click.x() + 30, give or take one pixel, so samples 5 pixels to either
    // side stay on their own half.
    EXPECT_EQ(picture.pixel(click.x() + 25, click.y()), kRed);
    EXPECT_EQ(picture.pixel(click.x() + 35, click.y()), kBlue);
}

TEST_F(CompareSplitPointerTest, MoveWithAButtonHeldButNoDragChangesNothing)
{
    const float position = Split(dock).m_fPosition.value;
    // A move with the button down but no press before it: it does not turn hovering on here, nor
    // turn it off further down, 40 pixels from the line.
    DragTo(label, OnLine());
    EXPECT_FALSE(Split(dock).m_bHovered);
    EXPECT_FLOAT_EQ(Split(dock).m_fPosition.value, position);

    Hover(label, OnLine());
    DragTo(label, OnLine() + QPoint(40, 0));
    EXPECT_TRUE(Split(dock).m_bHovered);
    EXPECT_FLOAT_EQ(Split(dock).m_fPosition.value, position);
}

TEST_F(CompareSplitPointerTest, LeavingEndsADragAndOrientationClicksRecentre)
{
    Hover(label, OnLine());
    Press(label, OnLine());
    DragTo(label, OnLine() + QPoint(50, 0));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    EXPECT_FALSE(Split(dock).m_bDragging);
    EXPECT_FALSE(Split(dock).m_bHovered);
    ASSERT_GT(Split(dock).m_fPosition.value, 0.55f);

    QTest::mousePress(dock.m_pOrientationButtons[0], Qt::LeftButton);  // the current one
    // Read before the release: the press alone recentres the line, even though the orientation
    // stays the same.
    EXPECT_FLOAT_EQ(Split(dock).m_fPosition.value, 0.5f);
    QTest::mouseRelease(dock.m_pOrientationButtons[0], Qt::LeftButton);
    for (int id = 1; id < 4; ++id) {
        Split(dock).m_fPosition.SetValue(0.1f);
        QTest::mousePress(dock.m_pOrientationButtons[id], Qt::LeftButton);
        // Buttons count from 0 and orientations from 1, so button 3 selects orientation 4.
        EXPECT_EQ(Split(dock).m_uOrientation, unsigned(id + 1));
        EXPECT_FLOAT_EQ(Split(dock).m_fPosition.value, 0.5f);
        QTest::mouseRelease(dock.m_pOrientationButtons[id], Qt::LeftButton);
    }
}

}  // namespace
