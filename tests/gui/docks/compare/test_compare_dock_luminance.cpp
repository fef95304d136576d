// The luminance threshold bar: thresholds and their gap, dragging the
// markers, and the double click back to a default.

#include "compare_dock_fixture.h"

#include <QSignalSpy>

namespace {

// Tests a bar on its own, with no dock around it. On a 220 pixel ramp the default thresholds 1/22
// and 21/22 sit 10 and 210 pixels along, and the 0.05 gap is 11 pixels.
class LuminanceBarTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_Init("", 2, 1920, 1080);
        bar.resize(228, 25);  // a ramp 220 pixels wide
        bar.Render(1);
        ASSERT_FALSE(bar.pixmap().isNull());
    }

    CLuminanceLabel bar{nullptr};
};

TEST_F(LuminanceBarTest, ThresholdsKeepTheirGap)
{
    EXPECT_FLOAT_EQ(bar.GetLower(), 1.0f / 22.0f);
    EXPECT_FLOAT_EQ(bar.GetUpper(), 21.0f / 22.0f);

    // The threshold being set wins and pushes the other one 0.05 away: upper 0.3 moves lower from
    // 0.4 to 0.25. At an end the gap shrinks: lower 0.98 would need upper at 1.03, so upper stops
    // at 1.0. Values are limited to the range 0 to 1, and the indexes 2 and -1 change nothing.
    const struct {
        float lower, upper;  // start
        int index;
        float value;
        float expectedLower, expectedUpper;
    } cases[] = {
        {0.4f, 0.9f, 1, 0.3f, 0.25f, 0.3f},
        {0.4f, 0.9f, 0, 0.98f, 0.98f, 1.0f},
        {0.4f, 0.9f, 1, 0.02f, 0.0f, 0.02f},
        {0.4f, 0.9f, 0, -3.0f, 0.0f, 0.9f},
        {0.4f, 0.9f, 2, 0.7f, 0.4f, 0.9f},
        {0.4f, 0.9f, -1, 0.7f, 0.4f, 0.9f},
    };
    for (const auto& c : cases) {
        bar.ResetThresholds();
        bar.SetThreshold(1, c.upper);
        bar.SetThreshold(0, c.lower);
        bar.SetThreshold(c.index, c.value);
        EXPECT_FLOAT_EQ(bar.GetLower(), c.expectedLower) << c.index << " " << c.value;
        EXPECT_FLOAT_EQ(bar.GetUpper(), c.expectedUpper) << c.index << " " << c.value;
    }
}

TEST_F(LuminanceBarTest, DraggingPushesTheOtherMarkerAndStopsAtTheEnds)
{
    const int y = bar.height() / 2;
    Hover(&bar, QPoint(bar.ColumnOf(bar.GetLower()), y));
    ASSERT_TRUE(bar.m_pMarkers[0]->m_bHovered);
    Press(&bar, QPoint(bar.ColumnOf(bar.GetLower()), y));
    // The pointer is beyond the right end. Unlike SetThreshold, a drag keeps the full gap there,
    // so lower stops at 0.95 instead of reaching 1.0.
    DragTo(&bar, QPoint(bar.width() + 40, y));
    EXPECT_FLOAT_EQ(bar.GetLower(), 0.95f);
    EXPECT_FLOAT_EQ(bar.GetUpper(), 1.0f);
    Release(&bar, QPoint(bar.width() + 40, y));
    EXPECT_FALSE(bar.m_pMarkers[0]->m_bDragging);

    bar.ResetThresholds();
    Hover(&bar, QPoint(bar.ColumnOf(bar.GetUpper()), y));
    Press(&bar, QPoint(bar.ColumnOf(bar.GetUpper()), y));
    DragTo(&bar, QPoint(-40, y));
    EXPECT_FLOAT_EQ(bar.GetUpper(), 0.05f);
    EXPECT_FLOAT_EQ(bar.GetLower(), 0.0f);
}

TEST_F(LuminanceBarTest, DoubleClickOnAHoveredMarkerRestoresItsDefault)
{
    QSignalSpy updates(&bar, &CLuminanceLabel::SigUpdate);
    bar.SetThreshold(0, 0.93f);
    bar.SetThreshold(1, 0.98f);
    const int y = bar.height() / 2;

    Hover(&bar, QPoint(10, y));  // over neither marker
    const int before = updates.count();
    SendMouse(&bar, QEvent::MouseButtonDblClick, QPoint(10, y), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(updates.count(), before);
    EXPECT_FLOAT_EQ(bar.GetUpper(), 0.98f);

    // The lower marker at 0.93 is 11 pixels away, too far to be hovered as well, so the double
    // click concerns the upper one alone.
    Hover(&bar, QPoint(bar.ColumnOf(0.98f), y));
    ASSERT_TRUE(bar.m_pMarkers[1]->m_bHovered);
    ASSERT_FALSE(bar.m_pMarkers[0]->m_bHovered);
    SendMouse(&bar, QEvent::MouseButtonDblClick, QPoint(bar.ColumnOf(0.98f), y), Qt::LeftButton, Qt::LeftButton);
    EXPECT_FLOAT_EQ(bar.GetUpper(), 21.0f / 22.0f);
    // Restoring upper to about 0.955 leaves 0.93 too close, so lower is pushed down to about
    // 0.905.
    EXPECT_FLOAT_EQ(bar.GetLower(), 21.0f / 22.0f - 0.05f);
    EXPECT_EQ(updates.count(), before + 2);
}

TEST_F(LuminanceBarTest, TooSmallABarKeepsItsPicture)
{
    const QImage before = bar.pixmap().toImage();
    bar.resize(6, 25);
    // At 228 pixels the ramp is 8 narrower than the bar, so 6 pixels leave no room for one and the
    // earlier pixmap stays in place.
    bar.Render(2);
    EXPECT_EQ(bar.pixmap().toImage(), before);
}

}  // namespace
