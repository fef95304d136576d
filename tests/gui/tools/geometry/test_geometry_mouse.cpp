// Shapes edited with the mouse on the painter's view: handles, resizing,
// moving, clicks that must change nothing, and the grab radius of handles.

#include "tests/gui/tools/geometry/geometry_painter_fixture.h"

#include <QSignalSpy>

namespace geometrytest {
namespace {

using GeometryMouse = GeometryPainterTest;

// Slot 0 as a shape of the given half-size in view pixels around the
// image's centre, selected, with fresh handles.
void placeShape(CGeometryPainter* painter, int halfWidth, int halfHeight)
{
    // Adds through the label rather than writing slot 0 directly, so the new shape ends up
    // selected. It lands in slot 0 only while the list is empty, so call this once, before other
    // shapes exist.
    CGeometryLabel* label = painter->Label();
    label->AddGeometry(true);
    CGeometry* shape = label->Slot(0);
    // The radius has to be set before OnUpdate, which lays out the handles; in the other order
    // they would still sit on the default outline.
    shape->SetRadiusPx(halfWidth, halfHeight);
    painter->OnUpdate();
}

// The steps run in order on one shape, and each starts from what the one before left behind: the
// resize leaves it narrow and selected, the move leaves it at a corner of the image, and only the
// last press drops the selection.
TEST_F(GeometryMouse, HandlesResizeAndMoveTheSelectedShape)
{
    run([&] {
        enter();
        placeShape(m_painter.get(), 40, 60);
        CGeometry* shape = slot(0);
        // A failed ASSERT leaves only this lambda; run() then closes the window, so the modal loop
        // still ends.
        ASSERT_EQ(shape->RadiusPx(), QPoint(40, 60));
        const QPoint c = shape->CenterPx();

        // Corners and the left and right bars show; top and bottom need a
        // half-width above 42.
        const bool visible[8] = {true, true, true, true, true, false, true, false};
        // With a half-width of 40 only handles 5 and 7, the top and bottom bars, are hidden.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(shape->Handle(i).bVisible, visible[i]) << i;

        // storedWrites is the number of valueUpdated signals the whole gesture may cause, so a
        // drag counts once however many moves it has.
        struct SCase {
            const char* what;
            std::function<void()> gesture;
            std::function<void()> check;
            int storedWrites;
        };
        QSignalSpy stored(m_picker.get(), &HDRPositionPicker::valueUpdated);
        QSignalSpy selections(shape, &CGeometry::SigSelectionChanged);
        const SCase cases[] = {
            {"right handle past the centre",
             [&] {
                 const QPoint h = shape->Handle(6).position;
                 hover(label(), h);
                 press(label(), h);
                 EXPECT_EQ(shape->State(), eGEOSTATE_RESIZING);
                 // The pointer ends 30 pixels left of the centre. The half-width stops at 11
                 // instead of turning over to 30, and the centre stays where it was.
                 dragTo(label(), QPoint(c.x() - 30, h.y()));
                 release(label(), QPoint(c.x() - 30, h.y()));
             },
             [&] {
                 EXPECT_EQ(shape->RadiusPx(), QPoint(11, 60));
                 EXPECT_EQ(shape->CenterPx(), c);
                 EXPECT_EQ(shape->State(), eGEOSTATE_SELECTED);
             },
             1},
            {"centre beyond the left edge",
             [&] {
                 press(label(), c);
                 EXPECT_EQ(shape->State(), eGEOSTATE_MOVING);
                 // Both targets lie outside the view, which is 616 pixels high, so the relative
                 // centre is held at 0 across and 1 down.
                 dragTo(label(), QPoint(-200, c.y() + 500));
                 release(label(), QPoint(-200, c.y() + 500));
             },
             [&] {
                 EXPECT_EQ(shape->Data().fCenterX.value, 0.0f);
                 EXPECT_EQ(shape->Data().fCenterY.value, 1.0f);
                 EXPECT_EQ(shape->State(), eGEOSTATE_SELECTED);
             },
             1},
            {"right click on the shape",
             [&] {
                 // Read again instead of using c, because the step before moved the shape away
                 // from there.
                 const QPoint at = shape->CenterPx();
                 press(label(), at, Qt::RightButton);
                 release(label(), at, Qt::RightButton);
             },
             [&] {
                 EXPECT_EQ(shape->State(), eGEOSTATE_SELECTED);
                 EXPECT_EQ(shape->Data().fCenterX.value, 0.0f);
             },
             0},
            {"left press on empty image",
             [&] {
                 // The shape now sits at the bottom left corner, so a point 5 pixels inside the
                 // top right corner is clear of it and its handles.
                 const BoundedRect& image = label()->ImageRect();
                 const QPoint empty(image.Right() - 5, image.Top() + 5);
                 press(label(), empty);
                 release(label(), empty);
             },
             [&] {
                 EXPECT_EQ(label()->SelectedIndex(), -1);
                 EXPECT_FALSE(top()->m_pExponentSlider->Slider()->isEnabled());
                 EXPECT_FALSE(bottom()->m_pDeleteButton->isEnabled());
             },
             0},
        };
        for (const SCase& step : cases) {
            // Both spies are emptied before each gesture so that the counts belong to that step
            // alone.
            stored.clear();
            selections.clear();
            step.gesture();
            step.check();
            EXPECT_EQ(stored.count(), step.storedWrites) << step.what;
            // Holds for the last step too: the press that drops the selection sends no
            // SigSelectionChanged from this shape.
            EXPECT_EQ(selections.count(), 0) << step.what;
        }
    });
}

TEST_F(GeometryMouse, ADraggedShapeStoresThePointItWasDroppedOn)
{
    // Element 0 is the kind (1 positive, 2 negative), 1 and 2 the radii, 3 to 5 sharpness,
    // exponent and intensity, 6 and 7 the relative centre.
    setGroup(*m_picker, 0, {1.0f, 0.1f, 0.1f, 0.5f, 0.5f, 1.0f, 0.3f, 0.3f});
    run([&] {
        enter();
        CGeometry* shape = slot(0);
        const BoundedRect& image = label()->ImageRect();
        const QPoint from = shape->CenterPx();
        const QPoint to(image.Left() + 700, image.Top() + 100);
        QSignalSpy stored(m_picker.get(), &HDRPositionPicker::valueUpdated);
        // The shape is taken 3 and 2 pixels off its centre and dropped with the same offset, so
        // the centre itself must land on "to" and not jump to the pointer.
        hover(label(), from + QPoint(3, 2));
        EXPECT_EQ(shape->State(), eGEOSTATE_HOVER);
        press(label(), from + QPoint(3, 2));
        // A stop on the way with another offset: the end position must depend on the last move
        // only, not on the path.
        dragTo(label(), to + QPoint(-10, 10));
        dragTo(label(), to + QPoint(3, 2));
        EXPECT_EQ(stored.count(), 0);
        release(label(), to + QPoint(3, 2));
        EXPECT_EQ(stored.count(), 1);
        const Group g = groupOf(*m_picker, 0);
        const float ex = static_cast<float>(image.Right() - image.Left());
        const float ey = static_cast<float>(image.Bottom() - image.Top());
        // The tolerance is one view pixel. On an image drawn 900 pixels wide, 700 pixels would be
        // 0.778, give or take 0.0011.
        EXPECT_NEAR(g[6], 700.0f / ex, 1.0f / ex);
        EXPECT_NEAR(g[7], 100.0f / ey, 1.0f / ey);
        EXPECT_EQ(g[0], 1.0f);
        EXPECT_FLOAT_EQ(g[1], 0.1f);
    });
}

TEST_F(GeometryMouse, GrabRadiusFollowsTheNearestHandleOfTheRowOrColumn)
{
    run([&] {
        placeShape(m_painter.get(), 200, 150);
        CGeometry* shape = slot(0);
        // Hidden handles do not count as neighbours, so the test starts with none and shows them
        // one at a time. Positions are then written by hand, without an OnUpdate that would lay
        // them out anew.
        for (int i = 0; i < 8; ++i)
            shape->Handle(i).bVisible = false;
        SGeometryHandle& topLeft = shape->Handle(0);
        SGeometryHandle& topRight = shape->Handle(1);
        SGeometryHandle& bottomLeft = shape->Handle(3);
        topLeft.bVisible = true;
        topLeft.position = QPoint(100, 100);
        EXPECT_EQ(topLeft.Clearance(), 30);
        topRight.bVisible = true;
        topRight.position = QPoint(130, 100);
        // Alone the radius is 30. With a neighbour 30 pixels away it drops to 14, just under half
        // the distance, so the two grab areas do not meet.
        EXPECT_EQ(topLeft.Clearance(), 14);
        EXPECT_EQ(topRight.Clearance(), 14);
        EXPECT_TRUE(topLeft.Hit(QPoint(110, 100)));
        EXPECT_FALSE(topLeft.Hit(QPoint(115, 100)));
        topRight.bVisible = false;
        bottomLeft.bVisible = true;
        bottomLeft.position = QPoint(100, 112);
        // Half of the 12 pixels to the column neighbour would be 6, but the radius stays at 10 so
        // the handle can still be caught.
        EXPECT_EQ(topLeft.Clearance(), 10);
    });
}

}  // namespace
}  // namespace geometrytest
