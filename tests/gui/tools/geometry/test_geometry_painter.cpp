// The geometry painter window: opening on stored shapes, the sliders, the
// buttons' enabled states, closing, reset, the pointer-inside flag and the
// view's overlay.

#include "tests/gui/tools/geometry/geometry_painter_fixture.h"

#include "gui/mainwindow/icon_theme.h"
#include "gui/options/dialog_options.h"
#include "gui/widgets/opacity_slider.h"
#include "gui/widgets/slider.h"
#include "tests/support/modal_box_answerer.h"

#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace geometrytest {
namespace {

using GeometryPainter = GeometryPainterTest;

// Fills groups 0 to 2 without a gap, with centres along the diagonal. The settings differ from
// shape to shape, so a value taken from the wrong group shows up; in group 1 sharpness is 0.4,
// exponent 0.5 and intensity 0.6.
void storeThreeShapes(HDRPositionPicker& picker)
{
    setGroup(picker, 0, {1.0f, 0.2f, 0.2f, 0.1f, 0.2f, 0.3f, 0.25f, 0.25f});
    setGroup(picker, 1, {2.0f, 0.1f, 0.3f, 0.4f, 0.5f, 0.6f, 0.5f, 0.5f});
    setGroup(picker, 2, {1.0f, 0.3f, 0.1f, 0.7f, 0.8f, 0.9f, 0.75f, 0.75f});
}

// Follows one stored shape from opening to the finish button: values go from the picker into the
// slots, from the selected slot into the sliders, and back to the picker when a slider drag ends.
TEST_F(GeometryPainter, StoredShapesOpenUnselectedAndSlidersFollowTheSelection)
{
    storeThreeShapes(*m_picker);
    const bool result = run([&] {
        EXPECT_EQ(m_painter->TitleLabel()->text(), "Form");
        EXPECT_EQ(label()->CountGeometries(), 3);
        EXPECT_EQ(label()->SelectedIndex(), -1);
        GUI::CSlider* sliders[3] = {top()->m_pExponentSlider, top()->m_pSharpnessSlider, top()->m_pIntensitySlider};
        for (GUI::CSlider* s : sliders)
            EXPECT_FALSE(s->Slider()->isEnabled());

        // Held by pointer because a QSignalSpy can be neither copied nor moved into a vector.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (GUI::CSlider* s : sliders)
            spies.push_back(std::make_unique<QSignalSpy>(s, &GUI::CSlider::SigValueChanged));
        label()->SelectGeometry(1);
        // Selecting through the label does not go through the window's own controls, so the
        // sliders are brought up to date here.
        m_painter->OnUpdate();
        // Sliders show hundredths. The exponent comes from element 4 of the group (0.5 gives 50),
        // the sharpness from element 3 (0.4 gives 40).
        EXPECT_EQ(sliders[0]->GetValue(), 50);
        EXPECT_EQ(sliders[1]->GetValue(), 40);
        EXPECT_EQ(sliders[2]->GetValue(), 60);
        for (GUI::CSlider* s : sliders)
            EXPECT_TRUE(s->Slider()->isEnabled());
        // Loading the values of a newly selected shape must stay silent, so that it cannot pass
        // for an edit.
        for (auto& spy : spies)
            EXPECT_EQ(spy->count(), 0);

        // A drag re-renders at every step and writes only when it ends.
        enter();
        // The drag is watched through the rendered overlay, which needs both the pointer inside
        // and a display mode that draws it.
        bottom()->m_apDisplayButtons[2]->click();
        QSignalSpy stored(m_picker.get(), &HDRPositionPicker::valueUpdated);
        GUI::COpacitySlider* handle = sliders[0]->Slider();
        // Qt treats the slider as held from here until setSliderDown(false), which makes the
        // setValue calls below steps of one drag.
        handle->setSliderDown(true);
        // The cache key changes whenever the pixmap is replaced or painted on, so a new key stands
        // for a new rendering without comparing pixels.
        qint64 key = label()->pixmap().cacheKey();
        for (int value : {60, 70, 80}) {
            handle->setValue(value);
            EXPECT_NE(label()->pixmap().cacheKey(), key) << value;
            key = label()->pixmap().cacheKey();
            EXPECT_FLOAT_EQ(slot(1)->Data().fExponent.value, value / 100.0f);
        }
        // The slot already holds 0.8 while the picker still has 0.5; the two differ for as long as
        // the drag lasts.
        EXPECT_EQ(stored.count(), 0);
        EXPECT_FLOAT_EQ(groupOf(*m_picker, 1)[4], 0.5f);
        handle->setSliderDown(false);
        EXPECT_EQ(stored.count(), 1);
        EXPECT_FLOAT_EQ(groupOf(*m_picker, 1)[4], 0.8f);
        // Only the selected shape's group may change.
        EXPECT_FLOAT_EQ(groupOf(*m_picker, 0)[3], 0.1f);

        bottom()->m_pFinishButton->click();
    });
    EXPECT_TRUE(result);
    // Looks in the text run() captured from standard output while the window was open.
    EXPECT_NE(m_strLog.find("CGeometryPainter::Show() -> Return value: 1"), std::string::npos);
    EXPECT_NE(m_strLog.find("CGePaTopControls::OnSliderControlFinished()"), std::string::npos);
}

// Goes from an empty list to the full 32 and back to 31, checking at each limit which buttons are
// usable.
TEST_F(GeometryPainter, ButtonsFollowTheShapeCount)
{
    run([&] {
        QPushButton* adds[2] = {bottom()->m_pAddPositiveButton, bottom()->m_pAddNegativeButton};
        EXPECT_FALSE(bottom()->m_pResetButton->isEnabled());
        EXPECT_FALSE(bottom()->m_pInvertAllButton->isEnabled());
        adds[0]->click();
        // One shape has no other to step to, although it can already be duplicated.
        EXPECT_FALSE(bottom()->m_pSelectNextButton->isEnabled());
        EXPECT_FALSE(bottom()->m_pSelectPreviousButton->isEnabled());
        EXPECT_TRUE(bottom()->m_pDuplicateButton->isEnabled());
        // The click stores the shape at once, with the defaults of a positive one.
        EXPECT_EQ(groupOf(*m_picker, 0), (Group{1.0f, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f}));
        // Slot i gets the kind of button i % 2, so slot 31, the last, is negative and stores 2.
        for (int i = 1; i < 32; ++i)
            adds[i % 2]->click();
        EXPECT_EQ(label()->CountGeometries(), 32);
        EXPECT_EQ(groupOf(*m_picker, 31)[0], 2.0f);
        for (QPushButton* b : {adds[0], adds[1], bottom()->m_pDuplicateButton})
            EXPECT_FALSE(b->isEnabled());
        EXPECT_TRUE(bottom()->m_pSelectNextButton->isEnabled());
        // The newest shape is the selected one, so this deletes slot 31 and no other shape has to
        // move.
        bottom()->m_pDeleteButton->click();
        EXPECT_EQ(label()->CountGeometries(), 31);
        for (QPushButton* b : {adds[0], adds[1], bottom()->m_pDuplicateButton})
            EXPECT_TRUE(b->isEnabled());
        // The group freed by the deletion must be marked unused in the picker as well, or the
        // shape would be back the next time the window opens.
        EXPECT_EQ(groupOf(*m_picker, 31)[0], 0.0f);

        // Next and previous go through the signal mapper.
        EXPECT_EQ(label()->SelectedIndex(), 30);
        // From the last used slot, 30, next wraps to 0, and previous wraps back to 30.
        bottom()->m_pSelectNextButton->click();
        EXPECT_EQ(label()->SelectedIndex(), 0);
        bottom()->m_pSelectPreviousButton->click();
        EXPECT_EQ(label()->SelectedIndex(), 30);
    });
}

// Show returns true when the user closes the window and false when the program does. Neither
// undoes anything, because changes are stored as they are made.
TEST_F(GeometryPainter, ClosingKeepsTheStoredChangesAndTellsWhoClosed)
{
    // The window's close button.
    EXPECT_TRUE(run([&] {
        bottom()->m_pAddNegativeButton->click();
        m_painter->close();
    }));
    EXPECT_EQ(groupOf(*m_picker, 0)[0], 2.0f);
    // Closed by the program, as at a project reset.
    EXPECT_FALSE(run([&] {
        // The second Show on the same picker starts with the negative shape in slot 0, unselected,
        // so the add below goes to slot 1.
        EXPECT_EQ(label()->SelectedIndex(), -1);
        bottom()->m_pAddPositiveButton->click();
        m_painter->CloseControlled();
    }));
    EXPECT_NE(m_strLog.find("CGeometryPainter::Show() -> Return value: 0"), std::string::npos);
    EXPECT_EQ(groupOf(*m_picker, 1)[0], 1.0f);

    // Called directly because run() passes the fixture's picker and expects a window. Without a
    // picker Show returns at once, and its log is this single line.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(m_painter->Show(nullptr, "Form"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CGeometryPainter::Show() -> Return value: 0\n");
}

TEST_F(GeometryPainter, ResetWithoutSafetyQuestionsClearsEveryShape)
{
    // The setting belongs to the program, not the painter, so the old value is kept here and put
    // back after the run.
    const bool safety = AlwaysShowSecurityQueries();
    // No answer to a question box is armed, so one opened by the reset button would hold the test
    // up.
    SetAlwaysShowSecurityQueries(false);
    storeThreeShapes(*m_picker);
    run([&] {
        QSignalSpy stored(m_picker.get(), &HDRPositionPicker::valueUpdated);
        bottom()->m_pResetButton->click();
        EXPECT_EQ(label()->CountGeometries(), 0);
        // One notification for the whole reset, not one for each shape.
        EXPECT_EQ(stored.count(), 1);
        EXPECT_FALSE(bottom()->m_pResetButton->isEnabled());
    });
    SetAlwaysShowSecurityQueries(safety);
    // Reset zeroes all eight values of every group, not only the kind.
    for (unsigned n = 0; n < 32; ++n)
        EXPECT_EQ(groupOf(*m_picker, n), Group{}) << n;
}

TEST_F(GeometryPainter, OutlinesAndOverlayShowOnlyWhileThePointerIsInside)
{
    storeThreeShapes(*m_picker);
    run([&] {
        // Taken before enter(), so it shows the bare picture; the comparisons below all refer to
        // it.
        const QImage plain = label()->pixmap().toImage();
        enter();
        ASSERT_TRUE(m_painter->IsPointerInside());
        // Display all: the overlay darkens the image outside the shapes and
        // lightens it inside the first one.
        bottom()->m_apDisplayButtons[2]->click();
        EXPECT_EQ(m_painter->DisplayMode(), 2);
        const QImage overlay = label()->pixmap().toImage();
        // Slot centres are in view coordinates, while the pixmap starts at the view's inner
        // corner, so the margin is taken off before a pixel is read.
        const QPoint c = slot(0)->CenterPx() - QPoint(CGeometryLabel::kMargin, CGeometryLabel::kMargin);
        const BoundedRect& image = label()->ImageRect();
        const QPoint outside(image.Left() - CGeometryLabel::kMargin + 3, image.Top() - CGeometryLabel::kMargin + 3);
        EXPECT_LT(qRed(overlay.pixel(outside)), qRed(plain.pixel(outside)));
        EXPECT_GT(qRed(overlay.pixel(c)), qRed(overlay.pixel(outside)));
        // Display single with nothing hovered or selected: only darkened.
        bottom()->m_apDisplayButtons[1]->click();
        const QImage single = label()->pixmap().toImage();
        // The centre of shape 0, lightened under display all, is now dark like the rest.
        EXPECT_LT(qRed(single.pixel(c)), qRed(plain.pixel(c)));

        // Onto a child widget: still inside. Out of the window: outside.
        QCursor::setPos(m_painter->mapToGlobal(bottom()->geometry().center()));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(m_painter.get(), &leave);
        EXPECT_TRUE(m_painter->IsPointerInside());
        // 50 pixels right of and below the window's corner, clear of all its children.
        QCursor::setPos(m_painter->geometry().bottomRight() + QPoint(50, 50));
        QApplication::sendEvent(m_painter.get(), &leave);
        EXPECT_FALSE(m_painter->IsPointerInside());
        // Display single is still switched on; the pointer being outside is enough to bring the
        // bare picture back.
        EXPECT_EQ(label()->pixmap().toImage(), plain);
    });
}

// For a person to look at, under Xvfb: GEOMETRY_SCREENSHOT_DIR=folder and
// --gtest_also_run_disabled_tests.
TEST_F(GeometryPainter, DISABLED_Screenshots)
{
    const QString folder = qEnvironmentVariable("GEOMETRY_SCREENSHOT_DIR");
    ASSERT_FALSE(folder.isEmpty());
    // Has to come before the painter is made again below.
    InstallIconTheme();
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x) {
            // Writes into the registered buffer in place; resizing the vector could leave the
            // registered pointer dangling.
            uint16_t* p = &m_image[(size_t(y) * 600 + x) * 3];
            // The factors keep each channel within 16 bits: 599 * 109 is 65291, 399 * 160 is
            // 63840, and the blue at the far corner is 65535 - 29950 - 23940 = 11645.
            p[0] = uint16_t(x * 109);
            p[1] = uint16_t(y * 160);
            p[2] = uint16_t(65535 - x * 50 - y * 60);
        }
    // The buttons take their icons when they are made.
    m_painter = std::make_unique<CGeometryPainter>(nullptr);
    // The painter made above does not have the fixed view size that SetUp gave the first one.
    storeThreeShapes(*m_picker);
    run([&] {
        enter();
        bottom()->m_apDisplayButtons[2]->click();
        label()->SelectGeometry(1);
        m_painter->OnUpdate();
        // Lets pending layout and paint events run before the window is grabbed.
        QApplication::processEvents();
        m_painter->grab().save(folder + "/geometry_painter_all.png");
        bottom()->m_apDisplayButtons[1]->click();
        QApplication::processEvents();
        m_painter->grab().save(folder + "/geometry_painter_single.png");
    });
}

}  // namespace
}  // namespace geometrytest
