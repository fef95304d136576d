// The cursor set: arrows until it is built, then the drawn images with their
// hot spots.

#include "gui/widgets/cursors.h"

#include <QPixmap>
#include <gtest/gtest.h>

TEST(Cursors, ArrowsUntilBuiltThenDrawnWithTheirHotSpots)
{
    const GUI::CCursor* all[] = {&GUI::CursorArrow,       &GUI::CursorPipette,     &GUI::CursorClosedHand,
                            &GUI::CursorOpenHand,    &GUI::CursorCross,       &GUI::CursorPaint,
                            &GUI::CursorPaintStamp,  &GUI::CursorSmooth,      &GUI::CursorSmoothStamp,
                            &GUI::CursorDeGhost,     &GUI::CursorClear,       &GUI::CursorClearStamp,
                            &GUI::CursorDragDirection, &GUI::CursorFill};
    // Another case of this program (a window it built) may have built them
    // already: start from none built, as a new application does.
    GUI::ReleaseCursors();
    for (const GUI::CCursor* cursor : all)
        EXPECT_EQ((*cursor)->shape(), Qt::ArrowCursor);

    GUI::InitCursors();
    for (const GUI::CCursor* cursor : all) {
        EXPECT_EQ((*cursor)->shape(), Qt::BitmapCursor);
        EXPECT_EQ((*cursor)->pixmap().size(), QSize(32, 32));
    }
    EXPECT_EQ(GUI::CursorPipette->hotSpot(), QPoint(0, 29));
    EXPECT_EQ(GUI::CursorCross->hotSpot(), QPoint(16, 15));
    EXPECT_EQ(GUI::CursorFill->hotSpot(), QPoint(10, 21));

    // The tip of the pipette is drawn on its hot spot.
    EXPECT_GT(GUI::CursorPipette->pixmap().toImage().pixelColor(0, 29).alpha(), 0);

    // A second build gives the same set.
    const QImage cross = GUI::CursorCross->pixmap().toImage();
    GUI::InitCursors();
    EXPECT_EQ(GUI::CursorCross->pixmap().toImage(), cross);
    EXPECT_EQ(GUI::CursorCross->hotSpot(), QPoint(16, 15));
}

TEST(Cursors, ReleaseGivesBackTheArrowsAndFreesTheImages)
{
    GUI::InitCursors();
    ASSERT_EQ(GUI::CursorPaint->shape(), Qt::BitmapCursor);
    // The application object runs this when it goes, so no image outlives it.
    GUI::ReleaseCursors();
    EXPECT_EQ(GUI::CursorPaint->shape(), Qt::ArrowCursor);
    EXPECT_TRUE(GUI::CursorPaint->pixmap().isNull());
}
